// Sugar Valley's game: a chocolate bar in a peppermint rim to deal the cards on, under dripping chocolate.
import { clipped, onInk, place } from "../../kit/canvas.js";
import { innerShadow } from "../../kit/effects.js";
import { range } from "../../kit/math.js";
import { fill, flood, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { CENTRE, WIDTH, gameBackdrop, worldScenery } from "./backdrop.js";
import { SIDES, modelled, strokePath } from "../worlds/builders/materials.js";
import { SWEETS, drips, paintBackdrop, sprinkle, swirl } from "../worlds/scenery/sugarValley.js";

const TABLE = { x: 645, y: 392, width: 1000, height: 548, radius: 36 };
const [COLUMNS, ROWS] = [10, 6];

function bar(g) {
  const [pitchX, pitchY] = [TABLE.width / COLUMNS, TABLE.height / ROWS];
  const square = modelled(pitchX, pitchY, 10, (on) => {
    roundRect(on, 0, 0, pitchX - 6, pitchY - 6, 6);
    fill(on, verticalGradient(on, -pitchY / 2, pitchY / 2, ["#6c341c", "#502210"]));
  }, { chisel: true, strength: 0.4, shine: 0.1 });
  const area = () => roundRect(g, TABLE.x, TABLE.y, TABLE.width, TABLE.height, TABLE.radius);
  clipped(g, area, () => {
    flood(g, "#2c1008");
    for (const index of range(COLUMNS * ROWS)) {
      const [column, row] = [index % COLUMNS, Math.floor(index / COLUMNS)];
      place(g, square, TABLE.x + (column - (COLUMNS - 1) / 2) * pitchX, TABLE.y + (row - (ROWS - 1) / 2) * pitchY);
    }
  });
  innerShadow(g, area, 30, "#180404");
}

function peppermintRim() {
  return modelled(TABLE.width + 26, TABLE.height + 26, 10, (g) => {
    roundRect(g, 0, 0, TABLE.width, TABLE.height, TABLE.radius);
    stroke(g, "#fff", 20);
    onInk(g, () => {
      for (let x = -820; x < 820; x += 40) strokePath(g, `M${x - 300} 300l600-600`, "#f02868", 13);
    });
  }, { edge: "#7a1450", shine: 0.8 });
}

// Dark, for the two lines of text.
function chocolateTop(g) {
  const poured = modelled(WIDTH + 40, 190, 9, (on) => {
    on.translate(0, 36);
    drips(on, WIDTH + 40, 22, verticalGradient(on, -110, 20, ["#200818", "#48142c"]), 2);
  }, { strength: 0.5, shine: 0.5 });
  place(g, poured, CENTRE, 72, { shadow: true });
  for (const index of range(28)) {
    const inset = 20 + (index >> 1) * 14;
    sprinkle(g, index % 2 ? inset : WIDTH - inset, 14 + ((index * 29) % 70), index, 5);
  }
}

function paint(g) {
  worldScenery(g, paintBackdrop);
  bar(g);
  place(g, peppermintRim(), TABLE.x, TABLE.y, { shadow: true });
  chocolateTop(g);
  for (const side of SIDES) {
    const corner = [TABLE.x + side * (TABLE.width / 2 - 6), TABLE.y + TABLE.height / 2 - 6];
    place(g, swirl(32, SWEETS.slice(1, 4)), ...corner, { shadow: true });
  }
}

export default gameBackdrop(4, paint);
