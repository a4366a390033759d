// A lantern-lit pond among misty peaks.
import { at, memoize, place, sprite } from "../../../kit/canvas.js";
import { glow, vignette } from "../../../kit/light.js";
import { noise, range, seeded } from "../../../kit/math.js";
import {
  ellipse, fill, horizontalGradient, polygon, radialGradient, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, orb, sky, stand, strew } from "../builders/backdrop.js";
import { fillPath, mirrored, modelled, strokePath } from "../builders/materials.js";
import { waterfront } from "./city.js";
import { blossom, leaf, spray } from "./flora.js";

export const PALETTE = { light: "#ffe0b0", mid: "#10a088", dark: "#06303a", accent: "#f0303e" };
export const CHERRY = ["#fff", "#ffc0dc", "#f06098"];
const BANK = 520;

/** Paints a tiled roof with upturned eaves at the origin, 120 wide. */
export function eaves(g) {
  const glaze = verticalGradient(g, -32, 2, ["#40d0b0", "#086058"]);
  fillPath(g, "M-60-14Q-32-6-20-32H20Q32-6 60-14Q54 2 38 2H-38Q-54 2-60-14Z", glaze);
  for (const rib of range(9)) {
    strokePath(g, `M${(rib - 4) * 4.6}-30Q${(rib - 4) * 6}-10 ${(rib - 4) * 11} 0`, "#04403890", 1.4);
  }
  strokePath(g, "M-60-14Q-54 2-38 2H38Q54 2 60-14M-21-32H21", "#ffc62e", 3.2);
}

export const pagoda = memoize(() =>
  sprite(200, 330, (g) => {
    for (const floor of range(5)) {
      at(g, 0, 165 - floor * (66 - floor * 3.4), { scale: 1.55 - floor * 0.18 }, () => {
        fillPath(g, "M-30 0V-28H30V0Z", horizontalGradient(g, -30, 30, ["#ff6050", "#d02030", "#801020"]));
        for (const x of [-19, 0, 19]) fillPath(g, `M${x - 5}-5v-15h10v15Z`, "#ffe090");
        at(g, 0, -26, {}, () => eaves(g));
      });
    }
    strokePath(g, "M0-92V-140M-7-106H7M-5-118H5", "#ffc62e", 4);
  }),
);

export const lantern = memoize((size) =>
  modelled(size * 1.1, size * 2.1, size * 0.08, (g) => {
    g.scale(size / 100, size / 100);
    strokePath(g, "M0-100V60", "#ffc62e", 5);
    ellipse(g, 0, 0, 50, 42);
    fill(g, radialGradient(g, -4, 2, 54, ["#ffe890", "#ff5030", "#b81028"]));
    for (const width of [14, 34]) {
      ellipse(g, 0, 0, width, 42);
      stroke(g, "#a0102070", 2.5);
    }
    fillPath(g, "M-22-48H22V-36H-22ZM-22 36H22V48H-22Z", "#ffc62e");
    fillPath(g, "M-5 58H5L11 100H-11Z", PALETTE.accent);
  }, { edge: "#480810" }),
);

/** A lotus flower seen from the side, `size` wide. */
export const lotus = memoize((size) =>
  sprite(size * 1.2, size, (g) => {
    const petal = modelled(size * 0.4, size * 1.5, size * 0.1, (on) => {
      on.scale(size / 100, size / 100);
      const blush = verticalGradient(on, -68, 0, ["#f83890", "#ffb0d8", "#fff8e0"]);
      fillPath(on, "M0 0C-24-14-20-48 0-68C20-48 24-14 0 0", blush);
    }, { edge: "#80104c", strength: 0.5 });
    ellipse(g, 0, size * 0.32, size * 0.52, size * 0.13);
    fill(g, verticalGradient(g, size * 0.2, size * 0.45, ["#80e070", "#108050"]));
    stroke(g, "#06402c", 1.2);
    for (const [rotation, scale] of [[1.3, 0.82], [0.42, 1], [0.88, 0.9], [0, 1.05], [0.4, 0.7]]) {
      mirrored(g, () => place(g, petal, 0, size * 0.3, { rotation, scale }));
    }
  }),
);

