// Buttons, wells, ribbons and panels. The blanks are sized by the centre line of their rim and come with a margin;
// buttonFrame() and panel() fill exactly the size given, for use as frames.
import { clipped, memoize, place, sprite } from "./canvas.js";
import { filtered, innerShadow } from "./effects.js";
import { cornerCurls, gold, ring } from "./gold.js";
import { captionStyle, write } from "./lettering.js";
import { glow, sparkle } from "./light.js";
import { GOLD_OUTLINE, shades } from "./palette.js";
import {
  ellipse, fill, horizontalGradient, polygon, radialGradient, roundRect, star, stroke, verticalGradient,
} from "./shapes.js";
import { gem } from "./treasure.js";

/** A blank glossy button in a gold rim. */
export const button = memoize((width, height, radius, color, rim = 6) =>
  sprite(width + rim + 10, height + rim + 10, (g) => {
    const { light, mid, dark, glow: bounce, outline } = shades(color);
    const body = () => roundRect(g, 0, 0, width, height, radius);
    body();
    fill(g, verticalGradient(g, -height / 2, height / 2, [light, [0.42, mid], [0.7, dark], dark]));
    clipped(g, body, () =>
      glow(g, 0, height * 0.46, width * 0.55, bounce, { blend: "source-over", stretchY: (height / width) * 0.8 }),
    );
    innerShadow(g, body, height * 0.09, `${outline}cc`);

    const inset = rim / 2 + height * 0.05;
    const capTop = inset - height / 2;
    const capRadii = [0.85, 0.85, 0.3, 0.3].map((share) => share * radius);
    clipped(g, body, () => {
      roundRect(g, 0, capTop + height * 0.19, width - 2 * inset - radius * 0.35, height * 0.38, capRadii);
      fill(g, verticalGradient(g, capTop, 0, ["#ffffffb8", [0.35, "#ffffff50"], "#ffffff10"]));
    });
    place(g, ring(width, height, radius, rim));
  }),
);

/**
 * A finished button with its shadow. `caption` is a text, or a function that paints the face. Options: `size` of the
 * text, `radius`, `rim`, `sparkle`, and `state` ("pressed" or "disabled").
 */
export function buttonFrame(width, height, color, caption, options = {}) {
  const { rim = Math.min(9, Math.max(4, Math.round(height * 0.09))), state } = options;
  const [bodyWidth, bodyHeight] = [width - rim - 6, height - rim - 8];
  const { radius = Math.min(bodyWidth, bodyHeight) / 2, size = bodyHeight * 0.58 } = options;
  const frame = sprite(width, height, (g) => {
    g.translate(0, -1);
    place(g, button(bodyWidth, bodyHeight, radius, color, rim), 0, 0, { shadow: { blur: 1, drop: 2 } });
    if (options.sparkle && !state) sparkle(g, radius * 0.7 - bodyWidth / 2, 7 - bodyHeight / 2, 12);
    if (state === "pressed") g.translate(0, 2);
    if (typeof caption === "function") caption(g);
    else if (caption) write(g, caption, 0, -1, size, { ...captionStyle(color), maxWidth: bodyWidth - rim * 2 - 16 });
  });
  if (!state) return frame;
  return filtered(frame, state === "pressed" ? "brightness(0.85)" : "saturate(0.15) brightness(0.85)");
}

/** A dark recess for a number. */
export const well = memoize((width, height, radius, rim = 4, stops = ["#05031c", "#1b1560"]) =>
  sprite(width + rim + 10, height + rim + 10, (g) => {
    const body = () => roundRect(g, 0, 0, width, height, radius);
    body();
    fill(g, verticalGradient(g, -height / 2, height / 2, stops));
    innerShadow(g, body, 6, "#000c", 3);
    place(g, ring(width, height, radius, rim));
  }),
);

