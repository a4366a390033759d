// Whatever moves on the map by itself: two of the top buttons, life on the panorama, and particles.
import { animation } from "../../jobs/animation.js";
import { particles } from "../../jobs/particles.js";
import { clipped, place, sprite } from "../../kit/canvas.js";
import { goldStar } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow, rays, sparkle } from "../../kit/light.js";
import { range, seeded } from "../../kit/math.js";
import { flipbook, from, pulse, sampled, wave } from "../../kit/motion.js";
import { ellipse, fill, polyline, roundRect, stroke, verticalGradient } from "../../kit/shapes.js";
import { paintMedallion, paintMedallionCaption } from "./controls.js";
import { pairOfFriends } from "./people.js";

const glint = () => sprite(32, 32, (g) => sparkle(g, 0, 0, 15));

const BUTTON_SECONDS = 3;

function buttonFrames(name, color, caption, emblem) {
  return {
    [`entry_${name}.png`]: () => sprite(80, 80, (g) => paintMedallion(g, color)),
    [`entry_${name}_emblem.png`]: emblem,
    [`entry_${name}_caption.png`]: () => sprite(90, 90, (g) => paintMedallionCaption(g, caption)),
  };
}

/** The emblem gives a little hop at `time`. */
function buttonMovement(movement, name, time, backdrop = []) {
  const scale = from(1).hold(time).to(time + 0.2, 1.18, "out").to(time + 0.7, 1, "backOut");
  const rotation = from(0).hold(time).to(time + 0.15, -9).to(time + 0.35, 8).to(time + 0.6, 0, "out");
  const bones = [
    ...backdrop,
    { frame: `entry_${name}.png` },
    { frame: `entry_${name}_emblem.png`, y: 2, scale, rotation },
    { frame: `entry_${name}_caption.png` },
    { frame: "entry_glint.png", x: -22, y: 22, scale: pulse(time + 0.3, time + 1) },
  ];
  return { name: movement, duration: BUTTON_SECONDS, loop: true, bones };
}

const RAY_COUNT = 12;
const turningRays = { frame: "entry_rays.png", rotation: from(0).to(BUTTON_SECONDS, 720 / RAY_COUNT) };

const topButtons = animation("res/fx_slots_eft", {
  stage: [150, 110],
  frames: {
    ...buttonFrames("friends", "green", "FRIENDS", () => pairOfFriends(35, "green")),
    ...buttonFrames("slots", "purple", "SLOTS", () => icon("1f3b0", 48, { outlineWidth: 1.5 })),
    "entry_rays.png": () => sprite(120, 120, (g) => rays(g, 0, 0, 60, RAY_COUNT, "#fff0a0")),
    "entry_glint.png": glint,
  },
  movements: () => [
    buttonMovement("0", "friends", 0.2),
    buttonMovement("1", "slots", 1.7, [turningRays]),
  ],
});

const LIFE_SECONDS = 12;
const WING_LIFTS = [-9, -4, 3, -4];
const GULL_FRAMES = WING_LIFTS.map((_, index) => `life_gull_${index}.png`);

function gull(lift) {
  return sprite(36, 28, (g) => {
    for (const side of [-1, 1]) {
      polyline(g, [[0, 3]]);
      g.quadraticCurveTo(side * 5, lift - 3, side * 15, lift * 0.7 + 2);
      g.quadraticCurveTo(side * 6, lift + 1, 0, 5);
      fill(g);
      stroke(g, "#fff", 1);
    }
  });
}

function circlingGull(x, y, phase, scale) {
  return {
    frames: flipbook(GULL_FRAMES, 0, LIFE_SECONDS, 6, Math.round(phase * 9)),
    x: wave(LIFE_SECONDS, x - 70, x + 70, { phase }),
    y: wave(LIFE_SECONDS, y - 14, y + 14, { phase: phase + 0.25 }),
    rotation: wave(LIFE_SECONDS, 14, -14, { phase: phase + 0.25 }),
    scale,
  };
}

function sailboat() {
  return sprite(84, 84, (g) => {
    ellipse(g, 0, 24, 36, 4);
    stroke(g, "#ffffffb0", 2);
    clipped(g, () => roundRect(g, 0, -9, 84, 66), () => place(g, icon("26f5", 76, { outlineWidth: 0 })));
  });
}

