import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileClashes, frameClashes } from "./clashes.js";
import { copyFiles, listFiles, readJson, writeIfChanged } from "./files.js";
import { digest, moduleHasher } from "./fingerprint.js";
import { WORKER_FILE, workerPool } from "./pool.js";

// What the asset folder holds: { recipes: { file: { hash, files, sheets } }, resources: [file] }.
const LEDGER = ".baked.json";

/** Like Promise.all, but lets the others finish and reports every failure. */
async function finishAll(promises) {
  const outcomes = await Promise.allSettled(promises);
  const failures = outcomes.filter(({ status }) => status === "rejected");
  if (failures.length > 0) throw new Error(failures.map(({ reason }) => reason.message).join("\n"));
  return outcomes.map(({ value }) => value);
}

function findRecipes(artDir) {
  return listFiles(path.join(artDir, "recipes")).filter((file) => file.endsWith(".js"));
}

function filesOf(ledger) {
  return [...Object.values(ledger.recipes).flatMap((entry) => entry.files), ...ledger.resources];
}

/** The folder `hash` of the store, which `fill` makes if nobody has. It appears whole or not at all. */
async function stored(storeDir, hash, fill) {
  const dir = path.join(storeDir, hash);
  if (!fs.existsSync(dir)) {
    const draft = fs.mkdtempSync(`${dir}.draft-`);
    try {
      fs.writeFileSync(path.join(draft, "result.json"), JSON.stringify(await fill(draft)));
      fs.renameSync(draft, dir);
    } catch (error) {
      if (!fs.existsSync(dir)) throw error; // Otherwise another baker was quicker.
    } finally {
      fs.rmSync(draft, { recursive: true, force: true });
    }
  }
  return { dir, result: readJson(path.join(dir, "result.json")) };
}

async function bakeRecipe(recipe, hash, { ask, storeDir, assetDir, key, log }) {
  const { result: jobNames } = await stored(storeDir, hash, async () => (await ask({ recipe })).reply);
  const results = await finishAll(
    jobNames.map(async (jobName) => {
      const { dir, result } = await stored(storeDir, digest(hash, jobName), async (outDir) => {
        const { reply, seconds } = await ask({ recipe, jobName, outDir, key });
        log(`baked ${jobName} (${seconds.toFixed(1)} s)`);
        return reply;
      });
      copyFiles(result.files, dir, assetDir);
      return result;
    }),
  );
  return { hash, files: results.flatMap(({ files }) => files), sheets: results.flatMap(({ sheets }) => sheets) };
}

function recipeHasher(artDir, key) {
  const hashModule = moduleHasher(artDir);
  const common = digest(key, hashModule(path.join(artDir, "package-lock.json")), hashModule(WORKER_FILE));
  return (recipe) => digest(common, hashModule(recipe));
}

/** Brings `assetDir` up to date with the recipes that match `only`, and with the hand-written resources. */
export async function bakeAssets({ artDir, assetDir, resourceDir, cacheDir, key, only, workers, log }) {
  const before = readJson(path.join(assetDir, LEDGER)) ?? { recipes: {}, resources: [] };
  const after = { recipes: {}, resources: listFiles(resourceDir) };
  const storeDir = cacheDir || fs.mkdtempSync(path.join(os.tmpdir(), "roamwell-bake-"));
  fs.mkdirSync(storeDir, { recursive: true });
  const context = { ask: workerPool(workers), storeDir, assetDir, key, log };
  const hashRecipe = recipeHasher(artDir, key);

  const refresh = async (name) => {
    const entry = (after.recipes[name] = before.recipes[name] ?? { files: [], sheets: [] });
    if (!only.test(name)) return;
    const recipe = path.join(artDir, "recipes", name);
    const hash = hashRecipe(recipe);
    if (entry.hash === hash && entry.files.every((file) => fs.existsSync(path.join(assetDir, file)))) return;
    entry.hash = undefined; // A failure may leave its files half old and half new.
    after.recipes[name] = await bakeRecipe(recipe, hash, context);
  };

  try {
    copyFiles(after.resources, resourceDir, assetDir);
    await finishAll(findRecipes(artDir).map(refresh));
  } finally {
    const wanted = new Set(filesOf(after));
    for (const file of filesOf(before)) if (!wanted.has(file)) fs.rmSync(path.join(assetDir, file), { force: true });
    writeIfChanged(path.join(assetDir, LEDGER), JSON.stringify(after));
    if (!cacheDir) fs.rmSync(storeDir, { recursive: true });
  }

  const sheets = Object.values(after.recipes).flatMap((entry) => entry.sheets);
  const clashes = [...fileClashes(filesOf(after)), ...frameClashes(sheets)];
  if (clashes.length > 0) throw new Error(clashes.join("\n"));
}

/** Draws the matching jobs afresh as pictures to look at. */
export async function bakePreviews({ artDir, previewDir, key, only, jobPattern = "", framePattern, workers, log }) {
  const ask = workerPool(workers);
  const previewRecipe = async (name) => {
    const recipe = path.join(artDir, "recipes", name);
    const previewJob = async (jobName) => {
      const { reply, seconds } = await ask({ recipe, jobName, outDir: previewDir, key, framePattern, preview: true });
      for (const file of reply.files) log(`${path.join(previewDir, file)} (${seconds.toFixed(1)} s)`);
    };
    const { reply: jobNames } = await ask({ recipe });
    await finishAll(jobNames.filter((jobName) => jobName.match(jobPattern)).map(previewJob));
  };
  await finishAll(findRecipes(artDir).filter((name) => only.test(name)).map(previewRecipe));
}
