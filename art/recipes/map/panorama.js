// The sea and sky behind the map, in two halves: morning over the first worlds, dusk over the last.
import { picture } from "../../jobs/picture.js";
import { place, scene, sprite } from "../../kit/canvas.js";
import { fade, tint } from "../../kit/effects.js";
import { emboss } from "../../kit/emboss.js";
import { icon } from "../../kit/icons.js";
import { islandGround, islandUnderside } from "../../kit/island.js";
import { glow, rays, sparkle } from "../../kit/light.js";
import { fractalNoise, range, seeded } from "../../kit/math.js";
import { caustics, cloud, rock } from "../../kit/scenery.js";
import { ellipse, fill, flood, horizontalGradient, polygon, stroke, verticalGradient } from "../../kit/shapes.js";

const [HALF, HEIGHT] = [1280, 720];
const WIDTH = 2 * HALF;
const HORIZON = 460;
const [SUN_X, MOON_X] = [825, 2280];
const SOFT = { blend: "source-over" };
const BARE = { outlineWidth: 0 };

const MORNING = {
  sky: ["#1740c4", [0.35, "#1f8df0"], [0.68, "#7fd6fb"], [0.88, "#ffc8d0"], "#ffd08a"],
  sea: ["#b8f0f0", [0.1, "#3fd0ea"], [0.45, "#1292dc"], "#0a3fa8"],
};
const DUSK = {
  sky: ["#1c1480", [0.35, "#4a38d0"], [0.66, "#b068e0"], [0.86, "#ff90b8"], "#ffc890"],
  sea: ["#ffd0d0", [0.1, "#9a98f0"], [0.45, "#3a5ad8"], "#1a1c88"],
};
const DUSK_CLOUD = ["#7a58d8", [0.35, "#c090e8"], [0.62, "#ffd0e8"], [0.85, "#fff0f0"], "#fffaf0"];
const DUSK_FALLS = [1150, 2150];
const inDusk = (x) => x > 1600;

// On the horizon: [x, width, height].
const CLOUD_BANKS = [
  [190, 460, 140], [570, 380, 90], [1030, 320, 80], [1330, 480, 130], [1730, 400, 96], [2080, 360, 84],
  [2420, 500, 150],
];
const HILLS = [[230, 200, 62], [140, 150, 40], [685, 90, 26], [1330, 170, 52], [1890, 220, 58], [2400, 260, 80]];

/** Paints the band between two heights in `part` ("sky" or "sea") of the morning, shading into dusk. */
function paintBand(g, part, top, bottom) {
  const band = (stops) => scene(256, bottom - top, (on) => flood(on, verticalGradient(on, 0, bottom - top, stops)));
  const dusk = fade(band(DUSK[part]), (on) =>
    horizontalGradient(on, ...DUSK_FALLS.map((x) => (x / WIDTH - 0.5) * 256), ["#0000", "#000"]),
  );
  for (const layer of [band(MORNING[part]), dusk]) g.drawImage(layer.canvas, 0, top, WIDTH, bottom - top);
}

function paintSky(g) {
  paintBand(g, "sky", 0, HORIZON + 1);
  const beams = sprite(900, 240, (layer) => rays(layer, 0, 110, 450, 20, "#fff2c0", { alpha: 0.26 }));
  place(g, beams, SUN_X, HORIZON - 236, { scale: 2, blur: 3, blend: "screen", alpha: 0.8 });
  glow(g, SUN_X, HORIZON - 10, 380, "#ffc070", { ...SOFT, alpha: 0.6, stretchY: 0.55 });

  const random = seeded(6);
  for (const index of range(150)) {
    const [x, y] = [WIDTH - 1050 * random() ** 1.4, 300 * random() ** 1.4];
    if (index % 14 === 0) sparkle(g, x, y, random(5, 9), "#c0d0ff");
    else glow(g, x, y, random(2, 4.5), "#ffffff", { alpha: 1 - y / 400 });
  }
  glow(g, MOON_X, 92, 150, "#e0d0ff", { ...SOFT, alpha: 0.6 });
  place(g, icon("1f319", 96, { ...BARE, filter: "brightness(1.25) saturate(0.6)" }), MOON_X, 92);

  CLOUD_BANKS.forEach(([x, width, height], index) => {
    const bank = cloud(width, height, index + 21, inDusk(x) ? DUSK_CLOUD : undefined);
    place(g, bank, x, HORIZON - height * 0.3, { alpha: height > 100 ? 0.95 : 0.8 });
  });
  glow(g, SUN_X, HORIZON - 4, 130, "#fff0a0", SOFT);
  ellipse(g, SUN_X, HORIZON + 2, 36);
  fill(g, "#fffdf0");
  glow(g, SUN_X, HORIZON - 4, 70, "#ffffff", { ...SOFT, alpha: 0.7 });
}

