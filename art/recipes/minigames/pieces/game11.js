// The statues, marks and boards of Idol Island's game.
import { clipped, place, sprite } from "../../../kit/canvas.js";
import { banner, well } from "../../../kit/controls.js";
import { innerShadow, outline } from "../../../kit/effects.js";
import { emboss } from "../../../kit/emboss.js";
import { gold, ring } from "../../../kit/gold.js";
import { captionStyle, write } from "../../../kit/lettering.js";
import { glow, sparkle } from "../../../kit/light.js";
import { TAU, range } from "../../../kit/math.js";
import { COLORS, FACES } from "../../../kit/palette.js";
import { ellipse, fill, polygon, polyline, roundRect, stroke, verticalGradient } from "../../../kit/shapes.js";
import { gem } from "../../../kit/treasure.js";
import { leaf } from "../../worlds/scenery/flora.js";

const RUNGS = 12; // The rows of xml/sgame11Cfg.xml.
const RUNG_PITCH = 34;
const LOWEST_RUNG = 75;

const SANDSTONE = ["#f0d8a0", "#c09a5c", "#7a5a34"];
const BASALT = ["#6a7058", "#454c3c", "#2a3026"];
const CREVICE = "#24160a";

/** Whatever `path(g)` traces, carved from stone. */
function carved(width, height, bevel, stops, path) {
  const flat = sprite(width, height, (g) => {
    path(g);
    fill(g, verticalGradient(g, -height / 2, height / 2, stops));
  });
  return outline(emboss(flat, bevel, { roughness: 3.5, grain: 12, shine: 0.12, softness: 2 }), 1.3, CREVICE);
}

export function stoneBlock(width, height, radius, stops = SANDSTONE, bevel = Math.min(width, height) * 0.2) {
  return carved(width + 4, height + 4, bevel, stops, (g) => roundRect(g, 0, 0, width, height, radius));
}

function headdress(g) {
  for (const feather of [-3, 3, -2, 2, -1, 1, 0]) {
    const stops = feather % 2 ? ["#6af5e0", "#12b8b0", "#067078"] : ["#ffd23a", "#ff6a1a", "#c0200a"];
    place(g, leaf(56, stops, 0.8), feather * 7, -42, { rotation: feather * 0.36 });
  }
}

function idolFace(g) {
  const relief = { shadow: { blur: 1.5, drop: 2.5 } };
  for (const side of [-1, 1]) {
    roundRect(g, side * 22, -17, 32, 24, 10);
    fill(g, CREVICE);
    gem(g, side * 22, -16, 7.5, "teal");
    glow(g, side * 22, -16, 18, "#40eedd", { alpha: 0.45 });
    place(g, stoneBlock(40, 10, 4), side * 22, -31, { ...relief, rotation: side * -0.14 });
  }
  roundRect(g, 0, 32, 62, 25, [7, 7, 13, 13]);
  fill(g, "#4a0e08");
  for (const tooth of range(5)) place(g, stoneBlock(9, 10, 2, ["#fffdf0", "#e0d0a8"]), tooth * 11 - 22, 26);
  place(g, ring(64, 26, 11, 5), 0, 32, relief);
  const nose = (on) => polygon(on, [[-5, -18], [5, -18], [15, 14], [0, 18], [-15, 14]]);
  place(g, carved(36, 42, 9, SANDSTONE, nose), 0, -5, relief);
}

function statue() {
  return sprite(140, 200, (g) => {
    headdress(g);
    place(g, stoneBlock(80, 44, 12), 0, 66);
    for (const side of [-1, 1]) {
      place(g, stoneBlock(20, 50, 9), side * 53, -6);
      place(g, ring(15, 15, 7.5, 4.5), side * 56, 24, { shadow: true });
      place(g, stoneBlock(42, 19, 9), side * 28, 70, { rotation: side * -0.3, shadow: true });
    }
    place(g, stoneBlock(116, 16, 4), 0, 89, { shadow: { blur: 1, drop: 1 } });
    place(g, stoneBlock(96, 110, [12, 12, 30, 30], SANDSTONE, 16), 0, 1, { shadow: true });
    idolFace(g);
    const band = (mould) => {
      roundRect(mould, 0, 0, 106, 15, 5);
      fill(mould);
    };
    place(g, gold(110, 20, 6, band), 0, -50, { shadow: true });
    gem(g, 0, -51, 8, "red");
    sparkle(g, -44, -56, 11);
  });
}

function tablet(width, height, draw) {
  return sprite(width, height, (g) => {
    place(g, stoneBlock(width - 6, height - 6, 20, BASALT, 9));
    draw(g);
  });
}

