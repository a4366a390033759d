// A stereo mixing desk: signals and notes go in, two channels come out.

import { hertzOf } from "./notation.js";
import { reverb } from "./reverb.js";
import { fromDecibels, noise, toSamples } from "./signal.js";

const TAIL_SECONDS = 4;
const EAR_SPREAD_SAMPLES = 29;

export class Track {
  #length;
  #dry;
  #send;
  #secondsPerBeat;
  #swing;
  #touch = noise(1);
  #renderedNotes = new Map();

  /** `swing` is how late, in beats, the second eighth of each beat falls. */
  constructor(seconds, { tempo = 60, swing = 0 } = {}) {
    this.#length = toSamples(seconds);
    const capacity = this.#length + toSamples(TAIL_SECONDS);
    this.#dry = [new Float32Array(capacity), new Float32Array(capacity)];
    this.#send = new Float32Array(capacity);
    this.#secondsPerBeat = 60 / tempo;
    this.#swing = swing;
  }

  /** Mixes a signal in `at` seconds: `level` in decibels, `pan` from -1 to 1, `hall` the share sent to the reverb. */
  add(signal, { at = 0, level = 0, pan = 0, hall = 0.2, force = 1 } = {}) {
    const start = toSamples(at);
    const gain = fromDecibels(level) * force;
    const angle = ((pan + 1) * Math.PI) / 4;
    const [leftGain, rightGain] = [gain * Math.cos(angle), gain * Math.sin(angle)];
    const [left, right] = this.#dry;
    const count = Math.min(signal.length, left.length - start);
    for (let i = 0; i < count; i++) {
      left[start + i] += signal[i] * leftGain;
      right[start + i] += signal[i] * rightGain;
      this.#send[start + i] += signal[i] * gain * hall;
    }
  }

  /** Plays notes on an instrument, starting `from` a beat. The other options are add()'s. */
  play(instrument, notes, { from = 0, ...mix } = {}) {
    for (const { beat, beats, key, late = 0, force = 1 } of notes) {
      const signal = this.#note(instrument, key, beats);
      this.add(signal, { ...mix, at: this.#timeOf(from + beat, late), force: this.#humanised(force) });
    }
  }

  /** Beats a rhythm on `drum(seed)`. */
  drum(drum, hits, { from = 0, ...mix } = {}) {
    for (const { beat, force } of hits) {
      this.add(drum(2 * (from + beat)), { ...mix, at: this.#timeOf(from + beat), force: this.#humanised(force) });
    }
  }

  /** The mix cut to length, with whatever still rings faded out over the last quarter. */
  once() {
    const fadeSamples = this.#length / 4;
    const fade = (i) => Math.sin((Math.min(1, (this.#length - 1 - i) / fadeSamples) * Math.PI) / 2) ** 2;
    return this.#withReverb().map((channel) => channel.slice(0, this.#length).map((sample, i) => sample * fade(i)));
  }

  /** The mix with whatever rings past its end laid over its start, so that it repeats without a seam. */
  looped() {
    return this.#withReverb().map((channel) => {
      const loop = channel.slice(0, this.#length);
      for (let i = this.#length; i < channel.length; i++) loop[i % this.#length] += channel[i];
      return loop;
    });
  }

  #withReverb() {
    return this.#dry.map((dry, ear) => reverb(this.#send, ear * EAR_SPREAD_SAMPLES).map((wet, i) => wet + dry[i]));
  }

  #timeOf(beat, late = 0) {
    return (beat + late + (beat % 1 === 0.5 ? this.#swing : 0)) * this.#secondsPerBeat;
  }

  #humanised(force) {
    return force * (1 + 0.1 * this.#touch());
  }

  #note(instrument, key, beats) {
    const name = `${instrument.name} ${key} ${beats}`;
    if (!this.#renderedNotes.has(name)) {
      this.#renderedNotes.set(name, instrument(hertzOf(key), beats * this.#secondsPerBeat));
    }
    return this.#renderedNotes.get(name);
  }
}
