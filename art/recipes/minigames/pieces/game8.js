// The roses of Rose Castle's game.
import { memoize, place, sprite } from "../../../kit/canvas.js";
import { outline, tint } from "../../../kit/effects.js";
import { emboss } from "../../../kit/emboss.js";
import { gold } from "../../../kit/gold.js";
import { sparkle } from "../../../kit/light.js";
import { TAU } from "../../../kit/math.js";
import { ellipse, fill, horizontalGradient, polygon, radialGradient, stroke } from "../../../kit/shapes.js";
import { gem } from "../../../kit/treasure.js";
import { leaf } from "../../worlds/scenery/flora.js";

const [WIDTH, HEIGHT] = [220, 280];
const BLOOM_Y = -50;
const PIVOT_Y = 84; // The picked rose swings about its bow.

// Petal colours run from the heart of the flower to the lip.
const ROSES = {
  whit: { petals: ["#b0688a", "#eccbd4", "#fff6f0", "#ffffff"], edge: "#6a3458", halo: "#fff6dc", jewel: "pink" },
  blue: { petals: ["#0a1470", "#1848dc", "#3c96ff", "#a8e4ff"], edge: "#060e50", halo: "#7ad8ff", jewel: "blue" },
  red: { petals: ["#4a0214", "#b80a28", "#f42a40", "#ff9088"], edge: "#3c0210", halo: "#ff8a78", jewel: "red" },
};

// From the outside in. Each whorl sits higher than the one before, which tips the flower towards the viewer.
const WHORLS = [
  { radius: 80, petals: 5, turn: 0.63, lift: 0 },
  { radius: 65, petals: 5, turn: 0.05, lift: 6 },
  { radius: 50, petals: 4, turn: 0.9, lift: 12 },
  { radius: 37, petals: 3, turn: 0.2, lift: 17 },
  { radius: 26, petals: 3, turn: 1.25, lift: 20 },
  { radius: 16, petals: 2, turn: 0.5, lift: 22 },
];

function petal(radius, spread, angle, { petals, edge }) {
  const at = (turn, reach) => [Math.sin(angle + turn) * radius * reach, -Math.cos(angle + turn) * radius * reach];
  const flat = sprite(2.2 * radius, 2.2 * radius, (g) => {
    g.beginPath();
    g.moveTo(0, 0);
    g.lineTo(...at(-spread, 0.55));
    g.bezierCurveTo(...at(-spread * 1.02, 0.95), ...at(-spread * 0.55, 1.08), ...at(-spread * 0.2, 0.99));
    g.quadraticCurveTo(...at(-spread * 0.05, 0.98), ...at(0, 1.02));
    g.bezierCurveTo(...at(spread * 0.4, 1.04), ...at(spread * 1.02, 1.02), ...at(spread, 0.55));
    const [heart, shade, body, lip] = petals;
    fill(g, radialGradient(g, 0, 0, radius, [[0.4, heart], [0.68, shade], [0.86, body], lip]));
  });
  return outline(emboss(flat, 2 + radius * 0.07, { strength: 0.55, shine: 0.3, softness: 2 }), 0.9, edge);
}

const bloom = memoize((kind) =>
  sprite(176, 170, (g) => {
    const colors = ROSES[kind];
    const shadow = { blur: 2, drop: 1.5, color: `${colors.edge}80` };
    g.scale(1, 0.9);
    for (const { radius, petals, turn, lift } of WHORLS) {
      for (let index = 0; index < petals; index++) {
        const spread = Math.min(1.5, (TAU / petals) * 0.66);
        place(g, petal(radius, spread, turn + (index * TAU) / petals, colors), 0, -lift, { shadow });
      }
    }
    ellipse(g, 0, -22, 6, 5);
    fill(g, colors.petals[0]);
  }),
);

const stem = memoize(() => {
  const flat = sprite(60, HEIGHT, (g) => {
    const paint = horizontalGradient(g, -10, 10, ["#7ad04a", "#1f7a24"]);
    g.beginPath();
    g.moveTo(0, 0);
    g.bezierCurveTo(-9, 40, 7, 80, -1, 118);
    stroke(g, paint, 10);
    polygon(g, [[0, 102], [15, 100], [0, 113]]);
    fill(g, paint);
  });
  return outline(emboss(flat, 5), 1.3, "#06300f");
});

const bow = memoize(() =>
  gold(96, 80, 4, (g) => {
    for (const side of [-1, 1]) {
      g.beginPath();
      g.moveTo(0, 0);
      g.bezierCurveTo(side * 46, -32, side * 46, 22, 0, 0);
      stroke(g, "#fff", 7);
      polygon(g, [[0, -2], [side * 30, 24], [side * 20, 24], [side * 17, 33], [0, 6]]);
      fill(g);
    }
  }),
);

const rose = memoize((kind) =>
  sprite(WIDTH, HEIGHT, (g) => {
    place(g, stem());
    place(g, leaf(76), -2, 60, { rotation: -1.17 });
    place(g, leaf(70), 0, 52, { rotation: 1.21 });
    place(g, bow(), 1, PIVOT_Y, { shadow: { blur: 1.5, drop: 2 } });
    gem(g, 1, PIVOT_Y, 7, ROSES[kind].jewel);
    place(g, outline(bloom(kind), 1.5, ROSES[kind].edge), 0, BLOOM_Y, { shadow: true });
    sparkle(g, -50, BLOOM_Y - 44, 13);
  }),
);

function halo(kind) {
  const { halo: color } = ROSES[kind];
  const shape = outline(tint(rose(kind), color), 8, color);
  return sprite(WIDTH, HEIGHT, (g) => {
    place(g, shape, 0, 0, { blur: 4.5 });
    place(g, tint(rose(kind), "#ffffff"), 0, 0, { blur: 4 });
  });
}

export function frames() {
  return Object.fromEntries(
    Object.keys(ROSES).flatMap((kind) => [[`${kind}_1.png`, () => rose(kind)], [`${kind}_2.png`, () => halo(kind)]]),
  );
}
