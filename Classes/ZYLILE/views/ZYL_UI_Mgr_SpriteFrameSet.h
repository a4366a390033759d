#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "ZYLILE/core/ZYL_Singleton.h"
#include "ZYLILE/views/ZYL_UI_SpriteFrameSet.h"

// Owns the frame sets, by id.
class ZYL_UI_Mgr_SpriteFrameSet : public ZYL_Singleton<ZYL_UI_Mgr_SpriteFrameSet> {
public:
    // Replaces a set of the same id, which leaves in the frame cache the frames that the new one or any other set
    // holds too.
    void add(std::unique_ptr<ZYL_UI_SpriteFrameSet> set) {
        if (!set) return;
        const std::unique_ptr<ZYL_UI_SpriteFrameSet> leaving = std::exchange(m_vSets[set->getSetID()], std::move(set));
        if (!leaving) return;
        leaving->giveWayTo([this](const engine::SpriteFrame& frame) {
            return std::ranges::any_of(m_vSets, [&frame](const auto& entry) { return entry.second->holds(frame); });
        });
    }

    ZYL_UI_SpriteFrameSet* getGameAniFrameSet(int id) const {
        const auto entry = m_vSets.find(id);
        return entry == m_vSets.end() ? nullptr : entry->second.get();
    }

    void cleanAll() { m_vSets.clear(); }

private:
    std::map<int, std::unique_ptr<ZYL_UI_SpriteFrameSet>> m_vSets;
};
