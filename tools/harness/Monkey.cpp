/*
 * Plays the game by chance for a stretch of game time. Each round of play makes either a sensible
 * move at a slot machine, if the monkey is keen, or a wild one through act, and then pauses. Both
 * choose from targets, which reads the current scene, and act through the harness, except that
 * flurry touches the stage itself. All chance comes from one generator, so adding, dropping or
 * reordering a draw changes everything that follows it. Before a chosen tap, wouldQuit looks for
 * the button that would end the game.
 */
#include "tools/harness/Monkey.h"

#include <algorithm>
#include <cmath>

#include "bonus/miniGame.h"
#include "bonus/slotsGame.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "machine/gameScene.h"
#include "map/buttonSprite.h"
#include "shell/buttonAni.h"
#include "tools/harness/Harness.h"

using engine::Node;
using engine::Vec2;

namespace {

// The percentages of back, hold, drag, fumble and flurry share one roll in act. They add up to 30,
// which leaves 70 in 100 for a plain tap or pull.
constexpr int kBackPercent = 4;
constexpr int kHoldPercent = 6;
constexpr int kDragPercent = 10;
constexpr int kFumblePercent = 4;
constexpr int kFlurryPercent = 6;
// Shares one roll with the next value: 0 to 34 takes the largest button, 35 to 79 any target, and
// 80 to 99 any place on the screen.
constexpr int kOnButtonPercent = 80;
constexpr int kOnLargestButtonPercent = 35;  // SPIN or a world: what moves the game on.
// Mostly quick fingers, which find the races, with a rest now and then to let a spin or a game run out.
constexpr int kRestPercent = 15;
constexpr float kQuickPauseSeconds = 0.3f;
constexpr float kRestSeconds = 4;
constexpr float kLongestHoldSeconds = 2.5f;
constexpr int kLongestDragFrames = 30;
constexpr int kLapsePercent = 10;  // Of a keen monkey's moves are as wild as any.
constexpr int kGamblePercent = 25;
constexpr float kKeenPauseSeconds = 2.5f;
// Downwards, as y grows from the bottom of the screen.
constexpr Vec2 kLeverPull{0, -200};

bool isButton(const Node& node) {
    return dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const buttonAni*>(&node) ||
           dynamic_cast<const buttonSprite*>(&node);
}

// A mini-game that tests touches itself, as the ski race does, tells its pieces apart by their tags.
bool isPiece(const Node& node) {
    return node.tag() != Node::kNoTag && dynamic_cast<const miniGame*>(node.parent());
}

// The parent is checked too, because another node elsewhere may carry the same tag number.
bool isLever(const Node& node) {
    return node.tag() == slotsGame::kTagLever && dynamic_cast<const slotsGame*>(node.parent());
}

// A null parent accepts the tag under any parent.
const Node* findControl(const std::vector<const Node*>& targets, const Node* parent, gameScene::Tag tag) {
    const auto found = std::ranges::find_if(
        targets, [=](const Node* node) { return node->tag() == tag && (!parent || node->parent() == parent); });
    return found == targets.end() ? nullptr : *found;
}

float areaOf(const Node* node) {
    const engine::Rect box = node->worldBox();
    return box.width * box.height;
}

// Compares the text letter for letter, so this must change together with the label in the game.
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
        float pause = between(0, kKeenPauseSeconds);
        // A keen monkey acts wildly in 10 rounds of 100, and also whenever playMachine finds
        // nothing to play. Otherwise playMachine has already made the move and the longer pause
        // stands.
        if (!m_keen || below(100) < kLapsePercent || !playMachine()) {
            act();
            pause = between(0, below(100) < kRestPercent ? kRestSeconds : kQuickPauseSeconds);
        }
        // Cut to the time that is left. A move takes frames of its own and may overrun the end,
        // which makes this negative, and then wait steps no frame.
        m_game.wait(std::min<double>(pause, static_cast<double>(end - engine::wallClockMillis()) / 1000));
    }
}

// Returns false without touching anything when there is no machine or SPIN cannot be reached, for
// example under a message box. The caller then acts wildly instead.
bool Monkey::playMachine() {
    const gameScene* machine = gameScene::getInstace();
    if (!machine) return false;
    const std::vector<const Node*> controls = targets();
    const Node* spin = findControl(controls, machine, gameScene::kTagSpin);
    if (!spin) return false;

    const Node* gamble = findControl(controls, nullptr, gameScene::kTagGamble);
    if (gamble && below(100) < kGamblePercent) {
        m_game.tap(gamble);
    } else {
        // A hold of 0 seconds is a plain tap.
        m_game.hold(Harness::centerOf(spin), below(100) < kHoldPercent ? kLongestHoldSeconds : 0);
    }
    return true;
}

