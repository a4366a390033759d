import { clipped, place, withState } from "../../../kit/canvas.js";
import { gold } from "../../../kit/gold.js";
import { rays, sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, polyline, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { SHADED, bulb, cornice, cylinder, finial, halo, hover, solid, stand, wall } from "./parts.js";

const SHELL = { x: -26, y: -62, radius: 124, floor: -16 };
const VELVET = ["#ff4a6a", "#a00c38"];

function paintLighthouse(g, x) {
  const shaft = () => polygon(g, [[x - 27, -6], [x - 16, -176], [x + 16, -176], [x + 27, -6]]);
  polygon(g, [[x, -194], [x - 190, -262], [x - 200, -196]]);
  fill(g, horizontalGradient(g, x - 190, x, ["#fff4b000", "#fff4b0e0"]));
  clipped(g, shaft, () => {
    flood(g, cylinder(g, x, 50, ["#fff", "#f0e8f0", "#9888b8"]));
    g.fillStyle = cylinder(g, x, 50, ["#ff7a6a", "#e02038", "#800a28"]);
    for (const top of [-152, -100, -48]) g.fillRect(x - 30, top, 60, 26);
  });
  shaft();
  stroke(g, "#3a0c28", 1.4);
  wall(g, x, -178, 26, 28, ["#fff", "#ffe878", "#f0a020"]);
  bulb(g, x, -192, 8);
  cornice(g, x, -176, 46);
  finial(g, x, -222);
  polygon(g, [[x - 21, -205], [x, -226], [x + 21, -205]]);
  fill(g, cylinder(g, x, 40, ["#ff7a6a", "#e02038", "#800a28"]));
  stroke(g, "#3a0c28", 1.4);
}

function arch(g, radius) {
  polyline(g, [[-radius, SHELL.floor - SHELL.y]]);
  g.arc(0, 0, radius, Math.PI, 0);
  g.lineTo(radius, SHELL.floor - SHELL.y);
}

function paintCurtain(g, side) {
  polyline(g, [[0, -130]]);
  g.quadraticCurveTo(side * 24, -44, side * 102, -6);
  g.quadraticCurveTo(side * 90, 20, side * 92, 50);
  g.lineTo(side * 130, 50);
  g.lineTo(side * 130, -130);
  fill(g, horizontalGradient(g, 0, side * 126, range(19).map((fold) => VELVET[fold % 2])));
  stroke(g, "#ffc62e", 2.5);
}

function paintBandshell(g) {
  g.translate(SHELL.x, SHELL.y);
  clipped(g, () => arch(g, SHELL.radius), () => {
    flood(g, verticalGradient(g, -120, 46, ["#0a1040", "#1a4aa8", "#30a0d8"]));
    rays(g, 0, -84, 170, 14, "#ffe0a0", { alpha: 0.45 });
    for (const side of [-1, 1]) paintCurtain(g, side);
  });
  const proscenium = gold(SHELL.radius * 2 + 22, SHELL.radius * 2 + 22, 7, (mould) => {
    arch(mould, SHELL.radius);
    stroke(mould, "#fff", 15);
  });
  place(g, proscenium, 0, 0, SHADED);
  for (const step of range(19)) {
    const angle = Math.PI * (0.94 + (step * 1.12) / 18);
    bulb(g, Math.cos(angle) * SHELL.radius, Math.sin(angle) * SHELL.radius, 3, "#ff9a20");
  }
  hover(g, "1faa9", 50, 0, -96);
}

function paintKeyboardStage(g) {
  const [radius, keys] = [138, 26];
  const edge = (share) => [SHELL.x + (2 * share - 1) * radius, -14 + 24 * Math.sqrt(1 - (2 * share - 1) ** 2)];
  const paintKey = (start, end, length, paint) => {
    const [[leftX, leftY], [rightX, rightY]] = [edge(start / keys), edge(end / keys)];
    polygon(g, [[leftX, leftY], [rightX, rightY], [rightX, rightY + length], [leftX, leftY + length]]);
    fill(g, paint);
    stroke(g, "#1a1038", 1);
  };
  for (const key of range(keys)) paintKey(key, key + 1, 22, verticalGradient(g, -10, 34, ["#c8c0e0", "#fff"]));
  for (const key of range(keys)) if (![0, 3].includes(key % 7)) paintKey(key - 0.26, key + 0.26, 13, "#1a1038");
  const boards = solid(radius * 2 + 6, 56, 4, (mould) => {
    ellipse(mould, 0, 0, radius, 24);
    fill(mould, verticalGradient(mould, -24, 24, ["#8a4420", "#f0b060"]));
  }, { edge: "#3a1808", shine: 0.2 });
  place(g, boards, SHELL.x, -14);
}

function paintNote(g, x, y, color, rotation) {
  const note = solid(40, 42, 3.5, (mould) => {
    polyline(mould, [[-6, 12], [-6, -11], [14, -15], [14, 8]]);
    stroke(mould, color, 4.5);
    for (const [across, down] of [[-11, 13], [9, 9]]) {
      ellipse(mould, across, down, 7, 5.4, -0.4);
      fill(mould, color);
    }
  });
  place(g, note, x, y, { rotation });
}

function paint(g) {
  halo(g, 0, -116, 160, "#ffd890", 0.6);
  paintLighthouse(g, 130);
  paintKeyboardStage(g);
  withState(g, {}, () => paintBandshell(g));
  stand(g, "1f941", 58, -92, -4);
  stand(g, "1f3b8", 76, 44, -2, { rotation: -0.4 });
  stand(g, "1f3b7", 116, -26, 2);
  stand(g, "1f6df", 46, 138, 20);
  paintNote(g, -136, -196, "#ff4a9a", -0.3);
  paintNote(g, -84, -228, "#ffd040", 0.1);
  paintNote(g, 62, -204, "#40e8e0", 0.25);
  sparkle(g, -38, -168, 13);
}

export const jazzHarbor = {
  name: "JAZZ HARBOR", ribbon: "orange", ground: ["#58e0f0", "#1478d0"], rock: ["#7898d0", "#242c70"], paint,
};
