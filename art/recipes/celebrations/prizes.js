// Free spins, bonus game and the total that every mini-game ends on.
import { animationSet } from "../../jobs/animation.js";
import { place, sprite } from "../../kit/canvas.js";
import { banner, button, rosette, well } from "../../kit/controls.js";
import { glow } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { from, wave } from "../../kit/motion.js";
import { ellipse, fill } from "../../kit/shapes.js";
import { gem } from "../../kit/treasure.js";
import { chest } from "../general/hoard.js";
import { Stagecraft, popIn } from "./stagecraft.js";

const SECONDS = 2.6;
const EMERALD = { face: ["#f8ffd8", "#a6f53c", "#3fd01c", "#0c8c1c"], outline: "#05300a" };
const MIDNIGHT = { light: "#2a6af0", mid: "#10309a", outline: "#050c40" };
const PLAQUE = { width: 520, height: 112, bulbs: 15 };

const stage = new Stagecraft("play_fx_prize");

function freeSpins() {
  // The game writes the number of spins on it.
  const medallion = {
    x: -10,
    y: -65,
    scale: popIn(0, 0.3),
    children: [{ frame: stage.frame("medallion", () => rosette(84, MIDNIGHT)), rotation: from(0).to(SECONDS, 60) }],
  };
  return stage.show(SECONDS, [
    stage.sunburst("#38c4ff", 900, SECONDS, 30),
    stage.shockwave(0.1, 800, -65),
    stage.stars({ count: 36, last: 1.2, spread: 540, rise: 340, y: -40 }),
    stage.confetti({ count: 40, last: 1.2, spread: 560, rise: 380, seed: 3 }),
    stage.headline("FREE", 132, { y: 222, arch: 8, ...EMERALD }),
    stage.headline("SPINS", 150, { y: 96, start: 0.15, arch: 14 }),
    stage.glints({ count: 18, width: 520, height: 260, y: 150, last: 2 }),
  ], { steady: medallion });
}

function bonusGame() {
  const treasure = {
    frame: stage.frame("chest", () => chest("gems")),
    y: 222,
    scale: popIn(0.3),
    rotation: wave(SECONDS, -4, 4, { cycles: 4 }),
  };
  const ribbon = { frame: stage.frame("game", () => banner("GAME", 360, 96, "green", 80)), y: -84 };
  return stage.show(SECONDS, [
    stage.sunburst("#ff70e0", 900, SECONDS, 60),
    stage.shockwave(0.15, 820, 60),
    stage.gems({ count: 26, last: 1.2, spread: 560, rise: 320, y: 60 }),
    stage.coins({ count: 24, last: 1.2, spread: 560, rise: 320, y: 60, seed: 7 }),
    treasure,
    { ...ribbon, scale: popIn(0.3) },
    stage.headline("BONUS", 170, { y: 56, arch: 16 }),
    stage.glints({ count: 18, width: 640, height: 380, y: 90, last: 2 }),
  ]);
}

function plaque() {
  return sprite(PLAQUE.width + 40, PLAQUE.height + 36, (g) => {
    place(g, button(PLAQUE.width, PLAQUE.height, 40, "red", 8), 0, 0, { shadow: true });
    place(g, well(PLAQUE.width - 64, 70, 24));
    for (const side of [-1, 1]) gem(g, (side * PLAQUE.width) / 2, 0, 13, "blue");
  });
}

// Every other bulb of the plaque's two rows; the two sets take turns.
function bulbs(set) {
  return sprite(PLAQUE.width, PLAQUE.height + 20, (g) => {
    for (const bulb of range(PLAQUE.bulbs).filter((index) => index % 2 === set)) {
      for (const y of [-45, 45]) {
        const x = (bulb - (PLAQUE.bulbs - 1) / 2) * 32;
        glow(g, x, y, 14, "#ffd23a");
        ellipse(g, x, y, 4);
        fill(g, "#fffef0");
      }
    }
  });
}

function youWin() {
  const duration = 3;
  const sets = [0, 1].map((set) => stage.frame(`bulbs${set}`, () => bulbs(set)));
  // The game writes the amount on it, and fades that out after two seconds.
  const total = {
    frame: stage.frame("plaque", plaque),
    x: -3,
    y: 30,
    scale: popIn(0, 0.3),
    opacity: from(1, 2.15).to(2.45, 0),
    children: [{ frames: range(16).map((step) => [step * 0.16, sets[step % 2]]) }],
  };
  return stage.show(duration, [
    stage.sunburst("#ffb030", 900, duration, 90),
    stage.shockwave(0.1, 820, 90),
    stage.coins({ count: 60, last: 1.5, spread: 560, rise: 340, y: 60 }),
    total,
    {
      y: from(176, 2.2).to(2.6, 90, "inOut"),
      children: [stage.headline("YOU WIN", 132, { start: 0.05, arch: 18, ripples: [1, 1.8] })],
    },
    stage.glints({ count: 18, width: 660, height: 140, y: 180, last: 1.9 }),
  ]);
}

const animations = {
  "fxfile/play_fx_11": freeSpins(),
  "fxfile/play_fx_12": bonusGame(),
  "fxfile/play_fx_13": youWin(),
};

export default animationSet("fxfile/gameSpecilly2", { frames: stage.frames, animations });
