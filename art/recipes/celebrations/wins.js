// Level up, five of a kind, big win and mega win.
import { animationSet } from "../../jobs/animation.js";
import { place, sprite } from "../../kit/canvas.js";
import { banner, button, well } from "../../kit/controls.js";
import { gold, goldStar, ring } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { captionStyle, write } from "../../kit/lettering.js";
import { range } from "../../kit/math.js";
import { from, wave } from "../../kit/motion.js";
import { ellipse, fill, radialGradient } from "../../kit/shapes.js";
import { coin } from "../../kit/treasure.js";
import { Stagecraft, popIn } from "./stagecraft.js";

const SECONDS = 2.6;
const RUBY = { face: ["#ffe0d0", "#ff5a4a", "#e0142e", "#9c0620"], outline: "#3a0410" };
const AMETHYST = { face: ["#ffe8ff", "#f07aff", "#b437f5", "#6a14d0"], outline: "#1e0548" };
const SAPPHIRE = { face: ["#f0ffff", "#6adcff", "#1ca0ff", "#0a52d6"], outline: "#06164e" };

const stage = new Stagecraft("play_fx_win");

// The game writes the new level in its middle.
function levelMedal() {
  return sprite(290, 290, (g) => {
    place(g, goldStar(124, 5, 0.56), 0, 0, { shadow: true });
    ellipse(g, 0, 0, 58);
    fill(g, radialGradient(g, -10, -18, 80, ["#ff5a4a", "#c4102c", "#55040f"]));
    place(g, ring(116, 116, 58, 8), 0, 0, { shadow: { blur: 2, drop: 2 } });
  });
}

function wing() {
  return sprite(220, 170, (g) => {
    for (const feather of range(6)) {
      const length = 62 + feather * 7;
      const quill = gold(2 * length + 8, 40, 13, (mould) => {
        ellipse(mould, 0, 0, length, 14);
        fill(mould);
      });
      const angle = 0.22 - feather * 0.16;
      const [x, y] = [-100 + Math.cos(angle) * length, 36 + Math.sin(angle) * length];
      place(g, quill, x, y, { rotation: angle, shadow: { blur: 2, drop: 2 } });
    }
  });
}

// The game writes the amount 55 right of the middle.
function rewardRow(caption) {
  return sprite(460, 70, (g) => {
    place(g, button(420, 48, 24, "purple", 5), 0, 0, { shadow: { blur: 2, drop: 3 } });
    place(g, well(232, 36, 18, 3), 75, 0);
    place(g, coin(28), 172, -1);
    write(g, caption, -122, -1, 26, captionStyle("purple"));
  });
}

function levelUp() {
  const [duration, gone] = [5.2, 4.85];
  const wings = [-1, 1].map((side) => ({
    scaleX: side,
    children: [{
      frame: stage.frame("wing", wing),
      anchor: [0.05, 0.29],
      x: 52,
      y: -14,
      scale: popIn(0.25),
      rotation: wave(duration, 4, -8, { cycles: 4 }),
    }],
  }));
  const rows = [["MAX BET", -195, -1], ["REWARD", -252, 1]].map(([caption, y, side]) => ({
    frame: stage.frame(caption.replace(" ", "_"), () => rewardRow(caption)),
    x: from(side * 300, 0.05).to(0.4, 0, "backOut"),
    y,
    opacity: from(0, 0.05).to(0.25, 1).hold(4.45).to(4.8, 0),
  }));
  const medal = { frame: stage.frame("medal", levelMedal), scale: popIn(0), rotation: from(-144).to(0.5, 0, "out") };
  return stage.show(duration, [
    stage.sunburst("#ffb030", 800, duration),
    stage.shockwave(0.15, 760),
    stage.confetti({ count: 70, last: 3.2, spread: 520, rise: 300 }),
    stage.stars({ count: 24, last: 3.2, spread: 480, rise: 280, seed: 5 }),
    wings,
    medal,
    stage.headline("LEVEL UP", 96, { y: 176, start: 0.15, arch: 36, ripples: [1.2, 2.4, 3.6] }),
    stage.glints({ count: 22, width: 540, height: 300, y: 70, last: 4.2 }),
  ], { end: gone, steady: rows });
}

function fiveOfAKind() {
  const stars = range(5).map((index) => ({
    frame: stage.frame("big_star", () => goldStar(44)),
    x: (index - 2) * 104,
    y: -168 + (index - 2) ** 2 * 6,
    scale: popIn(0.45 + index * 0.14, 0.25),
    rotation: from(-120, 0.45 + index * 0.14).to(0.75 + index * 0.14, (2 - index) * 8, "out"),
  }));
  const ribbon = { frame: stage.frame("of_a_kind", () => banner("OF A KIND", 520, 104, "blue", 82)), y: -52 };
  return stage.show(SECONDS, [
    stage.sunburst("#38a8ff", 820, SECONDS, 30),
    stage.shockwave(0.1, 760, 60),
    stage.stars({ count: 22, last: 1.1, spread: 520, rise: 300 }),
    stage.headline("5", 250, { y: 112, ...SAPPHIRE }),
    { ...ribbon, scaleX: popIn(0.2), opacity: from(0, 0.2).to(0.3, 1) },
    stars,
    stage.glints({ count: 16, width: 620, height: 340, last: 2 }),
  ]);
}

function bigWin() {
  return stage.show(SECONDS, [
    stage.sunburst("#ffb030", 900, SECONDS),
    stage.shockwave(0.2, 860),
    stage.coins({ count: 56, last: 1.2, spread: 560, rise: 350 }),
    {
      scale: from(1, 0.5).to(SECONDS, 1.08),
      children: [
        stage.headline("BIG", 190, { y: 88, arch: 8, ...RUBY }),
        stage.headline("WIN", 210, { y: -88, start: 0.18 }),
      ],
    },
    stage.glints({ count: 18, width: 520, height: 340, last: 2 }),
  ]);
}

function megaWin() {
  const crown = {
    frame: stage.frame("crown", () => icon("1f451", 170, { outlineWidth: 3 })),
    y: from(460, 0.4).to(0.65, 212, "in").to(0.77, 236, "out").to(0.9, 212, "in"),
    opacity: from(0, 0.4).to(0.5, 1),
    rotation: wave(SECONDS, -5, 5, { cycles: 2 }),
  };
  return stage.show(SECONDS, [
    stage.sunburst("#ff50d0", 1000, SECONDS),
    [0.15, 0.65].map((start) => stage.shockwave(start, 900)),
    stage.confetti({ count: 50, last: 1.2, spread: 620, rise: 400, seed: 9 }),
    stage.coins({ count: 76, last: 1.2, spread: 620, rise: 380 }),
    stage.gems({ count: 20, first: 0.6, last: 1.2, spread: 600, rise: 360, seed: 4 }),
    {
      y: -24,
      scale: from(1, 0.5).to(SECONDS, 1.08),
      children: [
        crown,
        stage.headline("MEGA", 200, { y: 76, arch: 22, ...AMETHYST }),
        stage.headline("WIN", 210, { y: -112, start: 0.2 }),
      ],
    },
    stage.glints({ count: 28, width: 720, height: 440, last: 2 }),
  ]);
}

const animations = {
  "fxfile/play_fx_1": levelUp(),
  "fxfile/play_fx_2": fiveOfAKind(),
  "fxfile/play_fx_3": bigWin(),
  "fxfile/play_fx_4": megaWin(),
};

export default animationSet("fxfile/gameSpecilly1", { frames: stage.frames, animations });
