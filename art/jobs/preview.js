// Pictures for the artist; the game never sees them.
import { createCanvas } from "@napi-rs/canvas";
import { canvasOf } from "../formats/pixels.js";
import { EASES } from "../formats/skeleton.js";

const GROUND = "#1c2440";
const MOMENTS = [0.04, 0.1, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 0.97];
const COLUMNS = 3;
const WIDEST_CELL = 640;

function ground(width, height) {
  const g = createCanvas(width, height).getContext("2d");
  g.fillStyle = GROUND;
  g.fillRect(0, 0, width, height);
  return g;
}

/** `{ "res_general.png": bytes }`: the image on a dark ground. */
export function imagePreview(name, image) {
  const g = ground(image.width, image.height);
  g.drawImage(canvasOf(image), 0, 0);
  return { [`${name.replaceAll("/", "_")}.png`]: g.canvas.toBuffer("image/png") };
}

function valueAt(channel, time) {
  if (typeof channel === "number") return channel;
  const next = channel.findIndex(([keyTime]) => keyTime > time);
  if (next <= 0) return channel.at(next)[1];
  const [[start, from, ease = "linear"], [end, to]] = [channel[next - 1], channel[next]];
  return from + (to - from) * EASES[ease]((time - start) / (end - start));
}

function drawPose(g, bones, canvases, time) {
  const enter = ({ parent, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1 }) => {
    const inherited = parent === undefined ? 1 : enter(bones[parent]);
    g.translate(valueAt(x, time), -valueAt(y, time));
    g.rotate((valueAt(rotation, time) * Math.PI) / 180);
    g.scale(valueAt(scaleX, time) || 1e-4, valueAt(scaleY, time) || 1e-4);
    return inherited * Math.min(1, Math.max(0, valueAt(opacity, time)));
  };
  for (const bone of bones) {
    const canvas = canvases.get(bone.frames?.findLast(([start]) => start <= time)?.[1] ?? bone.frame);
    if (!canvas) continue;
    const [anchorX, anchorY] = bone.anchor ?? [0.5, 0.5];
    g.save();
    g.globalAlpha = enter(bone);
    g.globalCompositeOperation = bone.additive ? "lighter" : "source-over";
    g.drawImage(canvas, -anchorX * canvas.width, (anchorY - 1) * canvas.height);
    g.restore();
  }
}

/** Each movement at nine moments; `stage` is the size shown around the origin. */
export function movementPreviews(name, movements, images, [stageWidth, stageHeight]) {
  const canvases = new Map([...images].map(([frame, image]) => [frame, canvasOf(image)]));
  const zoom = Math.min(1, WIDEST_CELL / stageWidth);
  const [width, height] = [Math.ceil(stageWidth * zoom), Math.ceil(stageHeight * zoom)];
  const contactSheet = ({ duration, bones }) => {
    const g = ground((width + 2) * COLUMNS, (height + 2) * (MOMENTS.length / COLUMNS));
    MOMENTS.forEach((share, index) => {
      const cell = ground(width, height);
      cell.setTransform(zoom, 0, 0, zoom, width / 2, height / 2);
      drawPose(cell, bones, canvases, share * duration);
      g.drawImage(cell.canvas, (index % COLUMNS) * (width + 2), Math.floor(index / COLUMNS) * (height + 2));
    });
    return g.canvas.toBuffer("image/png");
  };
  const fileOf = (movement) => `${name.replaceAll("/", "_")}-${movement.name}.png`;
  return Object.fromEntries(movements.map((movement) => [fileOf(movement), contactSheet(movement)]));
}
