// Paths and paints. Each shape starts a new path, given by its centre; follow it with fill() or stroke().
import { TAU, range } from "./math.js";

export function roundRect(g, x, y, width, height, radius = 0) {
  g.beginPath();
  g.roundRect(x - width / 2, y - height / 2, width, height, radius);
}

export function ellipse(g, x, y, radiusX, radiusY = radiusX, rotation = 0) {
  g.beginPath();
  g.ellipse(x, y, radiusX, radiusY, rotation, 0, TAU);
}

export function polyline(g, points) {
  g.beginPath();
  for (const [x, y] of points) g.lineTo(x, y);
}

export function polygon(g, points) {
  polyline(g, points);
  g.closePath();
}

export function star(g, x, y, outerRadius, innerRadius, points = 5, firstAngle = -Math.PI / 2) {
  const corner = (index) => {
    const angle = firstAngle + (index * Math.PI) / points;
    const radius = index % 2 ? innerRadius : outerRadius;
    return [x + Math.cos(angle) * radius, y + Math.sin(angle) * radius];
  };
  polygon(g, range(points * 2).map(corner));
}

/** Without a paint, fill and stroke use white, which is all that gold() needs. */
export function fill(g, paint = "#fff") {
  g.fillStyle = paint;
  g.fill();
}

export function stroke(g, paint, width) {
  g.strokeStyle = paint;
  g.lineWidth = width;
  g.stroke();
}

/** Covers the whole sprite (or the current clip). */
export function flood(g, paint) {
  g.fillStyle = paint;
  g.fillRect(-4096, -4096, 8192, 8192);
}

// Stops are colours, evenly spread, or [position, colour] pairs.
function withStops(gradient, stops) {
  stops.forEach((stop, index) => {
    const [position, color] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
    gradient.addColorStop(position, color);
  });
  return gradient;
}

export function linearGradient(g, fromX, fromY, toX, toY, stops) {
  return withStops(g.createLinearGradient(fromX, fromY, toX, toY), stops);
}

export function verticalGradient(g, top, bottom, stops) {
  return linearGradient(g, 0, top, 0, bottom, stops);
}

export function horizontalGradient(g, left, right, stops) {
  return linearGradient(g, left, 0, right, 0, stops);
}

export function radialGradient(g, x, y, radius, stops) {
  return withStops(g.createRadialGradient(x, y, 0, x, y, radius), stops);
}
