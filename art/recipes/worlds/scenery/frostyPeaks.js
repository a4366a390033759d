// Snowy mountains under the northern lights.
import { at, clipped, memoize, place, scene, sprite } from "../../../kit/canvas.js";
import { glow, vignette } from "../../../kit/light.js";
import { TAU, fractalNoise, mix, noise, range, seeded } from "../../../kit/math.js";
import { ridge } from "../../../kit/scenery.js";
import { ellipse, fill, flood, horizontalGradient, polygon, verticalGradient } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stand, stars, strew } from "../builders/backdrop.js";
import { cast, fillPath, FINISHES, modelled, strokePath } from "../builders/materials.js";

export const PALETTE = { light: "#e8fbff", mid: "#4a9cf0", dark: "#10205a", accent: "#6affc0" };

/** Strokes a six-armed flake about the origin. */
export function flake(g, radius, paint = "#fff") {
  for (const arm of range(6)) {
    at(g, 0, 0, { rotation: (arm * TAU) / 6, scale: radius / 50 }, () =>
      strokePath(g, "M0 0V-46M-12-40L0-29 12-40M-11-19L0-13 11-19", paint, 7),
    );
  }
}

export const snowflake = memoize((radius) =>
  cast(FINISHES.ice, radius * 2 + 4, radius * 2 + 4, radius * 0.07, (g) => flake(g, radius)),
);

export const fir = memoize((height) =>
  sprite(height * 0.7, height, (g) => {
    g.scale(height / 100, height / 100);
    fillPath(g, "M-3 36H3V50H-3Z", "#40241c");
    for (const tier of range(5)) {
      at(g, 0, 24 - tier * 15.5, { scale: 1 - tier * 0.16 }, () => {
        const needles = horizontalGradient(g, -30, 30, ["#28a080", "#0c5058", "#082848"]);
        fillPath(g, "M0-24Q-14 2-34 14L-22 13-20 19-9 15 0 21 9 15 20 19 22 13 34 14Q14 2 0-24Z", needles);
        const snow = horizontalGradient(g, -24, 24, ["#fff", "#e0f0ff", "#84a8e8"]);
        fillPath(g, "M0-25Q-13-1-29 9Q-22 12-17 7Q-12 15-4 7Q2 14 9 6Q15 12 19 6Q24 11 28 8Q13-1 0-25Z", snow);
      });
    }
  }),
);

/** Paints a mountain with its summit at (x, y). */
export function peak(g, x, y, height, [lit, shade, foot]) {
  const slope = (lean, seed) =>
    range(41).map((step) => {
      const jag = (fractalNoise(step / 4, x + seed) - 0.5) * Math.min(1, step / 6) * height * 0.24;
      return [x + (lean * height * step) / 40 + jag, y + (height * step) / 40];
    });
  const body = () => polygon(g, [...slope(-0.9, 1).reverse(), ...slope(0.9, 2)]);
  clipped(g, body, () => {
    flood(g, verticalGradient(g, y, y + height, [lit, foot]));
    for (const [lean, width, alpha] of [[0.08, 1.2, "ff"], [-0.5, 0.16, "70"], [-0.2, 0.1, "60"]]) {
      polygon(g, [...slope(lean, lean + 5), ...slope(lean + width, lean + 8).reverse()]);
      fill(g, verticalGradient(g, y, y + height, [`${shade}${alpha}`, foot]));
    }
  });
}

export const cabin = memoize(() =>
  sprite(130, 110, (g) => {
    place(g, modelled(130, 110, 3, (on) => {
      fillPath(on, "M-40 52V0L0-32 40 0V52ZM20-44H32V-10H20Z", "#8a4c28");
      for (let y = 2; y < 52; y += 9) strokePath(on, `M-40 ${y}H40`, "#40200e", 1.5);
      fillPath(on, "M-30 12H-6V34H-30ZM8 14H28V52H8Z", "#ffd860");
      strokePath(on, "M-18 12V34M-30 23H-6", "#5a2c10", 2);
    }, { edge: "#20102c" }));
    place(g, modelled(130, 110, 6, (on) => strokePath(on, "M-50 6L0-34 50 6", "#f4faff", 15), { edge: "#4868b0" }));
    glow(g, -18, 23, 30, "#ffb030", { alpha: 0.7 });
  }),
);

export function aurora(g) {
  const curtains = scene(WIDTH, 420, (on) => {
    for (const [base, color, seed] of [[150, "#b070ff", 3], [110, PALETTE.accent, 1], [250, "#40f0e0", 2]]) {
      for (let x = 0; x < WIDTH; x += 3) {
        const hem = base + Math.sin(x / 150 + seed * 2) * 44 + Math.sin(x / 53 + seed) * 12;
        const top = hem - mix(70, 190, noise(x / 14, seed));
        on.globalAlpha = mix(0.25, 0.9, noise(x / 90, seed + 4));
        on.fillStyle = verticalGradient(on, top, hem, [`${color}00`, [0.88, color], `${color}00`]);
        on.fillRect(x, top, 3, hem - top);
      }
    }
  });
  place(g, curtains, CENTRE, 210, { blur: 1.5, blend: "lighter", alpha: 0.85 });
}

export function paintBackdrop(g) {
  sky(g, ["#080c38", [0.3, "#14307c"], [0.6, PALETTE.mid], PALETTE.light]);
  stars(g, 380);
  aurora(g);
  for (const [x, y] of [[230, 270], [480, 230], [860, 210], [1090, 280]]) {
    peak(g, x, y, 320, ["#c8e0ff", "#5878c8", "#5890e0"]);
  }
  for (const [x, y] of [[50, 250], [CENTRE, 170], [1262, 280]]) peak(g, x, y, 400, ["#fff", "#6080d8", "#88b8f0"]);
  const random = seeded(2);
  for (const index of range(44)) {
    stand(g, fir(200), index * 30 + random(20), 560 + random(16), { scale: random(0.3, 0.5), haze: ["#5890e0", 0.5] });
  }
  ridge(g, WIDTH, HEIGHT, 560, ["#e8f4ff", "#6898e0"], { relief: 40, span: 220 });
  stand(g, cabin(), 1262, 590, { scale: 0.8 });
  ridge(g, WIDTH, HEIGHT, 604, ["#fff", "#80a8e8"], { relief: 44, span: 170, seed: 3 });
  for (const [x, y, scale] of [[26, 610, 1.15], [76, 622, 0.6], [205, 660, 0.5], [1105, 660, 0.55]]) {
    stand(g, fir(200), x, y, { scale, shadow: { color: "#20408060" } });
  }
  vignette(g, WIDTH, HEIGHT, "#1838a0", 0.3);
  strew(200, 10, 700, (x, y, chance, index) => {
    if (index < 14) return at(g, x, y, { rotation: x }, () => flake(g, chance(5, 11), "#ffffffd0"));
    ellipse(g, x, y, chance(0.8, 2.4));
    return fill(g, "#ffffffc0");
  });
}
