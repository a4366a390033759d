// Signs drawn with a thick round pen, for the faces of small buttons.
import { sprite } from "../../kit/canvas.js";
import { outline } from "../../kit/effects.js";
import { shades } from "../../kit/palette.js";
import { polyline, stroke, verticalGradient } from "../../kit/shapes.js";

export const TIGHT_SHADOW = { blur: 1.2, drop: 2, color: "#0009" };

const STROKES = {
  minus: [[[-1, 0], [1, 0]]],
  plus: [[[-1, 0], [1, 0]], [[0, -1], [0, 1]]],
  cross: [[[-1, -1], [1, 1]], [[1, -1], [-1, 1]]],
  menu: [-0.85, 0, 0.85].map((y) => [[-1, y], [1, y]]),
  chevron: [[[-0.45, -1], [0.45, 0], [-0.45, 1]]],
};

/** The sign `name`, outlined to sit on a button of that colour. */
export function mark(name, reach, thickness, color, face = ["#fff", "#fff", "#ffeeb0"]) {
  const side = 2 * (reach + thickness);
  const flat = sprite(side, side, (g) => {
    for (const points of STROKES[name]) {
      polyline(g, points.map(([x, y]) => [x * reach, y * reach]));
      stroke(g, verticalGradient(g, -side / 2, side / 2, face), thickness);
    }
  });
  return outline(flat, 1.8, shades(color).outline, 1);
}
