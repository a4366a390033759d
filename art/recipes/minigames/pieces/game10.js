// The flower cards of Lotus Garden's game.
import { place, withState } from "../../../kit/canvas.js";
import { well } from "../../../kit/controls.js";
import { gold, ring } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { rays, sparkle } from "../../../kit/light.js";
import { ellipse, fill, radialGradient, roundRect, stroke } from "../../../kit/shapes.js";
import { TIGHT_SHADOW } from "../../worlds/builders/materials.js";
import { leaf } from "../../worlds/scenery/flora.js";
import { wideCard } from "./wideCard.js";

const [WIDTH, HEIGHT] = [190, 150];
const BACK = { light: "#ff6a4a", mid: "#d0202e", dark: "#700818", outline: "#3c020c" };
const IVORY = { light: "#fffdf0", mid: "#ffe9c0", dark: "#d8a060", outline: "#6a3a10" };

// In the order of the prize table. The prize hides each card's middle, so every flower also has its own colour.
const FLOWERS = [
  { code: "1f33c", color: "green" },
  { code: "1f337", color: IVORY, filter: "hue-rotate(32deg)" },
  { code: "1f33b", color: "blue" },
  { code: "1fabb", color: "orange" },
  { code: "1f338", color: "purple" },
  { code: "1fab7", color: "teal" },
];

function face({ code, color, filter }) {
  const ground = (g) => {
    rays(g, 0, -20, 130, 14, "#ffffff", { alpha: 0.2 });
    for (const side of [-1, 1]) {
      place(g, leaf(52), side * 22, -26, { rotation: side * 1.12, shadow: true });
    }
  };
  return wideCard(WIDTH, HEIGHT, color, ground, (g) => {
    place(g, icon(code, 84, { filter }), 0, -31, { shadow: true });
    place(g, well(134, 52, 20, 3, ["#04141c", "#0a3440"]), 0, 1, { shadow: true });
    for (const x of [-54, 0, 54]) place(g, icon(code, 46, { filter }), x, 48, { shadow: TIGHT_SHADOW });
  });
}

// Traces a pointed leaf that grows from the origin to the right.
function leafShape(g, length, breadth) {
  g.beginPath();
  g.moveTo(0, 0);
  g.bezierCurveTo(length * 0.15, -breadth * 0.75, length * 0.65, -breadth * 0.6, length, 0);
  g.bezierCurveTo(length * 0.65, breadth * 0.6, length * 0.15, breadth * 0.75, 0, 0);
}

function goldLotus() {
  const petal = (angle, length) =>
    gold(90, 90, 6, (g) => {
      g.rotate(angle - Math.PI / 2);
      leafShape(g, length, 21);
      fill(g);
    });
  return [[-1.35, 34], [1.35, 34], [-0.68, 39], [0.68, 39], [0, 44]].map(([angle, length]) => petal(angle, length));
}

function leafPattern(g) {
  for (let row = -3; row <= 3; row++) {
    for (let column = -4; column <= 4; column++) {
      withState(g, {}, () => {
        g.translate(column * 24, row * 24);
        g.rotate((row + column) % 2 ? -Math.PI / 4 : (-3 * Math.PI) / 4);
        g.translate(-13, 0);
        leafShape(g, 26, 12);
        fill(g, "#ffc86030");
        stroke(g, "#ffd98060", 0.8);
      });
    }
  }
}

function back() {
  const ground = (g) => {
    leafPattern(g);
    roundRect(g, 0, 0, 156, 114, 9);
    stroke(g, "#ffd980", 1.6);
  };
  return wideCard(WIDTH, HEIGHT, BACK, ground, (g) => {
    ellipse(g, 0, 0, 45);
    fill(g, radialGradient(g, -8, -14, 64, ["#4ae8c0", "#10a088", "#06303a"]));
    place(g, ring(90, 90, 45, 6), 0, 0, { shadow: true });
    for (const petal of goldLotus()) place(g, petal, 0, 17, { shadow: { blur: 1, drop: 1.5 } });
    sparkle(g, -32, -32, 12);
  });
}

export function frames() {
  const faces = FLOWERS.map((flower, row) => [`ten${row + 1}.png`, () => face(flower)]);
  return { ...Object.fromEntries(faces), "ten7.png": back };
}
