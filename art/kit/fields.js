// Per-pixel helpers behind embossing, outlines and clouds.
import { texture } from "./canvas.js";
import { flood, horizontalGradient } from "./shapes.js";

const FAR = 1e8;

// Exact squared distances along one line (the lower envelope of parabolas), for each run of non-zero cells.
function lineTransformer(field, longest) {
  const values = new Float64Array(longest);
  const roots = new Int32Array(longest);
  const bounds = new Float64Array(longest + 1);

  const transformRun = (first, stride, length) => {
    for (let at = 0; at < length; at++) values[at] = field[first + at * stride];
    roots[0] = 0;
    bounds[0] = -Infinity;
    bounds[1] = Infinity;
    for (let at = 1, top = 0; at < length; at++) {
      let crossing;
      do {
        const root = roots[top];
        crossing = (values[at] - values[root] + at * at - root * root) / (2 * (at - root));
      } while (crossing <= bounds[top] && --top >= 0);
      roots[++top] = at;
      bounds[top] = crossing;
      bounds[top + 1] = Infinity;
    }
    for (let at = 0, top = 0; at < length; at++) {
      while (bounds[top + 1] < at) top++;
      const offset = at - roots[top];
      field[first + at * stride] = values[roots[top]] + offset * offset;
    }
  };

  return (first, stride, length) => {
    for (let at = 0; at < length; at++) {
      if (field[first + at * stride] === 0) continue;
      const start = Math.max(0, at - 1);
      while (at < length - 1 && field[first + at * stride] !== 0) at++;
      transformRun(first + start * stride, stride, at - start + 1);
    }
  };
}

/** For each pixel, the distance to the nearest transparent one. */
export function distanceInside({ data, width, height }) {
  const field = new Float32Array(width * height);
  for (let i = 0; i < field.length; i++) {
    const cover = data[i * 4 + 3] / 255;
    field[i] = cover > 0.98 ? FAR : cover * cover;
  }
  const transform = lineTransformer(field, Math.max(width, height));
  for (let x = 0; x < width; x++) transform(x, width, height);
  for (let y = 0; y < height; y++) transform(y * width, 1, width);
  for (let i = 0; i < field.length; i++) field[i] = Math.sqrt(field[i]);
  return field;
}

function blurRows(from, to, width, height, radius) {
  const share = 1 / (2 * radius + 1);
  for (let row = 0; row < width * height; row += width) {
    let sum = 0;
    for (let x = -radius; x <= radius; x++) sum += from[row + Math.min(width - 1, Math.max(0, x))];
    for (let x = 0; x < width; x++) {
      to[row + x] = sum * share;
      sum += from[row + Math.min(width - 1, x + radius + 1)] - from[row + Math.max(0, x - radius)];
    }
  }
}

function blurColumns(from, to, width, height, radius) {
  const share = 1 / (2 * radius + 1);
  const sums = new Float64Array(width);
  const rowAt = (y) => Math.min(height - 1, Math.max(0, y)) * width;
  for (let y = -radius; y <= radius; y++) for (let x = 0; x < width; x++) sums[x] += from[rowAt(y) + x];
  for (let y = 0; y < height; y++) {
    const entering = rowAt(y + radius + 1);
    const leaving = rowAt(y - radius);
    for (let x = 0; x < width; x++) {
      to[y * width + x] = sums[x] * share;
      sums[x] += from[entering + x] - from[leaving + x];
    }
  }
}

/** Two box blurs, in place. */
export function soften(field, width, height, radius) {
  const between = new Float32Array(field.length);
  for (let pass = 0; pass < 2; pass++) {
    blurRows(field, between, width, height, Math.round(radius));
    blurColumns(between, field, width, height, Math.round(radius));
  }
}

/** A gradient as 256 RGBA entries. */
export function colorRamp(stops) {
  const { g } = texture(256, 1, () => {});
  flood(g, horizontalGradient(g, 0, 256, stops));
  return g.getImageData(0, 0, 256, 1).data;
}
