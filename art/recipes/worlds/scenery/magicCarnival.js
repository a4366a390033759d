// A fairground at night.
import { at, clipped, memoize, place, sprite } from "../../../kit/canvas.js";
import { glow, vignette } from "../../../kit/light.js";
import { TAU, range } from "../../../kit/math.js";
import { ridge } from "../../../kit/scenery.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, polyline, radialGradient, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stand, stars, strew } from "../builders/backdrop.js";
import { fillPath, strokePath } from "../builders/materials.js";
import { bulb, garland, searchlight } from "./lamps.js";

export const PALETTE = { light: "#ffcf6a", mid: "#c4203a", dark: "#2a0620", accent: "#38c4ff" };
export const FESTIVE = ["#ff3a50", "#ffd23a", PALETTE.accent, "#58e060", "#d060ff"];

export const bigTop = memoize(() =>
  sprite(440, 380, (g) => {
    const stripe = (index) => (index % 2 ? "#fff0d8" : "#e02440");
    const shading = horizontalGradient(g, -210, 210, ["#30042870", [0.35, "#30042800"], "#300428a0"]);
    for (const index of range(12)) {
      roundRect(g, (index - 5.5) * 31, 120, 31.5, 140);
      fill(g, stripe(index + 1));
    }
    roundRect(g, 0, 120, 372, 140);
    fill(g, verticalGradient(g, 50, 190, ["#300428b0", "#30042810"]));
    const inside = radialGradient(g, 0, 190, 130, ["#fff8c0", "#ff9a20", "#701020"]);
    fillPath(g, "M0 66Q-12 150-58 190H58Q12 150 0 66Z", inside);
    for (const index of range(12)) {
      const [left, right] = [(index - 6) * 35, (index - 5) * 35];
      const panel = `M0-140Q${left * 0.3}-20 ${left} 46A17.5 20 0 0 0 ${right} 46Q${right * 0.3}-20 0-140Z`;
      fillPath(g, panel, stripe(index));
      fillPath(g, panel, shading);
    }
    strokePath(g, "M-210 46H210M0-136V-184", "#ffc62e", 4);
    fillPath(g, "M2-184Q24-186 46-172Q24-170 2-158Z", PALETTE.accent);
    for (const index of range(13)) bulb(g, (index - 6) * 34, 46, 3.6);
  }),
);

export const ferrisWheel = memoize((radius) =>
  sprite(radius * 2 + 60, radius * 2 + 120, (g) => {
    const spoke = (index, share) => [Math.cos, Math.sin].map((part) => part((index * TAU) / 14) * radius * share);
    polyline(g, [[-radius * 0.45, radius + 60], [0, 0], [radius * 0.45, radius + 60]]);
    stroke(g, "#6a3890", 9);
    for (const share of [1, 0.86, 0.45]) {
      ellipse(g, 0, 0, radius * share);
      stroke(g, "#e8a0d8", 2.5);
    }
    for (const index of range(14)) {
      const color = FESTIVE[index % FESTIVE.length];
      polyline(g, [[0, 0], spoke(index, 1)]);
      stroke(g, "#c080d0", 2);
      for (const share of [0.25, 0.45, 0.65, 0.86]) bulb(g, ...spoke(index, share), 2.4, color);
      bulb(g, ...spoke(index + 0.5, 1), 3);
      at(g, ...spoke(index, 1), {}, () => {
        fillPath(g, "M-11 6H11V18H-11Z", "#ffe9a0");
        fillPath(g, "M-15 7Q0-8 15 7ZM-14 16H14Q14 29 0 29Q-14 29-14 16Z", color);
      });
    }
    bulb(g, 0, 0, 12);
  }),
);

export function balloon(g, x, y, radius, color) {
  ellipse(g, x, y, radius, radius * 1.18);
  fill(g, color);
  const sheen = ["#fffd", [0.25, "#fff1"], [0.5, "#0000"], "#200030b0"];
  fill(g, radialGradient(g, x - radius * 0.35, y - radius * 0.5, radius * 1.8, sheen));
}

function firework(g, x, y, radius, color) {
  glow(g, x, y, radius * 1.3, color, { alpha: 0.35 });
  for (const index of range(36)) {
    const [angle, reach] = [(index * TAU) / 36, radius * (index % 2 ? 1 : 0.7)];
    const along = (share) => [x + Math.cos(angle) * reach * share, y + (Math.sin(angle) * reach + share * 6) * share];
    polyline(g, [0.2, 0.6, 1].map(along));
    stroke(g, radialGradient(g, x, y, reach, [`${color}00`, color]), 1.5);
    bulb(g, ...along(1), 1.2, color);
  }
}

export function paintBackdrop(g) {
  sky(g, ["#140838", [0.35, "#48146a"], [0.62, "#c0306a"], [0.78, "#ff9050"], PALETTE.dark]);
  stars(g, 380);
  for (const [x, y, index] of [[1262, 130, 2], [330, 50, 1], [960, 56, 4], [60, 100, 0]]) {
    firework(g, x, y, 56, FESTIVE[index]);
  }
  for (const [x, angle] of [[200, -0.3], [480, 0.3], [830, -0.3], [1110, 0.3]]) {
    searchlight(g, x, 600, angle, "#ffe0b0");
  }
  ridge(g, WIDTH, HEIGHT, 530, ["#58184c", PALETTE.dark], { relief: 60, span: 30, blur: 1.5 });
  place(g, ferrisWheel(165), 110, 370);
  clipped(g, () => roundRect(g, CENTRE, 660, WIDTH, 160), () => {
    flood(g, verticalGradient(g, 580, HEIGHT, ["#a04840", "#38102c"]));
    for (const index of range(30)) {
      polygon(g, [[CENTRE, 440], [index * 240 - 2900, HEIGHT], [index * 240 - 2780, HEIGHT]]);
      fill(g, "#ffc06020");
    }
    glow(g, CENTRE, 600, 520, PALETTE.light, { alpha: 0.5, stretchY: 0.2 });
  });
  stand(g, bigTop(), CENTRE, 592, { scale: 1.5 });
  stand(g, bigTop(), 1270, 604, { scale: 0.48 });
  stand(g, bigTop(), 30, 610, { scale: 0.3 });
  [[1250, 270], [1284, 290], [1244, 318], [1272, 336]].forEach(([x, y], index) => {
    strokePath(g, `M${x} ${y}Q${x} 400 1236 470`, "#ffe0d0a0", 1);
    balloon(g, x, y, 19, FESTIVE[index]);
  });
  const pennant = (x, y, index) => at(g, x, y, {}, () => fillPath(g, "M-11 0H11L0 26Z", FESTIVE[index % 5]));
  for (const edge of [0, WIDTH]) {
    garland(g, [edge, 20], [CENTRE, 30], 36, 22, pennant);
    garland(g, [edge, 170], [CENTRE, 50], 40, 30, (x, y) => bulb(g, x, y + 3, 4));
  }
  strew(90, 600, 730, (x, y, random, index) => {
    ellipse(g, x, y, 3.5, 1.6, random(3));
    fill(g, FESTIVE[index % 5]);
  });
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.35);
}
