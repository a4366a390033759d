// The instrument cards of Jazz Harbor's game.
import { place, sprite } from "../../../kit/canvas.js";
import { curl, gold, goldStar, ring } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { glow, rays, sparkle } from "../../../kit/light.js";
import { mix } from "../../../kit/math.js";
import { ellipse, fill, polygon, polyline, radialGradient, roundRect, stroke } from "../../../kit/shapes.js";
import { gem } from "../../../kit/treasure.js";
import { brassNotes } from "../../worlds/scenery/jazzHarbor.js";
import { wideCard } from "./wideCard.js";

const [WIDTH, HEIGHT] = [200, 150];
const BACK = { light: "#3aa8e0", mid: "#1a5a9e", dark: "#0c1c58", outline: "#050a28" };

function harp() {
  const frame = gold(120, 132, 6, (g) => {
    g.beginPath();
    g.moveTo(-34, -48);
    g.bezierCurveTo(-8, -68, 6, -14, 44, -34);
    stroke(g, "#fff", 11);
    polygon(g, [[40, -34], [50, -30], [-2, 54], [-26, 50]]);
    fill(g);
    polyline(g, [[-35, -46], [-29, 48]]);
    stroke(g, "#fff", 11);
    roundRect(g, -16, 54, 56, 13, 6);
    fill(g);
    curl(g, -40, -50, 12, -1, 0, 7);
  });
  return sprite(124, 136, (g) => {
    for (let string = 0; string < 7; string++) {
      const x = mix(-21, 28, string / 6);
      polyline(g, [[x, mix(-50, -30, Math.min(1, string / 5))], [x, mix(48, -12, string / 6)]]);
      stroke(g, "#3d1a02", 3);
      stroke(g, "#fff6d0", 1.6);
    }
    place(g, frame);
    gem(g, -16, 53, 4.5, "red");
    sparkle(g, 40, -38, 14);
  });
}

// In rising value, which the stars down the side repeat.
const INSTRUMENTS = [
  { color: "teal", picture: () => icon("1f941", 112) },
  { color: "orange", picture: () => icon("1f3b8", 122) },
  { color: "pink", picture: () => icon("1f3ba", 122) },
  { color: "purple", picture: harp },
];

function stave(g) {
  for (let line = 0; line < 5; line++) {
    const y = 14 + line * 8;
    g.beginPath();
    g.moveTo(-100, y + 12);
    g.bezierCurveTo(-40, y - 34, 30, y + 40, 100, y - 24);
    stroke(g, "#ffffff48", 1.4);
  }
}

function face({ color, picture }, rank) {
  const ground = (g) => {
    rays(g, 0, 0, 130, 14, "#ffffff", { alpha: 0.2 });
    stave(g);
    glow(g, 0, 0, 70, "#fff2c0", { alpha: 0.3 });
  };
  return wideCard(WIDTH, HEIGHT, color, ground, (g) => {
    place(g, picture(), 6, -1, { shadow: true });
    for (let count = 0; count <= rank; count++) place(g, goldStar(9), -75, -49 + count * 20, { shadow: true });
  });
}

function back() {
  const ground = (g) => {
    rays(g, 0, 0, 150, 18, "#6ad0ff", { alpha: 0.28 });
    roundRect(g, 0, 0, 166, 114, 9);
    stroke(g, "#ffc860b0", 1.6);
  };
  const scrolls = gold(170, 60, 3, (g) => {
    for (const side of [-1, 1]) {
      curl(g, side * 56, -13, 14, side, Math.PI / 2 + side * 0.6, 5.5);
      curl(g, side * 56, 13, 14, -side, -Math.PI / 2 - side * 0.6, 5.5);
    }
  });
  return wideCard(WIDTH, HEIGHT, BACK, ground, (g) => {
    place(g, scrolls, 0, 0, { shadow: { blur: 1.5, drop: 2 } });
    ellipse(g, 0, 0, 43);
    fill(g, radialGradient(g, -8, -14, 62, ["#ff6a8e", "#c01448", "#4a0424"]));
    place(g, ring(86, 86, 43, 6), 0, 0, { shadow: true });
    place(g, brassNotes(56), 0, 0, { shadow: { blur: 1.5, drop: 2 } });
    sparkle(g, -31, -31, 12);
  });
}

export function frames() {
  const faces = INSTRUMENTS.map((instrument, rank) => [`instrument_${rank + 1}.png`, () => face(instrument, rank)]);
  return { "instrument_0.png": back, ...Object.fromEntries(faces) };
}
