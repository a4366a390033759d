// The cabinet behind the digit panel: a blinking marquee above it, and below it the base with the player's counters.
import { animation } from "../../../jobs/animation.js";
import { clipped, place, sprite } from "../../../kit/canvas.js";
import { button, well } from "../../../kit/controls.js";
import { innerShadow } from "../../../kit/effects.js";
import { cornerCurls, goldStar, ring } from "../../../kit/gold.js";
import { lettering, titleStyle } from "../../../kit/lettering.js";
import { rays, sparkle } from "../../../kit/light.js";
import { range, seeded } from "../../../kit/math.js";
import { pulse, wave } from "../../../kit/motion.js";
import { fill, roundRect, verticalGradient } from "../../../kit/shapes.js";
import { coin, diamond, gem } from "../../../kit/treasure.js";
import { SIDES, TIGHT_SHADOW } from "../../worlds/builders/materials.js";
import { bulb } from "../../worlds/scenery/lamps.js";

const LOOP_SECONDS = 2;
const MARQUEE_Y = 276;
const LETTERS = [..."SLOTS"];

function paintCoinTray(g, x, y) {
  const random = seeded(4);
  place(g, well(310, 46, 20), x, y);
  clipped(g, () => roundRect(g, x, y - 10, 306, 62, 18), () => {
    for (const index of range(46)) {
      const tilt = { stretchY: random(0.45, 0.9), rotation: random(-0.5, 0.5), shadow: TIGHT_SHADOW };
      place(g, coin(36), x + random(-134, 134), y - 4 + index * 0.55, tilt);
    }
    for (const along of [-90, 10, 104]) {
      place(g, diamond(30), x + along, y + 2, { rotation: along, shadow: TIGHT_SHADOW });
    }
  });
}

// Drawn round the animation's origin, y down.
function body() {
  return sprite(980, 620, (g) => {
    const shell = () => roundRect(g, 0, 24, 944, 528, 44);
    shell();
    fill(g, verticalGradient(g, -240, 290, ["#8d55ee", [0.5, "#5424b8"], "#1d0a58"]));
    clipped(g, shell, () => rays(g, 0, 0, 620, 28, "#c46cff", { alpha: 0.16 }));
    innerShadow(g, shell, 24, "#14043ac0");
    place(g, ring(944, 528, 44, 13), 0, 24);
    for (const y of [110, 175]) place(g, well(316, 52, 22), 300, y);
    paintCoinTray(g, 300, 243);
    for (const [y, radius] of [[122, 26], [176, 17], [214, 11]]) place(g, goldStar(radius), -58, y, { shadow: true });
    for (const side of SIDES) gem(g, side * 460, 277, 11, "red");
  });
}

function marquee() {
  return sprite(800, 130, (g) => {
    for (const side of SIDES) {
      place(g, cornerCurls(), side * 292, 34, { flip: side < 0, scale: 0.95, stretchY: -1, shadow: TIGHT_SHADOW });
    }
    place(g, button(580, 88, 44, "blue", 8), 0, 0, { shadow: true });
    for (const side of SIDES) place(g, goldStar(27), side * 226, 1, { rotation: side * 0.2, shadow: true });
  });
}

function chasingBulbs() {
  return SIDES.flatMap((side) =>
    range(17).map((index) => ({
      frame: "laohuji_bulb.png",
      x: (index - 8) * 31,
      y: side * 44,
      opacity: wave(LOOP_SECONDS, 0.25, 1, { cycles: 2, phase: (side * index) / 4 }),
    })),
  );
}

function hoppingLetters() {
  return LETTERS.map((_, index) => ({
    frame: `laohuji_letter${index}.png`,
    x: (index - 2) * 68,
    y: 2,
    scale: wave(LOOP_SECONDS, 0.94, 1.06, { phase: -index / LETTERS.length }),
  }));
}

function glints() {
  return [[-462, 226], [226, 290], [400, -238], [-226, 290], [462, 226]].map(([x, y], index) => ({
    frame: "laohuji_glint.png", additive: true, x, y, scale: pulse(index * 0.35, index * 0.35 + 0.55),
  }));
}

const letterFrames = LETTERS.map((letter, index) => [
  `laohuji_letter${index}.png`,
  () => lettering(letter, 72, titleStyle(72, "#062466")),
]);

export default animation("res/laohuji", {
  frames: {
    "laohuji_body.png": body,
    "laohuji_marquee.png": marquee,
    "laohuji_bulb.png": () => sprite(32, 32, (g) => bulb(g, 0, 0, 4.8)),
    "laohuji_glint.png": () => sprite(56, 56, (g) => sparkle(g, 0, 0, 26)),
    ...Object.fromEntries(letterFrames),
  },
  movements: () => [{
    name: "0",
    duration: LOOP_SECONDS,
    loop: true,
    bones: [
      { frame: "laohuji_body.png" },
      { frame: "laohuji_marquee.png", y: MARQUEE_Y, children: [...chasingBulbs(), ...hoppingLetters()] },
      ...glints(),
    ],
  }],
});
