// A castle in the moonlight, seen from its rose garden.
import { at, memoize, place, sprite } from "../../../kit/canvas.js";
import { glow, vignette } from "../../../kit/light.js";
import { TAU, range, seeded } from "../../../kit/math.js";
import { cloud, ridge } from "../../../kit/scenery.js";
import { ellipse, fill, horizontalGradient, radialGradient, roundRect, stroke } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, orb, sky, stand, stars, strew } from "../builders/backdrop.js";
import { fillPath, modelled, strokePath } from "../builders/materials.js";
import { foliage } from "./flora.js";

export const PALETTE = { light: "#ffd8c8", mid: "#c8407a", dark: "#380a38", accent: "#7ad04a" };
export const RED_ROSE = ["#ff7a88", "#e01840", "#640420"];
export const PINK_ROSE = ["#ffe8f0", "#ff88b8", "#a82868"];
export const MASONRY = ["#d8a8c8", "#fff0ec", "#e8b8d0", "#8a5090"];

/** An open rose seen from the front. */
export const rose = memoize((radius, stops = RED_ROSE) =>
  modelled(radius * 2.2, radius * 2.2, radius * 0.2, (g) => {
    for (const [whorl, [reach, petals]] of [[1, 6], [0.76, 5], [0.54, 4], [0.34, 3], [0.18, 2]].entries()) {
      for (const petal of range(petals)) {
        at(g, 0, 0, { rotation: (petal * TAU) / petals + whorl * 0.7, scale: (radius * reach) / 50 }, () => {
          ellipse(g, 0, -24, 31, 26);
          fill(g, radialGradient(g, 0, 0, 52, [[0.35, stops[2]], [0.72, stops[1]], stops[0]]));
          stroke(g, `${stops[2]}c0`, 1.8 / reach);
        });
      }
    }
  }, { edge: "#380418", strength: 0.4 }),
);

export function petal(g, x, y, size, rotation) {
  const paint = radialGradient(g, 0, -6, 18, ["#ffb0c8", "#f03870", "#a01040"]);
  at(g, x, y, { rotation, scale: size / 10 }, () => fillPath(g, "M0 10C-14 2-10-12 0-8C8-13 13 0 0 10Z", paint));
}

/** A pointed roof with its eaves at the origin, 100 wide. */
export function turretRoof(g, stops = ["#8868e8", "#a890ff", "#4828a0", "#281060"]) {
  fillPath(g, "M-50 0Q-16-44 0-120Q16-44 50 0Q0 14-50 0Z", horizontalGradient(g, -44, 44, stops));
  strokePath(g, "M-35-22Q0-10 35-22M-23-46Q0-37 23-46M-13-72Q0-66 13-72", `${stops[3]}70`, 2.5);
}

export const castle = memoize(() =>
  sprite(400, 460, (g) => {
    const wall = (x, width, height) => {
      const paint = horizontalGradient(g, x - width / 2, x + width / 2, MASONRY);
      for (const merlon of range(Math.floor(width / 14))) {
        roundRect(g, x - width / 2 + 7 + merlon * 14, 228 - height, 9, 14);
        fill(g, paint);
      }
      roundRect(g, x, 230 - height / 2, width, height);
      fill(g, paint);
    };
    const tower = (x, width, height) => {
      wall(x, width, height);
      at(g, x, 232 - height, { scale: width / 72 }, () => {
        strokePath(g, "M0-116V-150", "#ffd890", 3);
        fillPath(g, "M1-150L34-141 1-130Z", "#ff5080");
        turretRoof(g);
      });
      for (let y = 268 - height; y < 190; y += 56) {
        glow(g, x, y - 8, 20, "#ffc060", { alpha: 0.5 });
        at(g, x, y, {}, () => fillPath(g, "M-5 0V-13Q0-24 5-13V0Z", "#ffc840"));
      }
    };
    for (const side of [-1, 1]) tower(side * 62, 36, 255 + side * 14);
    tower(0, 56, 330);
    wall(0, 322, 110);
    for (const side of [-1, 1]) tower(side * 160, 50, 160);
    wall(0, 112, 150);
    fillPath(g, "M-26 230V176Q0 136 26 176V230Z", radialGradient(g, 0, 230, 80, ["#ffe090", "#c85030", "#501040"]));
  }),
);

export const roseBush = memoize((width, height, seed) =>
  sprite(width + 30, height + 30, (g) => {
    const random = seeded(seed);
    place(g, foliage(width, height, ["#78c058", "#38884c", "#1c5440", "#102c34"], seed, 8));
    for (const index of range(Math.round((width * height) / 1500))) {
      const [angle, out] = [index * 2.4, Math.sqrt((index + 0.5) / ((width * height) / 1500)) * 0.42];
      const bloom = rose(13, index % 3 ? RED_ROSE : PINK_ROSE);
      place(g, bloom, Math.cos(angle) * out * width, Math.sin(angle) * out * height, { scale: random(0.65, 1) });
    }
  }),
);

export function paintBackdrop(g) {
  sky(g, ["#1c0c48", [0.25, "#582078"], [0.52, "#d058a0"], [0.72, PALETTE.light], PALETTE.light]);
  stars(g, 340);
  orb(g, 54, 140, 44, "#ffd8e8");
  const bank = cloud(300, 90, 4, ["#8040a0", "#d880c0", "#ffe0e8"]);
  for (const [x, y] of [[60, 215], [340, 340], [930, 70], [1010, 330], [1290, 160]]) {
    place(g, bank, x, y, { alpha: 0.85 });
  }
  ridge(g, WIDTH, HEIGHT, 480, ["#a858a8", "#683080"], { relief: 110, span: 160, bowl: 50, blur: 2 });
  stand(g, castle(), CENTRE, 580, { scale: 1.24, haze: ["#b050a8", 0.22] });
  stand(g, castle(), 1268, 520, { scale: 0.56, haze: ["#b050a8", 0.12] });
  ridge(g, WIDTH, HEIGHT, 560, ["#3c7858", "#182840"], { relief: 30, span: 200, bowl: 90, seed: 2 });
  const gravel = radialGradient(g, CENTRE, 550, 260, ["#ffe0c8", "#98608c"]);
  fillPath(g, `M625 556H685Q720 640 860 ${HEIGHT}H450Q590 640 625 556Z`, gravel);
  for (const step of range(9)) {
    place(g, roseBush(74, 84, step % 3), 50 - step * step * 0.5, 600 - step * 36);
  }
  for (const [x, y] of [[40, 630], [1280, 630], [200, 668], [1110, 668], [360, 668], [950, 668]]) {
    stand(g, roseBush(170, 110, 5), x, y, { shadow: true, flip: x > CENTRE });
  }
  strew(44, 30, 620, (x, y, random) => petal(g, x, y, random(3.5, 8), random(TAU)));
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.3);
}
