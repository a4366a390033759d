/*
 * Lets the player open one of five shells and then reveals what the others show. initGameOne loads
 * the prize table and shuffles its prizes over the shells, but the win itself is drawn from the
 * table only when buttonPressed accepts a shell. seashellAnim then shakes the chosen shell, opens
 * it and opens the rest, each with a bubble carrying its amount. A shell's index is its tag and
 * its place in kShells, m_shells and m_prizes alike.
 */
#include "bonus/games/gameOne.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bonus/rules/chance.h"
#include "bonus/rules/stake.h"
#include "engine/core/Random.h"
#include "engine/nodes/ParticleEmitter.h"
#include "shell/audio.h"
#include "shell/bubbleLayer.h"
#include "shell/counters.h"
#include "shell/ui.h"

using namespace engine;

namespace {

struct ShellPlace {
    Vec2 position;
    int pose;  // The pictures turn towards the middle; those on the right are mirrored.
};
constexpr int kShellCount = 5;
// The row runs from left to right and is symmetrical about x = 640, which placeOf relies on when
// it measures the reach from the first shell alone.
constexpr std::array<ShellPlace, kShellCount> kShells{
    {{{240, 150}, 1}, {{440, 170}, 2}, {{640, 190}, 3}, {{840, 170}, 2}, {{1040, 150}, 1}}};

constexpr int kZShells = 2;
constexpr float kShakeSeconds = 1;
constexpr float kBubbleSeconds = 2;
constexpr float kBubbleTop = 400;
constexpr float kBubbleRadius = 96;
constexpr float kBubbleTextScale = 0.5f;

// A square screen draws the row together, so that the outer bubbles stay whole.
Vec2 placeOf(int shell) {
    const ScreenLayout screen = screenLayout();
    const float reach = screen.center.x - kShells.front().position.x;
    // With the centre at 640 the reach is 400. A visible width of 960 gives (480 - 96) / 400 =
    // 0.96, so the first shell moves from 240 to 256 and its bubble ends exactly at the left edge,
    // 160. Wider screens are held at 1 and never stretch the row.
    const float squeeze = std::min(1.0f, (screen.visible.width / 2 - kBubbleRadius) / reach);
    const Vec2 place = kShells[shell].position;
    return {screen.center.x + (place.x - screen.center.x) * squeeze, place.y};
}

// At 5 a second for 1 second, about as long as the shake, the emitter stays within its limit of 6
// particles.
ParticleSettings escapingAir(Size shell) {
    return {
        .texture = "fxfile/par_bubble.png",
        .maxParticles = 6,
        .emissionRate = 5,
        .duration = 1,
        .gravity = {0, 90},
        .sourceX = {shell.width / 2, 40},
        .sourceY = {shell.height / 2 - 30, 0},
        .life = {8, 2},
        .angle = {90, 0},
        .speed = {40, 20},
        .startSize = {30, 0},
        .endSize = {20, 0},
        .startSpin = {30, 60},
        .endSpin = {60, 60},
    };
}

void pointAt(Node& bubble) {
    constexpr Vec2 kBob{0, 30};
    Sprite* arrow = addSprite(bubble, "arrows.png", {bubble.width() / 2, bubble.height() + 20});
    arrow->setOpacity(0);
    // The bobbing never ends, so the fade runs as an action of its own beside it; placed after it
    // in one sequence, it would never start.
    arrow->run(act::forever(act::sequence({act::moveBy(1, kBob), act::moveBy(1, -kBob)})));
    // The arrow appears when the bubble has finished its rise, which takes the same
    // kBubbleSeconds.
    arrow->run(act::sequence({act::wait(kBubbleSeconds), act::fadeIn(0.5f)}));
}

}  // namespace

bool gameOne::initGameOne(int64_t stake, int bonusCount) {
    m_stake = bonus::raisedStake(stake, bonusCount);
    setUpFrame();
    m_table = bonus::loadSeashellTable();
    // Besides reporting the bad table, this keeps the filling of m_prizes below from reading an
    // empty list.
    if (m_table.empty()) {
        closeForBadTable(bonus::kSeashellTable);
        return false;
    }

    for (int i = 0; i < kShellCount; ++i) {
        const std::string closed = fmt::format("zhenzhu_1_{}.png", kShells[i].pose);
        m_shells.push_back(addButton(*this, closed, placeOf(i), i, this, &gameOne::buttonPressed, kZShells));
        // Shells 3 and 4, right of the middle one, reuse the pictures of 1 and 0 as mirror images.
        m_shells.back()->setFlippedX(i > kShellCount / 2);
    }

    // Three prizes a, b, c become a, b, c, a, b. A table of more than five keeps its whole list,
    // of which the shells show the first five after the shuffle.
    m_prizes = bonus::prizesOf(m_table, m_stake);
    // A short table's prizes go round again, so that no shell is empty.
    for (size_t i = 0; m_prizes.size() < kShellCount; ++i) m_prizes.push_back(m_prizes[i]);
    bonus::shuffleTwice(m_prizes, myRandom2);

    addChild(bubbleLayer::create());
    m_enabled = true;
    return true;
}

