// A palace among dunes at dusk.
import { at, clipped, memoize, place, sprite } from "../../../kit/canvas.js";
import { tint } from "../../../kit/effects.js";
import { gold } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { glow, vignette } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { cloud } from "../../../kit/scenery.js";
import {
  ellipse, fill, horizontalGradient, polygon, polyline, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, orb, sky, stand, stars } from "../builders/backdrop.js";
import { fillPath, modelled, strokePath } from "../builders/materials.js";
import { palm } from "./flora.js";

export const PALETTE = { light: "#ffd070", mid: "#d8602a", dark: "#3a1050", accent: "#10a8c8" };
export const TURQUOISE = ["#8af4f0", PALETTE.accent, "#085080"];
export const DOME = "M-30 40C-66 10-44-22-18-36Q-3-46 0-60Q3-46 18-36C44-22 66 10 30 40Z";
const DOOR = "M-10 0V-20Q-10-28 0-35Q10-28 10-20V0Z";

export const onionDome = memoize((width, stops = TURQUOISE) =>
  modelled(width * 1.1, width * 1.5, width * 0.3, (g) => {
    g.scale(width / 100, width / 100);
    fillPath(g, DOME, verticalGradient(g, -60, 40, stops));
    strokePath(g, "M-15 39C-38 0-10-24 0-50C10-24 38 0 15 39M0-50V39", "#ffe08ab0", 2.6);
    strokePath(g, "M-31 41H31M0-54V-68", "#ffc62e", 8);
  }, { edge: "#3a1030", softness: 3 }),
);

export const palace = memoize(() =>
  sprite(420, 320, (g) => {
    const hall = (x, width, height, domeWidth, stops) => {
      roundRect(g, x, 160 - height / 2, width, height);
      fill(g, horizontalGradient(g, x - width / 2, x + width / 2, ["#ffd8a0", "#e89060", "#8a3c60"]));
      roundRect(g, x, 164 - height, width + 8, 7, 2);
      fill(g, "#ffe0a8");
      for (let y = 204 - height; y < 160; y += 48) {
        for (const slot of width > 50 ? [-1, 0, 1] : [0]) {
          at(g, x + slot * width * 0.3, y, { scale: 0.66 }, () => fillPath(g, DOOR, slot ? "#5a1c50" : "#fff0a0"));
        }
      }
      place(g, onionDome(domeWidth, stops), x, 160 - height - domeWidth * 0.42);
    };
    const gilt = ["#fff2a0", "#ffb020", "#b8500c"];
    for (const side of [-1, 1]) {
      hall(side * 170, 24, 230, 42, gilt);
      hall(side * 105, 84, 110, 76, TURQUOISE);
    }
    hall(0, 124, 160, 132, gilt);
  }),
);

/** The genie's lamp, `size` wide. */
export const lamp = memoize((size) =>
  gold(size + 6, size * 0.8, size * 0.1, (g) => {
    g.scale(size / 100, size / 100);
    fillPath(g, "M-48-16C-34-14-30-2-18-4H28C32 14 16 21 6 22L18 33H-14L-3 22C-30 20-34 0-48-16Z");
    fillPath(g, "M-12-6C-10-21 18-21 20-6ZM-1-24a5 5 0 1 1 10 0a5 5 0 1 1-10 0");
    strokePath(g, "M27-2C40-24 58 0 24 13", "#fff", 5.5);
  }),
);

function dunes(g, y, height, span, phase, [lit, body, shade]) {
  const crestAt = (x) => y - height * (1 - Math.abs(Math.sin(x / span + phase)) ** 1.25);
  const crest = range(WIDTH + 1).map((x) => [x, crestAt(x)]);
  const outline = () => polygon(g, [[0, HEIGHT], ...crest, [WIDTH, HEIGHT]]);
  outline();
  fill(g, verticalGradient(g, y - height, y + 120, [lit, body]));
  clipped(g, outline, () => {
    for (let peak = -phase * span; peak < WIDTH + span; peak += Math.PI * span) {
      const lee = `M0-8C-30 ${height * 0.6} 80 ${height} 0 ${height * 2.4}H${span * 1.5}V-8Z`;
      const paint = horizontalGradient(g, 0, span * 1.5, [shade, `${shade}00`]);
      at(g, peak, y - height, {}, () => fillPath(g, lee, paint));
    }
    for (const ripple of range(12)) {
      const wobble = (x) => crestAt(x) * 0.4 + y * 0.6 + ripple * 12 + Math.sin(x / 23 + ripple * 2) * 2.5;
      polyline(g, range(132).map((step) => [step * 10, wobble(step * 10)]));
      stroke(g, `${lit}38`, 1.5);
    }
  });
}

export function paintBackdrop(g) {
  sky(g, ["#2a0c58", [0.18, "#7a2488"], [0.38, "#f0606a"], [0.55, "#ffb050"], PALETTE.light]);
  stars(g, 220);
  orb(g, 66, 372, 44, "#ffe890");
  const wisp = cloud(320, 46, 3, ["#a83888", "#f06a80", "#ffd098"]);
  for (const [x, y] of [[70, 270], [470, 70], [930, 110], [1250, 200]]) place(g, wisp, x, y, { alpha: 0.8 });
  const crescent = sprite(70, 70, (on) => fillPath(on, "M8-28A29 29 0 1 0 26 14A25 25 0 0 1 8-28", "#fff4c0"));
  glow(g, 1262, 120, 70, "#ffd8a0", { alpha: 0.4 });
  place(g, crescent, 1262, 120, { scale: 0.8 });
  dunes(g, 450, 46, 90, 1, ["#f89060", "#c04868", "#902c70"]);
  stand(g, palace(), CENTRE, 536, { scale: 1.45, haze: ["#e06070", 0.3] });
  stand(g, palace(), 1268, 526, { scale: 0.62, haze: ["#e06070", 0.12] });
  dunes(g, 530, 70, 130, 2.7, ["#ffc060", PALETTE.mid, "#983058"]);
  const camel = tint(icon("1f42a", 30, { outlineWidth: 0 }), "#5a1440");
  for (const [x, y] of [[34, 462], [64, 461], [470, 470], [500, 478]]) stand(g, camel, x, y + 4, { flip: true });
  dunes(g, 640, 70, 170, 1.7, ["#ffd478", "#d8702c", "#a03c40"]);
  const tree = palm(330, ["#a8c840", "#2c7a3c", "#143a38"]);
  stand(g, tree, 14, 620, { scale: 1.3 });
  stand(g, tree, 1310, 650, { flip: true, scale: 0.55 });
  for (const [code, x, y, size] of [["1f3fa", 62, 618, 74], ["1f335", 1262, 618, 96], ["1f335", 215, 650, 60]]) {
    ellipse(g, x + 14, y - 8, size * 0.45, 7);
    fill(g, "#70204870");
    stand(g, icon(code, size, { outlineWidth: 1 }), x, y);
  }
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.3);
}
