#include "tools/harness/Monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "map/buttonSprite.h"
#include "shell/buttonAni.h"
#include "tools/harness/Harness.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr int kBackPercent = 4;
constexpr int kHoldPercent = 6;
constexpr int kDragPercent = 10;
constexpr int kOnButtonPercent = 80;
constexpr int kOnLargestButtonPercent = 35;  // SPIN or a world: what moves the game on.
// Mostly quick fingers, which find the races, with a rest now and then to let a spin or a game run out.
constexpr int kRestPercent = 15;
constexpr float kQuickPauseSeconds = 0.3f;
constexpr float kRestSeconds = 4;
constexpr float kLongestHoldSeconds = 2.5f;
constexpr int kLongestDragFrames = 30;

bool isButton(const Node& node) {
    return dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const buttonAni*>(&node) ||
           dynamic_cast<const buttonSprite*>(&node);
}

float areaOf(const Node* node) {
    const engine::Rect box = node->worldBox();
    return box.width * box.height;
}

bool confirmsExit(const engine::Sprite& button) {
    return std::ranges::any_of(button.parent()->children(), [](const engine::Ptr<Node>& sibling) {
        const auto* label = dynamic_cast<const engine::Label*>(sibling.get());
        return label && label->text() == "Dou you want out of game ?";
    });
}

}  // namespace

void Monkey::play(double seconds) {
    const int64_t end = engine::wallClockMillis() + std::llround(seconds * 1000);
    while (engine::wallClockMillis() < end && !m_game.hasQuit()) {
        act();
        const float pause = between(0, below(100) < kRestPercent ? kRestSeconds : kQuickPauseSeconds);
        m_game.wait(std::min<double>(pause, static_cast<double>(end - engine::wallClockMillis()) / 1000));
    }
}

void Monkey::act() {
    const int roll = below(100);
    const Vec2 target = pickTarget();
    if (roll < kBackPercent || wouldQuit(target)) {
        m_game.back();
    } else if (roll < kBackPercent + kHoldPercent) {
        m_game.hold(target, between(0, kLongestHoldSeconds));
    } else if (roll < kBackPercent + kHoldPercent + kDragPercent) {
        const Vec2 to = anywhere();
        m_game.drag(target, to, 1 + below(kLongestDragFrames));
    } else {
        m_game.tap(target);
    }
}

Vec2 Monkey::pickTarget() {
    const std::vector<const Node*> buttons = reachableButtons();
    const int roll = below(100);
    if (buttons.empty() || roll >= kOnButtonPercent) return anywhere();
    if (roll < kOnLargestButtonPercent) return Harness::centerOf(std::ranges::max(buttons, {}, areaOf));
    return Harness::centerOf(buttons[below(buttons.size())]);
}

Vec2 Monkey::anywhere() {
    const engine::Rect screen = engine::stage().visibleRect();
    return {between(screen.x, screen.right()), between(screen.y, screen.top())};
}

std::vector<const Node*> Monkey::reachableButtons() const {
    std::vector<const Node*> buttons;
    for (const Node* node : m_game.nodes()) {
        if (node->swallowsEveryTouch() || node == engine::stage().modal()) buttons.clear();
        if (isButton(*node) && node->isTouchEnabled() && Harness::isInView(*node)) buttons.push_back(node);
    }
    return buttons;
}

bool Monkey::wouldQuit(Vec2 location) const {
    return std::ranges::any_of(m_game.findFrames("surebut.png"), [location](const engine::Sprite* button) {
        return button->hitTest(location) && confirmsExit(*button);
    });
}

// The standard distributions differ from one library to the next.
int Monkey::below(size_t count) {
    return static_cast<int>(m_dice() % count);
}

float Monkey::between(float low, float high) {
    constexpr int kSteps = 1 << 16;
    return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps;
}
