// Plants that grow in more than one world. `stops` run from light to dark.
import { at, memoize, place, sprite } from "../../../kit/canvas.js";
import { TAU, mix, range, seeded } from "../../../kit/math.js";
import { ellipse, fill, polygon, polyline, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import { fillPath, modelled, SIDES, strokePath, TIGHT_SHADOW } from "../builders/materials.js";

export const GREENS = ["#b8f04a", "#3cae2c", "#0e5c24"];
const LEAF_EDGE = "#06280e";

/** A leaf pointing up, with its stalk at the sprite's centre. */
export const leaf = memoize((length, stops = GREENS, breadth = 1) =>
  modelled(length * breadth, length * 2 + 4, length * 0.14, (g) => {
    g.scale((length / 100) * breadth, length / 100);
    fillPath(g, "M0 0C-44-18-34-68 0-100C34-68 44-18 0 0", verticalGradient(g, -100, 0, stops));
    strokePath(g, "M0-2V-84M-18-38L0-20 18-38M-15-58L0-42 15-58M-9-74L0-62 9-74", `${stops[2]}90`, 2.6);
  }, { edge: LEAF_EDGE, shine: 0.2 }),
);

/** Paints a fan of leaves from (x, y), between two angles from upright. */
export function spray(g, blade, x, y, fromAngle, toAngle, count) {
  const outermostFirst = range(count).sort((a, b) => Math.abs(b - count / 2) - Math.abs(a - count / 2));
  for (const index of outermostFirst) {
    const rotation = mix(fromAngle, toAngle, index / (count - 1));
    place(g, blade, x, y, { rotation, scale: index % 2 ? 0.8 : 1, shadow: TIGHT_SHADOW });
  }
}

/** Paints a creeper along `pointAt(share)`, with `count` leaves on alternate sides. */
export function vine(g, pointAt, count, blade, thickness = 4) {
  polyline(g, range(121).map((step) => pointAt(step / 120)));
  stroke(g, LEAF_EDGE, thickness + 2);
  stroke(g, GREENS[1], thickness);
  stroke(g, `${GREENS[0]}90`, thickness / 3);
  for (const index of range(count)) {
    const share = (index + 0.5) / count;
    const [[x, y], [nextX, nextY]] = [pointAt(share), pointAt(share + 0.001)];
    const rotation = Math.atan2(nextX - x, y - nextY) + (index % 2 ? 0.9 : -0.9);
    place(g, blade, x, y, { rotation, scale: 0.75 + (index % 3) * 0.14, shadow: TIGHT_SHADOW });
  }
}

/** Paints the feathered frond of a palm or fern, which leaves the origin at `lean` from upright and droops. */
export function frond(g, length, lean, stops) {
  const spine = (share) => [
    Math.sin(lean) * length * share,
    (Math.abs(Math.sin(lean)) * 0.5 * share - Math.cos(lean)) * length * share,
  ];
  for (const step of range(22)) {
    const share = (step + 2) / 24;
    const [[x, y], [nextX, nextY]] = [spine(share), spine(share + 0.06)];
    const reach = length * 0.22 * Math.sin(Math.PI * (0.15 + share * 0.8));
    for (const side of SIDES) {
      const angle = Math.atan2(nextY - y, nextX - x) + side * 0.95;
      const tip = [x + Math.cos(angle) * reach, y + Math.sin(angle) * reach + reach * 0.25];
      polygon(g, [[x, y], tip, [nextX, nextY]]);
      fill(g, radialGradient(g, ...tip, reach * 1.3, side * lean < 0 ? stops : stops.slice(1)));
    }
  }
  polyline(g, range(13).map((step) => spine(step / 12)));
  stroke(g, stops[1], length * 0.014);
}

export const fern = memoize((height, stops = GREENS) =>
  sprite(height * 2.2, height * 1.1, (g) => {
    g.translate(0, height * 0.5);
    for (const lean of [-1.05, 1.05, -0.6, 0.6, -0.18, 0.22]) frond(g, height, lean, stops);
  }),
);

/** A palm that leans right; its foot is 0.1 of its height left of the sprite's centre. */
export const palm = memoize((height, stops = GREENS, bark = ["#c88a48", "#5a2c14"]) =>
  sprite(height, height * 1.3, (g) => {
    g.translate(-height * 0.1, height * 0.65);
    for (const ring of range(26)) {
      const [share, girth] = [ring / 25, height * mix(0.036, 0.022, ring / 25)];
      const [x, y] = [share * share * height * 0.12, -share * height * 0.93];
      ellipse(g, x, y, girth, height * 0.03, share * 0.25);
      fill(g, radialGradient(g, x - girth * 0.6, y - girth * 0.4, girth * 2, bark));
    }
    g.translate(height * 0.12, -height * 0.95);
    for (const lean of [-2, 2, -1.45, 1.45, -0.95, 0.95, -0.45, 0.4]) frond(g, height * 0.4, lean, stops);
  }),
);

/** A flower seen from the front. */
export const blossom = memoize((radius, stops, petals = 5) =>
  modelled(radius * 2.2, radius * 2.2, radius * 0.25, (g) => {
    for (const petal of range(petals)) {
      at(g, 0, 0, { rotation: (petal * TAU) / petals }, () => {
        ellipse(g, 0, -radius * 0.55, (radius * 1.8) / petals, radius * 0.46);
        fill(g, verticalGradient(g, -radius, 0, stops));
        stroke(g, `${stops.at(-1)}80`, radius * 0.04);
      });
    }
    ellipse(g, 0, 0, radius * 0.25);
    fill(g, radialGradient(g, -radius * 0.06, -radius * 0.08, radius * 0.3, ["#fff6a0", "#ff9a10"]));
  }, { edge: "#40102890", strength: 0.5 }),
);

/** A mass of small leaves, lit from above. */
export const foliage = memoize((width, height, stops, seed = 1, leafSize = 9) =>
  sprite(width + leafSize * 3, height + leafSize * 3, (g) => {
    const random = seeded(seed);
    [...stops].reverse().forEach((color, layer) => {
      const [reach, lift] = [0.5 - layer * 0.05, layer * 0.045];
      for (let left = (width * height) / leafSize ** 2 / (1 + layer * 1.6); left > 0; left--) {
        const [angle, out] = [random(TAU), Math.sqrt(random()) * reach];
        const [x, y] = [Math.cos(angle) * out * width, (Math.sin(angle) * out - lift) * height];
        ellipse(g, x, y, leafSize * random(0.6, 1), leafSize * 0.45, random(Math.PI));
        fill(g, color);
      }
    });
  }),
);
