// Brings a mix to a set loudness and keeps its peaks clear of full scale.

import { filter, fromDecibels, toDecibels, toSamples } from "./signal.js";

const CEILING = fromDecibels(-2.5); // mp3 decoding overshoots
const WINDOW = toSamples(0.4);
const ATTACK_STEP = 1 / toSamples(0.004);
const RELEASE_STEP = 1 / toSamples(0.15);

/** The loudest 0.4 s in decibels below full scale, weighted like the ear: less deep bass, more treble. */
export function loudness(channels) {
  const power = new Float64Array(channels[0].length);
  for (const channel of channels) {
    const rumble = filter("high", 0.5);
    const presence = filter("high", 0.5);
    for (let i = 0; i < channel.length; i++) {
      const heard = rumble(channel[i], 60);
      power[i] += (heard + 0.58 * presence(heard, 1000)) ** 2;
    }
  }
  let sum = 0;
  let loudest = 0;
  for (let i = 0; i < power.length; i++) {
    sum += power[i] - (i >= WINDOW ? power[i - WINDOW] : 0);
    loudest = Math.max(loudest, sum);
  }
  return toDecibels(Math.sqrt(loudest / WINDOW));
}

/** Gains that dip just before each peak and recover after it. They wrap round, so a loop's seam stays level. */
function limiterGains(channels, gain) {
  const [left, right] = channels;
  const gains = left.map((sample, i) => Math.min(1, CEILING / (gain * Math.max(Math.abs(sample), Math.abs(right[i])))));
  const count = gains.length;
  for (let i = 1; i < 2 * count; i++) {
    gains[i % count] = Math.min(gains[i % count], gains[(i - 1) % count] + RELEASE_STEP);
  }
  for (let i = 2 * count - 2; i >= 0; i--) {
    gains[i % count] = Math.min(gains[i % count], gains[(i + 1) % count] + ATTACK_STEP);
  }
  return gains;
}

export function master(channels, targetLoudness) {
  const measured = loudness(channels);
  if (!Number.isFinite(measured)) throw new Error("the mix is silent or holds a sample that is not a number");
  const gain = fromDecibels(targetLoudness - measured);
  const gains = limiterGains(channels, gain);
  return channels.map((channel) => channel.map((sample, i) => sample * gain * gains[i]));
}