void Monkey::act() {
    int roll = below(100);
    // Each call takes its share off the same roll, so the order of the branches matters. A roll of
    // 13 becomes 9 after back and 3 after hold, then drops below 0 at drag, which is chosen.
    const auto rolled = [&roll](int percent) { return (roll -= percent) < 0; };
    const Node* target = pickTarget();
    const Vec2 place = placeOf(target);
    // A place that would end the game gets the back key instead of a touch.
    if (rolled(kBackPercent) || wouldQuit(place)) {
        m_game.back();
    } else if (rolled(kHoldPercent)) {
        m_game.hold(place, between(0, kLongestHoldSeconds));
    } else if (rolled(kDragPercent)) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated and the next line draws again.
        const Vec2 to = anywhere();
        m_game.drag(place, to, 1 + below(kLongestDragFrames));
    } else if (rolled(kFumblePercent)) {
        fumble(place);
    } else if (rolled(kFlurryPercent)) {
        flurry();
    } else if (target) {
        use(*target);
    } else {
        m_game.tap(place);
    }
}

// The finger lifts under whatever the back key has opened meanwhile.
void Monkey::fumble(Vec2 place) {
    m_game.down(place);
    m_game.back();
    m_game.wait(between(0, kQuickPauseSeconds));
    // Uses the remembered place, not a node, which the back key may have removed.
    m_game.up(place);
}

// Taps that a slow frame has kept waiting arrive all at once.
void Monkey::flurry() {
    Vec2 place = placeOf(pickTarget());
    // Two to four taps. The place is checked before each one, even when it stays the same, because
    // the tap before may have opened the question about leaving.
    for (int taps = 2 + below(3); taps > 0 && !wouldQuit(place); --taps) {
        // Goes straight to the stage, since the harness would step a frame after each event and
        // spread the taps out.
        engine::stage().touch(engine::TouchPhase::Began, place);
        engine::stage().touch(engine::TouchPhase::Ended, place);
        if (below(2) == 0) place = placeOf(pickTarget());
    }
    m_game.frames(1);
}

void Monkey::use(const Node& target) {
    const Vec2 place = Harness::centerOf(&target);
    if (isLever(target)) {
        m_game.drag(place, place + kLeverPull);
    } else {
        m_game.tap(place);
    }
}

void Monkey::useAny() {
    const std::vector<const Node*> choices = targets();
    // The check for an empty list also keeps below from dividing by zero.
    if (!choices.empty()) use(*choices[below(choices.size())]);
}

// Null for anywhere on the screen.
const Node* Monkey::pickTarget() {
    const std::vector<const Node*> choices = targets();
    const int roll = below(100);
    if (choices.empty() || roll >= kOnButtonPercent) return nullptr;
    // The largest of an empty list is undefined, so the test for empty has to come first.
    if (roll < kOnLargestButtonPercent) return std::ranges::max(choices, {}, areaOf);
    return choices[below(choices.size())];
}

Vec2 Monkey::placeOf(const Node* target) {
    return target ? Harness::centerOf(target) : anywhere();
}

Vec2 Monkey::anywhere() {
    const engine::Rect screen = engine::stage().visibleRect();
    // Braces evaluate from left to right, so x is always drawn before y.
    return {between(screen.x, screen.right()), between(screen.y, screen.top())};
}

std::vector<const Node*> Monkey::targets() const {
    std::vector<const Node*> found;
    bool inMessageBox = false;
    for (const Node* node : m_game.nodes()) {
        // Nodes come in draw order, so one that takes every touch covers all those found so far.
        // Of two buttons, a covering layer and its close button, only the last remains.
        if (node->swallowsEveryTouch()) found.clear();
        // The box is walked after the scene, so every node from here on belongs to it. Inside it
        // anything with a touch listener counts, not just the known kinds of button.
        if (engine::stage().modal() && node == engine::stage().modal()) {
            inMessageBox = true;
            found.clear();
        }
        const bool takesTouches =
            isButton(*node) || isPiece(*node) || isLever(*node) || (inMessageBox && node->hasTouchListener());
        if (takesTouches && node->isTouchEnabled() && Harness::isInView(*node)) found.push_back(node);
    }
    return found;
}

// Tests the exact place, so a wild tap that happens to land on the button is caught as well as an
// aimed one.
bool Monkey::wouldQuit(Vec2 location) const {
    return std::ranges::any_of(m_game.findFrames("surebut.png"), [location](const engine::Sprite* button) {
        return button->hitTest(location) && confirmsExit(*button);
    });
}

// The standard distributions differ from one library to the next.
int Monkey::below(size_t count) {
    // Gives 0 to count - 1. The count must not be 0.
    return static_cast<int>(m_dice() % count);
}

float Monkey::between(float low, float high) {
    // The low end can come up but the high end cannot: between 0 and 4 the largest result is 4 *
    // 65535 / 65536.
    constexpr int kSteps = 1 << 16;
    return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps;
}
