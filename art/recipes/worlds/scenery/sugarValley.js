// Iced hills and lollipop trees under a candyfloss sky.
import { at, clipped, memoize, onInk, place, sprite, withState } from "../../../kit/canvas.js";
import { icon } from "../../../kit/icons.js";
import { rays, sparkle, vignette } from "../../../kit/light.js";
import { TAU, noise, range, seeded } from "../../../kit/math.js";
import { cloud } from "../../../kit/scenery.js";
import { ellipse, fill, polygon, polyline, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stand, strew } from "../builders/backdrop.js";
import { fillPath, modelled, strokePath } from "../builders/materials.js";

export const PALETTE = { light: "#ffd6ee", mid: "#f0509e", dark: "#4a0c4a", accent: "#5af0d0" };
export const SWEETS = ["#ff4a8a", "#ffd83a", "#3ad8c0", "#58a8ff", "#b868ff"];
const EDGE = "#7a1450";

export function sprinkle(g, x, y, index, size = 4) {
  const [reachX, reachY] = [Math.cos(index * 2.4) * size, Math.sin(index * 2.4) * size];
  polyline(g, [[x - reachX, y - reachY], [x + reachX, y + reachY]]);
  stroke(g, "#40082840", size * 1.05);
  stroke(g, SWEETS[index % SWEETS.length], size * 0.8);
}

/** A round boiled sweet whose `colors` swirl through white. */
export const swirl = memoize((radius, colors) =>
  modelled(radius * 2 + 4, radius * 2 + 4, radius * 0.45, (g) => {
    const edge = (turn) =>
      range(21).map((step) => {
        const angle = turn * TAU + (step / 20) * 2.2;
        return [(Math.cos(angle) * radius * step) / 20, (Math.sin(angle) * radius * step) / 20];
      });
    ellipse(g, 0, 0, radius);
    fill(g);
    for (const arm of range(6)) {
      polygon(g, [...edge(arm / 6), ...edge((arm + 0.58) / 6).reverse()]);
      fill(g, colors[arm % colors.length]);
    }
  }, { edge: EDGE, shine: 0.8, strength: 0.5, softness: 2 }),
);

export const lollipop = memoize((radius, height, colors) =>
  sprite(radius * 2 + 10, height, (g) => {
    roundRect(g, 0, radius / 2, radius * 0.2, height - radius, 3);
    fill(g, "#fff4f8");
    stroke(g, "#c878a8", 1.2);
    place(g, swirl(radius, colors), 0, radius + 5 - height / 2);
  }),
);

export const gumdrop = memoize((size, color) =>
  modelled(size * 1.1, size, size * 0.36, (g) => {
    g.scale(size / 100, size / 100);
    fillPath(g, "M-46 34C-42-72 42-72 46 34Q0 56-46 34Z", color);
  }, { edge: EDGE, roughness: 2, grain: 2.5, shine: 0.7, softness: 2 }),
);

export const candyCane = memoize((height) =>
  modelled(height * 0.5, height, height * 0.045, (g) => {
    g.scale(height / 100, height / 100);
    strokePath(g, "M14 44V-28A14 14 0 0 0-14-28V-22", "#fff", 10);
    onInk(g, () => {
      for (let y = -60; y < 70; y += 12) strokePath(g, `M-30 ${y + 20}L30 ${y - 20}`, "#f02850", 4.6);
    });
  }, { edge: EDGE, shine: 0.8 }),
);

/** Paints icing that runs down from above y = 0, `width` across. */
export function drips(g, width, depth, paint, seed = 1) {
  const runAt = (x) => Math.abs(Math.sin(x / 11)) ** 0.7 * noise(Math.floor(x / 11 / Math.PI) * 3, seed) * depth;
  const hem = range(width + 1).map((step) => [step - width / 2, runAt(step)]);
  polygon(g, [[-width / 2, -400], ...hem, [width / 2, -400]]);
  fill(g, paint);
}

export const icedHill = memoize((width, height, sponge, icing) =>
  modelled(width, height, 26, (g) => {
    const random = seeded(width);
    clipped(g, () => ellipse(g, 0, height / 2, width / 2 - 2, height - 2), () => {
      roundRect(g, 0, 0, width, height);
      fill(g, verticalGradient(g, -height / 4, height / 2, sponge));
      for (const [drop, paint] of [[5, "#50104040"], [-5, icing]]) {
        g.translate(0, drop);
        at(g, 0, -height * 0.14, {}, () => drips(g, width, height * 0.26, paint));
      }
      for (const index of range(30)) sprinkle(g, random(-0.4, 0.4) * width, random(-0.5, -0.17) * height, index);
    });
  }, { strength: 0.45, softness: 6 }),
);

export function paintBackdrop(g) {
  sky(g, ["#58c8f8", [0.3, "#b8c8ff"], [0.55, PALETTE.light], "#ffb0d8"]);
  rays(g, CENTRE, 420, 900, 20, "#ffffff", { alpha: 0.3, blend: "source-over" });
  const floss = cloud(260, 110, 2, ["#f080c8", "#ffc0e8", "#fff"]);
  for (const [x, y] of [[30, 130], [390, 60], [880, 70], [1290, 170]]) place(g, floss, x, y, { flip: x > CENTRE });
  const hills = [
    icedHill(380, 260, ["#a05830", "#5a2818"], "#fff4f8"),
    icedHill(360, 200, ["#ffd890", "#e09048"], "#ff88c0"),
    icedHill(340, 220, ["#e8a0f0", "#9850d0"], "#98f8e0"),
  ];
  range(6).forEach((index) => stand(g, hills[index % 3], index * 262, 520, { haze: [PALETTE.light, 0.45] }));
  range(5).forEach((index) => stand(g, hills[(index + 1) % 3], index * 320 + 20, 610, { scale: 0.95 }));
  withState(g, {}, () => {
    roundRect(g, CENTRE, 690, WIDTH, 140);
    fill(g, verticalGradient(g, 620, HEIGHT, ["#8a4424", "#4a1c10"]));
    g.translate(CENTRE, 640);
    clipped(g, () => roundRect(g, 0, 20, WIDTH, 160), () =>
      drips(g, WIDTH, 50, verticalGradient(g, -60, 40, ["#ffd0e8", "#ff78b8"])),
    );
  });
  strew(110, 586, 640, (x, y, random, index) => sprinkle(g, x, y, index));
  const props = [
    [lollipop(42, 380, SWEETS.slice(0, 3)), 48, 600], [candyCane(230), 1258, 610],
    [lollipop(30, 400, ["#b868ff"]), 1266, 590],
    [lollipop(26, 190, ["#3ad8c0"]), 28, 606], [gumdrop(50, SWEETS[1]), 66, 612], [icon("1f9c1", 76), 1256, 618],
    [gumdrop(46, SWEETS[2]), 220, 634], [gumdrop(34, SWEETS[4]), 262, 636], [gumdrop(46, SWEETS[3]), 1090, 634],
  ];
  for (const [prop, x, y] of props) stand(g, prop, x, y, { shadow: { color: "#70105060" } });
  strew(20, 20, 300, (x, y, random) => sparkle(g, x, y, random(4, 9), "#ffe0f8"));
  vignette(g, WIDTH, HEIGHT, PALETTE.mid, 0.25);
}
