// Panels, dialog buttons, the options menu and the settings.
import { blurred, place, sprite } from "../../kit/canvas.js";
import { banner, button, buttonFrame, panel, slab, well } from "../../kit/controls.js";
import { framed } from "../../kit/effects.js";
import { gold } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { captionStyle, lettering, write } from "../../kit/lettering.js";
import { COLORS, FACES } from "../../kit/palette.js";
import { ellipse, fill, flood, horizontalGradient, roundRect, stroke } from "../../kit/shapes.js";
import { coin } from "../../kit/treasure.js";
import { TIGHT_SHADOW, mark } from "./marks.js";

const ROW = { width: 440, height: 84 };
// The game puts the highlight this far right of its row.
const HIGHLIGHT_SHIFT = 50;
const DARK_PANEL = ["#5a24b8", "#33107e", "#1d0852"];
const BRIGHT = { filter: "brightness(1.25)", outlineWidth: 1.5 };

function menuRow(words, color, emblem) {
  return sprite(ROW.width, ROW.height, (g) => {
    place(g, button(ROW.width - 22, 66, 33, "purple", 5), 5, -1, { shadow: TIGHT_SHADOW });
    place(g, button(70, 70, 35, color, 6), -179, -1, { shadow: TIGHT_SHADOW });
    place(g, emblem, -179, -2);
    write(g, words, 32, -2, 32, { ...captionStyle("purple"), maxWidth: 310 });
  });
}

function rowHighlight() {
  return sprite(ROW.width + 2 * HIGHLIGHT_SHIFT + 40, 110, (g) => {
    const shape = () => roundRect(g, -HIGHLIGHT_SHIFT, -1, ROW.width - 6, 76, 38);
    shape();
    fill(g, "#ffe9a038");
    blurred(g, 4, () => stroke(g, "#ffb020", 8));
    stroke(g, "#fff6c8", 2.5);
  });
}

export function separator(width, color) {
  return sprite(width, 2, (g) => flood(g, horizontalGradient(g, -width / 2, width / 2, ["#0000", color, "#0000"])));
}

// Wider than its label on the right, so that it also lies under the switch, which is 225 further on.
function settingRow(words, code) {
  return sprite(700, 96, (g) => {
    slab(g, 110, 0, 456, 92, ["#5a2cc0", "#2a0e74"]);
    place(g, icon(code, 58, { ...BRIGHT, filter: "brightness(1.5)" }), -70, 0, { shadow: TIGHT_SHADOW });
    write(g, words, -28, 0, 36, { ...captionStyle("purple"), align: "left" });
  });
}

function toggle(on) {
  const side = on ? 1 : -1;
  const { outline, mid, dark } = COLORS[on ? "green" : "black"];
  const knob = gold(60, 60, 22, (g) => {
    ellipse(g, 0, 0, 26);
    fill(g);
  }, { softness: 3 });
  return sprite(170, 70, (g) => {
    place(g, well(150, 50, 25, 5, [dark, mid]), 0, 0, { shadow: TIGHT_SHADOW });
    const style = { font: "Titan", face: on ? FACES.cream : ["#d8d4ec", "#9a96b8"], outline };
    write(g, on ? "ON" : "OFF", -side * 23, 0, 29, style);
    place(g, knob, side * 51, 0, { shadow: TIGHT_SHADOW });
    place(g, button(32, 32, 16, on ? "green" : "red", 2), side * 51, 0);
  });
}

function settingsTitle() {
  return framed(420, 130, banner("SETTINGS", 310, 60, "red", 46), { shadow: TIGHT_SHADOW });
}

export const popupFrames = {
  "dialog1.png": () => panel(648, 260, { rim: 11, radius: 30, ornament: 0.55, stops: DARK_PANEL }),
  "dialogbg.png": () => panel(300, 240, { rim: 8, radius: 22, ornament: 0, stops: DARK_PANEL }),
  "seetbg.png": () => panel(560, 470, { rim: 15, radius: 36, ornament: 0.8 }),
  "surebut.png": () => buttonFrame(190, 72, "green", "OK", { size: 36, sparkle: true }),
  "cancelbut.png": () => buttonFrame(190, 72, "red", "CANCEL", { size: 32 }),
  "btn_close.png": () => buttonFrame(66, 68, "red", (g) => place(g, mark("cross", 9.5, 8, "red"))),
  "buymore.png": () => menuRow("BUY CREDITS", "green", coin(46)),
  "option.png": () => menuRow("SETTINGS", "blue", icon("2699", 48, BRIGHT)),
  "info.png": () => menuRow("HELP & PAY TABLE", "orange", lettering("?", 50, captionStyle("orange"))),
  "map.png": () => menuRow("BACK TO MAP", "red", icon("1f5fa", 46, { outlineWidth: 1.5 })),
  "ui_line.png": () => separator(460, "#c8a0ff90"),
  "optionxuan.png": rowHighlight,
  "optiontile.png": settingsTitle,
  "soundbg.png": () => settingRow("SOUND", "1f50a"),
  "musicbg.png": () => settingRow("MUSIC", "1f3b7"),
  "onbut.png": () => toggle(true),
  "offbut.png": () => toggle(false),
};
