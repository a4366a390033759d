// The lights, coins and moving letters that every celebration is built from.
import { place, sprite } from "../../kit/canvas.js";
import { tint } from "../../kit/effects.js";
import { goldStar } from "../../kit/gold.js";
import { lettering, measure, titleStyle } from "../../kit/lettering.js";
import { glow, rays, sparkle } from "../../kit/light.js";
import { TAU, range, seeded } from "../../kit/math.js";
import { flipbook, from, pulse } from "../../kit/motion.js";
import { ellipse, fill, radialGradient, roundRect, verticalGradient } from "../../kit/shapes.js";
import { coin, diamond } from "../../kit/treasure.js";

const COIN_POSES = 8;
const LIGHT_SIZE = 256;
const FADE_SECONDS = 0.3;
const CONFETTI_COLORS = ["#ff4a5a", "#ffd23a", "#5ae040", "#38c4ff", "#e070ff"];

function turningCoin(pose) {
  const angle = (pose / COIN_POSES) * Math.PI;
  const [breadth, thickness] = [Math.max(0.04, Math.abs(Math.cos(angle))), Math.sin(angle) * 9];
  const side = Math.cos(angle) < 0 ? -1 : 1;
  const rim = ["#ffe878", "#dc8a10", "#8a3c04"];
  return sprite(76, 76, (g) => {
    for (let slice = -thickness / 2; slice < thickness / 2; slice += 0.5) {
      ellipse(g, slice * side, 1, Math.max(1.5, 30 * breadth), 31);
      fill(g, verticalGradient(g, -30, 30, rim));
    }
    g.translate((-side * thickness) / 2, 0);
    g.scale(breadth, 1);
    place(g, tint(coin(60), side < 0 ? "#fffbe0" : "#7a3a00", 0.35 * Math.sin(angle)));
  });
}

function shockRing(color) {
  return sprite(LIGHT_SIZE, LIGHT_SIZE, (g) => {
    ellipse(g, 0, 0, LIGHT_SIZE / 2);
    const stops = [[0.6, `${color}00`], [0.86, `${color}90`], [0.93, "#ffffff"], `${color}00`];
    fill(g, radialGradient(g, 0, 0, LIGHT_SIZE / 2, stops));
  });
}

function paper(color) {
  return sprite(22, 14, (g) => {
    roundRect(g, 0, 0, 20, 11, 2);
    fill(g, verticalGradient(g, -12, 6, ["#fff", color, color]));
  });
}

/** Pops in from nothing at `start`. */
export function popIn(start, seconds = 0.35) {
  return from(0, start).to(start + seconds, 1, "backOut");
}

// Shown between two times, fading at the end.
function lifetime(start, end) {
  return from(0, start).to(start + 0.04, 1).hold(end - 0.15).to(end, 0);
}

/** Makes bones, and collects the frames they show for one sheet. */
export class Stagecraft {
  frames = {};

  constructor(prefix) {
    this.prefix = prefix;
  }

  /** The frame's name in the sheet; asking twice for one name draws it once. */
  frame(name, draw) {
    const unique = `${this.prefix}_${name}.png`;
    this.frames[unique] ??= draw;
    return unique;
  }

  /** A whole movement, which swells and fades away by `end`, but for the `steady` bones that the game writes on. */
  show(duration, bones, { end = duration, steady = [] } = {}) {
    const leave = end - FADE_SECONDS;
    const whole = { opacity: from(1, leave).to(end, 0, "in"), scale: from(1, leave).to(end, 1.12, "in") };
    return [{ name: "0", duration, bones: [{ ...whole, children: bones }, steady] }];
  }

  /** A slowly turning wheel of rays with a glow at its heart, in one picture to spare the fill rate. */
  sunburst(color, diameter, seconds, y = 0) {
    const frame = this.frame(`rays${color.slice(1)}`, () =>
      sprite(2 * LIGHT_SIZE, 2 * LIGHT_SIZE, (g) => {
        const wheel = sprite(2 * LIGHT_SIZE, 2 * LIGHT_SIZE, (layer) => rays(layer, 0, 0, 250, 16, color));
        place(g, wheel, 0, 0, { blur: 1.2, alpha: 0.85 });
        glow(g, 0, 0, 220, color, { alpha: 0.9 });
      }),
    );
    const scale = from(0).to(0.4, diameter / (2 * LIGHT_SIZE), "out");
    return { frame, additive: true, y, scale, rotation: from(0).to(seconds, seconds * 24) };
  }

