// Mono building blocks. A signal is a Float32Array at RATE samples a second; times are in seconds.

export const RATE = 44100;
export const TAU = 2 * Math.PI;

export const toSamples = (seconds) => Math.round(seconds * RATE);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);
export const toDecibels = (gain) => 20 * Math.log10(gain);
export const peakOf = (signal) => signal.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** White noise in -1..1. Seeded, so that every bake gives the same bytes. */
export function noise(seed) {
  let state = Math.imul(Math.round(seed) + 1, 0x9e3779b1) || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return state / 2 ** 31;
  };
}

/** Samples `wave(time)`, easing both ends to zero so that no note clicks. */
export function render(seconds, wave, attack = 0.001) {
  const signal = new Float32Array(toSamples(seconds));
  for (let i = 0; i < signal.length; i++) {
    const time = i / RATE;
    signal[i] = wave(time) * Math.min(1, time / attack, (seconds - time) / 0.008);
  }
  return signal;
}

/** Falls from 1 to a thousandth in `seconds`. */
export const decay = (time, seconds) => Math.exp((-6.9 * time) / seconds);

/** Rises over `attack`, holds until `length`, then dies away over `release`. */
export function sustain(time, attack, length, release) {
  const rise = Math.sin((Math.min(1, time / attack) * Math.PI) / 2);
  return time < length ? rise : rise * decay(time - length, release);
}

/** A pitch factor that starts to waver once a note has settled. */
export const vibrato = (time, depth) => 1 + depth * Math.min(1, time / 0.5) * Math.sin(TAU * 5.2 * time);

/** Oscillators keep their phase and take the frequency at each sample, so they can glide. */
export function phasor(phase = 0) {
  return (hertz) => (phase = (phase + hertz / RATE) % 1);
}

export function sine() {
  const advance = phasor();
  return (hertz) => Math.sin(TAU * advance(hertz));
}

/** The jump is rounded over one sample each side, which keeps high notes from aliasing. */
export function sawtooth(startPhase = 0) {
  const advance = phasor(startPhase);
  return (hertz) => {
    const phase = advance(hertz);
    const step = hertz / RATE;
    const ramp = 2 * phase - 1;
    if (phase < step) return ramp + (1 - phase / step) ** 2;
    if (phase > 1 - step) return ramp - (1 - (1 - phase) / step) ** 2;
    return ramp;
  };
}

/** A 'low', 'band' or 'high' pass state-variable filter; it stays stable while its cutoff sweeps. */
export function filter(mode, resonance = Math.SQRT1_2) {
  const damping = 1 / resonance;
  let bandState = 0;
  let lowState = 0;
  return (input, cutoff) => {
    const g = Math.tan((Math.PI * Math.min(cutoff, 18000)) / RATE);
    const band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
    const low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    if (mode === "low") return low;
    return mode === "band" ? band * damping : input - damping * band - low;
  };
}

export function filteredNoise(seed, mode, resonance) {
  const source = noise(seed);
  const shape = filter(mode, resonance);
  return (cutoff) => shape(source(), cutoff);
}

/** Something struck: a sum of dying sines, each given as [frequency ratio, level, share of `seconds` it rings]. */
export function struck(hertz, seconds, modes, attack) {
  const audible = modes.filter(([ratio]) => ratio * hertz < 15000);
  const wave = (time) => {
    let sum = 0;
    for (const [ratio, level, ring] of audible) {
      sum += level * Math.sin(TAU * hertz * ratio * time) * decay(time, seconds * ring);
    }
    return sum;
  };
  return render(seconds, wave, attack);
}
