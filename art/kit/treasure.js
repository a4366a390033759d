import { memoize, place, sprite } from "./canvas.js";
import { gold, ring } from "./gold.js";
import { GOLD_OUTLINE, shades } from "./palette.js";
import {
  ellipse, fill, horizontalGradient, polygon, radialGradient, roundRect, star, stroke, verticalGradient,
} from "./shapes.js";

export function pearl(g, x, y, radius) {
  ellipse(g, x, y + radius * 0.2, radius * 1.08);
  fill(g, "#0006");
  ellipse(g, x, y, radius);
  const lustre = ["#fff", "#fbeaf6", "#b79ad6", "#c9f4ff"];
  fill(g, radialGradient(g, x - radius * 0.3, y - radius * 0.4, radius * 1.5, lustre));
  ellipse(g, x - radius * 0.32, y - radius * 0.4, radius * 0.26, radius * 0.18, -0.6);
  fill(g, "#fff");
}

const setting = memoize((radius) =>
  gold(radius * 3, radius * 3, radius * 0.3, (g) => {
    ellipse(g, 0, 0, radius * 1.35);
    fill(g);
  }),
);

/** A round stone in a gold setting, which reaches 1.35 times as far. */
export function gem(g, x, y, radius, color) {
  const { light, mid, outline } = shades(color);
  place(g, setting(radius), x, y, { shadow: { blur: 1.5, drop: 2, color: "#0008" } });
  ellipse(g, x, y, radius);
  fill(g, radialGradient(g, x + radius * 0.2, y + radius * 0.5, radius * 1.5, [light, mid, outline]));
  stroke(g, GOLD_OUTLINE, 1);
  ellipse(g, x - radius * 0.25, y - radius * 0.45, radius * 0.45, radius * 0.27, -0.4);
  fill(g, "#fffd");
}

/** A cut stone seen from the side, `size` wide. The game's currency is the blue one. */
export const diamond = memoize((size, color = "blue") =>
  sprite(size + 8, size + 8, (g) => {
    const { light, mid, dark, outline } = shades(color);
    const [top, girdle, tip] = [-38, -12, [0, 44]];
    const facets = [
      [[[-28, top], [-24, girdle], [-50, girdle]], "#fff", light],
      [[[-28, top], [0, top], [-24, girdle]], light, mid],
      [[[0, top], [24, girdle], [-24, girdle]], "#fff", light],
      [[[0, top], [28, top], [24, girdle]], light, mid],
      [[[28, top], [50, girdle], [24, girdle]], light, dark],
      [[[-50, girdle], [-24, girdle], tip], mid, dark],
      [[[-24, girdle], [24, girdle], tip], light, mid],
      [[[24, girdle], [50, girdle], tip], dark, mid],
    ];
    g.scale(size / 100, size / 100);
    polygon(g, [[-28, top], [28, top], [50, girdle], tip, [-50, girdle]]);
    stroke(g, outline, Math.min(8, 500 / size));
    for (const [corners, upper, lower] of facets) {
      polygon(g, corners);
      fill(g, verticalGradient(g, corners[0][1], corners[2][1], [upper, lower]));
      stroke(g, "#ffffff70", 1.2);
    }
  }),
);

/** The game's coin, face on. */
export const coin = memoize((diameter = 60) =>
  sprite(diameter * 1.2, diameter * 1.2, (g) => {
    const radius = diameter / 2;
    const stamp = (mould) => {
      star(mould, 0, radius * 0.03, radius * 0.63, radius * 0.3);
      fill(mould);
    };
    ellipse(g, 0, radius * 0.12, radius);
    fill(g, "#a85a08");
    stroke(g, "#4a2002", radius * 0.07);
    ellipse(g, 0, 0, radius);
    fill(g, verticalGradient(g, -radius, radius, ["#ffd94a", "#f09a0c"]));
    place(g, ring(radius * 1.76, radius * 1.76, radius * 0.88, radius * 0.23));
    const shadow = { blur: radius * 0.025, drop: radius * 0.05, color: "#7a3a00" };
    place(g, gold(radius * 1.5, radius * 1.5, radius * 0.27, stamp, { chisel: true, edge: null }), 0, 0, { shadow });
  }),
);

/** A coin lying down. */
export const flatCoin = memoize((diameter = 30) =>
  sprite(diameter * 1.2, diameter, (g) => {
    g.scale(diameter / 30, diameter / 30);
    roundRect(g, 0, 3, 30, 15, 7.5);
    fill(g, horizontalGradient(g, -15, 15, ["#c87810", "#ffe070", "#e09418", "#8a4406"]));
    stroke(g, "#5a2802", 1);
    ellipse(g, 0, 0, 15, 7);
    fill(g, verticalGradient(g, -7, 7, ["#fff6b0", "#ffc428"]));
    stroke(g, "#a05a08", 0.8);
    ellipse(g, 0, 0, 10, 4.2);
    stroke(g, "#d88a10", 1);
  }),
);

/** `count` coins piled up from (x, y). */
export function coinStack(g, x, y, count, diameter = 30) {
  for (let level = 0; level < count; level++) {
    place(g, flatCoin(diameter), x + diameter * (level % 2 ? 0.03 : -0.03), y - level * diameter * 0.21);
  }
}
