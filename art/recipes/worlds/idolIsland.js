// Machine 11: carved stone, torches and moss.
import { at, place, sprite } from "../../kit/canvas.js";
import { gold } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow } from "../../kit/light.js";
import { mix } from "../../kit/math.js";
import { fill, roundRect, star, stroke, verticalGradient } from "../../kit/shapes.js";
import { gem } from "../../kit/treasure.js";
import { frames as miniGameFrames } from "../minigames/pieces/game11.js";
import { PILLAR_X, RAIL_Y, along, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { capped, cast, fillPath, FINISHES, modelled, SIDES, strokePath, TIGHT_SHADOW } from "./builders/materials.js";
import { hewn } from "./builders/outlines.js";
import { leaf, spray, vine } from "./scenery/flora.js";
import { STONE, WEATHERED, flame, idol, paintBackdrop, temple } from "./scenery/idolIsland.js";

const GLYPHS = [
  "M-11 11V-11H11V6H-4V-4H4",
  "M-11-9L-4-2 4-9 11-2M-11 3L-4 10 4 3 11 10",
  "M0-12L11 0 0 12-11 0ZM0 0v.1",
];
const GILT = ["#fff0a0", "#f0a820", "#a05810"];

function blocks() {
  return modelled(56, 540, 5, (g) =>
    along(242, 44, (y, index) => {
      at(g, index % 2 ? 1 : -1, y, {}, () => {
        hewn(g, 44, 42);
        fill(g, verticalGradient(g, -30, 40, STONE));
        strokePath(g, GLYPHS[index % 3], index % 3 === 2 ? "#10786c" : "#403818", 3.2);
      });
    }), WEATHERED);
}

function shrine(g) {
  vine(g, (share) => [mix(500, 250, share), Math.sin(share * 14) * 6 - RAIL_Y], 12, leaf(20), 3);
  spray(g, leaf(62), PILLAR_X, -252, -1.9, 2.6, 8);
  place(g, idol(58, GILT, "#30f0c0"), PILLAR_X, -248, { shadow: true });
  const brazier = gold(64, 80, 4, (mould) => fillPath(mould, "M-26-18H26Q22 2 6 4L3 34H-3L-6 4Q-22 2-26-18Z"));
  at(g, PILLAR_X, -6, {}, () => flame(g));
  place(g, brazier, PILLAR_X, 8, { shadow: true });
  spray(g, leaf(60), PILLAR_X, 288, -1.5, 1.3, 7);
  place(g, icon("1f33a", 52), PILLAR_X, 268, { shadow: true });
}

function sunOverTemple(g) {
  const corona = gold(170, 170, 9, (mould) => {
    star(mould, 0, 0, 78, 54, 12);
    fill(mould);
  }, { chisel: true });
  glow(g, 0, -60, 130, "#ffd870", { blend: "source-over" });
  place(g, temple(), 0, 76, { scale: 0.5, shadow: true });
  for (const side of SIDES) {
    at(g, side * 52, 78, { scale: 0.6 }, () => flame(g));
    spray(g, leaf(52), side * 76, 140, -side * 1.2, 0, 3);
  }
  place(g, corona, 0, -62, { shadow: true });
  place(g, icon("1f31e", 128, { shine: 0.2 }), 0, -62, { shadow: TIGHT_SHADOW });
}

const board = {
  glass: ["#0c1006", "#222c12", "#40481c"],
  etching: (g) =>
    wallpaper(102, 58, (x, y, index) => {
      roundRect(g, x, y, 98, 55, 5);
      stroke(g, "#00000040", 3);
      at(g, x, y, { scale: 1.3 }, () => strokePath(g, GLYPHS[index % 3], "#ffd0800e", 3));
    }),
  band: ["#403820", "#302814"],
  inlay: (g) => along(490, 16, (x, index) => fillPath(g, `M${x - 7} 5l7-10 7 10Z`, index % 2 ? "#ff9a20" : "#20c0a0")),
  pillar: blocks,
  divider: () =>
    cast(FINISHES.stone, 20, 536, 4, (g) =>
      along(240, 48, (y) => {
        roundRect(g, 0, y, 11, 46, 3);
        fill(g);
      }),
    ),
  dress: shrine,
  plate: {
    shape: hewn,
    stops: ["#d85018", "#982808", "#581404"],
    lettering: { outline: "#300c04" },
    wing: () =>
      sprite(130, 70, (g) => spray(g, leaf(52, ["#ffe060", "#20c0a0", "#086070"], 0.6), -40, 0, 1.25, 1.9, 3)),
  },
};

const symbols = {
  shape: hewn,
  rim: 11,
  scenery(g, width, height, shade) {
    for (const side of SIDES) {
      at(g, side * 72, 70, { alpha: 0.7 }, () => spray(g, leaf(64, [shade, shade, shade]), 0, 0, -side * 1.3, 0, 3));
    }
  },
  trim(g, width, height) {
    for (const x of SIDES) for (const y of SIDES) gem(g, x * (width / 2 - 5), y * (height / 2 - 5), 5, "teal");
  },
  pictures: [
    ["1f34d", "violet"],
    ["1f33a", "teal", { zoom: 0.92 }],
    ["1f40a", "amber", { zoom: 0.94, rotation: -0.4 }],
    ["1f412", "lime", { zoom: 0.92 }],
    ["1f99c", "sky"],
    ["1f406", "indigo"],
  ],
  letters: {
    finish: FINISHES.gold,
    pattern: (g) => strokePath(g, "M-60 4L-30-4-18 10 4 2 20 16 60 8M-18 10L-24 40M20 16L28-20 18-44", "#20080870", 2),
    dress: (letter) => capped(letter, 7, "#78b830", "#143810"),
  },
  wild: sunOverTemple,
  scatter: (size) => icon("1f30b", size * 1.15, { filter: "brightness(1.35)" }),
  bonus: (size) => idol(size * 0.82),
};

export const world = {
  number: 11, name: "Idol Island", reels: 5, rows: 3, stack: 1, letters: 3,
  finish: FINISHES.stone, paintBackdrop, board, symbols,
  speck: () => sprite(44, 44, (g) => at(g, 0, 10, { scale: 0.42 }, () => flame(g))),
};

export default machineJobs(world, miniGameFrames);
