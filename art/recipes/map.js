// The sheet of the world map and its pop-ups.
import { sheet } from "../jobs/sheet.js";
import { framed } from "../kit/effects.js";
import { cloud } from "../kit/scenery.js";
import { controlFrames } from "./map/controls.js";
import { popupFrames } from "./map/popups.js";
import { worldFrames } from "./map/worlds.js";

export default sheet("res/menumap", {
  ...worldFrames,
  ...controlFrames,
  ...popupFrames,
  "menu_cloud2.png": () => framed(420, 150, cloud(340, 92, 8)),
  "menu_cloud3.png": () => framed(300, 110, cloud(240, 66, 12)),
});
