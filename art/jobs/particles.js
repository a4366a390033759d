import { encodePng, imageOf } from "../formats/pixels.js";
import { encodePlist } from "../formats/plist.js";
import { imagePreview } from "./preview.js";

/** An emitter, `name`.plist, with the settings of docs/asset-formats.md; `draw` returns its particle, `name`.png. */
export function particles(name, draw, settings) {
  const bake = async () => {
    const image = imageOf(await draw());
    const texture = `${name}.png`;
    const emitter = encodePlist({ texture, additive: true, ...settings }, "real");
    return {
      files: { [texture]: encodePng(image), [`${name}.plist`]: emitter },
      previews: () => imagePreview(name, image),
    };
  };
  return { name, bake };
}
