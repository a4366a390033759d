// The controls around the reels. Heights matter: the game places boxes and labels by them.
import { clipped, place, scene, sprite, withState } from "../../kit/canvas.js";
import { banner, button, buttonFrame, ribbon, rosette, well } from "../../kit/controls.js";
import { filtered, framed, innerShadow, outline } from "../../kit/effects.js";
import { emboss } from "../../kit/emboss.js";
import { gold, goldStar, ring } from "../../kit/gold.js";
import { WHITE_TEXT, captionStyle, write } from "../../kit/lettering.js";
import { glow, rays, sparkle } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { COLORS, FACES, GOLD_OUTLINE } from "../../kit/palette.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, roundRect, star, stroke, verticalGradient,
} from "../../kit/shapes.js";
import { coin } from "../../kit/treasure.js";
import { CELL_HEIGHTS } from "../worlds/builders/symbols.js";
import { TIGHT_SHADOW, mark } from "./marks.js";

// The bar is centred on the experience corner, so the two must be equally high.
const BAR_HEIGHT = 130;
const BAR_STOPS = ["#8d55ee", [0.3, "#5424b8"], [0.34, "#3f1699"], "#1d0a58"];
const SMALL_CAPTION = { face: FACES.white, outline: "#1a0650", spacing: 1.4 };

// Only the middle is painted: the bar is drawn over both corners.
function bottomBar() {
  const edge = (g) => {
    g.beginPath();
    g.moveTo(-404, 60);
    g.bezierCurveTo(-390, 0, -404, -40, -352, -40);
    g.lineTo(352, -40);
    g.bezierCurveTo(404, -40, 390, 0, 404, 60);
  };
  const rim = gold(840, 130, 4, (g) => {
    edge(g);
    stroke(g, "#fff", 8);
  });
  const plate = sprite(840, 110, (g) => {
    edge(g);
    fill(g, verticalGradient(g, -40, 46, BAR_STOPS));
    innerShadow(g, edge, 8, "#10043acc", 2);
    place(g, rim);
  });
  return scene(1280, BAR_HEIGHT, (g) => place(g, plate, 640, BAR_HEIGHT - 44, { shadow: { blur: 3, drop: -1 } }));
}

function wings() {
  const feathers = [[66, 14], [66, 2], [60, -9], [51, -17]];
  return gold(200, 76, 4, (g) => {
    for (const side of [-1, 1]) {
      feathers.forEach(([x, y], index) => {
        ellipse(g, side * x, y, 25 - index * 1.5, 5.2, -side * index * 0.3);
        fill(g);
      });
    }
  });
}

function experienceCorner() {
  return sprite(220, BAR_HEIGHT, (g) => {
    roundRect(g, 0, 50, 210, 80, 24);
    fill(g, verticalGradient(g, 10, 65, ["#8d55ee", "#3f1699", "#1d0a58"]));
    place(g, ring(210, 80, 24, 6), 0, 50);
    place(g, wings(), 0, -20, { shadow: TIGHT_SHADOW });
    place(g, button(84, 50, 25, "red", 6), 0, -35, { shadow: TIGHT_SHADOW });
    place(g, ribbon(70, 20, "blue"), 0, 5, { shadow: TIGHT_SHADOW });
    write(g, "LEVEL", 0, 4, 15, { ...WHITE_TEXT, spacing: 0.8 });
    place(g, well(178, 24, 12, 3.5), 0, 36.5);
  });
}

function experienceFill() {
  return sprite(172, 18, (g) =>
    clipped(g, () => roundRect(g, 0, 0, 172, 18, 9), () => {
      flood(g, verticalGradient(g, -9, 9, ["#f2ffb0", "#7fe326", "#2a9c0c", "#6fe020"]));
      for (let x = -100; x < 100; x += 14) {
        polygon(g, [[x, 10], [x + 7, 10], [x + 17, -10], [x + 10, -10]]);
        fill(g, "#fff3");
      }
    }),
  );
}

