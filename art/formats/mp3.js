// Encodes with lame, and listens to the result before letting it into the game.

import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { RATE, fromDecibels, peakOf } from "../sound/signal.js";

const FULL_SCALE = 32767;
const QUIETEST_PEAK = FULL_SCALE * fromDecibels(-30);
const RAW_INPUT = ["-r", "-s", String(RATE / 1000), "--bitwidth", "16", "--signed", "--little-endian"];
const QUALITY = ["-m", "j", "-b", "192", "--resample", String(RATE / 1000), "--noreplaygain"];

const lame = (...options) => execFileSync("lame", ["--quiet", ...options], { maxBuffer: Infinity, stdio: "pipe" });

function interleaved([left, right]) {
  const samples = new Int16Array(2 * left.length);
  for (let i = 0; i < samples.length; i++) {
    const sample = (i % 2 ? right : left)[i >> 1];
    samples[i] = Math.round(FULL_SCALE * Math.max(-1, Math.min(1, sample)));
  }
  return samples;
}

function checkLevel(samples) {
  const peak = peakOf(samples);
  if (peak >= FULL_SCALE) throw new Error("the sound clips");
  if (peak < QUIETEST_PEAK) throw new Error("the sound is silent");
}

function checkDecoded(file, expectedSamples) {
  const decoded = new Int16Array(Uint8Array.from(lame("--decode", "-t", file, "-")).buffer);
  checkLevel(decoded);
  if (decoded.length !== expectedSamples) throw new Error("the sound changes length when decoded, so it cannot loop");
}

/** Two channels as an mp3 file's bytes. Throws if they clip or are silent, before or after. */
export function encodeMp3(channels) {
  // Through files, not pipes: lame seeks back to write the header that makes playback gapless.
  const folder = mkdtempSync(join(tmpdir(), "roamwell-sound-"));
  const [raw, mp3] = [join(folder, "mix.raw"), join(folder, "mix.mp3")];
  try {
    const samples = interleaved(channels);
    checkLevel(samples);
    writeFileSync(raw, samples);
    lame(...RAW_INPUT, ...QUALITY, raw, mp3);
    checkDecoded(mp3, samples.length);
    return readFileSync(mp3);
  } finally {
    rmSync(folder, { recursive: true });
  }
}
