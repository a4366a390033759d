import { memoize, onInk, place } from "../../../kit/canvas.js";
import { sparkle } from "../../../kit/light.js";
import { fill, stroke, verticalGradient } from "../../../kit/shapes.js";
import { coinStack } from "../../../kit/treasure.js";
import { cornice, finial, groundShadow, halo, opening, PALM, solid, stand, wall } from "./parts.js";

const MARBLE = ["#fffaea", "#f0c49a", "#b87a78"];
const SHADE = ["#a23a90", "#2a0a50"];
const TURQUOISE = ["#7ff8f0", "#10a8c8", "#0a5aa0"];
const GILT = ["#fff080", "#ffb818", "#e07008"];
const ROSE = ["#ff9ac8", "#e8308a", "#8a1060"];

const onionDome = memoize((radius, stops) => {
  const rib = (g, across) => {
    g.moveTo(across * radius * 0.72, radius * 0.8);
    g.bezierCurveTo(across * radius * 1.55, -radius * 0.3, across * radius * 0.2, -radius * 0.65, 0, -radius * 1.35);
  };
  const draw = (g) => {
    g.beginPath();
    rib(g, -1);
    g.bezierCurveTo(radius * 0.2, -radius * 0.65, radius * 1.55, -radius * 0.3, radius * 0.72, radius * 0.8);
    fill(g, verticalGradient(g, -radius, radius, stops));
    g.beginPath();
    for (const across of [-0.75, -0.28, 0.28, 0.75]) rib(g, across);
    onInk(g, () => stroke(g, "#5a100038", radius * 0.04));
  };
  return solid(radius * 2.2, radius * 2.9, radius * 0.8, draw, { edge: "#4a1a10", shine: 0.6 });
});

function tower(g, x, foot, width, height, domeStops) {
  const [top, radius] = [foot - height, width * 0.62];
  wall(g, x, foot, width, height, MARBLE);
  for (const across of width > 60 ? [-26, 0, 26] : [0]) {
    opening(g, x + across, top + 36, Math.min(13, width * 0.36), 22, SHADE);
  }
  finial(g, x, top - radius * 2.15 + 6);
  place(g, onionDome(radius, domeStops), x, top - radius * 0.8);
  cornice(g, x, top, width + 8);
}

function paint(g) {
  groundShadow(g, 4, -12, 150);
  for (const side of [-1, 1]) tower(g, side * 92, -22, 24, 140, TURQUOISE);
  tower(g, 0, -18, 84, 112, GILT);
  for (const side of [-1, 1]) tower(g, side * 58, -8, 42, 82, ROSE);
  opening(g, 0, -16, 42, 56, ["#fff0a0", "#ff8a20", "#6a1040"]);
  stand(g, PALM, 116, -126, -4, { rotation: -0.1 });
  stand(g, PALM, 94, 134, -8, { rotation: 0.12, flip: true });
  stand(g, "1f42a", 88, 98, 26);
  stand(g, "1f3fa", 50, -134, 20);
  stand(g, "1f4b0", 58, -90, 28);
  for (const [x, y, count] of [[-56, 22, 4], [-38, 28, 2], [-60, 32, 1]]) coinStack(g, x, y, count, 20);
  stand(g, "1fa94", 40, 26, 30);
  sparkle(g, -22, -190, 16);
}

function paintBehind(g) {
  halo(g, 0, -116, 150, "#fff0a0", 0.7);
  const draw = (mould) => {
    mould.beginPath();
    mould.moveTo(-164, 35);
    mould.bezierCurveTo(-120, -25, -90, -35, -30, 5);
    mould.bezierCurveTo(40, -45, 110, -45, 166, 35);
    fill(mould, verticalGradient(mould, -35, 35, ["#ffd070", "#e08a30"]));
  };
  place(g, solid(340, 80, 22, draw, { chisel: true, shine: 0, edge: "#a85a20" }), 0, -39);
}

export const goldenDunes = {
  name: "GOLDEN DUNES", ribbon: "red", ground: ["#ffe594", "#f5a83a"], rock: ["#ffb860", "#b85a38"], paintBehind, paint,
};
