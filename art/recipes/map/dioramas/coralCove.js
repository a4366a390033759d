import { clipped, place } from "../../../kit/canvas.js";
import { innerShadow } from "../../../kit/effects.js";
import { gold } from "../../../kit/gold.js";
import { PORTRAIT } from "../../../kit/icons.js";
import { glow, rays, sparkle } from "../../../kit/light.js";
import { range, seeded } from "../../../kit/math.js";
import { bubble, caustics } from "../../../kit/scenery.js";
import { coral, kelp, sponges } from "../../../kit/sea.js";
import { ellipse, fill, flood, stroke, verticalGradient } from "../../../kit/shapes.js";
import { SHADED, hover, stand } from "./parts.js";

const DOME = { y: -94, radius: 152 };
const WEED = ["#8ff06a", "#14a878", "#064e6a"];

function glass(g) {
  g.beginPath();
  g.arc(0, DOME.y, DOME.radius, Math.PI * 0.8, Math.PI * 0.2);
  g.ellipse(0, -5, 123, 26, 0, 0, Math.PI);
}

function paintReef(g) {
  flood(g, verticalGradient(g, -246, 14, ["#5af0ff", "#129fe8", "#0a48b8"]));
  place(g, caustics(320, 120, 40, 0.4), 0, -196, { blend: "lighter", alpha: 0.22 });
  rays(g, -30, -286, 320, 26, "#d8ffff", { alpha: 0.25 });
  ellipse(g, 0, 6, 150, 36);
  fill(g, verticalGradient(g, -32, 14, ["#58b8d8", "#f4dc9a"]));
  place(g, kelp(170, WEED, 2), -104, -82);
  place(g, kelp(150, WEED, 5), 108, -72);
  place(g, coral(96, ["#ffb3d9", "#ff4f9a", "#8f1670"], 3), -78, -46, SHADED);
  place(g, coral(92, ["#ffe08a", "#ff8a2a", "#b3301e"], 11), 84, -44, SHADED);
  glow(g, 0, -116, 110, "#c0ffff", { alpha: 0.5 });
  hover(g, "1f9dc-1f3fc-200d-2640-fe0f", 188, 0, -106, { ...PORTRAIT, filter: "brightness(1.04)" });
  hover(g, "1f420", 48, 96, -150);
  hover(g, "1f422", 56, -96, -158, { flip: true, rotation: -0.2 });
  const random = seeded(2);
  range(14).forEach(() => bubble(g, random(-110, 110), random(-231, -176), random(2, 7)));
}

function paintGlints(g) {
  innerShadow(g, glass, 12, "#d0ffffd0");
  glass(g);
  stroke(g, "#f0ffff", 2);
  const streaks = [[1.13, 1.4, "#fffc", 9], [1.45, 1.47, "#fffc", 9], [-0.16, 0.06, "#fff6", 5]];
  for (const [start, end, color, width] of streaks) {
    g.beginPath();
    g.arc(0, DOME.y, DOME.radius - 16, Math.PI * start, Math.PI * end);
    stroke(g, color, width);
  }
  sparkle(g, -98, -204, 18);
}

function paint(g) {
  clipped(g, glass, () => paintReef(g));
  paintGlints(g);
  const collar = gold(290, 76, 5, (mould) => {
    mould.beginPath();
    mould.ellipse(0, 0, 126, 27, 0, -0.12, Math.PI + 0.12);
    stroke(mould, "#fff", 10);
  });
  place(g, collar, 0, -5, SHADED);
  place(g, sponges(62, ["#f0a8ff", "#a23cf0", "#3a0e80"], 4), 142, -22, SHADED);
  stand(g, "1f980", 62, -142, 18, { rotation: -0.15 });
  stand(g, "1f9aa", 46, 128, 28);
}

export const coralCove = {
  name: "CORAL COVE", ribbon: "blue", ground: ["#fff0b8", "#f0c070"], rock: ["#b8a8f5", "#5a48b8"], paint,
};
