import { memoize, sprite } from "../kit/canvas.js";
import { outline } from "../kit/effects.js";
import { emboss } from "../kit/emboss.js";
import { fill, polyline, stroke, verticalGradient } from "../kit/shapes.js";

/** Traces a pointed leaf that grows from the origin to the right. */
export function leafShape(g, length, breadth) {
  g.beginPath();
  g.moveTo(0, 0);
  g.bezierCurveTo(length * 0.15, -breadth * 0.75, length * 0.65, -breadth * 0.6, length, 0);
  g.bezierCurveTo(length * 0.65, breadth * 0.6, length * 0.15, breadth * 0.75, 0, 0);
}

/** A veined leaf whose stalk is the sprite's centre, so that it can be placed and turned by it. */
export const leaf = memoize((length, breadth, stops = ["#9be84a", "#2f9a26", "#0f5a20"], edge = "#06300f") => {
  const blade = sprite(2 * length + 4, breadth + 8, (g) => {
    leafShape(g, length, breadth);
    fill(g, verticalGradient(g, -breadth / 2, breadth / 2, stops));
    polyline(g, [[0, 0], [length * 0.9, 0]]);
    stroke(g, `${edge}90`, breadth * 0.05);
    for (const share of [0.15, 0.33, 0.51]) {
      const [root, tip, reach] = [length * share, length * (share + 0.17), breadth * (0.42 - share * 0.3)];
      polyline(g, [[tip, -reach], [root, 0], [tip, reach]]);
      stroke(g, `${edge}60`, breadth * 0.035);
    }
  });
  return outline(emboss(blade, breadth * 0.25, { shine: 0.35, softness: 2 }), 1.3, edge);
});
