// Light, painted straight onto a context. Colours are "#rrggbb". The default additive blend burns a pale sky to
// white: pass `blend: "source-over"` there.
import { place, scene, withState } from "./canvas.js";
import { TAU, mix, seeded } from "./math.js";
import { ellipse, fill, flood, polygon, radialGradient, star, verticalGradient } from "./shapes.js";

export function glow(g, x, y, radius, color, { alpha = 1, blend = "lighter", stretchY = 1 } = {}) {
  withState(g, { globalCompositeOperation: blend, globalAlpha: alpha }, () => {
    g.translate(x, y);
    g.scale(1, stretchY);
    ellipse(g, 0, 0, radius);
    fill(g, radialGradient(g, 0, 0, radius, [color, [0.35, `${color}80`], [0.7, `${color}20`], `${color}00`]));
  });
}

/** A wheel of `count` rays that fade outwards. */
export function rays(g, x, y, radius, count, color, { alpha = 1, blend = "lighter" } = {}) {
  withState(g, { globalCompositeOperation: blend, globalAlpha: alpha }, () => {
    g.beginPath();
    for (let ray = 0; ray < count; ray++) {
      g.moveTo(x, y);
      g.arc(x, y, radius, (ray * TAU) / count, ((ray + 0.5) * TAU) / count);
    }
    fill(g, radialGradient(g, x, y, radius, [color, `${color}90`, `${color}00`]));
  });
}

/** A four-pointed glint. */
export function sparkle(g, x, y, radius, color = "#ffe9a0") {
  glow(g, x, y, radius * 0.8, color, { alpha: 0.7 });
  star(g, x, y, radius, radius * 0.11, 4);
  fill(g, "#fff");
  star(g, x, y, radius * 0.45, radius * 0.09, 4, Math.PI / 4);
  fill(g, "#fffc");
}

/** Soft shafts falling over a scene of the given size from a point (x, y) above it. */
export function sunbeams(g, width, height, color, options = {}) {
  const { x = width / 2, y = -height * 0.7, count = 22, spread = 1.05, alpha = 0.6, seed = 5 } = options;
  const random = seeded(seed);
  const reach = 2 * (height - y);
  const end = (angle) => [x + Math.sin(angle) * reach, y + Math.cos(angle) * reach];
  const beams = scene(width, height, (layer) => {
    for (let beam = 0; beam < count; beam++) {
      const angle = mix(-spread, spread, (beam + random(0.5)) / count);
      polygon(layer, [[x, y], end(angle), end(angle + random(0.012, 0.035))]);
      fill(layer, verticalGradient(layer, 0, height * random(0.62, 0.97), [`${color}80`, `${color}00`]));
    }
  });
  place(g, beams, width / 2, height / 2, { blur: 4, blend: options.blend ?? "lighter", alpha });
}

/** Specks of light scattered over a scene of the given size. */
export function motes(g, width, height, color, { count = 40, smallest = 2, largest = 8, alpha = 0.8, seed = 1 } = {}) {
  const random = seeded(seed);
  for (let mote = 0; mote < count; mote++) {
    glow(g, random(width), random(height), random(smallest, largest), color, { alpha: alpha * random(0.4, 1) });
  }
}

/** Tints the corners of a scene of the given size. A dark colour turns clouds grey: use a saturated one. */
export function vignette(g, width, height, color, alpha = 0.45) {
  const stops = [[0.6, `${color}00`], color];
  const paint = radialGradient(g, width / 2, height * 0.45, Math.hypot(width, height) * 0.57, stops);
  withState(g, { globalAlpha: alpha }, () => flood(g, paint));
}
