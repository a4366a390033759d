import { setImmediate as nextTurn } from "node:timers/promises";
import { pack } from "../formats/packer.js";
import { imageOf } from "../formats/pixels.js";
import { encodePlist } from "../formats/plist.js";
import { encodeTexture } from "../formats/texture.js";
import { imagePreview } from "./preview.js";

/** The value, or what it returns if it is a function: recipes put off their drawing that way. */
export function resolved(value) {
  return typeof value === "function" ? value() : value;
}

async function drawFrames(frames, framePattern = "") {
  const images = new Map();
  for (const [name, frame] of Object.entries(await resolved(frames))) {
    if (!name.match(framePattern)) continue;
    const drawn = await resolved(frame);
    if (!drawn?.canvas) throw new Error(`frame ${name} is not a sprite`);
    images.set(name, imageOf(drawn));
    await nextTurn(); // Canvases are only freed between turns of the event loop.
  }
  return images;
}

export async function bakeSheet(name, frames, oneOf, { key, framePattern }) {
  const images = await drawFrames(frames, framePattern);
  const packed = pack(images);
  return {
    images,
    files: {
      [`${name}.plist`]: encodePlist({ frames: Object.fromEntries(packed.frames) }, "integer"),
      [`${name}.pvr.ccz`]: encodeTexture(packed.atlas, key),
    },
    sheets: [{ name, oneOf, frames: [...images.keys()] }],
    previews: () => imagePreview(name, packed.atlas),
  };
}

/**
 * A sprite sheet. `frames` maps each frame name to a function that draws it (or is a function that returns such a
 * map). Sheets with the same `oneOf` are never loaded together, and so may share frame names.
 */
export function sheet(name, frames, { oneOf } = {}) {
  return { name, bake: (settings) => bakeSheet(name, frames, oneOf, settings) };
}
