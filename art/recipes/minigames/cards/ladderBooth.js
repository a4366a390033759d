// Higher or lower is played at a fairground booth, beside a tower to climb.
import { place } from "../../../kit/canvas.js";
import { banner, recess } from "../../../kit/controls.js";
import { innerShadow } from "../../../kit/effects.js";
import { goldStar, ring } from "../../../kit/gold.js";
import { icon } from "../../../kit/icons.js";
import { glow, rays, sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { fill, flood, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { gameBackdrop, worldScenery } from "../backdrop.js";
import { SIDES, strokePath } from "../../worlds/builders/materials.js";
import { bulb } from "../../worlds/scenery/lamps.js";
import { FESTIVE, balloon, paintBackdrop } from "../../worlds/scenery/magicCarnival.js";
import { paintBaize } from "./baize.js";
import { cardFace } from "./deck.js";
import { SUITS } from "./suits.js";

// Where the game puts its card and its ladder. Both frames end just inside a square screen's edges.
const CARD = [392, 254];
const LADDER = [957, 368];

// A red frame with a bulb about every 40 pixels.
function paintMarquee(g, x, y, width, height) {
  const band = 16;
  g.save();
  Object.assign(g, { shadowColor: "#10021c", shadowBlur: 40 });
  roundRect(g, x, y, width + 2 * band, height + 2 * band, 34);
  fill(g, verticalGradient(g, y - height / 2, y + height / 2, ["#e83048", "#901028"]));
  g.restore();
  place(g, ring(width + 2 * band, height + 2 * band, 34, 5), x, y);
  const spots = (length) => {
    const count = Math.round((length - 30) / 40);
    return range(count + 1).map((index) => (index / count - 0.5) * (length - 30));
  };
  for (const side of SIDES) {
    for (const along of spots(width)) bulb(g, x + along, y + (side * (height + band)) / 2, 3.8);
    for (const along of spots(height)) bulb(g, x + (side * (width + band)) / 2, y + along, 3.8);
  }
}

function paintTable(g) {
  const [x, y, width, height] = [386, 358, 412, 540];
  paintMarquee(g, x, y, width, height);
  paintBaize(g, x, y, width, height, 16);
  innerShadow(g, () => roundRect(g, x, y, width, height, 16), 14, "#001408c0", 4);
  rays(g, ...CARD, 220, 18, "#e0ffa0", { alpha: 0.2 });
  roundRect(g, ...CARD, 214, 294, 22);
  fill(g, "#02241480");
  stroke(g, "#ffd870", 2.5);
  place(g, ring(width, height, 16, 5), x, y);
  for (const side of SIDES) {
    [26, 18, 12].forEach((radius, index) => {
      place(g, goldStar(radius), CARD[0] - 5 + side * 156, 215 + index * 56, { rotation: side * 0.2, shadow: true });
    });
  }
  place(g, banner("HIGHER OR LOWER?", 360, 50, "blue", 33), x, 76, { shadow: true });
}

function paintTower(g) {
  const [width, height] = [286, 602];
  paintMarquee(g, ...LADDER, width, height);
  recess(g, ...LADDER, width, height);
  glow(g, LADDER[0], 36, 90, "#ffc040");
  for (const [along, radius] of [[-96, 14], [96, 14], [-56, 19], [56, 19], [0, 29]]) {
    place(g, goldStar(radius), LADDER[0] + along, 60 - radius * 0.85, { shadow: true });
  }
}

function paintConjuring(g) {
  const x = 706;
  glow(g, x, 480, 170, "#ffd870", { alpha: 0.7, stretchY: 1.5 });
  [[-14, 150, 0], [24, 186, 2], [-20, 222, 1]].forEach(([along, y, kind]) => {
    strokePath(g, `M${x + along} ${y}Q${x + along} 330 ${x} 480`, "#ffe0d0a0", 1.2);
    balloon(g, x + along, y, 29, FESTIVE[kind]);
  });
  SUITS.forEach((suit, index) => {
    const turn = (index - 1.5) * 0.34;
    const fanned = { scale: 0.27, rotation: turn, shadow: true };
    place(g, cardFace(suit, 10 + index), x + turn * 56, 410 + turn * turn * 50, fanned);
  });
  place(g, icon("1f430", 132), x, 506, { shadow: true });
  place(g, icon("1f3a9", 156, { filter: "brightness(1.1)" }), x, 620, { rotation: Math.PI, shadow: true });
  for (const [along, y] of [[-48, 350], [50, 466], [36, 318]]) sparkle(g, x + along, y, 12);
}

export default gameBackdrop(5, (g) => {
  worldScenery(g, paintBackdrop);
  flood(g, "#20062850");
  paintTable(g);
  paintTower(g);
  paintConjuring(g);
});
