// Each of these but innerShadow returns a new sprite.
import { blurred, clipped, place, sprite } from "./canvas.js";
import { TAU } from "./math.js";
import { flood, stroke } from "./shapes.js";

function covered(source, blend, paint, amount) {
  return sprite(source.width, source.height, (g) => {
    place(g, source);
    g.globalCompositeOperation = blend;
    g.globalAlpha = amount;
    flood(g, typeof paint === "function" ? paint(g) : paint);
  });
}

/** Washes the ink with a colour, or with the gradient that `paint(g)` returns. */
export function tint(source, paint, amount = 1) {
  return covered(source, "source-atop", paint, amount);
}

/** Multiplies the ink's opacity by that of the gradient that `paint(g)` returns. */
export function fade(source, paint) {
  return covered(source, "destination-in", paint, 1);
}

/** Applies a CSS filter such as "saturate(0.2)". */
export function filtered(source, filter) {
  return sprite(source.width, source.height, (g) => {
    g.filter = filter;
    place(g, source);
  });
}

/** Grows the sprite by a border, which `drop` repeats downwards as an extrusion. */
export function outline(source, width, color, drop = 0) {
  const margin = Math.ceil(width + drop) + 2;
  const silhouette = tint(source, color);
  const stamps = width < 1.6 ? 8 : 16;
  const border = sprite(source.width + 2 * margin, source.height + 2 * margin, (g) => {
    g.imageSmoothingQuality = "low";
    for (let i = 0; i < stamps; i++) {
      place(g, silhouette, Math.cos((i * TAU) / stamps) * width, Math.sin((i * TAU) / stamps) * width);
    }
  });
  return sprite(border.width, border.height, (g) => {
    for (let y = drop; y > 0; y -= 1) place(g, border, 0, y);
    place(g, border);
    place(g, source);
  });
}

/** `source` in the middle of a frame of the given size, shrunk if need be; options as for place(). */
export function framed(width, height, source, options = {}) {
  const scale = Math.min(1, width / source.width, height / source.height);
  return sprite(width, height, (g) => place(g, source, 0, 0, { scale, ...options }));
}

/** Darkens the inside edge of the shape that `path(g)` traces. */
export function innerShadow(g, path, size, color, drop = 0) {
  clipped(g, path, () =>
    blurred(g, size / 2, () => {
      g.translate(0, drop);
      path(g);
      stroke(g, color, size * 1.4);
    }),
  );
}
