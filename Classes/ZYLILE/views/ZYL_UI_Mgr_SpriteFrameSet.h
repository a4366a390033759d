#pragma once

#include <map>
#include <memory>

#include "ZYLILE/core/ZYL_Singleton.h"
#include "ZYLILE/views/ZYL_UI_SpriteFrameSet.h"

// Owns the frame sets, by id.
class ZYL_UI_Mgr_SpriteFrameSet : public ZYL_Singleton<ZYL_UI_Mgr_SpriteFrameSet> {
public:
    // Replaces a set of the same id, which leaves in the frame cache the frames the new one holds too.
    void add(std::unique_ptr<ZYL_UI_SpriteFrameSet> set) {
        if (!set) return;
        std::unique_ptr<ZYL_UI_SpriteFrameSet>& slot = m_vSets[set->getSetID()];
        if (slot) slot->giveWayTo(*set);
        slot = std::move(set);
    }

    ZYL_UI_SpriteFrameSet* getGameAniFrameSet(int id) const {
        const auto entry = m_vSets.find(id);
        return entry == m_vSets.end() ? nullptr : entry->second.get();
    }

    void cleanAll() { m_vSets.clear(); }

private:
    std::map<int, std::unique_ptr<ZYL_UI_SpriteFrameSet>> m_vSets;
};
