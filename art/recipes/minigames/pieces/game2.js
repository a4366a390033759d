// The sacks of Golden Dunes' game.
import { blurred, onInk, place, sprite } from "../../../kit/canvas.js";
import { banner } from "../../../kit/controls.js";
import { gold, ring } from "../../../kit/gold.js";
import { write } from "../../../kit/lettering.js";
import { sparkle } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { shades } from "../../../kit/palette.js";
import { ellipse, fill, polygon, radialGradient, verticalGradient } from "../../../kit/shapes.js";
import { coin, gem } from "../../../kit/treasure.js";
import { fillPath, modelled, strokePath } from "../../worlds/builders/materials.js";

const BODY = "M-32-56C-72-30-114 18-110 74C-108 116-62 128 0 128C62 128 108 116 110 74C114 18 72-30 32-56Z";
const FOLDS = "M-26-48Q-58-14-68 16M-10-46Q-22-24-24-6M12-46Q24-26 26-8M28-48Q60-16 72 18";
const FRILL = "M-32-52Q-44-80-68-98Q-56-114-38-98Q-22-88-12-98Q0-106 12-98Q22-88 38-98Q56-114 68-98Q44-80 32-52Z";
// The game sets each picture this far right of the prize that the sack hides.
const BODY_SHIFT = -35;

function hem(g) {
  onInk(g, () => {
    for (const y of [66, 90]) strokePath(g, `M-120 ${y}Q0 ${y + 52} 120 ${y}`, "#ffd45a", 3.5);
    for (const step of range(13)) {
      const across = step / 6 - 1;
      const [x, y] = [across * 108, 104 - 21 * across * across];
      polygon(g, [[x, y - 8], [x + 6, y], [x, y + 8], [x - 6, y]]);
      fill(g, "#ffe890");
    }
  });
}

function cloth({ light, mid, dark, outline }) {
  const velvet = { edge: outline, softness: 8, shine: 0.22, strength: 0.6, roughness: 1.2, grain: 3 };
  const body = modelled(240, 270, 44, (g) => {
    fillPath(g, BODY, radialGradient(g, -34, 6, 170, [light, [0.4, mid], dark]));
    blurred(g, 1.5, () => strokePath(g, FOLDS, `${outline}90`, 5));
    hem(g);
  }, velvet);
  const frill = modelled(150, 240, 12, (g) => {
    fillPath(g, FRILL, verticalGradient(g, -104, -52, [light, mid, dark]));
    strokePath(g, "M-18-56L-32-90M0-56V-92M18-56L32-90", `${outline}70`, 3);
  }, { ...velvet, softness: 2 });
  return { body, frill };
}

function cord() {
  return gold(150, 150, 4.5, (g) => {
    strokePath(g, "M-35-60Q0-50 35-60M-36-50Q0-40 36-50", "#fff", 9);
    strokePath(g, "M30-52Q56-48 58-22M32-56Q66-62 68-42", "#fff", 5.5);
    fillPath(g, "M58-26L50-4H66ZM68-46L62-26H74Z");
  });
}

function sack(color, stone) {
  const colors = shades(color);
  const { body, frill } = cloth(colors);
  return sprite(300, 280, (g) => {
    g.translate(BODY_SHIFT, 0);
    for (const [x, y] of [[-30, -106], [28, -108], [-2, -114]]) place(g, coin(38), x, y, { rotation: x / 60 });
    place(g, body);
    place(g, frill);
    place(g, cord(), 0, 0, { shadow: { blur: 1.5, drop: 3 } });
    gem(g, 0, -48, 9, stone);
    ellipse(g, 0, 34, 42);
    fill(g, radialGradient(g, -8, 24, 58, [colors.dark, colors.outline]));
    place(g, ring(84, 84, 42, 8), 0, 34, { shadow: true });
    write(g, "?", 0, 32, 62, { font: "Titan" });
    sparkle(g, -22, -120, 12);
  });
}

export function frames() {
  return {
    "tiptitle.png": () => banner("PICK A SACK!", 440, 72, "blue"),
    "sack_0.png": () => sack("red", "teal"),
    "sack_1.png": () => sack("teal", "red"),
    "sack_2.png": () => sack("purple", "green"),
  };
}
