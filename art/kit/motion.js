// Keyframes for the channels of a bone. Times are seconds.
import { TAU, mix, range } from "./math.js";

class Track {
  constructor(keys) {
    this.keys = keys;
  }

  /** Arrives at `value` at `time`, by way of linear, in, out, inOut, backOut or step. */
  to(time, value, ease = "linear") {
    const [lastTime, lastValue] = this.keys.at(-1);
    return new Track([...this.keys.slice(0, -1), [lastTime, lastValue, ease], [time, value]]);
  }

  /** Stays as it is until `time`. */
  hold(time) {
    const [lastTime, lastValue] = this.keys.at(-1);
    return time > lastTime ? this.to(time, lastValue) : this;
  }
}

/** Starts a track: `from(0).to(0.4, 1, "backOut").hold(2).to(2.3, 0, "in")`. */
export function from(value, time = 0) {
  return new Track([[time, value]]);
}

/** Follows `valueAt(share)`, with the share going from 0 to 1 between the two times. */
export function sampled(start, end, steps, valueAt) {
  return new Track(range(steps + 1).map((step) => [mix(start, end, step / steps), valueAt(step / steps)]));
}

/** Swings between two values, seamlessly in a loop of that duration. `phase` is in cycles. */
export function wave(duration, low, high, { cycles = 1, phase = 0 } = {}) {
  const valueAt = (share) => mix(low, high, 0.5 - 0.5 * Math.cos((share * cycles + phase) * TAU));
  return sampled(0, duration, Math.ceil(cycles * 16), valueAt);
}

/** Rises from 0 to `peak` and sinks back. */
export function pulse(start, end, peak = 1) {
  return from(0, start).to((start + end) / 2, peak, "out").to(end, 0, "in");
}

/** For a bone's `frames`: goes round `names` between the two times. */
export function flipbook(names, start, end, perSecond, first = 0) {
  const count = Math.ceil((end - start) * perSecond);
  return range(count).map((step) => [start + step / perSecond, names[(first + step) % names.length]]);
}
