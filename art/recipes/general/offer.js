import { at, place, scene, sprite, withState } from "../../kit/canvas.js";
import { banner, buttonFrame, rosette, slab, well } from "../../kit/controls.js";
import { framed } from "../../kit/effects.js";
import { icon } from "../../kit/icons.js";
import { WHITE_TEXT, captionStyle, lettering, write } from "../../kit/lettering.js";
import { glow, rays, sparkle } from "../../kit/light.js";
import { COLORS, FACES } from "../../kit/palette.js";
import { fill, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { chest, coinHeap } from "./hoard.js";
import { TIGHT_SHADOW } from "./marks.js";

// The game hangs this by its top edge beneath everything else on the panel, so it holds all the decoration.
function backdrop() {
  return scene(640, 336, (g) => {
    withState(g, {}, () => {
      g.translate(320, 185);
      g.scale(1, 0.5);
      rays(g, 0, 0, 300, 20, "#ffd870", { alpha: 0.4 });
      glow(g, 0, -30, 220, "#ff9a30", { alpha: 0.4 });
    });
    place(g, banner("SPECIAL OFFER", 400, 50, "red", 39), 320, 32, { shadow: TIGHT_SHADOW });

    place(g, chest("coins"), 92, 250, { scale: 0.66, rotation: -0.06, shadow: true });
    sparkle(g, 120, 214, 16);
    at(g, 548, 306, { scale: 0.74 }, () => coinHeap(g, icon("1f4b0", 124)));

    g.translate(562, 132);
    g.rotate(0.18);
    place(g, rosette(58, "green"), 0, 0, { shadow: true });
    write(g, "50%", 0, -10, 38, { face: FACES.cream, outline: COLORS.green.outline });
    write(g, "OFF", 0, 20, 25, { face: FACES.white, outline: COLORS.green.outline });
  });
}

// The countdown is centred 240 from the left.
function timerBox() {
  return scene(320, 48, (g) => {
    slab(g, 172, 25, 280, 42, ["#3a1490", "#1d0852"]);
    place(g, icon("23f0", 38, { outlineWidth: 1.4 }), 54, 24);
    write(g, "ENDS IN", 124, 26, 23, WHITE_TEXT);
    place(g, well(126, 30, 15, 3), 240, 26);
  });
}

function strike() {
  return sprite(150, 8, (g) => {
    roundRect(g, 0, 0, 146, 3.4, 1.7);
    stroke(g, COLORS.red.outline, 1.4);
    fill(g, verticalGradient(g, -3, 3, [COLORS.red.light, COLORS.red.mid]));
  });
}

// The game writes on it 10 above the middle.
function blankButton(state) {
  return sprite(280, 96, (g) => place(g, buttonFrame(280, 78, "green", "", { state, sparkle: true }), 0, -9));
}

export const offerFrames = {
  "title_bg.png": backdrop,
  "bg_time.png": timerBox,
  "line_red.png": strike,
  "btn_ui_shop_normal.png": () => blankButton(),
  "btn_ui_shop_selected.png": () => blankButton("pressed"),
  "title_btn.png": () => framed(116, 70, lettering("BUY", 38, captionStyle("green"))),
};
