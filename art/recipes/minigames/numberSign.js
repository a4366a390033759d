// The number reels hang in a neon sign above the street.
import { place, sprite } from "../../kit/canvas.js";
import { innerShadow } from "../../kit/effects.js";
import { titleStyle, write } from "../../kit/lettering.js";
import { glow, sparkle } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import {
  ellipse, fill, flood, horizontalGradient, polyline, roundRect, star, stroke, verticalGradient,
} from "../../kit/shapes.js";
import { CENTRE, gameBackdrop, worldScenery } from "./backdrop.js";
import { FINISHES, SIDES, cast, fittedIcon, mirrored } from "../worlds/builders/materials.js";
import { bulb, neon } from "../worlds/scenery/lamps.js";
import { CYAN, PINK, YELLOW, paintBackdrop } from "../worlds/scenery/neonNights.js";

const SIGN = { y: 254, width: 940, height: 316 };
const BUTTON = { x: 340, y: 520 };

function paintSign(g) {
  const face = (on, inset = 0, x = CENTRE, y = SIGN.y) =>
    roundRect(on, x, y, SIGN.width - 2 * inset, SIGN.height - 2 * inset, 46 - inset);
  glow(g, CENTRE, SIGN.y, 700, PINK, { alpha: 0.6, stretchY: 0.42 });
  face(g);
  fill(g, verticalGradient(g, 96, 412, ["#0c0228", "#1e0850", "#341088"]));
  innerShadow(g, () => face(g), 20, "#04000e");
  const rim = cast(FINISHES.chrome, SIGN.width + 20, SIGN.height + 20, 6, (mould) => {
    face(mould, 0, 0, 0);
    stroke(mould, "#fff", 12);
  });
  place(g, rim, CENTRE, SIGN.y, { shadow: true });
  face(g, 16);
  neon(g, CYAN, 4);
  for (const index of range(28)) bulb(g, CENTRE + (index - 13.5) * 31, SIGN.y + SIGN.height / 2, 4, YELLOW);
  for (const side of SIDES) {
    star(g, CENTRE + side * 394, 318, 34, 16);
    neon(g, YELLOW, 4);
  }
}

function paintCrest(g) {
  mirrored(g, () => range(3).forEach((bar) => {
    polyline(g, [[104, 84 - bar * 17], [270 - bar * 44, 78 - bar * 22]]);
    neon(g, [PINK, CYAN, YELLOW][bar], 5);
  }), CENTRE);
  glow(g, CENTRE, 64, 130, PINK, { stretchY: 0.6 });
  write(g, "777", CENTRE, 66, 92, { ...titleStyle(92, "#3a0430"), face: ["#ffd0f8", PINK, "#d0109a"], spacing: 4 });
}

// For the right-hand side, from the middle of the window.
function paintStand(g) {
  roundRect(g, BUTTON.x, 520, 26, 220);
  fill(g, horizontalGradient(g, BUTTON.x - 13, BUTTON.x + 13, ["#414a70", "#e8f0ff", "#8b9ac0", "#2a2c50"]));
  ellipse(g, BUTTON.x, 630, 74, 15);
  fill(g, "#14042e");
  neon(g, CYAN, 3);
  roundRect(g, BUTTON.x, BUTTON.y, 262, 130, 48);
  fill(g, "#14042e");
  neon(g, PINK, 5);
}

function winnings() {
  return sprite(400, 240, (g) => {
    glow(g, 0, 10, 190, YELLOW, { alpha: 0.7, stretchY: 0.6, blend: "source-over" });
    SIDES.forEach((side, index) => {
      place(g, fittedIcon(["1f352", "1f3b2"][index], 104, 104), side * 116, 40, { rotation: side * 0.2, shadow: true });
    });
    place(g, fittedIcon("1f451", 170, 150), 0, 10, { shadow: true });
    for (const [x, y] of [[-74, -54], [84, -36]]) sparkle(g, x, y, 14);
  });
}

export default gameBackdrop(7, (g) => {
  worldScenery(g, paintBackdrop);
  flood(g, "#10043048");
  mirrored(g, () => paintStand(g), CENTRE);
  paintSign(g);
  paintCrest(g);
  place(g, winnings(), CENTRE, 540);
});
