import { fork } from "node:child_process";
import { fileURLToPath } from "node:url";

export const WORKER_FILE = fileURLToPath(new URL("worker.js", import.meta.url));

function runWorker(request) {
  return new Promise((resolve, reject) => {
    // The same pixels on every machine: only the fonts we ship.
    const env = { ...process.env, DISABLE_SYSTEM_FONTS_LOAD: "1" };
    const worker = fork(WORKER_FILE, [JSON.stringify(request)], { env, execArgv: [] });
    worker.on("message", resolve);
    worker.on("error", reject);
    worker.on("close", () => reject(new Error(`${request.jobName ?? request.recipe} failed`)));
  });
}

/** Returns a function that hands a request to a worker process, at most `size` at a time. */
export function workerPool(size) {
  const waiting = [];
  let idle = size;
  return async (request) => {
    if (idle > 0) idle--;
    else await new Promise((resolve) => waiting.push(resolve));
    try {
      const start = Date.now();
      const reply = await runWorker(request);
      return { reply, seconds: (Date.now() - start) / 1000 };
    } finally {
      if (waiting.length > 0) waiting.shift()();
      else idle++;
    }
  };
}