  shockwave(start, diameter, y = 0) {
    const end = start + 0.45;
    return {
      frame: this.frame("shock", () => shockRing("#ffc040")),
      additive: true,
      y,
      scale: from(0.2, start).to(end, diameter / LIGHT_SIZE, "out"),
      opacity: from(0, start).to(start + 0.04, 1).to(end, 0),
    };
  }

  /** Letters that spring up one after another from `start`, and ripple with a flash at each of `ripples`. */
  headline(text, size, { y = 0, start = 0, face, outline, arch = 0, ripples = [1.1, 1.7] }) {
    const style = { ...titleStyle(size, outline), face };
    const advances = [...text].map((letter) => measure(letter, size, style).width + size * 0.07);
    const width = advances.reduce((sum, advance) => sum + advance);
    let pen = -width / 2;
    const letters = [...text].flatMap((letter, index) => {
      const x = (pen += advances[index]) - advances[index] / 2;
      if (letter === " ") return [];
      const across = (2 * x) / width;
      const frame = this.frame(`${size}${outline?.slice(1) ?? ""}_${letter}`, () => lettering(letter, size, style));
      const rest = -arch * across * across;
      const [born, lag] = [start + index * 0.045, index * 0.05];
      let height = from(rest - size * 0.4, born).to(born + 0.3, rest, "backOut");
      let flash = from(0);
      for (const ripple of ripples.map((time) => time + lag)) {
        height = height.hold(ripple).to(ripple + 0.14, rest + size * 0.1, "out").to(ripple + 0.32, rest, "inOut");
        flash = flash.hold(ripple).to(ripple + 0.14, 0.5).to(ripple + 0.32, 0);
      }
      const rotation = (Math.atan((4 * arch * across) / width) * 360) / TAU;
      const children = [{ frame, additive: true, opacity: flash }];
      return { frame, x, y: height, rotation, scale: popIn(born, 0.3), children };
    });
    return { y, children: letters };
  }

  // Things thrown up from near (0, y) that fall back; `look(index, start, end)` gives each its picture.
  #fountain({ count, first = 0.1, last, spread, rise, y = 0, seed = 1 }, look) {
    const random = seeded(seed);
    return range(count).map((index) => {
      // Half go in the opening burst, the rest follow one by one.
      const start = index < count / 2 ? first + random(0.15) : random(first + 0.15, last);
      const [peak, end] = [start + random(0.45, 0.6), start + random(1.25, 1.45)];
      const reach = (index % 2 ? 1 : -1) * spread * random(0.2, 1);
      return {
        x: from(reach * 0.15, start).to(peak, reach * 0.65).to(end, reach * 1.2),
        y: from(y, start).to(peak, y + rise * random(0.45, 1), "out").to(end, y - rise * 1.15, "in"),
        rotation: from(random(360), start).to(end, random(-200, 560)),
        scale: random(0.55, 1.05),
        opacity: lifetime(start, end),
        ...look(index, start, end),
      };
    });
  }

  coins(options) {
    const poses = range(COIN_POSES).map((pose) => this.frame(`coin${pose}`, () => turningCoin(pose)));
    return this.#fountain(options, (index, start, end) => ({ frames: flipbook(poses, start, end, 20, index) }));
  }

  gems(options) {
    const stones = ["blue", "pink", "green", "red"].map((color) => this.frame(color, () => diamond(56, color)));
    return this.#fountain(options, (index) => ({ frame: stones[index % stones.length] }));
  }

  stars(options) {
    const frame = this.frame("star", () => goldStar(26));
    return this.#fountain(options, () => ({ frame }));
  }

  confetti(options) {
    const scraps = CONFETTI_COLORS.map((color, index) => this.frame(`paper${index}`, () => paper(color)));
    return this.#fountain(options, (index, start, end) => ({
      frame: scraps[index % scraps.length],
      scaleY: range(9).map((flip) => [start + ((end - start) * flip) / 8, (flip + index) % 2 ? 0.15 : 1]),
    }));
  }

  /** Glints that come and go over an area until `last`. */
  glints({ count, width, height, last, y = 0, seed = 2 }) {
    const random = seeded(seed);
    const frame = this.frame("glint", () => sprite(96, 96, (g) => sparkle(g, 0, 0, 46)));
    return range(count).map((index) => {
      const start = 0.35 + ((last - 0.35) * index) / count;
      return {
        frame,
        additive: true,
        x: random(-0.5, 0.5) * width,
        y: y + random(-0.5, 0.5) * height,
        scale: pulse(start, start + 0.45, random(0.5, 1.1)),
        rotation: from(-20, start).to(start + 0.45, 40),
      };
    });
  }
}
