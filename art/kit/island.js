// Floating islands: place the underside a little below the ground, both by their centres.
import { place, sprite } from "./canvas.js";
import { tint } from "./effects.js";
import { emboss } from "./emboss.js";
import { range, seeded } from "./math.js";
import { ellipse, fill, polygon, stroke, verticalGradient } from "./shapes.js";

// Back to front. Lengths are shares of the island's width or depth.
const SPIKE_ROWS = [
  { count: 3, spread: 0.36, breadth: 0.17, length: 1, shade: 0.3, sag: 0 },
  { count: 6, spread: 0.72, breadth: 0.105, length: 0.8, shade: 0.15, sag: 0 },
  { count: 9, spread: 0.88, breadth: 0.075, length: 0.46, shade: 0, sag: 0.06 },
];

function spike(breadth, length, skew, stops, random) {
  const flat = sprite(breadth * 3.4, length + 24, (g) => {
    const paint = verticalGradient(g, 0, length, stops);
    g.translate(0, -length / 2);
    polygon(g, [
      [-breadth, 0],
      [breadth, 0],
      [breadth * random(0.85, 1.05) + skew * 0.4, length * 0.4],
      [breadth * 0.55 + skew, length * random(0.7, 0.82)],
      [skew * 1.2, length],
      [-breadth * 0.6 + skew, length * random(0.66, 0.85)],
      [-breadth * random(0.85, 1.05) + skew * 0.4, length * 0.45],
    ]);
    fill(g, paint);
    stroke(g, paint, 5);
    g.globalCompositeOperation = "source-atop";
    for (let stratum = 12; stratum < length; stratum += random(10, 20)) {
      g.beginPath();
      g.moveTo(-breadth * 1.5, stratum);
      g.quadraticCurveTo(0, stratum + 9, breadth * 1.5, stratum + random(-4, 4));
      stroke(g, "#2a0a3024", random(1.5, 4));
    }
  });
  return emboss(flat, breadth * 0.7, { chisel: true, roughness: 7, grain: 22, shine: 0.05, strength: 0.85 });
}

/** Rock spikes that hang `depth` down from the sprite's centre. */
export function islandUnderside(width, depth, stops, seed) {
  const random = seeded(seed);
  return sprite(width + 40, depth * 2 + 40, (g) => {
    for (const row of SPIKE_ROWS) {
      const places = range(row.count).map((index) => (2 * index) / (row.count - 1) - 1);
      for (const across of places.sort((a, b) => Math.abs(b) - Math.abs(a))) {
        const breadth = width * row.breadth;
        const length = depth * row.length * (1 - across * across * 0.42) * random(0.85, 1.05);
        const stone = tint(spike(breadth, length, -across * breadth * 0.5, stops, random), "#2a1458", row.shade);
        const y = length / 2 + Math.sqrt(1 - across * across * 0.9) * width * row.sag;
        place(g, stone, (across * width * row.spread) / 2, y, { shadow: { blur: 2.5, drop: 3, color: "#1a083088" } });
      }
    }
  });
}

/** A disc of grass, sand or snow that drips over its front edge. */
export function islandGround(width, stops, seed) {
  const random = seeded(seed);
  const flat = sprite(width + 30, width * 0.45, (g) => {
    const paint = verticalGradient(g, -width * 0.12, width * 0.18, stops);
    ellipse(g, 0, 0, width / 2, width * 0.125);
    fill(g, paint);
    for (let angle = 0.1; angle < Math.PI; angle += random(0.1, 0.2)) {
      const [x, y] = [Math.cos(angle) * width * 0.465, Math.sin(angle) * width * 0.115 + 2];
      ellipse(g, x, y, width * random(0.03, 0.05), width * random(0.025, 0.048));
      fill(g, paint);
    }
  });
  return emboss(flat, width * 0.035, { roughness: 2.5, grain: 7, shine: 0.12 });
}
