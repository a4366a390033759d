// Machine 6: cut ice under fresh snow.
import { at, place, sprite } from "../../kit/canvas.js";
import { icon } from "../../kit/icons.js";
import { glow, sparkle } from "../../kit/light.js";
import { noise } from "../../kit/math.js";
import { ellipse, fill, horizontalGradient, polygon, stroke, verticalGradient } from "../../kit/shapes.js";
import { frames as miniGameFrames } from "../minigames/pieces/game6.js";
import { PILLAR_X, along, column, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { capped, fillPath, FINISHES, modelled, SIDES, TIGHT_SHADOW } from "./builders/materials.js";
import { crystal } from "./builders/outlines.js";
import { fir, flake, paintBackdrop, snowflake } from "./scenery/frostyPeaks.js";

const SNOW_EDGE = "#4878c8";

function shard(length) {
  return modelled(length * 0.4, length * 2 + 4, length * 0.16, (g) => {
    g.scale(length / 100, length / 100);
    fillPath(g, "M-9 0L-16-72 0-100 16-72 9 0Z", verticalGradient(g, -100, 0, ["#e8ffff", "#70d0ff", "#2870e0"]));
  }, { chisel: true, edge: FINISHES.ice.edge, shine: 0.6 });
}

function snowdrift(width, depth) {
  return modelled(width + depth * 3, depth * 3, depth * 0.7, (g) =>
    along(width / 2, depth * 0.8, (x) => {
      ellipse(g, x, 0, depth * 1.1, depth * (0.45 + noise(x / 19 + 40, width) * 0.7));
      fill(g, "#f4faff");
    }), { edge: SNOW_EDGE, strength: 0.5, softness: 2 });
}

function icicles(g, x, y, reach, longest) {
  along(reach, 11, (offset, index) => {
    const [root, length] = [x + offset, longest * (0.3 + 0.7 * noise(index * 3, reach) ** 2)];
    polygon(g, [[root - 4.5, y], [root, y + length], [root + 4.5, y]]);
    fill(g, horizontalGradient(g, root - 4, root + 4, ["#fff", "#b0e8ff", "#4890e8"]));
    stroke(g, "#2858b080", 0.8);
  });
}

function frost(g) {
  icicles(g, 380, -272, 150, 34);
  place(g, snowdrift(320, 11), 385, -277, { shadow: TIGHT_SHADOW });
  icicles(g, 270, 282, 260, 22);
  for (const [rotation, length] of [[-0.9, 44], [0.75, 56], [-0.35, 66], [0.2, 92]]) {
    place(g, shard(length), PILLAR_X + 2, 284, { rotation, shadow: TIGHT_SHADOW });
  }
  place(g, snowdrift(70, 12), PILLAR_X - 6, 284, { shadow: TIGHT_SHADOW });
  place(g, snowflake(38), PILLAR_X + 2, -248, { shadow: true });
  place(g, snowflake(24), PILLAR_X, 0, { shadow: true });
  for (const y of [-248, 0, 200]) sparkle(g, PILLAR_X + 4, y, 13, "#b0f0ff");
}

function facets(g) {
  along(270, 36, (y, index) => {
    const side = index % 2 ? 1 : -1;
    polygon(g, [[side * 18, y - 36], [-side * 18, y], [side * 18, y + 36]]);
    fill(g, verticalGradient(g, y - 36, y + 36, side < 0 ? ["#fff", "#70c8ff"] : ["#98e0ff", "#2868d8"]));
    stroke(g, "#ffffffb0", 1);
  });
}

const board = {
  glass: ["#040a2c", "#0c2468", "#14509c"],
  etching: (g) =>
    wallpaper(135, 88, (x, y, index) =>
      at(g, x, y, { rotation: index, alpha: 0.06 }, () => flake(g, index % 2 ? 34 : 20)),
    ),
  band: ["#58b8f8", "#2870d8"],
  inlay: (g) => along(480, 24, (x) => at(g, x, 0, {}, () => flake(g, 6))),
  pillar: () => column(36, ["#70c8ff", "#70c8ff"], facets),
  dress: frost,
  plate: {
    shape: crystal,
    stops: ["#3888f0", "#1848b8", "#0c2070"],
    lettering: { outline: "#081450", face: ["#fff", "#fff", "#98e8ff"] },
    wing: () => sprite(100, 44, (g) => place(g, snowflake(18), -18, 2)),
  },
};

const symbols = {
  shape: crystal,
  scenery(g, width, height) {
    for (const side of SIDES) place(g, fir(54), side * 58, 18, { alpha: 0.85 });
    fillPath(g, "M-80 42Q-30 30 10 42Q50 32 80 40V80H-80Z", verticalGradient(g, 34, 60, ["#fff", "#a8c8f8"]));
    for (const [x, y] of [[-54, -26], [52, -30]]) at(g, x, y, {}, () => flake(g, 7));
  },
  trim: (g, width, height) => place(g, snowdrift(width - 62, 5.5), 0, -height / 2, { shadow: TIGHT_SHADOW }),
  pictures: [
    ["1f9e4", "amber", { zoom: 0.86 }],
    ["26f8", "pink", { zoom: 0.82 }],
    ["1f9ad", "teal", { zoom: 0.86 }],
    ["1f98c", "indigo", { zoom: 0.94 }],
    ["1f427", "orange", { zoom: 0.92 }],
    ["1f43b-200d-2744-fe0f", "violet", { zoom: 0.86 }],
  ],
  letters: { dress: (letter) => capped(letter, 11, "#f4faff", SNOW_EDGE) },
  wild(g) {
    glow(g, 0, -20, 110, "#ffd870", { blend: "source-over" });
    for (const side of SIDES) place(g, fir(110), side * 60, 30);
    place(g, snowdrift(150, 22), 0, 92);
    place(g, icon("26c4", 186), 0, -8, { shadow: true });
    for (const [x, y] of [[-56, -66], [56, -80], [60, -44]]) at(g, x, y, {}, () => flake(g, 9));
  },
  scatter: (size) => snowflake(size * 0.56),
  bonus: "1f3bf",
};

export const world = {
  number: 6, name: "Frosty Peaks", reels: 5, rows: 4, stack: 1, letters: 5,
  finish: FINISHES.ice, paintBackdrop, board, symbols,
  speck: () => snowflake(13),
};

export default machineJobs(world, miniGameFrames);
