import path from "node:path";
import { flattenMovement, framesUsedBy } from "../formats/skeleton.js";
import { movementPreviews } from "./preview.js";
import { bakeSheet, resolved } from "./sheet.js";

const WINDOW = [1280, 720];

// `animations` maps each file's base name to its movements. Only an animation that owns the sheet names it.
function animatedSheet(sheetName, { frames, animations, oneOf, stage = WINDOW }) {
  const bake = async (settings) => {
    const sheet = await bakeSheet(sheetName, frames, oneOf, settings);
    const files = { ...sheet.files };
    const previews = [sheet.previews];
    for (const [name, written] of Object.entries(animations)) {
      const movements = resolved(written).map(flattenMovement);
      const missing = movements.flatMap(framesUsedBy).find((frame) => !sheet.images.has(frame));
      if (missing && !settings.framePattern) throw new Error(`${name} shows ${missing}, which its sheet lacks`);
      const owned = name === sheetName ? sheetName : undefined;
      files[`${name}.ExportJson`] = JSON.stringify({ name: path.basename(name), sheet: owned, movements });
      previews.push(() => movementPreviews(name, movements, sheet.images, stage));
    }
    return { files, sheets: sheet.sheets, previews: () => Object.assign({}, ...previews.map((draw) => draw())) };
  };
  return { name: sheetName, bake };
}

/**
 * An animation with a sheet of its own. `frames` and `oneOf` are as for sheet(); `movements` is a list of
 * `{ name, duration, loop, events, bones }`; `stage` is the [width, height] that its preview shows.
 */
export function animation(name, { movements, ...options }) {
  return animatedSheet(name, { ...options, animations: { [name]: movements } });
}

/** A sheet that the game loads by itself, with the `animations` (base name to movements) that draw from it. */
export function animationSet(sheetName, options) {
  return animatedSheet(sheetName, options);
}
