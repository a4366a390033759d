import { blurred, place } from "../../../kit/canvas.js";
import { range } from "../../../kit/math.js";
import { cloud } from "../../../kit/scenery.js";
import { ellipse, fill, polygon, polyline, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import { PALM, SHADED, foliage, groundShadow, halo, hover, opening, peak, specks, stand, wall } from "./parts.js";

const VOLCANO = { x: 8, top: -196, height: 188 };
const SANDSTONE = ["#fff0b0", "#e0b060", "#8a5a30"];
const JUNGLE = ["#a8e848", "#2c9428", "#0c3c18"];
const SMOKE = ["#ff7020", [0.4, "#b06870"], [0.7, "#c8b0c8"], "#fff0f0"];

function paintLava(g, drift, length) {
  const course = (step) => [
    VOLCANO.x + drift * (0.22 + (step / 24) ** 1.4) + 4 * Math.sin(step / 2 + drift),
    VOLCANO.top + (step * length) / 24,
  ];
  const points = range(25).map(course);
  polyline(g, points);
  blurred(g, 4, () => stroke(g, "#ff4a1a", 12));
  for (const [color, width] of [["#ff5a10", 11], ["#ffd840", 5]]) {
    for (const step of range(24)) {
      polyline(g, points.slice(step, step + 2));
      stroke(g, color, width * (1 - step / 32));
    }
  }
}

function paintBehind(g) {
  const { x, top, height } = VOLCANO;
  halo(g, x, -170, 104, "#ff8030", 0.9);
  place(g, cloud(170, 62, 5, SMOKE), x + 14, top - 36);
  place(g, peak(310, height, ["#4a1c30", "#6a3440", "#38602c"], 4, { summit: 0.11 }), x, top + height / 2);
  for (const [drift, length] of [[-84, 118], [-8, 70], [76, 132]]) paintLava(g, drift, length);
  halo(g, x, top - 8, 50, "#ffb020", 1);
  ellipse(g, x, top, 35, 8);
  fill(g, radialGradient(g, x, top, 36, ["#fffbd0", "#ffd030", "#ff5a10"]));
  specks(g, [x, top - 36, 130, 60], 14, "#ff6a10", 4);
}

function paintTemple(g, x) {
  groundShadow(g, x, 0, 110);
  for (const level of range(4)) wall(g, x, 2 - level * 18, 150 - level * 28, 18, SANDSTONE, "#4a2c10");
  wall(g, x, -70, 44, 30, SANDSTONE, "#4a2c10");
  wall(g, x, -98, 54, 8, SANDSTONE, "#4a2c10");
  opening(g, x, -71, 17, 21);
  polygon(g, [[x - 12, -70], [x + 12, -70], [x + 22, 8], [x - 22, 8]]);
  fill(g, verticalGradient(g, -70, 8, ["#fff4c0", "#e8b860"]));
  stroke(g, "#4a2c10", 1.3);
  for (const step of range(12)) {
    const [half, y] = [12.5 + step * 0.78, -64 + step * 6];
    polyline(g, [[x - half, y], [x + half, y]]);
    stroke(g, "#7a481890", 1.4);
  }
}

function paint(g) {
  stand(g, PALM, 118, -124, -14, { rotation: -0.1 });
  stand(g, PALM, 104, 130, -14, { rotation: 0.1, flip: true });
  for (const [x, width] of [[-64, 76], [96, 72], [144, 52]]) place(g, foliage(width, JUNGLE, width), x, -20, SHADED);
  paintTemple(g, 22);
  stand(g, "1f5ff", 112, -92, 28, { flip: true, filter: "sepia(0.3) brightness(0.92) contrast(1.25)" });
  stand(g, "1f33a", 38, -144, 18);
  stand(g, "1f406", 76, 108, 30);
  stand(g, "1f34d", 42, -34, 34);
  hover(g, "1f99c", 58, 128, -134);
}

export const idolIsland = {
  name: "IDOL ISLAND", ribbon: "orange",
  ground: ["#98e048", "#2a8428"], rock: ["#a86848", "#38202c"], paintBehind, paint,
};
