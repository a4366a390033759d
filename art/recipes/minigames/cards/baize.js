import { at, clipped, place, texture } from "../../../kit/canvas.js";
import { gridHash, range } from "../../../kit/math.js";
import { flood, radialGradient, roundRect } from "../../../kit/shapes.js";
import { SUITS, paintSuit } from "./suits.js";

const GREENS = ["#2cb460", "#10803e", "#04381e"];
const PATTERN_PITCH = 64;

function nap(width, height) {
  return texture(width, height, (pixels) => {
    for (let index = 0; index < width * height; index++) pixels[index * 4 + 3] = 34 * gridHash(index, 7);
  });
}

/** Covers a rounded rectangle with a card table's cloth, brightest in the middle. */
export function paintBaize(g, x, y, width, height, radius = 0) {
  clipped(g, () => roundRect(g, x, y, width, height, radius), () => {
    flood(g, radialGradient(g, x, y - height * 0.1, Math.hypot(width, height) * 0.56, GREENS));
    for (const row of range(Math.ceil(height / PATTERN_PITCH) + 1)) {
      for (const column of range(Math.ceil(width / PATTERN_PITCH) + 1)) {
        const across = x - width / 2 + (column + (row % 2) / 2) * PATTERN_PITCH;
        const suit = SUITS[(column + 2 * row) % SUITS.length];
        at(g, across, y - height / 2 + row * PATTERN_PITCH, {}, () => paintSuit(g, suit, 26, "#00281424"));
      }
    }
    place(g, nap(width, height), x, y);
  });
}
