/*
 * Lets the player pick one of five roses, then reveals an amount on each. Setup loads the prize
 * table, scales it by the stake and plays the entrance before touches are accepted. A press
 * settles the win at once; the timed steps of flowerAnim then shake the rose, place the win among
 * m_prizes and count the labels up. Both showWinGold and the reveal rely on m_win and m_picked
 * having been set by that press.
 */
#include "bonus/games/gameEight.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bonus/rules/chance.h"
#include "bonus/rules/stake.h"
#include "engine/core/Random.h"
#include "shell/audio.h"
#include "shell/ui.h"

using namespace engine;

namespace {

struct RoseLook {
    const char* image;
    const char* glow;
    Vec2 position;
};
constexpr std::array<RoseLook, bonus::kRoseCount> kRoses{{
    {"whit_1.png", "whit_2.png", {240, 230}},
    {"blue_1.png", "blue_2.png", {440, 100}},
    {"red_1.png", "red_2.png", {640, 230}},
    {"whit_1.png", "whit_2.png", {840, 100}},
    {"blue_1.png", "blue_2.png", {1040, 230}},
}};
// Low on the picture, so a turning rose swings its upper part. The glow uses the same pivot and
// position, which keeps the two aligned.
constexpr Vec2 kRosePivot{0.5f, 0.2f};
constexpr Vec2 kPrizeOnRose{110, 300};
constexpr float kPrizeScale = 0.8f;
constexpr float kPrizeRoom = 230;  // Between the blooms of a rose's two neighbours.

enum ZOrder { kZGlow = 1, kZRose = 2, kZHeadline = 10 };

constexpr float kGlowSeconds = 0.5f;
constexpr float kShakeSeconds = 4;
constexpr float kRevealSeconds = 8;
constexpr float kCountInterval = 0.02f;
constexpr int kCountSteps = 50;
constexpr float kWinSwell = 1.5f;

// How far sideways the label must go for all of it to show at that scale. The outer roses touch a square screen's
// edges.
float shiftIntoView(const Label& label, float scale) {
    const ScreenLayout screen = screenLayout();
    // On a screen 1000 wide, a label 200 wide at scale 1.5 has a leeway of 345; if it sits 400
    // right of the centre, the result is -55. A label wider than the screen gets a leeway of 0 and
    // is centred. Without that floor the clamp's bounds would cross.
    const float leeway = std::max(0.0f, (screen.visible.width - label.width() * scale) / 2 - 5);
    const float offCentre = label.parent()->toWorld(label.position()).x - screen.center.x;
    return std::clamp(offCentre, -leeway, leeway) - offCentre;
}

}  // namespace

bool gameEight::initGameEight(int64_t stake, int bonusCount) {
    setUpFrame();
    m_table = bonus::loadRoseTable();
    if (m_table.empty()) {
        closeForBadTable(bonus::kRoseTable);
        return false;
    }
    m_stake = bonus::raisedStake(stake, bonusCount);
    m_prizes = bonus::prizesOf(m_table, m_stake);
    // Written before the shuffle, so the headline doesn't give away the order of the amounts.
    addHeadlines();
    bonus::shuffleTwice(m_prizes, myRandom1);
    addRoses();
    // Touches open after 2.5 seconds, when the fade-in and the glow's two half-second fades are
    // over.
    run(steps(&gameEight::flowerAnim, {{Step::Appear, 1.5f}, {Step::Blink, 1}, {Step::Accept}}));
    return true;
}

void gameEight::addHeadlines() {
    const ScreenLayout screen = screenLayout();
    float y = screen.margin.y + screen.visible.height;
    const auto addLine = [&](const char* font, const std::string& text, float scale, float gap) {
        Label* line = addLabel(*this, font, text, {screen.center.x, 0}, scale, kZHeadline);
        fitToWidth(*line, screen.visible.width - 20, scale);
        // The y runs down from the top edge of the visible area, so the order of the addLine calls
        // is the order on screen. The height is read after the text has been fitted.
        y -= 0.4f * line->height() + gap;
        line->setY(y);
    };
    addLine(kGoldFont, "Choose an Rose to win!", 0.8f, 0);
    addLine(kSilverFont, fmt::format("{}", fmt::join(m_prizes, ",")), 0.6f, 20);
    addLine(kSilverFont, "of find the Treasure Chamber to win big.", 0.6f, 10);
}

void gameEight::addRoses() {
    for (int tag = 0; tag < bonus::kRoseCount; ++tag) {
        const RoseLook& look = kRoses[tag];
        Button* button = addButton(*this, look.image, look.position, tag, this, &gameEight::buttonPressed, kZRose);
        button->setAnchor(kRosePivot);
        button->setOpacity(0);
        Label* label = addLabel(*button, kGoldFont, "0", kPrizeOnRose, kPrizeScale);
        label->setVisible(false);
        m_roses.push_back({button, label});
    }
}

