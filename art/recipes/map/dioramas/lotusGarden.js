import { onInk, place } from "../../../kit/canvas.js";
import { tint } from "../../../kit/effects.js";
import { sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { ellipse, fill, polyline, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import { finial, groundShadow, halo, hover, opening, peak, pond, SHADED, solid, stand, tree, wall } from "./parts.js";

const LACQUER = ["#ff7858", "#e02830", "#8a0c20"];
const BLOSSOM = ["#fff0f8", "#ff98c8", "#b03878"];
const STOREY_HEIGHT = 54;

function roof(width) {
  const half = width / 2;
  const eaves = (g) => {
    g.quadraticCurveTo(half * 0.8, 18, 0, 17);
    g.quadraticCurveTo(-half * 0.8, 18, -half, -4);
  };
  return solid(width + 10, 48, 5, (g) => {
    polyline(g, [[-half, -4]]);
    g.quadraticCurveTo(-half * 0.55, 4, -half * 0.3, -19);
    g.lineTo(half * 0.3, -19);
    g.quadraticCurveTo(half * 0.55, 4, half, -4);
    eaves(g);
    fill(g, verticalGradient(g, -19, 17, ["#0a6868", "#20c8a8"]));
    for (let x = -half; x < half; x += 8) {
      polyline(g, [[x * 0.4, -19], [x, 20]]);
      onInk(g, () => stroke(g, "#04384070", 1.3));
    }
    polyline(g, [[half, -4]]);
    eaves(g);
    stroke(g, "#ffc62e", 4);
  }, { edge: "#06303a", shine: 0.3 });
}

function paintPagoda(g) {
  groundShadow(g, 4, -8, 110);
  wall(g, 0, -6, 136, 10, ["#fff", "#d8d8e0", "#8888a8"]);
  for (const storey of range(4)) {
    const [foot, width] = [-15 - storey * STOREY_HEIGHT, 108 - storey * 21];
    wall(g, 0, foot, width, 40, LACQUER);
    for (const across of storey < 3 ? [-0.3, 0, 0.3] : [0]) opening(g, across * width, foot - 2, 19 - storey * 2.5, 23);
    place(g, roof(width + 84 - storey * 6), 0, foot - 45, SHADED);
  }
  for (const side of [-1, 1]) {
    halo(g, side * 92, -42, 28, "#ffc040");
    hover(g, "1f3ee", 34, side * 92, -44);
  }
  finial(g, 0, -240);
}

function paintLotus(g, x, foot, scale) {
  const petal = solid(26, 44, 7, (mould) => {
    polyline(mould, [[0, 19]]);
    mould.bezierCurveTo(-19, 6, -8, -10, 0, -20);
    mould.bezierCurveTo(8, -10, 19, 6, 0, 19);
    fill(mould, verticalGradient(mould, -20, 19, ["#ff4898", "#ffb0d8", "#fff"]));
  }, { edge: "#8a1458", strength: 0.4 });
  ellipse(g, x, foot, 36 * scale, 10 * scale);
  stroke(g, "#0a4a30", 2.4);
  fill(g, verticalGradient(g, foot - 10, foot + 10, ["#189048", "#80e060"]));
  for (const rotation of [-0.36, 0.36, -1.25, 1.25, -0.72, 0.72, 0]) {
    place(g, petal, x + Math.sin(rotation) * 18 * scale, foot - Math.cos(rotation) * 18 * scale, { rotation, scale });
  }
}

function paintBehind(g) {
  halo(g, 0, -130, 160, "#ffe0b0");
  ellipse(g, 62, -182, 62);
  fill(g, radialGradient(g, 46, -204, 100, ["#ffd070", "#ff6a40", "#e82840"]));
  for (const [x, width, height] of [[-84, 160, 200], [100, 136, 156]]) {
    const crag = peak(width, height, ["#58c8a8", "#187078"], height, { summit: 0.04 });
    place(g, tint(crag, "#c8f0e8", 0.25), x, -8 - height / 2);
  }
}

function paint(g) {
  tree(g, -122, -2, 150, BLOSSOM, 6);
  paintPagoda(g);
  tree(g, 136, -6, 104, BLOSSOM, 8);
  pond(g, -14, 19, 104, 16, ["#0a78a0", "#60e8e0"]);
  paintLotus(g, -72, 22, 1.15);
  paintLotus(g, 30, 25, 0.75);
  stand(g, "1f99a", 72, 110, 28);
  sparkle(g, -86, -16, 11);
}

export const lotusGarden = {
  name: "LOTUS GARDEN", ribbon: "teal",
  ground: ["#a8f090", "#18a078"], rock: ["#a0c8c0", "#28505c"], paintBehind, paint,
};
