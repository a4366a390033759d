// Downtown after dark.
import { at, clipped } from "../../../kit/canvas.js";
import { glow, vignette } from "../../../kit/light.js";
import { write } from "../../../kit/lettering.js";
import { range } from "../../../kit/math.js";
import { ellipse, fill, polygon, polyline, roundRect, star, stroke, verticalGradient } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, sky, stars } from "../builders/backdrop.js";
import { skyline, waterfront } from "./city.js";
import { neon, searchlight } from "./lamps.js";

export const PALETTE = { light: "#ff7ae8", mid: "#6a1ad0", dark: "#100430", accent: "#2af0ff" };
export const [PINK, CYAN, YELLOW] = ["#ff30c8", "#10d8ff", "#ffc820"];
const STREET = 590;

export function cocktailSign(g) {
  polygon(g, [[-26, -26], [26, -26], [0, 6], [0, 34], [-14, 34], [14, 34], [0, 34], [0, 6]]);
  neon(g, CYAN, 3.5);
  polyline(g, [[-2, -10], [14, -40]]);
  neon(g, YELLOW, 2.5);
  ellipse(g, 2, -16, 4);
  neon(g, PINK, 3);
}

function hangingSign(g, x, y, word, color) {
  roundRect(g, x, y, 42, word.length * 31 + 20, 14);
  fill(g, "#14042e");
  neon(g, color, 3);
  [...word].forEach((letter, index) => {
    const style = { face: ["#fff", "#fff0c0"], outline: color, drop: 0, shadow: { blur: 4, drop: 0, color } };
    write(g, letter, x, y + (index - (word.length - 1) / 2) * 31, 28, style);
  });
}

function downtown(g) {
  sky(g, [PALETTE.dark, [0.25, "#341088"], [0.5, "#a020c0"], [0.75, PALETTE.light], PALETTE.light]);
  stars(g, 300);
  glow(g, CENTRE, 330, 460, PINK, { alpha: 0.6 });
  clipped(g, () => ellipse(g, CENTRE, 300, 190), () => {
    for (const band of range(16)) {
      roundRect(g, CENTRE, 120 + band * 24, 400, 25 - Math.max(0, band - 3) * 1.6);
      fill(g, verticalGradient(g, 110, 440, ["#fff080", "#ff8060", PINK]));
    }
  });
  for (const [x, angle] of [[140, -0.22], [240, 0.3], [1070, -0.3], [1170, 0.22]]) {
    searchlight(g, x, STREET, angle, CYAN, { spread: 0.045, alpha: 0.75 });
  }
  const far = { tallest: 400, walls: ["#5820b0", "#b038d0"], windows: ["#ffb0f080"], scale: 0.7, seed: 3 };
  skyline(g, STREET, far);
  const windows = ["#ffe890", "#70f0ff", "#ff90e0"];
  skyline(g, STREET, { tallest: 300, walls: ["#1c0850", "#30106c"], windows, seed: 8, tubes: [CYAN, PINK, YELLOW] });
  hangingSign(g, 48, 430, "LUCKY", PINK);
  hangingSign(g, 1262, 470, "CLUB", YELLOW);
  at(g, 1262, 346, { scale: 0.9 }, () => cocktailSign(g));
  star(g, 48, 306, 26, 12);
  neon(g, YELLOW, 3);
}

export function paintBackdrop(g) {
  waterfront(g, STREET, ["#48108c", PALETTE.dark], downtown);
  for (const line of range(41)) {
    polyline(g, [[CENTRE + (line - 20) * 36, STREET], [CENTRE + (line - 20) * 110, HEIGHT]]);
    stroke(g, `${PINK}70`, 1.5);
  }
  for (const line of range(7)) {
    polyline(g, [0, WIDTH].map((x) => [x, STREET + line * 8 + line * line * 2.6]));
    if (line === 0) neon(g, CYAN, 3);
    else stroke(g, `${PINK}70`, 1.5);
  }
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.25);
}
