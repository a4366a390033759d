// The pop-ups that only the map opens: the shop poster, unlocking a world, and friends.
import { at, clipped, place, scene, sprite, withState } from "../../kit/canvas.js";
import { banner, button, buttonFrame, panel, recess, slab, well } from "../../kit/controls.js";
import { framed } from "../../kit/effects.js";
import { goldStar } from "../../kit/gold.js";
import { PORTRAIT, icon } from "../../kit/icons.js";
import { WHITE_TEXT, captionStyle, lettering, titleStyle, write } from "../../kit/lettering.js";
import { glow, rays, sparkle } from "../../kit/light.js";
import { shades } from "../../kit/palette.js";
import { ellipse, flood, roundRect, verticalGradient } from "../../kit/shapes.js";
import { coin, diamond } from "../../kit/treasure.js";
import { chest, coinHeap, gemHeap } from "../general/hoard.js";
import { TIGHT_SHADOW, mark } from "../general/marks.js";
import { figure, pairOfFriends } from "./people.js";

const GIFT = "1f381";

function paintBurst(g, y, radius, stretchY, color) {
  withState(g, {}, () => {
    g.translate(0, y);
    g.scale(1, stretchY);
    rays(g, 0, 0, radius, 18, color, { alpha: 0.4 });
    glow(g, 0, 0, radius * 0.7, color, { alpha: 0.45 });
  });
}

function shopPoster() {
  return sprite(860, 500, (g) => {
    place(g, panel(860, 500, { rim: 16, radius: 38, ornament: 0.9 }));
    paintBurst(g, 10, 390, 0.56, "#ffb848");
    write(g, "NEED MORE CREDITS?", 0, -164, 60, { ...titleStyle(60), maxWidth: 660, shadow: true });
    for (const [side, heap] of [[-1, coinHeap], [1, gemHeap]]) {
      at(g, side * 242, 104, { scale: 1.3 }, () => heap(g));
      for (const [x, y, size] of [[160, -66, 46], [236, -48, 36], [310, -76, 42], [344, -10, 30]]) {
        const piece = side < 0 ? coin(size) : diamond(size, size > 40 ? "blue" : "pink");
        place(g, piece, side * x, y, { rotation: side * x, shadow: TIGHT_SHADOW });
      }
    }
    place(g, chest("coins"), 0, 0, { scale: 1.08, shadow: true });
    sparkle(g, 56, -50, 22);
    place(g, buttonFrame(360, 88, "green", "GO TO SHOP", { size: 44, sparkle: true }), 0, 166);
  });
}

// The game writes a number 50 below the middle and a line 75 below it.
function unlockTile(emblem, stops, light) {
  return sprite(280, 196, (g) => {
    place(g, well(256, 186, 18, 4, stops));
    paintBurst(g, -30, 120, 0.52, light);
    place(g, emblem, 0, -26, { shadow: true });
    sparkle(g, -26, -52, 14);
  });
}

function portrait(code, color, size) {
  const { light, dark } = shades(color);
  return sprite(size + 20, size + 20, (g) => {
    place(g, button(size, size, size / 2, color, 7));
    clipped(g, () => ellipse(g, 0, 0, size / 2 - 4), () => {
      flood(g, verticalGradient(g, -size / 2, size / 2, [light, dark]));
      place(g, icon(code, size * 0.82, { ...PORTRAIT, filter: "", outlineWidth: 1.4 }), 0, size * 0.04);
    });
  });
}

// The connect button is centred 80 above the bottom.
function invitation() {
  return sprite(640, 440, (g) => {
    place(g, panel(640, 440));
    paintBurst(g, -44, 280, 0.5, "#70c8ff");
    place(g, banner("PLAY WITH FRIENDS", 410, 54, "red", 38), 0, -160, { shadow: true });
    place(g, portrait("1f468-1f3fe", "green", 104), -112, -52, { shadow: true });
    place(g, portrait("1f471-1f3fb", "pink", 104), 112, -52, { shadow: true });
    place(g, portrait("1f469-1f3fc", "blue", 128), 0, -56, { shadow: true });
    for (const side of [-1, 1]) place(g, icon(GIFT, 72), side * 222, -42, { rotation: side * 0.2, shadow: true });
    write(g, "Connect and get", 0, 30, 26, WHITE_TEXT);
    write(g, "1,000,000 credits", 0, 67, 42);
    for (const side of [-1, 1]) place(g, coin(40), side * 196, 67, { shadow: TIGHT_SHADOW });
  });
}

