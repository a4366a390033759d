// What the worlds' dioramas are built from. Whatever stands on something is placed by its foot.
import { memoize, onInk, place, sprite } from "../../../kit/canvas.js";
import { outline } from "../../../kit/effects.js";
import { emboss } from "../../../kit/emboss.js";
import { gold } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { glow } from "../../../kit/light.js";
import { TAU, range, seeded } from "../../../kit/math.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, polyline, radialGradient, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { modelled } from "../../worlds/builders/materials.js";

export const SHADED = { shadow: { blur: 2, drop: 2.5, color: "#0007" } };
export const LAMPLIGHT = ["#fffbd0", "#ffc030", "#f06a10"];
export const PALM = "1f334";

/** As modelled(), but glossy and always outlined. */
export function solid(width, height, bevel, draw, options) {
  const toylike = { edge: "#2a0c30", shine: 0.7, softness: Math.ceil(bevel / 5) };
  return modelled(width, height, bevel, draw, { ...toylike, ...options });
}

export function groundShadow(g, x, y, radius) {
  glow(g, x, y, radius, "#200838", { alpha: 0.6, blend: "source-over", stretchY: 0.26 });
}

export function halo(g, x, y, radius, color, alpha = 0.8) {
  glow(g, x, y, radius, color, { alpha, blend: "source-over" });
}

/** An icon in the air. Options are those of icon() and place(). */
export function hover(g, code, size, x, y, { flip, rotation, ...look } = {}) {
  place(g, icon(code, size, { outlineWidth: 1.4, ...look }), x, y, { flip, rotation, ...SHADED });
}

/** An icon on the ground. */
export function stand(g, code, size, x, foot, options) {
  groundShadow(g, x + 2, foot - 1, size * 0.55);
  hover(g, code, size, x, foot - size * 0.45, options);
}

/** The paint of something round, from its [light, mid, dark] shades. */
export function cylinder(g, x, width, [light, mid, dark]) {
  return horizontalGradient(g, x - width / 2, x + width / 2, [mid, [0.26, light], [0.68, mid], dark]);
}

export function wall(g, x, foot, width, height, shades, edge = "#4a1a20") {
  roundRect(g, x, foot - height / 2, width, height, 3);
  fill(g, cylinder(g, x, width, shades));
  const shadedEnds = ["#30083860", [0.16, "#30083800"], [0.8, "#30083800"], "#30083840"];
  fill(g, verticalGradient(g, foot - height, foot, shadedEnds));
  stroke(g, edge, 1.3);
}

/** A round-topped window or door. */
export function opening(g, x, foot, width, height, stops = LAMPLIGHT) {
  roundRect(g, x, foot - height / 2, width, height, [width / 2, width / 2, 1, 1]);
  stroke(g, "#4a1a10", 2 + width / 6);
  fill(g, radialGradient(g, x, foot - height * 0.2, height * 0.9, stops));
  stroke(g, "#f5b62a", 0.6 + width / 11);
}

const goldBar = memoize((width) =>
  gold(width + 6, 12, 3, (g) => {
    roundRect(g, 0, 0, width, 6, 3);
    fill(g);
  }),
);

export function cornice(g, x, y, width) {
  place(g, goldBar(width), x, y);
}

const spire = memoize(() =>
  gold(14, 30, 2.5, (g) => {
    polygon(g, [[0, -13], [2, 12], [-2, 12]]);
    fill(g);
    ellipse(g, 0, 3, 4);
    fill(g);
  }),
);

export function finial(g, x, foot) {
  place(g, spire(), x, foot - 10);
}

export function pennant(g, x, foot, [light, dark]) {
  g.beginPath();
  g.moveTo(x, foot - 23);
  g.bezierCurveTo(x + 10, foot - 27, x + 13, foot - 15, x + 26, foot - 19);
  g.bezierCurveTo(x + 15, foot - 7, x + 9, foot - 15, x, foot - 11);
  stroke(g, "#3a0a20", 2.2);
  fill(g, horizontalGradient(g, x, x + 26, [dark, light, dark]));
  finial(g, x, foot);
}

