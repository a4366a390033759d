import { place } from "../../../kit/canvas.js";
import { tint } from "../../../kit/effects.js";
import { sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { ellipse, fill, polyline, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import { SHADED, finial, groundShadow, halo, hover, onInk, opening, peak, pond, solid, stand, tree, wall } from "./parts.js";

const LACQUER = ["#ff7858", "#e02830", "#8a0c20"];
const BLOSSOM = ["#fff0f8", "#ff98c8", "#b03878"];
const LOTUS = "1fab7";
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

function paintBehind(g) {
  halo(g, 0, -130, 160, "#ffe0b0");
  ellipse(g, 62, -182, 62);
  fill(g, radialGradient(g, 46, -204, 100, ["#ffd070", "#ff6a40", "#e82840"]));
  for (const [x, width, height] of [[-92, 130, 196], [112, 110, 150]]) {
    const crag = peak(width, height, ["#58c8a8", "#187078"], height, { summit: 0.09 });
    place(g, tint(crag, "#c8f0e8", 0.25), x, -8 - height / 2);
  }
}

function paint(g) {
  tree(g, -122, -2, 150, BLOSSOM, 6);
  paintPagoda(g);
  stand(g, "1f38b", 92, 138, 0);
  pond(g, -14, 19, 104, 16, ["#0a78a0", "#60e8e0"]);
  hover(g, LOTUS, 70, -74, 2);
  hover(g, LOTUS, 44, 34, 14);
  stand(g, "1f43c", 64, 110, 30);
  sparkle(g, -86, -16, 11);
}

export const lotusGarden = {
  name: "LOTUS GARDEN", ribbon: "teal", ground: ["#a8f090", "#18a078"], rock: ["#a0c8c0", "#28505c"], paintBehind, paint,
};
