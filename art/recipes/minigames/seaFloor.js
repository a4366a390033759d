// Coral Cove's game: a bank of sand for the five shells, with open water above for their bubbles.
import { blurred, place } from "../../kit/canvas.js";
import { fade } from "../../kit/effects.js";
import { icon } from "../../kit/icons.js";
import { titleStyle, write } from "../../kit/lettering.js";
import { glow, vignette } from "../../kit/light.js";
import { range, seeded } from "../../kit/math.js";
import { caustics, ridge, rock } from "../../kit/scenery.js";
import { coral, scallop, sponges } from "../../kit/sea.js";
import { ellipse, fill, polyline, stroke, verticalGradient } from "../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop, worldScenery } from "./backdrop.js";
import { stand } from "../worlds/builders/backdrop.js";
import { paintBackdrop } from "../worlds/scenery/coralCove.js";

const SHELL_FEET = [[240, 640], [440, 620], [640, 600], [840, 620], [1040, 640]];

function sand(g) {
  const random = seeded(8);
  ridge(g, WIDTH, HEIGHT, 492, ["#48b0d0", "#c8d8b0"], { relief: 36, span: 190, bowl: -40, blur: 1, seed: 4 });
  ridge(g, WIDTH, HEIGHT, 522, ["#d8e4b8", "#f4d48c", "#b08058"], { relief: 26, span: 220, bowl: -70, seed: 6 });
  for (const ripple of range(46)) {
    const [x, y, length] = [random(WIDTH), random(575, HEIGHT), random(5, 14)];
    const wave = (drop) => range(9).map((step) => [x + step * length, y + drop + Math.sin(step * 0.8 + ripple) * 2.5]);
    polyline(g, wave(0));
    stroke(g, "#fff6d050", 2);
    polyline(g, wave(2.5));
    stroke(g, "#8a583030", 2);
  }
  const dapple = fade(caustics(WIDTH, 200, 80, 0.3), (on) => verticalGradient(on, -100, 0, ["#0000", "#000"]));
  place(g, dapple, CENTRE, 620, { blend: "lighter", alpha: 0.22 });
  for (const [x, y] of SHELL_FEET) {
    ellipse(g, x + 5, y, 82, 17);
    blurred(g, 4, () => fill(g, "#40204080"));
  }
}

function foreground(g) {
  const boulder = rock(190, 130, ["#6a84e0", "#242878"], 5);
  const props = [
    [coral(210, ["#ffb3d9", "#ff4f9a", "#8f1670"], 5), 50, 690], [boulder, 20, 775], [boulder, 1262, 778],
    [sponges(130, ["#ffe866", "#f5951e", "#7a2a18"], 3), 1215, 705], [icon("1f980", 62), 745, 712],
    [icon("1f41a", 48), 352, 708], [scallop(20, ["#fff", "#ffc8a0", "#e08060"]), 945, 712],
  ];
  for (const [prop, x, y] of props) stand(g, prop, x, y, { shadow: true });
}

function paint(g) {
  worldScenery(g, paintBackdrop, 96);
  sand(g);
  foreground(g);
  vignette(g, WIDTH, HEIGHT, "#042060", 0.35);
  glow(g, CENTRE, 116, 430, "#063080", { alpha: 0.55, blend: "source-over", stretchY: 0.22 });
  write(g, "PICK A SHELL!", CENTRE, 112, 72, { ...titleStyle(72, "#101f66"), shadow: true });
}

export default gameBackdrop(1, paint);
