import { onInk, place } from "../../../kit/canvas.js";
import { sparkle } from "../../../kit/light.js";
import { TAU, range, seeded } from "../../../kit/math.js";
import { ellipse, fill, polyline, stroke, verticalGradient } from "../../../kit/shapes.js";
import { pearl } from "../../../kit/treasure.js";
import { cylinder, groundShadow, halo, hover, opening, SHADED, solid, stand, wall } from "./parts.js";

const SPRINKLES = ["#ff3a7a", "#28c8f0", "#ffd820", "#5ae070", "#a050f0"];
const TIERS = [
  { width: 196, foot: -10, height: 62, sponge: ["#c07848", "#84421e", "#44180c"], icing: ["#fff", "#ffe8d8"] },
  { width: 142, foot: -74, height: 56, sponge: ["#ffd0e8", "#ff78b8", "#b82878"], icing: ["#c8fff0", "#48e0c0"] },
  { width: 88, foot: -132, height: 50, sponge: ["#fff8d0", "#ffd468", "#d08830"], icing: ["#ffb0d8", "#f8489c"] },
];

function sprinkle(g, y, radiusX, radiusY, count, random) {
  for (const index of range(count)) {
    const [angle, reach] = [random(TAU), Math.sqrt(random())];
    ellipse(g, Math.cos(angle) * reach * radiusX, y + Math.sin(angle) * reach * radiusY, 3.4, 1.3, random(-1, 1));
    fill(g, SPRINKLES[index % SPRINKLES.length]);
  }
}

function paintTier(g, { width, foot, height, sponge, icing }, seed) {
  const random = seeded(seed);
  const [radius, depth] = [width / 2, width * 0.09];
  g.beginPath();
  g.moveTo(-radius, foot - height);
  g.ellipse(0, foot, radius, depth, 0, Math.PI, 0, true);
  g.lineTo(radius, foot - height);
  fill(g, cylinder(g, 0, width, sponge));
  stroke(g, "#4a0c30", 1.4);
  const topping = solid(width + 14, 100, 6, (mould) => {
    const paint = verticalGradient(mould, -depth, depth + 24, icing);
    ellipse(mould, 0, 0, radius + 3, depth + 3);
    fill(mould, paint);
    for (let x = 5 - radius; x < radius - 3; x += 11.5) {
      polyline(mould, [[x, 0], [x, depth * Math.sqrt(1 - (x / radius) ** 2) + random(2, 22)]]);
      stroke(mould, paint, 13);
    }
    sprinkle(mould, 2, radius, depth, width / 3, random);
  }, { edge: "#6a1848", strength: 0.5 });
  place(g, topping, 0, foot - height, SHADED);
  for (let angle = 0.2; angle < Math.PI - 0.1; angle += 24 / width) {
    pearl(g, Math.cos(angle) * radius, foot + Math.sin(angle) * depth - 2, 5);
  }
}

function paintLollipop(g, x, foot, height, radius, color) {
  wall(g, x, foot, 7, height, ["#fff", "#f8e8f0", "#b890b8"], "#6a1848");
  const sweet = solid(radius * 2 + 4, radius * 2 + 4, radius * 0.4, (mould) => {
    ellipse(mould, 0, 0, radius);
    fill(mould, color);
    const coil = (step) => [Math.cos(step * 0.18), Math.sin(step * 0.18)].map((part) => (part * radius * step) / 90);
    polyline(mould, range(100).map(coil));
    onInk(mould, () => stroke(mould, "#fff", radius * 0.16));
  }, { edge: "#4a0c4a" });
  place(g, sweet, x, foot - height, SHADED);
}

function paint(g) {
  halo(g, 0, -116, 160, "#ffd0f0");
  sprinkle(g, 4, 160, 34, 110, seeded(9));
  paintLollipop(g, -112, -14, 160, 42, "#20b8f0");
  paintLollipop(g, 108, -16, 176, 36, "#ff3a7a");
  paintLollipop(g, 146, -4, 104, 27, "#9a48f0");
  groundShadow(g, 4, 2, 140);
  TIERS.forEach((tier, index) => paintTier(g, tier, index + 1));
  opening(g, 0, 8, 30, 38);
  hover(g, "1f353", 66, 0, -210, { rotation: -0.15 });
  stand(g, "1f366", 84, -144, 4, { rotation: -0.12 });
  stand(g, "1f9c1", 66, -96, 30);
  stand(g, "1f369", 58, 132, 22);
  stand(g, "1f381", 48, 82, 34);
  sparkle(g, -128, -196, 15);
}

export const sugarValley = {
  name: "SUGAR VALLEY", ribbon: "pink", ground: ["#ffe4f4", "#f878b8"], rock: ["#c88050", "#58241c"], paint,
};
