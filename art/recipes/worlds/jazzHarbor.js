// Machine 9: brass, piano keys and stage curtains.
import { at, place, sprite } from "../../kit/canvas.js";
import { write } from "../../kit/lettering.js";
import { glow, sparkle } from "../../kit/light.js";
import { TAU, gridHash, range } from "../../kit/math.js";
import {
  ellipse, fill, linearGradient, polygon, radialGradient, roundRect, stroke, verticalGradient,
} from "../../kit/shapes.js";
import { frames as miniGameFrames } from "../minigames/pieces/game9.js";
import { PILLAR_X, along, column } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { cast, fillPath, FINISHES, fittedIcon, mirrored, modelled, strokePath } from "./builders/materials.js";
import { stepped, ticket } from "./builders/outlines.js";
import { brassNotes, curtain, paintBackdrop, quavers } from "./scenery/jazzHarbor.js";
import { searchlight } from "./scenery/lamps.js";

function keys(g) {
  along(500, 12, (x, index) => {
    roundRect(g, x, 0, 11, 18, 1);
    fill(g, "#fff8e8");
    if ([0, 3].includes(index % 7)) return;
    roundRect(g, x - 6, -3, 6.5, 11, 1);
    fill(g, "#14101c");
  });
}

function stave(g, reach, gap, paint, swing) {
  for (const line of range(5)) {
    const y = (line - 2) * gap;
    strokePath(g, `M${-reach} ${y}C${-reach / 3} ${y - swing} ${reach / 3} ${y + swing} ${reach} ${y}`, paint, 1.5);
  }
}

function fan(radius) {
  return cast({ ...FINISHES.brass, chisel: true }, radius * 2.2, radius * 2.2, 5, (g) => {
    for (const blade of range(7)) {
      const length = radius * (1 - Math.abs(blade - 3) * 0.09);
      at(g, 0, 0, { rotation: (blade - 3) * 0.44 }, () =>
        fillPath(g, `M0-4L${-length * 0.16}${-length * 0.85}L0${-length}L${length * 0.16}${-length * 0.85}Z`),
      );
    }
  });
}

function proscenium(g) {
  place(g, curtain(84, 580), PILLAR_X - 12, -6, { shadow: true });
  place(g, fan(62), PILLAR_X + 14, -278, { rotation: -2.36, scale: 0.9, shadow: true });
  place(g, fan(52), PILLAR_X, 290, { shadow: true });
}

function mirrorBall(g, radius) {
  const rows = 11;
  const corner = (row, column) => {
    const [latitude, longitude] = [row, column].map((step) => (step / rows - 0.5) * Math.PI);
    return [Math.cos(latitude) * Math.sin(longitude) * radius, Math.sin(latitude) * radius];
  };
  const mirrors = ["#ffffff", "#c8e8ff", "#88a8e0", "#ffc8e8", "#e8f0ff", "#6878c0", "#fff0b0"];
  for (const row of range(rows)) {
    for (const column of range(rows)) {
      polygon(g, [corner(row, column), corner(row, column + 1), corner(row + 1, column + 1), corner(row + 1, column)]);
      fill(g, mirrors[Math.floor(gridHash(row, column) * mirrors.length)]);
      stroke(g, "#383070", 1);
    }
  }
  ellipse(g, 0, 0, radius);
  fill(g, radialGradient(g, -radius * 0.35, -radius * 0.4, radius * 1.5, ["#fffb", [0.4, "#fff0"], "#200850c0"]));
  stroke(g, "#1a0b38", 2.5);
  for (const [x, y, size] of [[-0.4, -0.45, 0.42], [0.7, 0.2, 0.24]]) sparkle(g, x * radius, y * radius, size * radius);
}

function admission(size) {
  const card = modelled(size * 1.4, size, 4, (g) => {
    ticket(g, size * 1.3, size * 0.76);
    fill(g, verticalGradient(g, -size * 0.4, size * 0.4, ["#ff98b8", "#f02860"]));
    roundRect(g, 0, 0, size * 0.98, size * 0.56, 3);
    fill(g, "#fff6e0");
  }, { edge: "#480420" });
  return sprite(size * 1.6, size * 1.3, (g) => {
    g.rotate(-0.2);
    place(g, card);
    write(g, "VIP", 0, 0, size * 0.46, { font: "Titan", face: ["#f02860", "#a00c38"], outlineWidth: 0 });
  });
}

