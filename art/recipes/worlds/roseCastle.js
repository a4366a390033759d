// Machine 8: turrets, shields and climbing roses.
import { at, place, sprite } from "../../kit/canvas.js";
import { curl } from "../../kit/gold.js";
import { PORTRAIT, icon } from "../../kit/icons.js";
import { glow, sparkle } from "../../kit/light.js";
import { mix } from "../../kit/math.js";
import { ellipse, fill, horizontalGradient, star, stroke, verticalGradient } from "../../kit/shapes.js";
import { pearl } from "../../kit/treasure.js";
import { frames as miniGameFrames } from "../minigames/pieces/game8.js";
import { PILLAR_X, along, column, wallpaper } from "./builders/board.js";
import { machineJobs } from "./builders/machine.js";
import { cast, fillPath, FINISHES, modelled, strokePath, TIGHT_SHADOW } from "./builders/materials.js";
import { rounded, shield } from "./builders/outlines.js";
import { leaf, spray, vine } from "./scenery/flora.js";
import { MASONRY, PINK_ROSE, RED_ROSE, paintBackdrop, petal, rose, turretRoof } from "./scenery/roseCastle.js";

const HEART = "M0 5C-9-1-5-8 0-3C5-8 9-1 0 5Z";

function posy(radius, stops = RED_ROSE) {
  return sprite(radius * 3.6, radius * 3.6, (g) => {
    spray(g, leaf(radius * 1.6), 0, 0, -1.9, 1.9, 2);
    place(g, rose(radius, stops));
  });
}

function turret(g) {
  const top = modelled(90, 130, 4, (on) => {
    fillPath(on, "M-27 18H27V38L19 50H-19L-27 38Z", horizontalGradient(on, -27, 27, MASONRY));
    for (const x of [-15, 0, 15]) strokePath(on, `M${x} 31V38`, "#783878", 5);
    at(on, 0, 20, { scale: 0.66 }, () => turretRoof(on));
  }, { edge: "#380a38" });
  place(g, top, PILLAR_X, -240, { shadow: true });
  vine(g, (share) => [PILLAR_X + Math.sin(share * 13) * 15, mix(260, -160, share)], 18, leaf(21), 3);
  along(160, 80, (y, index) => {
    const [stops, offset] = index % 2 ? [PINK_ROSE, 9] : [RED_ROSE, -5];
    place(g, rose(15, stops), PILLAR_X + offset, y + 20, { shadow: TIGHT_SHADOW });
  });
  place(g, posy(18, PINK_ROSE), PILLAR_X - 42, 277, { shadow: true });
  place(g, posy(30), PILLAR_X, 262, { rotation: -0.6, shadow: true });
}

function princess(g) {
  const gown = modelled(170, 393, 14, (on) => {
    const skirt = "M-34-42H34L25-6C60 14 84 90 88 170H-88C-84 90-60 14-25-6Z";
    fillPath(on, skirt, verticalGradient(on, -40, 160, ["#9860e8", "#c090ff", "#7038d0"]));
    fillPath(on, "M0-2C22 40 44 100 48 170H-48C-44 100-22 40 0-2Z", verticalGradient(on, 0, 160, ["#fff", "#ffc8e4"]));
    strokePath(on, "M-16 44Q0 54 16 44M-30 80Q0 96 30 80M-40 116Q0 136 40 116", "#f080b8", 3);
    strokePath(on, "M-24 10Q-56 70-62 170M24 10Q56 70 62 170", "#5020a870", 3);
    strokePath(on, "M0-2C22 40 44 100 48 170M0-2C-22 40-44 100-48 170M-25-6L0 2 25-6", "#ffd24a", 4);
  }, { edge: "#1a0b38", softness: 3 });
  const sleeves = (on) => strokePath(on, "M-46-46Q-52-12-6 0M46-46Q52-12 6 0", "#fff0f8", 13);
  const arms = modelled(170, 160, 6, sleeves, { edge: "#1a0b38" });
  // Lace hides the edge where the portrait ends.
  const lace = modelled(140, 40, 4, (on) =>
    along(52, 10.4, (x) => {
      ellipse(on, x, 5 - Math.abs(x) * 0.12, 7, 9);
      fill(on, "#ffd8ec");
    }), { edge: "#5a2078" });
  glow(g, 0, -90, 110, "#ffd870", { blend: "source-over" });
  place(g, gown, 0, 20, { shadow: true });
  place(g, arms, 0, 14, { shadow: TIGHT_SHADOW });
  place(g, icon("1f478-1f3fc", 152, PORTRAIT), 0, -88, { shadow: TIGHT_SHADOW });
  place(g, lace, 0, -24, { shadow: TIGHT_SHADOW });
  place(g, posy(19), 0, 12, { shadow: TIGHT_SHADOW });
  for (const [x, y] of [[-48, 100], [50, 80]]) sparkle(g, x, y, 9);
}

