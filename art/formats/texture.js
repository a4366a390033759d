// The compressed texture of docs/asset-formats.md.
import { deflateSync } from "node:zlib";

const BAND_ROWS = 128;

const CRC_TABLE = Uint32Array.from({ length: 256 }, (_, byte) => {
  let crc = byte;
  for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  return crc;
});

// Node 18's zlib does not expose its own.
export function crc32(bytes) {
  let crc = ~0;
  for (let i = 0; i < bytes.length; i++) crc = CRC_TABLE[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
  return ~crc >>> 0;
}

function littleEndian(numbers) {
  const bytes = Buffer.alloc(numbers.length * 4);
  numbers.forEach((number, index) => bytes.writeUInt32LE(number, index * 4));
  return bytes;
}

export function encodeTexture({ width, height, data }, key) {
  const bandBytes = width * 4 * BAND_ROWS;
  const bands = [];
  for (let at = 0; at < data.length; at += bandBytes) bands.push(deflateSync(data.subarray(at, at + bandBytes)));
  const body = Buffer.concat(bands);
  const header = littleEndian([width, height, BAND_ROWS, crc32(body), ...bands.map((band) => band.length)]);
  const keyBytes = littleEndian(key);
  for (let i = 0; i < body.length; i++) body[i] ^= keyBytes[i % keyBytes.length];
  return Buffer.concat([Buffer.from("RWTX"), header, body]);
}