/** An arched band with swallow tails, which add 0.6 of its height on each side. */
export const ribbon = memoize((width, height, color) =>
  sprite(width + height * 1.6, height * 2.2, (g) => {
    const { mid, dark, glow: bright, outline } = shades(color);
    const half = width / 2;
    for (const side of [-1, 1]) {
      const tail = [[-0.4, -0.2], [0.62, -0.12], [0.36, 0.3], [0.56, 0.78], [-0.4, 0.7]];
      polygon(g, tail.map(([out, down]) => [side * (half + out * height), down * height]));
      stroke(g, GOLD_OUTLINE, 4.5);
      fill(g, horizontalGradient(g, side * (half - height * 0.2), side * (half + height * 0.6), [outline, dark, mid]));
      stroke(g, "#f5b62a", 2);
    }
    const band = (on) => {
      on.beginPath();
      on.moveTo(-half, -height * 0.42);
      on.quadraticCurveTo(0, -height * 0.7, half, -height * 0.42);
      on.lineTo(half, height * 0.56);
      on.quadraticCurveTo(0, height * 0.3, -half, height * 0.56);
      on.closePath();
    };
    band(g);
    fill(g, verticalGradient(g, -height / 2, height / 2, [bright, mid, dark]));
    const folds = ["#0007", [0.15, "#0000"], [0.3, "#fff2"], [0.5, "#fff0"], [0.85, "#0000"], "#0007"];
    fill(g, horizontalGradient(g, -half, half, folds));
    const hem = (mould) => {
      band(mould);
      stroke(mould, "#fff", 3.6);
    };
    place(g, gold(width + 12, height * 2, 2, hem));
  }),
);

/** A ribbon with words on it. */
export function banner(text, width, height, color, size = height * 0.7) {
  const blank = ribbon(width, height, color);
  return sprite(blank.width, blank.height, (g) => {
    place(g, blank);
    write(g, text, 0, -height * 0.06, size, { ...captionStyle(color), maxWidth: width - height * 0.5 });
  });
}

/** A blank seal: a coloured disc in a toothed gold rim. */
export const rosette = memoize((radius, color) =>
  sprite(radius * 2 + 12, radius * 2 + 12, (g) => {
    const { mid, glow: bright, outline } = shades(color);
    const teeth = (mould) => {
      star(mould, 0, 0, radius, radius * 0.86, 18);
      fill(mould);
    };
    place(g, gold(radius * 2 + 4, radius * 2 + 4, radius * 0.09, teeth));
    ellipse(g, 0, 0, radius * 0.75);
    fill(g, radialGradient(g, -radius * 0.14, -radius * 0.32, radius * 1.15, [bright, mid, outline]));
    place(g, ring(radius * 1.5, radius * 1.5, radius * 0.75, 3));
  }),
);

/** The pop-up panel. Options: `rim`, `radius`, `stops`, and `ornament`, the scale of its corner pieces (0 for none). */
export function panel(width, height, options = {}) {
  const { rim = 14, radius = 34, ornament = 0.8, stops = ["#7a34dc", "#45169c", "#260a66"] } = options;
  const [bodyWidth, bodyHeight] = [width - rim - 6, height - rim - 6];
  return sprite(width, height, (g) => {
    const body = () => roundRect(g, 0, 0, bodyWidth, bodyHeight, radius);
    body();
    fill(g, verticalGradient(g, -height / 2, height / 2, stops));
    innerShadow(g, body, Math.min(40, height / 8), "#14043a99");
    place(g, ring(bodyWidth, bodyHeight, radius, rim));
    if (!ornament) return;

    const gap = rim / 2 + 7;
    place(g, ring(bodyWidth - 2 * gap, bodyHeight - 2 * gap, Math.max(4, radius - gap), 3));
    for (const [sideX, sideY] of [[-1, -1], [1, -1], [-1, 1], [1, 1]]) {
      const [x, y] = [sideX * (bodyWidth / 2 - 13 * ornament), sideY * (bodyHeight / 2 - 13 * ornament)];
      const mirrored = { flip: sideX > 0, stretchY: -sideY };
      place(g, cornerCurls(), x, y, { ...mirrored, scale: ornament, shadow: { blur: 1.5, drop: 2 } });
      gem(g, x - sideX * 3 * ornament, y - sideY * 3 * ornament, 14 * ornament, "red");
    }
  });
}

/** Paints the sunken area that a list lies in. */
export function recess(g, x, y, width, height, radius = 16) {
  const body = () => roundRect(g, x, y, width, height, radius);
  body();
  fill(g, "#170746");
  innerShadow(g, body, 10, "#000c", 3);
  place(g, ring(width, height, radius, 4), x, y);
}

/** Paints one glossy row of a list. */
export function slab(g, x, y, width, height, stops = ["#5a2cc0", "#35148a"]) {
  roundRect(g, x, y, width, height, 12);
  fill(g, verticalGradient(g, y - height / 2, y + height / 2, stops));
  stroke(g, "#a880ff55", 1.2);
  roundRect(g, x, y - height / 4, width - 8, height / 2 - 4, 9);
  fill(g, verticalGradient(g, y - height / 2, y, ["#ffffff28", "#ffffff06"]));
}
