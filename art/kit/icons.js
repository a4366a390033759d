import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { Image } from "@napi-rs/canvas";
import { memoize, sprite } from "./canvas.js";
import { outline } from "./effects.js";
import { emboss } from "./emboss.js";

const ICON_DIR = fileURLToPath(new URL("../node_modules/@lobehub/fluent-emoji-3d/assets/", import.meta.url));

const load = memoize((code) => {
  const file = [code, `${code}-fe0f`].map((name) => `${ICON_DIR}${name}.webp`).find(fs.existsSync);
  if (!file) throw new Error(`no icon for code point ${code}`);
  const image = new Image();
  image.src = fs.readFileSync(file);
  return image;
});

/** Options for icon(): faces turn to plastic under the usual shine. */
export const PORTRAIT = { filter: "brightness(1.15)", shine: 0.12, strength: 0.3 };

/**
 * The icon of a code point ("1f42c"), `size` across, enriched, bevelled and outlined to match the rest. The sources
 * soften above about 200. Options: `filter` (CSS), `outlineWidth` (0 for none), `outline`, `strength`, `shine`.
 */
export const icon = memoize((code, size, options = {}) => {
  const { filter = "", outlineWidth = 2, outline: color = "#1a0b38", strength = 0.5, shine = 0.55 } = options;
  const flat = sprite(size + 4, size + 4, (g) => {
    g.filter = `${filter} saturate(1.2) contrast(1.12)`.trim();
    g.drawImage(load(code), -size / 2, -size / 2, size, size);
  });
  emboss(flat, size / 16, { strength, shine, softness: 2 });
  return outlineWidth > 0 ? outline(flat, outlineWidth, color) : flat;
});