function spinButton(color, word, hint, { pressed = false } = {}) {
  const sink = pressed ? 2 : 0;
  const drawn = sprite(220, 124, (g) => {
    roundRect(g, 0, 0, 210, 112, 52);
    fill(g, "#3f1699");
    place(g, ring(210, 112, 52, 6), 0, 0, { shadow: TIGHT_SHADOW });
    place(g, button(188, 90, 42, color, 9));
    write(g, word, 0, sink - 9, 56, { ...captionStyle(color), outlineWidth: 4.5, maxWidth: 146 });
    write(g, hint, 0, sink + 27, 14, { ...SMALL_CAPTION, outline: COLORS[color].outline, outlineWidth: 2, spacing: 1 });
    if (!pressed) sparkle(g, -70, -40, 14);
  });
  return pressed ? filtered(drawn, "brightness(0.85)") : drawn;
}

// `lift` is how far above the middle the game writes the number.
function counterBox(width, caption, lift, stops) {
  return sprite(width, 84, (g) => {
    const shadow = { blur: 1, drop: 2, color: "#b48cff88" };
    place(g, well(width - 10, 40, 14, 4, stops), 0, -lift + 0.5, { shadow });
    write(g, caption, 0, 29, 16, SMALL_CAPTION);
  });
}

function betButton(sign) {
  return sprite(50, 60, (g) => {
    place(g, button(42, 42, 21, "green", 5), 0, -5, { shadow: TIGHT_SHADOW });
    place(g, mark(sign, 8, 6.5, "green"), 0, -5);
  });
}

function playingCard(ink) {
  return sprite(30, 40, (g) => {
    roundRect(g, 0, 0, 24, 34, 4);
    fill(g, verticalGradient(g, -17, 17, ["#fff", "#dcd8ec"]));
    stroke(g, GOLD_OUTLINE, 1.3);
    polygon(g, [[0, -9], [7, 0], [0, 9], [-7, 0]]);
    fill(g, ink);
  });
}

function gambleButton() {
  return sprite(124, 56, (g) => {
    g.translate(0, -5);
    place(g, button(104, 34, 15, "red", 5), 5, 0, { shadow: TIGHT_SHADOW });
    place(g, playingCard("#111"), -42, -1, { rotation: -0.35, shadow: TIGHT_SHADOW });
    place(g, playingCard("#e01028"), -31, -1, { rotation: 0.1, shadow: TIGHT_SHADOW });
    write(g, "WIN x2", 19, 0, 19, { face: FACES.white, outline: COLORS.red.outline });
  });
}

function betBanner() {
  return sprite(440, 220, (g) => {
    roundRect(g, 0, 34, 416, 136, 30);
    withState(g, { globalAlpha: 0.94 }, () => fill(g, verticalGradient(g, -34, 102, ["#6a2cd0", "#260a66"])));
    place(g, ring(416, 136, 30, 8), 0, 34, { shadow: TIGHT_SHADOW });
    place(g, well(384, 66, 20), 0, 55);
    place(g, banner("TOTAL BET", 270, 58, "red"), 0, -28, { shadow: true });
  });
}

// The game writes a small orange countdown 38 below the middle.
function offerBadge() {
  return sprite(110, 100, (g) => {
    for (const side of [-1, 1]) {
      place(g, coin(26), side * 39, 0, { rotation: side * 0.4 });
      place(g, coin(30), side * 34, 15, { rotation: -side * 0.2 });
    }
    place(g, rosette(39, "red"), 0, -9, { shadow: TIGHT_SHADOW });
    write(g, "50%", 0, -16, 26, { face: FACES.cream, outline: COLORS.red.outline });
    write(g, "OFF", 0, 4, 17, { face: FACES.white, outline: COLORS.red.outline });
    roundRect(g, 0, 37.5, 96, 21, 10);
    fill(g, verticalGradient(g, 27, 48, ["#05031c", "#1b1560"]));
    place(g, ring(96, 21, 10, 2.5), 0, 37.5);
  });
}

