// Coins, jingles and fanfares. All lie in or next to F major, the map's key, so they agree when they overlap.

import { sound } from "../../jobs/sound.js";
import { bass, bell, brass, harp, marimba, steelPan, strings, timpani } from "../../sound/instruments.js";
import { melody, transposed } from "../../sound/notation.js";
import { coin, cymbal, snare } from "../../sound/percussion.js";
import { noise } from "../../sound/signal.js";
import { LOUDNESS, effect } from "../../sound/studio.js";

/** Coins that fall thickly at first and thin out; each bounces once. */
function pourCoins(track, { count, seconds, start = 0, level = 0 }) {
  const random = noise(count);
  for (let i = 0; i < count; i++) {
    const progress = (i + (i && 0.45 * random())) / count;
    const at = start + seconds * progress ** 1.3;
    const fall = { at, level: level - 6 * progress + 3 * random(), pan: 0.7 * random() };
    const clink = coin(count + i);
    track.add(clink, fall);
    track.add(clink, { ...fall, at: at + 0.06 + 0.02 * random(), level: fall.level - 8 });
  }
}

/** A marimba with a bell an octave above it. */
function chime(track, text, level = 0) {
  track.play(marimba, melody(text), { level, pan: -0.2 });
  track.play(bell, transposed(melody(text), 12), { level: level - 5, pan: 0.25, hall: 0.35 });
}

function fanfare(track, { trumpets, horns, drums }) {
  track.play(brass, melody(trumpets), { pan: 0.15, hall: 0.3 });
  track.play(brass, melody(horns), { level: -6, pan: -0.3, hall: 0.3 });
  track.play(timpani, melody(drums), { level: -3 });
}

const smallWin = () => effect({ seconds: 1, loudness: LOUDNESS.reward - 2 }, (track) => {
  chime(track, "F5:.08 A5 C6");
  pourCoins(track, { count: 8, seconds: 0.6, level: -4 });
});

const coinShower = () => effect({ seconds: 2, loudness: LOUDNESS.reward }, (track) => {
  pourCoins(track, { count: 52, seconds: 1.65 });
  track.play(marimba, melody("F4:.09 A4 C5 F5 A5 C6 F5+A5"), { level: -1 });
});

const goldRustle = () => effect({ seconds: 1.2, loudness: LOUDNESS.action }, (track) => {
  pourCoins(track, { count: 24, seconds: 0.85, level: -4 });
  track.play(harp, melody("F5:.06 G5 A5 C6 D6 F6"), { hall: 0.4 });
});

const twinkle = () => effect({ seconds: 0.6, loudness: LOUDNESS.action }, (track) => {
  track.play(bell, melody("C6:.055 F6 A6 G6 C7"), { hall: 0.4 });
});

const fiveOfAKind = () => effect({ seconds: 2, loudness: LOUDNESS.reward + 1 }, (track) => {
  const steps = "F4:.2 A4 C5 D5 F5:.7";
  chime(track, steps);
  track.play(brass, melody(steps), { level: -4 });
  track.play(brass, melody("-:.8 F3+A4+C5:.7"), { level: -9, pan: -0.3 });
  track.play(bell, melody("-:1 A6:.08 C7 F7"), { level: -14, hall: 0.5 });
  track.add(cymbal(1.2), { at: 0.8, level: -12 });
});

const bigWin = () => effect({ seconds: 2.5, loudness: LOUDNESS.fanfare - 1 }, (track) => {
  fanfare(track, {
    trumpets: "C5:.12 C5 C5 F5:.36 C5:.18 F5 A5:1",
    horns: "E4+G4:.12 E4+G4 E4+G4 F4+A4:.36 E4+G4:.18 A4+C5 F3+F4+C5:1",
    drums: "C3:.36 F2:.36 C3:.36 F2",
  });
  track.add(cymbal(1.4), { at: 1.08, level: -8 });
  track.play(bell, melody("-:1.08 F6:.09 A6 C7 A6 F6 A6 C7"), { level: -12, hall: 0.4 });
  pourCoins(track, { count: 14, start: 1.1, seconds: 1, level: -13 });
});

