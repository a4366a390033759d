import { at, blurred, place } from "../../../kit/canvas.js";
import { button } from "../../../kit/controls.js";
import { titleStyle, write } from "../../../kit/lettering.js";
import { range, seeded } from "../../../kit/math.js";
import { ellipse, fill, polygon, polyline, roundRect, star, stroke, verticalGradient } from "../../../kit/shapes.js";
import { SHADED, bulb, halo, hover, stand, wall } from "./parts.js";

const [PINK, CYAN, AMBER] = ["#ff48d8", "#2af0ff", "#ffd040"];
const NIGHT_GLASS = ["#6a34d8", "#3a1498", "#180648"];
// Back to front: [x, foot, width, height, neon].
const TOWERS = [
  [-52, -24, 50, 178, PINK], [58, -24, 52, 164, AMBER], [2, -22, 60, 204, CYAN], [-104, -14, 52, 132, CYAN],
  [110, -14, 52, 142, PINK], [-142, -4, 34, 80, AMBER], [146, -4, 32, 88, CYAN],
];

/** Lights the current path as a neon tube. */
function neon(g, color, width = 3) {
  blurred(g, 3, () => stroke(g, color, width * 2.4));
  stroke(g, color, width);
  stroke(g, "#ffffffe0", width * 0.4);
}

function paintTower(g, [x, foot, width, height, color], seed) {
  const random = seeded(seed * 31 + 7);
  const top = foot - height;
  wall(g, x, top + 2, width * 0.6, 14, NIGHT_GLASS, "#100430");
  wall(g, x, foot, width, height, NIGHT_GLASS, "#100430");
  const columns = Math.floor(width / 11) - 1;
  for (let y = top + 16; y < foot - 8; y += 12) {
    for (const column of range(columns)) {
      roundRect(g, x + (column - (columns - 1) / 2) * 11, y, 6, 7, 1);
      fill(g, random() < 0.62 ? (random() < 0.7 ? "#ffe890" : color) : "#1c0858");
    }
  }
  const [left, right, shoulder] = [x - width / 2, x + width / 2, top + height * 0.4];
  polyline(g, [[left, shoulder], [left, top], [right, top], [right, shoulder]]);
  neon(g, color, 2.4);
}

function paintSign(g) {
  at(g, 0, -52, {}, () => {
    for (const x of [-48, 48]) wall(g, x, 62, 9, 30, ["#fff0a0", "#e09418", "#6a3404"]);
    place(g, button(156, 80, 26, "black", 6), 0, 0, SHADED);
    roundRect(g, 0, 0, 138, 62, 18);
    neon(g, CYAN, 2.4);
    halo(g, 0, 0, 60, PINK, 0.5);
    write(g, "777", 0, -1, 58, { ...titleStyle(58, "#3a0430"), face: ["#ffd0f8", PINK, "#d0109a"], spacing: 3 });
    for (const step of range(7)) [-40, 40].forEach((y) => bulb(g, (step - 3) * 19, y, 2.2));
    hover(g, "1f451", 54, 0, -60);
  });
}

function paintBehind(g) {
  halo(g, 0, -120, 165, "#c040ff");
  for (const side of [-1, 1]) {
    polygon(g, [[side * 40, -20], [side * 104, -268], [side * 172, -236]]);
    fill(g, verticalGradient(g, -240, -20, ["#e0ffff00", "#e0ffffe0"]));
  }
}

function paint(g) {
  ellipse(g, 0, 0, 160, 35);
  neon(g, PINK);
  TOWERS.forEach((tower, index) => paintTower(g, tower, index));
  star(g, 2, -252, 15, 7);
  neon(g, AMBER, 2.4);
  paintSign(g);
  stand(g, "1f352", 62, -110, 28);
  stand(g, "1f3b2", 46, 128, 20, { rotation: 0.2 });
  stand(g, "1f514", 44, 88, 32, { rotation: -0.15 });
}

export const neonNights = {
  name: "NEON NIGHTS", ribbon: "pink", ground: ["#5a2cc0", "#2a0e74"], rock: ["#9a68f0", "#2c1078"], paintBehind, paint,
};
