// Behind the flower cards: the lotus pond at dusk, seen through a pavilion's gate.
import { place } from "../../kit/canvas.js";
import { button } from "../../kit/controls.js";
import { ring } from "../../kit/gold.js";
import { captionStyle, write } from "../../kit/lettering.js";
import { glow, motes, vignette } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { ellipse, fill, flood, horizontalGradient, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop, worldScenery } from "./backdrop.js";
import { PALETTE, lantern, lotus, paintBackdrop } from "../worlds/scenery/lotusGarden.js";

const LACQUER = ["#700818", "#ff5a48", "#d0202e", "#500410"];

function pillar(g, x) {
  roundRect(g, x, 360, 50, HEIGHT);
  fill(g, horizontalGradient(g, x - 25, x + 25, LACQUER));
  stroke(g, "#30020a", 1.5);
  for (const y of [150, 166, 600, 616]) place(g, ring(50, 4, 2, 7), x, y, { shadow: true });
}

function roof(g) {
  roundRect(g, CENTRE, 88, WIDTH, 44);
  fill(g, verticalGradient(g, 66, 110, LACQUER));
  for (const index of range(33)) place(g, ring(26, 14, 1, 2.5), index * 40, 90);
  for (const x of range(41).map((tile) => tile * 32)) {
    roundRect(g, x, 28, 32, 60);
    fill(g, horizontalGradient(g, x - 16, x + 16, ["#04302c", "#40d0b0", "#109078", "#04302c"]));
    ellipse(g, x, 58, 13);
    fill(g, "#087060");
    place(g, ring(22, 22, 11, 4), x, 58, { shadow: true });
  }
}

export default gameBackdrop(10, (g) => {
  // Evening falls, so that the cards are the brightest things in view.
  worldScenery(g, paintBackdrop);
  flood(g, verticalGradient(g, 0, HEIGHT, ["#001c58d0", "#00486ca8", "#00283c70"]));
  motes(g, WIDTH, HEIGHT, PALETTE.light, { count: 50, largest: 6 });
  for (const x of [122, 1158]) pillar(g, x);
  roof(g);
  for (const side of [-1, 1]) {
    for (const [out, y, size] of [[412, 140, 50], [592, 170, 62], [592, 284, 52]]) {
      glow(g, CENTRE + side * out, y, size * 1.7, "#ff9040", { alpha: 0.55 });
      place(g, lantern(size), CENTRE + side * out, y, { stretchY: out < 500 ? 0.85 : 1 });
    }
    place(g, lotus(150), CENTRE + side * 545, 662, { shadow: true });
  }
  place(g, button(720, 80, 16, "teal", 8), CENTRE, 116, { shadow: true });
  write(g, "FIND 2 MATCHING FLOWERS", CENTRE, 113, 48, { ...captionStyle("teal"), maxWidth: 660 });
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.3);
});
