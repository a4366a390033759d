// Golden Dunes' game: the palace's treasury, whose arches look out over the desert.
import { at, blurred, clipped, place, scene } from "../../kit/canvas.js";
import { gold } from "../../kit/gold.js";
import { icon } from "../../kit/icons.js";
import { glow, sparkle, vignette } from "../../kit/light.js";
import { mix, range, seeded } from "../../kit/math.js";
import { ridge } from "../../kit/scenery.js";
import {
  ellipse, fill, flood, horizontalGradient, polygon, polyline, roundRect, star, stroke, verticalGradient,
} from "../../kit/shapes.js";
import { coin, coinStack, diamond, gem } from "../../kit/treasure.js";
import { CENTRE, HEIGHT, WIDTH, gameBackdrop } from "./backdrop.js";
import { orb, stand, stars } from "../worlds/builders/backdrop.js";
import { fillPath, modelled, strokePath } from "../worlds/builders/materials.js";
import { palm } from "../worlds/scenery/flora.js";
import { PALETTE, TURQUOISE, lamp, palace } from "../worlds/scenery/goldenDunes.js";

const FLOOR = 500;
const BAY = 330;
const SILL = 440;
// From the middle of its sill.
const ARCH = "M-118 0V-210C-160-262-112-320-62-340Q-14-358 0-388Q14-358 62-340C112-320 160-262 118-210V0Z";
const BAYS = range(5).map((bay) => CENTRE + (bay - 2) * BAY);

function desert(g) {
  const dusk = ["#2a0c58", [0.3, "#7a2488"], [0.6, "#f0606a"], [0.8, "#ffb050"], PALETTE.light];
  flood(g, verticalGradient(g, 0, SILL, dusk));
  stars(g, 260);
  orb(g, 270, 300, 36, "#ffe890");
  ridge(g, WIDTH, HEIGHT, 372, ["#e86868", "#902c70"], { relief: 70, span: 170, seed: 2 });
  stand(g, palace(), 975, 392, { scale: 0.5, haze: ["#e06070", 0.15] });
  stand(g, palace(), CENTRE, 400, { scale: 0.4, haze: ["#e06070", 0.4] });
  ridge(g, WIDTH, HEIGHT, 402, ["#ffb858", "#b03830"], { relief: 46, span: 200, seed: 5 });
  const tree = palm(210, ["#8aa838", "#20603c", "#142838"]);
  for (const [x, scale] of [[20, 1.1], [392, 0.9], [345, 0.55], [1262, 1]]) {
    stand(g, tree, x, 450, { scale, flip: x > 100 });
  }
}

function wall(g) {
  const pierced = scene(WIDTH, FLOOR, (on) => {
    flood(on, verticalGradient(on, 0, FLOOR, ["#240838", "#5a1858", "#8a3050"]));
    for (const row of range(14)) {
      for (const column of range(33)) {
        star(on, column * 40 + (row % 2) * 20, row * 38, 13, 8, 8);
        stroke(on, "#ffc86030", 1.4);
      }
    }
    on.globalCompositeOperation = "destination-out";
    for (const x of BAYS) at(on, x, SILL, {}, () => fillPath(on, ARCH));
  });
  place(g, pierced, CENTRE, FLOOR / 2);

  const rim = gold(290, 410, 6, (on) => at(on, 0, 196, {}, () => strokePath(on, ARCH, "#fff", 12)));
  const pillar = modelled(52, 290, 8, (on) => {
    roundRect(on, 0, 0, 32, 280);
    fill(on, horizontalGradient(on, -16, 16, [TURQUOISE[1], ...TURQUOISE]));
    for (const y of [-132, 132]) {
      roundRect(on, 0, y, 50, 22, 7);
      fill(on, "#ffc62e");
    }
  }, { edge: "#200828" });
  for (const x of BAYS) {
    place(g, rim, x, SILL - 196, { shadow: true });
    stand(g, pillar, x + BAY / 2, FLOOR, { shadow: true });
    gem(g, x + BAY / 2, 110, 13, "red");
  }
}

