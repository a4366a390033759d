import { encodeMp3 } from "../formats/mp3.js";
import { files } from "./files.js";

/** An .mp3 of the two channels that `compose` returns. */
export function sound(file, compose) {
  return files(file, () => ({ [file]: encodeMp3(compose()) }));
}
