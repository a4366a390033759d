// Ruins in the jungle, under a waking volcano.
import { at, blurred, memoize, place, sprite } from "../../../kit/canvas.js";
import { icon } from "../../../kit/icons.js";
import { glow, vignette } from "../../../kit/light.js";
import { noise, range } from "../../../kit/math.js";
import { cloud, ridge } from "../../../kit/scenery.js";
import {
  fill, horizontalGradient, polygon, polyline, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stand, strew } from "../builders/backdrop.js";
import { fillPath, mirrored, modelled, strokePath } from "../builders/materials.js";
import { fern, foliage, leaf, palm, spray, vine } from "./flora.js";

export const PALETTE = { light: "#ffb050", mid: "#3a8a2a", dark: "#1a200c", accent: "#ff4a1a" };
export const STONE = ["#d0c090", "#98905c", "#585434"];
export const WEATHERED = { edge: "#1c180c", roughness: 4, grain: 9, shine: 0.05 };

/** A carved head with burning eyes, `width` across and 1.25 times as high. */
export const idol = memoize((width, stops = STONE, eyes = "#ff7a1a") =>
  sprite(width * 1.2, width * 1.35, (g) => {
    const carve = (bevel, draw) => {
      const scaled = (on) => {
        on.scale(width / 100, width / 100);
        mirrored(on, () => draw(on, verticalGradient(on, -60, 70, stops)));
      };
      const options = { ...WEATHERED, roughness: width / 30 };
      const relief = modelled(width * 1.15, width * 1.3, (bevel * width) / 100, scaled, options);
      place(g, relief, 0, 0, { shadow: { blur: 1, drop: 2 } });
    };
    carve(9, (on, paint) => {
      fillPath(on, "M-1-60H38L46-52V-22H54V18H46V52L36 61H-1Z", paint);
      fillPath(on, "M8-22H38V-2H8ZM-1 24H34V48H-1Z", "#20140c");
      strokePath(on, "M0-42L8-52 16-42 24-52 32-42", "#302810", 3);
    });
    carve(4, (on, paint) => {
      fillPath(on, "M-1-24L42-36V-24L8-16 16 16H-1Z", paint);
      fillPath(on, "M1 26H13V36H1ZM17 26H30L24 44Z", "#f0e8c8");
    });
    mirrored(g, () => {
      glow(g, width * 0.25, -width * 0.11, width * 0.2, eyes);
      glow(g, width * 0.25, -width * 0.11, width * 0.09, "#ffffc0");
    });
  }),
);

/** Paints a flame that stands on the origin, about 60 high. */
export function flame(g) {
  const tongue = "M0 0C-26-4-18-26-12-36Q-9-26-5-28Q-8-46 4-62Q4-44 13-34Q15-38 15-42C26-22 22-2 0 0Z";
  glow(g, 0, -22, 48, "#ff7a1a", { blend: "source-over", alpha: 0.9 });
  fillPath(g, tongue, verticalGradient(g, -60, 0, [PALETTE.accent, "#ffa020"]));
  at(g, 0, 0, { scale: 0.62 }, () => fillPath(g, tongue, verticalGradient(g, -60, 0, ["#ffd030", "#fffbe0"])));
}

export const temple = memoize(() =>
  modelled(360, 240, 5, (g) => {
    for (const tier of range(6)) {
      roundRect(g, 0, 104 - tier * 30, 350 - tier * 50, 28, 3);
      fill(g, horizontalGradient(g, -170, 170, STONE));
    }
    fillPath(g, "M-34-62V-106H-42V-116H42V-106H34V-62Z", STONE[1]);
    fillPath(g, "M-12-62V-94H12V-62Z", "#ffa030");
    fillPath(g, "M-20-60H20L40 118H-40Z", STONE[0]);
    for (const step of range(18)) {
      strokePath(g, `M${-19 - step * 1.1} ${step * 10 - 54}H${19 + step * 1.1}`, STONE[2], 2);
    }
  }, WEATHERED),
);

