#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"

namespace engine {

// Swallows the touches that begin on it, even at opacity 0, but not while it or an ancestor is hidden or its touch is
// switched off. A release outside it is reported as Cancelled. Without a pressed picture of its own it darkens.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button& sender, TouchPhase phase)>;

    Button();
    // Never null: a missing frame is reported and leaves the button empty.
    static Button* create(const std::string& normalFrame, const std::string& pressedFrame = "");

    void setFrames(const std::string& normalFrame, const std::string& pressedFrame = "");
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // The target is not held: it is normally an ancestor of the button.
    template <class Target>
    void setHandler(Target* target, void (Target::*method)(Button&, TouchPhase)) {
        setHandler([target, method](Button& sender, TouchPhase phase) { (target->*method)(sender, phase); });
    }
    // Whether it would take a touch, if nothing covers it.
    bool isLive() const { return isInScene() && isTouchEnabled() && isShown(); }

protected:
    void setPressedFrame(SpriteFrame* frame) { pressedFrame_ = frame; }
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void report(TouchPhase phase, bool pressed);

    Handler handler_;
    Ptr<SpriteFrame> pressedFrame_;
    bool pressed_ = false;
};

// A button made of picture files that only reports being chosen.
class MenuItem : public Button {
public:
    // Null when the normal picture cannot be loaded. The selected one may be "".
    static MenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                            std::function<void(MenuItem&)> onChosen);

    bool isEnabled() const { return isTouchEnabled(); }
    void setEnabled(bool enabled) { setTouchEnabled(enabled); }
};

// Holds menu items.
class Menu : public Layer {};

}  // namespace engine
