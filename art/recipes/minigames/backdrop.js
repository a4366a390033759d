// Mini-game backdrops are painted in window pixels. A square screen cuts 160 off each side.
import { picture } from "../../jobs/picture.js";
import { at, scene } from "../../kit/canvas.js";
import * as world from "../worlds/builders/backdrop.js";

export const WIDTH = 1280;
export const HEIGHT = 720;
export const CENTRE = WIDTH / 2;
const SHOWN_AT = 1.25;

/** The job for the backdrop of a bonus screen, which `paint(g)` covers. */
export function bonusBackdrop(file, paint) {
  const draw = () =>
    scene(WIDTH / SHOWN_AT, HEIGHT / SHOWN_AT, (g) => {
      g.scale(1 / SHOWN_AT, 1 / SHOWN_AT);
      paint(g);
    });
  return picture(file, draw);
}

export function gameBackdrop(number, paint) {
  return bonusBackdrop(`res/smallback_${number}.jpg`, paint);
}

/** Paints a machine's own scenery, centred in the window and raised by `lift`. */
export function worldScenery(g, paintBackdrop, lift = 0) {
  at(g, (WIDTH - world.WIDTH) / 2, (HEIGHT - world.HEIGHT) / 2 - lift, {}, () => paintBackdrop(g));
}
