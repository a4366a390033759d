/*
 * Runs a peg drop whose result comes from the falling flower itself. The set-up builds pegs and
 * baskets once, then gameReset hangs the flowers and deals the slot prizes. A tap starts one
 * flower; it reaches the pegs and labels through getInstace(), reports its basket with
 * setLandingSlot() and then calls gameEnd(), which pays that slot's prize.
 */
#include "bonus/games/gameThree.h"

#include "bonus/games/flowerSprite.h"
#include "bonus/rules/stake.h"
#include "engine/core/Log.h"
#include "shell/audio.h"
#include "shell/ui.h"

using namespace engine;

namespace {

enum ZOrder { kZFlowers = 1, kZPegs = 2, kZPrizes = 3, kZTitle = 10 };

constexpr bonus::PegBoard kBoard;
constexpr Vec2 kSpacing{160, 100};
constexpr float kTopRowY = 500;
constexpr float kFlowerY = 600;
constexpr float kSlotY = 30;
constexpr float kPrizeScale = 0.6f;
constexpr float kPrizeWidth = 136;  // Inside a basket's rim.

// The x of one of a row of things, a column apart and centred in the window.
float columnX(int index, int count) {
    // Five things stand at -320, -160, 0, 160 and 320 from the centre; four stand at -240, -80, 80
    // and 240, so rows of odd and even length interleave.
    return screenLayout().center.x + (index - (count - 1) / 2.0f) * kSpacing.x;
}

}  // namespace

gameThree::~gameThree() {
    // Another game may have taken the pointer since, and it must keep it.
    if (s_instance == this) s_instance = nullptr;
}

bool gameThree::initGameThree(int64_t stake, int bonusCount) {
    s_instance = this;
    m_stake = bonus::raisedStake(stake, bonusCount);
    setUpFrame();
    buildBoard();
    m_title = addLabel(*this, kGoldFont, "Choose a flower!", screenLayout().center, 1, kZTitle);
    m_title->run(pulse(1.2f));
    gameReset();
    return true;
}

void gameThree::buildBoard() {
    for (int peg = 0; peg < kBoard.pegCount(); ++peg) {
        const auto [row, column] = kBoard.barrier(peg);
        const Vec2 position{columnX(column, kBoard.pegsInRow(row)), kTopRowY - row * kSpacing.y};
        m_pegs.push_back(addSprite(*this, "wood.png", position, kZPegs));
    }
    for (int slot = 0; slot < kBoard.slotCount(); ++slot) {
        const Vec2 position{columnX(slot, kBoard.slotCount()), kSlotY};
        addSprite(*this, "flower_basket.png", position, kZPegs);
        m_slotLabels.push_back(addLabel(*this, kGoldFont, "0", position, kPrizeScale, kZPrizes));
    }
}

void gameThree::gameReset() {
    for (flowerSprite* flower : m_flowers) flower->removeFromParent();
    m_flowers.clear();
    for (int column = 0; column < kBoard.flowerCount(); ++column) {
        auto* flower = addChild(flowerSprite::create(column, kBoard.columns, kBoard.rows), kZFlowers);
        flower->setPosition(columnX(column, kBoard.flowerCount()), kFlowerY);
        // Invisible, but a child of the flower, so it covers the picture and lets buttonPressed
        // find the flower through the sender's parent.
        addButton(*flower, "boots.png", {}, column, this, &gameThree::buttonPressed)->setOpacity(0);
        flower->run(pulse(1.2f));
        m_flowers.push_back(flower);
    }

    m_awards = bonus::dealSlotPrizes(kBoard, m_stake);
    for (int slot = 0; slot < kBoard.slotCount(); ++slot) {
        m_slotLabels[slot]->setText(std::to_string(m_awards[slot]));
        fitToWidth(*m_slotLabels[slot], kPrizeWidth, kPrizeScale);
    }
    // A reset after the end deals a new board but gives the player no further turn.
    m_enabled = !m_ended;
}

void gameThree::buttonPressed(Button& sender, TouchPhase phase) {
    if (!accepts(phase)) return;
    m_enabled = false;
    m_title->setVisible(false);
    playSoundIfOn("sound/game3_click");
    for (flowerSprite* flower : m_flowers) {
        // The pulse can be cut off mid-beat, so the size is put back to 1 by hand.
        flower->stopAllActions();
        flower->setScale(1);
        if (flower == sender.parent()) {
            flower->startRun();
        } else {
            flower->picture().run(act::fadeOut(1));
        }
    }
}

void gameThree::gameEnd() {
    logLine("》》》gameend");
    getGameSta();
    // Reads whatever slot was set last, and 0 if none was, so setLandingSlot() has to come first.
    m_win = m_awards[m_landingSlot];
    logLine("--->>>m_earnGold:%lld", static_cast<long long>(m_win));
    showWinGold();
}
