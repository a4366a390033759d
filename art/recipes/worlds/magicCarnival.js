// Machine 5: a fairground booth of bulbs, velvet and stars.
import { place, sprite } from "../../kit/canvas.js";
import { goldStar } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow, sparkle } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { fill, horizontalGradient, polygon, star, verticalGradient } from "../../kit/shapes.js";
import { PILLAR_X, along, column, helix, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { FINISHES, SIDES, TIGHT_SHADOW, fillPath, modelled, strokePath } from "./builders/materials.js";
import { ticket } from "./builders/outlines.js";
import { paintBackdrop } from "./scenery/magicCarnival.js";
import { bulb } from "./scenery/lamps.js";

function awning() {
  return modelled(110, 84, 5, (g) => {
    for (const index of range(5)) {
      const [left, right] = [(index - 2.5) * 19, (index - 1.5) * 19];
      const panel = `M0-38Q${left * 0.4} 0 ${left} 20A9.5 12 0 0 0 ${right} 20Q${right * 0.4} 0 0-38Z`;
      fillPath(g, panel, index % 2 ? "#fff0d8" : "#e02440");
    }
    strokePath(g, "M-47 19H47", "#ffc62e", 4);
  }, { edge: "#40061c" });
}

function booth(g) {
  place(g, awning(), PILLAR_X + 2, -252, { shadow: true });
  along(40, 20, (x) => bulb(g, PILLAR_X + 2 + x, -233, 3.2));
  for (const [y, radius] of [[0, 27], [264, 40]]) {
    place(g, goldStar(radius), PILLAR_X, y, { rotation: y ? 0.25 : 0, shadow: true });
    bulb(g, PILLAR_X, y, radius * 0.2, "#38c4ff");
  }
}

// Everything that comes out of the hat, bottom to top.
function conjuring(g) {
  polygon(g, [[-34, 130], [-90, -260], [90, -260], [34, 130]]);
  fill(g, verticalGradient(g, -260, 130, ["#ffd87010", "#ffe9a0d0"]));
  glow(g, 0, -150, 100, "#ffd870", { blend: "source-over" });
  place(g, icon("1f54a", 116), 0, -160, { shadow: true });
  place(g, icon("1fa84", 104), 4, -54, { shadow: true });
  place(g, icon("1f430", 116), 0, 48, { shadow: true });
  place(g, icon("1f3a9", 132, { filter: "brightness(1.1)" }), 0, 150, { rotation: Math.PI, shadow: true });
  for (const [x, y] of [[-56, 10], [58, 30], [-50, -84], [54, -210]]) {
    place(g, goldStar(11), x, y, { rotation: x });
    sparkle(g, -x, y + 30, 8);
  }
}

const board = {
  glass: ["#0c0424", "#24105c", "#3c24a0"],
  etching: (g) =>
    wallpaper(68, 58, (x, y) => {
      star(g, x, y, 58, 25, 2);
      fill(g, "#b090ff12");
    }),
  band: ["#d82440", "#901028"],
  inlay: (g) => along(484, 26, (x) => bulb(g, x, 0, 5)),
  pillar: () =>
    column(36, ["#fff0d8", "#fff0d8"], (g) => {
      helix(g, 66, "#e02440", 18);
      helix(g, 66, "#2890f0", 9, 33);
    }),
  divider: () =>
    sprite(30, 530, (g) => {
      place(g, column(9, ["#c4203a", "#c4203a"]));
      along(246, 29, (y) => bulb(g, 0, y, 3.4));
    }),
  dress: booth,
  plate: {
    shape: ticket,
    stops: ["#38a8ff", "#1458d0", "#0a2880"],
    lettering: { outline: "#0a1450" },
    wing: () =>
      sprite(100, 44, (g) => [17, 12].forEach((radius, index) => place(g, goldStar(radius), index * 30 - 20, 1))),
  },
};

const symbols = {
  shape: ticket,
  rim: 8,
  scenery(g, width, height, shade) {
    for (const side of SIDES) {
      const folds = horizontalGradient(g, side * 76, side * 30, [shade, `${shade}70`, shade, `${shade}60`, shade]);
      fillPath(g, `M${side * 20}-74Q${side * 36}-10 ${side * 70} 14L${side * 56} 74H${side * 80}V-74Z`, folds);
    }
    glow(g, 0, 60, 60, "#ffffff", { stretchY: 0.25, alpha: 0.8 });
  },
  trim(g, width, height) {
    for (const side of SIDES) along(height / 2 - 28, 22, (y) => bulb(g, (side * width) / 2, y, 3));
  },
  pictures: [
    ["1f388", "sky"],
    ["1f37f", "teal"],
    ["1f407", "lime", { zoom: 0.88, filter: "brightness(1.15)" }],
    ["1f3a0", "pink", { zoom: 0.96 }],
    ["1f418", "orange", { zoom: 0.88 }],
    ["1f981", "indigo", { zoom: 0.92 }],
  ],
  letters: {
    pattern: (g) =>
      along(54, 18, (y, row) =>
        along(72, 24, (x) => {
          star(g, x + (row % 2) * 12, y, 5.5, 2.4);
          fill(g, "#fff6c0b0");
        }),
      ),
    charm: (size) => goldStar(size * 0.42),
  },
  wild: conjuring,
  scatter: "1f3aa",
  bonus: (size) =>
    sprite(size * 1.35, size * 1.1, (g) => {
      for (const slot of [-1, 1, 0]) {
        const fanned = { rotation: slot * 0.3, shadow: TIGHT_SHADOW };
        place(g, icon("1f0cf", size * 0.92, { filter: "brightness(1.1)" }), slot * size * 0.2, slot * slot * 6, fanned);
      }
    }),
};

export const world = {
  number: 5, name: "Magic Carnival", reels: 5, rows: 3, stack: 2, letters: 4,
  finish: FINISHES.gold, paintBackdrop, board, symbols,
  speck: () => goldStar(13),
};

export default machineJobs(world);
