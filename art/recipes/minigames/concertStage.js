// Behind the instrument cards: a stage that opens on the harbour at night.
import { at, clipped, place, sprite } from "../../kit/canvas.js";
import { button, well } from "../../kit/controls.js";
import { captionStyle, write } from "../../kit/lettering.js";
import { glow, vignette } from "../../kit/light.js";
import { range } from "../../kit/math.js";
import { fill, flood, polyline, radialGradient, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop } from "./backdrop.js";
import { sky, stars } from "../worlds/builders/backdrop.js";
import { cast, fillPath, FINISHES, strokePath } from "../worlds/builders/materials.js";
import { skyline, waterfront } from "../worlds/scenery/city.js";
import { PALETTE, brassNotes, curtain, steamboat } from "../worlds/scenery/jazzHarbor.js";
import { bulb, searchlight } from "../worlds/scenery/lamps.js";

const [SHORE, BOARDS, APRON] = [500, 585, 696];

function harbour(g) {
  waterfront(g, SHORE, ["#124878", PALETTE.dark], (land) => {
    sky(land, ["#060a24", [0.35, "#10205c"], [0.6, "#403078"], "#f06880"]);
    stars(land, 420);
    skyline(land, SHORE, { tallest: 190, walls: ["#1c2860", "#34387c"], windows: ["#ffe0a040"], scale: 0.6, seed: 3 });
    skyline(land, SHORE, { tallest: 110, walls: ["#0a1238", "#101c48"], windows: ["#ffd07070"], scale: 0.7, seed: 8 });
  });
  at(g, 900, 560, { scale: 0.7 }, () => steamboat(g));
}

function boards(g) {
  clipped(g, () => roundRect(g, CENTRE, (BOARDS + APRON) / 2, WIDTH, APRON - BOARDS), () => {
    flood(g, verticalGradient(g, BOARDS, APRON, ["#50240f", "#a05c30"]));
    for (const seam of range(33).map((index) => index - 16)) {
      polyline(g, [[CENTRE + seam * 42, BOARDS], [CENTRE + seam * 66, APRON]]);
      stroke(g, "#200a08a0", 1.5);
    }
    for (const x of [380, 900]) glow(g, x, 645, 300, PALETTE.light, { alpha: 0.6, stretchY: 0.17 });
  });
}

function footlights(g) {
  roundRect(g, CENTRE, APRON + 12, WIDTH, 26);
  fill(g, verticalGradient(g, APRON, HEIGHT, ["#ffd880", [0.15, "#a86818"], [0.22, "#38100c"], "#180608"]));
  for (const index of range(21)) bulb(g, index * 62 + 20, APRON + 14, 5);
}

function valance(g) {
  const edge = "M-84-10Q-70 56 0 58Q70 56 84-10";
  const swag = sprite(190, 140, (on) => {
    const folds = range(4).flatMap(() => ["#50061c", "#e03050", "#a81034"]);
    fillPath(on, `${edge}Z`, radialGradient(on, 0, -50, 112, folds));
    place(on, cast(FINISHES.gold, 190, 140, 3, (mould) => strokePath(mould, edge, "#fff", 6)));
  });
  for (const index of range(9)) place(g, swag, index * 160, 6, { shadow: true });
}

// The game writes its range of prizes on the dark plate.
function marquee(g) {
  place(g, well(760, 62, 22, 5), CENTRE, 156, { shadow: true });
  place(g, button(730, 88, 30, "red", 8), CENTRE, 86, { shadow: true });
  for (const index of range(24)) {
    for (const y of [42, 130]) bulb(g, CENTRE + (index - 11.5) * 29, y, 4);
  }
  write(g, "MATCH 3 INSTRUMENTS", CENTRE, 83, 52, { ...captionStyle("red"), maxWidth: 650 });
  for (const side of [-1, 1]) place(g, brassNotes(62), CENTRE + side * 418, 104, { rotation: side * 0.25 });
}

export default gameBackdrop(9, (g) => {
  harbour(g);
  boards(g);
  for (const side of [-1, 1]) {
    const beam = { spread: 0.2, alpha: 0.4, reach: 900 };
    searchlight(g, CENTRE + side * 470, 0, Math.PI + side * 0.32, PALETTE.light, beam);
    place(g, curtain(300, 700), CENTRE + side * 492, 345, { flip: side < 0, shadow: { blur: 8, drop: 4 } });
  }
  footlights(g);
  valance(g);
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.35);
  marquee(g);
});
