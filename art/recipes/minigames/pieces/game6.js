// The skiers and the course of Frosty Peaks' game.
import { clipped, onInk, place, sprite } from "../../../kit/canvas.js";
import { well } from "../../../kit/controls.js";
import { range, seeded } from "../../../kit/math.js";
import { shades } from "../../../kit/palette.js";
import { ellipse, fill, flood, horizontalGradient, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { TIGHT_SHADOW, fillPath, modelled, strokePath } from "../../worlds/builders/materials.js";
import { arrow } from "./game1.js";

const [WIDTH, HEIGHT] = [130, 108];
const EDGE = "#0c1440";
const FEATHERS = ["#5468b0", "#1c2460"];

function part(bevel, draw) {
  return modelled(WIDTH, HEIGHT, bevel, draw, { edge: EDGE, shine: 0.45 });
}

function oval(g, x, y, radiusX, radiusY, paint, rotation = 0) {
  ellipse(g, x, y, radiusX, radiusY, rotation);
  fill(g, paint);
}

function head(g) {
  oval(g, 16, -19, 21, 20, verticalGradient(g, -40, 0, FEATHERS));
  onInk(g, () => oval(g, 25, -14, 15, 15, "#fff"));
  fillPath(g, "M33-18Q46-18 52-11Q42-6 32-8Z", "#ffa018");
}

function face(g) {
  oval(g, 27, -19, 3.6, 4.6, EDGE);
  oval(g, 26, -21, 1.4, 1.6, "#fff");
  oval(g, 21, -10, 4.2, 2.8, "#ff8aa8b0");
}

/** A penguin in a crouch, from back to front. */
function penguin(suit, trim) {
  const cloth = (g, top, bottom, { light, mid, dark }) => verticalGradient(g, top, bottom, [light, mid, dark]);
  const ski = (x, y) => part(2, (g) => strokePath(g, `M${x - 48} ${y}H${x + 40}q12 0 15-10`, trim.light, 5));
  const foot = (x, y) => part(4, (g) => oval(g, x, y, 14, 5.5, "#ffa018"));
  const parts = [
    ski(3, 39), foot(12, 33), ski(-6, 46),
    part(3, (g) => fillPath(g, "M4-8Q-20-24-48-22L-41-15-48-8Q-22-12 0 2Z", cloth(g, -24, 2, trim))),
    part(13, (g) => {
      fillPath(g, "M-18 10L-40 16-18 28Z", FEATHERS[1]);
      oval(g, 0, 11, 24, 28, cloth(g, -16, 40, suit), 0.5);
      onInk(g, () => oval(g, 18, 18, 12, 22, "#fff", 0.5));
    }),
    foot(0, 40), part(9, head),
    part(3, (g) => strokePath(g, "M-2-7Q10 5 27 2", trim.mid, 8)),
    part(6, (g) => {
      fillPath(g, "M-5-25Q-6-48 16-45Q32-43 34-32Z", cloth(g, -48, -24, suit));
      oval(g, -3, -43, 7, 7, "#fff");
      strokePath(g, "M-4-24Q14-33 34-31", "#f4faff", 7);
    }),
    part(1.5, (g) => strokePath(g, "M14 17L-54 32M-47 25L-44 36", "#e8f0ff", 2.6)),
    part(5, (g) => strokePath(g, "M-5 4Q-6 18 10 18", suit.dark, 11)),
  ];
  return sprite(WIDTH, HEIGHT, (g) => {
    for (const piece of parts) place(g, piece);
    face(g);
  });
}

function skier() {
  return sprite(WIDTH, HEIGHT, (g) => {
    oval(g, 0, 47, 56, 6, "#20408050");
    place(g, penguin(shades("red"), shades("teal")));
  });
}

function chosenSkier() {
  const golden = penguin({ light: "#fff8b0", mid: "#ffc820", dark: "#e88a08" }, shades("purple"));
  return sprite(WIDTH, HEIGHT, (g) => {
    for (const blur of [4, 2.5, 1.5]) place(g, golden, 0, 0, { shadow: { blur, drop: 0, color: "#ffd800" } });
  });
}

/** The board that the places' prizes are written on. */
function prizeBoard() {
  const random = seeded(6);
  const snow = modelled(1240, 30, 5, (g) => {
    for (let x = -600; x <= 600; x += 12) oval(g, x, random(-1, 2), random(10, 17), random(3.5, 7), "#f4faff");
  }, { edge: "#4868b0" });
  return sprite(1240, 76, (g) => {
    place(g, well(1222, 48, 18, 4, ["#060c34", "#16348c"]), 0, 0, { shadow: true });
    place(g, snow, 0, -27, { shadow: TIGHT_SHADOW });
  });
}

function finishLine() {
  const square = 10;
  return sprite(80, 590, (g) => {
    const band = () => roundRect(g, 0, 4, 3 * square, 590, 6);
    clipped(g, band, () => {
      flood(g, horizontalGradient(g, -15, 15, ["#ff5a50", "#d81430"]));
      for (const cell of range(90)) {
        roundRect(g, (((cell * 2) % 3) - 1) * square, Math.floor((cell * 2) / 3) * square - 290, square, square);
        fill(g, "#fff");
      }
    });
    band();
    stroke(g, "#8a0820", 2.5);
  });
}

function flag(wave) {
  return modelled(44, 68, 3, (g) => {
    const pennant = `M-16-30Q0 ${-28 + wave} 20-16Q0 ${-8 + wave}-16-2Z`;
    fillPath(g, pennant, verticalGradient(g, -30, -2, ["#ff6a5a", "#c81030"]));
    strokePath(g, "M-17-31V31", "#e8f0ff", 4);
  }, { edge: EDGE });
}

export function frames() {
  return {
    "skiingman.png": skier,
    "sltskiingman.png.png": chosenSkier,
    "snowtitle.png": prizeBoard,
    "ski_pointer.png": () => sprite(64, 84, (g) => place(g, arrow(), 0, 0, { rotation: Math.PI / 2, scale: 1.45 })),
    "redline.png": finishLine,
    "redflag_1.png": () => flag(-6),
    "redflag_2.png": () => flag(6),
  };
}
