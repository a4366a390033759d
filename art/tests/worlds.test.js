import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { symbolFrames } from "../recipes/worlds/builders/symbols.js";
import winFrames from "../recipes/worlds/winFrames.js";

const WORLDS_DIR = new URL("../recipes/worlds/", import.meta.url);

function machinesOfTheTable() {
  const table = fs.readFileSync(new URL("../../Resources/xml/levelMes.xml", import.meta.url), "utf8");
  const fieldsOf = (record) => [...record.matchAll(/<(\w+)>(\d+)</g)].map(([, name, value]) => [name, Number(value)]);
  return table.split("<machine>").slice(1).map((record) => Object.fromEntries(fieldsOf(record)));
}

async function worlds() {
  const files = fs.readdirSync(WORLDS_DIR).filter((file) => file.endsWith(".js"));
  const modules = await Promise.all(files.map((file) => import(new URL(file, WORLDS_DIR))));
  return modules.flatMap(({ world }) => world ?? []);
}

// The reels take their row pitch from the pictures, so a difference would show as a broken grid and nowhere else.
test("every machine of the table is drawn in its shape", async () => {
  const drawn = await worlds();
  for (const [index, { reels, rows, plain, stack, letters }] of machinesOfTheTable().entries()) {
    const world = drawn.find(({ number }) => number === index + 1);
    assert.ok(world, `machine ${index + 1} has no art`);
    assert.deepEqual([world.reels, world.rows, world.stack, world.letters], [reels, rows, stack, letters], world.name);
    assert.equal(Object.keys(symbolFrames(world)).length, plain + stack + 3, world.name);
    assert.ok(winFrames.some(({ name }) => name === `res/play_fx_${rows}X${reels}`), `${world.name} has no win frame`);
  }
});
