/*
 * Draws a dot as two pictures: the node itself is the unlit one, and a hidden child at its centre
 * is the lit one.
 */
#include "map/levelNodeSprite.h"

#include "engine/scene/Actions.h"
#include "shell/ui.h"

namespace {

constexpr float kPopScale = 1.3f;
constexpr float kPopSeconds = 0.5f;

}  // namespace

levelNodeSprite* levelNodeSprite::create(int level) {
    auto* dot = engine::make<levelNodeSprite>();
    return dot->initNode(level) ? dot : nullptr;
}

bool levelNodeSprite::initNode(int level) {
    index = level;
    setFrame("dian1.png");
    m_light = addSprite(*this, "dian2.png", contentSize().center());
    m_light->setVisible(false);
    return true;
}

void levelNodeSprite::startRun() {
    m_light->setVisible(true);
    // If the dot is lit again in mid-pop, the old scaling would fight the new one.
    m_light->stopAllActions();
    m_light->setScale(kPopScale);
    m_light->run(engine::act::scaleTo(kPopSeconds, 1));
}
