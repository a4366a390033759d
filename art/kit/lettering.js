import { createRequire } from "node:module";
import { GlobalFonts } from "@napi-rs/canvas";
import { place, sprite } from "./canvas.js";
import { emboss } from "./emboss.js";
import { gold } from "./gold.js";
import { FACES, shades } from "./palette.js";
import { ellipse, fill, verticalGradient } from "./shapes.js";

/** Lilita is for numbers and small words, Titan for titles and buttons. Both are Latin only. */
const FONT_PACKAGES = { Lilita: "lilita-one", Titan: "titan-one" };
for (const [family, name] of Object.entries(FONT_PACKAGES)) {
  const file = createRequire(import.meta.url).resolve(`@fontsource/${name}/files/${name}-latin-400-normal.woff2`);
  GlobalFonts.registerFromPath(file, family);
}

const ruler = sprite(1, 1).g;
const ALIGNMENT = { left: 0.5, centre: 0, right: -0.5 };

/** Style of small white words on a dark ground. */
export const WHITE_TEXT = { face: FACES.white, outline: "#080830" };

/** Style of a caption on a button or ribbon of that colour. */
export function captionStyle(color) {
  return { font: "Titan", face: FACES.cream, outline: shades(color).outline };
}

/** Style of a headline: a glossy face in a gold rim, deeply extruded. */
export function titleStyle(size, outline = "#2a0a6a") {
  return { font: "Titan", rim: size * 0.055, outlineWidth: size * 0.07, drop: size * 0.1, gloss: true, outline };
}

function useFont(g, size, { font = "Lilita", spacing = 0 }) {
  g.font = `${size}px ${font}`;
  g.letterSpacing = `${spacing}px`;
}

export function measure(text, size, style = {}) {
  useFont(ruler, size, style);
  return { width: ruler.measureText(text).width, capHeight: ruler.measureText("H").actualBoundingBoxAscent };
}

/**
 * Outlined, extruded words as a sprite centred on their capitals; its `textWidth` leaves out the margins. Style:
 * `font`, `face` (gradient stops), `outline` (colour), `outlineWidth`, `drop`, `rim` (width of a gold rim), `gloss`,
 * `spacing`, and `maxWidth`, which shrinks words that would not fit.
 */
export function lettering(text, size, style = {}) {
  const { width: textWidth, capHeight } = measure(text, size, style);
  if (textWidth > style.maxWidth) {
    return lettering(text, (size * style.maxWidth) / textWidth, { ...style, maxWidth: undefined });
  }
  const { face = FACES.gold, outline = "#3a1402", outlineWidth = size * 0.1, drop = size * 0.07, rim = 0 } = style;
  const [width, height] = [2 * Math.ceil(textWidth / 2 + size * 0.4), 2 * Math.ceil(size * 0.85)];
  const [left, baseline] = [-textWidth / 2, capHeight / 2];

  const trace = (g, color, thickness, down = 0) => {
    useFont(g, size, style);
    g.strokeStyle = g.fillStyle = color;
    g.lineWidth = 2 * thickness;
    if (thickness > 0) g.strokeText(text, left, baseline + down);
    g.fillText(text, left, baseline + down);
  };
  const front = sprite(width, height, (g) => {
    trace(g, verticalGradient(g, -baseline, baseline, face), 0);
    if (!style.gloss) return;
    g.globalCompositeOperation = "source-atop";
    ellipse(g, -width * 0.1, -capHeight * 0.62, width * 0.8, capHeight * 0.58, -Math.min(0.12, capHeight / width / 3));
    fill(g, "#ffffff38");
  });
  if (size >= 30) emboss(front, size * 0.05, { strength: size > 60 ? 0.7 : 0.35 });

  const made = sprite(width, height, (g) => {
    if (outlineWidth > 0) {
      for (let down = 0; down <= drop; down += Math.max(0.7, outlineWidth / 5)) {
        trace(g, outline, outlineWidth + rim, down);
      }
    }
    if (rim) {
      place(g, gold(width, height, rim * 0.9, (mould) => trace(mould, "#fff", rim), { edge: null }));
      trace(g, outline, 1.2);
    }
    place(g, front);
  });
  return { ...made, textWidth };
}

/** Letters `text` at (x, y). Besides lettering()'s style it takes `align` and place()'s options. */
export function write(g, text, x, y, size, style = {}) {
  const words = lettering(text, size, style);
  place(g, words, x + ALIGNMENT[style.align ?? "centre"] * words.textWidth, y, style);
}