/** Paints a volcano with its crater at the origin, 400 high. */
export function volcano(g) {
  const girth = (step) => 34 + step * 4 + step ** 2 * 0.16;
  const flank = (lean, seed) =>
    range(41).map((step) => [lean * girth(step) + (noise(step / 3, seed) - 0.5) * step, step * 10]);
  const smoke = cloud(240, 130, 3, ["#ff7030", "#903030", "#583040"]);
  for (const [x, y, scale] of [[70, -170, 1.3], [20, -100, 0.9], [0, -44, 0.55]]) place(g, smoke, x, y, { scale });
  glow(g, 0, 0, 190, PALETTE.accent);
  polygon(g, [...flank(-1, 1).reverse(), [-10, 8], [12, 3], ...flank(1, 2)]);
  fill(g, verticalGradient(g, 0, 400, ["#58202c", "#40203c", "#904840"]));
  for (const lean of [-0.7, -0.25, 0.3, 0.75]) {
    polygon(g, [...flank(lean, lean + 4), ...flank(lean + 0.2, lean + 7).reverse()]);
    fill(g, "#18082030");
  }
  for (const [lean, length] of [[-0.55, 20], [-0.1, 30], [0.45, 24]]) {
    const paint = verticalGradient(g, 0, length * 10, ["#fff0a0", "#ff8010", "#ff301000"]);
    polyline(g, flank(lean, lean + 2).slice(1, length));
    blurred(g, 4, () => stroke(g, paint, 13));
    stroke(g, paint, 5);
  }
  glow(g, 0, 2, 60, "#ffd040", { stretchY: 0.5 });
}

export function paintBackdrop(g) {
  sky(g, ["#38102c", [0.22, "#a02c30"], [0.45, "#ff7830"], [0.62, "#ffc860"], PALETTE.light]);
  at(g, 720, 150, {}, () => volcano(g));
  at(g, 1262, 250, { scale: 0.6 }, () => volcano(g));
  ridge(g, WIDTH, HEIGHT, 480, ["#787030", "#304820"], { relief: 70, span: 24, bowl: 30, blur: 1.5 });
  const tree = palm(300, ["#90b838", "#306c28", "#143018"]);
  for (const x of [150, 520, 940, 1130]) {
    stand(g, tree, x, 560, { scale: 0.6, flip: x > CENTRE, haze: ["#886030", 0.55] });
  }
  stand(g, temple(), 340, 580, { haze: ["#c07030", 0.25] });
  const bush = foliage(240, 110, ["#98c040", "#48882c", "#245420", "#142c14"], 2, 10);
  for (const index of range(9)) place(g, bush, index * 166, 590 - (index % 8 ? 0 : 70), { flip: index % 2 });
  ridge(g, WIDTH, HEIGHT, 620, ["#486828", PALETTE.dark], { relief: 24, span: 120 });
  stand(g, tree, 10, 520, { scale: 1.25 });
  for (const x of [250, 420, 900, 1060]) {
    vine(g, (share) => [x + Math.sin(share * 7 + x) * 9, share * (70 + (x % 90))], 9, leaf(20), 2.5);
  }
  for (const x of [48, 1264]) stand(g, idol(76), x, 572, { rotation: x < CENTRE ? -0.08 : 0.08, shadow: true });
  for (const [x, y] of [[20, 640], [1290, 640], [210, 680], [1100, 680]]) spray(g, leaf(84), x, y, -1.2, 1.2, 7);
  for (const x of [400, 910]) stand(g, fern(90), x, 690);
  for (const [x, y] of [[66, 590], [1246, 594]]) place(g, icon("1f33a", 40), x, y, { shadow: true });
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.3);
  strew(80, 20, 520, (x, y, random) => glow(g, x, y, random(2.5, 7), "#ffb040"));
}
