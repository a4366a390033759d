// One request a process: a job cannot depend on what ran before it, and its canvases are freed when it ends.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { writeIfChanged } from "./files.js";

async function jobsOf(recipe) {
  const module = await import(pathToFileURL(recipe));
  return [module.default ?? []].flat(Infinity);
}

async function serve({ recipe, jobName, outDir, key, preview, framePattern }) {
  const jobs = await jobsOf(recipe);
  if (jobName === undefined) return jobs.map((job) => job.name);

  const baked = await jobs.find((job) => job.name === jobName).bake({ key, framePattern });
  const files = preview ? ((await baked.previews?.()) ?? baked.files) : baked.files;
  for (const [file, content] of Object.entries(files)) writeIfChanged(path.join(outDir, file), content);
  return { files: Object.keys(files), sheets: baked.sheets ?? [] };
}

process.send(await serve(JSON.parse(process.argv[2])), () => process.exit());
