// A town at night, and its lights on the water.
import { place, scene } from "../../../kit/canvas.js";
import { noise, range, seeded } from "../../../kit/math.js";
import { fill, polyline, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH } from "../builders/backdrop.js";
import { bulb, neon } from "./lamps.js";

/**
 * Paints a row of towers standing on `ground`. Options: `tallest`, the `walls`' stops, the colours of the `windows`,
 * `scale`, `seed`, and the colours of `tubes` along the roofs.
 */
export function skyline(g, ground, { tallest, walls, windows, scale = 1, seed = 1, tubes }) {
  const random = seeded(seed);
  for (let left = -10, index = 0; left < WIDTH; index++) {
    const [width, height] = [random(44, 78) * scale, random(0.4, 1) * tallest];
    const [x, top] = [left + width / 2, ground - height];
    const steps = range(index % 3).map((step) => [width * (0.66 - step * 0.32), (step + 1) * 16 * scale]);
    for (const [across, rise] of [...steps.reverse(), [width, 0]]) {
      roundRect(g, x, top + (height - rise) / 2, across, height + rise);
      fill(g, verticalGradient(g, ground - tallest, ground, walls));
      if (!tubes) continue;
      polyline(g, [[x - across / 2, top - rise], [x + across / 2, top - rise]]);
      neon(g, tubes[index % tubes.length], 2.5);
    }
    if (steps.length === 2) {
      polyline(g, [[x, top - 32 * scale], [x, top - 64 * scale]]);
      stroke(g, walls[0], 2);
      bulb(g, x, top - 64 * scale, 1.8, "#ff4060");
    }
    const columns = Math.floor(width / (11 * scale)) - 1;
    for (let y = top + 12 * scale; y < ground - 6; y += 14 * scale) {
      for (const column of range(columns)) {
        roundRect(g, x + (column - (columns - 1) / 2) * 11 * scale, y, 5 * scale, 7 * scale);
        fill(g, random() < 0.45 ? windows[Math.floor(random(windows.length))] : "#ffffff0c");
      }
    }
    left += width + random(-4, 8);
  }
}

/** Paints what `paintShore(g)` paints above `shore`, and its rippled reflection in water of `stops` below. */
export function waterfront(g, shore, stops, paintShore) {
  const land = scene(WIDTH, shore, paintShore);
  place(g, land, CENTRE, shore / 2);
  roundRect(g, CENTRE, (shore + HEIGHT) / 2, WIDTH, HEIGHT - shore);
  fill(g, verticalGradient(g, shore, HEIGHT, stops));
  const mirror = scene(WIDTH, HEIGHT - shore, (on) => {
    const density = land.canvas.width / WIDTH;
    for (let depth = 0; depth < HEIGHT - shore; depth += 2) {
      const sway = (noise(depth / 2.6, 1) - 0.5) * (8 + depth * 0.2);
      const source = [0, Math.max(0, shore - 2 - depth * 1.3) * density, land.canvas.width, 2 * density];
      on.drawImage(land.canvas, ...source, sway, depth, WIDTH, 2);
    }
  });
  place(g, mirror, CENTRE, (shore + HEIGHT) / 2, { alpha: 0.55, blur: 0.8 });
}