export function bulb(g, x, y, radius = 2.6, color = "#ffd040") {
  halo(g, x, y, radius * 3.6, color, 1);
  ellipse(g, x, y, radius);
  fill(g, "#fffef0");
}

/** Glowing specks scattered over a box given by its centre. */
export function specks(g, [x, y, width, height], count, color, seed) {
  const random = seeded(seed);
  for (let speck = 0; speck < count; speck++) {
    bulb(g, x + random(-0.5, 0.5) * width, y + random(-0.5, 0.5) * height, random(1, 2.3), color);
  }
}

/** A rounded mass of leaves, blossom or smoke, `width` across. */
export const foliage = memoize((width, [light, mid, dark], seed) => {
  const random = seeded(seed);
  const clumps = range(22).map((index) => {
    const [angle, reach] = [index * 2.4, Math.sqrt(1 - index / 22) * width * 0.34];
    return [Math.cos(angle) * reach, Math.sin(angle) * reach * 0.68, width * random(0.11, 0.16)];
  });
  const mass = sprite(width + 4, width * 0.84, (g) => {
    for (const [x, y, radius] of clumps) {
      ellipse(g, x, y, radius);
      fill(g, radialGradient(g, x - radius * 0.35, y - radius * 0.55, radius * 1.8, [light, [0.45, mid], dark]));
    }
    onInk(g, () => flood(g, verticalGradient(g, -width * 0.1, width * 0.45, [`${dark}00`, `${dark}b0`])));
  });
  return outline(emboss(mass, 4, { roughness: 5, grain: 7, shine: 0.1, strength: 0.5 }), 1.1, dark);
});

export function tree(g, x, foot, height, leaves, seed) {
  const crown = foliage(height * 0.72, leaves, seed);
  g.beginPath();
  g.moveTo(x - height * 0.11, foot);
  g.quadraticCurveTo(x, foot - height * 0.15, x - height * 0.06, foot - height * 0.65);
  g.lineTo(x + height * 0.06, foot - height * 0.65);
  g.quadraticCurveTo(x + height * 0.02, foot - height * 0.15, x + height * 0.11, foot);
  fill(g, cylinder(g, x, height * 0.16, ["#c88850", "#8a4a28", "#40200e"]));
  stroke(g, "#2a1408", 1.3);
  place(g, crown, x, foot - height * 0.72, SHADED);
}

/** A craggy peak; `dress(g)` paints snow or lava on it, with the origin at its foot. */
export function peak(width, height, stops, seed, { summit = 0.02, dress } = {}) {
  const random = seeded(seed);
  const steps = 7;
  const flank = (side) =>
    range(steps + 1).map((step) => {
      const down = step / steps;
      const crag = step % steps ? random(-0.035, 0.035) : 0;
      return [side * width * (summit + (0.5 - summit) * down ** 1.2 + crag), (down - 1) * height];
    });
  const draw = (g) => {
    g.translate(0, height / 2);
    polygon(g, [...flank(-1).reverse(), ...flank(1)]);
    fill(g, verticalGradient(g, -height, 0, stops));
    onInk(g, () => dress?.(g));
  };
  const stone = { chisel: true, depth: 1.1, roughness: 16, grain: 34, shine: 0.05, softness: 1, edge: "#241850" };
  return solid(width + 8, height + 8, width * 0.3, draw, stone);
}

export function pond(g, x, y, radiusX, radiusY, stops) {
  ellipse(g, x, y, radiusX, radiusY);
  stroke(g, "#0a304060", 5);
  fill(g, verticalGradient(g, y - radiusY, y + radiusY, stops));
  stroke(g, "#e8ffffc0", 1.5);
  for (const step of range(7)) {
    const [across, down] = [Math.cos((step * TAU) / 7) * radiusX * 0.6, Math.sin(step * 2.3) * radiusY * 0.55];
    polyline(g, [[x + across - 8, y + down], [x + across + 8, y + down]]);
    stroke(g, "#ffffff70", 1.3);
  }
}
