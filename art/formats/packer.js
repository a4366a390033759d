import { blankImage, inkBounds } from "./pixels.js";

const MAX_SIDE = 4096;
const WIDTH_STEP = 16;

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

function contains(outer, inner) {
  const across = outer.x <= inner.x && inner.x + inner.width <= outer.x + outer.width;
  return across && outer.y <= inner.y && inner.y + inner.height <= outer.y + outer.height;
}

// The largest free rectangles that remain once `taken` is in use.
function carve(spaces, taken) {
  const kept = spaces.filter((space) => !overlaps(space, taken));
  const [right, bottom] = [taken.x + taken.width, taken.y + taken.height];
  const pieces = spaces
    .filter((space) => overlaps(space, taken))
    .flatMap((space) => [
      { ...space, width: taken.x - space.x },
      { ...space, height: taken.y - space.y },
      { ...space, x: right, width: space.x + space.width - right },
      { ...space, y: bottom, height: space.y + space.height - bottom },
    ])
    .filter((piece) => piece.width > 0 && piece.height > 0)
    .sort((a, b) => b.width * b.height - a.width * a.height);
  for (const piece of pieces) if (!kept.some((space) => contains(space, piece))) kept.push(piece);
  return kept;
}

// Puts each box as high up as it goes; undefined if one finds no room.
function arrange(boxes, width) {
  let spaces = [{ x: 0, y: 0, width, height: MAX_SIDE }];
  const layout = { width: 1, height: 1, spots: new Map() };
  for (const box of boxes) {
    const [best] = spaces
      .filter((space) => space.width >= box.width && space.height >= box.height)
      .sort((a, b) => a.y - b.y || a.x - b.x);
    if (!best) return undefined;
    const spot = { x: best.x, y: best.y, width: box.width, height: box.height };
    spaces = carve(spaces, spot);
    layout.spots.set(box, spot);
    layout.width = Math.max(layout.width, spot.x + spot.width);
    layout.height = Math.max(layout.height, spot.y + spot.height);
  }
  return layout;
}

function tightestLayout(boxes) {
  const side = Math.sqrt(boxes.reduce((area, box) => area + box.width * box.height, 0));
  const narrowest = Math.ceil(Math.max(side * 0.7, ...boxes.map((box) => box.width)));
  const widest = Math.min(MAX_SIDE, Math.max(narrowest, side * 1.5));
  let best;
  for (const measure of [(box) => box.height, (box) => box.width * box.height]) {
    const ordered = [...boxes].sort((a, b) => measure(b) - measure(a));
    for (let width = narrowest; width <= widest; width += WIDTH_STEP) {
      const layout = arrange(ordered, width);
      if (layout && (!best || layout.width * layout.height < best.width * best.height)) best = layout;
    }
  }
  if (!best) throw new Error(`the frames do not fit in ${MAX_SIDE} x ${MAX_SIDE}`);
  return best;
}

// With `extrude` the edge pixels are repeated into the border.
function copyInk(atlas, { image, ink }, spot, extrude) {
  const reach = extrude ? 1 : 0;
  for (let row = -reach; row < ink.height + reach; row++) {
    const from = ((ink.top + Math.min(ink.height - 1, Math.max(0, row))) * image.width + ink.left) * 4;
    const pixels = image.data.subarray(from, from + ink.width * 4);
    const to = ((spot.y + 1 + row) * atlas.width + spot.x + 1) * 4;
    atlas.data.set(pixels, to);
    if (!extrude) continue;
    atlas.data.set(pixels.subarray(0, 4), to - 4);
    atlas.data.set(pixels.subarray(-4), to + pixels.length);
  }
}

/**
 * Packs a Map of named images, trimmed to their ink, into one. Each has a border of one pixel against bleeding, which
 * repeats its edge if `extrude`. Returns the atlas and a Map of where each frame went.
 */
export function pack(images, { extrude = true } = {}) {
  const boxes = [...images].map(([name, image]) => {
    const ink = inkBounds(image);
    return { name, image, ink, width: ink.width + 2, height: ink.height + 2 };
  });
  const layout = tightestLayout(boxes);
  const atlas = blankImage(layout.width, layout.height);
  const frames = new Map();
  for (const box of boxes) {
    const spot = layout.spots.get(box);
    if (box.ink.width > 0) copyInk(atlas, box, spot, extrude);
    const source = { sourceWidth: box.image.width, sourceHeight: box.image.height };
    frames.set(box.name, { x: spot.x + 1, y: spot.y + 1, ...box.ink, ...source });
  }
  return { atlas, frames };
}
