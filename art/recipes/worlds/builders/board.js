// The reel board: dark glass in a frame, drawn behind the symbols. The origin is the centre of the reel window.
import { at, blurred, clipped, place, sprite } from "../../../kit/canvas.js";
import { innerShadow } from "../../../kit/effects.js";
import { write } from "../../../kit/lettering.js";
import { range } from "../../../kit/math.js";
import { fill, flood, horizontalGradient, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { SIDES, TIGHT_SHADOW, cast, mirrored } from "./materials.js";

const SIZE = [1180, 720];
const REELS = { 5: { pitch: 203, width: 195 }, 3: { pitch: 338, width: 330 } };
const WINDOW_HEIGHT = 524;
const NAME_Y = -273;

/** The centre lines of the frame, for whatever a world hangs on it. A wide screen ends 16 above the top rail. */
export const PILLAR_X = 532;
export const RAIL_Y = 272;

function glass(g, { reels, board }) {
  const { pitch, width } = REELS[reels];
  const [ends, body, middle] = board.glass;
  const stops = [`${ends}fa`, [0.2, `${body}e8`], [0.5, `${middle}d0`], [0.8, `${body}e8`], `${ends}fa`];
  const pane = sprite(width, WINDOW_HEIGHT, (on) => {
    flood(on, verticalGradient(on, -WINDOW_HEIGHT / 2, WINDOW_HEIGHT / 2, stops));
    innerShadow(on, () => roundRect(on, 0, 0, width, WINDOW_HEIGHT), 14, `${ends}cc`);
  });
  roundRect(g, 0, 0, 1020, 530, 12);
  fill(g, `${ends}50`);
  for (const reel of range(reels)) place(g, pane, (reel - (reels - 1) / 2) * pitch, 0);
  clipped(g, () => roundRect(g, 0, 0, 1012, WINDOW_HEIGHT), () => board.etching(g));
}

function dividers(g, { reels, finish, board }) {
  const rod = (mould) => {
    roundRect(mould, 0, 0, 7, 530, 2);
    fill(mould);
  };
  const divider = board.divider?.() ?? cast(finish, 14, 536, 4, rod);
  for (const gap of range(reels - 1)) {
    place(g, divider, (gap - (reels - 2) / 2) * REELS[reels].pitch, 0, { shadow: { drop: 0, color: "#000c" } });
  }
}

function frame(g, { finish, board }) {
  const rims = (mould) => {
    roundRect(mould, 0, 0, 1056, 564, 26);
    stroke(mould, "#fff", 9);
    roundRect(mould, 0, 0, 1018, 528, 12);
    stroke(mould, "#fff", 6);
  };
  roundRect(g, 0, 0, 1036, 546, 20);
  stroke(g, verticalGradient(g, -RAIL_Y, RAIL_Y, board.band), 20);
  for (const side of SIDES) {
    at(g, 0, side * RAIL_Y, {}, () => board.inlay(g));
  }
  place(g, cast(finish, 1070, 578, 4.5, rims), 0, 0, { shadow: TIGHT_SHADOW });
}

/** A glossy plate in a rim, of the shape that `trace(g, width, height)` gives it. */
export function plaque(finish, trace, width, height, stops, rim = 5) {
  return sprite(width + 24, height + 24, (g) => {
    const body = () => trace(g, width, height);
    const edge = (mould) => {
      trace(mould, width, height);
      stroke(mould, "#fff", rim);
    };
    body();
    fill(g, verticalGradient(g, -height / 2, height / 2, stops));
    innerShadow(g, body, 5, "#0009");
    place(g, cast(finish, width + 20, height + 20, rim / 2, edge));
  });
}

function namePlate(g, { name, finish, board }) {
  const { shape, stops, wing, lettering } = board.plate;
  at(g, 0, NAME_Y, {}, () => {
    const flank = wing();
    mirrored(g, () => place(g, flank, 196, 0, { shadow: TIGHT_SHADOW }));
    place(g, plaque(finish, shape, 310, 30, stops, 4.5), 0, 1, { shadow: TIGHT_SHADOW });
    write(g, name.toUpperCase(), 0, 0, 24, { font: "Titan", spacing: 1.5, maxWidth: 268, ...lettering });
  });
}

/**
 * `world.board` has `glass` (colours of the ends, body and middle), `etching(g)` on that glass, `band` (stops of the
 * rails), `inlay(g)` along a rail, `pillar()`, `divider()` (optional), `dress(g)`, which ornaments the right half and
 * is mirrored, and the name `plate`: `{ shape, stops, wing(), lettering }`.
 */
export function reelBoard(world) {
  const { board } = world;
  const trimmings = sprite(...SIZE, (g) => {
    place(g, board.pillar(), PILLAR_X, 0, { shadow: { blur: 4, drop: 3, color: "#000b" } });
    board.dress(g);
  });
  return sprite(...SIZE, (g) => {
    // The reels stand one pixel left of the board's centre, and one above it.
    g.translate(-1, -1);
    // The shadow falls to the sides: below the board it would dim the message plate.
    blurred(g, 7, () => {
      roundRect(g, 0, 0, 1076, 548, 30);
      stroke(g, `${board.glass[0]}b0`, 22);
    });
    glass(g, world);
    dividers(g, world);
    frame(g, world);
    mirrored(g, () => place(g, trimmings));
    namePlate(g, world);
  });
}

/** An upright cylinder as high as the reels, painted by `decorate(g)` and then shaded. */
export function column(width, stops, decorate) {
  return sprite(width + 6, 540, (g) => {
    const body = () => roundRect(g, 0, 0, width, 530, 4);
    clipped(g, body, () => {
      flood(g, horizontalGradient(g, -width / 2, width / 2, stops));
      decorate?.(g);
      const shading = ["#0018", [0.2, "#0000"], [0.32, "#fff5"], [0.48, "#fff0"], [0.7, "#0000"], "#0019"];
      flood(g, horizontalGradient(g, -width / 2, width / 2, shading));
    });
    body();
    stroke(g, "#100818c0", 1.5);
  });
}

/** Strokes a spiral up a column. */
export function helix(g, pitch, paint, thickness, offset = 0) {
  for (let y = -290 + offset; y < 300; y += pitch) {
    g.beginPath();
    g.moveTo(-24, y + 16);
    g.bezierCurveTo(-6, y + 13, 6, y - 11, 24, y - 16);
    stroke(g, paint, thickness);
  }
}

/** Calls `draw(position, index)` about every `step` from -`reach` to `reach`. */
export function along(reach, step, draw) {
  const gaps = Math.round((2 * reach) / step);
  for (const index of range(gaps + 1)) draw(-reach + (2 * reach * index) / gaps, index);
}

/** Calls `draw(x, y, index)` over the glass in staggered rows. */
export function wallpaper(stepX, stepY, draw) {
  along(270, stepY, (y, row) => along(560, stepX, (x, index) => draw(x + (row % 2) * stepX * 0.5, y, index + row)));
}
