// The cards of Sugar Valley's game. Their frames are called "gamefive".
import { blurred, place, sprite, withState } from "../../../kit/canvas.js";
import { ring } from "../../../kit/gold.js";
import { captionStyle, write } from "../../../kit/lettering.js";
import { rays, sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { TIGHT_SHADOW, fillPath, modelled, strokePath } from "../../worlds/builders/materials.js";
import { SWEETS, drips, sprinkle, swirl } from "../../worlds/scenery/sugarValley.js";
import { wideCard } from "./wideCard.js";

const [WIDTH, HEIGHT] = [152, 208];
const BERRY = { light: "#8a2c9c", mid: "#54126c", dark: "#2a0638", outline: "#16021e" };

function wrappedSweet(g) {
  const twists = modelled(124, 60, 6, (on) => {
    const paint = verticalGradient(on, -24, 24, ["#c8fff0", "#3ad8c0"]);
    fillPath(on, "M0 0L54-24Q48-12 58-8Q50 0 58 8Q48 12 54 24L-54-24Q-48-12-58-8Q-50 0-58 8Q-48 12-54 24Z", paint);
  }, { edge: "#0a5058" });
  place(g, twists, 0, 0, { rotation: -Math.PI / 3, scale: 1.22, shadow: true });
  place(g, swirl(38, [SWEETS[0], SWEETS[1], SWEETS[3]]), 0, 0, { shadow: true });
  place(g, ring(78, 78, 39, 5), 0, 0, { shadow: TIGHT_SHADOW });
  sparkle(g, -26, -28, 12);
}

function back() {
  const stripes = (g) => {
    for (const stripe of range(12)) strokePath(g, `M-80 ${stripe * 30 - 220}l160 110`, "#ffffff48", 11);
    roundRect(g, 0, 0, 120, 174, 9);
    stroke(g, "#fff0f8", 2);
  };
  return wideCard(WIDTH, HEIGHT, "pink", stripes, wrappedSweet);
}

function front() {
  const icing = modelled(WIDTH, 90, 5, (g) => drips(g, WIDTH, 26, "#ffc4e6", 3), { shine: 0.6 });
  const ground = (g) => {
    rays(g, 0, 0, 120, 12, "#ff9ad0", { alpha: 0.16 });
    for (const side of [-1, 1]) {
      withState(g, {}, () => {
        g.rotate(side < 0 ? 0 : Math.PI);
        place(g, icing, 0, -79, { shadow: TIGHT_SHADOW });
        for (const index of range(7)) sprinkle(g, index * 18 - 54, -85 + (index % 2) * 4, index, 3);
      });
    }
  };
  return wideCard(WIDTH, HEIGHT, BERRY, ground, () => {});
}

function highlight() {
  return sprite(172, 228, (g) => {
    roundRect(g, 0, 0, 141, 195, 17);
    blurred(g, 4, () => stroke(g, "#5af0d0", 13));
    stroke(g, "#b8fff0", 7);
    stroke(g, "#fff", 3.5);
    for (const side of [-1, 1]) sparkle(g, side * 66, side * 92, 16);
  });
}

function levelUp() {
  const arrow = modelled(76, 66, 9, (g) => {
    const paint = verticalGradient(g, -30, 30, ["#e0fff4", "#5af0d0", "#10a890"]);
    fillPath(g, "M0-30L34 4H15V30H-15V4H-34Z", paint);
  }, { edge: "#03363e", shine: 0.7 });
  return sprite(110, 110, (g) => {
    place(g, arrow, 0, -20, { shadow: TIGHT_SHADOW });
    write(g, "LEVEL UP", 0, 32, 25, { ...captionStyle("teal"), font: "Lilita", maxWidth: 102 });
  });
}

export function frames() {
  return { "gamefive1.png": back, "gamefive2.png": highlight, "gamefive3.png": levelUp, "gamefive4.png": front };
}
