// The card gamble's loop: a tiptoeing bass in D minor over a heartbeat and a clock. It ends on the dominant,
// so it never sounds finished.

import { sound } from "../../jobs/sound.js";
import { arpeggio, held } from "../../sound/accompaniment.js";
import { bass, bell, pizzicato, strings } from "../../sound/instruments.js";
import { chords, melody, rhythm } from "../../sound/notation.js";
import { fingerSnap, kick, shaker, woodBlock } from "../../sound/percussion.js";
import { loop } from "../../sound/studio.js";

const BARS = 8;
const CHART = chords("Dm | Dm | Bb7 | A7 | Dm | Gm | Bb7 | A7");
const WALK = melody(`D2:.5 - F2 - A2 - F2 C#2 | D2 - F2 - A2 - D3 A2 | Bb2 - F2 - Ab2 - F2 Bb2 | A2 - E2 - G2 - E2 C#2 |
  D2 - F2 - A2 - F2 F#2 | G2 - Bb2 - D3 - Bb2 A2 | Bb2 - Ab2 - F2 - Ab2 Bb2 | A2 - G2 - E2 - C#2 -`);
const TUNE = melody(`-:1.5 G#4:.5 A4:1 D5 | F5:1.5 E5:.5 D5:2 | -:1.5 E5:.5 F5:1 Ab5 | E5:3 -:1 |
  -:1.5 G#5:.5 A5:1 F5 | Bb5:1.5 A5:.5 G5:2 | F5:1 D5 F5 Ab5 | A5 E5 C#5 -`);

const gambleMusic = () => loop({ bars: BARS, tempo: 105, swing: 0.14 }, (track) => {
  track.play(bass, WALK, { level: -3, hall: 0 });
  track.play(bell, TUNE, { level: -7, pan: 0.25, hall: 0.45 });
  track.play(pizzicato, arpeggio(CHART, "A3", "x.xo x.xo", [0, 2, 1]), { level: -7, pan: -0.4, hall: 0.3 });
  track.play(strings, held(CHART, "F3"), { level: -21, hall: 0.6 });
  track.drum(kick, rhythm("xo.. xo..", BARS), { level: -8, hall: 0 });
  track.drum(fingerSnap, rhythm(".x.x", BARS), { level: -15, pan: 0.3, hall: 0.4 });
  track.drum(shaker, rhythm("x.xo x.xo", BARS), { level: -23, pan: -0.5 });
  track.drum(() => woodBlock(1175), rhythm("xoxo", BARS), { level: -22, pan: 0.55 });
});

export default sound("music/double-win-bg.mp3", gambleMusic);
