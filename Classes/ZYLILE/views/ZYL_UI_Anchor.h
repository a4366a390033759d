#pragma once

#include "engine/core/Geometry.h"

struct ZYL_UI_Anchor {
    static constexpr engine::Vec2 LEFT_TOP{0, 1};
    static constexpr engine::Vec2 LEFT_MIDDLE{0, 0.5f};
    static constexpr engine::Vec2 LEFT_BOTTOM{0, 0};
    static constexpr engine::Vec2 BOTTOM_MIDDLE{0.5f, 0};
    static constexpr engine::Vec2 RIGHT_BOTTOM{1, 0};
    static constexpr engine::Vec2 RIGHT_MIDDLE{1, 0.5f};
    static constexpr engine::Vec2 RIGHT_TOP{1, 1};
    static constexpr engine::Vec2 TOP_MIDDLE{0.5f, 1};
    static constexpr engine::Vec2 CENTER{0.5f, 0.5f};
};

// The side of the square design area of a game that the framework runs.
inline constexpr float g_fMaxDesignedDimension = 2048;

// Measures for such a game's own views.
inline constexpr float g_UiDesign1080 = 1080;
inline constexpr float g_uiDesign720 = 720;
inline constexpr float g_uiTitleBgHeight = 120;
inline constexpr float g_uiBgHeight = 834;
inline constexpr float g_uiBgWidth = 674;
