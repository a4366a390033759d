// The card gamble's table: green baize under one lamp, inside a padded rail.
import { at, place } from "../../../kit/canvas.js";
import { glow, sparkle, vignette } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { ellipse, fill, radialGradient, roundRect, stroke } from "../../../kit/shapes.js";
import { coin, coinStack, diamond } from "../../../kit/treasure.js";
import { CENTRE, HEIGHT, WIDTH, bonusBackdrop } from "../backdrop.js";
import { modelled, SIDES } from "../../worlds/builders/materials.js";
import { paintBaize } from "./baize.js";
import { cardBack, cardFace } from "./deck.js";
import { SUITS } from "./suits.js";

function chip(color) {
  return modelled(66, 66, 4, (g) => {
    ellipse(g, 0, 0, 30);
    fill(g, radialGradient(g, -8, -10, 70, [color, color, "#100420"]));
    for (const notch of range(6)) {
      at(g, 0, 0, { rotation: (notch * Math.PI) / 3 }, () => {
        roundRect(g, 0, -25, 12, 9, 1);
        fill(g, "#fff6e4");
      });
    }
    place(g, coin(34));
  }, { edge: "#0a0414" });
}

function paintStakes(g) {
  const chips = ["#e02440", "#2878f0", "#8a2ae0", "#303048"].map(chip);
  [[52, 104, 0], [104, 72, 1], [142, 116, 2], [1176, 112, 3], [1230, 88, 0]].forEach(([x, y, kind]) => {
    for (const level of range(3)) place(g, chips[kind], x, y - level * 4, { rotation: x + level, shadow: true });
  });
  SUITS.forEach((suit, index) => {
    const turn = (index - 1.5) * 0.26;
    place(g, cardFace(suit, 1), 300 + turn * 140, 84 + turn * turn * 50, { scale: 0.4, rotation: turn, shadow: true });
  });
  place(g, cardBack(), 1086, 80, { scale: 0.4, rotation: 0.35, shadow: true });
  for (const stack of [[902, 104, 5], [992, 106, 7], [946, 126, 10], [1030, 134, 3]]) coinStack(g, ...stack, 50);
  place(g, diamond(44, "red"), 880, 128, { rotation: -0.3, shadow: true });
  sparkle(g, 930, 60, 14);
}

export default bonusBackdrop("res/cardback.jpg", (g) => {
  paintBaize(g, CENTRE, HEIGHT / 2, WIDTH, HEIGHT);
  for (const [radius, width] of [[0, 3], [14, 1.2]]) {
    ellipse(g, CENTRE, 300, 250 + radius, 270 + radius);
    stroke(g, "#ffd87040", width);
  }
  glow(g, CENTRE, 700, 300, "#b0ff90", { alpha: 0.25, stretchY: 0.6 });
  const rail = modelled(WIDTH, 110, 16, (mould) => {
    mould.translate(0, -55);
    for (const side of SIDES) {
      mould.beginPath();
      mould.moveTo(-side * 20, -40);
      mould.lineTo(side * 700, -40);
      mould.lineTo(side * 700, 80);
      mould.quadraticCurveTo(side * 500, 16, -side * 20, 22);
      fill(mould, "#7a1c1c");
    }
  }, { edge: "#e0a030", softness: 4 });
  place(g, rail, CENTRE, 52, { shadow: { blur: 8, drop: 8 } });
  paintStakes(g);
  vignette(g, WIDTH, HEIGHT, "#01140c", 0.7);
});
