// Machine 4: candy canes, chocolate and iced biscuits.
import { at, clipped, place, sprite } from "../../kit/canvas.js";
import { icon } from "../../kit/icons.js";
import { glow } from "../../kit/light.js";
import { ellipse, fill, roundRect } from "../../kit/shapes.js";
import { frames as miniGameFrames } from "../minigames/pieces/game4.js";
import { PILLAR_X, along, column, helix, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { FINISHES, modelled, SIDES, strokePath, TIGHT_SHADOW } from "./builders/materials.js";
import { biscuit, capsule } from "./builders/outlines.js";
import { SWEETS, drips, gumdrop, paintBackdrop, sprinkle, swirl } from "./scenery/sugarValley.js";

function confections(g) {
  const icing = modelled(340, 70, 6, (on) =>
    clipped(on, () => roundRect(on, 0, 6, 330, 52, 10), () => {
      on.translate(0, -6);
      drips(on, 330, 20, "#fff0f8", 3);
    }), { edge: FINISHES.sugar.edge, shine: 0.7 });
  place(g, icing, 385, -267, { shadow: TIGHT_SHADOW });
  along(140, 20, (x, index) => sprinkle(g, 375 + x, -280 + (index % 2) * 3, index, 3.2));
  place(g, swirl(33, SWEETS.slice(0, 3)), PILLAR_X + 6, -252, { shadow: true });
  place(g, icon("1f380", 54, { filter: "hue-rotate(190deg) brightness(1.6)" }), PILLAR_X, 0, { shadow: true });
  place(g, gumdrop(36, SWEETS[2]), PILLAR_X - 38, 278, { shadow: true });
  place(g, icon("1f369", 70, { filter: "brightness(1.15)" }), PILLAR_X + 4, 262, { shadow: true });
}

const board = {
  glass: ["#24042c", "#561058", "#8c1c78"],
  etching: (g) =>
    wallpaper(50, 26, (x, y) => {
      ellipse(g, x, y, 6);
      fill(g, "#ffb0e012");
    }),
  band: ["#7a3c1c", "#54240e"],
  inlay: (g) => along(490, 14, (x, index) => sprinkle(g, x, 0, index, 3.4)),
  pillar: () => column(36, ["#fff", "#fff"], (g) => helix(g, 46, "#f02858", 17)),
  divider: () => column(8, ["#fff", "#fff"], (g) => helix(g, 20, "#28d0b0", 7)),
  dress: confections,
  plate: {
    shape: capsule,
    stops: ["#ff90c8", "#f03890", "#b01868"],
    lettering: { outline: "#6a0c44", face: ["#fff", "#fff", "#c0fff0"] },
    wing: () =>
      sprite(100, 40, (g) => {
        place(g, swirl(14, [SWEETS[0]]), -22, 0);
        place(g, swirl(11, [SWEETS[2]]), 6, 0);
      }),
  },
};

const symbols = {
  shape: biscuit,
  rim: 6,
  scenery(g, width, height) {
    at(g, 0, 10 - height / 2, {}, () => drips(g, 160, 20, "#ffffffa0", 2));
    for (const side of SIDES) {
      along(18, 18, (y, index) => sprinkle(g, side * (54 - (index % 2) * 7), y + 12, index + side + 1, 3));
    }
  },
  pictures: [
    ["1f36c", "teal", { rotation: -0.5, zoom: 1.1 }],
    ["1f353", "lime"],
    ["1f366", "violet", { rotation: 0.25, zoom: 1.08 }],
    ["1f369", "sky"],
    ["1f9c1", "amber"],
    ["1f382", "pink"],
  ],
  letters: {
    pattern: (g) => along(70, 20, (x) => strokePath(g, `M${x - 40} 60L${x + 40} -60`, "#ffffff60", 5)),
    charm: (size) => swirl(size * 0.42, [SWEETS[0]]),
  },
  wild(g) {
    glow(g, 0, -10, 70, "#ffe0a0", { blend: "source-over" });
    place(g, icon("1f984", 92), 0, -6, { shadow: true });
  },
  scatter: (size) => swirl(size * 0.5, SWEETS.slice(0, 3)),
  bonus: "1f381",
};

export const world = {
  number: 4, name: "Sugar Valley", reels: 5, rows: 5, stack: 0, letters: 3,
  finish: FINISHES.sugar, paintBackdrop, board, symbols,
  speck: () => swirl(10, SWEETS.slice(0, 3)),
};

export default machineJobs(world, miniGameFrames);
