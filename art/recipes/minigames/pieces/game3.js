// The flowers, pegs and baskets of Firefly Forest's game.
import { clipped, place, sprite } from "../../../kit/canvas.js";
import { well } from "../../../kit/controls.js";
import { range } from "../../../kit/math.js";
import { ellipse, fill, flood, radialGradient, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { TIGHT_SHADOW, fillPath, modelled, strokePath } from "../../worlds/builders/materials.js";
import { blossom } from "../../worlds/scenery/flora.js";

const WOOD_EDGE = "#2a1204";
const BASKET = "M-73-32H73Q72 20 58 44H-58Q-72 20-73-32Z";

function flower() {
  return sprite(68, 68, (g) => {
    place(g, blossom(33, ["#ffb0e0", "#ff3c9c", "#a01068"], 8), 0, 0, { rotation: Math.PI / 8 });
    place(g, blossom(24, ["#ffffff", "#ffe0f0", "#ff8ac8"], 8), 0, 0, { shadow: { blur: 1, drop: 1 } });
    place(g, modelled(24, 24, 7, (heart) => {
      ellipse(heart, 0, 0, 10);
      fill(heart, radialGradient(heart, -3, -3, 14, ["#fff27a", "#ff9a10"]));
    }, { edge: "#8a3a00", roughness: 1.5, grain: 2 }));
  });
}

function peg() {
  const end = modelled(30, 30, 5, (g) => {
    ellipse(g, 0, 0, 14);
    fill(g, "#9a5a22");
    ellipse(g, 0, 0, 11);
    fill(g, radialGradient(g, -3, -3, 15, ["#ffecb8", "#e8a850"]));
    for (const radius of [2.5, 6.5]) {
      ellipse(g, 0.5, 0.5, radius);
      stroke(g, "#a8642490", 1.2);
    }
  }, { edge: WOOD_EDGE });
  return sprite(32, 32, (g) => place(g, end));
}

function wicker(g) {
  flood(g, "#4a2408");
  for (const row of range(9)) {
    for (const column of range(9)) {
      const [x, y] = [(column - 4 + (row % 2) / 2) * 19, row * 9 - 28];
      roundRect(g, x, y, 18, 8, 4);
      fill(g, verticalGradient(g, y - 4, y + 4, ["#f4c478", "#a8642a"]));
    }
  }
}

function basket() {
  const body = modelled(152, 96, 14, (g) => {
    fillPath(g, BASKET);
    g.globalCompositeOperation = "source-atop";
    wicker(g);
  }, { edge: WOOD_EDGE, softness: 3, shine: 0.1 });
  const rim = modelled(156, 20, 6, (g) =>
    clipped(g, () => roundRect(g, 0, 0, 154, 13, 6.5), () => {
      flood(g, "#e8ac58");
      for (let x = -80; x < 80; x += 10) strokePath(g, `M${x} 8l9-16`, "#7a4014", 2);
    }), { edge: WOOD_EDGE });
  return sprite(160, 100, (g) => {
    place(g, body);
    place(g, rim, 0, -36, { shadow: TIGHT_SHADOW });
    place(g, well(152, 44, 14, 3, ["#021408f0", "#0a4020f0"]), 0, 1, { shadow: TIGHT_SHADOW });
  });
}

export function frames() {
  return { "boots.png": flower, "wood.png": peg, "flower_basket.png": basket };
}
