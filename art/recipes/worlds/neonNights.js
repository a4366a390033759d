// Machine 7: chrome and neon tubes round a three-reel classic.
import { place, sprite } from "../../kit/canvas.js";
import { glow, sparkle } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { ellipse, fill, polygon, polyline, star, stroke } from "../../kit/shapes.js";
import { frames as miniGameFrames } from "../minigames/pieces/game7.js";
import { PILLAR_X, along, column } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { FINISHES, SIDES, cast, fittedIcon, mirrored } from "./builders/materials.js";
import { capsule } from "./builders/outlines.js";
import { neon } from "./scenery/lamps.js";
import { CYAN, PINK, YELLOW, paintBackdrop } from "./scenery/neonNights.js";

function tube(g, from, to, color, width) {
  polyline(g, [from, to]);
  neon(g, color, width);
}

function neonStar(g, x, y, radius, color) {
  star(g, x, y, radius, radius * 0.48);
  neon(g, color, Math.min(4, radius / 5));
}

function signs(g) {
  along(195, 26, (y, index) => {
    polyline(g, [[PILLAR_X - 11, y + 6], [PILLAR_X, y - 6], [PILLAR_X + 11, y + 6]]);
    neon(g, Math.floor(index / 4) % 2 ? CYAN : PINK, 3.5);
  });
  const bezel = cast(FINISHES.chrome, 84, 84, 3.5, (mould) => {
    ellipse(mould, 0, 0, 33);
    stroke(mould, "#fff", 7);
  });
  for (const side of SIDES) {
    ellipse(g, PILLAR_X + 2, side * 252, 33);
    fill(g, "#1c0648");
    place(g, bezel, PILLAR_X + 2, side * 252, { shadow: true });
    neonStar(g, PILLAR_X + 2, side * 252 + 1, 23, YELLOW);
  }
}

const board = {
  glass: ["#06021c", "#180848", "#301078"],
  etching(g) {
    along(507, 39, (x) => {
      polyline(g, [[x, -262], [x, 262]]);
      stroke(g, `${CYAN}14`, 1.2);
    });
    along(262, 39, (y) => {
      polyline(g, [[-510, y], [510, y]]);
      stroke(g, `${CYAN}14`, 1.2);
    });
  },
  band: ["#1c0648", "#1c0648"],
  inlay: (g) => tube(g, [-500, 0], [500, 0], PINK, 5),
  pillar: () => column(38, ["#1c0648", "#28105c"]),
  divider: () => sprite(50, 530, (g) => tube(g, [0, -256], [0, 256], CYAN, 5)),
  dress: signs,
  plate: {
    shape: capsule,
    stops: ["#28085c", "#14042e"],
    lettering: { face: ["#fff", "#ffe8fc"], outline: "#a00878", drop: 0, shadow: { drop: 0, color: PINK } },
    wing: () =>
      sprite(110, 50, (g) => {
        polygon(g, [[-32, 2], [-4, -9], [-4, -2], [36, -4], [6, 10], [6, 3]]);
        fill(g, YELLOW);
        neon(g, YELLOW, 2.5);
      }),
  },
};

const symbols = {
  shape: capsule,
  rim: 6,
  // Each fruit lies on dark glass in the light of its own tube.
  grounds: {
    cyan: ["#90f8ff", "#0a6898", "#061440", CYAN],
    violet: ["#e8b0ff", "#6420c0", "#180640", "#b050ff"],
    green: ["#d8ffa0", "#189040", "#04281c", "#50f040"],
    blue: ["#b0d0ff", "#2040d0", "#0a0c48", "#4070ff"],
    pink: ["#ffd0f0", "#b8188c", "#300634", PINK],
    orange: ["#fff0c0", "#c85410", "#380c18", "#ff8a10"],
  },
  scenery() {},
  trim(g, width, height, stops) {
    const color = stops[3] ?? YELLOW;
    capsule(g, width - 20, height - 20);
    if (stops[3]) neon(g, color, 4.5);
    mirrored(g, () => neonStar(g, width * 0.335, stops[3] ? 0 : -18, 15, color));
  },
  pictures: [
    ["1f352", "cyan"],
    ["1f34b", "violet"],
    ["1f347", "green", { filter: "brightness(1.3)" }],
    ["1f349", "blue"],
    ["1f340", "pink"],
    ["1f514", "orange"],
  ],
  wild(g) {
    glow(g, 0, -20, 110, "#ffd870", { blend: "source-over" });
    place(g, fittedIcon("1f451", 150, 104), 0, -18, { shadow: true });
    for (const side of SIDES) sparkle(g, side * 66, -48, 12);
  },
  wings: (g, color) =>
    range(3).forEach((bar) => tube(g, [70, bar * 18 - 30], [132 - bar * 14, bar * 20 - 44], color, 4)),
  scatter: "1f3b2",
  bonus: "1f3b0",
};

export const world = {
  number: 7, name: "Neon Nights", reels: 3, rows: 3, stack: 0, letters: 0,
  finish: FINISHES.chrome, paintBackdrop, board, symbols,
  speck: () => sprite(44, 44, (g) => neonStar(g, 0, 0, 13, CYAN)),
};

export default machineJobs(world, miniGameFrames);
