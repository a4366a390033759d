// Small pictures that the game loads as files rather than frames.
import { picture } from "../jobs/picture.js";
import { place, sprite } from "../kit/canvas.js";
import { icon } from "../kit/icons.js";
import { bubble } from "../kit/scenery.js";
import { flood } from "../kit/shapes.js";

export default [
  // The reel window's stencil. It is never seen, but its size places the reels.
  picture("res/touback1.jpg", () => sprite(1106, 522, (g) => flood(g, "#fff"))),
  picture("fxfile/par_bubble.png", () => sprite(64, 64, (g) => bubble(g, 0, 0, 30))),
  picture("res/reel1_1.png", () => sprite(64, 64, (g) => place(g, icon("1f343", 56, { outlineWidth: 1.2 })))),
];
