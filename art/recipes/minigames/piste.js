// Frosty Peaks' game: five groomed lanes between banks of snow.
import { at, blurred, place, withState } from "../../kit/canvas.js";
import { vignette } from "../../kit/light.js";
import { noise, range, seeded } from "../../kit/math.js";
import { ridge } from "../../kit/scenery.js";
import { ellipse, fill, flood, polygon, polyline, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop } from "./backdrop.js";
import { stand, stars } from "../worlds/builders/backdrop.js";
import { fillPath, modelled, strokePath, TIGHT_SHADOW } from "../worlds/builders/materials.js";
import { PALETTE, aurora, fir, flake, peak } from "../worlds/scenery/frostyPeaks.js";

const HORIZON = 150;
const LANE = 115.2;
const LANES = range(5).map((lane) => 187 + lane * LANE);
const PENNANTS = ["#ff4a5a", "#ffc828", "#28d8a0"];

function skyline(g, random) {
  flood(g, verticalGradient(g, 0, HORIZON, [PALETTE.dark, PALETTE.mid]));
  stars(g, 90, 90);
  withState(g, {}, () => {
    g.scale(1, 0.4);
    aurora(g);
  });
  for (const index of range(12)) {
    const x = index * 112 + random(50);
    // Low in the middle, where the total is written.
    peak(g, x, Math.abs(x - CENTRE) < 260 ? 62 : random(8, 40), 170, ["#fff", "#6080d8", "#88b8f0"]);
  }
}

function lane(g, y, random) {
  roundRect(g, CENTRE, y + 20, WIDTH + 40, 74);
  blurred(g, 7, () => fill(g, verticalGradient(g, y - 20, y + 60, ["#5c94e4", "#9cccf8"])));
  for (const groove of range(9)) {
    const height = (x) => y - 4 + groove * 6.5 + (noise(x / 240, y + groove * 0.3) - 0.5) * 12;
    polyline(g, range(65).map((step) => [step * 20, height(step * 20)]));
    stroke(g, groove % 2 ? "#ffffff50" : "#3468c828", random(1, 2.4));
  }
  for (let x = 300; x < 1000; x += 170) {
    at(g, x, y + 20, {}, () => strokePath(g, "M-16-15L0 0-16 15M4-15L20 0 4 15", "#ffffff70", 7));
  }
}

function snowBank(seed) {
  const edge = (y, relief) =>
    range(166).map((step) => [step * 8 - 660, y + (noise(step / 5, seed + y) - 0.5) * relief]);
  return modelled(1320, 44, 11, (g) => {
    polygon(g, [...edge(-11, 16), ...edge(12, 8).reverse()]);
    fill(g, verticalGradient(g, -16, 16, ["#fff", "#d4e8ff"]));
  }, { strength: 0.35, softness: 3, shine: 0.2 });
}

function marker(color) {
  return modelled(30, 44, 2, (g) => {
    fillPath(g, "M-9-19L13-11-9-3Z", color);
    strokePath(g, "M-9-20V19", "#7a4a28", 3);
  }, { edge: "#1c2c68" });
}

function paint(g) {
  const random = seeded(9);
  skyline(g, random);
  ridge(g, WIDTH, HEIGHT, HORIZON, ["#e4f2ff", "#c4e0fc"], { relief: 16, span: 160 });
  for (const index of range(15)) {
    const options = { scale: random(0.2, 0.3), shadow: { color: "#20408060" } };
    stand(g, fir(200), index * 90 + random(40), HORIZON + 12, options);
  }
  const markers = PENNANTS.map(marker);
  LANES.forEach((y, index) => {
    lane(g, y, random);
    place(g, snowBank(index), CENTRE, y + 68, { shadow: { blur: 3, drop: 3, color: "#3060c070" } });
    for (const post of range(4)) {
      stand(g, markers[(post + index) % 3], 385 + post * 170, y + 74, { scale: 0.85, shadow: TIGHT_SHADOW });
    }
  });
  vignette(g, WIDTH, HEIGHT, "#2858d0", 0.35);
  for (const index of range(110)) {
    const [x, y] = [random(WIDTH), random(HEIGHT)];
    if (index < 12) at(g, x, y, { rotation: x }, () => flake(g, random(6, 12), "#ffffffc0"));
    ellipse(g, x, y, random(1, 2.4));
    fill(g, "#ffffffd0");
  }
}

export default gameBackdrop(6, paint);
