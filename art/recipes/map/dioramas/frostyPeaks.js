import { clipped, memoize, onInk, place, sprite } from "../../../kit/canvas.js";
import { sparkle } from "../../../kit/light.js";
import { range, seeded } from "../../../kit/math.js";
import { fill, polygon, polyline, radialGradient, stroke, verticalGradient } from "../../../kit/shapes.js";
import { groundShadow, hover, opening, peak, pond, SHADED, solid, specks, stand } from "./parts.js";

const ICE = ["#9ac8ff", "#4a7ae0", "#5a68c8"];

function paintAurora(g) {
  const curtain = sprite(350, 150, (layer) => {
    for (let x = -164; x < 164; x += 2) {
      const hem = 34 + 20 * Math.sin(x / 42) + (x * x) / 900;
      const top = hem - 78 - 12 * Math.sin(x / 7);
      layer.globalAlpha = Math.min(1, (166 - Math.abs(x)) / 50);
      layer.fillStyle = verticalGradient(layer, top, hem, ["#c060ff00", "#c070ff90", [0.85, "#6affc0"], "#e0fff000"]);
      layer.fillRect(x, top, 2, hem - top);
    }
  });
  place(g, curtain, 0, -202, { blur: 1.5 });
}

function paintMountain(g, x, width, height, seed) {
  const random = seeded(seed);
  const dress = (mould) => {
    const jag = (step) => [(step / 16 - 0.5) * width, -height * random(0.44, 0.52) - (step % 2) * 22];
    polygon(mould, [[-width, -height - 9], ...range(17).map(jag), [width, -height - 9]]);
    fill(mould, "#f4fbff");
  };
  place(g, peak(width, height, ICE, seed, { dress }), x, -8 - height / 2, SHADED);
}

const fir = memoize(() => {
  const bough = (width) =>
    solid(width + 6, 48, 6, (g) => {
      polyline(g, [[-width / 2, 14], [0, -20], [width / 2, 14]]);
      g.quadraticCurveTo(0, 28, -width / 2, 14);
      fill(g, verticalGradient(g, 0, 22, ["#20b080", "#0a5a50"]));
      const drift = range(7).map((step) => [(step / 6 - 0.5) * width, step % 2 ? 13 : 6]);
      polygon(g, [[-width, -24], ...drift, [width, -24]]);
      onInk(g, () => fill(g, "#f4fbff"));
    }, { edge: "#10305a", shine: 0.1, strength: 0.5 });
  return sprite(76, 110, (g) => [66, 52, 36].forEach((width, level) => place(g, bough(width), 0, 26 - level * 25)));
});

function paintIgloo(g, x, foot, radius) {
  const dome = () => {
    g.beginPath();
    g.arc(x, foot, radius, Math.PI, 0);
    g.ellipse(x, foot, radius, 9, 0, 0, Math.PI);
  };
  groundShadow(g, x + 4, foot + 4, radius * 1.5);
  dome();
  fill(g, radialGradient(g, x - radius * 0.35, foot - radius * 0.7, radius * 1.5, ["#fff", "#d8eeff", "#6a98e0"]));
  stroke(g, "#20408a", 1.4);
  clipped(g, dome, () => {
    for (const course of range(4)) {
      const y = foot - course * 14;
      g.beginPath();
      g.ellipse(x, y - 14, radius, 9, 0, 0, Math.PI);
      for (let across = (course % 2) * 11 - 66; across < radius; across += 22) {
        g.moveTo(x + across, y + 8);
        g.lineTo(x + across * 0.9, y - 6);
      }
      stroke(g, "#4a80d070", 1.2);
    }
  });
  opening(g, x, foot + 8, 28, 33);
}

function paintBehind(g) {
  paintAurora(g);
  paintMountain(g, -80, 170, 160, 3);
  paintMountain(g, 88, 156, 142, 8);
  paintMountain(g, 4, 270, 226, 5);
}

function paint(g) {
  for (const [x, y, scale] of [[-112, -62, 0.9], [-146, -44, 0.85], [142, -50, 1]]) {
    place(g, fir(), x, y, { scale, ...SHADED });
  }
  paintIgloo(g, 0, -4, 54);
  pond(g, 46, 24, 44, 10, ["#48a8f0", "#b8f4ff"]);
  stand(g, "26c4", 92, -98, 28);
  stand(g, "1f427", 66, 108, 26);
  hover(g, "2744", 38, 132, -176, { filter: "brightness(2)", outline: "#4a7ae0" });
  specks(g, [0, -140, 320, 200], 22, "#ffffff", 3);
  sparkle(g, 0, -234, 17, "#d0f4ff");
}

export const frostyPeaks = {
  name: "FROSTY PEAKS", ribbon: "blue",
  ground: ["#ffffff", "#b0d8fa"], rock: ["#b8f0ff", "#4a68d8"], paintBehind, paint,
};