// A point of the floor: `across` is in pixels at the foot of the wall, `near` runs from 0 there to 1.
function onFloor(across, near) {
  return [CENTRE + across * mix(1, 1.5, near), mix(FLOOR, HEIGHT, near)];
}

function floorPatch(g, left, right, far, near) {
  polygon(g, [onFloor(left, far), onFloor(right, far), onFloor(right, near), onFloor(left, near)]);
}

function floor(g) {
  const depths = [0, 0.14, 0.31, 0.51, 0.74, 1];
  for (const row of range(5)) {
    for (const column of range(16)) {
      floorPatch(g, (column - 8) * 80, (column - 7) * 80, depths[row], depths[row + 1]);
      const stops = (row + column) % 2 ? ["#a84c40", "#f0a858"] : ["#70284c", "#c86c3c"];
      fill(g, verticalGradient(g, FLOOR, HEIGHT, stops));
      stroke(g, "#40103060", 1.5);
    }
  }
  const carpet = (inset) => floorPatch(g, inset * 400 - 382, 382 - inset * 400, 0.3 + inset, 0.95 - inset);
  carpet(0);
  blurred(g, 4, () => stroke(g, "#200418", 10));
  for (const [inset, color] of [[0, "#ffc850"], [0.015, "#142878"], [0.06, "#ffc850"], [0.072, "#8a1038"]]) {
    carpet(inset);
    fill(g, color);
  }
  clipped(g, () => carpet(0.072), () => {
    for (const step of range(19)) {
      for (const lean of [-50, 50]) {
        polyline(g, [onFloor((step - 9) * 50, 0.3), onFloor((step - 9) * 50 + 2 * lean, 0.95)]);
        stroke(g, "#ffc85060", 2);
      }
    }
  });
  polyline(g, [[0, FLOOR], [WIDTH, FLOOR]]);
  stroke(g, "#ffc850", 5);
}

function heap(g, x, y, width, height, seed) {
  const random = seeded(seed);
  glow(g, x, y - height / 2, width, "#ffb030", { alpha: 0.5 });
  const layers = Math.round(height / 13);
  ellipse(g, x, y + 4, width * 0.56, 20);
  blurred(g, 4, () => fill(g, "#30081890"));
  for (const layer of range(layers)) {
    const reach = (width / 2) * ((layer + 1) / layers) ** 0.8;
    for (let across = -reach; across <= reach; across += 22) {
      const spot = [x + across + random(-5, 5), y - height + layer * 13 + random(-3, 3)];
      place(g, coin(36), ...spot, { rotation: random(-0.5, 0.5) + across / width, stretchY: random(0.55, 0.9) });
    }
  }
  for (const color of ["red", "teal", "green", "purple"]) {
    const [gemX, gemY] = [x + random(-0.3, 0.3) * width, y - random(0.1, 0.5) * height];
    place(g, diamond(30, color), gemX, gemY, { rotation: random(-0.6, 0.6), shadow: true });
    sparkle(g, gemX + 30, gemY - 30, random(7, 13));
  }
}

function paint(g) {
  desert(g);
  wall(g);
  floor(g);
  vignette(g, WIDTH, HEIGHT, PALETTE.dark, 0.5);
  stand(g, icon("1f3fa", 170), 96, 545, { shadow: true });
  heap(g, 30, 630, 270, 140, 1);
  heap(g, 1240, 610, 290, 175, 2);
  stand(g, lamp(120), 1215, 452, { rotation: -0.15, shadow: true });
  const stacks = [[60, 690, 6], [96, 702, 3], [1190, 690, 5], [1226, 700, 8]];
  for (const [x, y, count] of stacks) coinStack(g, x, y, count, 38);
  for (const x of BAYS.slice(1, -1)) {
    ellipse(g, x + 10, 662, 116, 20);
    blurred(g, 5, () => fill(g, "#18021090"));
  }
}

export default gameBackdrop(2, paint);