Sprite* gameEight::addGlow(const Rose& rose) {
    Sprite* glow = addSprite(*this, kRoses[rose.button->tag()].glow, rose.button->position(), kZGlow);
    glow->setAnchor(kRosePivot);
    glow->setOpacity(0);
    return glow;
}

void gameEight::buttonPressed(Button& sender, TouchPhase phase) {
    if (!accepts(phase)) return;
    m_enabled = false;
    m_picked = sender.tag();
    // The win is fixed here, before any animation; the later steps only show it.
    m_win = getGoldNum();
    playSoundIfOn("sound/game3_click");
    run(steps(&gameEight::flowerAnim,
              {{Step::ShakePicked, kShakeSeconds}, {Step::Reveal, kRevealSeconds}, {Step::Finish}}));
}

int64_t gameEight::getGoldNum() const {
    return bonus::drawPrize(m_table, m_stake, randomInt(1, 100));
}

void gameEight::flowerAnim(Step step) {
    switch (step) {
        case Step::Appear:
            for (const Rose& rose : m_roses) rose.button->run(act::fadeIn(1));
            break;
        case Step::Blink:
            for (const Rose& rose : m_roses) {
                addGlow(rose)->run(
                    act::sequence({act::fadeIn(kGlowSeconds), act::fadeOut(kGlowSeconds), act::removeSelf()}));
            }
            break;
        case Step::Accept: m_enabled = true; break;
        case Step::ShakePicked: shakePicked(); break;
        case Step::Reveal: reveal(); break;
        case Step::Finish: showWinGold(); break;
    }
}

void gameEight::shakePicked() {
    const Rose& rose = m_roses[m_picked];
    // This glow has no removeSelf, so it stays lit behind the picked rose. It doesn't turn with
    // the rose and therefore waits until the shaking is over.
    addGlow(rose)->run(act::sequence({act::wait(kShakeSeconds), act::fadeIn(kGlowSeconds)}));
    // The turns add up to zero (10 - 20 + 20 - 20 + 10), leaving the rose upright. All of it takes
    // 3.8 seconds and so fits into kShakeSeconds.
    rose.button->run(act::sequence({act::rotateBy(0.2f, 10), act::rotateBy(0.4f, -20), act::rotateBy(0.4f, 20),
                                    act::rotateBy(0.4f, -20), act::rotateBy(0.2f, 10), act::wait(0.2f),
                                    act::scaleTo(1, Vec2{-1, 1}), act::scaleTo(1, Vec2{1, 1})}));
}

void gameEight::reveal() {
    // Has to come first, since the layout below and the count-up both read the final amounts from
    // m_prizes.
    bonus::placeWin(m_prizes, m_picked, m_win);
    for (int i = 0; i < bonus::kRoseCount; ++i) {
        // Laid out for the amount that it will reach.
        Label& label = *m_roses[i].label;
        label.setText(std::to_string(m_prizes[i]));
        fitToWidth(label, kPrizeRoom, kPrizeScale);
        label.setX(label.x() + shiftIntoView(label, label.scaleX()));
        if (i == m_picked) {
            // An amount 460 wide gives a fit of 0.5, so it swells to 0.75 and falls back to 0.5;
            // one of 230 or less swells to 1.5 and falls back to 1. The sideways move is worked
            // out for the swollen size, the larger of the two.
            const float fit = std::min(1.0f, kPrizeRoom / label.width());
            const Vec2 clearOfEdge{shiftIntoView(label, kWinSwell * fit), 0};
            label.run(act::sequence(
                {act::wait(4), act::together({act::moveBy(0.3f, clearOfEdge), pulse(kWinSwell * fit, fit, 3)})}));
        }
        label.setText("0");
        label.setVisible(true);
    }
    m_roses[m_picked].button->setZOrder(kZRose + 1);  // Its amount swells over the neighbours.
    every(kCountInterval, &gameEight::labAnim);
}

void gameEight::labAnim() {
    for (size_t i = 0; i < m_roses.size(); ++i) {
        Rose& rose = m_roses[i];
        // Rounded up, so that a prize below 50 still moves: 30 grows by 1 a tick, 120 by 3 and is
        // reached after 40 ticks. The min stops the last step from overshooting, and no count
        // takes more than 50 ticks, about a second.
        rose.counted = std::min(m_prizes[i], rose.counted + (m_prizes[i] + kCountSteps - 1) / kCountSteps);
        rose.label->setText(std::to_string(rose.counted));
    }
}

void gameEight::showWinGold() {
    // The count-up timer keeps ticking after the amounts are reached, so it is stopped here.
    cancel(&gameEight::labAnim);
    miniGame::showWinGold();
}
