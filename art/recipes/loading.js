// The title picture. Its words stay within x 160..1120 and y 72..648, which every window shape shows.
import { picture } from "../jobs/picture.js";
import { at, place, scene, sprite } from "../kit/canvas.js";
import { banner, button } from "../kit/controls.js";
import { innerShadow, tint } from "../kit/effects.js";
import { gold, ring } from "../kit/gold.js";
import { icon } from "../kit/icons.js";
import { islandGround, islandUnderside } from "../kit/island.js";
import { WHITE_TEXT, lettering, titleStyle, write } from "../kit/lettering.js";
import { glow, motes, rays, sparkle, vignette } from "../kit/light.js";
import { range, seeded } from "../kit/math.js";
import { cloud } from "../kit/scenery.js";
import { ellipse, fill, flood, polyline, roundRect, stroke, verticalGradient } from "../kit/shapes.js";
import { coin, diamond, gem } from "../kit/treasure.js";
import { chest, coinHeap, gemHeap } from "./general/hoard.js";

const [WIDTH, HEIGHT] = [1280, 720];
const MIDDLE = WIDTH / 2;
const SKY = ["#1c0c6e", [0.3, "#4a1ec0"], [0.58, "#b040c8"], [0.8, "#ff8a8a"], "#ffd08a"];
const DUSK_CLOUD = ["#6a3cc8", [0.35, "#b878e0"], [0.62, "#ffc0dc"], [0.85, "#fff0e8"], "#fffaf0"];
const PROP = { outlineWidth: 1.4 };

// Each prop is [icon, size, x, y], from the middle of the ground.
const ISLANDS = [
  {
    x: 178, y: 400, scale: 1, haze: 0, ground: ["#ffe594", "#f5a83a"], rock: ["#ffb860", "#b85a38"],
    props: [["1f334", 120, -80, -58], ["1f54c", 150, 10, -70], ["1f42a", 76, 84, -16], ["1f3fa", 44, -66, -2]],
  },
  {
    x: 1104, y: 400, scale: 1, haze: 0, ground: ["#b6f05a", "#3aa82a"], rock: ["#b8a8f5", "#5a48b8"],
    props: [["1f332", 96, 88, -48], ["1f3f0", 156, -2, -74], ["1f984", 66, -84, -18], ["1f344", 42, 70, -2]],
  },
  {
    x: 86, y: 130, scale: 0.5, haze: 0.4, ground: ["#ffffff", "#a8d4f8"], rock: ["#a8c8f8", "#4a58b8"],
    props: [["1f332", 120, -70, -56], ["26c4", 130, 30, -60]],
  },
  {
    x: 1200, y: 124, scale: 0.5, haze: 0.4, ground: ["#ffd6ee", "#f0509e"], rock: ["#d09060", "#6a3828"],
    props: [["1f3aa", 160, -14, -72], ["1f36d", 84, 84, -34]],
  },
];

function island({ ground, rock, props }, seed) {
  return sprite(300, 340, (g) => {
    place(g, islandUnderside(246, 130, rock, seed), 0, 6);
    place(g, islandGround(252, ground, seed));
    for (const [code, size, x, y] of props) place(g, icon(code, size, PROP), x, y, { shadow: { blur: 2, drop: 2 } });
  });
}

function paintSky(g) {
  flood(g, verticalGradient(g, 0, HEIGHT, SKY));
  motes(g, WIDTH, 380, "#ffffff", { count: 150, smallest: 1.5, largest: 4.5, alpha: 1 });
  const beams = scene(WIDTH, HEIGHT, (layer) => rays(layer, MIDDLE, 420, 900, 22, "#ffd890", { alpha: 0.4 }));
  place(g, beams, MIDDLE, HEIGHT / 2, { blur: 3, blend: "screen" });
  glow(g, MIDDLE, 420, 460, "#ffb050", { alpha: 0.8, blend: "screen", stretchY: 0.7 });
  [[130, 560, 560, 170], [1160, 555, 560, 180], [640, 600, 700, 130]].forEach(([x, y, width, height], index) => {
    place(g, cloud(width, height, index + 1, DUSK_CLOUD), x, y, { alpha: 0.9, blur: 1 });
  });
}

