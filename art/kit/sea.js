// What grows on the sea floor. `stops` run from tip to root.
import { place, sprite } from "./canvas.js";
import { emboss } from "./emboss.js";
import { gold } from "./gold.js";
import { range, seeded } from "./math.js";
import { ellipse, fill, polygon, stroke, verticalGradient } from "./shapes.js";

const POROUS = { roughness: 3, grain: 5, shine: 0.3 };

export function coral(height, stops, seed) {
  const random = seeded(seed);
  const flat = sprite(height * 1.5, height * 1.25, (g) => {
    const paint = verticalGradient(g, -height * 0.5, height * 0.6, stops);
    const branch = (x, y, lean, length, thickness, forks) => {
      const [tipX, tipY] = [x + Math.sin(lean) * length, y - Math.cos(lean) * length];
      g.beginPath();
      g.moveTo(x, y);
      g.quadraticCurveTo(x + Math.sin(lean * 1.6) * length * 0.55, y - Math.cos(lean * 1.6) * length * 0.5, tipX, tipY);
      stroke(g, paint, thickness);
      if (forks === 0) return;
      for (const side of forks > 2 ? [-1, 0, 1] : [-1, 1]) {
        const turned = lean * 0.7 + side * random(0.45, 0.8);
        branch(tipX, tipY, turned, length * random(0.62, 0.95), thickness * 0.76, forks - 1);
      }
    };
    branch(0, height * 0.55, 0, height * 0.28, height * 0.105, 3);
  });
  return emboss(flat, height * 0.04, POROUS);
}

export function kelp(height, stops, seed) {
  const random = seeded(seed);
  const size = [height * 0.7, height * 1.05];
  const blade = (lean) => {
    const [length, phase] = [height * random(0.6, 1), random(6)];
    const edge = (side) =>
      range(51).map((step) => {
        const up = step / 50;
        const sway = lean * up * 1.4 + Math.sin(up * 9 + phase) * height * 0.04 * (up + 0.2);
        const taper = Math.abs(Math.sin(Math.PI * (up * 0.9 + 0.1))) ** 0.7;
        return [sway + side * height * 0.035 * taper * (1 + 0.18 * Math.sin(up * 34)), height / 2 - up * length];
      });
    const flat = sprite(...size, (g) => {
      polygon(g, [...edge(-1), ...edge(1).reverse()]);
      fill(g, verticalGradient(g, height / 2 - length, height / 2, stops));
    });
    return emboss(flat, height * 0.04, { chisel: true, shine: 0.1, strength: 0.8 });
  };
  return sprite(...size, (g) => range(4).forEach((index) => place(g, blade((index - 1.5) * height * 0.07))));
}

/** A clump of tube sponges; it takes three stops. */
export function sponges(height, stops, seed) {
  const random = seeded(seed);
  const size = [height * 1.4, height * 1.2];
  const bore = height * 0.12;
  const tube = (slot, length) =>
    sprite(...size, (g) => {
      g.translate(slot * bore * 0.8, height * 0.55);
      g.rotate(slot * 0.2);
      g.beginPath();
      g.moveTo(-bore * 0.5, 0);
      g.quadraticCurveTo(-bore * 1.2, -length * 0.6, -bore, bore * 0.3 - length);
      g.ellipse(0, bore * 0.3 - length, bore, bore * 0.6, 0, Math.PI, 0);
      g.quadraticCurveTo(bore * 1.2, -length * 0.6, bore * 0.5, 0);
      fill(g, verticalGradient(g, -length, 0, stops));
      ellipse(g, 0, bore * 0.45 - length, bore * 0.62, bore * 0.33);
      fill(g, stops[2]);
    });
  return sprite(...size, (g) => {
    for (const [slot, share] of [[0, 1], [-1, 0.8], [1, 0.8], [-2, 0.6], [2, 0.6], [0.4, 0.45]]) {
      const grown = emboss(tube(slot, height * share * random(0.85, 1)), bore, POROUS);
      place(g, grown, 0, 0, { shadow: { blur: 1.5, drop: 1, color: "#0006" } });
    }
  });
}

/** A fan shell of nine lobes; gold when it is given no stops. */
export function scallop(radius, stops) {
  const size = [radius * 2.8, radius * 2.4];
  const breadth = radius * 0.19;
  return sprite(radius * 2.4, radius * 2.4, (shell) => {
    for (const slot of [-4, 4, -3, 3, -2, 2, -1, 1, 0]) {
      const length = radius * (1.5 - slot * slot * 0.03);
      const lobe = (g) => {
        g.translate(0, radius * 0.62);
        g.rotate(slot * 0.3);
        g.beginPath();
        g.moveTo(-2, 0);
        g.arc(0, breadth - length, breadth, Math.PI, 0);
        g.lineTo(2, 0);
        fill(g, stops && verticalGradient(g, -length, 0, stops));
      };
      const raised = stops ? emboss(sprite(...size, lobe), breadth, { shine: 0.6 }) : gold(...size, breadth, lobe);
      place(shell, raised, 0, 0, { scale: 0.88 });
    }
  });
}
