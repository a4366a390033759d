// Machine 3: living wood, ivy and toadstools.
import { at, place, sprite } from "../../kit/canvas.js";
import { PORTRAIT, icon } from "../../kit/icons.js";
import { glow } from "../../kit/light.js";
import { mix, range } from "../../kit/math.js";
import { stroke } from "../../kit/shapes.js";
import { frames as miniGameFrames } from "../minigames/pieces/game3.js";
import { PILLAR_X, RAIL_Y, along, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { FINISHES, modelled, strokePath, TIGHT_SHADOW } from "./builders/materials.js";
import { leaf as leafShape } from "./builders/outlines.js";
import { PINK_PETALS, firefly, paintBackdrop, toadstool, trunk } from "./scenery/fireflyForest.js";
import { blossom, frond, leaf, spray, vine } from "./scenery/flora.js";

const DAISY = ["#fff", "#fff4fa", "#e0a8e0"];

function overgrowth(g) {
  vine(g, (share) => [PILLAR_X + Math.sin(share * 22) * 17, mix(250, -250, share)], 24, leaf(26));
  for (const y of [-RAIL_Y, RAIL_Y]) {
    vine(g, (share) => [mix(520, y < 0 ? 250 : 10, share), y + Math.sin(share * 24) * 6], y < 0 ? 14 : 24, leaf(19), 3);
  }
  spray(g, leaf(56), PILLAR_X, -258, -1.7, 3.4, 9);
  place(g, blossom(24, PINK_PETALS), PILLAR_X, -256, { shadow: true });
  for (const y of [-96, 70]) place(g, blossom(13, DAISY, 8), PILLAR_X + 4, y, { shadow: TIGHT_SHADOW });
  spray(g, leaf(46), PILLAR_X, 284, -1.5, 1.5, 7);
  place(g, toadstool(64), PILLAR_X + 4, 256, { shadow: true });
  place(g, toadstool(36), PILLAR_X - 30, 274, { rotation: -0.25, shadow: true });
}

function rainbow(size) {
  return modelled(size * 1.4, size, size * 0.06, (g) => {
    ["#ff4060", "#ffa020", "#ffec40", "#50d850", "#38b0ff"].forEach((color, band) => {
      g.beginPath();
      g.arc(0, size * 0.26, size * (0.58 - band * 0.085), Math.PI, 0);
      stroke(g, color, size * 0.095);
    });
    g.scale(size / 100, size / 100);
    strokePath(g, "M-56 28H-26M-42 20v1M26 28H56M42 20v1", "#fff", 22);
  }, { edge: "#1a0b38" });
}

const board = {
  glass: ["#021410", "#063826", "#0c6a44"],
  etching(g) {
    wallpaper(200, 180, (x, y, index) =>
      at(g, x, y + 70, { alpha: 0.07 }, () => frond(g, 150, index % 2 ? 0.5 : -0.5, ["#d0ff90", "#90e070", "#90e070"])),
    );
  },
  band: ["#6a3c18", "#44240c"],
  inlay: (g) =>
    along(470, 70, (x) => at(g, x, 0, {}, () => strokePath(g, "M-30-2Q0 2 24-3M-12 3H34", "#20100490", 1.2))),
  pillar: () => trunk(38, 560),
  divider: () =>
    sprite(50, 530, (g) => vine(g, (share) => [Math.sin(share * 30) * 3.5, mix(264, -264, share)], 18, leaf(15))),
  dress: overgrowth,
  plate: {
    shape: leafShape,
    stops: ["#58c838", "#1c8030", "#0a4820"],
    lettering: { outline: "#06280e", face: ["#fff", "#f8ffb0", "#d0f040"] },
    wing: () =>
      sprite(130, 70, (g) => {
        spray(g, leaf(40), -34, 0, 1.1, 2.1, 3);
        place(g, blossom(13, PINK_PETALS), -28, 0);
      }),
  },
};

const symbols = {
  shape: leafShape,
  rim: 8,
  scenery(g, width, height, shade) {
    for (const side of [-1, 1]) {
      at(g, side * 70, height / 2, { alpha: 0.6 }, () => frond(g, 80, -side * 0.25, [shade, shade, shade]));
      firefly(g, side * 56, -28 - side * 10, 1.8);
    }
  },
  trim: (g, width, height) => spray(g, leaf(22), width / 2 - 4, 5 - height / 2, -1.6, -3.2, 3),
  pictures: [
    ["1f344", "teal", { zoom: 0.94 }],
    ["1f41e", "lime", { rotation: 0.3, zoom: 0.94 }],
    ["1f41d", "sky", { zoom: 0.92 }],
    ["1f438", "pink", { zoom: 0.88 }],
    ["1f98b", "amber", { zoom: 0.88, rotation: -0.15 }],
    ["1f989", "violet"],
  ],
  letters: {
    finish: FINISHES.gold,
    charm: (size) =>
      sprite(size * 2, size * 2, (g) => {
        spray(g, leaf(size * 0.75), 0, 6, -0.1, 1.7, 3);
        place(g, blossom(size * 0.28, DAISY, 8), 0, 6);
      }),
  },
  wild(g) {
    glow(g, 0, -16, 76, "#ffe890", { blend: "source-over" });
    place(g, icon("1f9da-1f3fb-200d-2640-fe0f", 190, PORTRAIT), -2, 36, { shadow: true });
    for (const index of range(3)) firefly(g, -62 + index * 9, 4 - index * 17, 1.8);
  },
  scatter: rainbow,
  bonus: (size) =>
    sprite(size * 1.5, size * 1.1, (g) => {
      spray(g, leaf(size * 0.66), 0, size * 0.1, -1.5, 1.5, 2);
      place(g, blossom(size * 0.48, DAISY, 9));
    }),
};

export const world = {
  number: 3, name: "Firefly Forest", reels: 5, rows: 4, stack: 0, letters: 4,
  finish: FINISHES.wood, paintBackdrop, board, symbols,
  speck: () => sprite(34, 34, (g) => firefly(g, 0, 0, 3.4)),
};

export default machineJobs(world, miniGameFrames);