function paintGlitter(g, x, color) {
  const random = seeded(x);
  glow(g, x, HORIZON + 20, 260, color, { alpha: 0.5, blend: "screen", stretchY: 0.4 });
  range(150).forEach(() => {
    const near = random();
    const across = (random() + random() - 1) * (40 + near * 170);
    ellipse(g, x + across, HORIZON + 3 + near * near * 170, random(3, 10) + near * 10, 0.5 + near * 0.9);
    fill(g, `rgba(255,252,230,${0.85 - near * 0.6})`);
  });
}

function paintHill(g, x, width, height) {
  const foot = HORIZON + 3;
  const skyline = range(67).map((step) => {
    const across = step / 33 - 1;
    const rise = (1 - Math.abs(across)) * (0.45 + fractalNoise(across * 4 + x, 1));
    return [x + (across * width) / 2, foot - height * rise];
  });
  polygon(g, skyline);
  fill(g, verticalGradient(g, foot - height, foot, inDusk(x) ? ["#6a50c0", "#d0b0e8"] : ["#6f9fe0", "#b4e2f4"]));
}

function paintSea(g) {
  paintBand(g, "sea", HORIZON, HEIGHT);
  place(g, caustics(WIDTH, 70, 34, 0.12), HALF, HORIZON + 35, { blend: "lighter", alpha: 0.18 });
  place(g, caustics(WIDTH, 190, 74, 0.21), HALF, HORIZON + 165, { blend: "lighter", alpha: 0.22 });
  paintGlitter(g, SUN_X, "#ffe8a0");
  paintGlitter(g, MOON_X, "#b070c0");
  for (const hill of HILLS) paintHill(g, ...hill);
}

function palmIsle() {
  const sand = sprite(230, 70, (g) => {
    for (const mound of [[0, 0, 102, 17], [-8, -9, 72, 19]]) {
      ellipse(g, ...mound);
      fill(g, "#ffe098");
    }
  });
  return sprite(300, 240, (g) => {
    glow(g, 0, 66, 150, "#8affe8", { ...SOFT, alpha: 0.9, stretchY: 0.27 });
    ellipse(g, 0, 66, 112, 19);
    stroke(g, "#ffffffb0", 3);
    place(g, rock(70, 46, ["#a89ad0", "#5a4a90"], 2), 58, 46);
    place(g, emboss(sand, 12, { shine: 0, roughness: 2, grain: 7 }), 0, 62);
    place(g, icon("1f334", 104, BARE), -22, 8, { rotation: -0.1 });
    place(g, icon("1f334", 72, BARE), 24, 28, { rotation: 0.18, flip: true });
  });
}

function farIsland(code, haze) {
  const island = sprite(170, 220, (g) => {
    place(g, islandUnderside(130, 72, ["#c08a5a", "#5a3a5a"], 2), 0, 14);
    place(g, islandGround(136, ["#b6f05a", "#3aa82a"], 2), 0, 10);
    place(g, icon("1f332", 46, BARE), -42, -12);
    place(g, icon(code, 76, BARE), 4, -24);
    place(g, icon("1f333", 38, BARE), 46, -2);
  });
  return tint(island, haze, 0.38);
}

function paintDistance(g) {
  const isle = palmIsle();
  place(g, isle, 205, 482, { scale: 0.85 });
  place(g, isle, 1370, 490, { scale: 0.6, flip: true });
  place(g, tint(isle, "#5a40c8", 0.35), 1930, 496, { scale: 0.7 });
  place(g, farIsland("1f3f0", "#6cc0fa"), 200, 286, { scale: 0.9 });
  place(g, cloud(230, 64, 7), 250, 352, { alpha: 0.9 });
  place(g, cloud(150, 44, 12), 968, 182, { alpha: 0.8 });
  place(g, farIsland("1f3ef", "#8a88f0"), 1720, 190, { scale: 0.7 });
  place(g, cloud(190, 52, 9, DUSK_CLOUD), 1680, 242, { alpha: 0.85 });
}

function half(index) {
  return scene(HALF, HEIGHT, (g) => {
    g.translate(-index * HALF, 0);
    for (const paint of [paintSky, paintSea, paintDistance]) paint(g);
  });
}

export default range(2).map((index) => picture(`res/menuback${index + 1}.jpg`, () => half(index), { quality: 93 }));
