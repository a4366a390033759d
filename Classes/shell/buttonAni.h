#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

// The dialog's button: springs in, may pulse while idle, shrinks under the finger and calls its owner on release.
class buttonAni : public engine::Sprite {
public:
    enum Direct { kTopLeft = 0, kTopRight = 1, kBottomLeft = 2, kBottomRight = 3 };
    using Callback = std::function<void(engine::Node* button)>;

    // Null when the picture is missing. A press shows as a change of size, so the pressed picture is never used.
    static buttonAni* createWithFrameName(const std::string& frame, const std::string& pressedFrame, bool idlePulse,
                                          float scale);
    static buttonAni* create(const std::string& file, const std::string& pressedFile, bool idlePulse, float scale);
    void initButton(const std::string& normal, const std::string& pressed, bool idlePulse, float scale);

    // The target is not held: it is normally an ancestor of the button.
    template <class Target>
    void setCallbackFunc(Target* target, void (Target::*method)(engine::Node*)) {
        m_callback = target && method ? Callback(std::bind_front(method, target)) : Callback();
    }
    void buttonPressed(engine::Node* sender);

    void setText(const std::string& font, const std::string& text, float scale);
    void setDownAni(bool on) { m_pressAnimation = on; }
    void setDisPlayFrameName(const std::string& frame) { setFrame(frame); }
    // Into a corner of the visible area.
    void setPositionDirect(Direct corner);

private:
    void initAnimation();
    void runAnimation();
    void touchAgain() { m_locked = false; }

    bool isUnder(const engine::Touch& touch) const;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded();
    void letGo();

    Callback m_callback;
    float m_baseScale = 1;
    bool m_idlePulse = false;
    bool m_pressed = false;
    bool m_locked = false;
    bool m_pressAnimation = true;
};
