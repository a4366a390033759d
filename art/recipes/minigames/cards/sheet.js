import { sheet } from "../../../jobs/sheet.js";
import { deckFrames } from "./deck.js";
import { gambleFrames, ladderFrames } from "./pieces.js";

export default sheet("res/cardgame", () => ({ ...deckFrames(), ...gambleFrames, ...ladderFrames }));
