function escaped(text) {
  return text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");
}

function element(value, numberTag, indent) {
  if (typeof value === "boolean") return `<${value}/>`;
  if (typeof value === "string") return `<string>${escaped(value)}</string>`;
  if (typeof value === "number") return `<${numberTag}>${value}</${numberTag}>`;
  if (Array.isArray(value)) return `<array>${value.map((item) => element(item, numberTag, indent)).join("")}</array>`;
  const inner = `${indent} `;
  const entries = Object.entries(value).map(
    ([key, item]) => `${inner}<key>${escaped(key)}</key>${element(item, numberTag, inner)}\n`,
  );
  return `<dict>\n${entries.join("")}${indent}</dict>`;
}

/** Property-list XML; every number is written as `numberTag`, "integer" or "real". */
export function encodePlist(root, numberTag) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(root, numberTag, "")}\n</plist>\n`;
}
