// Machine 10: red lacquer, jade roofs and lanterns.
import { at, place, sprite } from "../../kit/canvas.js";
import { curl, gold } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow } from "../../kit/light.js";
import { mix, range } from "../../kit/math.js";
import { fill, horizontalGradient, roundRect, stroke } from "../../kit/shapes.js";
import { pearl } from "../../kit/treasure.js";
import { frames as miniGameFrames } from "../minigames/pieces/game10.js";
import { PILLAR_X, along, column, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { fillPath, FINISHES, modelled, strokePath, TIGHT_SHADOW } from "./builders/materials.js";
import { lobed } from "./builders/outlines.js";
import { blossom } from "./scenery/flora.js";
import { CHERRY, eaves, lantern, lotus, paintBackdrop } from "./scenery/lotusGarden.js";

const CLOUD = "M-22 8C-32 6-28-8-17-5C-16-18 4-18 5-6C16-12 24-2 17 4Q26 8 34 4Q26 14 8 10Z";

function gate(g) {
  const roof = modelled(140, 80, 3, eaves, { edge: "#042824" });
  const collar = gold(50, 20, 3, (mould) => strokePath(mould, "M-18 0H18", "#fff", 9));
  for (const y of [-110, 0, 110]) place(g, collar, PILLAR_X, y, { shadow: TIGHT_SHADOW });
  glow(g, PILLAR_X + 28, -196, 30, "#ff9040", { blend: "source-over" });
  place(g, lantern(42), PILLAR_X + 28, -200, { shadow: true });
  place(g, roof, PILLAR_X - 6, -250, { shadow: true });
  place(g, lotus(84), PILLAR_X - 2, 258, { shadow: true });
}

function coils() {
  const spine = (share) => [Math.sin(share * 8.6 + 1.1) * 36, mix(-60, 104, share) - Math.sin(share * 17.2 + 2.2) * 8];
  const girthAt = (share) => mix(21, 9, share ** 2);
  // Runs `draw()` at `count` places down the back, each turned along it and scaled to a girth of 20.
  const downTheBack = (g, count, draw) =>
    range(count).forEach((step) => {
      const share = 1 - step / count;
      const [[x, y], [nextX, nextY]] = [spine(share), spine(share + 0.01)];
      at(g, x, y, { rotation: Math.atan2(x - nextX, nextY - y), scale: girthAt(share) / 20 }, draw);
    });
  const fins = gold(170, 315, 3, (g) => downTheBack(g, 20, () => fillPath(g, "M-14-9L-33-4-14 9Z")));
  const hide = modelled(170, 315, 16, (g) => {
    downTheBack(g, 160, () => strokePath(g, "M0 0v1", "#28c088", 40));
    downTheBack(g, 160, () => strokePath(g, "M13 0v1", "#ffe070", 13));
    downTheBack(g, 34, () => strokePath(g, "M-17 0q5 8 11 0q5 8 11 0M8 2H19", "#06604890", 1.6));
  }, { edge: "#1a0b38", softness: 3 });
  return sprite(170, 315, (g) => [fins, hide].forEach((part) => place(g, part)));
}

function dragon(g) {
  glow(g, 0, -70, 110, "#ffd870", { blend: "source-over" });
  for (const [x, y] of [[-50, 76], [52, 16], [-52, -16]]) at(g, x, y, {}, () => fillPath(g, CLOUD, "#ffe9c0c0"));
  place(g, coils(), 0, 0, { shadow: true });
  place(g, icon("1f432", 112), -4, -76, { shadow: true });
  pearl(g, -44, 94, 12);
}

const board = {
  glass: ["#02141a", "#053c40", "#0a6460"],
  etching: (g) =>
    wallpaper(56, 28, (x, y) => {
      for (const radius of [28, 20, 12]) {
        g.beginPath();
        g.arc(x, y, radius, Math.PI * 1.05, Math.PI * 1.95);
        stroke(g, "#a0ffe012", 1.5);
      }
    }),
  band: ["#d82030", "#a01020"],
  inlay: (g) => along(490, 16, (x) => strokePath(g, `M${x - 8} 4h13v-8h-9v4h5`, "#ffd24a", 1.5)),
  pillar: () =>
    column(36, ["#c01828", "#f83838", "#a01020"], (g) =>
      along(165, 110, (y) => at(g, -1, y, { scale: 0.5 }, () => strokePath(g, CLOUD, "#ffd24a", 3.4))),
    ),
  divider: () =>
    sprite(16, 530, (g) =>
      along(236, 52.5, (y) => {
        roundRect(g, 0, y, 9, 52, 3);
        fill(g, horizontalGradient(g, -5, 5, ["#88a030", "#f0f098", "#587820"]));
        stroke(g, "#203810", 1);
      }),
    ),
  dress: gate,
  plate: {
    shape: lobed,
    stops: ["#20c0a0", "#087868", "#04403c"],
    lettering: { outline: "#032824" },
    wing: () =>
      gold(100, 44, 4, (g) => {
        fillPath(g, CLOUD);
        curl(g, -26, 2, 9, 1, 0, 5);
      }),
  },
};

const symbols = {
  shape: lobed,
  rim: 5.5,
  scenery(g, width, height, shade) {
    fillPath(g, "M-80 50Q-62-30-40 50ZM36 50Q56-16 80 50Z", `${shade}90`);
    for (const [x, y] of [[-52, -12], [54, -16]]) at(g, x, y, { scale: 0.55 }, () => fillPath(g, CLOUD, "#ffffffb0"));
  },
  pictures: [
    ["1f375", "teal", { zoom: 0.92 }],
    ["1faad", "amber", { zoom: 0.98, rotation: 0.5 }],
    ["1f3ee", "indigo", { zoom: 1.06 }],
    ["1f99a", "pink", { zoom: 1.04 }],
    ["1f43c", "lime"],
    ["1f42f", "sky"],
  ],
  letters: { charm: (size) => blossom(size * 0.46, CHERRY) },
  wild: dragon,
  scatter: "1f3ef",
  bonus: (size) => lotus(size * 1.15),
};

export const world = {
  number: 10, name: "Lotus Garden", reels: 5, rows: 5, stack: 2, letters: 5,
  finish: FINISHES.gold, paintBackdrop, board, symbols,
  speck: () => blossom(11, CHERRY),
};

export default machineJobs(world, miniGameFrames);
