import { at, blurred, place, scene, sprite } from "../../kit/canvas.js";
import { button, buttonFrame, recess, rosette, slab, well } from "../../kit/controls.js";
import { framed, innerShadow } from "../../kit/effects.js";
import { ring } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { captionStyle, write } from "../../kit/lettering.js";
import { glow, sparkle } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { COLORS, FACES } from "../../kit/palette.js";
import { roundRect, stroke } from "../../kit/shapes.js";
import { coin, coinStack, diamond, gem } from "../../kit/treasure.js";
import { MONEY_BAG, chest, coinHeap, gemHeap } from "./hoard.js";
import { TIGHT_SHADOW, mark } from "./marks.js";
import { separator } from "./popups.js";

// The shop's layout, from the panel's bottom-left corner.
const PANEL_WIDTH = 987;
const MIDDLE = PANEL_WIDTH / 2;
const BACKING_Y = 493;
const ROW = { count: 6, firstY: 151, pitch: 62, width: 896, height: 56 };
const ROW_BUTTON = { width: 944, height: 64, shiftX: 13.9, shiftY: 1 };
const COLUMN = { radio: 63, pack: 725, price: 870 };

// The only piece drawn beneath the rows, so it carries their slabs and the treasure too.
function backing() {
  const height = 960;
  const down = (y) => height / 2 + BACKING_Y - y;
  return scene(PANEL_WIDTH + 1, height, (g) => {
    recess(g, MIDDLE, down(ROW.firstY + (ROW.pitch * (ROW.count - 1)) / 2), 912, 384);
    for (const row of range(ROW.count)) {
      const y = down(ROW.firstY + row * ROW.pitch);
      slab(g, MIDDLE, y, ROW.width, ROW.height, row % 2 ? ["#5a2cc0", "#35148a"] : ["#4a22a8", "#2a0e74"]);
      glow(g, COLUMN.pack, y, 38, "#ffb030", { alpha: 0.3, stretchY: 0.75 });
      place(g, well(132, 43, 18, 3.5, ["#06205a", "#0c62c8"]), COLUMN.price, y + 2, { shadow: TIGHT_SHADOW });
    }
    for (const [side, heap] of [[-1, coinHeap], [1, gemHeap]]) {
      at(g, MIDDLE + side * 280, down(42), {}, () => heap(g));
    }
  });
}

function tab(words, emblem, active) {
  const color = active ? "orange" : "dim";
  const face = active ? ["#fff", "#fff", "#ffeeb0"] : ["#f0e8ff", "#b8a8f0"];
  const caption = (g) => {
    emblem(g);
    write(g, words, 32, -1, 44, { ...captionStyle(color), face });
  };
  return buttonFrame(400, 86, color, caption, { radius: 28, rim: 7, sparkle: active });
}

function twoCoins(g) {
  place(g, coin(42), -138, 4, { shadow: TIGHT_SHADOW });
  place(g, coin(50), -114, -3, { shadow: TIGHT_SHADOW });
}

function oneGem(g) {
  place(g, diamond(54), -76, -1, { shadow: TIGHT_SHADOW });
}

// Drawn over the row's texts, so it is hollow.
function selection() {
  return sprite(ROW_BUTTON.width, ROW_BUTTON.height, (g) => {
    g.translate(-ROW_BUTTON.shiftX, ROW_BUTTON.shiftY);
    const edge = () => roundRect(g, 0, 0, ROW.width, ROW.height - 2, 12);
    innerShadow(g, edge, 8, "#ffb020a0");
    edge();
    blurred(g, 1.5, () => stroke(g, "#ffa020", 6));
    place(g, ring(ROW.width, ROW.height - 2, 12, 4.5));
    gem(g, COLUMN.radio - MIDDLE, 2, 10.5, "green");
  });
}

function freeTag() {
  const tag = sprite(100, 44, (g) => {
    place(g, button(78, 28, 9, "red", 3));
    write(g, "FREE", 0, 0, 21, { face: FACES.white, outline: COLORS.red.outline, spacing: 1 });
  });
  return sprite(100, 48, (g) => place(g, tag, 0, -2, { rotation: -0.06, shadow: TIGHT_SHADOW }));
}

