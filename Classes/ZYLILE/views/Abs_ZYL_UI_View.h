#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

// Base of the screens that ZYL_Mgr_DynamicView builds by class name. A view is listed there while it is on the screen,
// and loses its notification listeners when it leaves. Overrides of init, onEnter and onExit call the base.
class Abs_ZYL_UI_View : public engine::Layer {
public:
    // The host sets these from its screen. Every view and every dialog takes the visible area as its size, from the
    // design area's corner: until it is set, a dialog has no size and blocks no touch.
    static inline engine::Size m_csVisibleArea;
    static inline engine::Vec2 m_ptVScenePoint;
    static inline float m_fAutoScale = 1;

    bool init() override;

    // The last two values mean whatever the game's own views agree on.
    virtual void changeSize(float w, float h, bool flag, float value);
    // Only the top view hears it, and only when no dialog is open.
    virtual void onKeyBack() {}
    virtual void doQuitEvent() {}
    virtual engine::Rect getGuideRect(const std::string& /*name*/) { return {}; }
    virtual void doCommand(const std::string& /*command*/, const std::vector<std::string>& /*arguments*/) {}

    // The factory fills these; the type is the class name that it is registered under.
    std::string m_strViewType;
    std::string m_strViewName;

protected:
    void onEnter() override;
    void onExit() override;
};
