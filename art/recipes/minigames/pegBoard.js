// Firefly Forest's game: a shady bower of logs and creepers, for the pegs to stand in.
import { clipped, place } from "../../kit/canvas.js";
import { innerShadow } from "../../kit/effects.js";
import { glow } from "../../kit/light.js";
import { mix, range, seeded } from "../../kit/math.js";
import { fill, polyline, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { CENTRE, HEIGHT, gameBackdrop, worldScenery } from "./backdrop.js";
import { stand } from "../worlds/builders/backdrop.js";
import { SIDES } from "../worlds/builders/materials.js";
import { BARK, firefly, paintBackdrop, toadstool, trunk } from "../worlds/scenery/fireflyForest.js";
import { fern, leaf, spray, vine } from "../worlds/scenery/flora.js";

const HALF_WIDTH = 470;
const BEAM = 42;
// The pegs' pitch, which the trellis follows.
const [PITCH_X, PITCH_Y] = [160, 100];
const TOP_PEGS = 220;

function trellis(g) {
  const area = () => roundRect(g, CENTRE, HEIGHT / 2 + BEAM, 2 * HALF_WIDTH, HEIGHT);
  area();
  fill(g, verticalGradient(g, BEAM, HEIGHT, ["#02201ce8", "#064030d8", "#021c14f0"]));
  clipped(g, area, () => {
    glow(g, CENTRE, 400, 520, "#1f9a4a", { alpha: 0.45 });
    for (const slat of range(13)) {
      for (const side of SIDES) {
        const pointAt = (rows) => [CENTRE + (slat - 6 + (side * rows) / 2) * PITCH_X, TOP_PEGS + rows * PITCH_Y];
        polyline(g, [pointAt(-0.6), pointAt(5)]);
        stroke(g, verticalGradient(g, TOP_PEGS - 60, HEIGHT, ["#8ae07000", [0.15, "#8ae07024"], "#8ae07010"]), 5);
      }
    }
  });
  innerShadow(g, area, 26, "#000c08");
}

function bower(g) {
  const blade = leaf(30);
  for (const side of SIDES) {
    const x = CENTRE + side * HALF_WIDTH;
    place(g, trunk(44, 760, BARK, 2 + side), x, HEIGHT / 2 + 14, { shadow: true });
    vine(g, (share) => [x + side * 4 + Math.sin(share * 17) * 17, mix(HEIGHT, BEAM, share)], 22, blade);
  }
  place(g, trunk(40, 1010, BARK, 5), CENTRE, BEAM, { rotation: Math.PI / 2, shadow: true });
  vine(g, (share) => [CENTRE + (2 * share - 1) * HALF_WIDTH, BEAM - 6 + Math.sin(share * 26) * 14], 32, blade);
  for (const side of SIDES) {
    spray(g, leaf(64), CENTRE + side * HALF_WIDTH, BEAM, side * -0.9, side * 2.5, 7);
    stand(g, fern(110), CENTRE + side * 440, HEIGHT + 14, { shadow: true });
    stand(g, toadstool(70), CENTRE + side * 400, HEIGHT + 2, { rotation: side * 0.1, shadow: true });
  }
}

function paint(g) {
  worldScenery(g, paintBackdrop);
  trellis(g);
  const random = seeded(3);
  for (let left = 26; left > 0; left--) firefly(g, CENTRE + random(-430, 430), random(170, 640), random(0.6, 1.5));
  bower(g);
}

export default gameBackdrop(3, paint);