function guitarOnRecord(size) {
  return sprite(size * 1.7, size * 1.2, (g) => {
    ellipse(g, 0, 0, size * 0.5);
    fill(g, linearGradient(g, -40, -40, 40, 40, ["#181428", "#585080", "#181428", "#484068", "#181428"]));
    for (const groove of [0.3, 0.37, 0.44]) {
      ellipse(g, 0, 0, size * groove);
      stroke(g, "#ffffff30", 1);
    }
    place(g, fittedIcon("1f3b8", size * 1.2, size * 1.2), 0, -2, { rotation: 0.45 });
  });
}

const board = {
  glass: ["#04081c", "#0a2448", "#10486c"],
  etching: (g) => along(170, 170, (y) => at(g, 0, y, {}, () => stave(g, 510, 11, "#ffc8601c", 150))),
  band: ["#14101c", "#14101c"],
  inlay: keys,
  pillar: () => column(30, ["#50061c", "#50061c"]),
  divider: () =>
    cast(FINISHES.brass, 30, 536, 3, (g) => {
      strokePath(g, "M0-262V262", "#fff", 6);
      for (const end of [-1, 1]) {
        fillPath(g, `M-11 ${end * 264}v${-end * 14}h4v${-end * 16}h14v${end * 16}h4v${end * 14}Z`);
      }
    }),
  dress: proscenium,
  plate: {
    shape: stepped,
    stops: ["#284878", "#101c40", "#080c24"],
    lettering: { outline: "#04061a" },
    wing: () => sprite(100, 44, (g) => place(g, fan(40), -40, 0, { rotation: Math.PI / 2, scale: 0.5 })),
  },
};

const symbols = {
  shape: stepped,
  rim: 6,
  scenery(g, width, height, shade) {
    stave(g, width / 2, 9, "#ffffff70", 70);
    for (const [x, y] of [[-96, -6], [96, 6]]) at(g, x, y, { scale: 0.85, rotation: -0.1 }, () => quavers(g, shade));
  },
  pictures: [
    ["1f941", "teal"],
    ["1f3b9", "orange", { zoom: 0.8, rotation: -0.12 }],
    ["1f3bb", "amber", { zoom: 1.24, rotation: 0.45 }],
    ["1f3ba", "indigo", { zoom: 1.24, rotation: 0.55 }],
    ["1f3b7", "violet", { zoom: 1.08, rotation: 0.3 }],
    ["1f3a4", "pink", { zoom: 1.1, rotation: 0.3 }],
  ],
  letters: {
    behind(g, face) {
      stave(g, 116, 9, `${face[1]}a0`, 60);
      for (const [x, y] of [[-88, -8], [88, 8]]) place(g, brassNotes(34), x, y);
    },
  },
  wild(g) {
    const beams = ["#ffd870", "#70e0ff", "#ffffff"];
    for (const beam of range(9)) {
      searchlight(g, 0, -18, (beam * TAU) / 9, beams[beam % 3], { spread: 0.1, reach: 220, alpha: 0.8 });
    }
    glow(g, 0, -18, 130, "#ffd870", { blend: "source-over" });
    strokePath(g, "M0-130V-90", "#e8e8ff", 4);
    at(g, 0, -10, {}, () => mirrorBall(g, 80));
    mirrored(g, () => [-62, 36].forEach((y) => place(g, brassNotes(30), 102, y, { shadow: true })));
  },
  wings: (g, color) => at(g, 92, -10, {}, () => stave(g, 40, 8, `${color}c0`, 26)),
  scatter: admission,
  bonus: guitarOnRecord,
};

export const world = {
  number: 9, name: "Jazz Harbor", reels: 3, rows: 4, stack: 1, letters: 2,
  finish: FINISHES.brass, paintBackdrop, board, symbols,
  speck: () => brassNotes(24),
};

export default machineJobs(world, miniGameFrames);
