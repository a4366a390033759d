// A sunlit reef.
import { place } from "../../../kit/canvas.js";
import { fade, tint } from "../../../kit/effects.js";
import { icon } from "../../../kit/icons.js";
import { sunbeams, vignette } from "../../../kit/light.js";
import { bubble, caustics, ridge, rock } from "../../../kit/scenery.js";
import { coral, kelp, sponges } from "../../../kit/sea.js";
import { verticalGradient } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stand, strew } from "../builders/backdrop.js";

export const PALETTE = { light: "#4fe6f5", mid: "#0a62bd", dark: "#101f66", accent: "#ff4f9a" };

function water(g) {
  sky(g, [PALETTE.light, [0.22, "#14a9e0"], [0.55, PALETTE.mid], [0.85, "#0b3590"], PALETTE.dark]);
  const surface = fade(caustics(WIDTH, 200, 70, 0.32), (on) => verticalGradient(on, -100, 100, ["#000", "#0000"]));
  place(g, surface, CENTRE, 100, { blend: "lighter", alpha: 0.6 });
  ridge(g, WIDTH, HEIGHT, 440, ["#0f6cc4", "#0b2a80"], { relief: 190, bowl: 130, blur: 3 });
  ridge(g, WIDTH, HEIGHT, 550, ["#0a459e", "#0b2a80"], { relief: 150, bowl: 130, blur: 1.5, seed: 2 });
  sunbeams(g, WIDTH, HEIGHT, "#d8ffff");
  const fish = tint(icon("1f41f", 30, { outlineWidth: 0 }), "#0a62b5", 0.9);
  strew(36, 50, 290, (x, y, random) =>
    place(g, fish, x, y, { scale: random(0.4, 0.8), alpha: 0.65, flip: x < CENTRE }),
  );
}

function reef(g) {
  const weed = kelp(380, ["#8ff06a", "#14a878", "#064e6a"], 1);
  for (const [x, scale] of [[34, 1], [105, 0.8], [200, 0.7], [1110, 0.7], [1210, 0.8], [1277, 1.05]]) {
    stand(g, weed, x, 640, { scale, flip: x > CENTRE });
  }
  ridge(g, WIDTH, HEIGHT, 606, ["#2a86b8", "#173c86"], { relief: 30, span: 200 });
  place(g, caustics(WIDTH, 130, 60, 0.3), CENTRE, 680, { blend: "lighter", alpha: 0.3 });
  const pink = coral(170, ["#ffb3d9", PALETTE.accent, "#8f1670"], 3);
  const orange = coral(180, ["#ffe08a", "#ff8a2a", "#b3301e"], 11);
  const boulder = rock(170, 120, ["#4a6fd0", "#1c1f72"], 1);
  const yellow = sponges(92, ["#ffe866", "#f5951e", "#7a2a18"], 2);
  const violet = sponges(96, ["#f0a8ff", "#a23cf0", "#3a0e80"], 4);
  const props = [
    [pink, 57, 568, 1], [orange, 1255, 572, 1], [boulder, 40, 648, 1], [boulder, 1275, 650, 1.05],
    [boulder, 150, 668, 0.7], [boulder, 1165, 668, 0.7], [yellow, 47, 612, 1], [violet, 1263, 612, 1],
    [orange, 225, 655, 0.55], [pink, 1085, 655, 0.6], [violet, 285, 650, 0.55], [yellow, 1025, 650, 0.55],
  ];
  for (const [prop, x, y, scale] of props) stand(g, prop, x, y, { scale, shadow: true });
}

export function paintBackdrop(g) {
  water(g);
  reef(g);
  const jellyfish = icon("1fabc", 66, { outlineWidth: 0, filter: "hue-rotate(60deg) brightness(1.5)" });
  place(g, jellyfish, 55, 150, { rotation: 0.2, shadow: { blur: 8, drop: 0, color: "#ffc8ff" } });
  place(g, icon("1f420", 56, { outlineWidth: 1 }), 1262, 240, { rotation: 0.12, shadow: true });
  strew(50, 20, 440, (x, y, random, index) => bubble(g, x, y, random(2.5, index < 8 ? 13 : 7)));
  vignette(g, WIDTH, HEIGHT, "#031040");
}
