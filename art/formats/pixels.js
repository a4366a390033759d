// Images here are { width, height, data }: premultiplied RGBA bytes at design size, top row first.
import { createCanvas } from "@napi-rs/canvas";

export function blankImage(width, height) {
  return { width, height, data: new Uint8Array(width * height * 4) };
}

/** Scales a sprite down to its design size. */
export function imageOf({ canvas, width, height }) {
  const density = canvas.width / width;
  const source = canvas.data();
  const stride = canvas.width * 4;
  const image = blankImage(width, height);
  for (let y = 0, at = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      for (let channel = 0; channel < 4; channel++, at++) {
        const first = y * density * stride + x * density * 4 + channel;
        let sum = 0;
        for (let row = 0; row < density; row++) {
          for (let column = 0; column < density; column++) sum += source[first + row * stride + column * 4];
        }
        image.data[at] = Math.round(sum / (density * density));
      }
    }
  }
  return image;
}

/** The smallest rectangle around everything visible; 0 x 0 when nothing is. */
export function inkBounds({ width, height, data }) {
  let [left, top, right, bottom] = [width, height, 0, 0];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] === 0) continue;
      left = Math.min(left, x);
      right = Math.max(right, x + 1);
      top = Math.min(top, y);
      bottom = y + 1;
    }
  }
  if (right === 0) return { left: 0, top: 0, width: 0, height: 0 };
  return { left, top, width: right - left, height: bottom - top };
}

/** An ordinary canvas with the image on it, for encoding. */
export function canvasOf({ width, height, data }) {
  const canvas = createCanvas(width, height);
  const g = canvas.getContext("2d");
  const straight = g.createImageData(width, height);
  const bytes = straight.data;
  for (let at = 0; at < data.length; at += 4) {
    const alpha = (bytes[at + 3] = data[at + 3]);
    for (let channel = 0; alpha && channel < 3; channel++) bytes[at + channel] = (data[at + channel] * 255) / alpha;
  }
  g.putImageData(straight, 0, 0);
  return canvas;
}

export function encodePng(image) {
  return canvasOf(image).toBuffer("image/png");
}
