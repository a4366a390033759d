#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

// The frames of all loaded sheets, in one name space.
class FrameCache {
public:
    // Loading a sheet that is loaded already costs nothing, unless some of its frames were removed since. False, and
    // reported, when a file is unusable.
    bool addSheet(const std::string& plistFile, const std::string& textureFile);
    // With the ".pvr.ccz" texture of the same base name.
    bool addSheet(const std::string& plistFile);
    // The texture stays in its own cache.
    void removeSheet(const std::string& plistFile);
    void removeFrame(const std::string& name);
    void clear();

    // Null when there is none. Silent.
    SpriteFrame* find(const std::string& name) const;
    // Null, and reported, when there is none.
    SpriteFrame* get(const std::string& name) const;

private:
    bool isWhole(const std::string& plistFile) const;

    std::unordered_map<std::string, Ptr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

FrameCache& frameCache();

}  // namespace engine
