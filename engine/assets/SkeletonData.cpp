/*
 * Parses skeleton animations from JSON and evaluates them at a given time. Small readers such as
 * number, text and list check each value and throw Malformed, so the functions that build keys,
 * bones and movements need no error paths; SkeletonData::parse turns the exception into an empty
 * result. The order of times and bones is checked while parsing, and Channel::at and Bone::frameAt
 * depend on it for their binary searches.
 */
#include "engine/assets/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/core/parseJson.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Thrown from any depth of the file, caught in parse.
struct Malformed {};

void require(bool condition) {
    if (!condition) throw Malformed{};
}

// Null means absent. Optional fields test for it, while required ones pass it straight to number
// or text, which throw.
const Json* member(const Json& object, const char* key) {
    require(object.IsObject());
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json* element(const Json& array, unsigned index) {
    require(array.IsArray());
    return index < array.Size() ? &array[index] : nullptr;
}

// The limit also keeps a bone's parent index within int when parseBone casts it.
float number(const Json* value) {
    require(value && value->IsNumber() && std::abs(value->GetDouble()) < 1e9);
    return value->GetFloat();
}

std::string text(const Json* value) {
    require(value && value->IsString());
    return value->GetString();
}

// Anything but a literal true counts as false, an absent field included.
bool flag(const Json* value) {
    return value && value->IsTrue();
}

// An absent list is an empty one.
template <class Item>
std::vector<Item> list(const Json* array, Item (*parseItem)(const Json&)) {
    std::vector<Item> items;
    if (!array) return items;
    require(array->IsArray());
    for (const Json& item : array->GetArray()) items.push_back(parseItem(item));
    // Keys, pictures and events have a time and must be sorted by it; equal times are allowed.
    // Bones and movements have none, so for them this check is not compiled.
    if constexpr (requires { &Item::time; }) require(std::ranges::is_sorted(items, {}, &Item::time));
    return items;
}

// Empty means that the value is held, which differs from the default Ease returned for "linear".
// Unknown names are malformed.
std::optional<Ease> easeNamed(const std::string& name) {
    if (name == "step") return {};
    if (name == "in") return ease::in(2);
    if (name == "out") return ease::out(2);
    if (name == "inOut") return ease::sineInOut;
    if (name == "backOut") return ease::backOut;
    require(name == "linear");
    return Ease{};
}

// A key is an array of time, value and, if wanted, the name of an ease; without the name it is
// linear.
Channel::Key parseKey(const Json& key) {
    return {number(element(key, 0)), number(element(key, 1)),
            element(key, 2) ? easeNamed(text(element(key, 2))) : Ease{}};
}

Channel parseChannel(const Json* channel, float fallback) {
    // A plain number, or the fallback for an absent channel, becomes a single key at time 0, which
    // Channel::at returns for any time.
    if (!channel || channel->IsNumber()) return {{{.value = channel ? number(channel) : fallback}}};
    Channel keyed{list(channel, parseKey)};
    // Channel::at reads the first key without looking whether there is one.
    require(!keyed.keys.empty());
    return keyed;
}

Bone::Picture parsePicture(const Json& picture) {
    return {number(element(picture, 0)), text(element(picture, 1)), nullptr};
}

Bone parseBone(const Json& json) {
    Bone bone{.pictures = list(member(json, "frames"), parsePicture),
              .additive = flag(member(json, "additive")),
              .x = parseChannel(member(json, "x"), 0),
              .y = parseChannel(member(json, "y"), 0),
              .rotation = parseChannel(member(json, "rotation"), 0),
              .scaleX = parseChannel(member(json, "scaleX"), 1),
              .scaleY = parseChannel(member(json, "scaleY"), 1),
              .opacity = parseChannel(member(json, "opacity"), 1)};
    if (const Json* parent = member(json, "parent")) bone.parent = static_cast<int>(number(parent));
    // A single "frame" replaces the list from "frames" and shows from time 0 on.
    if (const Json* frame = member(json, "frame")) bone.pictures = {{0, text(frame), nullptr}};
    if (const Json* anchor = member(json, "anchor")) {
        bone.anchor = {number(element(*anchor, 0)), number(element(*anchor, 1))};
    }
    return bone;
}

Movement::Event parseEvent(const Json& event) {
    return {number(member(event, "time")), text(member(event, "name"))};
}

Movement parseMovement(const Json& json) {
    Movement movement{text(member(json, "name")), number(member(json, "duration")), flag(member(json, "loop")),
                      list(member(json, "events"), parseEvent), list(member(json, "bones"), parseBone)};
    require(movement.duration > 0);
    // Parents come before their children: bone 2 may hang on bone 0 or 1, but not on itself or
    // bone 3. This rules out cycles and lets one pass in order find each parent done.
    for (int i = 0; i < std::ssize(movement.bones); ++i) require(movement.bones[i].parent < i);
    return movement;
}

}  // namespace

// Before the first key its value holds, and after the last key the last value. Between keys the
// earlier one's ease shapes the way: from value 10 at time 0 to 20 at time 2, time 0.5 is a
// quarter of the way, so linear gives 12.5.
float Channel::at(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !last.ease) return last.value;
    // upper_bound makes next->time greater than `time` and last.time at most equal to it, so the
    // divisor is above zero even when keys share a time.
    return last.value + (next->value - last.value) * (*last.ease)((time - last.time) / (next->time - last.time));
}

// Null before the first picture starts, and also while the picture's frame has not been filled in.
const SpriteFrame* Bone::frameAt(float time) const {
    const auto next = std::ranges::upper_bound(pictures, time, {}, &Picture::time);
    return next == pictures.begin() ? nullptr : std::prev(next)->frame.get();
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view json) {
    rapidjson::Document document;
    if (!parseJson(json, document)) return {};
    try {
        // The sheet is optional and becomes an empty string; the name and at least one movement
        // are required.
        const Json* ownSheet = member(document, "sheet");
        SkeletonData data{text(member(document, "name")), ownSheet ? text(ownSheet) : "",
                          list(member(document, "movements"), parseMovement)};
        require(!data.movements.empty());
        return data;
    } catch (const Malformed&) {
        return {};
    }
}

// The first movement of that name wins. The pointer leads into `movements` and lasts only as long
// as that vector is left unchanged.
const Movement* SkeletonData::findMovement(const std::string& movement) const {
    const auto found = std::ranges::find(movements, movement, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

}  // namespace engine
