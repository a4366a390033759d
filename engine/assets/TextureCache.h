#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Texture;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // One quarter (index 0 to 3) of the key of the ".pvr.ccz" files.
    void setKeyPart(int index, uint32_t part) { key_.at(index) = part; }

    // A ".png", ".jpg" or ".pvr.ccz" file. Null, and reported, when it is unusable.
    Texture* load(const std::string& file);
    // Calls back in a later frame with what load gives, unless the owner has gone by then.
    void loadAsync(const std::string& file, Node& owner, const std::function<void(Texture*)>& done);
    // Whoever shows the texture keeps it.
    void remove(const std::string& file);
    // Moves one decoded texture to the GPU before it is needed, so that its first frame does not stall.
    void uploadAhead();
    bool contains(const std::string& file) const { return textures_.contains(file); }

private:
    std::array<uint32_t, 4> key_{};
    std::unordered_map<std::string, Ptr<Texture>> textures_;
};

TextureCache& textureCache();

}  // namespace engine
