// Backdrops are painted in window pixels. The reels hide most of one: a wide screen shows a strip of 70 on each side,
// a square one the sky above y 90 and the ground below y 570.
import { place } from "../../../kit/canvas.js";
import { tint } from "../../../kit/effects.js";
import { glow, sparkle } from "../../../kit/light.js";
import { range, seeded } from "../../../kit/math.js";
import { ellipse, fill, flood, radialGradient, verticalGradient } from "../../../kit/shapes.js";

/** A little more than the window, which the machine shakes. */
export const WIDTH = 1310;
export const HEIGHT = 740;
export const CENTRE = WIDTH / 2;

export function sky(g, stops) {
  flood(g, verticalGradient(g, 0, HEIGHT, stops));
}

/** Stars that thin out towards `horizon`. */
export function stars(g, horizon, count = 220) {
  const random = seeded(count);
  for (const index of range(count)) {
    const [x, y] = [random(WIDTH), random() ** 1.5 * horizon];
    ellipse(g, x, y, random(0.5, 1.5));
    fill(g, `rgba(255, 250, 235, ${1 - y / horizon})`);
    if (index % 14 === 0 && y < horizon * 0.7) sparkle(g, x, y, random(4, 8), "#c8d8ff");
  }
}

/** The sun or a full moon. */
export function orb(g, x, y, radius, color) {
  glow(g, x, y, radius * 5, color, { alpha: 0.75, blend: "source-over" });
  ellipse(g, x, y, radius);
  fill(g, radialGradient(g, x - radius * 0.3, y - radius * 0.3, radius * 1.5, ["#fff", "#fffbe8", color]));
}

/** Sets `prop` with its foot at (x, y). Takes place()'s options and `haze`, as [colour, amount]. */
export function stand(g, prop, x, y, { haze, ...options } = {}) {
  const top = (prop.height * (options.scale ?? 1)) / 2;
  place(g, haze ? tint(prop, ...haze) : prop, x, y - top, options);
}

/** Calls `draw(x, y, random, index)` at `count` repeatable spots, half of them in the strips beside the reels. */
export function strew(count, top, bottom, draw) {
  const random = seeded(count * 7 + top);
  for (const index of range(count)) {
    const inset = index % 4 < 2 ? random(15, 95) : random(95, CENTRE);
    draw(index % 2 ? inset : WIDTH - inset, random(top, bottom), random, index);
  }
}
