import path from "node:path";
import { pack } from "../formats/packer.js";
import { encodePng, imageOf } from "../formats/pixels.js";
import { imagePreview } from "./preview.js";

const PRINTABLE_ASCII = Array.from({ length: 95 }, (_, index) => 32 + index);
// The dash is the one in the game's name.
const CHARACTERS = [...PRINTABLE_ASCII, "—".charCodeAt(0)];

/** A bitmap font. `glyph(character)` returns `{ sprite, advance }`; the sprite is centred on its cell in the line. */
export function font(name, lineHeight, glyph) {
  const bake = () => {
    const glyphs = new Map(CHARACTERS.map((id) => [id, glyph(String.fromCharCode(id))]));
    const images = new Map([...glyphs].map(([id, { sprite }]) => [id, imageOf(sprite)]));
    const { atlas, frames } = pack(images, { extrude: false });
    const characters = [...frames].map(([id, { x, y, width, height, left, top, sourceWidth, sourceHeight }]) => {
      const xadvance = Math.round(glyphs.get(id).advance);
      const xoffset = Math.round(left + (xadvance - sourceWidth) / 2);
      const yoffset = Math.round(top + (lineHeight - sourceHeight) / 2);
      const fields = Object.entries({ id, x, y, width, height, xoffset, yoffset, xadvance });
      return `char ${fields.map(([field, value]) => `${field}=${value}`).join(" ")}`;
    });
    const lines = [
      `common lineHeight=${lineHeight} scaleW=${atlas.width} scaleH=${atlas.height} pages=1`,
      `page id=0 file="${path.basename(name)}.png"`,
      `chars count=${characters.length}`,
      ...characters,
    ];
    return {
      files: { [`${name}.fnt`]: `${lines.join("\n")}\n`, [`${name}.png`]: encodePng(atlas) },
      previews: () => imagePreview(name, atlas),
    };
  };
  return { name, bake };
}
