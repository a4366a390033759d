import { memoize, onInk, place } from "../../../kit/canvas.js";
import { sparkle } from "../../../kit/light.js";
import { range, seeded } from "../../../kit/math.js";
import { ellipse, fill, polygon, polyline, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import {
  cornice, cylinder, foliage, groundShadow, halo, hover, opening, pennant, pond, SHADED, solid, stand, wall,
} from "./parts.js";

const STONE = ["#fffaf4", "#f4d0d8", "#a878a8"];
const TILES = ["#ff9ab8", "#e02868", "#7a0c48"];
const HEDGE = ["#a8e860", "#38982c", "#0c4420"];
const ROSE = "1f339";

const coneRoof = memoize((width, height) =>
  solid(width + 6, height + 16, 4, (g) => {
    polyline(g, [[-width / 2, height / 2]]);
    g.quadraticCurveTo(-width * 0.14, height * 0.1, 0, -height / 2);
    g.quadraticCurveTo(width * 0.14, height * 0.1, width / 2, height / 2);
    g.quadraticCurveTo(0, height / 2 + 10, -width / 2, height / 2);
    fill(g, cylinder(g, 0, width * 0.8, TILES));
    for (let y = height / 2 - 8; y > -height / 2; y -= 8) {
      g.beginPath();
      g.ellipse(0, y, width / 2, 5, 0, 0, Math.PI);
      onInk(g, () => stroke(g, "#50083050", 1.1));
    }
  }, { edge: "#480830", shine: 0.3 }),
);

function paintTurret(g, x, foot, width, height) {
  const [top, roofHeight] = [foot - height, width * 1.3];
  wall(g, x, foot, width, height, STONE);
  opening(g, x, top + 38, width * 0.3, 20);
  pennant(g, x, top - roofHeight + 6, ["#fff0a0", "#ffa818"]);
  cornice(g, x, top + 5, width + 6);
  place(g, coneRoof(width + 16, roofHeight), x, top - roofHeight / 2 - 1, SHADED);
}

function paintGatehouse(g) {
  for (const step of range(6)) wall(g, (step - 2.5) * 19, -78, 12, 14, STONE);
  wall(g, 0, -10, 124, 72, STONE);
  for (const course of range(5)) {
    polyline(g, [[-60, -22 - course * 12], [60, -22 - course * 12]]);
    stroke(g, "#a0608830", 1);
  }
  polygon(g, [[-16, -10], [16, -10], [26, 38], [-26, 38]]);
  fill(g, verticalGradient(g, -10, 38, ["#a00c38", "#f03858"]));
  stroke(g, "#ffc62e", 2);
  opening(g, 0, -10, 36, 50);
  hover(g, "1f496", 34, 0, -76);
}

function paintRoseBush(g, x, y, width, seed) {
  const random = seeded(seed);
  place(g, foliage(width, HEDGE, seed), x, y, SHADED);
  for (const bloom of range(7)) {
    const reach = Math.sqrt((bloom + 0.3) / 7) * width * 0.4;
    const [across, down] = [x + Math.cos(bloom * 2.4) * reach, y + Math.sin(bloom * 2.4) * reach * 0.66];
    ellipse(g, across, down, random(5, 6.5));
    fill(g, radialGradient(g, across - 2, down - 2, 9, TILES));
    const whorl = (step) => [across + Math.cos(step * 0.6) * step * 0.22, down + Math.sin(step * 0.6) * step * 0.22];
    polyline(g, range(20).map(whorl));
    stroke(g, "#7a0c48", 0.8);
  }
}

function paint(g) {
  halo(g, 0, -120, 160, "#ffd8e8");
  groundShadow(g, 4, -8, 150);
  paintTurret(g, -44, -24, 32, 134);
  paintTurret(g, 46, -24, 32, 146);
  paintTurret(g, 0, -22, 50, 160);
  paintTurret(g, -108, -16, 28, 104);
  paintTurret(g, 110, -16, 28, 96);
  paintGatehouse(g);
  for (const side of [-1, 1]) paintTurret(g, side * 72, -6, 38, 88);
  paintRoseBush(g, -132, -16, 74, 2);
  paintRoseBush(g, 136, -18, 68, 5);
  pond(g, 88, 19, 48, 13, ["#2a88e0", "#8ae8ff"]);
  hover(g, "1f9a2", 58, 90, -2);
  stand(g, ROSE, 72, -100, 28, { rotation: -0.25 });
  stand(g, ROSE, 54, -64, 32, { rotation: 0.2, flip: true });
  sparkle(g, -10, -206, 14);
}

export const roseCastle = {
  name: "ROSE CASTLE", ribbon: "red", ground: ["#b0ec68", "#48a838"], rock: ["#e8b0d0", "#70387a"], paint,
};
