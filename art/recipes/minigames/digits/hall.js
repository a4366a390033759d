// The casino hall round the digit cabinet. Only a strip on each side and the floor stay in view.
import { clipped, place, scene } from "../../../kit/canvas.js";
import { button, well } from "../../../kit/controls.js";
import { gold } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { glow, motes, sparkle, vignette } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { fill, flood, horizontalGradient, roundRect, star, verticalGradient } from "../../../kit/shapes.js";
import { coin, coinStack, diamond } from "../../../kit/treasure.js";
import { CENTRE, HEIGHT, WIDTH, bonusBackdrop } from "../backdrop.js";
import { mirrored, strokePath } from "../../worlds/builders/materials.js";
import { bulb, garland, searchlight } from "../../worlds/scenery/lamps.js";

const FLOOR = 540;

function paintFarMachine(g, x, color) {
  place(g, button(96, 210, 18, color, 5), x, FLOOR - 96);
  place(g, well(76, 44, 6, 3, ["#fff", "#d8c8f0"]), x, FLOOR - 126);
  ["1f352", "1f514", "1f34b"].forEach((code, index) => place(g, icon(code, 24), x + (index - 1) * 24, FLOOR - 126));
  for (const index of range(5)) bulb(g, x + (index - 2) * 17, FLOOR - 180, 3.5);
  place(g, well(60, 20, 8, 3), x, FLOOR - 40);
}

function paintRoom(g) {
  flood(g, verticalGradient(g, 0, FLOOR, ["#12042c", "#40106a", "#a02878"]));
  clipped(g, () => roundRect(g, CENTRE, (FLOOR + HEIGHT) / 2, WIDTH, HEIGHT - FLOOR), () => {
    flood(g, verticalGradient(g, FLOOR, HEIGHT, ["#a01c44", "#40061c"]));
    for (const row of range(7)) {
      const [y, size] = [FLOOR + 6 + row * (14 + row * 2.4), 14 + row * 4];
      for (const column of range(40)) {
        star(g, CENTRE + (column - 20 + (row % 2) / 2) * size * 3, y, size * 0.4, size, 2);
        fill(g, "#ffc04030");
      }
    }
  });
  mirrored(g, () => ["blue", "pink"].forEach((color, index) => paintFarMachine(g, 480 + index * 108, color)), CENTRE);
  motes(g, WIDTH, FLOOR, "#ffb0e0", { count: 70, smallest: 6, largest: 22, alpha: 0.5 });
}

// From the middle of the window, for the right-hand side.
function paintDrape(g) {
  const folds = range(13).map((fold) => (fold % 2 ? "#e02848" : "#70081e"));
  g.beginPath();
  g.moveTo(470, 0);
  g.quadraticCurveTo(500, 230, 640, 300);
  g.lineTo(640, 0);
  fill(g, horizontalGradient(g, 470, 640, folds));
  const braid = gold(200, 320, 3, (mould) => strokePath(mould, "M-85-150Q-55 80 85 150", "#fff", 6));
  place(g, braid, 555, 150, { shadow: true });
}

function paintHoard(g) {
  for (const stack of [[560, 640, 18], [610, 660, 13], [522, 676, 9], [574, 694, 6]]) coinStack(g, ...stack, 56);
  place(g, coin(52), 622, 690, { shadow: true });
  place(g, diamond(44), 494, 694, { rotation: 0.3, shadow: true });
  sparkle(g, 546, 548, 13);
}

export default bonusBackdrop("res/slotsback.jpg", (g) => {
  place(g, scene(WIDTH, HEIGHT, paintRoom), CENTRE, HEIGHT / 2, { blur: 1.2 });
  flood(g, "#18042c50");
  glow(g, CENTRE, 120, 640, "#ff70d0", { alpha: 0.5, stretchY: 0.5 });
  glow(g, CENTRE, 634, 640, "#0c0214", { blend: "source-over", stretchY: 0.1 });
  mirrored(g, () => {
    searchlight(g, 420, 600, 0.22, "#ffe0b0");
    garland(g, [640, 10], [240, 0], 44, 14, (x, y) => bulb(g, x, y + 3, 4));
    paintDrape(g);
    paintHoard(g);
  }, CENTRE);
  vignette(g, WIDTH, HEIGHT, "#12042c", 0.45);
});
