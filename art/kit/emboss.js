// Turns any flat shape into a bevelled one, lit from the top left.
import { DENSITY } from "./canvas.js";
import { distanceInside, soften } from "./fields.js";
import { clamp, fractalNoise } from "./math.js";

// Highlights are warm and shadows cool.
const LIGHTEN = [0.75, 0.7, 0.5];
const DARKEN = [0.85, 1, 0.7];
const SHEEN_PERIOD = 38 * DENSITY;

function heightField(image, radius, { chisel = false, depth = 0.7, roughness = 0, grain = 16, softness = 1 }) {
  const { width, height } = image;
  const heights = distanceInside(image);
  for (let i = 0; i < heights.length; i++) {
    if (heights[i] === 0) continue;
    const climb = Math.min(1, heights[i] / radius);
    heights[i] = (chisel ? climb * 0.8 : climb * (2 - climb)) * radius * depth;
    if (roughness) heights[i] += fractalNoise((i % width) / grain, i / width / grain) * roughness;
  }
  soften(heights, width, height, softness);
  return heights;
}

function shadeMetal(data, at, ramp, light, along) {
  const entry = Math.floor(clamp(0.57 + light * 0.6 + 0.07 * Math.sin(along / SHEEN_PERIOD)) * 255) * 4;
  for (let channel = 0; channel < 3; channel++) data[at + channel] = ramp[entry + channel];
}

function shadePaint(data, at, light, glint) {
  for (let channel = 0; channel < 3; channel++) {
    const flat = data[at + channel];
    const lit = light > 0 ? flat + (255 - flat) * light * LIGHTEN[channel] : flat * (1 + light * DARKEN[channel]);
    data[at + channel] = lit + (255 - lit) * glint;
  }
}

/**
 * Bevels `target` in place over `radius` design pixels and returns it. Options: `chisel` (flat facets), `depth`,
 * `roughness` and `grain` (noise for rock and sand), `softness` (about radius / 4 irons the creases out of wide
 * shapes), `strength` and `shine` for paint, or `metal`, a colorRamp() that replaces the paint.
 */
export function emboss(target, radius, options = {}) {
  const { strength = 0.75, shine = 0.7, metal } = options;
  const { width, height } = target.canvas;
  const image = target.g.getImageData(0, 0, width, height);
  const { data } = image;
  const heights = heightField({ data, width, height }, radius * DENSITY, options);
  for (let y = 0; y < height; y++) {
    const above = y > 0 ? -width : 0;
    const below = y < height - 1 ? width : 0;
    for (let x = 0, i = y * width; x < width; x++, i++) {
      if (data[i * 4 + 3] === 0) continue;
      const slopeX = (heights[x > 0 ? i - 1 : i] - heights[x < width - 1 ? i + 1 : i]) / 2;
      const slopeY = (heights[i + above] - heights[i + below]) / 2;
      const normalZ = 1 / Math.sqrt(slopeX * slopeX + slopeY * slopeY + 1);
      const light = (-0.5 * slopeX - 0.866 * slopeY) * normalZ;
      if (metal) {
        shadeMetal(data, i * 4, metal, light, x + y * 0.7);
      } else {
        const facing = (0.812 - 0.3 * slopeX - 0.5 * slopeY) * normalZ;
        shadePaint(data, i * 4, light * strength, facing > 0.82 ? facing ** 36 * shine : 0);
      }
    }
  }
  target.g.putImageData(image, 0, 0);
  return target;
}
