#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

// One number of a bone over time.
struct Channel {
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<Ease> ease = Ease{};  // On the way to the next key; none holds the value until then.
    };

    std::vector<Key> keys;  // At least one, in rising time.

    float at(float time) const;
};

struct Bone {
    struct Picture {
        float time = 0;
        std::string name;
        Ptr<SpriteFrame> frame;
    };

    int parent = -1;  // An earlier bone.
    std::vector<Picture> pictures;
    Vec2 anchor{0.5f, 0.5f};
    bool additive = false;
    Channel x, y, rotation, scaleX, scaleY, opacity;

    const SpriteFrame* frameAt(float time) const;
};

struct Movement {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Event> events;  // In rising time.
    std::vector<Bone> bones;
};

// The contents of an ".ExportJson" file; see docs/asset-formats.md.
struct SkeletonData {
    std::string name;
    std::string sheet;
    std::vector<Movement> movements;

    // The bones' pictures have their names but no frames yet.
    [[nodiscard]] static std::optional<SkeletonData> parse(std::string_view json);
    const Movement* findMovement(const std::string& movement) const;
};

}  // namespace engine