function paintReel(g, x) {
  const drum = () => roundRect(g, x, 0, 124, 160, 12);
  drum();
  fill(g, verticalGradient(g, -80, 80, ["#8a78b8", "#fff6e8", "#ffffff", "#fff0dc", "#7a68a8"]));
  const ruby = { ...titleStyle(122, "#3a0410"), face: ["#ff9d8a", "#f5202e", "#9c0620"], outlineWidth: 3, drop: 5 };
  write(g, "7", x, -2, 122, { ...ruby, shadow: true });
  innerShadow(g, drum, 10, "#1a0650a0");
  place(g, ring(124, 160, 12, 6), x, 0);
}

function cabinet() {
  const lever = gold(90, 200, 6, (g) => {
    polyline(g, [[-30, 70], [4, 70], [24, -60]]);
    stroke(g, "#fff", 13);
  });
  return sprite(640, 290, (g) => {
    place(g, lever, 262, -30, { shadow: true });
    gem(g, 287, -96, 20, "red");
    place(g, button(470, 232, 48, "red", 12), 0, 0, { shadow: { blur: 6, drop: 6 } });
    for (const x of [-136, 0, 136]) paintReel(g, x);
    const bulbs = [
      ...range(13).flatMap((index) => [-97, 97].map((y) => [(index - 6) * 32, y])),
      ...range(5).flatMap((index) => [-215, 215].map((x) => [x, (index - 2) * 32])),
    ];
    for (const [x, y] of bulbs) {
      glow(g, x, y, 15, "#ffc030");
      ellipse(g, x, y, 5);
      fill(g, "#fffef0");
    }
  });
}

function paintFlyingTreasure(g) {
  const random = seeded(11);
  for (const index of range(26)) {
    const side = index % 2 ? 1 : -1;
    const along = index / 26;
    const x = MIDDLE + side * (235 + along * 130 + random(-25, 25));
    const y = 500 - along * 250 + random(-40, 40);
    const piece = index % 5 === 3 ? diamond(52, ["blue", "green", "pink"][index % 3]) : coin(54);
    const tumble = { rotation: random(-1, 1), scale: random(0.5, 0.95), stretchY: random(0.65, 1) };
    place(g, piece, x, y, { ...tumble, shadow: { blur: 2, drop: 3, color: "#30085088" } });
  }
}

function paintHoard(g) {
  for (const [side, heap] of [[-1, coinHeap], [1, gemHeap]]) {
    at(g, MIDDLE + side * 190, 590, { scale: 1.15 }, () => heap(g));
  }
  place(g, chest("coins"), MIDDLE, 556, { scale: 0.5, shadow: true });
}

function paintTitle(g) {
  glow(g, MIDDLE, 200, 480, "#ff70e0", { alpha: 0.45, stretchY: 0.3 });
  place(g, banner("SLOTS", 260, 62, "red", 54), MIDDLE, 106, { shadow: true });
  const name = lettering("ROAMWELL", 134, { ...titleStyle(134), spacing: 5 });
  place(g, name, MIDDLE, 208, { shadow: { blur: 8, drop: 8, color: "#14043acc" } });
  for (const glint of [[262, 166, 30], [1004, 246, 24], [700, 162, 18], [470, 318, 22]]) sparkle(g, ...glint);
}

function titlePicture() {
  return scene(WIDTH, HEIGHT, (g) => {
    paintSky(g);
    ISLANDS.forEach(({ x, y, scale, haze, ...look }, index) => {
      place(g, tint(island(look, index + 2), "#4a1ec0", haze), x, y, { scale });
    });
    for (const [x, width, seed] of [[120, 620, 6], [1170, 620, 7], [640, 900, 8]]) {
      place(g, cloud(width, 190, seed, DUSK_CLOUD), x, 690);
    }
    vignette(g, WIDTH, HEIGHT, "#3a10a0", 0.5);
    paintFlyingTreasure(g);
    place(g, cabinet(), MIDDLE, 424);
    paintHoard(g);
    paintTitle(g);
    write(g, "Loading...", MIDDLE, 628, 34, { ...WHITE_TEXT, outline: "#2a0a6a", outlineWidth: 4.5, spacing: 1 });
  });
}

export default picture("res/loading.jpg", titlePicture);
