import { sheet } from "../../../jobs/sheet.js";
import { reelBoard } from "./board.js";
import { symbolEffects } from "./effects.js";
import { symbolFrames } from "./symbols.js";

/**
 * The sheet and the effects of one machine. `world` has its `number` and `name`; `reels`, `rows`, `stack` and
 * `letters` as in xml/levelMes.xml; the `finish` of its rims; and `board`, `symbols` and `speck`, which the other
 * builders describe. `miniGameFrames()` returns the frames that its mini-game keeps on the same sheet.
 */
export function machineJobs(world, miniGameFrames = () => ({})) {
  const frames = async () => ({
    [`tileback_${world.number}.png`]: () => reelBoard(world),
    ...symbolFrames(world),
    ...(await miniGameFrames()),
  });
  return [sheet(`res/levelmap_${world.number}`, frames), symbolEffects(world)];
}
