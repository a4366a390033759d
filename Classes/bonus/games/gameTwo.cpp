/*
 * Decides a sack pick at the moment of the tap and then plays it out. buttonPressed locks the
 * input, getNum draws the win and writes it and the other prizes on hidden labels, and cupAnim
 * reveals them in timed steps. The count-up runs separately in update(), frame by frame, until
 * m_counted reaches m_win.
 */
#include "bonus/games/gameTwo.h"

#include <fmt/format.h>

#include <algorithm>

#include "bonus/rules/prizePick.h"
#include "bonus/rules/stake.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/ui.h"

using namespace engine;

namespace {

enum ZOrder { kZLabels = 1, kZSacks = 2, kZTitle = 3 };

constexpr int kSackCount = 3;
constexpr float kSackSpacing = 330;
constexpr Vec2 kSackOffset{35, 0};  // The picture has its shadow on the right.
constexpr float kLabelWidth = 180;
constexpr int kCountUpFrames = 50;

ActionPtr lift() {
    return act::moveBy(1, {0, 200});
}

}  // namespace

bool gameTwo::initGameTwo(int64_t stake, int bonusCount) {
    m_stake = bonus::raisedStake(stake, bonusCount);
    setUpFrame();

    const Vec2 center = screenLayout().center;
    m_title = addSprite(*this, "tiptitle.png", center + Vec2{0, 50}, kZTitle);
    m_title->run(pulse(1.3f));

    for (int i = 0; i < kSackCount; ++i) {
        // The spots lie at -330, 0 and 330 from the centre.
        const Vec2 spot = center + Vec2{(i - 1) * kSackSpacing, -180};
        const std::string frame = fmt::format("sack_{}.png", i);
        m_sacks.push_back(addButton(*this, frame, spot + kSackOffset, i, this, &gameTwo::buttonPressed, kZSacks));
        m_labels.push_back(addLabel(*this, kGoldFont, "0", spot, 1, kZLabels));
        m_labels.back()->setVisible(false);
    }
    m_enabled = true;
    return true;
}

void gameTwo::buttonPressed(Button& sender, TouchPhase phase) {
    if (!accepts(phase)) return;
    m_enabled = false;
    m_chosen = sender.tag();
    logLine("--->>>tag:%d", m_chosen);
    getNum();
    // The beats set the order, not the enum's values: the chosen sack lifts at 0 seconds, the
    // count starts at 1, the others lift at 3 and the celebration follows at 7.
    finishWith(steps(&gameTwo::cupAnim, {{Step::LiftChosen, 1}, {Step::CountUp, 2}, {Step::LiftOthers, 4}}));
}

void gameTwo::getNum() {
    const int roll = randomInt(1, 100);
    m_win = bonus::drawSackPrize(m_stake, roll);
    logLine("--->>>rnum:%d", roll);
    logLine("--->>>m_earnGold:%lld", static_cast<long long>(m_win));

    std::vector<int64_t> prizes = bonus::sackPrizes(m_stake);
    // The drawn win must stand under the sack that was tapped, whatever the other two show.
    bonus::placeWin(prizes, m_chosen, m_win);
    for (int i = 0; i < kSackCount; ++i) {
        m_labels[i]->setText(std::to_string(prizes[i]));
        fitToWidth(*m_labels[i], kLabelWidth);
    }
    // Done after the fitting, so the label is sized for the full win before it starts again from
    // 0.
    m_labels[m_chosen]->setText("0");
}

void gameTwo::cupAnim(Step step) {
    switch (step) {
        case Step::LiftChosen:
            m_title->setVisible(false);
            m_sacks[m_chosen]->run(lift());
            addDimming(*this);
            break;
        case Step::CountUp: startUpdates(); break;
        case Step::LiftOthers:
            for (int i = 0; i < kSackCount; ++i) {
                m_labels[i]->setVisible(true);
                if (i != m_chosen) m_sacks[i]->run(lift());
            }
            break;
    }
}

void gameTwo::update(float /*seconds*/) {
    Label& label = *m_labels[m_chosen];
    label.setVisible(true);
    if (m_counted < m_win) {
        // A win of 1234 grows by 24 a frame and the 52nd step is cut to 10. Wins under 50 grow by
        // 1, as a step of 0 would never finish. A win of 0 skips the counting.
        m_counted = std::min(m_counted + std::max<int64_t>(m_win / kCountUpFrames, 1), m_win);
        label.setText(std::to_string(m_counted));
        return;
    }
    stopUpdates();
    // Relative to the current scale, because a long number may have been shrunk to fit.
    label.run(pulse(1.5f * label.scaleX(), label.scaleX()));
}
