// Behind the roses: five urns on a moonlit terrace, under a sky dark enough for three lines of text.
import { clipped, memoize, place } from "../../kit/canvas.js";
import { glow, motes, vignette } from "../../kit/light.js";
import { TAU, range, seeded } from "../../kit/math.js";
import { cloud, ridge } from "../../kit/scenery.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, radialGradient, roundRect, stroke, verticalGradient,
} from "../../kit/shapes.js";
import { gem } from "../../kit/treasure.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop } from "./backdrop.js";
import { orb, sky, stand, stars } from "../worlds/builders/backdrop.js";
import { FINISHES, cast, fillPath, modelled, strokePath } from "../worlds/builders/materials.js";
import { MASONRY, PALETTE, castle, petal, roseBush } from "../worlds/scenery/roseCastle.js";

const TERRACE = 520;
const STEM_ENDS = [[240, 522], [CENTRE, 522], [1040, 522], [440, 652], [840, 652]];

function distance(g) {
  sky(g, ["#0c0628", [0.2, "#22104c"], [0.45, "#5c2078"], [0.66, "#c04c94"], "#ffb0b0"]);
  stars(g, 380);
  orb(g, 1075, 150, 38, "#e0b0f0");
  const bank = cloud(320, 90, 4, ["#3c1c68", "#6c3890", "#b070b8"]);
  for (const [x, y] of [[130, 300], [480, 370], [860, 350], [1180, 205]]) place(g, bank, x, y, { alpha: 0.8 });
  ridge(g, WIDTH, HEIGHT, 450, ["#58307c", "#301850"], { relief: 100, span: 160, bowl: 70, blur: 2 });
  // Dimmed, or it would outshine the amounts written across it.
  stand(g, castle(), CENTRE, 510, { scale: 1.02, haze: ["#40186a", 0.66], blur: 0.7 });
}

function balustrade(g) {
  const stone = (on, width) => horizontalGradient(on, -width, width, ["#8858a0", "#b888c0", "#54306c"]);
  const baluster = modelled(26, 56, 5, (on) =>
    fillPath(on, "M-8-26H8L4-18Q4-8 10 6Q12 16 4 20L9 26H-9L-4 20Q-12 16-10 6Q-4-8-4-18Z", stone(on, 11)),
  );
  for (const index of range(41)) place(g, baluster, index * 32, TERRACE - 30);
  for (const y of [TERRACE - 58, TERRACE - 3]) {
    roundRect(g, CENTRE, y, WIDTH, 11);
    fill(g, verticalGradient(g, y - 6, y + 6, ["#d0a0d0", "#8858a0", "#402058"]));
  }
}

function paving(g) {
  const corner = (column, row) => {
    const nearness = 1.2 ** row;
    return [CENTRE + column * 62 * nearness, TERRACE + (nearness - 1) * 104];
  };
  clipped(g, () => roundRect(g, CENTRE, TERRACE + 100, WIDTH, 200), () => {
    flood(g, verticalGradient(g, TERRACE, HEIGHT, ["#6c3880", "#2c1048"]));
    for (const row of range(7)) {
      for (const column of range(22).map((index) => index - 11)) {
        polygon(g, [[0, 0], [1, 0], [1, 1], [0, 1]].map(([right, down]) => corner(column + right, row + down)));
        fill(g, (row + column) % 2 ? "#ffc0e028" : "#10042428");
        stroke(g, "#ffd8c820", 1);
      }
    }
  });
}

/** The sprite's centre is the middle of its soil. */
const urn = memoize(() =>
  modelled(130, 190, 9, (g) => {
    const marble = horizontalGradient(g, -56, 56, MASONRY);
    fillPath(g, "M-52 0Q-54 46-14 58Q-8 68-16 74L-36 80V90H36V80L16 74Q8 68 14 58Q54 46 52 0Z", marble);
    for (const x of [-36, -19, 19, 36]) strokePath(g, `M${x} 20Q${x} 42 ${x * 0.35} 54`, "#8a509070", 2.5);
  }, { edge: PALETTE.dark, softness: 2 }),
);

const urnLip = memoize(() =>
  cast(FINISHES.gold, 128, 44, 4, (g) => {
    ellipse(g, 0, 0, 55, 13);
    stroke(g, "#fff", 8);
  }),
);

function plantingSpot(g, x, y) {
  glow(g, x, y - 150, 170, "#ff70b8", { alpha: 0.3 });
  glow(g, x, y + 90, 90, "#0c0220", { blend: "source-over", stretchY: 0.2 });
  place(g, urn(), x, y);
  ellipse(g, x, y, 55, 13);
  fill(g, radialGradient(g, x, y, 55, ["#58a838", "#143c24"]));
  place(g, urnLip(), x, y, { shadow: true });
  gem(g, x, y + 34, 7, "red");
}

function roseArbour(g, side) {
  for (const step of range(9)) {
    const x = CENTRE + side * (615 - (step / 8) ** 3 * 95);
    place(g, roseBush(112, 110, step % 3), x, 540 - step * 68, { shadow: true, flip: side > 0 });
  }
  place(g, roseBush(230, 170, 5), CENTRE + side * 590, 660, { shadow: true, flip: side > 0 });
}

export default gameBackdrop(8, (g) => {
  distance(g);
  paving(g);
  balustrade(g);
  for (const side of [-1, 1]) roseArbour(g, side);
  const random = seeded(8);
  for (const index of range(46)) {
    petal(g, random(WIDTH), index % 2 ? random(560, 715) : random(150, 520), random(3.5, 8), random(TAU));
  }
  for (const [x, y] of STEM_ENDS) plantingSpot(g, x, y);
  motes(g, WIDTH, HEIGHT, "#ffd8c8", { count: 30, largest: 6 });
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.4);
});
