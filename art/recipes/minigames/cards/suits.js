// The four suits, in the order that the game numbers them from 1.
import { memoize } from "../../../kit/canvas.js";
import { verticalGradient } from "../../../kit/shapes.js";
import { fillPath, modelled } from "../../worlds/builders/materials.js";

const RED = { stops: ["#ff4a52", "#e0102c", "#b00420"], ink: "#d00c28", edge: "#70020f" };
const BLACK = { stops: ["#4a4868", "#201e38", "#0c0a1c"], ink: "#16142c", edge: "#05040a" };
const STEM = "M-3 8Q-4 38-20 48H20Q4 38 3 8Z";
const leaf = (x, y) => `M${x - 23} ${y}a23 23 0 1 1 46 0a23 23 0 1 1-46 0Z`;

// Shapes are 100 across.
export const SUITS = [
  { ...RED, shapes: ["M0 48C-14 26-47 8-47-19C-47-52-8-54 0-24C8-54 47-52 47-19C47 8 14 26 0 48Z"] },
  { ...RED, shapes: ["M0-50Q17-22 41 0Q17 22 0 50Q-17 22-41 0Q-17-22 0-50Z"] },
  { ...BLACK, shapes: [leaf(0, -26), leaf(-25, 10), leaf(25, 10), "M-12-14H12V14H-12Z", STEM] },
  { ...BLACK, shapes: ["M0-50C-14-28-46-12-46 12C-46 38-10 42 0 16C10 42 46 38 46 12C46-12 14-28 0-50Z", STEM] },
];
export const [HEARTS, DIAMONDS, CLUBS, SPADES] = SUITS;

/** Paints the suit's flat shape, `size` across, round the origin. */
export function paintSuit(g, suit, size, paint) {
  g.save();
  g.scale(size / 100, size / 100);
  for (const shape of suit.shapes) fillPath(g, shape, paint);
  g.restore();
}

export const pip = memoize((suit, size) => {
  const draw = (g) => paintSuit(g, suit, size, verticalGradient(g, -50, 50, suit.stops));
  return modelled(size + 4, size + 4, size / 9, draw, { strength: 0.6, softness: size / 30 });
});
