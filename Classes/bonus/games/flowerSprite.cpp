/*
 * Drops a flower one unit a frame while steering it towards m_target, which is a peg or, past the
 * last row, a slot. Touching a peg draws a bounce and picks the next target below; reaching a slot
 * stops the updates, flashes the slot and the flower and, after a pause, ends gameThree's game.
 */
#include "bonus/games/flowerSprite.h"

#include <algorithm>

#include "bonus/games/gameThree.h"
#include "engine/core/Random.h"
#include "engine/scene/Actions.h"
#include "shell/audio.h"

using namespace engine;

namespace {

constexpr float kFallStep = 1;
constexpr float kSideStep = 2;
constexpr float kTouchingDistance = 50;  // The flower's radius and a peg's.
constexpr float kLandedSeconds = 2;
constexpr float kRollDegreesPerUnit = 1.8f;

}  // namespace

flowerSprite* flowerSprite::create(int column, int columns, int rows) {
    auto* flower = engine::create<flowerSprite>();
    flower->initNode(column, columns, rows);
    return flower;
}

void flowerSprite::initNode(int column, int columns, int rows) {
    m_board = {columns, rows};
    m_target = column;
    m_picture = addChild(Sprite::fromFrame("boots.png"));
}

void flowerSprite::update(float /*seconds*/) {
    const gameThree& game = *gameThree::getInstace();
    const bool pastPegs = m_board.isSlot(m_target);
    const Vec2 target = pastPegs ? game.slotLabel(m_board.slotOf(m_target)).position() : game.peg(m_target).position();

    // The clamp stops the flower from overshooting: 40 units off it moves 2, but 1.5 off it moves
    // just 1.5.
    const float sideways = std::clamp(target.x - x(), -kSideStep, kSideStep);
    setPosition(x() + sideways, y() - kFallStep);
    m_picture->setRotation(m_picture->rotation() + sideways * kRollDegreesPerUnit);
    // Height alone decides contact: a target at 300 is touched once y drops below 350, wherever
    // the flower is sideways.
    if (y() >= target.y + kTouchingDistance) return;

    if (pastPegs) {
        doEnd(m_board.slotOf(m_target));
    } else {
        doVeer();
    }
}

void flowerSprite::doVeer() {
    setDirection(m_board.bouncesRight(m_target, randomInt));
}

void flowerSprite::setDirection(bool right) {
    playSoundIfOn("sound/game3_zhuangji");
    m_target = m_board.targetBelow(m_target, right);
}

void flowerSprite::doEnd(int slot) {
    stopUpdates();
    gameThree& game = *gameThree::getInstace();
    const ActionPtr flash = act::blink(1.5f, 3);
    game.slotLabel(slot).run(flash);
    m_picture->run(flash);
    game.setLandingSlot(slot);
    playSoundIfOn("sound/game3_win");
    // The pause outlasts the 1.5-second flash, and the landing slot is already set when gameEnd
    // runs.
    once(kLandedSeconds, &flowerSprite::endCB);
}

void flowerSprite::endCB() {
    gameThree::getInstace()->gameEnd();
}
