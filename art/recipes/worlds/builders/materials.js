// What the worlds are made of, and short ways to model a thing in it.
import { Path2D } from "@napi-rs/canvas";
import { inkBounds, imageOf } from "../../../formats/pixels.js";
import { memoize, place, sprite, withState } from "../../../kit/canvas.js";
import { outline, tint } from "../../../kit/effects.js";
import { emboss } from "../../../kit/emboss.js";
import { colorRamp } from "../../../kit/fields.js";
import { GOLD, SILVER, gold } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { GOLD_OUTLINE } from "../../../kit/palette.js";

export const SIDES = [-1, 1];
export const TIGHT_SHADOW = { blur: 1.5, drop: 2 };

function finish(edge, [bounce, shadow, body, light, glint], options) {
  const stops = [[0, bounce], [0.22, shadow], [0.52, body], [0.68, light], [0.84, glint], [1, light]];
  return { metal: colorRamp(stops), edge, ...options };
}

/** Options for cast(). */
export const FINISHES = {
  gold: { metal: GOLD, edge: GOLD_OUTLINE },
  chrome: { metal: SILVER, edge: "#120a30" },
  roseGold: finish("#4a1020", ["#ffb090", "#a04434", "#ffb48c", "#ffe0c4", "#fffaf4"]),
  brass: finish("#2a1604", ["#e0a848", "#6a4210", "#dcaa44", "#fbe09a", "#fffbe8"]),
  ice: finish("#123a84", ["#a8f4ff", "#3c7cdc", "#aee2ff", "#e8faff", "#ffffff"]),
  sugar: finish("#7a1450", ["#ffc0e4", "#e870b0", "#ffe4f2", "#fff8fc", "#ffffff"]),
  wood: finish("#1e0e04", ["#7a4a1c", "#40200a", "#a4662a", "#cf9448", "#f0c880"], { roughness: 3, grain: 9 }),
  stone: finish("#16140a", ["#a86a38", "#38341f", "#948c64", "#bcb488", "#e4dcb0"], { roughness: 5, grain: 11 }),
};

/** Whatever `draw(g)` paints, bevelled in one of the FINISHES. */
export function cast(finished, width, height, bevel, draw) {
  return gold(width, height, bevel, draw, finished);
}

/** Whatever `draw(g)` paints, bevelled in its own colours. Takes emboss()'s options and `edge`, an outline colour. */
export function modelled(width, height, bevel, draw, { edge, ...options } = {}) {
  const raised = emboss(sprite(width, height, draw), bevel, { shine: 0.35, ...options });
  return edge ? outline(raised, 1.2, edge) : raised;
}

/** Fills a shape given as SVG path data. */
export function fillPath(g, data, paint = "#fff") {
  g.fillStyle = paint;
  g.fill(new Path2D(data));
}

export function strokePath(g, data, paint, width) {
  g.strokeStyle = paint;
  g.lineWidth = width;
  g.stroke(new Path2D(data));
}

/** Runs `draw(side)` as it is, and again mirrored about x = `axis`. */
export function mirrored(g, draw, axis = 0) {
  for (const side of SIDES) {
    withState(g, {}, () => {
      g.translate(axis, 0);
      g.scale(side, 1);
      draw(side);
    });
  }
}

/** `source` with a layer of snow, icing or moss on every edge that faces up. */
export function capped(source, depth, color, edge) {
  const tops = sprite(source.width, source.height, (g) => {
    place(g, tint(source, color));
    place(g, source, 0, depth, { blend: "destination-out" });
  });
  const layer = outline(emboss(outline(tops, 2, color), depth / 2, { shine: 0.3, strength: 0.5 }), 1, edge);
  return sprite(layer.width, layer.height, (g) => {
    place(g, source);
    place(g, layer, 0, -1, { shadow: { blur: 1, drop: 1.5, color: "#0006" } });
  });
}

/** An icon cropped to its ink and as large as fits the box. Takes icon()'s options. */
export const fittedIcon = memoize((code, width, height, options = {}) => {
  const probeSize = 96;
  const probe = icon(code, probeSize, { outlineWidth: 0 });
  const ink = inkBounds(imageOf(probe));
  const scale = Math.min(width / ink.width, height / ink.height);
  const x = (probe.width - ink.width) / 2 - ink.left;
  const y = (probe.height - ink.height) / 2 - ink.top;
  return sprite(ink.width * scale + 10, ink.height * scale + 10, (g) =>
    place(g, icon(code, Math.round(probeSize * scale), options), x * scale, y * scale),
  );
});
