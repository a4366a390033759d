// Ways to turn a chord chart into notes.

import { BEATS_PER_BAR, rhythm, voicing } from "./notation.js";

const STRUM_BEATS_PER_STRING = 0.018;

const chordAt = (chart, beat) => chart.findLast((chord) => chord.beat <= beat);
const barsOf = (chart) => (chart.at(-1).beat + chart.at(-1).beats) / BEATS_PER_BAR;
const hitsOver = (chart, pattern) =>
  rhythm(pattern, barsOf(chart)).map((hit) => ({ ...hit, chord: chordAt(chart, hit.beat) }));

export function held(chart, lowest) {
  return chart.flatMap(({ beat, beats, tones }) => voicing(tones, lowest).map((key) => ({ beat, beats, key })));
}

/** Down the strings on the beat, back up between beats. */
export function strummed(chart, lowest, pattern) {
  return hitsOver(chart, pattern).flatMap(({ beat, force, chord }) => {
    const keys = voicing(chord.tones, lowest);
    if (!Number.isInteger(beat)) keys.reverse();
    return keys.map((key, string) => ({ beat, late: string * STRUM_BEATS_PER_STRING, beats: 0.5 * force, key, force }));
  });
}

/** `order` picks a chord tone for each hit, counting up from the lowest and on into the next octave. */
export function arpeggio(chart, lowest, pattern, order) {
  return hitsOver(chart, pattern).map(({ beat, force, chord }, i) => {
    const keys = voicing(chord.tones, lowest);
    const step = order[i % order.length];
    return { beat, beats: 0.5, force, key: keys[step % keys.length] + 12 * Math.floor(step / keys.length) };
  });
}

/** The root through the first half of each chord, its fifth through the second. */
export function bassLine(chart, pattern, longestBeats) {
  const hits = hitsOver(chart, pattern);
  return hits.map(({ beat, force, chord }, i) => {
    const [root, , fifth] = chord.tones;
    const [key] = voicing([beat - chord.beat < BEATS_PER_BAR / 2 ? root : fifth], "F2");
    const untilNext = (hits[i + 1]?.beat ?? Infinity) - beat;
    return { beat, beats: Math.min(longestBeats, untilNext * 0.7), key, force };
  });
}
