/*
 * Plays a shared frame set on one sprite. The registry keeps the set under an id, while the sprite
 * keeps that id and its own place in the animation, so several sprites can show one set at
 * different moments. An update advances that place and then shows its picture; until a type is
 * set, updates do nothing.
 */
#include "ZYLILE/views/ZYL_UI_FrameAni.h"

#include "ZYLILE/views/ZYL_UI_Mgr_SpriteFrameSet.h"

bool ZYL_UI_FrameAni::init() {
    startUpdates();
    return true;
}

ZYL_UI_SpriteFrameSet* ZYL_UI_FrameAni::frameSet() const {
    return m_nType ? ZYL_UI_Mgr_SpriteFrameSet::getInstance()->getGameAniFrameSet(*m_nType) : nullptr;
}

void ZYL_UI_FrameAni::setType(int id, bool (*fill)(ZYL_UI_SpriteFrameSet*)) {
    setTypeEx(id, fill);
}

void ZYL_UI_FrameAni::setTypeEx(int id, const std::function<void(ZYL_UI_SpriteFrameSet*)>& fill) {
    m_nType = id;
    if (!frameSet()) {
        auto set = std::make_unique<ZYL_UI_SpriteFrameSet>();
        set->setSetID(id);
        if (fill) fill(set.get());
        ZYL_UI_Mgr_SpriteFrameSet::getInstance()->add(std::move(set));
    }
    // Forced, because a sprite already at status 0 would otherwise keep its old item, time and end
    // mark.
    ZYL_UI_SpriteFrameSet::switchStatus(0, &m_aniInfo, true);
    if (const ZYL_UI_SpriteFrameSet* set = frameSet()) set->updateFrame(&m_aniInfo, this);
}

void ZYL_UI_FrameAni::changeStatus(int status) {
    const ZYL_UI_SpriteFrameSet* set = frameSet();
    if (!set || status == m_aniInfo.m_nStatus) return;
    ZYL_UI_SpriteFrameSet::switchStatus(status, &m_aniInfo, false);
    set->updateFrame(&m_aniInfo, this);
}

void ZYL_UI_FrameAni::update(float seconds) {
    const ZYL_UI_SpriteFrameSet* set = frameSet();
    if (!set) return;
    set->nextFrame(seconds, &m_aniInfo);
    set->updateFrame(&m_aniInfo, this);
    if (m_bAutoRelease && ZYL_UI_SpriteFrameSet::isEnd(&m_aniInfo)) removeFromParent();
}
