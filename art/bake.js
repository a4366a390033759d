// Bakes everything under recipes/ into the asset folder. See README.md.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { bakeAssets, bakePreviews } from "./baker/bakery.js";

const USAGE = `Usage: node bake.js [options] [PATTERN...]
Bakes the jobs whose inputs changed. A PATTERN (regular expression) limits it to matching recipe files.
  --out DIR         asset folder (default: build/assets)
  --key A,B,C,D     texture key (default: that of CMakeLists.txt)
  --preview         write viewable pictures to build/previews instead of assets
  --job PATTERN     with --preview: only the jobs whose name matches
  --frames PATTERN  with --preview: only the frames whose name matches
  --workers N       jobs at once (default: one a core)
ROAMWELL_BAKE_CACHE names a folder of finished jobs that several checkouts can share.`;

const artDir = path.dirname(fileURLToPath(import.meta.url));
const projectDir = path.dirname(artDir);

function defaultKey() {
  return fs.readFileSync(path.join(projectDir, "CMakeLists.txt"), "utf8").match(/ROAMWELL_TEXTURE_KEY "(.+?)"/)[1];
}

function parseKey(text) {
  const parts = text.split(",").map(Number);
  if (parts.length !== 4 || parts.some((part) => part !== part >>> 0)) {
    throw new Error(`the texture key must be four 32-bit numbers, not "${text}"`);
  }
  return parts;
}

async function main() {
  const [text, flag] = [{ type: "string" }, { type: "boolean" }];
  const { values, positionals } = parseArgs({
    options: { out: text, key: text, job: text, frames: text, workers: text, preview: flag, help: flag },
    allowPositionals: true,
  });
  if (values.help) return console.log(USAGE);

  const settings = {
    artDir,
    key: parseKey(values.key ?? defaultKey()),
    only: new RegExp(positionals.join("|")),
    workers: Math.max(1, Number(values.workers) || (os.availableParallelism?.() ?? os.cpus().length)),
    log: console.log,
  };
  if (values.preview) {
    const previewDir = path.join(projectDir, "build/previews");
    return bakePreviews({ ...settings, previewDir, jobPattern: values.job, framePattern: values.frames });
  }
  return bakeAssets({
    ...settings,
    assetDir: path.resolve(values.out ?? path.join(projectDir, "build/assets")),
    resourceDir: path.join(projectDir, "Resources"),
    cacheDir: process.env.ROAMWELL_BAKE_CACHE,
  });
}

main().catch((error) => {
  console.error(`bake: ${error.message}`);
  process.exitCode = 1;
});
