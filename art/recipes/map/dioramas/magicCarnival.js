import { clipped, onInk, place } from "../../../kit/canvas.js";
import { button } from "../../../kit/controls.js";
import { gold, goldStar } from "../../../kit/gold.js";
import { TAU, range } from "../../../kit/math.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, polyline, radialGradient, stroke,
} from "../../../kit/shapes.js";
import { bulb, groundShadow, halo, pennant, SHADED, solid, stand } from "./parts.js";

const STRIPES = ["#ec2236", "#fff4e0"];
const CARS = ["blue", "red", "green", "orange", "pink"];
const TENT = { x: -14, radius: 104, eaves: -72, stripes: 11 };

// Stripes crowd together towards the sides of a round tent.
const seam = (index) => -Math.cos((index * Math.PI) / TENT.stripes);

function paintWheel(g, x, y, radius) {
  const onRim = (count) =>
    range(count).map((step) => [Math.cos((step * TAU) / count) * radius, Math.sin((step * TAU) / count) * radius]);
  const frame = gold(radius * 2 + 12, radius * 2 + 12, 2.5, (mould) => {
    for (const share of [1, 0.66]) {
      ellipse(mould, 0, 0, radius * share);
      stroke(mould, "#fff", 6 * share);
    }
    for (const end of onRim(10)) {
      polyline(mould, [[0, 0], end]);
      stroke(mould, "#fff", 3);
    }
  });
  place(g, frame, x, y);
  polyline(g, [[x - 46, -14], [x, y], [x + 46, -14]]);
  stroke(g, "#1a0a50", 10);
  stroke(g, "#4a70e8", 7);
  place(g, goldStar(17), x, y);
  for (const [across, down] of onRim(30)) bulb(g, x + across, y + down, 1.8);
  onRim(10).forEach(([across, down], car) => place(g, button(24, 19, 8, CARS[car % 5], 2), x + across, y + down + 9));
}

function paintWalls(g) {
  const canvas = () => {
    polyline(g, [[-TENT.radius + 6, TENT.eaves]]);
    g.ellipse(0, -6, TENT.radius, 16, 0, Math.PI, 0, true);
    g.lineTo(TENT.radius - 6, TENT.eaves);
  };
  clipped(g, canvas, () => {
    for (const index of range(TENT.stripes)) {
      g.fillStyle = STRIPES[index % 2];
      g.fillRect(seam(index) * TENT.radius, -90, TENT.radius * 2, 110);
    }
    flood(g, horizontalGradient(g, -TENT.radius, TENT.radius, ["#40083040", [0.3, "#40083000"], "#40083090"]));
    polyline(g, [[-36, 12]]);
    g.quadraticCurveTo(-8, -16, 0, -62);
    g.quadraticCurveTo(8, -16, 36, 12);
    fill(g, radialGradient(g, 0, 6, 66, ["#fff0a0", "#e8601c", "#3a0630"]));
    stroke(g, "#ffc62e", 3);
  });
  canvas();
  stroke(g, "#55040f", 1.4);
}

function roof() {
  const radius = TENT.radius + 8;
  const hem = (across) => 32 + 14 * Math.sqrt(1 - across * across);
  return solid(radius * 2 + 8, 136, 18, (g) => {
    for (const index of range(TENT.stripes)) {
      const [left, right] = [seam(index), seam(index + 1)];
      polyline(g, [[0, -62]]);
      g.quadraticCurveTo(left * radius * 0.3, 0, left * radius, hem(left));
      g.bezierCurveTo(left * radius, hem(left) + 20, right * radius, hem(right) + 20, right * radius, hem(right));
      g.quadraticCurveTo(right * radius * 0.3, 0, 0, -62);
      fill(g, STRIPES[(index + 1) % 2]);
      stroke(g, STRIPES[(index + 1) % 2], 1);
    }
    g.beginPath();
    g.ellipse(0, 31, radius, 14, 0, 0, Math.PI);
    onInk(g, () => stroke(g, "#ffb820", 6));
  }, { edge: "#55040f", shine: 0.2 });
}

function paintTent(g) {
  g.translate(TENT.x, 0);
  groundShadow(g, 4, 0, 140);
  paintWalls(g);
  pennant(g, 0, TENT.eaves - 98, ["#7fe0ff", "#158cf0"]);
  place(g, roof(), 0, TENT.eaves - 40, SHADED);
  for (const index of range(TENT.stripes - 1)) {
    const across = seam(index + 1);
    bulb(g, across * (TENT.radius + 6), TENT.eaves - 9 + 14 * Math.sqrt(1 - across * across));
  }
  g.translate(-TENT.x, 0);
}

function paintBalloons(g) {
  for (const [x, y, color] of [[-112, -196, "#ffc020"], [-148, -170, "#20a8f8"], [-108, -152, "#f848a8"]]) {
    polyline(g, [[x, y + 20], [-136, -10]]);
    stroke(g, "#fffc", 1);
    const skin = solid(44, 56, 18, (mould) => {
      ellipse(mould, 0, -2, 19, 23);
      fill(mould, color);
      polygon(mould, [[0, 18], [4, 26], [-4, 26]]);
      fill(mould, color);
    });
    place(g, skin, x, y, { rotation: (x + 130) / 120 });
  }
}

function paint(g) {
  halo(g, 0, -120, 160, "#ffe0a0", 0.7);
  paintWheel(g, 72, -160, 90);
  paintBalloons(g);
  paintTent(g);
  stand(g, "1f418", 86, 118, 24);
  stand(g, "1f37f", 50, -142, 14);
  stand(g, "1f407", 44, -96, -2, { flip: true });
  stand(g, "1f3a9", 52, -96, 34, { filter: "brightness(1.15)", rotation: Math.PI });
}

export const magicCarnival = {
  name: "MAGIC CARNIVAL", ribbon: "purple", ground: ["#ffe8a0", "#e89838"], rock: ["#e0688a", "#5a1450"], paint,
};
