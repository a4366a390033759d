import assert from "node:assert/strict";
import { test } from "node:test";
import { encodeMp3 } from "../formats/mp3.js";
import { bell, strings } from "../sound/instruments.js";
import { loudness } from "../sound/mastering.js";
import { melody } from "../sound/notation.js";
import { woodBlock } from "../sound/percussion.js";
import { TAU, peakOf, render } from "../sound/signal.js";
import { LOUDNESS, effect, loop } from "../sound/studio.js";

test("a sound that clips or is silent is refused", () => {
  const tone = (level) => [0, 1].map(() => render(0.3, (time) => level * Math.sin(TAU * 440 * time)));
  assert.ok(encodeMp3(tone(0.5)).length > 0);
  assert.throws(() => encodeMp3(tone(3)), /clips/);
  assert.throws(() => encodeMp3(tone(0.001)), /silent/);
  assert.throws(() => effect({ seconds: 0.1, loudness: LOUDNESS.tap }, () => {}), /silent/);
});

test("a mix comes out at its loudness however it was played, and a spike is held below full scale", () => {
  for (const level of [-40, 0, 20]) {
    const chime = (track) => track.play(bell, melody("C5:.1 G5"), { level });
    assert.ok(Math.abs(loudness(effect({ seconds: 0.5, loudness: LOUDNESS.reward }, chime)) - LOUDNESS.reward) < 0.5);
  }
  const knock = effect({ seconds: 0.5, loudness: -6 }, (track) => track.add(woodBlock(700)));
  assert.ok(knock.every((channel) => peakOf(channel) < 0.8));
});

test("a note that rings past the end of a loop carries on at its start without a jump", () => {
  for (const channel of loop({ bars: 1, tempo: 240 }, (track) => track.play(strings, melody("-:2 F3:4")))) {
    const opening = channel.subarray(0, 500);
    const steepest = peakOf(opening.subarray(1).map((sample, i) => sample - opening[i]));
    assert.ok(peakOf(opening) > 0.01);
    assert.ok(Math.abs(channel[0] - channel.at(-1)) < 1.5 * steepest);
  }
});

test("a bar that does not add up is refused", () => {
  assert.throws(() => melody("C4:2 D4 | E4:3"), /does not add up/);
});
