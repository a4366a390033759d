// Fifty-two faces and a back. Every corner has an index, since a row of cards may show any one edge of each.
import { clipped, memoize, place, sprite } from "../../../kit/canvas.js";
import { cornerCurls, gold, goldStar, ring } from "../../../kit/gold.js";
import { PORTRAIT, icon } from "../../../kit/icons.js";
import { lettering } from "../../../kit/lettering.js";
import { glow, rays } from "../../../kit/light.js";
import { range } from "../../../kit/math.js";
import { innerShadow } from "../../../kit/effects.js";
import {
  ellipse, fill, flood, linearGradient, radialGradient, roundRect, star, stroke,
} from "../../../kit/shapes.js";
import { rosette } from "../../../kit/controls.js";
import { SIDES, TIGHT_SHADOW } from "../../worlds/builders/materials.js";
import { SUITS, paintSuit, pip } from "./suits.js";

const [WIDTH, HEIGHT] = [200, 280];
const INDEXES = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"];
// For the ranks 2 to 10: the heights of the pips in each outer column and in the middle one, from -1 to 1.
const PIP_ROWS = [
  [[], [-1, 1]],
  [[], [-1, 0, 1]],
  [[-1, 1], []],
  [[-1, 1], [0]],
  [[-1, 0, 1], []],
  [[-1, 0, 1], [-0.5]],
  [[-1, 0, 1], [-0.5, 0.5]],
  [[-1, -1 / 3, 1 / 3, 1], [0]],
  [[-1, -1 / 3, 1 / 3, 1], [-2 / 3, 2 / 3]],
];
const COURT = { J: (tone) => `1f482-${tone}-200d-2642`, Q: (tone) => `1f478-${tone}`, K: (tone) => `1f934-${tone}` };
// One house a suit.
const HOUSES = [
  { tone: "1f3fb", stops: ["#ffd0b0", "#f04a5a", "#8a0a28"] },
  { tone: "1f3fd", stops: ["#fff0b0", "#ff8a30", "#b02410"] },
  { tone: "1f3fe", stops: ["#d0ffe0", "#20b088", "#064040"] },
  { tone: "1f3fc", stops: ["#d0e8ff", "#4a6cf0", "#181470"] },
];

const blank = memoize(() =>
  sprite(WIDTH, HEIGHT, (g) => {
    const edge = (drop = 0) => roundRect(g, 0, drop - 2, WIDTH - 4, HEIGHT - 7, 16);
    edge(4);
    fill(g, "#0006");
    edge();
    fill(g, linearGradient(g, -80, -140, 80, 140, ["#ffffff", "#fffaf0", "#efe2cc"]));
    innerShadow(g, edge, 4, "#b08c5060", -1);
    edge();
    stroke(g, "#4a2c14", 1.6);
  }),
);

function card(paintFace) {
  return sprite(WIDTH, HEIGHT, (g) => {
    place(g, blank());
    g.translate(0, -2);
    paintFace(g);
  });
}

const cornerIndex = memoize((suit, index) =>
  sprite(48, 84, (g) => {
    const figure = lettering(index, 48, { face: [suit.stops[1], suit.ink], outlineWidth: 0, spacing: -2 });
    const squeeze = Math.min(1, 36 / figure.textWidth);
    place(g, figure, 0, -17, { scale: squeeze, stretchY: 1 / squeeze });
    place(g, pip(suit, 26), 0, 20);
  }),
);

function paintPips(g, suit, rank) {
  roundRect(g, 0, 0, 106, 236, 10);
  fill(g, radialGradient(g, 0, 0, 130, ["#fffdf4", "#fbeecb"]));
  stroke(g, "#dcae50", 1.4);
  const [outer, middle] = PIP_ROWS[rank - 2];
  const size = rank <= 3 ? 62 : rank <= 6 ? 43 : rank <= 8 ? 38 : 34;
  const reach = 106 - size / 2;
  const paint = (x, share) => place(g, pip(suit, size), x, share * reach, { rotation: share > 0 ? Math.PI : 0 });
  for (const side of SIDES) outer.forEach((share) => paint(side * 27, share));
  middle.forEach((share) => paint(0, share));
}

function paintAce(g, suit) {
  rays(g, 0, 0, 110, 18, "#f5c040", { blend: "source-over", alpha: 0.7 });
  const setting = gold(140, 140, 5, (mould) => paintSuit(mould, suit, 132, "#fff"));
  place(g, setting, 0, 0, { shadow: TIGHT_SHADOW });
  place(g, pip(suit, 114));
}

function paintCourt(g, suit, index) {
  const { tone, stops } = HOUSES[SUITS.indexOf(suit)];
  const radius = 71;
  clipped(g, () => ellipse(g, 0, 0, radius), () => {
    flood(g, radialGradient(g, 0, -10, radius * 1.25, stops));
    rays(g, 0, 0, 110, 14, "#ffffff", { alpha: 0.25 });
    place(g, icon(COURT[index](tone), 132, PORTRAIT), 0, 9, { shadow: true });
  });
  place(g, ring(radius * 2, radius * 2, radius, 7), 0, 0, { shadow: TIGHT_SHADOW });
  for (const side of SIDES) place(g, pip(suit, 42), 0, side * 103, { rotation: side > 0 ? Math.PI : 0 });
}

export function cardFace(suit, rank) {
  const index = INDEXES[rank - 1];
  return card((g) => {
    if (rank === 1) paintAce(g, suit);
    else if (index in COURT) paintCourt(g, suit, index);
    else paintPips(g, suit, rank);
    for (const side of SIDES) {
      place(g, cornerIndex(suit, index), side * 74, -91);
      place(g, cornerIndex(suit, index), side * 74, 91, { rotation: Math.PI });
    }
  });
}

export const cardBack = memoize(() =>
  card((g) => {
    const field = () => roundRect(g, 0, 0, WIDTH - 24, HEIGHT - 27, 9);
    clipped(g, field, () => {
      flood(g, radialGradient(g, 0, -10, 170, ["#9a44f0", "#5a1cbc", "#260a66"]));
      for (const row of range(15)) {
        for (const column of range(8)) {
          star(g, (column - 4) * 28 + (row % 2) * 14, (row - 7) * 20, 12, 7, 2);
          fill(g, row % 2 ? "#ffffff1c" : "#ffd87038");
        }
      }
      glow(g, 0, 0, 95, "#ff7ac0", { alpha: 0.6 });
    });
    innerShadow(g, field, 9, "#14043aaa");
    place(g, ring(WIDTH - 24, HEIGHT - 27, 9, 5));
    for (const across of SIDES) {
      for (const down of SIDES) {
        const mirrored = { flip: across > 0, stretchY: -down, scale: 0.62, shadow: TIGHT_SHADOW };
        place(g, cornerCurls(), across * 74, down * 112, mirrored);
      }
    }
    place(g, rosette(56, "red"), 0, 0, { shadow: true });
    place(g, goldStar(32), 0, 1, { shadow: TIGHT_SHADOW });
  }),
);

export function deckFrames() {
  const faces = SUITS.flatMap((suit, number) =>
    range(INDEXES.length).map((rank) => [`card${number + 1}_${rank + 1}.png`, () => cardFace(suit, rank + 1)]),
  );
  return {
    ...Object.fromEntries(faces),
    "cardbackbig.png": cardBack,
    "cardbacksmall.png": () => sprite(130, 182, (g) => place(g, cardBack(), 0, 0, { scale: 0.65 })),
  };
}
