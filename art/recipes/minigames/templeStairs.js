// Behind the statues: three pedestals on temple stairs that rise towards the volcano.
import { at, memoize, place } from "../../kit/canvas.js";
import { banner } from "../../kit/controls.js";
import { icon } from "../../kit/icons.js";
import { glow, motes, vignette } from "../../kit/light.js";
import { seeded } from "../../kit/math.js";
import { ridge } from "../../kit/scenery.js";
import { fill, roundRect, verticalGradient } from "../../kit/shapes.js";
import { gem } from "../../kit/treasure.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop } from "./backdrop.js";
import { stoneBlock } from "./pieces/game11.js";
import { sky, stand } from "../worlds/builders/backdrop.js";
import { cast, fillPath, FINISHES, strokePath } from "../worlds/builders/materials.js";
import { fern, foliage, leaf, palm, spray, vine } from "../worlds/scenery/flora.js";
import { PALETTE, flame, volcano } from "../worlds/scenery/idolIsland.js";

const PEDESTAL_TOPS = [[240, 530], [450, 403], [665, 280]];
const [BLOCK_WIDTH, COURSE] = [106, 62];
// From the bottom. Every second course carries a pedestal.
const COURSE_STARTS = [-10, 50, 312, 366, 524, 580];
const WALL_STONES = [["#8c8460", "#565238"], ["#7c7c54", "#484c30"], ["#94805c", "#5c4c34"]];

const block = memoize((shade) => stoneBlock(BLOCK_WIDTH - 2, COURSE - 2, 7, WALL_STONES[shade], 7));

function jungle(g) {
  sky(g, ["#1c0820", [0.25, "#581430"], [0.5, "#b83828"], [0.72, "#ff8c38"], PALETTE.light]);
  at(g, 850, 120, { scale: 1.05 }, () => volcano(g));
  ridge(g, WIDTH, HEIGHT, 440, ["#50301c", "#202c14"], { relief: 70, span: 24, bowl: 40, blur: 1.5 });
  const tree = palm(300, ["#70a030", "#286024", "#102814"]);
  for (const [x, y] of [[150, 560], [340, 560]]) stand(g, tree, x, y, { scale: 0.75, haze: ["#481820", 0.75] });
  const bush = foliage(240, 110, ["#689030", "#306024", "#1c401c", "#0c200c"], 2, 10);
  for (const [x, y] of [[40, 560], [230, 550], [90, 650]]) place(g, bush, x, y);
  stand(g, tree, 20, 620, { scale: 1.5 });
}

function stairs(g) {
  const random = seeded(11);
  for (const [course, left] of COURSE_STARTS.entries()) {
    const y = 691 - course * COURSE;
    roundRect(g, left + 646, y + 5, WIDTH, COURSE);
    fill(g, "#14100a");
    for (let x = left + BLOCK_WIDTH / 2; x < 1340; x += BLOCK_WIDTH) place(g, block(Math.floor(random(3))), x, y);
  }
}

const fretwork = memoize(() =>
  cast(FINISHES.gold, 130, 24, 2, (g) => {
    for (const side of [-1, 1]) {
      for (const x of [16, 38]) strokePath(g, `M${side * x} 7V-7h${side * 16}V7h${side * -8}V0`, "#fff", 3.4);
    }
  }),
);

function pedestal(g, x, top) {
  glow(g, x, top - 90, 170, "#ffb050", { alpha: 0.5 });
  place(g, stoneBlock(138, 56, 5, ["#b8985c", "#6c5430"]), x, top + 42, { shadow: true });
  place(g, stoneBlock(164, 20, 6), x, top + 10, { shadow: true });
  place(g, fretwork(), x, top + 44);
  gem(g, x, top + 44, 7, "teal");
}

function brazier(g, x, y) {
  at(g, x, y - 34, { scale: 0.95 }, () => flame(g));
  const bowl = (mould) => fillPath(mould, "M-26-18H26Q22 2 6 4L14 18H-14L-6 4Q-22 2-26-18Z");
  place(g, cast(FINISHES.gold, 60, 44, 6, bowl), x, y - 18, { shadow: true });
}

function undergrowth(g) {
  for (const [x, top, length] of [[770, 354, 210], [352, 540, 110], [850, 354, 120]]) {
    vine(g, (share) => [x + Math.sin(share * 7 + x) * 9, top + share * length], length / 14, leaf(22), 2.5);
  }
  for (const x of [330, 770]) stand(g, fern(90), x, 745);
  spray(g, leaf(110), 30, 735, -0.6, 1.4, 7);
  for (const [x, y] of [[96, 690], [830, 700]]) place(g, icon("1f33a", 52), x, y, { shadow: true });
}

export default gameBackdrop(11, (g) => {
  jungle(g);
  stairs(g);
  roundRect(g, CENTRE, 600, WIDTH, 240);
  fill(g, verticalGradient(g, 480, HEIGHT, ["#10140800", "#10140880"]));
  for (const [x, top] of PEDESTAL_TOPS) pedestal(g, x, top);
  for (const [x, y] of [[108, 599], [790, 351]]) brazier(g, x, y);
  undergrowth(g);
  motes(g, WIDTH, 500, "#ffb040", { count: 60, largest: 6 });
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.35);
  place(g, banner("PICK A STATUE", 340, 62, "green", 42), 372, 112, { shadow: true });
});
