/**
 * Frame names are global in the game, so two sheets may share one only if they are never loaded together, which they
 * declare with the same `oneOf`. Returns a message for each clash.
 */
export function frameClashes(sheets) {
  const owners = new Map();
  const clashes = [];
  for (const sheet of sheets) {
    for (const frame of sheet.frames) {
      const earlier = owners.get(frame) ?? [];
      const rival = earlier.find((other) => !sheet.oneOf || other.oneOf !== sheet.oneOf);
      if (rival) clashes.push(`frame ${frame} is in both ${rival.name} and ${sheet.name}`);
      owners.set(frame, [...earlier, sheet]);
    }
  }
  return clashes;
}

/** A message for each file that is listed more than once. */
export function fileClashes(files) {
  return files.filter((file, index) => files.indexOf(file) !== index).map((file) => `${file} is made twice`);
}
