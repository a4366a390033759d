// Electric light, for the worlds that come alive at night.
import { blurred, withState } from "../../../kit/canvas.js";
import { glow } from "../../../kit/light.js";
import { mix, range } from "../../../kit/math.js";
import { ellipse, fill, polygon, polyline, radialGradient, stroke } from "../../../kit/shapes.js";

export function bulb(g, x, y, radius, color = "#ffc040") {
  glow(g, x, y, radius * 3.2, color, { alpha: 0.8, blend: "source-over" });
  ellipse(g, x, y, radius);
  fill(g, radialGradient(g, x - radius * 0.2, y - radius * 0.2, radius * 1.2, ["#fff", "#fff8d8", color]));
}

/** Paints a slack wire between two points and calls `hang(x, y, index)` at `count` places along it. */
export function garland(g, [fromX, fromY], [toX, toY], sag, count, hang) {
  const pointAt = (share) => [mix(fromX, toX, share), mix(fromY, toY, share) + 4 * sag * share * (1 - share)];
  polyline(g, range(31).map((step) => pointAt(step / 30)));
  stroke(g, "#180818", 1.6);
  for (const index of range(count)) hang(...pointAt((index + 0.5) / count), index);
}

/** A beam from (x, y), at `angle` from upright. */
export function searchlight(g, x, y, angle, color, { spread = 0.07, reach = 800, alpha = 0.5 } = {}) {
  const end = (turn) => [x + Math.sin(angle + turn) * reach, y - Math.cos(angle + turn) * reach];
  withState(g, { globalCompositeOperation: "lighter", globalAlpha: alpha }, () => {
    polygon(g, [[x, y], end(-spread), end(spread)]);
    blurred(g, 3, () => fill(g, radialGradient(g, x, y, reach, [color, `${color}60`, `${color}00`])));
  });
}

/** Strokes the current path as a neon tube. */
export function neon(g, color, width = 4) {
  // Widening strokes make the halo: a blur for every tube would take seconds.
  withState(g, { globalAlpha: 0.085 }, () => range(8).forEach((step) => stroke(g, color, width * (1.4 + step * 0.5))));
  stroke(g, color, width);
  stroke(g, "#fff", width * 0.4);
}