const board = {
  glass: ["#1c041c", "#480c3c", "#7c1858"],
  etching: (g) =>
    wallpaper(58, 42, (x, y) => {
      star(g, x, y, 42, 29, 2);
      stroke(g, "#ffb0c812", 1.5);
      at(g, x, y, {}, () => fillPath(g, HEART, "#ffb0c81a"));
    }),
  band: ["#a82060", "#781448"],
  inlay: (g) =>
    along(480, 32, (x) => {
      at(g, x, 0.5, {}, () => fillPath(g, HEART, "#ffd0dc"));
      pearl(g, x + 16, 0, 2.8);
    }),
  pillar: () =>
    column(38, MASONRY, (g) =>
      along(264, 16, (y, index) =>
        strokePath(g, `M-19 ${y}q19 5 38 0M${index % 2 ? -7 : 7} ${y + 2}v16`, "#78387870", 1.3),
      ),
    ),
  dress: turret,
  plate: {
    shape: rounded,
    stops: ["#f05090", "#b81858", "#700c3c"],
    lettering: { outline: "#480624", face: ["#fff", "#fff0e0", "#ffc8a0"] },
    wing: () =>
      sprite(130, 60, (g) => {
        place(g, cast(FINISHES.roseGold, 130, 44, 3, (mould) => curl(mould, 14, 0, 12, 1, Math.PI * 0.9, 5.5)));
        place(g, posy(15), -30, 1);
      }),
  },
};

const symbols = {
  shape: shield,
  scenery(g, width, height, shade) {
    for (const x of [-58, 58]) {
      const tower = "M-8 60V0H-12L0-30 12 0H8V60Z";
      at(g, x, -2, { alpha: 0.5 }, () => fillPath(g, tower, shade));
    }
  },
  trim(g, width, height) {
    for (const x of [-width / 2, width / 2]) pearl(g, x, 7 - height / 2, 5.5);
  },
  pictures: [
    ["1f380", "lime", { zoom: 0.8 }],
    ["1f48c", "violet", { zoom: 0.78, rotation: -0.15 }],
    ["1f942", "pink", { zoom: 0.86 }],
    ["1f9a2", "teal", { zoom: 0.84 }],
    ["1f48d", "indigo", { zoom: 0.9, rotation: 0.25 }],
    ["1f3f0", "amber", { zoom: 0.88 }],
  ],
  letters: { charm: (size) => posy(size * 0.42) },
  wild: princess,
  scatter: (size) => icon("1f496", size * 1.05),
  bonus: (size) => posy(size * 0.46),
};

export const world = {
  number: 8, name: "Rose Castle", reels: 5, rows: 4, stack: 2, letters: 4,
  finish: FINISHES.roseGold, paintBackdrop, board, symbols,
  speck: () => sprite(30, 30, (g) => petal(g, 0, 0, 12, 0.4)),
};

export default machineJobs(world, miniGameFrames);
