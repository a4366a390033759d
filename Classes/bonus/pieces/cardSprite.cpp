/*
 * Turns a card by running two prepared actions on its two faces at once. initData builds both
 * faces and both actions; turn() gives one action to each face and swaps them for the other
 * direction.
 */
#include "bonus/pieces/cardSprite.h"

#include "engine/scene/Actions.h"

using namespace engine;

cardSprite* cardSprite::create(const std::string& front, const std::string& back, Vec2 openAngles, Vec2 closeAngles,
                               float duration) {
    return engine::create<cardSprite>(front, back, openAngles, closeAngles, duration);
}

bool cardSprite::init(const std::string& front, const std::string& back, Vec2 openAngles, Vec2 closeAngles,
                      float duration) {
    initData(front, back, openAngles, closeAngles, duration);
    return true;
}

void cardSprite::initData(const std::string& front, const std::string& back, Vec2 openAngles, Vec2 closeAngles,
                          float duration) {
    m_open = false;
    m_front = addChild(Sprite::fromFrame(front));
    m_front->setTag(kTagFront);
    m_front->setVisible(false);
    m_back = addChild(Sprite::fromFrame(back));
    m_back->setTag(kTagBack);

    const float half = duration / 2;
    // With a duration of 1, the incoming face waits 0.5 seconds, appears and swings in for 0.5,
    // while the outgoing one swings away for 0.5 and hides. The faces thus change over when both
    // are edge-on.
    m_openAction = act::sequence({act::wait(half), act::show(), act::orbit(half, openAngles.x, openAngles.y)});
    m_closeAction = act::sequence({act::orbit(half, closeAngles.x, closeAngles.y), act::hide(), act::wait(half)});
}

void cardSprite::initCardImg(const std::string& front, const std::string& back) {
    m_front->setFrame(front);
    m_back->setFrame(back);
}

void cardSprite::setNewCard(const std::string& front) {
    // Goes by m_open, so a card that has begun to open keeps its front.
    if (!m_open) m_front->setFrame(front);
}

void cardSprite::addObj(int side, Node* node) {
    // Both faces use the same tag, and removeCardChild takes one object from each.
    node->setTag(kTagObject);
    node->setPosition(m_front->contentSize().center());
    (side == kTagFront ? m_front : m_back)->addChild(node);
}

void cardSprite::removeCardChild() {
    for (const Sprite* face : {m_front, m_back}) {
        if (Node* object = face->childByTag(kTagObject)) object->removeFromParent();
    }
}

void cardSprite::openCard() {
    turn(true);
}

void cardSprite::closeCard() {
    turn(false);
}

void cardSprite::turn(bool open) {
    // Asking for the side that is already due must not start the turn again.
    if (m_open == open) return;
    m_open = open;
    m_front->run(open ? m_openAction : m_closeAction);
    m_back->run(open ? m_closeAction : m_openAction);
}
