// Buttons, reels, cards and picks: short, dry and quiet, because they are heard all the time.

import { sound } from "../../jobs/sound.js";
import { bell, marimba, timpani } from "../../sound/instruments.js";
import { hertzOf, keyOf, melody } from "../../sound/notation.js";
import { bubble, cymbal, fingerSnap, snare, thump, whoosh, woodBlock } from "../../sound/percussion.js";
import { noise } from "../../sound/signal.js";
import { LOUDNESS, effect } from "../../sound/studio.js";

const DRY = { hall: 0 };

const click = () => effect({ seconds: 0.1, loudness: LOUDNESS.tap }, (track) => {
  track.add(woodBlock(1047), DRY);
  track.add(bubble(440, 0.07), { ...DRY, level: -3 });
});

const pick = () => effect({ seconds: 0.2, loudness: LOUDNESS.action }, (track) => {
  track.add(bubble(392), DRY);
  track.play(marimba, melody("-:.04 C6"), { level: -8 });
});

const pegKnock = () => effect({ seconds: 0.2, loudness: LOUDNESS.tap }, (track) => {
  track.add(woodBlock(698));
  track.play(marimba, melody("F4"), { level: -12 });
});

const bubbling = () => effect({ seconds: 0.8, loudness: LOUDNESS.action }, (track) => {
  const random = noise(3);
  for (let i = 0; i < 13; i++) {
    const at = i * 0.046 + 0.012 * Math.abs(random());
    track.add(bubble(330 + 32 * i + 130 * random()), { at, level: 3 * random(), pan: 0.5 * random() });
  }
});

const autoSpinOn = () => effect({ seconds: 0.5, loudness: LOUDNESS.action }, (track) => {
  const notes = melody("C5:.11 G5");
  track.play(marimba, notes);
  track.play(bell, notes, { level: -3 });
});

const spin = () => effect({ seconds: 0.5, loudness: LOUDNESS.action - 2 }, (track) => {
  track.add(whoosh(0.46, 350, 2200));
  track.add(thump(131, 0.14), { ...DRY, level: -5 });
  for (let tooth = 0; tooth < 8; tooth++) {
    track.add(woodBlock(620 + 55 * tooth), { at: 0.065 * tooth ** 0.85, level: -7 - tooth, pan: tooth / 10 - 0.35 });
  }
});

const reelStop = () => effect({ seconds: 0.2, loudness: LOUDNESS.tap + 1 }, (track) => {
  track.add(thump(110, 0.2), DRY);
  track.add(woodBlock(392), { ...DRY, level: -2 });
  track.add(fingerSnap(1), { ...DRY, at: 0.02, level: -15 });
});

const drumRoll = () => effect({ seconds: 4, loudness: LOUDNESS.action + 3 }, (track) => {
  const strokes = 80;
  const rollSeconds = 3.4;
  const random = noise(5);
  const kettle = timpani(hertzOf(keyOf("C3")));
  for (let stroke = 0; stroke < strokes; stroke++) {
    const progress = stroke / strokes;
    const at = progress * rollSeconds + 0.004 * Math.abs(random());
    const level = -12 + 12 * progress + 1.5 * random();
    track.add(snare(stroke), { at, level, pan: stroke % 2 ? 0.15 : -0.15 });
    if (stroke % 3 === 0) track.add(kettle, { at, level: level - 11 });
  }
  track.add(cymbal(2).reverse(), { at: rollSeconds - 2, level: -8 });
});

const refusal = () => effect({ seconds: 0.4, loudness: LOUDNESS.action }, (track) => {
  track.play(marimba, melody("Bb3+E4:.13 G3+C#4"), DRY);
  track.add(thump(98, 0.2), { ...DRY, at: 0.13, level: -3 });
});

const cardFlip = () => effect({ seconds: 0.3, loudness: LOUDNESS.tap }, (track) => {
  track.add(whoosh(0.13, 1400, 4200), { ...DRY, level: -9, pan: -0.2 });
  track.add(fingerSnap(4), { at: 0.1, hall: 0.1 });
  track.add(thump(170, 0.07), { at: 0.105, level: -7 });
});

export default [
  sound("sound/btn-click.mp3", click),
  sound("sound.bundle/fx_5.mp3", click),
  sound("sound/game3_click.mp3", pick),
  sound("sound/game3_zhuangji.mp3", pegKnock),
  sound("sound/btn-qimao.mp3", bubbling),
  sound("sound/auto-spin-active.mp3", autoSpinOn),
  sound("sound/fx-spin.mp3", spin),
  sound("sound/reel-stop.mp3", reelStop),
  sound("sound/fx-reel-stop-drum-roll.mp3", drumRoll),
  sound("sound/fx-lock.mp3", refusal),
  sound("sound/deal_card.mp3", cardFlip),
];
