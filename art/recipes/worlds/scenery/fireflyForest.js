// A glade at nightfall, lit by fireflies and toadstools.
import { memoize, place, sprite } from "../../../kit/canvas.js";
import { glow, sunbeams, vignette } from "../../../kit/light.js";
import { noise, range, seeded } from "../../../kit/math.js";
import { ridge } from "../../../kit/scenery.js";
import { ellipse, fill, horizontalGradient, polygon, polyline, stroke, verticalGradient } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stand, strew } from "../builders/backdrop.js";
import { fillPath, modelled } from "../builders/materials.js";
import { blossom, fern, foliage } from "./flora.js";

export const PALETTE = { light: "#c8f56a", mid: "#1f9a4a", dark: "#07301f", accent: "#ff7ac0" };
export const BARK = ["#3a1c0c", "#b0763a", "#74421c", "#2a1408"];
export const PINK_PETALS = ["#fff0f8", PALETTE.accent, "#c02880"];

/** A furrowed trunk that flares at its roots. */
export const trunk = memoize((width, height, stops = BARK, seed = 1) =>
  sprite(width * 2.4, height, (g) => {
    const fibre = (across) =>
      range(61).map((step) => {
        const flare = 1 + (step / 60) ** 12 * 1.1 + (1 - step / 60) ** 10 * 0.4;
        const wander = noise(step / 9, seed) - 0.5 + (noise(step / 3, across * 4 + 9) - 0.5) * 0.5;
        return [(across * flare * 0.5 + wander * 0.24) * width, (step / 60 - 0.5) * height];
      });
    polygon(g, [...fibre(-1), ...fibre(1).reverse()]);
    fill(g, horizontalGradient(g, -width * 0.65, width * 0.65, stops));
    stroke(g, stops.at(-1), 1.5);
    for (const line of range(7)) {
      g.setLineDash([40 + line * 13, 12]);
      polyline(g, fibre(line / 4 - 0.75));
      stroke(g, line % 2 ? "#ffe0a028" : `${stops.at(-1)}a0`, width * 0.045);
    }
  }),
);

export const toadstool = memoize((size, stops = ["#ff8a70", "#e8243c", "#8a0c30"]) =>
  sprite(size * 1.1, size, (g) => {
    const part = (bevel, draw) => {
      const scaled = (on) => {
        on.scale(size / 100, size / 100);
        draw(on);
      };
      place(g, modelled(size * 1.1, size, size * bevel, scaled, { edge: "#2a0c20", softness: 2 }));
    };
    part(0.1, (on) =>
      fillPath(on, "M-10-4Q-9 24-17 42Q0 52 16 42Q8 24 10-4Z", verticalGradient(on, 0, 40, ["#b89878", "#fff4d8"])),
    );
    part(0.2, (on) => {
      fillPath(on, "M-48 0C-44-60 44-60 48 0Q0 16-48 0Z", verticalGradient(on, -46, 8, stops));
      for (const [x, y, radius] of [[-26, -14, 8], [2, -30, 9], [26, -12, 7], [-2, -5, 5]]) {
        ellipse(on, x, y, radius, radius * 0.75, x / 50);
        fill(on, "#fff8e8");
      }
    });
  }),
);

export function firefly(g, x, y, size) {
  glow(g, x, y, size * 5, "#d8ff50", { alpha: 0.85, blend: "source-over" });
  ellipse(g, x, y, size);
  fill(g, "#ffffe0");
}

function trees(g) {
  const random = seeded(4);
  const rows = [[22, 0.36, "#58c880", 0.86, 2.5], [12, 0.6, "#1c8a60", 0.72, 1.2], [6, 0.9, "#0c4838", 0.4, 0]];
  rows.forEach(([count, girth, air, amount, blur], row) => {
    for (const index of range(count)) {
      const x = ((index + random(0.5, 0.9)) * WIDTH) / (count + 0.4);
      const options = { haze: [air, amount], blur, scale: girth, stretchY: 1 / girth, rotation: random(-0.04, 0.04) };
      stand(g, trunk(70, 640, BARK, index % 3), x, 200 + row * 50 + 320 * girth, options);
    }
    const ground = [["#48b868", "#1c7a50"], ["#2c9a48", "#0c4830"], ["#2a8a30", PALETTE.dark]][row];
    ridge(g, WIDTH, HEIGHT, 480 + row * 60, ground, { relief: 50, span: 140, blur, seed: row + 1 });
    if (row === 1) sunbeams(g, WIDTH, HEIGHT, "#f0ffa0", { x: 300, spread: 0.95, alpha: 0.7 });
  });
}

export function paintBackdrop(g) {
  sky(g, ["#0c6050", [0.3, "#48c888"], [0.55, PALETTE.light], PALETTE.mid]);
  trees(g);
  for (const index of range(9)) {
    const crown = foliage(280, 150, ["#a0e04a", "#3ca83c", "#14683a", "#083c2c"], (index % 2) + 1, 11);
    place(g, crown, index * 164, index % 8 ? 0 : 50, { shadow: true });
  }
  for (const [x, y, scale] of [[30, 560, 1.1], [1285, 550, 1.2], [230, 660, 0.7], [1080, 660, 0.75]]) {
    stand(g, fern(130), x, y, { scale, shadow: true });
  }
  const [blue, pink] = [["#c0ffff", "#30c0f8", "#2050c0"], PINK_PETALS];
  const clumps = [[44, 540, 0.9, blue], [1268, 536, 0.9, pink], [290, 625, 0.5, pink], [1020, 625, 0.5, blue]];
  for (const [x, y, scale, stops] of clumps) {
    glow(g, x, y - 70 * scale, 110 * scale, stops[1], { alpha: 0.7 });
    stand(g, toadstool(96, stops), x, y, { scale });
    stand(g, toadstool(96, stops), x + (x < CENTRE ? 34 : -30) * scale, y + 14, { scale: scale * 0.5, rotation: 0.15 });
  }
  strew(30, 605, 720, (x, y, random) => place(g, blossom(9, PINK_PETALS), x, y, { scale: random(0.5, 1) }));
  vignette(g, WIDTH, HEIGHT, "#042830", 0.55);
  strew(90, 30, 620, (x, y, random) => firefly(g, x, y, random(0.9, 2.8)));
}