export const bamboo = memoize((height) =>
  sprite(130, height, (g) => {
    for (let y = height / 2, joint = 0; y > -height / 2; y -= 62, joint++) {
      roundRect(g, 0, y - 31, 13, 60, 4);
      fill(g, horizontalGradient(g, -7, 7, ["#58a830", "#c0e868", "#20682c"]));
      stroke(g, "#0c3c20", 1);
      const side = joint % 2 ? 1 : -1;
      if (joint > 1) spray(g, leaf(52, ["#b0e860", "#48a838", "#186030"], 0.36), 0, y, side * 0.7, side * 1.7, 3);
    }
  }),
);

function karsts(g, foot, tallest, color, seed) {
  const random = seeded(seed);
  for (let x = random(60); x < WIDTH + 60; x += random(90, 170)) {
    const [height, girth] = [tallest * random(0.55, 1), random(60, 100)];
    const crest = range(61).map((step) => {
      const across = step / 30 - 1;
      return [x + across * girth, foot - height * (1 - Math.abs(across) ** 2.4) + noise(step / 2.5, x) * 22];
    });
    polygon(g, crest);
    fill(g, verticalGradient(g, foot - height, foot, [color, [0.45, `${color}d0`], `${PALETTE.light}20`]));
  }
}

function farBank(g) {
  sky(g, ["#188890", [0.22, "#78c8b0"], [0.45, PALETTE.light], [0.7, "#ffb890"], "#ffb890"]);
  orb(g, 420, 150, 56, "#ffb070");
  karsts(g, 480, 400, "#70b8a8", 3);
  karsts(g, 520, 310, "#389088", 7);
  karsts(g, 560, 190, "#14685c", 2);
  stand(g, pagoda(), 860, BANK + 2, { scale: 1.2, haze: [PALETTE.light, 0.15] });
  stand(g, pagoda(), 1262, BANK + 2, { scale: 0.66 });
  strokePath(g, "M330 522Q480 400 630 522", "#a81828", 16);
  strokePath(g, "M330 494Q480 372 630 494", PALETTE.accent, 5);
  for (const post of range(9)) {
    strokePath(g, `M${330 + post * 37.5} ${520 - 244 * (post / 8) * (1 - post / 8)}v-32`, PALETTE.accent, 5);
  }
}

function cherryBough(g) {
  const random = seeded(6);
  strokePath(g, "M0 150Q-70 130-120 70T-330 40M-60 126Q-50 190-74 230M-150 50Q-170 80-230 88", "#4a2420", 7);
  const clusters = [[-20, 140], [-56, 170], [-70, 222], [-90, 100], [-150, 48], [-220, 84], [-250, 36], [-320, 40]];
  for (const [x, y] of clusters) {
    for (const index of range(6)) {
      const spot = [x + random(-24, 24), y + random(-22, 22)];
      place(g, blossom(11, CHERRY), ...spot, { scale: random(0.6, 1.1), rotation: index });
    }
  }
}

export function paintBackdrop(g) {
  waterfront(g, BANK, [PALETTE.mid, PALETTE.dark], farBank);
  strew(26, 550, 720, (x, y, random) => {
    ellipse(g, x, y, random(20, 32), 8);
    fill(g, verticalGradient(g, y - 8, y + 8, ["#80d868", "#188850"]));
    stroke(g, "#06402c", 1);
  });
  for (const [x, y, scale] of [[52, 580, 1], [1262, 574, 0.9], [250, 622, 0.7], [1060, 622, 0.7], [CENTRE, 670, 0.8]]) {
    glow(g, x, y, 70 * scale, "#ffc0a0", { alpha: 0.4 });
    place(g, lotus(76), x, y, { scale });
  }
  stand(g, bamboo(620), 22, 560, { rotation: 0.02 });
  stand(g, bamboo(620), 70, 540, { rotation: 0.05, scale: 0.85, flip: true, haze: ["#389088", 0.35] });
  at(g, WIDTH, 0, {}, () => cherryBough(g));
  for (const [x, y, size] of [[330, 40, 40], [520, 28, 32], [800, 30, 34]]) {
    glow(g, x, y, size * 1.6, "#ff9040", { alpha: 0.5, blend: "source-over" });
    place(g, lantern(size), x, y);
  }
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.3);
}
