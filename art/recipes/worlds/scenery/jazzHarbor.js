// A stage on the pier, with the lights of the town across the water.
import { at, clipped, memoize, place, sprite } from "../../../kit/canvas.js";
import { icon } from "../../../kit/icons.js";
import { glow, vignette } from "../../../kit/light.js";
import { mix, range, smoothStep } from "../../../kit/math.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, polyline, roundRect, stroke, verticalGradient,
} from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, orb, sky, stand, stars, strew } from "../builders/backdrop.js";
import { cast, fillPath, FINISHES, strokePath } from "../builders/materials.js";
import { skyline, waterfront } from "./city.js";
import { bulb, garland, searchlight } from "./lamps.js";

export const PALETTE = { light: "#ffc860", mid: "#1a6a9a", dark: "#0a1030", accent: "#ff4a7a" };
const VELVET = ["#50061c", "#f03858", "#a81034", "#50061c"];
const [SHORE, DECK] = [430, 580];

/** Paints two joined quavers, about 40 across. */
export function quavers(g, paint = "#fff") {
  fillPath(g, "M-8-15L18-21V-12L-8-6Z", paint);
  strokePath(g, "M-8-14V12M17-19V7", paint, 3.4);
  for (const [x, y] of [[-13.5, 13], [11.5, 8]]) {
    ellipse(g, x, y, 7.4, 5.6, -0.4);
    fill(g, paint);
  }
}

export const brassNotes = memoize((size) =>
  cast(FINISHES.brass, size * 1.2, size * 1.2, size * 0.08, (g) => at(g, 0, 0, { scale: size / 42 }, () => quavers(g))),
);

/** A curtain that hangs from the top right corner of its sprite and is tied back to the right. */
export const curtain = memoize((width, height) =>
  sprite(width, height, (g) => {
    const tie = 0.58;
    const spread = (down) =>
      down < tie ? mix(1, 0.36, (down / tie) ** 2) : mix(0.36, 0.62, smoothStep(Math.sqrt((down - tie) / (1 - tie))));
    for (let y = 0; y < height; y += 1) {
      const across = width * spread(y / height);
      const folds = range(4).flatMap(() => VELVET.slice(0, 3));
      g.fillStyle = horizontalGradient(g, width / 2 - across, width / 2, [...folds, VELVET[3]]);
      g.fillRect(width / 2 - across, y - height / 2, across, 1.5);
    }
    const cord = (mould) => {
      strokePath(mould, `M${-width * 0.18} 3Q0 8 ${width * 0.16}-6M0 4V22`, "#fff", 5);
      fillPath(mould, "M-4 20H4L8 46H-8Z");
    };
    place(g, cast(FINISHES.brass, width, 100, 3, cord), width * 0.32, (tie - 0.5) * height);
  }),
);

export function steamboat(g) {
  fillPath(g, "M-34-70h9v34h-9ZM-16-70h9v34h-9Z", "#182040");
  fillPath(g, "M-56-12V-26H-46V-42H34V-26H44V-12Z", "#f0e0d0");
  fillPath(g, "M-76-14H62V0H-62Z", "#802030");
  for (const index of range(8)) bulb(g, index * 11 - 45, index % 2 ? -20 : -33, 2.4);
  ellipse(g, 56, -16, 16);
  fill(g, "#d83040");
  strokePath(g, "M41-16H71M56-31V-1M45-27L67-5M67-27L45-5", "#ffd890", 1.4);
}

function farShore(g) {
  sky(g, [PALETTE.dark, [0.25, "#143c78"], [0.48, "#2888b0"], [0.6, "#ffb880"], PALETTE.light]);
  stars(g, 280);
  orb(g, 1262, 150, 30, "#ffe8b0");
  skyline(g, SHORE, { tallest: 230, walls: ["#205888", "#4880a0"], windows: ["#ffe0a080"], scale: 0.55, seed: 5 });
  skyline(g, SHORE, { tallest: 150, walls: ["#0c1c48", "#183058"], windows: ["#ffd070", "#fff0c0"], scale: 0.65 });
}

function pier(g) {
  for (const x of range(23).map((post) => post * 60 - 5)) {
    roundRect(g, x, DECK - 24, 8, 56, 3);
    fill(g, horizontalGradient(g, x - 4, x + 4, ["#a86838", "#38180c"]));
    garland(g, [x, DECK - 44], [x + 60, DECK - 44], 12, 3, (lampX, y) => bulb(g, lampX, y, 2.2));
  }
  clipped(g, () => roundRect(g, CENTRE, (DECK + HEIGHT) / 2, WIDTH, HEIGHT - DECK), () => {
    flood(g, verticalGradient(g, DECK, HEIGHT, ["#a05c30", "#381810"]));
    for (const plank of range(40)) {
      const edge = (seam) => [[CENTRE + (seam - 20) * 40, DECK], [CENTRE + (seam - 20) * 86, HEIGHT]];
      polygon(g, [...edge(plank), ...edge(plank + 1).reverse()]);
      fill(g, plank % 3 ? "#0000" : "#ffc08018");
      polyline(g, edge(plank));
      stroke(g, "#200a08a0", 1.5);
    }
    for (const x of [300, CENTRE, 1010]) glow(g, x, 630, 200, PALETTE.light, { alpha: 0.55, stretchY: 0.22 });
  });
}

export function paintBackdrop(g) {
  waterfront(g, SHORE, [PALETTE.mid, PALETTE.dark], farShore);
  for (const [x, y, scale] of [[52, 478, 0.62], [820, 490, 1.2]]) at(g, x, y, { scale }, () => steamboat(g));
  pier(g);
  for (const side of [-1, 1]) {
    searchlight(g, CENTRE + side * 520, -20, Math.PI + side * 0.45, PALETTE.light, { spread: 0.13, alpha: 0.4 });
    garland(g, [CENTRE + side * CENTRE, 30], [CENTRE, 20], 44, 16, (x, y) => bulb(g, x, y + 4, 4.5));
  }
  strew(30, 40, 420, (x, y, random, index) => {
    ellipse(g, x, y, random(6, 18));
    fill(g, index % 3 ? "#ffc86024" : "#ff4a7a28");
  });
  stand(g, icon("1f3b7", 110), 1262, 612, { shadow: true, rotation: -0.3 });
  stand(g, icon("1f941", 70), 52, 616, { shadow: true });
  for (const [x, y] of [[46, 130], [40, 200], [1268, 250]]) place(g, brassNotes(26), x, y, { rotation: -0.2 });
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.3);
}
