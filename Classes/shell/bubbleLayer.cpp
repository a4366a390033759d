/*
 * Fills a layer with rising bubbles, let go one by one from a timer. Each bubbleSprite is a holder
 * that update() moves, while actions scale and fade the picture inside it. A bubble past the top
 * is reset and used again, so no more are created after the last.
 */
#include "shell/bubbleLayer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"

namespace act = engine::act;
namespace ease = engine::ease;

namespace {

constexpr unsigned kBubbleCount = 11;
constexpr float kDriftGain = 0.05f;  // Each frame.
constexpr float kRiseGain = 0.1f;    // Each frame, as a share of the top speed.
constexpr float kAppearSeconds = 0.5f;

}  // namespace

bubbleSprite* bubbleSprite::create() {
    auto* sprite = engine::make<bubbleSprite>();
    sprite->initImage();
    return sprite;
}

void bubbleSprite::initImage() {
    m_bubble = addChild(Sprite::fromFile("fxfile/par_bubble.png"));
    // Needs the picture, so it must come after m_bubble is set.
    resetSprite();
    startUpdates();
}

void bubbleSprite::resetSprite() {
    m_speed = {};
    m_topSpeed.y = engine::randomFloat(1, 2);
    m_topSpeed.x = engine::randomFloat(0.1f, 0.2f);
    m_bubble->setScale(0);
    // Without this a leftover action from the last round would pull at the same scale and opacity
    // as the new ones.
    m_bubble->stopAllActions();
    startAction();
    const auto windowWidth = static_cast<int>(engine::stage().windowSize().width);
    setPosition({engine::randomInt(0, windowWidth), engine::randomInt(0, 100)});
}

void bubbleSprite::startAction() {
    // Between 5 and 20 seconds. A bubble that has faded out earlier rises on unseen until update()
    // resets it.
    const float life = static_cast<float>(engine::randomInt(50, 200)) * 0.1f;
    const engine::Ease brisk = ease::in(0.5f);
    m_bubble->run(act::sequence({
        act::together({act::scaleTo(kAppearSeconds, 0.2f, brisk), act::fadeIn(kAppearSeconds, brisk)}),
        act::together({act::scaleTo(life, 0.7f, ease::sineInOut), act::fadeOut(life, brisk)}),
    }));
}

void bubbleSprite::update(float /*seconds*/) {
    // Drift reaches its limit of 0.1 to 0.2 within about four frames; the rise takes about ten.
    m_speed.x = std::min(m_speed.x + kDriftGain, m_topSpeed.x);
    m_speed.y = std::min(m_speed.y + m_topSpeed.y * kRiseGain, m_topSpeed.y);
    setPosition(position() + m_speed);
    if (y() > engine::stage().windowSize().height + m_bubble->height()) resetSprite();
}

bool bubbleLayer::init() {
    // The last argument counts the repeats after the first call, so 10 gives eleven bubbles.
    every(1, &bubbleLayer::createBubble, kBubbleCount - 1);
    return true;
}

void bubbleLayer::createBubble() {
    addChild(bubbleSprite::create());
}
