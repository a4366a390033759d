// What a sound recipe calls: compose onto a track, get back two finished channels.

import { master } from "./mastering.js";
import { BEATS_PER_BAR } from "./notation.js";
import { Track } from "./track.js";

/** The more often a sound is heard, the quieter it is; music sits under all that matters. */
export const LOUDNESS = { tap: -26, action: -22, music: -20, reward: -17, fanfare: -14 };

export function effect({ seconds, loudness, tempo }, compose) {
  const track = new Track(seconds, { tempo });
  compose(track);
  return master(track.once(), loudness);
}

export function loop({ bars, tempo, swing }, compose) {
  const track = new Track((bars * BEATS_PER_BAR * 60) / tempo, { tempo, swing });
  compose(track);
  return master(track.looped(), LOUDNESS.music);
}
