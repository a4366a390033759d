// The frame of running lights round a winning symbol, for each shape of cell in use.
import { animation } from "../../jobs/animation.js";
import { sprite } from "../../kit/canvas.js";
import { glow, sparkle } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { from, sampled, wave } from "../../kit/motion.js";
import { roundRect } from "../../kit/shapes.js";
import { litEdge } from "./builders/effects.js";
import { cellOf } from "./builders/symbols.js";

const SHAPES = [[3, 5], [4, 5], [5, 5], [3, 3], [4, 3]];
const CORNER = 18;
const TAIL = 12;

// The point that lies `share` of the way round, clockwise from the top left.
function pointOnRim(width, height, share) {
  const turn = (CORNER * Math.PI) / 2;
  let left = (((share % 1) + 1) % 1) * 2 * (width + height - 4 * CORNER + 2 * turn);
  for (let side = 0; ; side++) {
    const [length, depth] = side % 2 ? [height, width] : [width, height];
    const straight = length - 2 * CORNER;
    if (left <= straight + turn) {
      const angle = Math.max(0, left - straight) / CORNER;
      const x = Math.min(left, straight) - straight / 2 + Math.sin(angle) * CORNER;
      const y = depth / 2 - CORNER + Math.cos(angle) * CORNER;
      return [[x, y], [y, -x], [-x, -y], [-y, x]][side % 4];
    }
    left -= straight + turn;
  }
}

function winFrame([rows, reels]) {
  const name = `play_fx_${rows}X${reels}`;
  const cell = cellOf({ reels, rows });
  const [width, height] = [cell.width + 3, cell.height - 9];
  const [rim, head, tail] = ["rim", "head", "tail"].map((part) => `${name}_${part}.png`);
  const edge = (g) => litEdge(g, () => roundRect(g, 0, 0, width, height, CORNER), "#ffb820", "#fffef0", 4.6);
  // Two comets half a lap apart change places in every loop.
  const comet = (start) =>
    range(TAIL).map((behind) => {
      const pointAt = (time) => pointOnRim(width, height, start + time / 2 - behind / 130);
      const track = (axis) => sampled(0, 1, 40, (time) => pointAt(time)[axis]);
      const scale = 1 - behind / (TAIL + 1);
      const look = behind ? { frame: tail } : { frame: head, rotation: from(0).to(1, 180) };
      return { ...look, additive: true, x: track(0), y: track(1), scale };
    });
  const bones = () => [{ frame: rim }, { frame: rim, additive: true, opacity: wave(1, 0, 0.5) }, comet(0), comet(0.5)];
  return animation(`res/${name}`, {
    frames: {
      [rim]: () => sprite(width + 40, height + 40, edge),
      [head]: () => sprite(52, 52, (g) => sparkle(g, 0, 0, 25)),
      [tail]: () => sprite(28, 28, (g) => glow(g, 0, 0, 14, "#fff0b0")),
    },
    stage: [width + 60, height + 60],
    movements: () => [{ duration: 1, loop: true, bones: bones() }],
  });
}

export default SHAPES.map(winFrame);
