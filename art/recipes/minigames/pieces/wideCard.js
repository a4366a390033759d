// The landscape card that the matching games deal.
import { clipped, place, sprite } from "../../../kit/canvas.js";
import { innerShadow } from "../../../kit/effects.js";
import { ring } from "../../../kit/gold.js";
import { shades } from "../../../kit/palette.js";
import { ellipse, fill, radialGradient, roundRect, verticalGradient } from "../../../kit/shapes.js";

const RIM = 7;
const RADIUS = 16;

/** A glossy card in a gold rim. `ground(g)` paints inside the rim, `front(g)` over it. */
export function wideCard(width, height, color, ground, front) {
  const { light, mid, dark, outline } = shades(color);
  const [bodyWidth, bodyHeight] = [width - RIM - 6, height - RIM - 8];
  return sprite(width, height, (g) => {
    const body = () => roundRect(g, 0, 0, bodyWidth, bodyHeight, RADIUS);
    body();
    fill(g, radialGradient(g, -8, -18, width * 0.66, [light, [0.45, mid], dark]));
    clipped(g, body, () => {
      ground(g);
      ellipse(g, -width * 0.15, -height * 0.52, width * 0.75, height * 0.42, -0.15);
      fill(g, verticalGradient(g, -height / 2, 0, ["#ffffff38", "#ffffff08"]));
    });
    innerShadow(g, body, 9, `${outline}cc`);
    place(g, ring(bodyWidth, bodyHeight, RADIUS, RIM), 0, 0, { shadow: { blur: 1, drop: 2 } });
    front(g);
  });
}
