// Sprites: canvases measured in design pixels, y down, drawn at twice the size and scaled down once when written.
import { Path2D, createCanvas } from "@napi-rs/canvas";

export const DENSITY = 2;

const SOFT_SHADOW = { blur: 3, drop: 4, color: "#0009" };

function blank(width, height, density) {
  const size = { width: Math.ceil(width), height: Math.ceil(height) };
  const canvas = createCanvas(size.width * density, size.height * density);
  const g = canvas.getContext("2d");
  g.scale(density, density);
  g.lineJoin = g.lineCap = "round";
  g.imageSmoothingQuality = "high";
  return { ...size, canvas, g };
}

/** A sprite that `draw(g)` paints with the origin at its top-left corner. */
export function scene(width, height, draw) {
  const made = blank(width, height, DENSITY);
  made.g.save();
  draw?.(made.g, made);
  made.g.restore();
  return made;
}

/** A sprite that `draw(g)` paints with the origin at its centre. */
export function sprite(width, height, draw) {
  return scene(width, height, (g, made) => {
    g.translate(made.width / 2, made.height / 2);
    draw?.(g, made);
  });
}

/** A soft texture at single density, whose RGBA bytes (straight alpha) `paint(data)` fills in. */
export function texture(width, height, paint) {
  const made = blank(width, height, 1);
  const image = made.g.createImageData(made.width, made.height);
  paint(image.data);
  made.g.putImageData(image, 0, 0);
  return made;
}

// A filter works through the whole clip however small the sprite, so narrow the clip to what it can reach.
function confine(g, { width, height }, reach) {
  const { a, b, c, d } = g.getTransform();
  const margin = ((reach + 2) * DENSITY) / Math.max(0.01, Math.min(Math.hypot(a, b), Math.hypot(c, d)));
  const area = new Path2D();
  area.rect(-width / 2 - margin, -height / 2 - margin, width + 2 * margin, height + 2 * margin);
  g.clip(area);
}

/**
 * Draws `source` with its centre at (x, y). `rotation` is in radians, clockwise; `stretchY` multiplies `scale`;
 * `blend` is a canvas composite operation; `shadow` is true or `{ blur, drop, color }`.
 */
export function place(g, source, x = 0, y = 0, options = {}) {
  const { rotation = 0, scale = 1, stretchY = 1, flip = false, alpha = 1, blend, shadow, blur } = options;
  const { width, height } = source;
  g.save();
  g.translate(x, y);
  g.rotate(rotation);
  g.scale(flip ? -scale : scale, scale * stretchY);
  g.globalAlpha *= alpha;
  if (blend) g.globalCompositeOperation = blend;
  if (shadow || blur) {
    const cast = { ...SOFT_SHADOW, ...shadow };
    confine(g, source, blur ? 3 * blur : 3 * cast.blur + Math.abs(cast.drop));
    // Filters ignore the canvas transform.
    g.filter = blur
      ? `blur(${blur * DENSITY}px)`
      : `drop-shadow(0px ${cast.drop * DENSITY}px ${cast.blur * DENSITY}px ${cast.color})`;
  }
  g.drawImage(source.canvas, -width / 2, -height / 2, width, height);
  g.restore();
}

/** Runs `draw()` with the given context properties, e.g. `{ globalAlpha: 0.5 }`; its transforms end with it. */
export function withState(g, state, draw) {
  g.save();
  Object.assign(g, state);
  draw();
  g.restore();
}

/** Whatever `draw()` paints comes out blurred. Each stroke is blurred by itself: for many, blur a sprite instead. */
export function blurred(g, radius, draw) {
  withState(g, { filter: `blur(${radius * DENSITY}px)` }, draw);
}

/** Whatever `draw()` paints stays inside the shape that `path(g)` traces. */
export function clipped(g, path, draw) {
  withState(g, {}, () => {
    path(g);
    g.clip();
    draw();
  });
}

/** Whatever `draw()` paints only colours the ink that is already there. */
export function onInk(g, draw) {
  withState(g, { globalCompositeOperation: "source-atop" }, draw);
}

/** Runs `draw()` with the origin at (x, y), turned and scaled. */
export function at(g, x, y, { rotation = 0, scale = 1, flip = false, alpha = 1 }, draw) {
  withState(g, { globalAlpha: g.globalAlpha * alpha }, () => {
    g.translate(x, y);
    g.rotate(rotation);
    g.scale(flip ? -scale : scale, scale);
    draw();
  });
}

/** Remembers a sprite maker's results by its (JSON) arguments. They are shared, so do not paint on them. */
export function memoize(make) {
  const made = new Map();
  return (...args) => {
    const key = JSON.stringify(args);
    if (!made.has(key)) made.set(key, make(...args));
    return made.get(key);
  };
}
