// The sheet that is loaded first and never released: whatever more than one screen shows.
import { sheet } from "../jobs/sheet.js";
import { machineFrames } from "./general/machine.js";
import { offerFrames } from "./general/offer.js";
import { popupFrames } from "./general/popups.js";
import { shopFrames } from "./general/shop.js";

export default sheet("res/general", { ...machineFrames, ...popupFrames, ...shopFrames, ...offerFrames });
