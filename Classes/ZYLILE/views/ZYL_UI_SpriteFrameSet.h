#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace engine {
class Sprite;
}

// One item of a status.
struct GameAniSpriteFrameInfo {
    float m_fDuration = 0;
    uint8_t m_nFrame = 0;  // Among the set's frames.
};

// One thing an animated object does, such as idling or walking.
struct ZYL_UI_AniStatus_FrameInfo {
    bool m_bLoop = false;
    std::vector<GameAniSpriteFrameInfo> m_vFrames;
};

// How far one player has come.
struct ZYL_UI_AniInfo {
    float m_fTime = 0;    // Spent on the current item.
    size_t m_nFrame = 0;  // The item within the status.
    uint8_t m_nStatus = 0;
    bool m_bEnd = false;
};

// The frames and statuses of one animated object, shared by all sprites that show it.
class ZYL_UI_SpriteFrameSet {
public:
    ZYL_UI_SpriteFrameSet() = default;
    ZYL_UI_SpriteFrameSet(const ZYL_UI_SpriteFrameSet&) = delete;
    ZYL_UI_SpriteFrameSet& operator=(const ZYL_UI_SpriteFrameSet&) = delete;
    // Also takes its frames out of the engine's frame cache; their sheets load them again when added.
    ~ZYL_UI_SpriteFrameSet();
    // Takes its frames out of the cache but for those that are `stillHeld` elsewhere, which a sprite may still look
    // up by name. It holds no frames after.
    void giveWayTo(const std::function<bool(const engine::SpriteFrame&)>& stillHeld);
    bool holds(const engine::SpriteFrame& frame) const;

    void setSetID(int id) { m_nSetID = id; }
    int getSetID() const { return m_nSetID; }

    static void addPlist(const std::string& file);
    // Adds `count` frames of the loaded sheets, numbered from `start`; missing ones are skipped. The pattern holds
    // exactly one integer conversion ("walk_%02d.png") and gives names of at most 255 characters, or it is refused.
    bool addFrame(const std::string& pattern, int start, int count);
    // The same with picture files.
    bool addFrameWithSpriteName(const std::string& pattern, int start, int count);
    // Returns the new status's number, or -1 for an empty list. `duration` is that of each item.
    int pushStatus(const std::vector<int>& frameNumbers, float duration, bool loop);

    // True when it moved on to another item, which it does at most once a call.
    bool nextFrame(float seconds, ZYL_UI_AniInfo* state) const;
    // Null once a status has ended, so that a sprite keeps its last frame.
    engine::SpriteFrame* getCurFrame(const ZYL_UI_AniInfo* state) const;
    void updateFrame(const ZYL_UI_AniInfo* state, engine::Sprite* sprite) const;
    static bool isEnd(const ZYL_UI_AniInfo* state) { return state && state->m_bEnd; }
    // Restarts at the first item; for the current status only when forced.
    static void switchStatus(int status, ZYL_UI_AniInfo* state, bool force);
    // Carries on at the same item and time.
    static void switchStatusAndJumpSameFrame(int status, ZYL_UI_AniInfo* state);

private:
    using FindFrame = engine::SpriteFrame* (*)(const std::string& name);

    bool addNumberedFrames(const std::string& pattern, int start, int count, FindFrame find);
    void uncacheFrames(const std::function<bool(const engine::SpriteFrame&)>& stillHeld);
    const ZYL_UI_AniStatus_FrameInfo* statusOf(const ZYL_UI_AniInfo* state) const;

    std::vector<engine::Ptr<engine::SpriteFrame>> m_pFrames;
    std::vector<ZYL_UI_AniStatus_FrameInfo> m_vStatuses;
    int m_nSetID = 0;
};
