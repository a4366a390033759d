/*
 * Throws a burst of coins from a pool that is built once and reused. The layer's update() launches
 * the next coin every third frame, and each coin then moves itself until its time is up. The outer
 * node carries the position, while the inner sprite grows, turns and is hidden.
 */
#include "shell/spurtCoinLayer.h"

#include "engine/core/Random.h"
#include "engine/scene/Actions.h"

namespace act = engine::act;

namespace {

constexpr int kCoinCount = 20;
constexpr int kFramesBetweenCoins = 3;
constexpr float kGravity = 0.35f;  // Speed lost each frame.
constexpr float kFlightSeconds = 1.8f;
constexpr float kTurnSeconds = 8;

}  // namespace

coinSprite* coinSprite::create() {
    auto* sprite = engine::make<coinSprite>();
    sprite->initImage();
    return sprite;
}

void coinSprite::initImage() {
    m_coin = addChild(Sprite::fromFrame("goldspecilly.png"));
}

void coinSprite::resetSprite() {
    // Speeds are per frame: a coin that starts upwards at 12 loses 0.35 each frame and climbs for
    // about 34 frames before it falls.
    m_speed = {engine::randomFloat(-10.5f, 10.5f), engine::randomFloat(10, 15)};
    m_size = engine::randomFloat(0.7f, 1.1f);
    m_coin->setScale(1);
}

void coinSprite::startAction() {
    m_elapsed = 0;
    m_flying = true;
    // Even the shortest growth outlasts the 1.8 s flight, so a coin is still growing when it
    // vanishes.
    const auto growSeconds = static_cast<float>(engine::randomInt(2, 5));
    resetSprite();
    // stopCoinAction() only hides the inner sprite, so actions of the last flight may still be
    // running.
    m_coin->stopAllActions();
    m_coin->setScale(m_size);
    m_coin->setVisible(true);
    m_coin->run(act::together(
        {act::scaleBy(growSeconds, m_size + 0.2f, engine::ease::sineIn), act::rotateBy(kTurnSeconds, 360)}));
    startUpdates();
}

void coinSprite::stopCoinAction() {
    m_flying = false;
    m_coin->setVisible(false);
    // Back to the origin, where the next throw must start.
    setPosition({});
    stopUpdates();
}

void coinSprite::update(float seconds) {
    m_elapsed += seconds;
    if (m_elapsed >= kFlightSeconds) return stopCoinAction();
    m_speed.y -= kGravity;
    setPosition(position() + m_speed);
}

bool spurtCoinLayer::init() {
    for (int i = 0; i < kCoinCount; ++i) m_coins.emplace_back(addChild(coinSprite::create()));
    resetCoin();
    return true;
}

void spurtCoinLayer::startSpurtCoin() {
    m_nextCoin = 0;
    m_frames = 0;
    startUpdates();
}

void spurtCoinLayer::resetCoin() {
    for (coinSprite* coin : m_coins) coin->stopCoinAction();
}

void spurtCoinLayer::update(float /*seconds*/) {
    // The first coin leaves on the third update and the twentieth on the sixtieth, if none is held
    // up.
    if (++m_frames < kFramesBetweenCoins) return;
    m_frames = 0;
    // A coin still in the air from the last burst holds up the ones behind it.
    if (m_nextCoin < m_coins.size() && !m_coins[m_nextCoin]->isFlying()) m_coins[m_nextCoin++]->startAction();
}
