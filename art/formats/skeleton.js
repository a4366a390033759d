// Turns movements, written as trees of bones, into the flat form of docs/asset-formats.md.
export const CHANNELS = ["x", "y", "rotation", "scaleX", "scaleY", "opacity"];

export const EASES = {
  linear: (share) => share,
  in: (share) => share * share,
  out: (share) => share * (2 - share),
  inOut: (share) => share * share * (3 - 2 * share),
  backOut: (share) => 1 + 2.70158 * (share - 1) ** 3 + 1.70158 * (share - 1) ** 2,
  step: () => 0,
};

function rounded(number) {
  if (!Number.isFinite(number)) throw new Error(`a keyframe holds ${number}`);
  return Math.round(number * 1000) / 1000;
}

function channelOf(track) {
  if (typeof track === "number") return rounded(track);
  const keys = Array.isArray(track) ? track : track.keys;
  return keys.map(([time, value, ease = "linear"], index) => {
    if (!EASES[ease]) throw new Error(`no ease named ${ease}`);
    if (index > 0 && rounded(time) <= rounded(keys[index - 1][0])) throw new Error(`key at ${time} s is out of order`);
    return [rounded(time), rounded(value), ...(ease === "linear" ? [] : [ease])];
  });
}

function addBones(flat, bones, parent) {
  for (const { children = [], scale, frame, frames, anchor, additive, ...channels } of bones.flat(Infinity)) {
    const bone = { parent, frame, frames: frames?.map(([time, name]) => [rounded(time), name]), anchor, additive };
    for (const [channel, track] of Object.entries({ scaleX: scale, scaleY: scale, ...channels })) {
      if (!CHANNELS.includes(channel)) throw new Error(`a bone has no property ${channel}`);
      if (track !== undefined) bone[channel] = channelOf(track);
    }
    addBones(flat, children, flat.push(bone) - 1);
  }
  return flat;
}

export function flattenMovement({ name = "0", duration, loop = false, events = [], bones }) {
  return { name, duration, loop, events, bones: addBones([], bones, undefined) };
}

export function framesUsedBy({ bones }) {
  return bones.flatMap(({ frame, frames = [] }) => [frame ?? [], frames.map(([, name]) => name)].flat());
}
