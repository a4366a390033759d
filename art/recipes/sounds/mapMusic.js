// The map's tune: an easy island stroll in F. Every section changes the lead and the weight of the band,
// and the fifth nearly falls silent, so that the ear gets a rest on each time round.

import { sound } from "../../jobs/sound.js";
import { arpeggio, bassLine, held, strummed } from "../../sound/accompaniment.js";
import { bass, bell, flute, harp, marimba, pizzicato, steelPan, strings, ukulele } from "../../sound/instruments.js";
import { BEATS_PER_BAR, chords, melody, rhythm, transposed } from "../../sound/notation.js";
import { bongo, conga, fingerSnap, kick, shaker } from "../../sound/percussion.js";
import { loop } from "../../sound/studio.js";

const SECTION_BARS = 8;

const THEME_CHORDS = "F | Am7 | Bb | C | F | Dm7";
const THEME = `A4:.5 C5 F5:1 A5:.5 G5 F5:1 | E5:1.5 C5:.5 E5:1 - | D5:.5 F5 Bb5:1 A5:.5 G5 F5:1 | G5:1.5 E5:.5 C5:1 - |
  A4:.5 C5 F5:1 A5:.5 G5 F5 A5 | C6:1.5 A5:.5 F5:1 D5`;

const QUESTION = {
  chart: chords(`${THEME_CHORDS} | Gm7 | C7`),
  tune: melody(`${THEME} | Bb5:.5 A5 G5:1 D5:.5 F5:1 G5:.5 | E5:1 G5:.5 C5:1.5 -:1`),
};
const ANSWER = {
  chart: chords(`${THEME_CHORDS} | Gm7 C7 | F`),
  tune: melody(`${THEME} | G5:.5 Bb5 D5:1 E5:.5 G5:1 E5:.5 | F5:3 -:1`),
  counter: melody("C4:2 A4 | G4 E4 | F4 D4 | E4:3 G4:1 | A4:2 C5 | A4 F4 | Bb4 G4 | A4:3 -:1"),
  echoes: melody("-:4 | -:2.5 A5:.5 C6 E6 | -:4 | -:2.5 G5:.5 C6 E6 | -:4 | -:4 | -:4 | -:1 A5:.5 C6 F6:2"),
};
const BRIDGE = {
  chart: chords("Bbmaj7 | C | Am7 | Dm7 | Gm7 | A7 | Dm7 G7 | C7"),
  tune: melody(`D5:2 F5:1 A5 | G5:3 E5:1 | C5:2 E5:1 G5 | F5:3 -:.5 D5 |
    Bb4:1 D5 F5 Bb5 | A5:1.5 G5:.5 E5:1 C#5 | D5 F5 B4 D5 | C5:3 -:1`),
};
const LAGOON = {
  chart: chords("Dm7 | Bbmaj7 | F | C | Dm7 | Bbmaj7 | Gm7 | A7"),
  tune: melody("-:1 A5 F5 E5:.5 F5 | D5:4 | -:1 C5 F5 G5:.5 A5 | G5:4 | -:1 A5 C6 A5 | F5:2 D5 | Bb5 G5 | E5:4"),
};
const HOMEWARD = {
  chart: chords("Dm | G7 | Bb | F | Gm7 | Am7 | Bb6 | C7"),
  tune: melody(`D5:.5 D5 - F5 A5:1 F5 | G5:.5 G5 - D5 B4:1 - | Bb4:.5 Bb4 - D5 F5:1 G5 | A5:.5 F5 - C5 A4:1 - |
    G4:.5 Bb4 D5 F5:1.5 -:1 | A4:.5 C5 E5 G5:1.5 -:1 | Bb4:.5 D5 F5 G5:1 F5:.5 D5:1 | E5:.5 D5 C5 Bb4 G4:1 -`),
};

