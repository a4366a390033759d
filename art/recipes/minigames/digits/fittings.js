// The digit bonus scene's panel and everything on it that moves or changes.
import { sheet } from "../../../jobs/sheet.js";
import { place, scene, sprite } from "../../../kit/canvas.js";
import { buttonFrame, well } from "../../../kit/controls.js";
import { innerShadow, outline } from "../../../kit/effects.js";
import { SILVER, gold, ring } from "../../../kit/gold.js";
import { PORTRAIT, icon } from "../../../kit/icons.js";
import { WHITE_TEXT, write } from "../../../kit/lettering.js";
import { glow } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { FACES, shades } from "../../../kit/palette.js";
import {
  ellipse, fill, flood, polygon, polyline, radialGradient, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { columnWindows, paintDrums } from "../pieces/digitDrums.js";
import { TIGHT_SHADOW, modelled, strokePath } from "../../worlds/builders/materials.js";

const COLUMNS = 9;
const DRUM = [76, 140];

function paintSocket(g, x, y) {
  ellipse(g, x, y, 8);
  fill(g, radialGradient(g, x - 2, y - 3, 11, ["#d8a060", "#7a3a10", "#3a1402"]));
  place(g, ring(18, 18, 9, 3), x, y);
}

function paintLeverSlot(g) {
  const [x, top, bottom] = [810, 120, 228];
  roundRect(g, x, 160, 58, 176, 29);
  fill(g, verticalGradient(g, 72, 248, ["#3a0a30", "#1c0418"]));
  place(g, ring(58, 176, 29, 4), x, 160);
  const track = (mould) => {
    roundRect(mould, 0, 0, 18, bottom - top + 18, 9);
    stroke(mould, "#fff", 5);
  };
  roundRect(g, x, (top + bottom) / 2, 18, bottom - top + 18, 9);
  fill(g, "#05020a");
  place(g, gold(30, 140, 2.5, track, { metal: SILVER }), x, (top + bottom) / 2);
  write(g, "PULL", x + 4, 58, 25, { font: "Titan", outline: "#40040f" });
}

function panel() {
  return scene(910, 270, (g) => {
    const body = () => roundRect(g, 455, 135, 896, 256, 30);
    body();
    fill(g, verticalGradient(g, 0, 270, ["#ff5a5a", [0.15, "#e02038"], [0.8, "#a80c2a"], "#70061c"]));
    innerShadow(g, body, 14, "#40020fb0");
    place(g, ring(896, 256, 30, 10), 455, 135);
    roundRect(g, 404, 136, 718, 148, 12);
    fill(g, "#12041c");
    paintDrums(g, 404, 136, COLUMNS, DRUM, ["#0c0630", "#3c28b0", "#6a4cf0", "#3c28b0", "#0c0630"]);
    place(g, ring(720, 150, 12, 8), 404, 136, { shadow: TIGHT_SHADOW });
    paintLeverSlot(g);
    for (const y of [35, 235]) range(8).forEach((index) => paintSocket(g, 35 + 120 * index, y));
    for (const x of [30, 880]) paintSocket(g, x, 135);
  });
}

function leverKnob() {
  return sprite(90, 90, (g) => {
    const ball = sprite(80, 80, (layer) => {
      ellipse(layer, 0, 0, 36);
      fill(layer, radialGradient(layer, -10, -14, 58, ["#d8ff90", [0.3, "#6ee020"], [0.7, "#1c9a0c"], "#0a4a06"]));
      glow(layer, 8, 22, 16, "#b0ff50", { alpha: 0.6, stretchY: 0.55 });
      ellipse(layer, -11, -18, 15, 8, -0.5);
      fill(layer, verticalGradient(layer, -28, -8, ["#fff", "#ffffff40"]));
      place(layer, ring(72, 72, 36, 4));
    });
    place(g, ball, 0, -1, { shadow: TIGHT_SHADOW });
  });
}

// A game's plaque; `link` is the path of the gold line from it to its digit columns.
function segment(width, digits, link) {
  return sprite(width, 160, (g) => {
    place(g, gold(width, 160, 2, (mould) => strokePath(mould, link, "#fff", 4)));
    place(g, well(88, 92, 12, 3.5), 0, 3);
    write(g, `${digits} DIGITS`, 0, 62, 21, { ...WHITE_TEXT, maxWidth: 86 });
  });
}

const stem = (x) => `M0-44C0-64 ${x}-58 ${x}-80`;
const BRACE = "M-200-78Q-200-62-180-62H-20Q0-62 0-46Q0-62 20-62H180Q200-62 200-78";

function lamp(color) {
  const { light, mid, dark } = shades(color);
  return sprite(88, 30, (g) => {
    roundRect(g, 0, -2, 82, 24, 8);
    fill(g, verticalGradient(g, -14, 10, [light, [0.3, mid], dark]));
    stroke(g, "#ffffff50", 1);
  });
}

function litBulb() {
  return sprite(28, 28, (g) => {
    glow(g, 0, 0, 14, "#ffe060", { blend: "source-over" });
    ellipse(g, 0, 0, 9);
    fill(g, radialGradient(g, -2, -2, 11, ["#fff", "#fffbd0", "#ffd030"]));
  });
}

function drumShade() {
  const stops = ["#000d", [0.25, "#0000"], [0.75, "#0000"], "#000d"];
  return sprite(...DRUM, (g) => flood(g, verticalGradient(g, -DRUM[1] / 2, DRUM[1] / 2, stops)));
}

function unlockButton() {
  const caption = (g) => write(g, "UNLOCK", 0, -1, 21, { face: FACES.cream, outline: shades("green").outline });
  return buttonFrame(96, 56, "green", caption, { radius: 14, rim: 4 });
}

function pointingHand() {
  const hand = icon("1f446-1f3fb", 112, PORTRAIT);
  return sprite(110, 120, (g) => place(g, hand, -2, -4, { rotation: -0.6, shadow: TIGHT_SHADOW }));
}

function backButton() {
  const arrow = modelled(70, 64, 4, (g) => {
    polygon(g, [[-30, 0], [-2, -27], [-2, -11], [27, -11], [27, 11], [-2, 11], [-2, 27]]);
    fill(g, verticalGradient(g, -27, 27, FACES.cream));
  });
  return buttonFrame(120, 120, "blue", (g) => place(g, outline(arrow, 3, shades("blue").outline, 3), -1, -1));
}

function chevrons() {
  const arrows = sprite(50, 90, (g) =>
    range(3).forEach((index) => {
      polyline(g, [[-18, index * 26 - 34], [0, index * 26 - 18], [18, index * 26 - 34]]);
      stroke(g, ["#fffbe0", "#ffe866", "#ffc424"][index], 9);
    }),
  );
  return sprite(60, 100, (g) => place(g, outline(arrows, 2.5, "#3a1402")));
}

export default [
  sheet("res/slotsgame", {
    "slots_tou.png": () => columnWindows(712, COLUMNS, DRUM),
    "shade.png": drumShade,
    "launch.png": leverKnob,
    "light.png": litBulb,
    "segment_0.png": () => segment(96, 9, stem(18)),
    "segment_1.png": () => segment(96, 8, stem(0)),
    "segment_2.png": () => segment(96, 7, stem(-24)),
    "segment_3.png": () => segment(410, 6, BRACE),
    "slotsgreen.png": () => lamp("green"),
    "slotsred.png": () => lamp("red"),
    "unlock.png": unlockButton,
    "btn_back.png": backButton,
  }),
  sheet("res/slotsgame1", {
    "machineback.png": panel,
    "guide_finger.png": pointingHand,
    "guide_arrows.png": chevrons,
  }),
];
