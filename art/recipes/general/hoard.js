// Heaps of treasure. The painters stand on (0, 0) and are about 230 wide.
import { clipped, memoize, place, sprite } from "../../kit/canvas.js";
import { outline } from "../../kit/effects.js";
import { emboss } from "../../kit/emboss.js";
import { gold } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow, sparkle } from "../../kit/light.js";
import { range, seeded } from "../../kit/math.js";
import { fill, polyline, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { coin, coinStack, diamond, gem } from "../../kit/treasure.js";
import { TIGHT_SHADOW } from "./marks.js";

export const MONEY_BAG = "1f4b0";
const JEWEL_COLORS = ["blue", "pink", "green", "blue", "purple", "red"];

function planks(width, height, radius, stops) {
  const board = sprite(width + 4, height + 4, (g) => {
    const body = () => roundRect(g, 0, 0, width, height, radius);
    body();
    fill(g, verticalGradient(g, -height / 2, height / 2, stops));
    clipped(g, body, () => {
      for (let y = 22 - height / 2; y < height / 2; y += 22) {
        polyline(g, [[-width, y], [width, y]]);
        stroke(g, "#2a080466", 2);
      }
    });
  });
  const straps = gold(width + 16, height + 16, 5, (g) => {
    roundRect(g, 0, 0, width, height, radius);
    stroke(g, "#fff", 10);
    for (const side of [-1, 1]) {
      roundRect(g, side * width * 0.28, 0, 12, height);
      fill(g);
    }
  });
  return sprite(straps.width, straps.height, (g) => {
    place(g, emboss(board, 10, { roughness: 2, grain: 9, shine: 0.1 }));
    place(g, straps, 0, 0, { shadow: TIGHT_SHADOW });
  });
}

/** An open chest, 220 square, heaped with "coins" or "gems". */
export const chest = memoize((contents) => {
  const random = seeded(4);
  const piece = (index) => (contents === "coins" ? coin(34) : diamond(42, JEWEL_COLORS[index % JEWEL_COLORS.length]));
  const drawn = sprite(212, 212, (g) => {
    place(g, planks(172, 92, [44, 44, 4, 4], ["#7a1428", "#3a0614"]), 0, -42);
    glow(g, 0, -14, 88, contents === "coins" ? "#ffc030" : "#60c8ff", { alpha: 0.9, stretchY: 0.8 });
    [2, 4, 5, 7].forEach((count, row) => {
      for (const index of range(count)) {
        const [x, y] = [(index - (count - 1) / 2) * 25 + random(-3, 3), row * 15 - 42 + random(-4, 4)];
        place(g, piece(index + row), x, y, { rotation: random(-0.6, 0.6), shadow: TIGHT_SHADOW });
      }
    });
    place(g, planks(184, 80, [4, 4, 12, 12], ["#d0642a", "#7a2810"]), 0, 54);
    gem(g, 0, 40, 13, "red");
  });
  return outline(drawn, 1.5, "#2a1002");
});

export function coinHeap(g, centrepiece = icon(MONEY_BAG, 74)) {
  glow(g, 0, -18, 130, "#ffb030", { alpha: 0.45, stretchY: 0.35 });
  place(g, centrepiece, 0, 8 - centrepiece.height / 2, { shadow: TIGHT_SHADOW });
  for (const [x, count] of [[-50, 7], [52, 8], [-76, 5], [78, 5], [-100, 2], [102, 3]]) coinStack(g, x, -4, count);
  coinStack(g, -34, 0, 3);
  coinStack(g, 36, 0, 2);
  place(g, coin(28), -60, -8, { shadow: TIGHT_SHADOW });
  place(g, coin(26), 68, -7, { rotation: 0.4, shadow: TIGHT_SHADOW });
  sparkle(g, 24, -48, 14);
  sparkle(g, -62, -32, 9);
}

export function gemHeap(g) {
  glow(g, 0, -18, 130, "#40b0ff", { alpha: 0.45, stretchY: 0.35 });
  const stones = [[-88, 34, "green"], [88, 34, "red"], [-52, 52, "pink"], [52, 52, "green"], [0, 74, "blue"]];
  for (const [x, size, color] of stones) {
    place(g, diamond(size, color), x, 4 - size * 0.44, { rotation: x / 160, shadow: TIGHT_SHADOW });
  }
  sparkle(g, 22, -50, 14);
  sparkle(g, -62, -32, 9);
}