/** The players, each with a fixed seat and level, for the section that starts `from` a beat. */
function band(track, from) {
  const player = (instrument, mix) => (notes, louder = 0) =>
    track.play(instrument, notes, { ...mix, from, level: mix.level + louder });
  const drummer = (drum, mix) => (pattern) => track.drum(drum, rhythm(pattern, SECTION_BARS), { ...mix, from });
  return {
    marimba: player(marimba, { level: 0, pan: -0.15, hall: 0.25 }),
    steelPan: player(steelPan, { level: -1, pan: 0.15, hall: 0.3 }),
    flute: player(flute, { level: -8, pan: 0.1, hall: 0.35 }),
    bell: player(bell, { level: -12, pan: 0.45, hall: 0.5 }),
    harp: player(harp, { level: -9, pan: -0.4, hall: 0.4 }),
    pizzicato: player(pizzicato, { level: -7, pan: -0.45, hall: 0.3 }),
    ukulele: player(ukulele, { level: -11, pan: 0.4, hall: 0.15 }),
    strings: player(strings, { level: -20, pan: -0.1, hall: 0.6 }),
    bass: player(bass, { level: -5, hall: 0 }),
    kick: drummer(kick, { level: -9, hall: 0 }),
    shaker: drummer(shaker, { level: -21, pan: -0.5, hall: 0.1 }),
    snap: drummer(fingerSnap, { level: -16, pan: 0.2, hall: 0.3 }),
    conga: drummer(conga, { level: -14, pan: -0.3, hall: 0.1 }),
    bongo: drummer(bongo, { level: -16, pan: 0.5, hall: 0.1 }),
  };
}

function stroll(play, chart) {
  play.bass(bassLine(chart, "x... x...", 1.2));
  play.ukulele(strummed(chart, "A3", "..x. ..xo"));
  play.shaker("xoxo xoxo");
}

function dance(play, chart) {
  play.bass(bassLine(chart, "x..o x.o.", 1));
  play.ukulele(strummed(chart, "A3", "o.xo .oxo"));
  play.shaker("xoxo xoxo");
  play.kick("x... x...");
  play.snap("..x. ..x.");
  play.conga(".... ..xo");
  play.bongo("...x .o..");
}

function settingOut(play) {
  stroll(play, QUESTION.chart);
  play.marimba(QUESTION.tune);
}

function underWay(play) {
  dance(play, ANSWER.chart);
  play.marimba(ANSWER.tune);
  play.bell(ANSWER.echoes);
  play.strings(ANSWER.counter, 4);
}

function openSky(play) {
  play.flute(BRIDGE.tune);
  play.harp(arpeggio(BRIDGE.chart, "F3", "xoxo xoxo", [0, 1, 2, 3, 4, 3, 2, 1]));
  play.strings(held(BRIDGE.chart, "A3"));
  play.bass(bassLine(BRIDGE.chart, "x... .o..", 1.8));
  play.shaker("o.xo o.xo");
  play.conga(".... ..o.");
}

function arrival(play) {
  dance(play, ANSWER.chart);
  play.steelPan(ANSWER.tune);
  play.flute(ANSWER.counter, -6);
  play.marimba(transposed(ANSWER.echoes, -12), -5);
}

function lagoon(play) {
  play.bell(LAGOON.tune, 7);
  play.harp(arpeggio(LAGOON.chart, "D3", "xoox oo..", [0, 2, 4, 5, 4, 3]));
  play.strings(held(LAGOON.chart, "F3"));
  play.bass(bassLine(LAGOON.chart, "o...", 3));
}

function homeward(play) {
  stroll(play, HOMEWARD.chart);
  play.flute(HOMEWARD.tune);
  play.pizzicato(arpeggio(HOMEWARD.chart, "F3", "x.o. x.oo", [0, 2, 1, 3, 2]));
  play.snap(".... ..x.");
  play.bongo("...o .x..");
}

const SECTIONS = [settingOut, underWay, openSky, arrival, lagoon, homeward];

const mapMusic = () => loop({ bars: SECTIONS.length * SECTION_BARS, tempo: 112, swing: 0.07 }, (track) => {
  SECTIONS.forEach((section, index) => section(band(track, index * SECTION_BARS * BEATS_PER_BAR)));
});

export default sound("music/bonus_game_dugeons_bg.mp3", mapMusic);
