#include "map/buttonSprite.h"

#include <array>

#include "map/mapRules.h"
#include "shell/gameRecords.h"
#include "shell/ui.h"

using engine::Vec2;

namespace {

// From the middle of the picture's lower edge.
struct Marks {
    Vec2 lock{0, 60};
    Vec2 level{0, 0};
};
constexpr std::array<Marks, kMachineCount> kMarks{{
    {{3, 42}, {-5, -15}},
    {{2, 58}, {-5, 0}},
    {{5, 60}},
    {{0, 46}, {0, -15}},
    {{0, 60}},
    {{-3, 68}},
    {{-5, 95}},
    {{0, 55}},
    {{-4, 125}, {-8, 40}},
    {{-6, 58}},
    {{-3, 60}},
}};
constexpr float kUnlockShift = 6;

}  // namespace

buttonSprite* buttonSprite::create(const char* frame, int index) {
    auto* button = engine::make<buttonSprite>();
    return button->initImage(frame, index) ? button : nullptr;
}

bool buttonSprite::initImage(const char* frame, int index) {
    setFrame(frame);
    const Marks marks = index >= 0 && index < kMachineCount ? kMarks[index] : Marks{};
    const Vec2 foot{width() / 2, 0};
    m_lockIcon = addSprite(*this, "lock.png", foot + marks.lock);
    m_levelLabel = addLabel(*this, kSilverFont, std::to_string(worldCost(index + 1)), foot + marks.level);
    return true;
}

void buttonSprite::setLock(bool locked) {
    lock = locked;
    if (locked) return;
    m_lockIcon->setFrame("menustart.png");
    m_lockIcon->setX(m_lockIcon->x() + kUnlockShift);
    m_levelLabel->setVisible(false);
}
