/*
 * Turns the touches on a sprite into a pressed state and calls to a handler. The constructor
 * installs the touch listeners; they go through report, which stores the state that draw later
 * reads and then calls the handler. A menu item is the same button with a handler that passes on
 * only the Ended phase.
 */
#include "engine/widgets/Button.h"

#include "engine/assets/FrameCache.h"

namespace engine {
namespace {

// The channels are widened to int, so 255 * 4 does not overflow and gives 204. Alpha is kept, so
// pressing does not make the button more transparent.
Color darkened(Color color) {
    const auto dim = [](int channel) { return static_cast<uint8_t>(channel * 4 / 5); };
    return {dim(color.r), dim(color.g), dim(color.b), color.a};
}

}  // namespace

Button::Button() {
    // Asked again at each move and at the end, so a button that is hidden or disabled under the
    // finger ends in Cancelled.
    const auto isOn = [this](const Touch& touch) { return isLive() && hitTest(touch.location); };
    listenToTouches({
        .began =
            [this, isOn](const Touch& touch) {
                if (!isOn(touch)) return false;
                report(TouchPhase::Began, true);
                return true;
            },
        .moved = [this, isOn](const Touch& touch) { report(TouchPhase::Moved, isOn(touch)); },
        .ended = [this,
                  isOn](const Touch& touch) { report(isOn(touch) ? TouchPhase::Ended : TouchPhase::Cancelled, false); },
        .cancelled = [this](const Touch&) { report(TouchPhase::Cancelled, false); },
    });
}

Button* Button::create(const std::string& normalFrame, const std::string& pressedFrame) {
    auto* button = make<Button>();
    button->setFrames(normalFrame, pressedFrame);
    return button;
}

void Button::setFrames(const std::string& normalFrame, const std::string& pressedFrame) {
    setFrame(normalFrame);
    // Null makes draw darken the normal frame, so equal names still show a press.
    pressedFrame_ = pressedFrame.empty() || pressedFrame == normalFrame ? nullptr : frameCache().get(pressedFrame);
}

void Button::report(TouchPhase phase, bool pressed) {
    pressed_ = pressed;
    // A copy, because the handler may replace itself.
    if (const Handler handler = handler_) handler(*this, phase);
}

void Button::draw(Renderer& renderer, const Transform& toWorld) {
    if (pressed_ && pressedFrame_) return drawFrame(renderer, toWorld, *pressedFrame_, color());
    if (hasPicture()) drawFrame(renderer, toWorld, *frame(), pressed_ ? darkened(color()) : color());
}

MenuItem* MenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                           std::function<void(MenuItem&)> onChosen) {
    auto* item = make<MenuItem>();
    item->setImageFile(normalFile);
    // Checked before the handler is set; the caller has to test for null.
    if (!item->hasPicture()) return nullptr;
    if (!selectedFile.empty()) item->setPressedFrame(Sprite::fromFile(selectedFile)->frame());
    // The item is held as a plain pointer: it owns this handler, and a counted reference would
    // keep it alive forever.
    item->setHandler([item, chosen = std::move(onChosen)](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended && chosen) chosen(*item);
    });
    return item;
}

}  // namespace engine