function ripple() {
  return sprite(64, 20, (g) => {
    ellipse(g, 0, 0, 29, 6);
    stroke(g, verticalGradient(g, -6, 6, ["#fff8", "#fff"]), 2.5);
  });
}

function leapingDolphin(x, y, start) {
  const [end, reach] = [start + 1.4, 110];
  const splash = (across, time) => ({
    frame: "life_ripple.png", x: x + across, y: y - 4,
    scale: from(0.2, time).to(time + 1.2, 1.2, "out"), opacity: from(0, time).to(time + 0.1, 1).to(time + 1.2, 0),
  });
  const dolphin = {
    frame: "life_dolphin.png",
    x: from(x, start).to(end, x - reach),
    y: sampled(start, end, 12, (share) => y + 220 * share * (1 - share)),
    rotation: from(60, start).to(end, -70),
    opacity: from(0, start).to(start + 0.15, 1).hold(end - 0.15).to(end, 0),
  };
  return [splash(0, start), splash(-reach, end - 0.15), dolphin];
}

function twinkles() {
  const random = seeded(3);
  return range(30).map(() => {
    const start = random(LIFE_SECONDS - 1);
    const scale = pulse(start, start + 1, random(0.4, 0.8));
    return { frame: "life_glint.png", x: random(200, 560), y: random(-210, -104), scale };
  });
}

const lifeMovement = (name, bones) => ({ name, duration: LIFE_SECONDS, loop: true, bones });

// Movement 0 is played at (70, 360) of the panorama, movement 1 at (450, 360).
const seaLife = animation("fxfile/zhuchangjing_02", {
  frames: {
    ...Object.fromEntries(GULL_FRAMES.map((name, index) => [name, () => gull(WING_LIFTS[index])])),
    "life_boat.png": sailboat,
    "life_dolphin.png": () => icon("1f42c", 50, { outlineWidth: 0 }),
    "life_ripple.png": ripple,
    "life_glint.png": glint,
  },
  movements: () => [
    lifeMovement("0", [circlingGull(170, 150, 0, 0.8), circlingGull(200, 128, 0.1, 0.6)]),
    lifeMovement("1", [
      twinkles(),
      [[300, 176, 0.5, 0.9], [330, 196, 0.58, 0.65], [276, 200, 0.44, 0.55]].map((flight) => circlingGull(...flight)),
      {
        frame: "life_boat.png", x: wave(LIFE_SECONDS, 440, 462), y: wave(LIFE_SECONDS, -158, -155, { cycles: 4 }),
        rotation: wave(LIFE_SECONDS, -3, 3, { cycles: 3 }),
      },
      leapingDolphin(370, -205, 3),
    ]),
  ],
});

const starBurst = particles("fxfile/unlocklevel_1", () => goldStar(20), {
  additive: false, maxParticles: 60, emissionRate: 200, duration: 0.3, life: 1, lifeVariance: 0.25,
  angleVariance: 180, speed: 260, speedVariance: 110, gravityY: -220,
  startSize: 36, startSizeVariance: 12, endSize: 14, startSpinVariance: 180, endSpinVariance: 360,
  startColor: [1, 1, 1, 1], endColor: [1, 0.9, 0.6, 0.2],
});

const risingSparkles = particles("fxfile/unlocklevel_2", glint, {
  maxParticles: 44, emissionRate: 70, duration: 0.6, life: 1.2, lifeVariance: 0.3,
  sourceXVariance: 150, sourceYVariance: 110, angle: 90, angleVariance: 20, speed: 70, speedVariance: 40,
  startSize: 36, startSizeVariance: 14, endSize: 6, endSpinVariance: 120,
  startColor: [1, 1, 1, 1], endColor: [1, 1, 1, 0],
});

const vortexSparks = particles("res/xuanwolizi", () => sprite(32, 32, (g) => glow(g, 0, 0, 16, "#ffffff")), {
  maxParticles: 60, emissionRate: 30, duration: -1, life: 2, lifeVariance: 0.3,
  sourceXVariance: 180, sourceYVariance: 180, radialAcceleration: -90, tangentialAcceleration: 45,
  startSize: 4, endSize: 26, endSizeVariance: 8,
  startColor: [0.9, 0.7, 1, 1], endColor: [0.7, 0.4, 1, 0.3],
});

export default [topButtons, seaLife, starBurst, risingSparkles, vortexSparks];