const megaWin = () => effect({ seconds: 2.6, loudness: LOUDNESS.fanfare }, (track) => {
  fanfare(track, {
    trumpets: "C5:.1 F5 G5 A5:.3 Ab5:.1 Ab5 Ab5 Bb5 Bb5 Bb5 A5+C6:1.05",
    horns: "A4:.1 C5 E5 F3+F4+C5:.3 Db4+F4+Db5 Eb4+G4+Eb5 F3+C4+A4+F5:1.05",
    drums: "C3:.1 C3 C3 F2:.3 Db3 Eb3 F2:.15 C3 F2",
  });
  track.play(bass, melody("-:.3 F2 Db2 Eb2 F2:1"), { level: -5 });
  for (let stroke = 0; stroke < 12; stroke++) track.add(snare(stroke), { at: 0.6 + stroke / 20, level: stroke - 20 });
  track.add(cymbal(1), { at: 0.3, level: -11, pan: -0.4 });
  track.add(cymbal(1.4), { at: 1.2, level: -5, pan: 0.4 });
  track.play(bell, melody("-:1.2 F5:.06 A5 C6 F6 A6 C7 F7 C7 A6 C7 F7"), { level: -11, hall: 0.4 });
  pourCoins(track, { count: 28, start: 1.2, seconds: 1.1, level: -11 });
});

const congratulation = () => effect({ seconds: 2, loudness: LOUDNESS.reward + 1 }, (track) => {
  const tune = "A4:.13 C5 F5:.26 D5:.13 F5 G5 E5 F5+A5";
  chime(track, tune);
  track.play(steelPan, melody(tune), { level: -4 });
  track.play(bass, melody("F2:.26 A2 Bb2 C3 F2:.6"), { level: -5 });
  track.play(brass, melody("-:.52 Bb3+F4:.26 C4+G4 C4+F4+A4:.55"), { level: -11 });
  track.add(cymbal(0.9), { at: 1.04, level: -14 });
});

const levelUp = () => effect({ seconds: 2.5, loudness: LOUDNESS.reward + 1 }, (track) => {
  track.play(harp, melody("Bb3:.055 D4 F4 Bb4 D5 F5 C4 E4 G4 C5 E5 G5 Bb5 C6"), { level: -3, pan: -0.3, hall: 0.4 });
  fanfare(track, { trumpets: "-:.8 C5:.13 E5 F5:.9", horns: "-:.8 G4:.13 Bb4 F3+C4+A4:.9", drums: "-:.8 C3:.26 F2" });
  track.play(strings, melody("-:.8 F4+C5+A5:1"), { level: -10 });
  track.add(cymbal(1).reverse(), { at: 0.06, level: -14 });
  track.play(bell, melody("-:1.06 F6:.11 C6 A6 F6 C7 A6 F7"), { level: -9, pan: 0.3, hall: 0.5 });
});

const rightGuess = () => effect({ seconds: 0.8, loudness: LOUDNESS.reward }, (track) => {
  chime(track, "A4:.08 C5 F5+A5");
  track.play(brass, melody("-:.16 F4+A4+C5:.28"), { level: -9 });
});

const wrongGuess = () => effect({ seconds: 1, loudness: LOUDNESS.reward - 3 }, (track) => {
  const fall = melody("F4:.16 E4 Eb4 D4:.38");
  track.play(brass, fall);
  track.play(marimba, transposed(fall, -12), { level: -3 });
});

const slotLanded = () => effect({ seconds: 1.5, loudness: LOUDNESS.reward }, (track) => {
  chime(track, "C5:.1 F5 A5 F5 A5 C6 A5+C6:.2 F5+A5+C6");
  track.play(bass, melody("F2:.3 C3 F3:.5"), { level: -6 });
});

export default [
  sound("sound/fx-coin-add.mp3", smallWin),
  sound("sound/coins-drop.mp3", coinShower),
  sound("sound/fx-gold-huahua.mp3", goldRustle),
  sound("sound/exp-appear.mp3", twinkle),
  sound("sound/five-of-kind.mp3", fiveOfAKind),
  sound("sound/big-win.mp3", bigWin),
  sound("sound/mega-win.mp3", megaWin),
  sound("sound/fx-congratulation.mp3", congratulation),
  sound("sound/fx-new-star-earned.mp3", levelUp),
  sound("sound/double-win-win.mp3", rightGuess),
  sound("sound/double-win-fail.mp3", wrongGuess),
  sound("sound/game3_win.mp3", slotLanded),
];
