import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { inflateSync } from "node:zlib";
import { bakeAssets } from "../baker/bakery.js";
import { frameClashes } from "../baker/clashes.js";
import { listFiles, writeIfChanged } from "../baker/files.js";
import { pack } from "../formats/packer.js";
import { blankImage } from "../formats/pixels.js";
import { flattenMovement } from "../formats/skeleton.js";
import { crc32, encodeTexture } from "../formats/texture.js";
import { range, seeded } from "../kit/math.js";
import { from } from "../kit/motion.js";

const KEY = [0x01020304, 0xa0b0c0d0, 0xffffffff, 7];

// Random ink inside a transparent margin.
function noisyImage(width, height, margin, random) {
  const image = blankImage(width + 2 * margin, height + 2 * margin);
  for (const y of range(height)) {
    const start = ((y + margin) * image.width + margin) * 4;
    image.data.set(range(width * 4).map(() => random(1, 256)), start);
  }
  return image;
}

function pixelAt({ width, data }, x, y) {
  return data.subarray((y * width + x) * 4, (y * width + x + 1) * 4).join();
}

test("packed frames are trimmed, intact, and bordered by their own edge", () => {
  const random = seeded(3);
  const side = () => Math.ceil(random(40));
  const images = new Map(range(40).map((index) => [`${index}`, noisyImage(side(), side(), index % 4, random)]));
  images.set("empty", blankImage(50, 20));

  const { atlas, frames } = pack(images);

  const { width, height, sourceWidth, sourceHeight } = frames.get("empty");
  assert.deepEqual([width, height, sourceWidth, sourceHeight], [0, 0, 50, 20]);
  images.delete("empty");
  for (const [name, image] of images) {
    const frame = frames.get(name);
    const margin = name % 4;
    assert.deepEqual([frame.left, frame.top, frame.sourceWidth], [margin, margin, frame.width + 2 * margin]);
    const inside = (at, size) => margin + Math.min(size - 1, Math.max(0, at));
    for (let y = -1; y <= frame.height; y++) {
      for (let x = -1; x <= frame.width; x++) {
        const expected = pixelAt(image, inside(x, frame.width), inside(y, frame.height));
        assert.equal(pixelAt(atlas, frame.x + x, frame.y + y), expected);
      }
    }
  }
});

test("a frame too large for a texture is refused", () => {
  assert.throws(() => pack(new Map([["wide", noisyImage(4095, 1, 0, seeded(1))]])), /do not fit/);
});

test("a texture of several bands reads back with its key", () => {
  const image = noisyImage(5, 300, 0, seeded(1));
  const file = encodeTexture(image, KEY);

  const [width, height, bandRows, checksum] = range(4).map((field) => file.readUInt32LE(4 + field * 4));
  const sizes = range(Math.ceil(height / bandRows)).map((band) => file.readUInt32LE(20 + band * 4));
  const body = file.subarray(20 + sizes.length * 4).map((byte, at) => byte ^ (KEY[(at >> 2) % 4] >>> ((at % 4) * 8)));
  let start = 0;
  const pixels = Buffer.concat(sizes.map((size) => inflateSync(body.subarray(start, (start += size)))));

  assert.deepEqual([file.toString("ascii", 0, 4), width, height], ["RWTX", 5, 300]);
  assert.ok(pixels.equals(image.data));
  assert.equal(checksum, crc32(body));
  assert.equal(crc32(Buffer.from("123456789")), 0xcbf43926);
});

test("a bone tree flattens parents first, and mistakes in it are refused", () => {
  const flat = (...bones) => JSON.parse(JSON.stringify(flattenMovement({ duration: 1, bones }).bones));
  const grow = [[0, 0, "out"], [1, 2]];
  assert.deepEqual(flat({ x: 1 }, { scale: from(0).to(1, 2, "out"), children: [[{ frame: "a.png" }]] }), [
    { x: 1 },
    { scaleX: grow, scaleY: grow },
    { parent: 1, frame: "a.png" },
  ]);
  for (const bone of [{ alpha: 1 }, { x: NaN }, { x: from(0, 1).to(0.5, 1) }, { x: from(0).to(1, 1, "bounce") }]) {
    assert.throws(() => flat(bone));
  }
});

test("sheets may share a frame name only if they are never loaded together", () => {
  const cases = [
    [[undefined, undefined], 1],
    [["machine", undefined], 1],
    [["machine", "map"], 1],
    [["machine", "machine"], 0],
  ];
  for (const [groups, clashes] of cases) {
    const sheets = groups.map((oneOf, index) => ({ name: `${index}`, oneOf, frames: ["same.png", `${index}.png`] }));
    assert.equal(frameClashes(sheets).length, clashes, `${groups}`);
  }
});

test("the baker redoes only what changed, clears away what is gone, and reports failures", async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "baker-test-"));
  const at = (file) => path.join(root, file);
  const recipe = (name, result) => `import { word } from "../${name}.js";
    export default { name: "${name}", bake: () => (${result}) };`;
  const bake = async (settings) => {
    const baked = [];
    const log = (line) => baked.push(line.split(" ")[1]);
    const folders = { artDir: root, assetDir: at("out"), resourceDir: at("tables") };
    await bakeAssets({ ...folders, key: KEY, only: /./, workers: 2, log, ...settings });
    return baked.sort();
  };

  try {
    writeIfChanged(at("package.json"), `{ "type": "module" }`);
    writeIfChanged(at("tables/xml/t.xml"), "<t/>");
    for (const name of ["a", "b"]) {
      writeIfChanged(at(`${name}.js`), `export const word = "${name}1";`);
      writeIfChanged(at(`recipes/${name}.js`), recipe(name, `{ files: { [word]: "x" } }`));
    }
    assert.deepEqual(await bake({ cacheDir: at("cache") }), ["a", "b"]);
    assert.deepEqual(await bake(), []);
    assert.deepEqual(await bake({ cacheDir: at("cache"), assetDir: at("other") }), []);
    assert.deepEqual(listFiles(at("other")), [".baked.json", "a1", "b1", "xml/t.xml"]);

    writeIfChanged(at("a.js"), `export const word = "a2";`);
    fs.rmSync(at("tables/xml/t.xml"));
    assert.deepEqual(await bake(), ["a"]);
    assert.deepEqual(listFiles(at("out")), [".baked.json", "a2", "b1"]);
    assert.deepEqual(await bake({ key: [1, 2, 3, 4] }), ["a", "b"]);

    writeIfChanged(at("b.js"), `export const word = "a2";`);
    await assert.rejects(bake(), /a2 is made twice/);
    writeIfChanged(at("recipes/b.js"), recipe("b", "process.exit(1)"));
    await assert.rejects(bake(), /b failed/);
    await assert.rejects(bake(), /b failed/);
  } finally {
    fs.rmSync(root, { recursive: true });
  }
});
