// Drums and small noises. Those that take a seed sound slightly different for each.

import { decay, filteredNoise, noise, render, sine, struck } from "./signal.js";

/** A drum skin: the pitch drops onto `hertz` just after the hit. */
export function thump(hertz, seconds) {
  const skin = sine();
  return render(seconds, (time) => skin(hertz * (1 + 0.9 * decay(time, 0.08))) * decay(time, seconds));
}

export const kick = () => thump(58, 0.3);
export const conga = () => thump(196, 0.25);
export const bongo = () => thump(294, 0.16);

export function woodBlock(hertz) {
  return struck(hertz, 0.11, [[1, 0.7, 1], [1.58, 0.25, 0.5], [2.7, 0.18, 0.3], [4.3, 0.08, 0.15]]);
}

export function snare(seed) {
  const wires = filteredNoise(seed, "band", 0.6);
  const skin = sine();
  return render(0.24, (time) => 1.2 * wires(2800) * decay(time, 0.24) + 0.45 * skin(190) * decay(time, 0.13));
}

export function shaker(seed) {
  const beads = filteredNoise(seed, "band", 1.6);
  return render(0.11, (time) => 3 * beads(6500) * decay(time, 0.11), 0.012);
}

export function fingerSnap(seed) {
  const snap = filteredNoise(seed, "band", 2.5);
  return render(0.08, (time) => 4 * snap(2100) * decay(time, 0.08));
}

export function cymbal(seconds) {
  const wash = filteredNoise(7, "band", 0.9);
  const ring = filteredNoise(8, "band", 14);
  return render(seconds, (time) => (wash(7000) + 1.5 * ring(4300)) * decay(time, seconds * 1.2), 0.003);
}

/** A thin disc's modes are out of tune with each other and come in beating pairs. */
export function coin(seed) {
  const random = noise(seed);
  const modes = [[1, 0.4, 1], [1.012, 0.2, 0.9], [1.72, 0.25, 0.6], [2.33, 0.17, 0.45], [3.4, 0.1, 0.2]];
  return struck(2900 + 700 * random(), 0.3 + 0.12 * random(), modes, 0.0004);
}

/** A bubble's note rises as it nears the surface. */
export function bubble(hertz, seconds = 0.12) {
  const tone = sine();
  return render(seconds, (time) => tone(hertz * 4 ** (time / seconds)) * decay(time, seconds * 1.3), 0.003);
}

/** Rushing air that swells and fades while it glides between two frequencies. */
export function whoosh(seconds, fromHertz, toHertz) {
  const air = filteredNoise(fromHertz, "band", 2);
  return render(seconds, (time) => {
    const progress = time / seconds;
    return 3 * air(fromHertz * (toHertz / fromHertz) ** progress) * Math.sin(Math.PI * progress ** 0.7) ** 2;
  });
}
