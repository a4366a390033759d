// Machine 1: gold, pearls and shells.
import { memoize, place, sprite } from "../../kit/canvas.js";
import { tint } from "../../kit/effects.js";
import { curl, gold } from "../../kit/gold.js";
import { PORTRAIT, icon } from "../../kit/icons.js";
import { glow } from "../../kit/light.js";
import { bubble, caustics } from "../../kit/scenery.js";
import { coral, scallop } from "../../kit/sea.js";
import { gem, pearl } from "../../kit/treasure.js";
import { frames as miniGameFrames } from "../minigames/pieces/game1.js";
import { PILLAR_X, along, column, helix } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { FINISHES, SIDES, TIGHT_SHADOW } from "./builders/materials.js";
import { rounded } from "./builders/outlines.js";
import { paintBackdrop } from "./scenery/coralCove.js";

const twig = memoize((seed) => coral(68, ["#fff", "#fff"], seed));

function cornerShells(g) {
  const shell = scallop(40);
  const curls = gold(130, 130, 5, (mould) => {
    curl(mould, 34, -4, 15, -1, Math.PI * 0.8, 7);
    curl(mould, -4, 36, 15, 1, -Math.PI * 0.3, 7);
  });
  for (const side of SIDES) {
    place(g, curls, PILLAR_X - 2, side * 262, { flip: true, stretchY: -side, shadow: true });
    place(g, shell, PILLAR_X, side * 256, { rotation: side < 0 ? 0.6 : 0, shadow: true });
    pearl(g, PILLAR_X - (side < 0 ? 8 : 0), side * 256 + 14, 11);
  }
  gem(g, PILLAR_X, 0, 14, "red");
}

function pearlShell(size) {
  return sprite(size * 1.3, size * 1.3, (g) => {
    place(g, scallop(size * 0.66, ["#ffe0f4", "#ff6ac0", "#9a1a9a"]), 0, size * 0.06);
    pearl(g, 0, size * 0.16, size * 0.23);
  });
}

const board = {
  glass: ["#03062c", "#0a2078", "#1260d0"],
  etching: (g) => place(g, caustics(1012, 524, 66), 0, 0, { alpha: 0.07 }),
  band: ["#12a8c0", "#075a8a"],
  inlay: (g) => along(480, 20, (x) => pearl(g, x, 0, 3.8)),
  pillar: () =>
    column(34, ["#0890a8", "#40e8e0", "#0870a0"], (g) =>
      place(g, gold(60, 560, 3, (mould) => helix(mould, 44, "#fff", 6)), 0, 0, { shadow: TIGHT_SHADOW }),
    ),
  dress: cornerShells,
  plate: {
    shape: rounded,
    stops: ["#c46cff", "#8a2ae0", "#5a14b0"],
    lettering: { outline: "#2a0660" },
    wing: () =>
      gold(100, 44, 4, (g) => {
        curl(g, -20, 0, 13, 1, Math.PI * 0.9, 6.5);
        curl(g, 12, 1, 10, 1, Math.PI * 0.9, 5.5);
      }),
  },
};

const symbols = {
  shape: rounded,
  scenery(g, width, height, shade) {
    place(g, tint(twig(4), shade), -52, 44, { alpha: 0.6 });
    place(g, tint(twig(9), shade), 56, 48, { alpha: 0.6 });
    for (const [x, y, radius] of [[-54, -46, 7], [-44, -58, 3.5], [56, -50, 5]]) bubble(g, x, y, radius);
  },
  pictures: [
    ["1f421", "indigo"],
    ["1f420", "lime", { rotation: 0.15 }],
    ["1f980", "amber"],
    ["1f422", "violet"],
    ["1f433", "pink"],
    ["1f42c", "orange", { rotation: 0.1 }],
  ],
  letters: { pattern: (g) => place(g, caustics(175, 174, 34), 0, 0, { alpha: 0.22 }) },
  wild(g) {
    glow(g, 0, -30, 80, "#ffd870", { blend: "source-over" });
    place(g, icon("1f9dc-1f3fc-200d-2640-fe0f", 214, PORTRAIT), 0, 28, { shadow: true });
  },
  scatter: "1f531",
  bonus: pearlShell,
};

export const world = {
  number: 1, name: "Coral Cove", reels: 5, rows: 3, stack: 0, letters: 5,
  finish: FINISHES.gold, paintBackdrop, board, symbols,
  speck: () => sprite(30, 30, (g) => bubble(g, 0, 0, 13)),
};

export default machineJobs(world, miniGameFrames);
