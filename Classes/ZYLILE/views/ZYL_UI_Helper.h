#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Skeleton;
class Sprite;
}  // namespace engine

// Small helpers for views. A null node gives the zero rectangle.
class ZYL_UI_Helper {
public:
    enum SpriteSource {
        kFromFile = 0,     // A picture among the assets.
        kFromFrame = 1,    // A frame of a loaded sheet.
        kFromRawFile = 2,  // A plain file-system path, read afresh every time.
    };

    ZYL_UI_Helper() = delete;

    // `source` is a SpriteSource. Null for every failure.
    static engine::Sprite* createSprite(const std::string& name, int source);

    static engine::Rect getNodeToWorldBox(const engine::Node* node);
    // A part of that box, given in fractions of it.
    static engine::Rect getNodeToWorldBox_lb_wh(const engine::Node* node, float left, float bottom, float width,
                                                float height);
    static engine::Rect getNodeToWorldBox_lb_rt(const engine::Node* node, float left, float bottom, float right,
                                                float top);
    static engine::Rect getWorldToNodeBox(const engine::Node* node, const engine::Rect& world);

    // The last movement's frames over the frame rate, multiplied (not divided) by the armature's speed.
    static float getArmatureAniDuration(const engine::Skeleton* armature, int frameRate);
};
