/*
 * Runs a button through its springing in, idle pulse, press and release. The factories set the
 * picture and then call initButton(), which stores the base scale, hooks up the touches and starts
 * the pop-in. A touch that begins on the button sets m_pressed; only a release with that flag
 * still set reaches the callback, after which a short lock refuses new touches.
 */
#include "shell/buttonAni.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "shell/ui.h"

namespace act = engine::act;
namespace ease = engine::ease;

namespace {

// Of the base scale.
constexpr float kPopInFactor = 0.8f;
constexpr float kPulseFactor = 0.9f;
constexpr float kPressedFactor = 0.85f;

constexpr float kPopInSeconds = 1.5f;
constexpr float kPulseSeconds = 1.5f;
constexpr float kSpringBackSeconds = 1.0f;
constexpr float kLockSeconds = 0.1f;

}  // namespace

buttonAni* buttonAni::createWithFrameName(const std::string& frame, const std::string& pressedFrame, bool idlePulse,
                                          float scale) {
    auto* button = engine::make<buttonAni>();
    button->setFrame(frame);
    button->initButton(frame, pressedFrame, idlePulse, scale);
    return button->hasPicture() ? button : nullptr;
}

buttonAni* buttonAni::create(const std::string& file, const std::string& pressedFile, bool idlePulse, float scale) {
    auto* button = engine::make<buttonAni>();
    button->setImageFile(file);
    button->initButton(file, pressedFile, idlePulse, scale);
    return button->hasPicture() ? button : nullptr;
}

void buttonAni::initButton(const std::string& /*normal*/, const std::string& /*pressed*/, bool idlePulse, float scale) {
    m_idlePulse = idlePulse;
    m_baseScale = scale;
    listenToTouches({
        .began = [this](const engine::Touch& touch) { return onTouchBegan(touch); },
        .moved =
            [this](const engine::Touch& touch) {
                // Sliding off cancels the press for good: coming back under the finger does not
                // set m_pressed again.
                if (!isUnder(touch)) letGo();
            },
        .ended = [this](const engine::Touch&) { onTouchEnded(); },
        .cancelled = [this](const engine::Touch&) { letGo(); },
        .swallows = false,
    });
    // Must follow the storing of scale and pulse flag, which the animations read.
    initAnimation();
}

void buttonAni::initAnimation() {
    setScale(m_baseScale * kPopInFactor);
    run(act::sequence(
        {act::scaleTo(kPopInSeconds, m_baseScale, ease::elasticOut(0.15f)), act::call([this] { runAnimation(); })}));
}

void buttonAni::runAnimation() {
    if (!m_idlePulse) return;
    // One pulse takes 3 s: down to 0.9 of the base scale and back up.
    run(act::forever(act::sequence({act::scaleTo(kPulseSeconds, m_baseScale * kPulseFactor, ease::sineInOut),
                                    act::scaleTo(kPulseSeconds, m_baseScale, ease::sineInOut)})));
}

void buttonAni::buttonPressed(engine::Node* sender) {
    if (m_callback) m_callback(sender);
}

void buttonAni::setText(const std::string& font, const std::string& text, float scale) {
    addLabel(*this, font, text, contentSize().center(), scale);
}

void buttonAni::setPositionDirect(Direct corner) {
    const engine::Rect visible = engine::stage().visibleRect();
    // Half the button's size is kept from each edge, which fits a centred anchor: 100 wide in an
    // area from x = 0, it stands at x = 50.
    const float left = visible.x + width() / 2;
    const float right = visible.right() - width() / 2;
    const float bottom = visible.y + height() / 2;
    const float top = visible.top() - height() / 2;
    switch (corner) {
        case kTopLeft: setPosition(left, top); break;
        case kTopRight: setPosition(right, top); break;
        case kBottomLeft: setPosition(left, bottom); break;
        case kBottomRight: setPosition(right, bottom); break;
    }
}

bool buttonAni::isUnder(const engine::Touch& touch) const {
    // The bounding box is in the parent's coordinates, so the touch is converted to those and not
    // to the button's own.
    return boundingBox().contains(parent()->toLocal(touch.location));
}

bool buttonAni::onTouchBegan(const engine::Touch& touch) {
    if (m_locked) return false;
    if (isUnder(touch)) {
        // Ends a pop-in or pulse that would otherwise go on changing the scale during the press.
        stopAllActions();
        if (m_pressAnimation) setScale(m_baseScale * kPressedFactor);
        m_pressed = true;
    }
    // A touch beside the button is accepted as well, but leaves m_pressed false, so its release
    // does nothing.
    return true;
}

void buttonAni::onTouchEnded() {
    if (!m_pressed) return;
    // The button is still used after this call, so the callback must not destroy it at once. A
    // dialog stays for another 0.1 s.
    buttonPressed(this);
    letGo();
    m_locked = true;
    // Until this fires, onTouchBegan() refuses touches, so a quick second tap does not call the
    // owner again.
    once(kLockSeconds, &buttonAni::touchAgain);
}

void buttonAni::letGo() {
    // The exchange clears the flag even when press animation is off, and makes a repeated call
    // harmless.
    if (!std::exchange(m_pressed, false) || !m_pressAnimation) return;
    run(act::together(
        {act::scaleTo(kSpringBackSeconds, m_baseScale, ease::elasticOut(0.3f)), act::fadeIn(kSpringBackSeconds)}));
}
