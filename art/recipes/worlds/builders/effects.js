// What plays over a scatter, a wild and a bonus symbol that count: light at the edges and the world's own specks.
import { animation } from "../../../jobs/animation.js";
import { blurred, sprite } from "../../../kit/canvas.js";
import { glow, sparkle } from "../../../kit/light.js";
import { TAU, mix, range, seeded } from "../../../kit/math.js";
import { from, sampled, wave } from "../../../kit/motion.js";
import { ellipse, stroke } from "../../../kit/shapes.js";
import { featureRadius, wildSize } from "./symbols.js";

const STEPS = 20;

/** A glowing line along what `trace(g)` traces. */
export function litEdge(g, trace, halo, core, width = 5) {
  trace(g);
  blurred(g, width * 0.8, () => stroke(g, halo, width * 2));
  stroke(g, halo, width);
  stroke(g, core, width * 0.45);
}

// A bone that lives once in every loop, beginning at `phase`; `pose(age)` gives its channels as its age goes to 1.
function passing(frame, phase, pose, additive = false) {
  const ageAt = (share) => (Math.round((share + phase) * STEPS) % STEPS) / (STEPS - 1);
  const posed = (age) => ({ opacity: Math.min(1, 2 * Math.sin(Math.PI * age)), ...pose(age) });
  const track = (channel) => [channel, sampled(0, 1, STEPS, (share) => posed(ageAt(share))[channel])];
  return { frame, additive, ...Object.fromEntries(Object.keys(posed(0)).map(track)) };
}

function glints(frame, width, height, count) {
  const random = seeded(count);
  return range(count).map((index) => {
    const angle = (index * 2.4 + random(0.5)) % TAU;
    const [x, y] = [Math.cos(angle) * width * 0.42, Math.sin(angle) * height * 0.42];
    const twinkle = (age) => ({ scale: Math.sin(Math.PI * age), rotation: age * 90 });
    return { ...passing(frame, index / count, twinkle), x, y };
  });
}

function movements(world, frame) {
  const wild = wildSize(world);
  const radius = featureRadius(world);
  const ripple = (name, phase) => passing(frame(name), phase, (age) => ({ scale: mix(0.85, 1.22, age) }), true);
  const orbit = range(8).map((index) => ({
    rotation: from(index * 45).to(1, (index + 2) * 45),
    children: [{ frame: frame("speck"), y: radius * 0.98, scale: index % 2 ? 0.55 : 0.85 }],
  }));
  const risers = 6 * (world.stack + 2);
  const rising = range(risers).map((index) => {
    const [side, start] = [index % 2 ? 1 : -1, (index / risers - 0.5) * (wild.height - 50)];
    return passing(frame("speck"), (index * 0.37) % 1, (age) => ({
      x: side * (wild.width / 2 - 4) + Math.sin(age * 5 + index) * 8,
      y: start + mix(-25, 45, age),
      scale: 0.55 + (index % 3) * 0.2,
      rotation: side * age * 50,
    }));
  });
  const burst = range(12).map((index) =>
    passing(frame("speck"), (index * 0.42) % 1, (age) => ({
      x: Math.cos((index * TAU) / 12) * radius * mix(0.65, 1.35, age),
      y: Math.sin((index * TAU) / 12) * radius * mix(0.6, 1.15, age),
      scale: mix(0.4, 1, age),
      rotation: age * 80 - 40,
    })),
  );
  const shine = { frame: frame("shine"), additive: true, scale: radius / 32, opacity: wave(1, 0.05, 0.4) };
  const rim = { frame: frame("rim"), additive: true, opacity: wave(1, 0.3, 1) };
  const sparks = glints(frame("glint"), radius * 1.7, radius * 1.7, 4);
  return [
    [shine, ripple("scatterRing", 0), ripple("scatterRing", 0.5), orbit, sparks],
    [rim, rising, glints(frame("glint"), wild.width, wild.height, 4 + 2 * world.stack)],
    [shine, ripple("bonusRing", 0), burst, sparks],
  ].map((bones, index) => ({ name: `${world.number}_0_${index + 1}`, duration: 1, loop: true, bones }));
}

/** `world.speck()` makes the thing, about 28 across, that flies about in this world. */
export function symbolEffects(world) {
  const name = `fx_level_${world.number}`;
  const frame = (part) => `${name}_${part}.png`;
  const { width, height } = wildSize(world);
  const radius = featureRadius(world);
  const ring = (color) => () =>
    sprite(2 * radius + 30, 2 * radius + 30, (g) => litEdge(g, () => ellipse(g, 0, 0, radius), color, "#fff", 3.5));
  const rim = (g) => litEdge(g, () => world.symbols.shape(g, width, height), "#ffb020", "#fffbe0", 6);
  return animation(`res/${name}`, {
    frames: {
      [frame("speck")]: world.speck,
      [frame("glint")]: () => sprite(44, 44, (g) => sparkle(g, 0, 0, 21)),
      [frame("shine")]: () => sprite(64, 64, (g) => glow(g, 0, 0, 32, "#fff2c0")),
      [frame("scatterRing")]: ring("#30c8ff"),
      [frame("bonusRing")]: ring("#ff60d0"),
      [frame("rim")]: () => sprite(width + 44, height + 44, rim),
    },
    stage: [width + 80, height + 80],
    movements: () => movements(world, frame),
  });
}
