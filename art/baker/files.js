import fs from "node:fs";
import path from "node:path";

/** Every file below `dir`, as sorted relative paths. */
export function listFiles(dir) {
  if (!fs.existsSync(dir)) return [];
  return fs
    .readdirSync(dir, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? listFiles(path.join(dir, entry.name)).map((file) => `${entry.name}/${file}`) : [entry.name],
    )
    .sort();
}

/** Replaces `file` in one step, so that a running game or another baker never reads half of it. */
export function writeIfChanged(file, content) {
  const bytes = Buffer.from(content);
  if (fs.existsSync(file) && bytes.equals(fs.readFileSync(file))) return;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const draft = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(draft, bytes);
  fs.renameSync(draft, file);
}

export function copyFiles(files, fromDir, toDir) {
  for (const file of files) writeIfChanged(path.join(toDir, file), fs.readFileSync(path.join(fromDir, file)));
}

/** The parsed file, or undefined when it is missing or damaged. */
export function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } catch {
    return undefined;
  }
}
