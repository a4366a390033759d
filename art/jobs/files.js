/** A job that writes ready-made bytes: `make` returns (or resolves to) `{ "path/in/assets": bytes }`. */
export function files(name, make) {
  return { name, bake: async () => ({ files: await make() }) };
}
