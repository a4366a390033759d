/** Green is the main action, red closes and alerts, blue is utility, orange rewards, purple is the bars. */
export const COLORS = {
  green: { light: "#8fee2a", mid: "#3cbc10", dark: "#118208", glow: "#7bea25", outline: "#0a4a06" },
  red: { light: "#ff6a5a", mid: "#ec2236", dark: "#a30a25", glow: "#ff5a4a", outline: "#55040f" },
  blue: { light: "#4ccfff", mid: "#158cf0", dark: "#0a4fc0", glow: "#38c4ff", outline: "#062466" },
  purple: { light: "#c46cff", mid: "#8a2ae0", dark: "#5a14b0", glow: "#c661ff", outline: "#2a0660" },
  orange: { light: "#ffd23a", mid: "#ff9a10", dark: "#e55a00", glow: "#ffb830", outline: "#6a2400" },
  pink: { light: "#ff9ad0", mid: "#f0409a", dark: "#a8126a", glow: "#ff7ac0", outline: "#520634" },
  teal: { light: "#6af5e0", mid: "#12b8b0", dark: "#067078", glow: "#40eedd", outline: "#03363e" },
  dim: { light: "#6a58c0", mid: "#43309a", dark: "#281a6c", glow: "#4a34a8", outline: "#140a40" },
  grey: { light: "#a9a6c4", mid: "#716e92", dark: "#45425f", glow: "#8a87a8", outline: "#1e1c30" },
  black: { light: "#5c5a72", mid: "#2a283c", dark: "#100e1c", glow: "#46445e", outline: "#05040a" },
};

/** Gradients for the face of lettering, over its cap height. */
export const FACES = {
  gold: [[0, "#fffef0"], [0.45, "#ffee66"], [0.6, "#ffcc24"], [1, "#ffa60a"]],
  white: ["#fff", "#fff", "#bfe3ff"],
  cream: ["#fff", "#fff6d0", "#ffd977"],
  green: ["#f4ffd0", "#a6f53c", "#4cc914"],
};

export const GOLD_OUTLINE = "#3d1a02";

/** Everything that takes a colour takes a name from COLORS or an object of the same shape. */
export function shades(color) {
  const found = typeof color === "string" ? COLORS[color] : color;
  if (!found) throw new Error(`no colour named ${color}`);
  return { glow: found.light, ...found };
}
