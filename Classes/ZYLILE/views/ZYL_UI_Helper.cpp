/*
 * Makes sprites from several kinds of source and converts boxes and playing times for views. The
 * partial boxes are both worked out from the node's whole world box, so a null node leads to the
 * zero rectangle there too.
 */
#include "ZYLILE/views/ZYL_UI_Helper.h"

#include <cmath>
#include <filesystem>

#include "ZYLILE/network/ZYL_Mgr_NetImage.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Log.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"

using engine::Node;
using engine::Rect;
using engine::Sprite;

namespace {

constexpr float kMovementFramesPerSecond = 60;  // Movements are timed in seconds; this is what a frame of theirs means.

}  // namespace

Sprite* ZYL_UI_Helper::createSprite(const std::string& name, int source) {
    switch (source) {
        case kFromFile: {
            Sprite* sprite = Sprite::fromFile(name);
            // A sprite comes back even when it has no picture, so that failure has to be turned
            // into null here.
            return sprite->hasPicture() ? sprite : nullptr;
        }
        case kFromFrame:
            if (engine::frameCache().find(name)) return Sprite::fromFrame(name);
            engine::logLine("Invalid spriteFrameName: %s", name.c_str());
            return nullptr;
        case kFromRawFile: {
            std::error_code ignored;
            return ZYL_Mgr_NetImage::createLocalImage(std::filesystem::absolute(name, ignored));
        }
        default: return nullptr;
    }
}

Rect ZYL_UI_Helper::getNodeToWorldBox(const Node* node) {
    return node ? node->worldBox() : Rect();
}

Rect ZYL_UI_Helper::getNodeToWorldBox_lb_wh(const Node* node, float left, float bottom, float width, float height) {
    const Rect box = getNodeToWorldBox(node);
    return {box.x + box.width * left, box.y + box.height * bottom, box.width * width, box.height * height};
}

Rect ZYL_UI_Helper::getNodeToWorldBox_lb_rt(const Node* node, float left, float bottom, float right, float top) {
    // For a box 200 wide, 0.25 to 0.75 starts 50 from its left and is 100 wide.
    return getNodeToWorldBox_lb_wh(node, left, bottom, right - left, top - bottom);
}

Rect ZYL_UI_Helper::getWorldToNodeBox(const Node* node, const Rect& world) {
    return node ? node->toWorldTransform().inverse().apply(world) : Rect();
}

float ZYL_UI_Helper::getArmatureAniDuration(const engine::Skeleton* armature, int frameRate) {
    if (!armature || frameRate < 1) return 0;
    // Rounded, since seconds times 60 can narrowly miss a whole number.
    const float frames = std::round(armature->movementSeconds() * kMovementFramesPerSecond);
    // A movement of 0.5 seconds has 30 frames; at speed 2 and a frame rate of 30 that gives 2
    // seconds.
    return armature->speed() * frames / static_cast<float>(frameRate);
}
