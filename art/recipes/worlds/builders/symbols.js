// The symbols of a machine. Their kinds look alike in every world, so that a player knows them at once: a bare letter,
// a picture on a tile, a red WILD, a SCATTER on a sunburst and a BONUS in a halo.
import { clipped, onInk, place, sprite, withState } from "../../../kit/canvas.js";
import { banner } from "../../../kit/controls.js";
import { innerShadow, outline } from "../../../kit/effects.js";
import { emboss } from "../../../kit/emboss.js";
import { lettering, write } from "../../../kit/lettering.js";
import { glow, rays, sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { COLORS } from "../../../kit/palette.js";
import { ellipse, fill, flood, radialGradient, star, stroke } from "../../../kit/shapes.js";
import { FINISHES, TIGHT_SHADOW, cast, fittedIcon, mirrored } from "./materials.js";

const CELL_WIDTHS = { 5: 175, 3: 300 };
export const CELL_HEIGHTS = { 3: 174, 4: 131, 5: 105 };
const LARGEST_RADIUS = 78;
const SHADOW = { blur: 2, drop: 3, color: "#000a" };
const OVER = { blend: "source-over" };

// J and Q reach below the line, so they are set smaller and higher.
const LETTERS = [
  ["10", ["#fff09a", "#ff9d14", "#e04a00"], { scale: 0.88 }],
  ["J", ["#b0f6ff", "#1cb4ff", "#0a52d6"], { scale: 0.88, lift: 0.08 }],
  ["Q", ["#d6ff80", "#3fd01c", "#0c7c1c"], { scale: 0.9, lift: 0.07 }],
  ["K", ["#f3b0ff", "#b437f5", "#5c10b5"]],
  ["A", ["#ff9d8a", "#f5202e", "#9c0620"]],
];

/** Grounds of picture tiles, from the centre out. Red is kept for the wild. */
const GROUNDS = {
  amber: ["#fffbd0", "#ffd24a", "#c86e10"],
  orange: ["#fff2b0", "#ff9a3c", "#c4501a"],
  lime: ["#e8ffb0", "#54cc3a", "#0a6a3a"],
  teal: ["#c0fff0", "#14c0b8", "#04506a"],
  sky: ["#e0faff", "#38b0f8", "#0c48b0"],
  indigo: ["#c8d8ff", "#5a6af5", "#2a1a9a"],
  violet: ["#f4d0ff", "#a84ae8", "#48148f"],
  pink: ["#ffe4f4", "#ff70c0", "#a01878"],
};

export function cellOf({ reels, rows }) {
  return { width: CELL_WIDTHS[reels], height: CELL_HEIGHTS[rows] };
}

/** The radius of the scatter and the bonus symbol. */
export function featureRadius(world) {
  return Math.min(LARGEST_RADIUS, cellOf(world).height * 0.485);
}

/** The centre line of the wild's rim, over all its pieces. */
export function wildSize(world) {
  const { width, height } = cellOf(world);
  const gap = world.stack ? 14 : Math.max(14, height - 152);
  return { width: Math.min(width - 15, 262), height: height * (world.stack + 1) - gap };
}

function letter(world, [text, face, { scale = 1, lift = 0.02 } = {}]) {
  const { width, height } = cellOf(world);
  const { pattern, finish = world.finish, dress = (plain) => plain, charm } = world.symbols.letters;
  const size = Math.min(142, height * 0.55 + 50) * scale;
  const rim = size * 0.04;
  const front = lettering(text, size, { font: "Titan", face, outlineWidth: 0, gloss: true, spacing: -2 });
  const patterned = sprite(front.width, front.height, (g) => {
    place(g, front);
    onInk(g, () => pattern?.(g, size));
  });
  const rimmed = sprite(front.width, front.height, (g) => {
    place(g, emboss(outline(front, rim, "#fff"), rim * 0.9, finish));
    place(g, outline(patterned, 1.1, finish.edge));
  });
  return sprite(width, height, (g) => {
    world.symbols.letters.behind?.(g, face);
    place(g, dress(outline(rimmed, 2, finish.edge, size * 0.035)), 0, -size * lift, { shadow: SHADOW });
    if (charm) place(g, charm(size * 0.33), front.textWidth * 0.5 + 2, size * 0.24, { shadow: TIGHT_SHADOW });
  });
}

// A lit ground with `paint()` on it, in a rim of the world's shape.
function tile(g, world, { width, height, stops, rim, finish = world.finish }, paint) {
  const { shape, trim } = world.symbols;
  const body = () => shape(g, width, height);
  const edge = (mould) => {
    shape(mould, width, height);
    stroke(mould, "#fff", rim);
  };
  const reach = Math.max(width, height) * 0.76;
  clipped(g, body, () => {
    flood(g, radialGradient(g, 0, -height * 0.1, reach, stops));
    rays(g, 0, -height * 0.1, reach * 1.1, 14, "#ffffff", { alpha: 0.16 });
    paint();
  });
  innerShadow(g, body, 7, "#0008");
  place(g, cast(finish, width + rim + 12, height + rim + 12, rim / 2, edge), 0, 0, { shadow: TIGHT_SHADOW });
  trim?.(g, width, height, stops);
}

function picture(world, [code, ground, { rotation = 0, zoom = 1, ...options } = {}]) {
  const cell = cellOf(world);
  const { scenery, rim = 7, grounds = GROUNDS } = world.symbols;
  const [width, height] = [cell.width * 0.85, Math.min(144, cell.height - 17)];
  const stops = grounds[ground];
  const figure = fittedIcon(code, Math.min(width - 14, 190) * zoom, Math.min(126, height - 2) * zoom, options);
  return sprite(cell.width, cell.height, (g) => {
    tile(g, world, { width, height, stops, rim }, () => scenery(g, width, height, stops[2]));
    place(g, figure, 0, -1, { rotation, shadow: SHADOW });
  });
}

function wildFigure(world) {
  const cell = cellOf(world);
  const { width, height } = wildSize(world);
  const ribbonHeight = Math.min(40, cell.height * 0.25);
  const ribbonY = height / 2 - ribbonHeight * 0.66;
  const stops = ["#ff8a6a", "#e0142e", "#6a0420"];
  return sprite(cell.width, cell.height * (world.stack + 1), (g) => {
    tile(g, world, { width, height, stops, rim: 9, finish: FINISHES.gold }, () => world.symbols.wild(g));
    place(g, banner("", Math.min(180, cell.width - ribbonHeight * 1.36), ribbonHeight, "red"), 0, ribbonY);
    const style = { font: "Titan", outline: COLORS.red.outline, gloss: true, shadow: TIGHT_SHADOW };
    write(g, "WILD", 0, ribbonY - 4, ribbonHeight * 1.14, style);
    // The top of a stack can stop in the window without its foot.
    if (world.stack) write(g, "WILD", 0, 19 - height / 2, 24, { ...style, spacing: 1 });
    sparkle(g, width * -0.36, height * -0.5 + 34, 11);
  });
}

function wildPieces(world) {
  const { width, height } = cellOf(world);
  let whole;
  return range(world.stack + 1).map((piece) => () => {
    whole ??= wildFigure(world);
    return sprite(width, height, (g) => place(g, whole, 0, (piece - world.stack / 2) * height));
  });
}

// Paints `draw(g, radius)` about the centre of a round symbol, and its word below.
function feature(world, word, color, halo, draw) {
  const { width, height } = cellOf(world);
  const radius = featureRadius(world);
  const ribbonHeight = Math.min(34, height * 0.235);
  const ribbonWidth = Math.min(ribbonHeight * 5, width - ribbonHeight * 1.36);
  return sprite(width, height, (g) => {
    glow(g, 0, 0, width / 2, halo, { ...OVER, stretchY: height / width });
    mirrored(g, () => world.symbols.wings?.(g, halo));
    draw(g, radius);
    const ribbon = banner(word, ribbonWidth, ribbonHeight, color, ribbonHeight * 0.9);
    place(g, ribbon, 0, radius - ribbonHeight * 0.74, { shadow: TIGHT_SHADOW });
  });
}

// An emblem is an icon's code point, or a function that makes a sprite of a given size.
function emblem(source, size) {
  return typeof source === "function" ? source(size) : fittedIcon(source, size * 1.1, size);
}

function scatter(world) {
  return feature(world, "SCATTER", "blue", "#40e0ff", (g, radius) => {
    // A low cell gets an oval, which fills it better.
    const stretch = Math.min(1.36, LARGEST_RADIUS / radius);
    const size = [2 * radius * stretch + 4, 2 * radius + 4];
    const centre = (on) => ellipse(on, 0, 0, radius * 0.75 * stretch, radius * 0.75);
    const points = (mould) => {
      mould.scale(stretch, 1);
      star(mould, 0, 0, radius, radius * 0.79, 16);
      fill(mould);
    };
    const collar = (mould) => {
      centre(mould);
      stroke(mould, "#fff", radius * 0.08);
    };
    place(g, cast({ ...FINISHES.gold, chisel: true }, ...size, radius * 0.12, points));
    clipped(g, centre, () => {
      flood(g, radialGradient(g, 0, -4, radius * 0.8 * stretch, ["#70e8ff", "#1070f0", "#0a2090"]));
      rays(g, 0, 0, radius * stretch, 12, "#ffffff", { alpha: 0.2 });
    });
    place(g, cast(FINISHES.gold, ...size, radius * 0.04, collar));
    place(g, emblem(world.symbols.scatter, radius * (0.8 + 0.36 * stretch)), 0, -radius * 0.17, { shadow: SHADOW });
  });
}

function bonus(world) {
  return feature(world, "BONUS", "green", "#ff70e0", (g, radius) => {
    withState(g, {}, () => {
      g.scale(LARGEST_RADIUS / radius, 1);
      rays(g, 0, 0, radius * 1.06, 12, "#ffd0f4", { ...OVER, alpha: 0.9 });
    });
    const object = outline(outline(emblem(world.symbols.bonus, radius * 1.56), 2.5, "#ffd550"), 1.2, "#3d1a02");
    place(g, object, 0, -radius * 0.12, { shadow: SHADOW });
    sparkle(g, radius * 0.66, -radius * 0.6, radius * 0.2);
    sparkle(g, -radius * 0.8, -radius * 0.1, radius * 0.13);
  });
}

/**
 * The frames of all symbols, by name. `world.symbols` has the tiles' `shape`, `scenery(g, width, height, shade)` on
 * them and an optional `trim(g, width, height, stops)` over their rim; `pictures`, low to high, as [icon, ground,
 * options]; the styling of `letters`; `wild(g)`; the `scatter` and `bonus` emblems; and, to fill a wide cell
 * beside those two, optional `wings(g, color)`.
 */
export function symbolFrames(world) {
  const [wild, ...upperPieces] = wildPieces(world);
  const plain = [
    ...LETTERS.slice(LETTERS.length - world.letters).map((entry) => () => letter(world, entry)),
    ...world.symbols.pictures.map((entry) => () => picture(world, entry)),
  ];
  const types = [...plain, wild, () => scatter(world), () => bonus(world)];
  return Object.fromEntries([
    ...types.map((draw, index) => [`reel${world.number}_${index + 1}.png`, draw]),
    ...upperPieces.map((draw, index) => [`reel${world.number}_${plain.length + 1}_${index + 1}.png`, draw]),
  ]);
}
