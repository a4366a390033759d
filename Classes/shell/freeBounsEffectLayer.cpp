/*
 * Runs a fountain of coins from a fixed pool of sprites. The layer's update launches the coin that
 * has been idle longest, the coin's own update moves it, and on landing the coin reports to its
 * parent layer, which queues it for another flight.
 */
#include "shell/freeBounsEffectLayer.h"

#include "engine/core/Random.h"

namespace {

constexpr int kCoinCount = 20;
constexpr int kFramesBetweenCoins = 5;
constexpr engine::Vec2 kGravity{0, -18};  // Added to the speed each frame.
constexpr float kLargestCoin = 0.65f;

}  // namespace

freeCoinSprite* freeCoinSprite::create() {
    auto* sprite = engine::make<freeCoinSprite>();
    sprite->initImage();
    return sprite;
}

void freeCoinSprite::initImage() {
    m_coin = addChild(Sprite::fromFrame("goldspecilly.png"));
    m_coin->setScale(kLargestCoin);
}

void freeCoinSprite::resetSprite() {
    m_speed = {engine::randomFloat(-46.8f, 46.8f), engine::randomInt(550, 570)};
    m_size = engine::randomFloat(0.55f, kLargestCoin);
}

void freeCoinSprite::startAction() {
    resetSprite();
    m_coin->setVisible(true);
    m_coin->setScale(m_size);
    setPosition({});
    startUpdates();
}

void freeCoinSprite::stopCoinAction() {
    m_coin->setVisible(false);
    setPosition({});
    stopUpdates();
}

// Speed is in units a second, but gravity acts once a frame. A coin launched at 560 rises by 524 *
// seconds in its first frame and, at an even frame rate, lands in its 60th.
void freeCoinSprite::update(float seconds) {
    m_speed += kGravity;
    setPosition(position() + (m_speed + kGravity) * seconds);
    if (y() > 0) return;
    stopCoinAction();
    if (auto* rain = dynamic_cast<freeBounsEffectLayer*>(parent())) rain->pushCoinToNouseVec(this);
}

freeBounsEffectLayer::~freeBounsEffectLayer() {
    // A newer layer may have registered itself already, and its pointer must survive.
    if (s_instance == this) s_instance = nullptr;
}

bool freeBounsEffectLayer::init() {
    s_instance = this;
    for (int i = 0; i < kCoinCount; ++i) m_idleCoins.push_back(addChild(freeCoinSprite::create()));
    startEffect();
    return true;
}

void freeBounsEffectLayer::startEffect() {
    m_frames = 0;
    for (freeCoinSprite* coin : std::exchange(m_flyingCoins, {})) {
        coin->stopCoinAction();
        m_idleCoins.push_back(coin);
    }
    startUpdates();
}

void freeBounsEffectLayer::stopEffect() {
    // The coins stay in the flying list until startEffect() moves them to the idle one.
    for (freeCoinSprite* coin : m_flyingCoins) coin->stopCoinAction();
    stopUpdates();
}

void freeBounsEffectLayer::pushCoinToNouseVec(freeCoinSprite* coin) {
    // The check keeps a coin from entering the idle list twice.
    if (std::erase(m_flyingCoins, coin) > 0) m_idleCoins.push_back(coin);
}

void freeBounsEffectLayer::update(float /*seconds*/) {
    if (++m_frames < kFramesBetweenCoins) return;
    m_frames = 0;
    if (m_idleCoins.empty()) return;
    m_flyingCoins.push_back(m_idleCoins.front());
    m_idleCoins.erase(m_idleCoins.begin());
    m_flyingCoins.back()->startAction();
}
