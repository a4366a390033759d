// The worlds on the map, and the path between them. A diorama paints with the origin in the middle of its ground.
import { at, place, sprite } from "../../kit/canvas.js";
import { banner, button, buttonFrame } from "../../kit/controls.js";
import { emboss } from "../../kit/emboss.js";
import { gold, goldStar } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { islandGround, islandUnderside } from "../../kit/island.js";
import { lettering, titleStyle } from "../../kit/lettering.js";
import { glow } from "../../kit/light.js";
import { TAU, range } from "../../kit/math.js";
import { ellipse, fill, polygon, radialGradient, stroke, verticalGradient } from "../../kit/shapes.js";
import { gem } from "../../kit/treasure.js";
import { TIGHT_SHADOW } from "../general/marks.js";
import { coralCove } from "./dioramas/coralCove.js";
import { fireflyForest } from "./dioramas/fireflyForest.js";
import { frostyPeaks } from "./dioramas/frostyPeaks.js";
import { goldenDunes } from "./dioramas/goldenDunes.js";
import { idolIsland } from "./dioramas/idolIsland.js";
import { jazzHarbor } from "./dioramas/jazzHarbor.js";
import { lotusGarden } from "./dioramas/lotusGarden.js";
import { magicCarnival } from "./dioramas/magicCarnival.js";
import { neonNights } from "./dioramas/neonNights.js";
import { roseCastle } from "./dioramas/roseCastle.js";
import { sugarValley } from "./dioramas/sugarValley.js";

// Each with the height above its frame's bottom edge at which the game hangs the padlock.
const WORLDS = [
  [coralCove, 42], [goldenDunes, 58], [fireflyForest, 60], [sugarValley, 46], [magicCarnival, 60], [frostyPeaks, 68],
  [neonNights, 95], [roseCastle, 55], [jazzHarbor, 125], [lotusGarden, 58], [idolIsland, 60],
];
const GROUND_Y = 46;
const HIGHEST_LOCK_Y = 164;
const RIBBON_ABOVE_LOCK = 54;

function worldButton({ name, ribbon, ground, rock, paintBehind, paint }, lockHeight, seed) {
  // Empty margins push a padlock that hangs high down below the name.
  const height = Math.max(460, 2 * (HIGHEST_LOCK_Y + lockHeight));
  return sprite(370, height, (g) => {
    at(g, 0, GROUND_Y, {}, () => {
      place(g, islandUnderside(336, 166, rock, seed), 0, 6);
      paintBehind?.(g);
      place(g, islandGround(344, ground, seed), 0, 0, { shadow: TIGHT_SHADOW });
      paint(g);
    });
    const nameY = height / 2 - lockHeight - RIBBON_ABOVE_LOCK;
    place(g, banner(name, 66 + name.length * 14.5, 40, ribbon, 28), 0, nameY, { shadow: true });
  });
}

function padlock() {
  return sprite(68, 70, (g) => {
    place(g, button(56, 56, 28, "purple"), 0, 0, { shadow: TIGHT_SHADOW });
    place(g, icon("1f512", 41, { outlineWidth: 1.5 }), 0, -2);
  });
}

// The game nudges it to the right of where the padlock was.
function playPlate() {
  return sprite(164, 60, (g) => place(g, buttonFrame(144, 60, "green", "PLAY", { size: 31, sparkle: true }), -10, 2));
}

function litDot() {
  return sprite(52, 52, (g) => {
    glow(g, 0, 0, 26, "#ffe060", { alpha: 0.9, blend: "source-over" });
    gem(g, 0, 0, 10.5, "orange");
  });
}

function pin() {
  const drop = (g) => {
    g.beginPath();
    g.arc(0, -6, 27, Math.PI * 0.78, Math.PI * 0.22);
    g.lineTo(0, 42);
    g.closePath();
  };
  const body = sprite(64, 92, (g) => {
    drop(g);
    fill(g, verticalGradient(g, -34, 42, ["#ff7a6a", "#e8142e", "#9a0620"]));
  });
  const rim = gold(66, 96, 2.5, (g) => {
    drop(g);
    stroke(g, "#fff", 5);
  });
  return sprite(74, 136, (g) => {
    g.translate(0, 18);
    place(g, emboss(body, 14), 0, 0, { shadow: TIGHT_SHADOW });
    place(g, rim);
    place(g, goldStar(17), 0, -5);
  });
}

function vortex() {
  const [radius, arms, steps] = [186, 7, 40];
  const armEdge = (arm, side) =>
    range(steps + 1).map((step) => {
      const out = step / steps;
      const angle = (arm * TAU) / arms - 4.6 * out ** 0.7 + side * 0.26 * Math.sin(Math.PI * out ** 1.4);
      return [Math.cos(angle) * radius * out, Math.sin(angle) * radius * out];
    });
  return sprite(380, 380, (g) => {
    ellipse(g, 0, 0, radius);
    fill(g, radialGradient(g, 0, 0, radius, ["#10043a", [0.4, "#30109a"], [0.72, "#7a28e0e0"], "#c060ff00"]));
    for (const arm of range(arms)) {
      const color = arm % 2 ? "#50d8ff" : "#ff78e8";
      polygon(g, [...armEdge(arm, -1), ...armEdge(arm, 1).reverse()]);
      const stops = ["#fff", [0.2, `${color}70`], [0.6, color], [0.85, "#ffffffc0"], "#fff0"];
      fill(g, radialGradient(g, 0, 0, radius, stops));
    }
    glow(g, 0, 0, 70, "#ffd0ff");
  });
}

function comingSoon() {
  return sprite(440, 220, (g) => {
    place(g, lettering("COMING", 92, titleStyle(92)), 0, -50, { shadow: true });
    place(g, lettering("SOON", 92, titleStyle(92)), 0, 42, { shadow: true });
  });
}

export const worldFrames = {
  ...Object.fromEntries(
    WORLDS.map(([world, lock], index) => [`buttonIcon_${index + 1}.png`, () => worldButton(world, lock, index + 3)]),
  ),
  "lock.png": padlock,
  "menustart.png": playPlate,
  "dian1.png": () => sprite(34, 34, (g) => gem(g, 0, 0, 9, "dim")),
  "dian2.png": litDot,
  "zhishi.png": pin,
  "xuanwo021.png": vortex,
  "comingsoon.png": comingSoon,
};
