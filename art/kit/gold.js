import { memoize, sprite } from "./canvas.js";
import { outline } from "./effects.js";
import { emboss } from "./emboss.js";
import { colorRamp } from "./fields.js";
import { GOLD_OUTLINE } from "./palette.js";
import { ellipse, fill, polyline, roundRect, star, stroke } from "./shapes.js";

// The bright low end is reflected light: without it the metal looks like plastic.
export const GOLD = colorRamp([
  [0, "#ffb030"], [0.12, "#b85c08"], [0.24, "#8a3c04"], [0.4, "#dc8a10"], [0.55, "#ffc62e"],
  [0.68, "#ffe878"], [0.82, "#fffde8"], [0.93, "#ffec90"], [1, "#ffc640"],
]);
export const SILVER = colorRamp([
  [0, "#b8c8e8"], [0.12, "#66739c"], [0.24, "#414a70"], [0.4, "#8b9ac0"], [0.55, "#c6d2ea"],
  [0.68, "#e8f0ff"], [0.82, "#ffffff"], [1, "#ccd8f0"],
]);

/**
 * Whatever `draw(g)` paints, cast in gold; `bevel` is about half its stroke width. Takes emboss()'s options (`metal:
 * SILVER`, `chisel`) and `edge`, the outline's colour or null for none.
 */
export function gold(width, height, bevel, draw, { edge = GOLD_OUTLINE, ...options } = {}) {
  const cast = emboss(sprite(width, height, draw), bevel, { metal: GOLD, ...options });
  return edge ? outline(cast, 1.1, edge) : cast;
}

/** A gold rim along a rounded rectangle; the size is that of its centre line. */
export const ring = memoize((width, height, radius, thickness) =>
  gold(width + thickness + 6, height + thickness + 6, thickness / 2, (g) => {
    roundRect(g, 0, 0, width, height, radius);
    stroke(g, "#fff", thickness);
  }),
);

export const goldStar = memoize((radius, points = 5, innerShare = 0.5) => {
  const draw = (g) => {
    star(g, 0, 0, radius, radius * innerShare, points);
    fill(g);
    stroke(g, "#fff", radius * 0.12);
  };
  return gold(radius * 2.3, radius * 2.3, radius * innerShare, draw, { chisel: true });
});

/** Paints a tapering white spiral for gold() to cast; `turn` is 1 (clockwise) or -1. */
export function curl(g, x, y, radius, turn, startAngle, thickness) {
  const steps = 50;
  const pointAt = (share) => {
    const angle = startAngle + turn * share * Math.PI * 2.7;
    const reach = radius * (1 - share * 0.85);
    return [x + Math.cos(angle) * reach, y + Math.sin(angle) * reach];
  };
  for (let step = 1; step <= steps; step++) {
    polyline(g, [pointAt((step - 1) / steps), pointAt(step / steps)]);
    stroke(g, "#fff", thickness * (1 - (0.45 * step) / steps));
  }
  ellipse(g, ...pointAt(1), thickness * 0.55);
  fill(g);
}

/** Spirals running right and down from the sprite's centre: the ornament of a top-left corner. */
export const cornerCurls = memoize(() =>
  gold(180, 180, 5, (g) => {
    for (const [along, across, radius, thickness] of [[42, 8, 16, 9], [72, 4, 10, 6.5]]) {
      curl(g, along, across, radius, -1, Math.PI * 1.1, thickness);
      curl(g, across, along, radius, 1, -Math.PI * 0.6, thickness);
    }
  }),
);
