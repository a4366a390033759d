#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Layer.h"

// A celebration over the dimmed screen. It swallows every touch and removes itself when its time is up. The caller
// places and adds it.
class stageAnimation : public engine::Layer {
public:
    static constexpr float kWinDisplaySeconds = 3;

    static stageAnimation* create();
    // With `resume` it lets the machine go on as it leaves.
    static stageAnimation* createStageAni(const std::string& name, float seconds, bool resume);
    // "You win" with the amount, placed already: how every bonus game ends.
    static stageAnimation* createWinDisplay(int64_t amount, bool resume, float fadeIn = 0.5f, float amountShift = 0);

    bool init() override;
    void initStageAni(const std::string& name, float seconds, bool resume);
    void setText(const std::string& text, const std::string& font, engine::Vec2 position, float fadeIn, float hold);

private:
    void removeSelf();

    bool m_resume = false;
};
