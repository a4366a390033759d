// The plain figures that stand for friends.
import { memoize, place, sprite } from "../../kit/canvas.js";
import { outline } from "../../kit/effects.js";
import { emboss } from "../../kit/emboss.js";
import { shades } from "../../kit/palette.js";
import { ellipse, fill, roundRect, verticalGradient } from "../../kit/shapes.js";

/** Head and shoulders, `size` high, outlined to sit on that colour. */
export const figure = memoize((size, color, stops = ["#fff8e0", "#ffd878"]) => {
  const flat = sprite(size, size + 4, (g) => {
    const paint = verticalGradient(g, -size / 2, size / 2, stops);
    ellipse(g, 0, -size * 0.25, size * 0.24);
    fill(g, paint);
    roundRect(g, 0, size * 0.27, size * 0.8, size * 0.45, [0.36, 0.36, 0.09, 0.09].map((share) => share * size));
    fill(g, paint);
  });
  return outline(emboss(flat, size * 0.15), 1.6, shades(color).outline);
});

export function pairOfFriends(size, color) {
  return sprite(size * 1.5, size + 10, (g) => {
    place(g, figure(size, color), size * 0.28, -size * 0.08, { scale: 0.8 });
    place(g, figure(size, color), -size * 0.18, 0);
  });
}