function seal(color, upper, lower) {
  const { outline } = COLORS[color];
  return sprite(124, 124, (g) => {
    // Any larger or further right, and a 4:3 window crops it.
    g.translate(-15, 0);
    g.scale(0.8, 0.8);
    g.rotate(0.18);
    place(g, rosette(54, color), 0, 0, { shadow: TIGHT_SHADOW });
    write(g, upper, 0, -11, 27, { face: FACES.cream, outline, maxWidth: 62 });
    write(g, lower, 0, 13, 21, { face: FACES.white, outline, maxWidth: 64 });
  });
}

const bag = (size) => icon(MONEY_BAG, size, { outlineWidth: 1.2 });

const COIN_PACKS = [
  (g) => place(g, coin(36), 0, -1),
  (g) => {
    coinStack(g, -9, 10, 4, 26);
    place(g, coin(27), 9, 6);
  },
  (g) => [[0, 6, 5], [-11, 13, 3], [11, 14, 4]].forEach(([x, y, count]) => coinStack(g, x, y, count, 24)),
  (g) => {
    place(g, bag(46), -3, -1);
    coinStack(g, 12, 15, 2, 22);
  },
  (g) => {
    place(g, bag(38), 8, -4);
    place(g, bag(40), -7, 3);
    coinStack(g, 13, 16, 2, 20);
  },
  (g) => place(g, chest("coins"), 0, 0, { scale: 0.235 }),
];

// Each stone is [x, y, size, colour].
const cluster = (...stones) => (g) => {
  for (const [x, y, size, color] of stones) place(g, diamond(size, color), x, y, { rotation: x / 40 });
};

const GEM_PACKS = [
  cluster([0, 0, 38]),
  cluster([-7, -5, 30], [7, 6, 30]),
  cluster([-11, -6, 24], [11, -6, 24], [0, 7, 32]),
  cluster([0, -12, 24], [-12, 0, 22, "pink"], [12, 0, 22, "green"], [0, 10, 30]),
  (g) => {
    place(g, bag(42), 0, -3);
    cluster([-13, 12, 20, "pink"], [13, 12, 20, "green"], [0, 11, 27])(g);
  },
  (g) => place(g, chest("gems"), 0, 0, { scale: 0.235 }),
];

function packFrames(kind, packs) {
  const frame = (paint, rank) => () =>
    sprite(50, 52, (g) => {
      paint(g);
      if (rank >= 3) sparkle(g, 13, -15, 8);
    });
  return Object.fromEntries(packs.map((paint, rank) => [`shopgoldtype${kind}_${rank + 1}.png`, frame(paint, rank)]));
}

export const shopFrames = {
  "buybackline.png": backing,
  "buycredits.png": () => tab("CREDITS", twoCoins, false),
  "buycredits_d.png": () => tab("CREDITS", twoCoins, true),
  "buygame.png": () => tab("GEMS", oneGem, false),
  "buygame_d.png": () => tab("GEMS", oneGem, true),
  "buybut.png": () => buttonFrame(290, 80, "green", "BUY NOW", { sparkle: true }),
  "buybut_d.png": () => buttonFrame(290, 80, "green", "BUY NOW", { state: "pressed" }),
  "shop_circle.png": () => well(22, 22, 11, 4),
  "shop_add.png": () => mark("plus", 8, 7, "green", FACES.green),
  "shop_free.png": freeTag,
  "shop_arrow.png": () => framed(40, 40, mark("chevron", 8, 5.5, "orange", FACES.gold)),
  "show_line.png": () => separator(880, "#a880ff30"),
  "shoptou.png": () => sprite(ROW_BUTTON.width, ROW_BUTTON.height),
  "shopchoice.png": selection,
  "bestbuy.png": () => seal("red", "BEST", "VALUE"),
  "mostbuy.png": () => seal("green", "MOST", "POPULAR"),
  ...packFrames(1, COIN_PACKS),
  ...packFrames(2, GEM_PACKS),
};