void gameOne::buttonPressed(Button& sender, TouchPhase phase) {
    if (!accepts(phase)) return;
    // Play closes before anything else happens, so a second shell cannot be chosen during the
    // animation.
    m_enabled = false;
    playSoundIfOn("sound/btn-qimao");
    // This must be set before the steps run, as seashellAnim does nothing while no shell is
    // chosen.
    m_chosen = sender.tag();
    m_win = getGoldNum();
    finishWith(
        steps(&gameOne::seashellAnim,
              {{Step::Shake, kShakeSeconds}, {Step::OpenChosen, kBubbleSeconds}, {Step::OpenOthers, kBubbleSeconds}}));
}

int64_t gameOne::getGoldNum() const {
    return bonus::drawPrize(m_table, m_stake, randomInt(1, 100));
}

void gameOne::seashellAnim(Step step) {
    if (m_chosen == kNone) return;
    switch (step) {
        case Step::Shake: shakeChosen(); break;
        case Step::OpenChosen: openChosen(); break;
        case Step::OpenOthers: openOthers(0); break;
        case Step::OpenAll:
            openChosen();
            openOthers(kBubbleSeconds);
            break;
    }
}

void gameOne::shakeChosen() {
    constexpr Vec2 kNudge{5, 0};
    Button& shell = *m_shells[m_chosen];
    shell.run(act::repeat(act::sequence({act::moveBy(0.1f, kNudge), act::moveBy(0.1f, -kNudge)}), 3));
    shell.addChild(ParticleEmitter::create(escapingAir(shell.contentSize())));
}

void gameOne::openChosen() {
    // The prizes were shuffled without regard to the win, so m_prizes has to be brought into line
    // with m_win before releaseBubble reads the amount for the chosen shell.
    bonus::placeWin(m_prizes, m_chosen, m_win);
    openShell(m_chosen);
    pointAt(*releaseBubble(m_chosen, kGoldFont, 0));
}

// The delay holds back only the bubbles; the shells themselves open at once.
void gameOne::openOthers(float bubbleDelay) {
    for (int shell = 0; shell < kShellCount; ++shell) {
        if (shell == m_chosen) continue;
        openShell(shell);
        releaseBubble(shell, kSilverFont, bubbleDelay);
    }
}

void gameOne::setSeashellBK() {
    for (int shell = 0; shell < kShellCount; ++shell) openShell(shell);
}

void gameOne::openShell(int shell) {
    // The pose number is the one used for the closed picture, so the shell keeps facing the same
    // way when it opens.
    m_shells[shell]->setFrames(fmt::format("zhenzhu_4_{}.png", kShells[shell].pose));
}

Sprite* gameOne::releaseBubble(int shell, const char* font, float delay) {
    const Vec2 start = placeOf(shell);
    Sprite* bubble = addSprite(*this, "bubble.png", start, kZShells);
    const Vec2 middle = bubble->contentSize().center();
    addLabel(*bubble, font, "credits", middle - Vec2{0, 20}, kBubbleTextScale);
    Label* amount = addLabel(*bubble, font, amountText(m_prizes[shell]), middle + Vec2{0, 10}, kBubbleTextScale);
    if (amount->width() > bubble->width() - 30) amount->setScale((bubble->width() - 80) / amount->width());

    bubble->setScale(0);
    bubble->setOpacity(0);
    // The shells lie at different heights, but their bubbles all stop at kBubbleTop. Each grows
    // from nothing and stays unseen during the delay, since its scale and opacity start at 0.
    const ActionPtr rise = act::together({act::moveTo(kBubbleSeconds, {start.x, kBubbleTop}),
                                          act::fadeIn(kBubbleSeconds), act::scaleTo(kBubbleSeconds, 1)});
    bubble->run(act::sequence({act::wait(delay), rise}));
    return bubble;
}