// In greys, because the game tints it, and the same in every column, because it stretches it.
function winLine() {
  const outerHalf = [[0, "#ffffff00"], [0.2, "#ffffff38"], [0.24, "#303030c0"], [0.3, "#b8b8b8"], [0.41, "#fff"]];
  const stops = [...outerHalf, ...outerHalf.map(([at, color]) => [1 - at, color]).reverse()];
  return sprite(30, 22, (g) => flood(g, verticalGradient(g, -11, 11, stops)));
}

// The bet is written across the middle.
function experienceSymbol(height) {
  const radius = Math.min(82, height * 0.5);
  const [centreY, stretch] = [radius * 0.08, Math.min(1.3, 80 / radius)];
  const points = (g, share) => {
    g.scale(stretch, 1);
    star(g, 0, centreY, radius * share, radius * share * 0.55);
  };
  const rim = gold(175, height, 5, (g) => {
    points(g, 0.95);
    fill(g);
    stroke(g, "#fff", radius * 0.13);
  });
  const stone = sprite(175, height, (g) => {
    points(g, 0.86);
    fill(g, verticalGradient(g, -radius * 0.75, radius * 0.75, ["#d08aff", "#8a2af0", "#4a10b0"]));
  });
  return sprite(175, height, (g) => {
    const halo = { stretchY: height / 175, blend: "source-over" };
    glow(g, 0, 0, 87, "#ffc030", { ...halo, alpha: 0.75 });
    rays(g, 0, 0, height / 2, 15, "#ffe9a0", { alpha: 0.5 });
    place(g, rim, 0, 0, { shadow: TIGHT_SHADOW });
    place(g, outline(emboss(stone, radius * 0.45, { chisel: true, shine: 0.3 }), 1, GOLD_OUTLINE));
    roundRect(g, 0, 0, 170, 44);
    fill(g, horizontalGradient(g, -85, 85, ["#1a065000", [0.3, "#1a065070"], [0.7, "#1a065070"], "#1a065000"]));
    const size = height > 110 ? 20 : 16;
    write(g, "XP", 0, -26 - size * 0.55, size, { face: FACES.white, outline: "#2a0660", outlineWidth: 2.6 });
  });
}

function spinner() {
  const spokes = 12;
  return sprite(96, 96, (g) => {
    for (const spoke of range(spokes)) {
      const share = (spoke + 1) / spokes;
      const [x, y] = [Math.cos(share * 2 * Math.PI) * 34, Math.sin(share * 2 * Math.PI) * 34];
      glow(g, x, y, 13, "#ffb030", { alpha: share * share });
      place(g, goldStar(10), x, y, { scale: 0.4 + 0.6 * share, alpha: 0.2 + 0.8 * share, rotation: share * 6 });
    }
  });
}

export const machineFrames = {
  "uibg.png": bottomBar,
  "progress_bg.png": experienceCorner,
  "progress.png": experienceFill,
  "expgold.png": () => sprite(46, 46, (g) => place(g, goldStar(21), 0, 1)),
  "spinBtn_d.png": () => spinButton("green", "SPIN", "HOLD FOR AUTO"),
  "spinBtn.png": () => spinButton("green", "SPIN", "HOLD FOR AUTO", { pressed: true }),
  "autoBtn.png": () => spinButton("orange", "AUTO", "TAP TO STOP"),
  "optionbut.png": () => framed(88, 80, buttonFrame(68, 70, "blue", (g) => place(g, mark("menu", 12, 5, "blue")))),
  "creditsbg.png": () => counterBox(180, "CREDITS", 5),
  "totalbetbg.png": () => counterBox(150, "TOTAL BET", 5),
  "winbg.png": () => counterBox(180, "WIN", 6.5, ["#2a0410", "#7a1030"]),
  "minus.png": () => betButton("minus"),
  "plus_disable.png": () => betButton("plus"),
  "cardwin2x.png": gambleButton,
  "addslowbg.png": betBanner,
  "btn_specialSale3.png": offerBadge,
  "line.png": winLine,
  "goldspecilly.png": () => framed(56, 56, coin(46)),
  "juhua.png": spinner,
  ...Object.fromEntries(
    Object.entries(CELL_HEIGHTS).map(([rows, height]) => [`reelexp_${rows}.png`, () => experienceSymbol(height)]),
  ),
};
