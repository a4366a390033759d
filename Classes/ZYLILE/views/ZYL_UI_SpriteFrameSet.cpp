/*
 * Collects the frames of an animation and steps players through its statuses. Names made from a
 * printf pattern are looked up and the frames found are held in order; a status lists places in
 * that order. The player's progress lives outside the set, so playing never changes the set:
 * nextFrame moves the progress on, and updateFrame puts the picture it points to on a sprite.
 * Frames must be added before anything can be shown.
 */
#include "ZYLILE/views/ZYL_UI_SpriteFrameSet.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/nodes/Sprite.h"

using engine::logLine;
using engine::SpriteFrame;

namespace {

constexpr size_t kMaxNameLength = 255;
constexpr size_t kMaxWidthDigits = 3;

// Takes up to `limit` of the characters off the front of the text.
void skip(std::string_view& text, std::string_view characters, size_t limit) {
    // When the whole text matches, the search gives npos, and the size then keeps the cut within
    // the text.
    text.remove_prefix(std::min({text.find_first_not_of(characters), text.size(), limit}));
}

bool isOneIntegerPattern(std::string pattern) {
    if (pattern.size() > kMaxNameLength) return false;
    ZYL_Helper::string_replace(pattern, "_", "%%");
    if (std::ranges::count(pattern, '%') != 1) return false;
    std::string_view conversion = std::string_view(pattern).substr(pattern.find('%') + 1);
    // The order is that of printf: flags, width, precision, conversion letter. A fourth digit of
    // width stays behind and fails the last test: "%1000d" leaves "0d".
    skip(conversion, "-+ #0", kMaxNameLength);
    skip(conversion, "0123456789", kMaxWidthDigits);
    if (conversion.starts_with('.')) {
        conversion.remove_prefix(1);
        skip(conversion, "0123456789", kMaxWidthDigits);
    }
    // An empty rest fails as well, and so does a length modifier such as "l", because the argument
    // passed is an int.
    return conversion.find_first_of("diouxX") == 0;
}

// Empty when the pattern is unfit for printf, or a name would be cut short.
std::optional<std::vector<std::string>> numberedNames(const std::string& pattern, int start, int count) {
    if (!isOneIntegerPattern(pattern)) return std::nullopt;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::array<char, kMaxNameLength + 1> name{};
        const int length = std::snprintf(name.data(), name.size(), pattern.c_str(), start + i);
        // snprintf returns the length the whole name would have had, so 255 still fits and 256
        // means it was cut. One such name refuses the whole series.
        if (length < 0 || length >= std::ssize(name)) return std::nullopt;
        names.emplace_back(name.data());
    }
    return names;
}

}  // namespace

ZYL_UI_SpriteFrameSet::~ZYL_UI_SpriteFrameSet() {
    uncacheFrames(nullptr);
}

void ZYL_UI_SpriteFrameSet::giveWayTo(const std::function<bool(const SpriteFrame&)>& stillHeld) {
    uncacheFrames(stillHeld);
    // The destructor would otherwise uncache the very frames that were just spared, since it
    // spares none.
    m_pFrames.clear();
}

bool ZYL_UI_SpriteFrameSet::holds(const SpriteFrame& frame) const {
    return std::ranges::any_of(m_pFrames, [&frame](const auto& held) { return held.get() == &frame; });
}

void ZYL_UI_SpriteFrameSet::uncacheFrames(const std::function<bool(const SpriteFrame&)>& stillHeld) {
    auto* cache = engine::findService<engine::FrameCache>();
    if (!cache) return;
    for (const auto& frame : m_pFrames) {
        // A name may stand for another frame by now, or a picture file's frame was never in the cache.
        if (cache->find(frame->name()) != frame.get() || (stillHeld && stillHeld(*frame))) continue;
        cache->removeFrame(frame->name());
    }
}

void ZYL_UI_SpriteFrameSet::addPlist(const std::string& file) {
    engine::frameCache().addSheet(file);
}

bool ZYL_UI_SpriteFrameSet::addFrame(const std::string& pattern, int start, int count) {
    const FindFrame inSheets = [](const std::string& name) { return engine::frameCache().find(name); };
    return addNumberedFrames(pattern, start, count, inSheets);
}

bool ZYL_UI_SpriteFrameSet::addFrameWithSpriteName(const std::string& pattern, int start, int count) {
    const FindFrame inFiles = [](const std::string& name) { return engine::Sprite::fromFile(name)->frame(); };
    return addNumberedFrames(pattern, start, count, inFiles);
}

