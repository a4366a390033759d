// The number reels of Neon Nights: the drums and the two buttons.
import { place, sprite } from "../../../kit/canvas.js";
import { buttonFrame } from "../../../kit/controls.js";
import { ring } from "../../../kit/gold.js";
import { range } from "../../../kit/math.js";
import { fill, roundRect, verticalGradient } from "../../../kit/shapes.js";
import { bulb } from "../../worlds/scenery/lamps.js";
import { columnWindows, paintDrums } from "./digitDrums.js";

const COLUMNS = 8;
const DRUM = [72, 84];
const DRUM_Y = -6;

function bar() {
  return sprite(680, 130, (g) => {
    roundRect(g, 0, 0, 668, 118, 20);
    fill(g, verticalGradient(g, -60, 60, ["#ff5ad8", "#a0189c", "#500a70"]));
    roundRect(g, 0, DRUM_Y, 632, 90, 8);
    fill(g, "#0a0220");
    paintDrums(g, 0, DRUM_Y, COLUMNS, DRUM, ["#08042c", "#1c38b0", "#2c64e8", "#1c38b0", "#08042c"]);
    place(g, ring(668, 118, 20, 7));
    for (const index of range(24)) bulb(g, (index - 11.5) * 26.3, 47, 3.2, index % 2 ? "#2af0ff" : "#ffc040");
  });
}

export function frames() {
  const big = { size: 56, radius: 36, sparkle: true };
  return {
    "game2take.png": () => buttonFrame(240, 110, "orange", "TAKE", big),
    "game2rise.png": () => buttonFrame(240, 110, "green", "SPIN", big),
    "game2tiao.png": bar,
    "game2tou.png": () => columnWindows(640, COLUMNS, DRUM),
  };
}
