#pragma once

#include <functional>
#include <optional>

#include "ZYLILE/views/ZYL_UI_SpriteFrameSet.h"
#include "engine/nodes/Sprite.h"

// A sprite that plays a frame set.
class ZYL_UI_FrameAni : public engine::Sprite {
public:
    bool init() override;
    void update(float seconds) override;

    // Starts status 0 of the set with that id. Only the first sprite of an id is asked to fill the set.
    virtual void setType(int id, bool (*fill)(ZYL_UI_SpriteFrameSet*));
    virtual void setTypeEx(int id, const std::function<void(ZYL_UI_SpriteFrameSet*)>& fill);
    // Asking for the current status changes nothing.
    void changeStatus(int status);
    // Whether it leaves its parent when a status that does not loop has ended.
    virtual void setAutoReleaseAfterPlayEnd(bool remove) { m_bAutoRelease = remove; }

private:
    // Looked up every time, because the registry may replace or drop it.
    ZYL_UI_SpriteFrameSet* frameSet() const;

    ZYL_UI_AniInfo m_aniInfo;
    std::optional<int> m_nType;
    bool m_bAutoRelease = false;
};
