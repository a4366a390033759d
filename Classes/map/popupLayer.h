#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "shell/ui.h"

// What the pop-ups share: a panel that springs in over the dimmed screen, and buttons that are told apart by their
// tags.
class popupLayer : public engine::Layer {
public:
    using Callback = std::function<void(engine::Object* popup)>;

protected:
    // From the top-right corner of a panel to its close button.
    static constexpr engine::Vec2 kCloseInset{22, 15};
    // For panels that are drawn at their full size.
    static constexpr PopIn kFullSizePopIn{.from = 0.9f, .to = 1};

    virtual void buttonPressed(engine::Button& sender, engine::TouchPhase phase) = 0;

    engine::Sprite& openPanel(const std::string& frame, PopIn scale = {});
    // The common panel, stretched.
    engine::Sprite& openPanel(engine::Size size);
    engine::Button* addTaggedButton(engine::Node& parent, const ButtonFrames& frames, engine::Vec2 position, int tag);
    void addCloseButton(engine::Node& panel, int tag, engine::Vec2 inset = kCloseInset);
    // Tells the opener, if it has set the callback, and then goes.
    void closeWith(const Callback& callback);
};

// Whether such a pop-up or dialog is open on the screen, or on one of its pop-ups.
template <class Popup>
bool holds(engine::Node& screen) {
    bool found = false;
    screen.forEachInDrawOrder([&found](engine::Node& node) { found = found || dynamic_cast<Popup*>(&node); });
    return found;
}
