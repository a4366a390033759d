// Machine 2: minarets, mosaic and palace doorways.
import { at, place, sprite } from "../../kit/canvas.js";
import { gold, goldStar, ring } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow } from "../../kit/light.js";
import { mix, range } from "../../kit/math.js";
import { ellipse, fill, polyline, roundRect, star, stroke, verticalGradient } from "../../kit/shapes.js";
import { gem } from "../../kit/treasure.js";
import { frames as miniGameFrames } from "../minigames/pieces/game2.js";
import { PILLAR_X, along, column, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { fillPath, FINISHES, modelled, strokePath, TIGHT_SHADOW } from "./builders/materials.js";
import { arch, crystal } from "./builders/outlines.js";
import { DOME, TURQUOISE, lamp, onionDome, paintBackdrop } from "./scenery/goldenDunes.js";

function mosaicStar(g, x, y, radius) {
  star(g, x, y, radius, radius * 0.68, 8);
  fill(g, verticalGradient(g, y - radius, y + radius, TURQUOISE));
  stroke(g, "#ffe08a", radius * 0.14);
  ellipse(g, x, y, radius * 0.3);
  fill(g, "#fff6d8");
}

function minaret(g) {
  const balcony = gold(64, 30, 4, (mould) => fillPath(mould, "M-28-9H28V-1L18 10H-18L-28-1Z"));
  for (const y of [-208, -70, 110, 262]) place(g, balcony, PILLAR_X, y, { shadow: true });
  for (const y of [-70, 110]) gem(g, PILLAR_X, y - 1, 6, "red");
  place(g, onionDome(70), PILLAR_X, -246, { shadow: true });
  place(g, goldStar(30, 8, 0.7), PILLAR_X - 2, 272, { shadow: true });
  gem(g, PILLAR_X - 2, 272, 13, "teal");
}

// The tops of the reels are cut like a row of arches.
function spandrel() {
  return gold(120, 540, 3.5, (g) => {
    roundRect(g, 0, 0, 6, 530, 2);
    fill(g);
    strokePath(g, "M-46-262Q-4-258 0-214Q4-258 46-262", "#fff", 5);
    for (const y of [-87, 87]) {
      star(g, 0, y, 13, 7, 4);
      fill(g);
    }
  });
}

function genie(g) {
  const smoke = modelled(160, 348, 22, (on) => {
    for (const step of range(90)) {
      const share = step / 89;
      const x = Math.sin(share * 7) * 30 * Math.min(1, share * 2.5) - share ** 4 * 72;
      ellipse(on, x, mix(-26, 62, share), mix(50, 3, share ** 0.6), mix(30, 5, share));
      fill(on, verticalGradient(on, -40, 70, ["#1878e0", "#40c8ff", "#d0f8ff"]));
    }
  }, { edge: "#1a0b38", softness: 4 });
  glow(g, 0, -70, 110, "#ffd870", { blend: "source-over" });
  place(g, smoke, 0, 6, { shadow: true });
  place(g, icon("1f9de-200d-2642-fe0f", 150, { shine: 0.2 }), 0, -72, { shadow: true });
  roundRect(g, 0, -3, 106, 12, 6);
  fill(g, "#a0102c");
  place(g, ring(106, 12, 6, 3.5), 0, -3);
  gem(g, 0, -3, 8, "teal");
  place(g, lamp(112), 4, 84, { shadow: true });
}

const board = {
  glass: ["#1c0428", "#46105a", "#8a2068"],
  etching: (g) =>
    wallpaper(68, 34, (x, y) => {
      star(g, x, y, 23, 17, 8);
      stroke(g, "#ffc06018", 1.5);
    }),
  band: ["#0a3c8a", "#08286a"],
  inlay: (g) => along(490, 17, (x) => mosaicStar(g, x, 0, 6.5)),
  pillar: () =>
    column(36, ["#e8a860", "#ffe8b8", "#d88a50"], (g) =>
      along(255, 30, (y) => {
        polyline(g, range(7).map((step) => [step * 6 - 18, y + 15 + (step % 2 ? 2 : -2)]));
        stroke(g, "#b0401c", 2);
        mosaicStar(g, 0, y, 11);
      }),
    ),
  divider: spandrel,
  dress: minaret,
  plate: {
    shape: crystal,
    stops: ["#30d0e0", "#0880b0", "#064070"],
    lettering: { outline: "#042848" },
    wing: () =>
      gold(110, 44, 4, (g) => {
        fillPath(g, "M-16-13A14 14 0 1 0-16 13A17 17 0 0 1-16-13");
        star(g, -4, 0, 11, 5);
        fill(g);
      }),
  },
};

const symbols = {
  shape: arch,
  scenery(g, width, height, shade) {
    for (const [x, scale] of [[-58, 0.26], [56, 0.32]]) {
      at(g, x, 22, { scale, alpha: 0.55 }, () => fillPath(g, `${DOME}M-26 40H26V200H-26Z`, shade));
    }
    fillPath(g, "M-80 58Q-30 36 10 56Q50 40 80 50V80H-80Z", verticalGradient(g, 40, 74, ["#ffe090", "#d8802c"]));
  },
  pictures: [
    ["1f335", "orange"],
    ["1f3fa", "teal"],
    ["1f40d", "pink", { zoom: 0.88 }],
    ["1f5e1", "indigo", { zoom: 0.9 }],
    ["1f42a", "sky", { zoom: 0.92 }],
    ["1f48e", "amber", { zoom: 0.9 }],
  ],
  letters: {
    pattern: (g) =>
      along(15, 15, (y) => {
        polyline(g, range(21).map((step) => [step * 8 - 80, y + 30 + (step % 2 ? 3 : -3)]));
        stroke(g, "#ffe9a070", 2);
      }),
    charm: (size) =>
      sprite(size, size, (g) => {
        place(g, goldStar(size * 0.4, 8, 0.7), 0, 0, { shadow: TIGHT_SHADOW });
        gem(g, 0, 0, size * 0.17, "teal");
      }),
  },
  wild: genie,
  scatter: (size) => lamp(size * 1.36),
  bonus: "1f4b0",
};

export const world = {
  number: 2, name: "Golden Dunes", reels: 5, rows: 3, stack: 1, letters: 4,
  finish: FINISHES.gold, paintBackdrop, board, symbols,
  speck: () => goldStar(12, 8, 0.6),
};

export default machineJobs(world, miniGameFrames);
