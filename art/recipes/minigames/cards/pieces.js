// What lies round the cards: the buttons and plates of the gamble and of the higher-or-lower ladder.
import { place, sprite } from "../../../kit/canvas.js";
import { button, buttonFrame, well } from "../../../kit/controls.js";
import { outline } from "../../../kit/effects.js";
import { gold, ring } from "../../../kit/gold.js";
import { WHITE_TEXT, captionStyle, titleStyle, write } from "../../../kit/lettering.js";
import { glow } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { FACES, shades } from "../../../kit/palette.js";
import { fill, flood, polygon, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { gem, pearl } from "../../../kit/treasure.js";
import { SIDES, TIGHT_SHADOW, modelled } from "../../worlds/builders/materials.js";
import { CLUBS, DIAMONDS, HEARTS, SPADES, paintSuit, pip } from "./suits.js";

const IVORY = { light: "#ffffff", mid: "#fff6e4", dark: "#e6d2ac", glow: "#fffaf0", outline: "#a88040" };
const lossStyle = (size) => ({ ...titleStyle(size, "#40040f"), face: ["#fff0e8", "#ff7a62", "#ec2236"] });

function words(width, height, text, size, style) {
  const maxWidth = width - size * 0.5;
  return sprite(width, height, (g) => write(g, text, 0, -size * 0.06, size, { maxWidth, ...style }));
}

function guessButton(color, caption, pointing) {
  const arrow = modelled(44, 48, 3, (g) => {
    const corners = [[0, -21], [19, 1], [8, 1], [8, 20], [-8, 20], [-8, 1], [-19, 1]];
    polygon(g, corners.map(([x, y]) => [x, y * pointing]));
    fill(g, verticalGradient(g, -20, 20, FACES.gold));
  });
  const face = (g) => {
    place(g, outline(arrow, 2.5, shades(color).outline, 2), 0, -20);
    write(g, caption, 0, 23, 36, { ...captionStyle(color), maxWidth: 130 });
  };
  return buttonFrame(176, 122, color, face, { radius: 26, sparkle: true });
}

// The game writes the amount on the left. The right stays clear of a square screen's edge.
function ladderStep(lit) {
  return sprite(300, 62, (g) => {
    if (lit) {
      place(g, button(276, 53, 16, "green", 5), -9, 0);
    } else {
      place(g, well(276, 52, 16, 3.5, ["#1c0418", "#5c0c30"]), -9, 0);
      roundRect(g, -9, -12, 260, 20, 9);
      fill(g, verticalGradient(g, -24, 0, ["#ffffff26", "#ffffff04"]));
    }
    write(g, "CREDITS", 74, 0, 22, { ...WHITE_TEXT, outline: lit ? shades("green").outline : "#2a0620" });
  });
}

export const ladderFrames = {
  "lowerbut.png": () => guessButton("blue", "LOWER", -1),
  "highbut.png": () => guessButton("orange", "HIGHER", 1),
  "kuangbai.png": () => ladderStep(false),
  "kuanglv.png": () => ladderStep(true),
  "gameonelost.png": () => words(340, 90, "YOU LOSE", 62, lossStyle(62)),
};

// It hangs from the top edge; the game writes the pot in the well.
function potPlate() {
  return sprite(360, 100, (g) => {
    place(g, button(344, 130, 34, "purple", 8), 0, -22, { shadow: { blur: 1, drop: 2 } });
    place(g, well(264, 42, 21), 0, -20);
    for (const side of SIDES) gem(g, side * 151, -20, 7, "red");
    write(g, "YOUR WIN", 0, 20, 25, captionStyle("purple"));
  });
}

function band() {
  const rod = gold(1300, 16, 4, (g) => {
    roundRect(g, 0, 0, 1300, 8);
    fill(g);
  });
  return sprite(1280, 300, (g) => {
    flood(g, verticalGradient(g, -150, 150, ["#02140ee0", [0.2, "#03201890"], [0.8, "#03201880"], "#02140ed0"]));
    glow(g, 0, 0, 330, "#ffe090", { alpha: 0.55, blend: "source-over", stretchY: 0.7 });
    for (const side of SIDES) {
      place(g, rod, 0, side * 144);
      for (const index of range(32)) pearl(g, (index - 15.5) * 40, side * 144, 3.2);
    }
  });
}

// The two overlap on the table, so each keeps a margin above and below.
function colourButton(color, caption, suits) {
  const face = (g) => {
    write(g, caption, 0, -1, 40, { ...captionStyle(color), maxWidth: 122 });
    SIDES.forEach((side, index) => {
      const mark = sprite(34, 34, (mould) => paintSuit(mould, suits[index], 28, "#fff6d8"));
      place(g, outline(mark, 2, shades(color).outline, 1.5), side * 85, 0);
    });
  };
  return sprite(240, 100, (g) => place(g, buttonFrame(240, 86, color, face, { radius: 26 })));
}

function suitButton(suit) {
  const face = (g) => place(g, pip(suit, 44), 0, 0, { shadow: TIGHT_SHADOW });
  return buttonFrame(84, 80, IVORY, face, { radius: 20, rim: 5 });
}

function suitBoard() {
  return sprite(260, 164, (g) => {
    roundRect(g, 0, 0, 236, 128, 64);
    fill(g, verticalGradient(g, -64, 64, ["#7a34dc", "#45169c", "#260a66"]));
    stroke(g, "#14043a", 8);
    place(g, ring(236, 128, 64, 7), 0, 0, { shadow: true });
  });
}

function payCaption(multiplier) {
  return sprite(220, 60, (g) => {
    write(g, "WIN", -34, 0, 42, titleStyle(42, "#06301c"));
    write(g, `x${multiplier}`, 52, 0, 46, { ...titleStyle(46, "#06301c"), face: FACES.white });
  });
}

export const gambleFrames = {
  "wintile.png": potPlate,
  "backline.png": band,
  "gamble.png": () => words(400, 70, "GUESS COLOUR OR SUIT", 34, { ...captionStyle("green"), outline: "#032414" }),
  "card_red.png": () => colourButton("red", "RED", [HEARTS, DIAMONDS]),
  "card_black.png": () => colourButton("black", "BLACK", [SPADES, CLUBS]),
  "win2.png": () => payCaption(2),
  "win4.png": () => payCaption(4),
  "colorback.png": suitBoard,
  "card1but.png": () => suitButton(HEARTS),
  "card2but.png": () => suitButton(DIAMONDS),
  "card3but.png": () => suitButton(SPADES),
  "card4but.png": () => suitButton(CLUBS),
  // Its foot stands below the screen's edge.
  "takewin.png": () =>
    sprite(280, 110, (g) => place(g, buttonFrame(280, 94, "orange", "TAKE WIN", { size: 44, sparkle: true }), 0, -8)),
  "dialog1lost.png": () => sprite(300, 60, (g) => write(g, "YOU LOST!", 0, 6, 38, lossStyle(38))),
};
