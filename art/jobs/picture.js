import { canvasOf, encodePng, imageOf } from "../formats/pixels.js";
import { imagePreview } from "./preview.js";

/** A loose .jpg or .png of the sprite that `draw` returns. `quality` is 0 to 100. */
export function picture(file, draw, { quality = 90 } = {}) {
  const bake = async () => {
    const image = imageOf(await draw());
    const bytes = file.endsWith(".jpg") ? canvasOf(image).toBuffer("image/jpeg", quality) : encodePng(image);
    return { files: { [file]: bytes }, previews: () => imagePreview(file.replace(/\.\w+$/, ""), image) };
  };
  return { name: file, bake };
}