function friendsButton(width, height, color, words, state) {
  const face = (g) => {
    place(g, pairOfFriends(height * 0.48, color), height * 0.68 - width / 2, -1);
    write(g, words, height * 0.36, -1, height * 0.46, { ...captionStyle(color), maxWidth: width - height * 1.5 });
  };
  return buttonFrame(width, height, color, face, { state, sparkle: true });
}

// The player's picture and name take the top left, so the title keeps to the right of the middle.
function friendsPanel() {
  return scene(786, 560, (g) => {
    place(g, panel(786, 560, { rim: 13, ornament: 0 }), 393, 280);
    slab(g, 222, 89, 222, 38, ["#2a0e74", "#1d0852"]);
    recess(g, 393, 280, 740, 328, 14);
    place(g, banner("FRIENDS", 230, 52, "red", 40), 496, 62, { shadow: true });
    place(g, icon(GIFT, 62), 696, 70, { rotation: 0.15, shadow: true });
    for (const [x, heap] of [[140, coinHeap], [646, gemHeap]]) {
      at(g, x, 524, { scale: 0.8 }, () => heap(g));
    }
  });
}

function blankAvatar() {
  return sprite(56, 56, (g) =>
    clipped(g, () => roundRect(g, 0, 0, 56, 56, 6), () => {
      flood(g, verticalGradient(g, -28, 28, ["#7fd6fb", "#1f6ae0"]));
      place(g, figure(48, "blue", ["#fff", "#c8e4ff"]), 0, 5);
    }),
  );
}

function giftButton(color, word, code) {
  const face = (g) => {
    place(g, icon(code, 36, { outlineWidth: 1.3 }), 0, -10);
    write(g, word, 0, 14, 18, captionStyle(color));
  };
  return buttonFrame(88, 70, color, face, { radius: 16, rim: 4 });
}

function moreGifts() {
  return sprite(30, 30, (g) => {
    place(g, button(23, 23, 11.5, "red", 2.5));
    place(g, mark("plus", 4.5, 3.4, "red"));
  });
}

/** The frames `name`.png and, pressed, `name`_d.png. */
function withPressed(name, draw) {
  return { [`${name}.png`]: () => draw(), [`${name}_d.png`]: () => draw("pressed") };
}

export const popupFrames = {
  "jumptobuy.png": shopPoster,
  "title_unlocknewworld.png": () => framed(520, 60, lettering("UNLOCK NEW WORLD", 38, titleStyle(38)), { scale: 1 }),
  "level_unlock.png": () => unlockTile(goldStar(52), ["#3a1470", "#14063a"], "#ffb848"),
  "gem_unlock.png": () => unlockTile(diamond(112), ["#14288a", "#0a0c3a"], "#58c8ff"),
  "or_img.png": () => buttonFrame(62, 64, "red", (g) => write(g, "OR", 0, -1, 24, captionStyle("red"))),
  "facebookbg.png": invitation,
  "connectbut.png": () => friendsButton(320, 80, "green", "CONNECT"),
  "friendbg.png": friendsPanel,
  "facebooktiao.png": () => sprite(730, 86, (g) => slab(g, 0, 0, 722, 82)),
  "headbg1.png": () => framed(72, 72, well(62, 62, 9, 5), { scale: 1 }),
  "headbg.png": blankAvatar,
  "helpbg.png": () => giftButton("pink", "HELP", "1f496"),
  "takebg.png": () => giftButton("orange", "TAKE", GIFT),
  "takemescount.png": moreGifts,
  ...withPressed("askbut", (state) => buttonFrame(104, 60, "blue", "ASK", { size: 25, radius: 18, state })),
  ...withPressed("sendbut", (state) => buttonFrame(104, 60, "green", "SEND", { size: 25, radius: 18, state })),
  ...withPressed("invitebut", (state) => friendsButton(310, 72, "green", "INVITE FRIENDS", state)),
};
