#pragma once

#include <cstdint>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

// The building blocks of every screen. Each add… function returns the node it added.

inline constexpr const char* kGoldFont = "fonts/font5.fnt";
inline constexpr const char* kSilverFont = "fonts/font6.fnt";
inline constexpr const char* kWhiteFont = "fonts/whitefont.fnt";

// ---- The screen

struct ScreenLayout {
    engine::Size window;
    engine::Size visible;  // The part of the window that the device shows.
    engine::Vec2 center;
    engine::Vec2 margin;  // The visible area's lower-left corner.
    float scale = 1;      // Of the bars along the edges: about 1 at 16:9, 0.78 at 4:3.
};
ScreenLayout screenLayout();

// ---- One-line makers

engine::Sprite* addSprite(engine::Node& parent, const std::string& frame, engine::Vec2 position, int z = 0);
// An image file in the middle of the window. Pass it through sceneImage or miniGameImage to have it released.
engine::Sprite* addBackdrop(engine::Node& parent, const std::string& file, float scale = 1.25f);
engine::BitmapLabel* addLabel(engine::Node& parent, const std::string& font, const std::string& text,
                              engine::Vec2 position, float scale = 1, int z = 0);

// A button's look: "ok.png", or {"ok.png", "ok_pressed.png"}.
struct ButtonFrames {
    ButtonFrames(const char* frame) : normal(frame) {}
    ButtonFrames(std::string frame) : normal(std::move(frame)) {}
    ButtonFrames(const char* frame, const char* pressedFrame) : normal(frame), pressed(pressedFrame) {}

    std::string normal;
    std::string pressed;
};
engine::Button* addButton(engine::Node& parent, const ButtonFrames& frames, engine::Vec2 position, int tag,
                          engine::Button::Handler handler, int z = 0);
// addButton(*panel, "btn_close.png", corner, kTagClose, this, &buyLayer::buttonPressed)
template <class Target, class Owner>
engine::Button* addButton(engine::Node& parent, const ButtonFrames& frames, engine::Vec2 position, int tag,
                          Target* target, void (Owner::*method)(engine::Button&, engine::TouchPhase), int z = 0) {
    engine::Button* button = addButton(parent, frames, position, tag, {}, z);
    button->setHandler<Owner>(target, method);
    return button;
}

// ---- Amounts

// Shows the amount with separators at half size, and smaller for each character beyond those that fit the box.
void showAmount(engine::Label& label, int64_t amount, int fittingCharacters);
// Gives the node this scale, or less when it would be wider than maxWidth.
void fitToWidth(engine::Node& node, float maxWidth, float scale = 1);

// ---- Pop-ups

inline constexpr int kDarkDim = 200;
inline constexpr int kLightDim = 150;
// Black, and larger than the window, so that it still covers a screen that is shifted or shaking.
engine::ColorLayer* addDimming(engine::Node& parent, int alpha = kDarkDim, int z = 0);

struct PopIn {
    float from = 0.85f;
    float to = 0.9f;
};
// Sets the starting scale and gives the action that springs to the final one.
engine::ActionPtr popIn(engine::Node& panel, PopIn scale = {});
// Makes `popup` swallow every touch, dims what is behind it and pops the panel in at the centre. Returns the dimming.
engine::ColorLayer* setUpPopup(engine::Node& popup, engine::Node& panel, PopIn scale = {});

// How pop-up buttons behave: they click as the finger comes down and act as it lifts. True when it is time to act.
//   if (!clickThenRelease(phase)) return;
bool clickThenRelease(engine::TouchPhase phase);

// ---- Notices

// Tells the player why something did not happen: a notice above every screen that stays until it is read, also through
// a change of scene. Logged as well.
void tellPlayer(const std::string& message);
