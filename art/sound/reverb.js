// A small bright hall: parallel damped echoes, then all-pass stages that smear them.

import { filter } from "./signal.js";

const ECHO_SAMPLES = [1123, 1201, 1289, 1361, 1427, 1499, 1567, 1627];
const SMEAR_SAMPLES = [557, 439, 337, 227];
const FEEDBACK = 0.82;
const DAMPING = 0.3;
const LOWEST_HERTZ = 220; // reverberant bass only muddies

/** The wet signal alone. Give each ear its own `spread` (in samples) for width. */
export function reverb(dry, spread) {
  const thin = filter("high");
  const input = dry.map((sample) => thin(sample, LOWEST_HERTZ));
  const wet = new Float32Array(dry.length);
  for (const delay of ECHO_SAMPLES) addEchoes(input, wet, delay + spread);
  for (const delay of SMEAR_SAMPLES) smear(wet, delay + spread);
  return wet;
}

function addEchoes(input, output, delay) {
  const line = new Float32Array(delay);
  let damped = 0;
  for (let i = 0; i < input.length; i++) {
    const echo = line[i % delay];
    damped = echo + (damped - echo) * DAMPING;
    line[i % delay] = input[i] + damped * FEEDBACK;
    output[i] += (2 * echo) / ECHO_SAMPLES.length;
  }
}

function smear(signal, delay) {
  const line = new Float32Array(delay);
  for (let i = 0; i < signal.length; i++) {
    const delayed = line[i % delay];
    line[i % delay] = signal[i] + delayed / 2;
    signal[i] = delayed - line[i % delay] / 2;
  }
}