bool ZYL_UI_SpriteFrameSet::addNumberedFrames(const std::string& pattern, int start, int count, FindFrame find) {
    logLine("add frame:[%s] %d - %d", pattern.c_str(), start, count);
    // All names are made before the first lookup, so a refused pattern leaves the set as it was.
    const auto names = numberedNames(pattern, start, count);
    if (!names) {
        logLine("add frame: the pattern needs exactly one integer and at most %zu characters", kMaxNameLength);
        return false;
    }
    for (const std::string& name : *names) {
        // Later frames close the gap of a missing one: if only numbers 1 and 3 of three are found,
        // they get places 0 and 1, and statuses must count by these places.
        if (SpriteFrame* frame = find(name)) m_pFrames.emplace_back(frame);
    }
    return true;
}

int ZYL_UI_SpriteFrameSet::pushStatus(const std::vector<int>& frameNumbers, float duration, bool loop) {
    if (frameNumbers.empty()) return -1;
    const int number = static_cast<int>(m_vStatuses.size());
    ZYL_UI_AniStatus_FrameInfo& status = m_vStatuses.emplace_back();
    status.m_bLoop = loop;
    // The place is stored in one byte, so frame numbers must lie within 0 to 255.
    for (int frame : frameNumbers) status.m_vFrames.push_back({duration, static_cast<uint8_t>(frame)});
    logLine("push ani status [%d] len[%zu]", number, frameNumbers.size());
    return number;
}

const ZYL_UI_AniStatus_FrameInfo* ZYL_UI_SpriteFrameSet::statusOf(const ZYL_UI_AniInfo* state) const {
    return state && state->m_nStatus < m_vStatuses.size() ? &m_vStatuses[state->m_nStatus] : nullptr;
}

bool ZYL_UI_SpriteFrameSet::nextFrame(float seconds, ZYL_UI_AniInfo* state) const {
    const ZYL_UI_AniStatus_FrameInfo* status = statusOf(state);
    if (!status || !(seconds > 0)) return false;
    const auto& items = status->m_vFrames;
    // The item can be past the end, after a finished status or a jump into a shorter one. The last
    // item exists, because pushStatus refuses empty lists.
    state->m_nFrame = std::min(state->m_nFrame, items.size() - 1);
    state->m_fTime += seconds;
    const float duration = items[state->m_nFrame].m_fDuration;
    if (state->m_fTime < duration) return false;

    // The surplus counts towards the next item. With items of 0.1 seconds, a call of 0.25 moves
    // one item and keeps 0.15, so the next call moves on again.
    state->m_fTime -= duration;
    if (++state->m_nFrame < items.size()) return true;
    if (status->m_bLoop) {
        state->m_nFrame = 0;
        return true;
    }
    // The item now lies one past the last, for which getCurFrame gives null.
    state->m_bEnd = true;
    return false;
}

SpriteFrame* ZYL_UI_SpriteFrameSet::getCurFrame(const ZYL_UI_AniInfo* state) const {
    const ZYL_UI_AniStatus_FrameInfo* status = statusOf(state);
    if (!status || state->m_nFrame >= status->m_vFrames.size() || m_pFrames.empty()) return nullptr;
    // A number beyond the held frames shows the last one: with 4 frames, 9 gives place 3.
    return m_pFrames[std::min<size_t>(status->m_vFrames[state->m_nFrame].m_nFrame, m_pFrames.size() - 1)];
}

void ZYL_UI_SpriteFrameSet::updateFrame(const ZYL_UI_AniInfo* state, engine::Sprite* sprite) const {
    SpriteFrame* frame = getCurFrame(state);
    if (frame && sprite && sprite->frame() != frame) sprite->setFrame(frame);
}

void ZYL_UI_SpriteFrameSet::switchStatus(int status, ZYL_UI_AniInfo* state, bool force) {
    // The fresh value also clears the time, the item and the end mark.
    if (state && (force || status != state->m_nStatus)) *state = {.m_nStatus = static_cast<uint8_t>(status)};
}

void ZYL_UI_SpriteFrameSet::switchStatusAndJumpSameFrame(int status, ZYL_UI_AniInfo* state) {
    if (state) state->m_nStatus = static_cast<uint8_t>(status);
}
