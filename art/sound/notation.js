// Music as text.
//   melody   'C5:1 E5:.5 G5 -:1 C5+E5 | ...'  note:beats; a length holds until the next; '-' rests; '+' stacks
//   chords   'F | Gm7 C7 | ...'               the chords of a bar share it equally
//   rhythm   'x.o. x.oo'                      one bar of equal steps: 'x' strong, 'o' soft, '.' silent

export const BEATS_PER_BAR = 4;

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { "": 0, "#": 1, b: -1 };
const CHORD_SHAPES = {
  "": [0, 4, 7], m: [0, 3, 7], 6: [0, 4, 7, 9], 7: [0, 4, 7, 10], m7: [0, 3, 7, 10], maj7: [0, 4, 7, 11],
};

const words = (text) => text.trim().split(/\s+/);

function splitName(name) {
  const [, letter, accidental, rest] = /^([A-G])([#b]?)(.*)$/.exec(name) ?? [];
  if (!letter) throw new Error(`"${name}" is neither a note nor a chord`);
  return { semitone: SEMITONES[letter] + ACCIDENTALS[accidental], rest };
}

/** Keys count semitones; middle C, "C4", is 60. */
export function keyOf(name) {
  const { semitone, rest } = splitName(name);
  if (!/^\d$/.test(rest)) throw new Error(`the note "${name}" needs an octave`);
  return 12 * (Number(rest) + 1) + semitone;
}

export const hertzOf = (key) => 440 * 2 ** ((key - 69) / 12);

/** Notes as {beat, beats, key}. Where bar lines are written, every bar must add up. */
export function melody(text) {
  const bars = text.split("|");
  const notes = [];
  let beat = 0;
  let beats = 1;
  bars.forEach((bar, index) => {
    for (const word of words(bar)) {
      const [names, length] = word.split(":");
      if (length) beats = Number(length);
      if (names !== "-") notes.push(...names.split("+").map((name) => ({ beat, beats, key: keyOf(name) })));
      beat += beats;
    }
    if (bars.length > 1 && beat !== (index + 1) * BEATS_PER_BAR) throw new Error(`the bar "${bar}" does not add up`);
  });
  return notes;
}

/** Chords as {beat, beats, tones}, the tones being semitones above C with the root first. */
export function chords(text) {
  return text.split("|").flatMap((bar, index) => {
    const names = words(bar);
    const beats = BEATS_PER_BAR / names.length;
    return names.map((name, place) => {
      const { semitone, rest } = splitName(name);
      if (!CHORD_SHAPES[rest]) throw new Error(`unknown chord "${name}"`);
      const tones = CHORD_SHAPES[rest].map((step) => semitone + step);
      return { beat: index * BEATS_PER_BAR + place * beats, beats, tones };
    });
  });
}

/** Hits as {beat, force}, the pattern repeated for `bars` bars. */
export function rhythm(pattern, bars) {
  const steps = [...pattern.replaceAll(" ", "").repeat(bars)];
  const beatsPerStep = (bars * BEATS_PER_BAR) / steps.length;
  return steps.flatMap((step, i) => (step === "." ? [] : [{ beat: i * beatsPerStep, force: step === "x" ? 1 : 0.55 }]));
}

/** Folds a chord's tones into the octave above `lowest`, so that one chord leads smoothly to the next. */
export function voicing(tones, lowest) {
  const floor = keyOf(lowest);
  return tones.map((tone) => floor + ((tone - floor + 120) % 12)).sort((a, b) => a - b);
}

export const transposed = (notes, semitones) => notes.map((note) => ({ ...note, key: note.key + semitones }));
