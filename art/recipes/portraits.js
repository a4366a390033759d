// The pictures that the local backend serves for the sample social account and its friends, named by social id.
import { picture } from "../jobs/picture.js";
import { place, sprite } from "../kit/canvas.js";
import { icon, PORTRAIT } from "../kit/icons.js";
import { fill, roundRect, verticalGradient } from "../kit/shapes.js";

const SIZE = 112;

const PEOPLE = {
  1000: { face: "1f9d1-1f3fd-200d-1f680", backdrop: ["#4ccfff", "#0a4fc0"] },
  1001: { face: "1f469-1f3fb", backdrop: ["#ff9ad0", "#c4207a"] },
  1002: { face: "1f468-1f3fe-200d-1f9b1", backdrop: ["#ffd23a", "#e55a00"] },
  1003: { face: "1f471-1f3fb-200d-2640-fe0f", backdrop: ["#5af0d0", "#0a7a8a"] },
  1004: { face: "1f9d4-1f3fc", backdrop: ["#8fee2a", "#118208"] },
  1005: { face: "1f469-1f3fe", backdrop: ["#b98aff", "#5424b8"] },
};

const portrait = ({ face, backdrop }) =>
  sprite(SIZE, SIZE, (g) => {
    roundRect(g, 0, 0, SIZE, SIZE, 14);
    fill(g, verticalGradient(g, -SIZE / 2, SIZE / 2, backdrop));
    place(g, icon(face, SIZE - 10, { ...PORTRAIT, filter: "brightness(1.02)" }), 0, 0, { shadow: true });
  });

export default Object.entries(PEOPLE).map(([id, person]) => picture(`portraits/${id}.png`, () => portrait(person)));
