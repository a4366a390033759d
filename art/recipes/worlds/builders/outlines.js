// The silhouettes of tiles and plates. Each traces a shape of the given size about the origin.
import { TAU, range } from "../../../kit/math.js";
import { polygon, roundRect } from "../../../kit/shapes.js";

// `corner` runs clockwise round the top right corner, as [in from the right, down from the top].
function cornered(g, width, height, corner) {
  const quarter = (sideX, sideY) => corner.map(([x, y]) => [sideX * (width / 2 - x), sideY * (height / 2 - y)]);
  polygon(g, [...quarter(1, -1), ...quarter(1, 1).reverse(), ...quarter(-1, 1), ...quarter(-1, -1).reverse()]);
}

function arc(x, y, radius, from, to) {
  const angles = range(11).map((step) => (from + ((to - from) * step) / 10) * TAU);
  return angles.map((angle) => [x + Math.cos(angle) * radius, y + Math.sin(angle) * radius]);
}

const cornerSize = (width, height, share) => Math.min(width, height) * share;

export function rounded(g, width, height) {
  roundRect(g, 0, 0, width, height, Math.min(24, height / 2));
}

export function capsule(g, width, height) {
  roundRect(g, 0, 0, width, height, Math.min(48, height / 2));
}

/** A pointed palace doorway. */
export function arch(g, width, height) {
  const [right, top, rise] = [width / 2, -height / 2, cornerSize(width, height, 0.36)];
  g.beginPath();
  g.moveTo(-right, -top);
  g.lineTo(-right, top + rise);
  g.bezierCurveTo(-right, top + rise * 0.1, -right * 0.3, top + rise * 0.4, 0, top - 3);
  g.bezierCurveTo(right * 0.3, top + rise * 0.4, right, top + rise * 0.1, right, top + rise);
  g.lineTo(right, -top);
  g.closePath();
}

export function leaf(g, width, height) {
  const sweep = cornerSize(width, height, height < 50 ? 0.9 : 0.42);
  roundRect(g, 0, 0, width, height, [sweep, 4, sweep, 4]);
}

/** The wavy edge of a biscuit. */
export function biscuit(g, width, height) {
  const [across, down] = [Math.round(width / 21), Math.max(1, Math.round(height / 21))];
  const [right, bottom] = [width / 2 - 5, height / 2 - 5];
  const side = (count, fromX, fromY, toX, toY) => {
    const [stepX, stepY] = [(toX - fromX) / count, (toY - fromY) / count];
    for (const step of range(count)) {
      const [x, y] = [fromX + stepX * step, fromY + stepY * step];
      g.quadraticCurveTo(x + stepX / 2 + stepY / 2, y + stepY / 2 - stepX / 2, x + stepX, y + stepY);
    }
  };
  g.beginPath();
  g.moveTo(-right, -bottom);
  side(across, -right, -bottom, right, -bottom);
  side(down, right, -bottom, right, bottom);
  side(across, right, bottom, -right, bottom);
  side(down, -right, bottom, -right, -bottom);
  g.closePath();
}

/** Corners punched out. */
export function ticket(g, width, height) {
  cornered(g, width, height, arc(0, 0, Math.max(9, cornerSize(width, height, 0.14)), 0, 0.25));
}

export function crystal(g, width, height) {
  const cut = cornerSize(width, height, height < 50 ? 0.5 : 0.24);
  cornered(g, width, height, [[cut, 0], [0, cut]]);
}

/** A heraldic shield. */
export function shield(g, width, height) {
  const [right, bottom, point] = [width / 2, height / 2, cornerSize(width, height, 0.42)];
  g.beginPath();
  g.moveTo(-right, 6 - bottom);
  g.quadraticCurveTo(-right / 2, 10 - bottom, 0, -bottom - 1);
  g.quadraticCurveTo(right / 2, 10 - bottom, right, 6 - bottom);
  g.lineTo(right, bottom - point);
  g.bezierCurveTo(right, bottom - point * 0.1, right * 0.3, bottom - point * 0.2, 0, bottom + 2);
  g.bezierCurveTo(-right * 0.3, bottom - point * 0.2, -right, bottom - point * 0.1, -right, bottom - point);
  g.closePath();
}

export function stepped(g, width, height) {
  const step = Math.max(5, cornerSize(width, height, 0.085));
  cornered(g, width, height, [[4 * step, 0], [4 * step, step], [2 * step, step], [2 * step, 2 * step], [0, 2 * step]]);
}

/** A garden window, with two lobes at each corner. */
export function lobed(g, width, height) {
  const size = Math.max(7, cornerSize(width, height, 0.15));
  cornered(g, width, height, [...arc(2 * size, size, size, 0.75, 0.5), ...arc(size, 2 * size, size, 0.75, 0.5)]);
}

/** A block with chipped corners. */
export function hewn(g, width, height) {
  const [right, bottom, chip] = [width / 2, height / 2, cornerSize(width, height, 0.1) + 3];
  polygon(g, [
    [chip - right, -bottom], [right * 0.2, 2 - bottom], [right - chip * 0.6, -bottom], [right, chip * 0.8 - bottom],
    [right - 2, 0], [right, bottom - chip], [right - chip * 1.2, bottom], [-right * 0.3, bottom - 2],
    [chip * 0.5 - right, bottom], [-right, bottom - chip * 0.6], [2 - right, -bottom * 0.2], [-right, chip - bottom],
  ]);
}
