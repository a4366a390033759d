// The seashells of Coral Cove's game.
import { memoize, place, sprite } from "../../../kit/canvas.js";
import { framed, outline } from "../../../kit/effects.js";
import { emboss } from "../../../kit/emboss.js";
import { gold } from "../../../kit/gold.js";
import { glow, sparkle } from "../../../kit/light.js";
import { bubble } from "../../../kit/scenery.js";
import { scallop } from "../../../kit/sea.js";
import { ellipse, fill, polygon, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import { pearl } from "../../../kit/treasure.js";

const [WIDTH, HEIGHT] = [180, 170];
const RIBS_BACK_TO_FRONT = [-4, 4, -3, 3, -2, 2, -1, 1, 0];
const RIB_ANGLE = Math.PI / 9;
const LIP = { y: 24, halfWidth: 80, depth: 18 };

// From the outer pair to the middle one. `turn` shifts the hinge, so that a shell seems to face the centre.
const POSES = [
  { stops: ["#f6d8ff", "#b060f4", "#5420a8"], edge: "#24085c", turn: -16 },
  { stops: ["#fff2c8", "#ff9a3a", "#c0401a"], edge: "#5a1604", turn: -9 },
  { stops: ["#ffe0f4", "#ff5ab0", "#a01478"], edge: "#4a0638", turn: 0 },
];

/** Half a shell: ribs that bulge from a hinge at (hingeX, hingeY) to the lip, where they end in scallops. */
const valve = memoize((hingeX, hingeY, stops, scallopDepth) => {
  const lipAt = (slot) => [Math.sin(slot * RIB_ANGLE) * LIP.halfWidth, LIP.y + Math.cos(slot * RIB_ANGLE) * LIP.depth];
  const rib = (slot) => (g) => {
    const [left, middle, right] = [slot - 0.5, slot, slot + 0.5].map(lipAt);
    const shoulder = ([x]) => [x * 0.92 + hingeX * 0.5, hingeY + (LIP.y - hingeY) * 0.06];
    g.beginPath();
    g.moveTo(hingeX, hingeY);
    g.quadraticCurveTo(...shoulder(left), ...left);
    g.quadraticCurveTo(middle[0] * 1.04, middle[1] + scallopDepth, ...right);
    g.quadraticCurveTo(...shoulder(right), hingeX, hingeY);
    const paint = verticalGradient(g, hingeY, LIP.y + LIP.depth, [...stops].reverse());
    fill(g, paint);
    stroke(g, paint, 1.5);
  };
  return sprite(WIDTH, HEIGHT, (g) => {
    for (const slot of RIBS_BACK_TO_FRONT) place(g, emboss(sprite(WIDTH, HEIGHT, rib(slot)), 9, { shine: 0.6 }));
  });
});

function shell(edge, draw) {
  const body = outline(sprite(WIDTH, HEIGHT, draw), 2, edge);
  return sprite(WIDTH, HEIGHT, (g) => place(g, body));
}

function closedShell({ stops, edge, turn }) {
  return shell(edge, (g) => {
    place(g, valve(turn, 76, stops, 0));
    ellipse(g, 0, LIP.y + 3, LIP.halfWidth - 1, LIP.depth + 3);
    fill(g, radialGradient(g, -turn, LIP.y + LIP.depth, 80, ["#fffbe0", "#ffd23a", edge]));
    place(g, valve(turn, -42, stops, 13), 0, -8, { shadow: { blur: 1, drop: 1.5, color: edge } });
    sparkle(g, -36, -18, 9, stops[0]);
  });
}

function openShell({ stops, edge, turn }) {
  return shell(edge, (g) => {
    place(g, scallop(76, ["#fff", stops[0], stops[1]]), turn / 3, -20, { rotation: turn / 130, stretchY: 0.98 });
    place(g, valve(turn, 76, stops, 0));
    ellipse(g, 0, LIP.y, LIP.halfWidth, LIP.depth + 2);
    fill(g, radialGradient(g, 0, LIP.y - 4, 86, [stops[2], stops[1], stops[0]]));
    stroke(g, stops[0], 4);
    glow(g, 0, 4, 48, "#fff2b0", { alpha: 0.9, blend: "source-atop" });
    pearl(g, -turn / 3, 8, 25);
    sparkle(g, 17, -10, 13);
  });
}

function prizeBubble() {
  return sprite(190, 190, (g) => {
    // Dark in the middle, where the amount is written.
    ellipse(g, 0, 0, 91);
    fill(g, radialGradient(g, 0, 0, 91, ["#06206cd8", [0.6, "#0a3c9cb0"], "#38b8f060"]));
    stroke(g, verticalGradient(g, -91, 91, ["#ffffff", "#8af0ff", "#ffb0f0"]), 3);
    g.globalAlpha = 0.85;
    bubble(g, 0, 0, 91);
  });
}

/** Points down. */
export function arrow() {
  const cast = gold(54, 38, 8, (g) => {
    polygon(g, [[-10, -16], [10, -16], [10, -5], [23, -5], [0, 16], [-23, -5], [-10, -5]]);
    fill(g);
    stroke(g, "#fff", 3);
  });
  return framed(56, 40, cast);
}

export function frames() {
  const shells = POSES.flatMap((pose, index) => [
    [`zhenzhu_1_${index + 1}.png`, () => closedShell(pose)],
    [`zhenzhu_4_${index + 1}.png`, () => openShell(pose)],
  ]);
  return { ...Object.fromEntries(shells), "bubble.png": prizeBubble, "arrows.png": arrow };
}
