// Pitched instruments: each is (hertz, seconds held) => signal, peaking near 1.

import {
  RATE, TAU, decay, filter, filteredNoise, peakOf, phasor, render, sawtooth, struck, sustain, vibrato,
} from "./signal.js";

export function marimba(hertz) {
  const modes = [[1, 0.75, 1], [2, 0.05, 0.4], [4, 0.26, 0.28], [9.2, 0.06, 0.08]];
  return struck(hertz, 1.1 * (440 / hertz) ** 0.4, modes, 0.002);
}

export function bell(hertz) {
  const modes = [[1, 0.55, 1], [1.002, 0.15, 1], [2, 0.14, 0.5], [3, 0.07, 0.35], [5.4, 0.07, 0.12], [8.9, 0.03, 0.05]];
  return struck(hertz, 1.7 * (880 / hertz) ** 0.4, modes);
}

export function steelPan(hertz) {
  const modes = [[1, 0.55, 1], [2.003, 0.32, 0.8], [3.005, 0.14, 0.5], [4.02, 0.06, 0.3], [5.1, 0.03, 0.12]];
  return struck(hertz, 1.3, modes, 0.005);
}

export function timpani(hertz) {
  return struck(hertz, 1.3, [[1, 0.55, 1], [1.5, 0.3, 0.7], [2, 0.2, 0.6], [2.44, 0.12, 0.3], [3.9, 0.1, 0.08]], 0.003);
}

/** A burst of soft noise circling a lossy delay line one period long. */
function pluckedString(hertz, seconds, brightness, ring) {
  const period = RATE / hertz - 0.5; // the averaging in the loop adds half a sample
  const line = new Float32Array(Math.floor(period - 0.1));
  const fraction = period - line.length;
  const tuning = (1 - fraction) / (1 + fraction);
  const loss = decay(1 / hertz, ring);
  const pick = filteredNoise(hertz, "low");
  line.forEach((_, i) => (line[i] = pick(brightness) + 0.3 * Math.sin((TAU * i) / line.length)));
  const offset = line.reduce((sum, sample) => sum + sample) / line.length;
  line.forEach((sample, i) => (line[i] = sample - offset));
  const level = 1 / peakOf(line);

  let position = 0;
  let previous = 0;
  let previousAverage = 0;
  let tuned = 0;
  const wave = (time) => {
    const sample = line[position];
    const average = (sample + previous) / 2;
    tuned = tuning * (average - tuned) + previousAverage;
    line[position] = tuned * loss;
    previous = sample;
    previousAverage = average;
    position = (position + 1) % line.length;
    return sample * level * sustain(time, 0.002, seconds, 0.15);
  };
  return render(seconds + 0.15, wave);
}

export const ukulele = (hertz, seconds) => pluckedString(hertz, seconds, 3200, 1.6);
export const harp = (hertz) => pluckedString(hertz, 1.4, 2000, 2.2);
export const pizzicato = (hertz) => pluckedString(hertz, 0.3, 1800, 0.6);

/** Strong in its second and third harmonics, so that a phone's speaker still carries the line. */
export function bass(hertz, seconds) {
  return render(seconds + 0.12, (time) => {
    const angle = TAU * hertz * time;
    const overtones = 0.45 * Math.sin(2 * angle) + 0.25 * Math.sin(3 * angle) + 0.1 * Math.sin(4 * angle);
    const tone = Math.sin(angle) * decay(time, 3) + overtones * decay(time, 1.4);
    return 0.7 * tone * sustain(time, 0.006, seconds, 0.12);
  });
}

export function flute(hertz, seconds) {
  const advance = phasor();
  const breath = filteredNoise(hertz, "band", 5);
  return render(seconds + 0.2, (time) => {
    const angle = TAU * advance(hertz * vibrato(time, 0.005));
    const tone = Math.sin(angle) + 0.24 * Math.sin(2 * angle) + 0.1 * Math.sin(3 * angle);
    const air = breath(2 * hertz) * (0.15 + decay(time, 0.2));
    return (tone + air) * (0.6 + 0.2 * decay(time, 2)) * sustain(time, 0.04, seconds * 0.92, 0.2);
  });
}

/** Scoops up to its pitch and gets brighter as it gets louder, which is what makes a saw sound blown. */
export function brass(hertz, seconds) {
  const first = sawtooth();
  const second = sawtooth(0.2);
  const bore = filter("low", 0.9);
  return render(seconds + 0.18, (time) => {
    const pitch = hertz * vibrato(time, 0.006) * (1 - 0.025 * decay(time, 0.12));
    const force = sustain(time, 0.025, seconds * 0.85, 0.18) * (0.75 + 0.25 * decay(time, 0.6));
    return 0.6 * force * bore(first(pitch) + 0.45 * second(pitch * 1.004), hertz + 3000 * force ** 2);
  });
}

export function strings(hertz, seconds) {
  const players = [0.996, 1, 1.0045].map((detune, i) => ({ detune, bow: sawtooth(i * 0.29) }));
  const body = filter("low");
  return render(seconds + 0.7, (time) => {
    let sum = 0;
    for (const { detune, bow } of players) sum += bow(hertz * detune);
    return 0.4 * body(sum, 1400) * sustain(time, 0.35, seconds, 0.7);
  });
}