function rewardBoard() {
  const [width, height] = [380, 162 + RUNG_PITCH * RUNGS];
  const rungY = (rung) => height / 2 - LOWEST_RUNG - rung * RUNG_PITCH;
  return tablet(width, height, (g) => {
    const [middle, listHeight] = [rungY((RUNGS - 1) / 2), RUNGS * RUNG_PITCH + 18];
    const list = () => roundRect(g, 0, middle, 344, listHeight, 12);
    list();
    fill(g, verticalGradient(g, rungY(RUNGS), rungY(0), ["#a0280a", [0.35, "#5a2a0c"], [0.7, "#1c3410"], "#0c1e0a"]));
    for (const rung of range(RUNGS)) {
      roundRect(g, 0, rungY(rung), 330, RUNG_PITCH - 4, 8);
      fill(g, verticalGradient(g, rungY(rung + 0.5), rungY(rung - 0.5), ["#ffffff1c", "#00000038"]));
    }
    innerShadow(g, list, 7, "#000c", 2);
    place(g, ring(344, listHeight, 12, 6), 0, middle);
    place(g, banner("REWARDS", 270, 54, "red"), 0, 52 - height / 2, { shadow: true });
    for (const stud of [-2, -1, 0, 1, 2]) gem(g, stud * 66, height / 2 - 27, 8, stud % 2 ? "teal" : "red");
  });
}

// Opaque, to hide the rung's own text. It is placed 5 below its rung, hence the offset.
function heldRung() {
  return sprite(360, 44, (g) => place(g, well(354, 31, 12, 4, ["#1c9410", "#0a5a06", "#063c04"]), 0, -4));
}

function failBoard() {
  return tablet(280, 150, (g) => {
    for (const x of [-65, 65]) place(g, well(94, 94, 47, 4, ["#0c0a06", "#2c2418"]), x, 5);
    write(g, "FAILS", 0, -54, 27, captionStyle("red"));
    gem(g, 0, 50, 6, "red");
  });
}

function cutStone(g, { light, mid, dark, outline: edge }) {
  const corner = (index, radius) => [Math.cos((index * TAU) / 10) * radius, Math.sin((index * TAU) / 10) * radius];
  ellipse(g, 0, 0, 56);
  fill(g, verticalGradient(g, -56, 56, [mid, dark]));
  for (const facet of range(10)) {
    const towardsLight = Math.cos(((facet + 0.5) * TAU) / 10 + 2.2);
    polygon(g, [corner(facet, 58), corner(facet + 1, 58), corner(facet + 0.5, 37)]);
    fill(g, towardsLight > 0.3 ? light : towardsLight > -0.5 ? mid : edge);
    stroke(g, "#ffffff50", 1);
  }
  polygon(g, range(10).map((index) => corner(index + 0.5, 37)));
  fill(g, verticalGradient(g, -37, 37, [light, mid, dark]));
  stroke(g, "#ffffff90", 1.2);
}

function passMark() {
  return sprite(130, 130, (g) => {
    cutStone(g, COLORS.green);
    place(g, ring(114, 114, 57, 9));
    sparkle(g, -30, -34, 20);
  });
}

function failMark() {
  const cracks = [
    [[8, -60], [-6, -30], [10, -10], [-8, 14], [6, 34], [-4, 60]],
    [[10, -10], [32, -16], [56, -4]],
    [[-8, 14], [-30, 8], [-50, 28]],
  ];
  const disc = (g) => ellipse(g, 0, 0, 61);
  return sprite(130, 130, (g) => {
    place(g, carved(126, 126, 22, ["#ff6a4a", "#c81a22", "#6a0812"], disc));
    clipped(g, disc, () =>
      cracks.forEach((crack, index) => {
        polyline(g, crack);
        stroke(g, "#2a0206", index ? 4.5 : 8);
        stroke(g, "#ff9a20", index ? 1 : 2);
      }),
    );
  });
}

function verdict(word, color) {
  const style = { ...captionStyle(color), face: FACES.white, maxWidth: 118 };
  return sprite(130, 44, (g) => write(g, word, 0, -1, 38, style));
}

export function frames() {
  return {
    "btn_statuary.png": statue,
    "bk_reward.png": rewardBoard,
    "bk_cur_reward.png": heldRung,
    "bk_fail.png": failBoard,
    "mark_img_pass.png": passMark,
    "mark_img_fail.png": failMark,
    "mark_lab_pass.png": () => verdict("PASS", "green"),
    "mark_lab_fail.png": () => verdict("FAIL", "red"),
  };
}
