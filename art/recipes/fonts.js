import { font } from "../jobs/font.js";
import { lettering, measure } from "../kit/lettering.js";

// All digits share one advance, so that a counting number does not jitter.
function typeface({ size, digit, point, space, tracking, style }) {
  return (character) => {
    const sprite = lettering(character, size, style);
    if (/\d/.test(character)) return { sprite, advance: digit };
    if (/[,.:]/.test(character)) return { sprite, advance: point };
    return { sprite, advance: character === " " ? space : measure(character, size).width + tracking };
  };
}

const GOLD = { outlineWidth: 4.4, drop: 3.6 };
// Clearly duller than the gold: it also marks the prizes that were missed.
const SILVER = { face: ["#ffffff", "#dfeafc", "#93b0e0"], outline: "#10123e", outlineWidth: 4, drop: 3 };
// Pure white, because the game tints it.
const WHITE = { face: ["#fff", "#fff"], outline: "#0c0830", outlineWidth: 3.4, drop: 2.2 };
const PLAIN = { face: ["#fff", "#fff"], outlineWidth: 0 };

export default [
  font("fonts/font5", 68, typeface({ size: 58, digit: 34, point: 16, space: 16, tracking: 2, style: GOLD })),
  font("fonts/font6", 64, typeface({ size: 55, digit: 32, point: 15, space: 15, tracking: 2, style: SILVER })),
  font("fonts/whitefont", 68, typeface({ size: 60, digit: 36, point: 18, space: 17, tracking: 1.5, style: WHITE })),
  font("hobo", 50, typeface({ size: 46, digit: 27, point: 12, space: 12, tracking: 1, style: PLAIN })),
];
