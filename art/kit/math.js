export const TAU = 2 * Math.PI;

export function clamp(value, low = 0, high = 1) {
  return value < low ? low : value > high ? high : value;
}

export function mix(from, to, share) {
  return from + (to - from) * share;
}

/** [0, 1, ..., count - 1] */
export function range(count) {
  return Array.from({ length: count }, (_, index) => index);
}

/** A repeatable stream of numbers: `random()` is in 0..1, `random(high)` in 0..high, or `random(low, high)`. */
export function seeded(seed) {
  let state = seed;
  return (first = 1, second) => {
    state = (state * 1664525 + 1013904223) >>> 0;
    const share = state / 2 ** 32;
    return second === undefined ? share * first : mix(first, second, share);
  };
}

/** A number in 0..1 that belongs to a point of the integer grid. */
export function gridHash(x, y) {
  let hash = Math.imul(x, 374761393) + Math.imul(y, 668265263);
  hash = Math.imul(hash ^ (hash >>> 13), 1274126177);
  return ((hash ^ (hash >>> 16)) >>> 0) / 2 ** 32;
}

export function smoothStep(share) {
  return share * share * (3 - 2 * share);
}

/** Smooth noise in 0..1 with features about one unit across. */
export function noise(x, y) {
  const column = Math.floor(x);
  const row = Math.floor(y);
  const across = smoothStep(x - column);
  const upper = mix(gridHash(column, row), gridHash(column + 1, row), across);
  const lower = mix(gridHash(column, row + 1), gridHash(column + 1, row + 1), across);
  return mix(upper, lower, smoothStep(y - row));
}

/** Three octaves of noise. */
export function fractalNoise(x, y) {
  return noise(x, y) * 0.55 + noise(x * 2.1, y * 2.1) * 0.3 + noise(x * 4.3, y * 4.3) * 0.15;
}
