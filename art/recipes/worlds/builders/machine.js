import { picture } from "../../../jobs/picture.js";
import { sheet } from "../../../jobs/sheet.js";
import { place, scene } from "../../../kit/canvas.js";
import { CENTRE, HEIGHT, WIDTH } from "./backdrop.js";
import { plaque, reelBoard } from "./board.js";
import { symbolEffects } from "./effects.js";
import { symbolFrames } from "./symbols.js";

const BACKDROP_SHOWN_AT = 1.25;
const MESSAGE_Y = 625;

// The message line keeps its place on the backdrop in every window, while the board is scaled: so its plate is here.
function backdrop({ paintBackdrop, finish, board }) {
  return scene(WIDTH / BACKDROP_SHOWN_AT, HEIGHT / BACKDROP_SHOWN_AT, (g) => {
    g.scale(1 / BACKDROP_SHOWN_AT, 1 / BACKDROP_SHOWN_AT);
    paintBackdrop(g);
    place(g, plaque(finish, board.plate.shape, 570, 39, board.glass.slice(0, 2)), CENTRE, MESSAGE_Y, { shadow: true });
  });
}

/**
 * The backdrop, the sheet and the effects of one machine. `world` has its `number` and `name`; `reels`, `rows`, `stack`
 * and `letters` as in xml/levelMes.xml; the `finish` of its rims; `paintBackdrop(g)`; and `board`, `symbols` and
 * `speck`, which the other builders describe. `miniGameFrames()` returns what its mini-game keeps on the same sheet.
 */
export function machineJobs(world, miniGameFrames = () => ({})) {
  const frames = () => ({
    [`tileback_${world.number}.png`]: () => reelBoard(world),
    ...symbolFrames(world),
    ...miniGameFrames(),
  });
  return [
    picture(`res/back_${world.number}.jpg`, () => backdrop(world)),
    sheet(`res/levelmap_${world.number}`, frames),
    symbolEffects(world),
  ];
}
