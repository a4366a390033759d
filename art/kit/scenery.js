// Backdrop material. Whatever takes a seed gives another specimen for another seed.
import { blurred, sprite, texture } from "./canvas.js";
import { emboss } from "./emboss.js";
import { colorRamp, soften } from "./fields.js";
import { TAU, clamp, fractalNoise, gridHash, noise, range, seeded } from "./math.js";
import { ellipse, fill, polygon, radialGradient, stroke, verticalGradient } from "./shapes.js";

const CLOUD_STOPS = ["#7f9be8", [0.35, "#b9c4f6"], [0.62, "#f4ecff"], [0.8, "#fff"], "#fffaf0"];

/**
 * Paints a range of hills across a scene, its crest about `y`. Options: `relief` (height of the bumps), `span` (their
 * width), `bowl` (how far both ends rise), `blur`, `seed`.
 */
export function ridge(g, width, height, y, stops, { relief = 120, span = 90, bowl = 0, blur = 0, seed = 1 } = {}) {
  const overhang = 24; // Keeps the blur from fading the scene's edges.
  const crest = range(Math.ceil((width + 2 * overhang) / 4) + 1).map((step) => {
    const x = step * 4 - overhang;
    const bump = (0.5 - fractalNoise(x / span + seed * 17, seed)) * relief;
    return [x, y + bump - Math.abs((2 * x) / width - 1) ** 3 * bowl];
  });
  blurred(g, blur, () => {
    polygon(g, [[-overhang, height + overhang], ...crest, [width + overhang, height + overhang]]);
    fill(g, verticalGradient(g, y - relief / 2 - bowl, height, stops));
  });
}

function cloudPuffs(width, height, columns, rows, seed) {
  const random = seeded(seed);
  const depth = new Float32Array(columns * rows);
  const cover = new Float32Array(columns * rows);
  for (let puff = 0; puff < width / 5; puff++) {
    const across = random(-1, 1);
    const bulk = 1 - Math.abs(across) ** 1.3;
    const radius = height * random(0.12, 0.3) * (0.45 + bulk * 0.65);
    const lift = random();
    const centreX = columns / 2 + across * width * 0.48;
    const centreY = rows * 0.82 - radius * 0.9 - lift * bulk * height * 0.62;
    const nearness = (1 - lift) * height * 0.25 * bulk;
    for (let y = Math.max(0, Math.floor(centreY - radius)); y < Math.min(rows, centreY + radius); y++) {
      for (let x = Math.max(0, Math.floor(centreX - radius)); x < Math.min(columns, centreX + radius); x++) {
        const bulge = radius * radius - (x - centreX) ** 2 - (y - centreY) ** 2;
        if (bulge <= 0) continue;
        depth[y * columns + x] = Math.max(depth[y * columns + x], nearness + Math.sqrt(bulge));
        cover[y * columns + x] = 1;
      }
    }
  }
  soften(depth, columns, rows, 2);
  soften(cover, columns, rows, 1);
  return { depth, cover };
}

/** A heap of shaded puffs; `stops` run from shadow to light. The sprite is 1.2 times as wide and 1.5 times as high. */
export function cloud(width, height, seed, stops = CLOUD_STOPS) {
  const [columns, rows] = [Math.floor(width * 1.2), Math.floor(height * 1.5)];
  const { depth, cover } = cloudPuffs(width, height, columns, rows, seed);
  const ramp = colorRamp(stops);
  return texture(columns, rows, (data) => {
    for (let y = 1; y < rows - 1; y++) {
      for (let x = 1, i = y * columns + 1; x < columns - 1; x++, i++) {
        const slopeX = (depth[i - 1] - depth[i + 1]) / 2;
        const slopeY = (depth[i - columns] - depth[i + columns]) / 2;
        const light = (-0.4 * slopeX - 0.9 * slopeY) / Math.sqrt(slopeX * slopeX + slopeY * slopeY + 1);
        const entry = Math.floor(clamp(0.98 - (y / rows) * 0.62 + light * 0.3) * 255) * 4;
        for (let channel = 0; channel < 3; channel++) data[i * 4 + channel] = ramp[entry + channel];
        data[i * 4 + 3] = 255 * cover[i] * clamp((rows * 0.86 - y) / (height * 0.22));
      }
    }
  });
}

// How much nearer the nearest scattered point is than the second nearest: 0 on the border of two cells.
function cellBorderDistance(x, y) {
  let [nearest, second] = [Infinity, Infinity];
  for (let row = Math.floor(y) - 1; row <= y + 1; row++) {
    for (let column = Math.floor(x) - 1; column <= x + 1; column++) {
      const offsetX = column + gridHash(column, row) - x;
      const offsetY = row + gridHash(row + 77, column) - y;
      const squared = offsetX * offsetX + offsetY * offsetY;
      second = Math.min(second, Math.max(nearest, squared));
      nearest = Math.min(nearest, squared);
    }
  }
  return Math.sqrt(second) - Math.sqrt(nearest);
}

/** The net of light on water, with meshes `cell` wide and `squash` times as high. Place it additively. */
export function caustics(width, height, cell, squash = 1) {
  const [columns, rows] = [Math.ceil(width), Math.ceil(height)];
  return texture(columns, rows, (data) => {
    data.fill(255);
    for (let i = 0; i < columns * rows; i++) {
      const x = (i % columns) / cell;
      const y = Math.floor(i / columns) / cell / squash;
      const warpedX = x + noise(x * 1.3, y * 1.3) * 0.7;
      const warpedY = y + noise(x * 1.3 + 9, y * 1.3 + 5) * 0.7;
      data[i * 4] = 210;
      data[i * 4 + 3] = 255 * Math.exp(-9 * cellBorderDistance(warpedX, warpedY));
    }
  });
}

export function rock(width, height, stops, seed) {
  const random = seeded(seed);
  const corners = range(9).map((corner) => {
    const angle = (corner / 9) * TAU + random(0.3);
    const reach = random(0.85, 1) / 2;
    return [Math.cos(angle) * width * reach, Math.sin(angle) * height * reach];
  });
  const flat = sprite(width + 16, height + 16, (g) => {
    const paint = verticalGradient(g, -height / 2, height / 2, stops);
    polygon(g, corners);
    fill(g, paint);
    stroke(g, paint, 10);
  });
  const stone = { chisel: true, roughness: 9, grain: 26, shine: 0.08, softness: 2 };
  return emboss(flat, Math.min(width, height) * 0.33, stone);
}

export function bubble(g, x, y, radius) {
  ellipse(g, x, y, radius);
  fill(g, radialGradient(g, x, y, radius, ["#bff6ff08", [0.72, "#bff6ff22"], "#e6fdffb0"]));
  ellipse(g, x - radius * 0.35, y - radius * 0.45, radius * 0.27, radius * 0.15, -0.6);
  fill(g, "#fffe");
  g.beginPath();
  g.arc(x, y, radius * 0.74, 0.2, 1.3);
  stroke(g, "#fff7", radius * 0.1);
}
