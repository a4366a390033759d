// What stays fixed on the screen while the map scrolls. The game writes the numbers.
import { place, scene, sprite } from "../../kit/canvas.js";
import { banner, button, buttonFrame, rosette, well } from "../../kit/controls.js";
import { curl, gold, ring } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { captionStyle, titleStyle, write } from "../../kit/lettering.js";
import { glow, sparkle } from "../../kit/light.js";
import { COLORS, FACES } from "../../kit/palette.js";
import { fill, roundRect, verticalGradient } from "../../kit/shapes.js";
import { coin, diamond } from "../../kit/treasure.js";
import { TIGHT_SHADOW } from "../general/marks.js";

/** Paints one of the round buttons of the top row, without its emblem. */
export function paintMedallion(g, color) {
  place(g, button(62, 62, 31, color), 0, 0, { shadow: TIGHT_SHADOW });
}

export function paintMedallionCaption(g, words) {
  write(g, words, 0, 32, 16, { face: FACES.white, outline: "#14145a", outlineWidth: 2.6 });
}

function title() {
  return sprite(420, 140, (g) => {
    write(g, "ROAMWELL", 0, 14, 62, { ...titleStyle(62), shadow: { blur: 5, drop: 5, color: "#0a1460aa" } });
    place(g, banner("SLOTS", 128, 30, "red", 25), 0, -39, { shadow: true });
    sparkle(g, -167, -8, 15);
    sparkle(g, 157, 30, 11);
  });
}

function settingsButton() {
  return sprite(80, 84, (g) => {
    paintMedallion(g, "blue");
    place(g, icon("2699", 45, { outlineWidth: 1.4, outline: COLORS.blue.outline, filter: "brightness(1.3)" }));
    paintMedallionCaption(g, "OPTIONS");
  });
}

// The number is centred 15 above the middle and about 20 to the right.
function counter(caption, emblem) {
  return sprite(232, 88, (g) => {
    roundRect(g, 12, 16, 126, 44, 14);
    fill(g, verticalGradient(g, 0, 40, ["#3f1699", "#6a34d0"]));
    place(g, ring(126, 44, 14, 3), 12, 16);
    place(g, well(190, 42, 20, 5), 7, -15, { shadow: TIGHT_SHADOW });
    write(g, caption, 12, 23, 17, { face: FACES.white, outline: "#1a0650", spacing: 1.4 });
    place(g, emblem, -84, -16, { shadow: TIGHT_SHADOW });
  });
}

// Its height sets how far the bar stands above the bottom edge.
function barOrnament() {
  const curls = gold(60, 84, 4.5, (g) => {
    curl(g, -2, 16, 19, 1, Math.PI * 0.5, 8);
    curl(g, 2, -16, 12, -1, Math.PI * 0.9, 5.5);
  });
  return sprite(72, 108, (g) => place(g, curls, -8, 0, { shadow: TIGHT_SHADOW }));
}

const BONUS_BODY = { width: 208, height: 80, y: 20 };

// The countdown is written at its very centre.
function freeBonus() {
  return sprite(220, 136, (g) => {
    for (const side of [-1, 1]) {
      for (const [x, y, size] of [[76, -26, 28], [56, -35, 32], [38, -26, 28]]) {
        place(g, coin(size), side * x, y, { rotation: side * 0.3 });
      }
    }
    place(g, icon("1f381", 58, { outlineWidth: 1.5 }), 0, -39);
    place(g, button(BONUS_BODY.width, BONUS_BODY.height + 6, 24, "orange", 7), 0, BONUS_BODY.y);
    place(g, well(130, 30, 15, 3));
    write(g, "FREE BONUS", 0, 37, 26, { ...captionStyle("orange"), face: FACES.white, maxWidth: 176 });
  });
}

function bonusGlow() {
  return sprite(280, 180, (g) => {
    glow(g, 0, 10, 140, "#fff0a0", { alpha: 0.6, blend: "source-over", stretchY: 0.56 });
    for (const glint of [[-88, -18, 17], [92, 52, 13], [24, -56, 14]]) sparkle(g, ...glint);
  });
}

// The countdown is centred 140 from the left and 3 above the middle.
function offerButton() {
  return scene(208, 84, (g) => {
    place(g, button(150, 62, 20, "red", 5), 127, 45, { shadow: TIGHT_SHADOW });
    place(g, well(112, 27, 13, 2.5), 140, 39);
    write(g, "SPECIAL OFFER", 140, 63, 14, { face: FACES.cream, outline: COLORS.red.outline, outlineWidth: 2 });
    g.translate(43, 42);
    g.rotate(-0.18);
    place(g, rosette(39, "green"), 0, 0, { shadow: TIGHT_SHADOW });
    write(g, "50%", 0, -7, 26, { face: FACES.cream, outline: COLORS.green.outline });
    write(g, "OFF", 0, 14, 17, { face: FACES.white, outline: COLORS.green.outline });
  });
}

export const controlFrames = {
  "menutitle.png": title,
  "menuseet.png": settingsButton,
  // Only a tap area: an animation shows the button.
  "buttou.png": () => sprite(100, 96),
  "menucredits.png": () => counter("CREDITS", coin(48)),
  "menugems.png": () => counter("GEMS", diamond(46)),
  "menubuy.png": () => buttonFrame(196, 94, "green", "SHOP", { size: 45, sparkle: true }),
  "menuo1.png": barOrnament,
  "menugoldbg.png": freeBonus,
  "menueffect_di.png": bonusGlow,
  "menueffect.png": () => buttonFrame(150, 44, "green", "COLLECT", { size: 23 }),
  "btn_specialSale.png": offerButton,
};
