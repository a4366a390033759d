import { onInk, place } from "../../../kit/canvas.js";
import { PORTRAIT } from "../../../kit/icons.js";
import { ellipse, fill, polyline, stroke, verticalGradient } from "../../../kit/shapes.js";
import { cylinder, foliage, groundShadow, halo, hover, opening, SHADED, solid, specks, stand, tree } from "./parts.js";

const DEEP_LEAVES = ["#6ad85a", "#14843e", "#06341f"];
const YOUNG_LEAVES = ["#d0f86a", "#48b830", "#0c5424"];
const SPOTS = [
  [-62, 6, 15], [-22, -26, 17], [30, -30, 12], [14, 12, 19], [66, 2, 14], [-92, 28, 8], [92, 28, 8], [-32, 26, 8],
];

function cap() {
  return solid(224, 116, 40, (g) => {
    g.beginPath();
    g.moveTo(-104, 34);
    g.bezierCurveTo(-96, -82, 96, -82, 104, 34);
    g.bezierCurveTo(90, 56, -90, 56, -104, 34);
    fill(g, verticalGradient(g, -52, 50, ["#ff7a5a", "#ec2236", "#b00c38"]));
    for (const [x, y, radius] of SPOTS) {
      ellipse(g, x, y, radius, radius * 0.74, x / 130);
      onInk(g, () => fill(g, "#fff6e0"));
    }
  }, { edge: "#55040f", shine: 0.45 });
}

function paintToadstoolHouse(g) {
  groundShadow(g, 4, 2, 90);
  g.beginPath();
  g.moveTo(-36, -110);
  g.bezierCurveTo(-46, -60, -66, -20, -54, -4);
  g.quadraticCurveTo(0, 12, 54, -4);
  g.bezierCurveTo(66, -20, 46, -60, 36, -110);
  fill(g, cylinder(g, 0, 116, ["#fffaea", "#f4d8a8", "#b08068"]));
  fill(g, verticalGradient(g, -100, -60, ["#50182090", "#50182000"]));
  stroke(g, "#4a2410", 1.4);
  opening(g, 0, 2, 36, 52);
  for (const x of [-27, 27]) opening(g, x, -54, 15, 20);
  polyline(g, [[0, -48], [0, 1]]);
  stroke(g, "#8a400880", 1.5);
  place(g, cap(), 0, -140, { rotation: -0.05, ...SHADED });
}

function paintBehind(g) {
  halo(g, 0, -120, 160, "#d0ff80", 0.6);
  tree(g, 52, -24, 236, DEEP_LEAVES, 1);
  tree(g, -84, -16, 226, DEEP_LEAVES, 2);
  tree(g, 124, -8, 150, YOUNG_LEAVES, 3);
}

function paint(g) {
  place(g, foliage(76, YOUNG_LEAVES, 4), -134, -22, SHADED);
  paintToadstoolHouse(g);
  for (const [x, y, radius] of [[2, 15, 15], [-8, 29, 12]]) {
    ellipse(g, x, y, radius, radius * 0.33);
    stroke(g, "#1c5a20", 2.5);
    fill(g, verticalGradient(g, y - 5, y + 5, ["#fff4d8", "#c0a890"]));
  }
  hover(g, "1f989", 56, 44, -206);
  stand(g, "1f344", 44, 138, 16, { rotation: 0.15 });
  stand(g, "1f438", 48, 88, 28);
  stand(g, "1f33c", 40, -134, 20);
  stand(g, "1f41e", 30, -62, 32, { rotation: 0.5 });
  halo(g, -106, -56, 66, "#ffd0f0");
  hover(g, "1f9da-1f3fb-200d-2640-fe0f", 96, -106, -52, { ...PORTRAIT, filter: "" });
  hover(g, "1f98b", 40, 140, -168, { rotation: 0.4 });
  specks(g, [0, -120, 330, 250], 26, "#e8ff50", 5);
}

export const fireflyForest = {
  name: "FIREFLY FOREST", ribbon: "green",
  ground: ["#b6f05a", "#2a9a30"], rock: ["#c89060", "#5a3a40"], paintBehind, paint,
};
