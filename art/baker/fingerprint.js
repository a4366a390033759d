import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const RELATIVE_IMPORT = /\b(?:from|import)\s*\(?\s*["'](\.\.?\/[^"']+)["']/g;

export function digest(...parts) {
  return createHash("sha256").update(JSON.stringify(parts)).digest("hex").slice(0, 32);
}

/** Returns a function that hashes a module together with everything it imports, at any depth. */
export function moduleHasher(rootDir) {
  const known = new Map();
  const describe = (file) => {
    if (!known.has(file)) {
      const source = fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "";
      const imports = [...source.matchAll(RELATIVE_IMPORT)].map((match) => path.resolve(path.dirname(file), match[1]));
      known.set(file, { hash: digest(path.relative(rootDir, file), source), imports });
    }
    return known.get(file);
  };
  return (entry) => {
    const reached = new Set([entry]);
    for (const file of reached) describe(file).imports.forEach((imported) => reached.add(imported));
    return digest([...reached].map((file) => describe(file).hash));
  };
}
