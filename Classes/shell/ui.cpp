/*
 * Builds the nodes that screens and pop-ups are made of. The add functions create a node and pass
 * it through place, which positions it and hands it to its parent, and then set what is special to
 * it. Pop-ups combine these parts: setUpPopup dims the background, centres the panel and runs the
 * action from popIn. Sizes are asked of the stage at each call, so nothing is remembered between
 * calls.
 */
#include "shell/ui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/MessageBox.h"
#include "shell/Tools.h"
#include "shell/audio.h"
#include "shell/counters.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kWideAspect = 1.77f;
constexpr float kAmountScale = 0.5f;
constexpr float kAmountShrink = 0.05f;
constexpr float kDimOverhang = 200;
constexpr Vec2 kDimOrigin{-130, 0};
constexpr float kPopInSeconds = 1.5f;
constexpr float kPopInPeriod = 0.16f;

template <class T>
T* place(Node& parent, T* child, Vec2 position, int z) {
    child->setPosition(position);
    return parent.addChild(child, z);
}

}  // namespace

ScreenLayout screenLayout() {
    const engine::Size window = engine::stage().windowSize();
    const engine::Rect visible = engine::stage().visibleRect();
    // Half of the difference in aspect ratio goes into the scale. At 4:3 that is 1 - (1.77 -
    // 1.333) / 2, about 0.78; a screen wider than 16:9 gets more than 1, such as 1.115 at 2:1.
    const float scale = 1 - (kWideAspect - visible.width / visible.height) / 2;
    return {window, visible.size(), window.center(), visible.origin(), scale};
}

engine::Sprite* addSprite(Node& parent, const std::string& frame, Vec2 position, int z) {
    return place(parent, engine::Sprite::fromFrame(frame), position, z);
}

engine::Sprite* addBackdrop(Node& parent, const std::string& file, float scale) {
    auto* backdrop = place(parent, engine::Sprite::fromFile(file), screenLayout().center, 0);
    backdrop->setScale(scale);
    return backdrop;
}

engine::BitmapLabel* addLabel(Node& parent, const std::string& font, const std::string& text, Vec2 position,
                              float scale, int z) {
    auto* label = place(parent, engine::BitmapLabel::create(font, text), position, z);
    label->setScale(scale);
    return label;
}

engine::Button* addButton(Node& parent, const ButtonFrames& frames, Vec2 position, int tag,
                          engine::Button::Handler handler, int z) {
    auto* button = place(parent, engine::Button::create(frames.normal, frames.pressed), position, z);
    button->setTag(tag);
    button->setHandler(std::move(handler));
    return button;
}

void showAmount(engine::Label& label, int64_t amount, int fittingCharacters) {
    label.setText(amountText(amount));
    const float scale = Tools::setFontScale(label.text(), kAmountScale, kAmountShrink, fittingCharacters);
    // Those even steps soon take off more than the box asks for, and would end in a label turned upside down.
    const float fittingShare = static_cast<float>(fittingCharacters) / static_cast<float>(label.text().size());
    // The floor shrinks in proportion to the text: 11 characters in a box for 8 give 0.5 * 8 / 11,
    // so the label stays at 0.36 or more. Capping the share at 1 keeps a short text from being
    // enlarged beyond half size.
    label.setScale(std::max(scale, kAmountScale * std::min(fittingShare, 1.0f)));
}

void fitToWidth(Node& node, float maxWidth, float scale) {
    // This takes width() as the unscaled width. A node 300 wide with a limit of 200 gets 0.67 at
    // scale 1, but keeps a scale of 0.5, as 150 fits.
    node.setScale(node.width() * scale > maxWidth ? maxWidth / node.width() : scale);
}

engine::ColorLayer* addDimming(Node& parent, int alpha, int z) {
    const engine::Size window = engine::stage().windowSize();
    // The alpha has to lie within 0 to 255; the cast wraps anything else, so 256 would come out as
    // 0 and dim nothing.
    const engine::Color black{0, 0, 0, static_cast<uint8_t>(alpha)};
    const engine::Size size{window.width + kDimOverhang, window.height + kDimOverhang};
    return place(parent, engine::make<engine::ColorLayer>(black, size), kDimOrigin, z);
}

engine::ActionPtr popIn(Node& panel, PopIn scale) {
    // The panel shrinks at once, but the action has to be run by the caller, or the panel stays at
    // the starting scale.
    panel.setScale(scale.from);
    return engine::act::scaleTo(kPopInSeconds, scale.to, engine::ease::elasticOut(kPopInPeriod));
}

engine::ColorLayer* setUpPopup(Node& popup, Node& panel, PopIn scale) {
    popup.swallowTouches();
    // Dimming and panel share z 0, so the dimming is added first to lie beneath the panel.
    engine::ColorLayer* dimming = addDimming(popup);
    place(popup, &panel, screenLayout().center, 0);
    panel.run(popIn(panel, scale));
    return dimming;
}

bool clickThenRelease(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) playClick();
    return phase == engine::TouchPhase::Ended;
}

void tellPlayer(const std::string& message) {
    engine::logLine("told the player: %s", message.c_str());
    engine::showMessageBox(message);
}
