/*
 * Spins eight columns of digits to a number drawn beforehand, which the player may take or replace
 * with another spin. init builds the labels, buttons and columns, and initGameSeven, which must
 * follow it, fills in the stake and the announced range. A spin runs from startRanom through
 * stopRandom and stopOne to restartRun by timers, with play closed throughout. m_win holds the
 * latest number, and TAKE or the end of the tries hands over to showWinGold.
 */
#include "bonus/games/gameSeven.h"

#include <fmt/format.h>

#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/pieces/digitTile.h"
#include "shell/audio.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr digitColumns::Layout kColumns{.columns = 8,
                                        .unitsX = 273,
                                        .rowPitch = 90,
                                        .top = 190,
                                        .speed = runSprite::kSpeed,
                                        .resultStartY = -80,
                                        .resultSpeed = 8};
constexpr float kRangeY = 575;
constexpr float kTriesY = 520;
constexpr float kTextScale = 0.6f;
constexpr float kBarY = 400;
constexpr Vec2 kStencilOffset{0, 6};
constexpr Vec2 kTakePosition{300, 200};
constexpr Vec2 kSpinPosition{980, 200};
constexpr Color kLit{255, 255, 255};
constexpr Color kUnlit{110, 100, 130};

}  // namespace

gameSeven::gameSeven() : miniGame(7), digitColumns(kColumns) {
    m_winFadeIn = 0.6f;
}

gameSeven::~gameSeven() {
    // A later game may already have taken over s_instance, so only the game it still points to may
    // clear it.
    if (s_instance == this) s_instance = nullptr;
}

bool gameSeven::init() {
    s_instance = this;
    setUpFrame();
    const float middle = screenLayout().center.x;
    m_rangeLabel = addLabel(*this, kSilverFont, "", {middle, kRangeY}, kTextScale);
    m_triesLabel = addLabel(*this, kSilverFont, "", {middle, kTriesY}, kTextScale);
    showTries();
    m_take = addButton(*this, "game2take.png", kTakePosition, kTagTake, this, &gameSeven::buttonPressed);
    m_spin = addButton(*this, "game2rise.png", kSpinPosition, kTagSpin, this, &gameSeven::buttonPressed);
    addSprite(*this, "game2tiao.png", {middle, kBarY});
    buildColumns(*this, {middle, kBarY}, "game2tou.png", kStencilOffset);
    setPlayersTurn(true);
    return true;
}

bool gameSeven::initGameSeven(int64_t stake, int bonusCount) {
    m_stake = stake;
    m_bonusCount = bonusCount;
    const auto [low, high] = bonus::announcedRange(stake, bonusCount);
    m_rangeLabel->setText(fmt::format("WIN BETWEEN {} AND {} CREDITS", low, high));
    return true;
}

digitTile* gameSeven::createTile(int column) const {
    return runSprite::create(column);
}

void gameSeven::showTries() {
    m_triesLabel->setText(fmt::format("YOU HAVE {} TRIES LEFT...", m_tries));
}

// TAKE works before the first spin too, and ends the game with nothing, so it is lit like SPIN.
void gameSeven::setPlayersTurn(bool on) {
    // The flag and the colours change together here, so the buttons look lit exactly when they can
    // be used.
    m_enabled = on;
    for (Button* button : {m_spin, m_take}) button->setColor(on ? kLit : kUnlit);
}

void gameSeven::buttonPressed(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    if (sender.tag() == kTagSpin) {
        // The check of m_enabled for a spin is made inside startRanom; TAKE makes its own below.
        startRanom();
    } else {
        if (!m_enabled) return;
        showWinGold();
    }
    playSoundIfOn("sound/fx-spin");
}

void gameSeven::startRanom() {
    if (!m_enabled) return;
    setPlayersTurn(false);
    // The number is settled before the columns start, and stopOne only brings them to rest on it.
    // It replaces the number of the last spin, which can then no longer be taken.
    m_win = bonus::drawNumber(m_stake, m_bonusCount, ZYL_Helper::rndInt);
    --m_tries;
    showTries();
    startColumns(kColumns.columns);
    playSoundIfOn("sound/fx-reel-stop-drum-roll");
    once(kRollSeconds, &gameSeven::stopRandom);
}

void gameSeven::stopRandom() {
    every(kStopSeconds, &gameSeven::stopOne, kColumns.columns - 1);
}

void gameSeven::stopOne() {
    // One column stops at each call. stopNextColumn's result marks the end of the stopping, and
    // the pause lets the digits settle before play goes on.
    if (stopNextColumn(m_win)) once(kSettleSeconds, &gameSeven::restartRun);
}

void gameSeven::restartRun() {
    // With tries left, the number stays in m_win for TAKE while the player may spin again. After
    // the last try it is taken without a touch.
    if (m_tries > 0) {
        setPlayersTurn(true);
    } else {
        showWinGold();
    }
}
