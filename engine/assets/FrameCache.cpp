/*
 * Turns sheet descriptions into sprite frames that are looked up by name. `frames_` holds the
 * frames of every sheet together, while `sheets_` remembers which names each sheet brought, so
 * that a sheet can be removed as a group or recognised as still complete. addSheet builds and
 * checks all its frames before it stores the first, so a malformed sheet leaves both maps as they
 * were.
 */
#include "engine/assets/FrameCache.h"

#include <algorithm>

#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

// Null when the frame does not fit its texture or its own full size.
Ptr<SpriteFrame> makeFrame(const std::string& name, const Value& fields, Texture& texture) {
    // Anything but an int becomes -1, which the margin test below then rejects along with real
    // negative numbers.
    const auto number = [&fields](const char* key) { return fields[key].is<int>() ? fields[key].asFloat() : -1; };
    const Rect pixels{number("x"), number("y"), number("width"), number("height")};
    const Size size{number("sourceWidth"), number("sourceHeight")};
    // The file measures from the top and `ink` from the bottom: a source height of 100, top 10 and
    // pixel height 60 give an ink.y of 30.
    const Vec2 ink{number("left"), size.height - number("top") - pixels.height};
    // Each entry is a distance that must not be negative: the numbers themselves, the room left in
    // the texture and the room left in the full size. One minimum therefore tests them all, and a
    // frame that touches an edge passes with 0.
    const float leastMargin = std::min({pixels.x, pixels.y, pixels.width, pixels.height, ink.x, ink.y, number("top"),
                                        texture.size().width - pixels.right(), texture.size().height - pixels.top(),
                                        size.width - ink.x - pixels.width});
    return leastMargin < 0 ? nullptr : makePtr<SpriteFrame>(name, texture, pixels, ink, size);
}

}  // namespace

bool FrameCache::addSheet(const std::string& plistFile, const std::string& textureFile) {
    // Only the description's name counts here; a different texture file does not make a loaded
    // sheet load again.
    if (isWhole(plistFile)) return true;
    auto plist = readPropertyList(plistFile);
    Texture* texture = plist ? textureCache().load(textureFile) : nullptr;
    if (!texture) return false;

    const Value& listed = (*plist)["frames"];
    std::vector<Ptr<SpriteFrame>> frames;
    for (const auto& [name, fields] : listed.asMap()) frames.push_back(makeFrame(name, fields, *texture));
    if (!listed.is<ValueMap>() || std::ranges::any_of(frames, [](const auto& frame) { return !frame; })) {
        reportBadAsset(plistFile, "its frames are malformed");
        return false;
    }
    // A sheet that lost a frame comes through here again, so its old names are cleared first. A
    // name that another sheet also uses now leads to this sheet's frame.
    std::vector<std::string>& names = sheets_[plistFile];
    names.clear();
    for (const auto& frame : frames) {
        names.push_back(frame->name());
        frames_[frame->name()] = frame;
    }
    return true;
}

bool FrameCache::addSheet(const std::string& plistFile) {
    return addSheet(plistFile, plistFile.substr(0, plistFile.rfind('.')) + ".pvr.ccz");
}

// Frames are erased by name, whichever sheet stored them last. An unknown sheet changes nothing.
void FrameCache::removeSheet(const std::string& plistFile) {
    if (const auto sheet = sheets_.extract(plistFile)) {
        for (const std::string& name : sheet.mapped()) frames_.erase(name);
    }
}

bool FrameCache::isWhole(const std::string& plistFile) const {
    const auto sheet = sheets_.find(plistFile);
    return sheet != sheets_.end() &&
           std::ranges::all_of(sheet->second, [this](const std::string& name) { return frames_.contains(name); });
}

// The name stays in its sheet's list, which makes isWhole false and lets the next addSheet restore
// the frame.
void FrameCache::removeFrame(const std::string& name) {
    frames_.erase(name);
}

void FrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

SpriteFrame* FrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) reportBadAsset(name, "no loaded sheet has this frame");
    return frame;
}

FrameCache& frameCache() {
    return service<FrameCache>();
}

}  // namespace engine
