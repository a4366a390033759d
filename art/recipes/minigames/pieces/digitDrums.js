// The rows of rolling digits in the number reels and in the digit bonus scene.
import { sprite } from "../../../kit/canvas.js";
import { range } from "../../../kit/math.js";
import { fill, roundRect, verticalGradient } from "../../../kit/shapes.js";

const PITCH = 79;

function eachDrum(g, x, y, count, [width, height], paint) {
  for (const index of range(count)) {
    roundRect(g, x + (index - (count - 1) / 2) * PITCH, y, width, height, 6);
    fill(g, paint);
  }
}

/** Paints `count` blank drums of that [width, height] round (x, y); `stops` run from top to bottom. */
export function paintDrums(g, x, y, count, size, stops) {
  eachDrum(g, x, y, count, size, verticalGradient(g, y - size[1] / 2, y + size[1] / 2, stops));
}

/** The stencil through which the game shows the digits. */
export function columnWindows(width, count, size) {
  return sprite(width, size[1], (g) => eachDrum(g, 0, 0, count, size, "#fff"));
}
