#include "ZYLILE/views/GamePopupLayer.h"

#include <algorithm>

#include "ZYLILE/views/ZYL_UI_Anchor.h"

using engine::Color;
using engine::Node;
using engine::Touch;
using engine::Vec2;

namespace {

GamePopupLayer* withChild(GamePopupLayer* popup, Node* node) {
    if (popup && node) popup->addChild(node);
    return popup;
}

GamePopupLayer* withCenteredChild(GamePopupLayer* popup, Node* node) {
    if (popup && node) {
        node->setAnchor(ZYL_UI_Anchor::CENTER);
        node->setPosition(popup->contentSize().center());
    }
    return withChild(popup, node);
}

float rescaled(float coordinate, float oldLength, float newLength) {
    return oldLength == 0 ? coordinate : coordinate / oldLength * newLength;
}

}  // namespace

GamePopupLayer* GamePopupLayer::create() {
    return engine::create<GamePopupLayer>();
}

GamePopupLayer* GamePopupLayer::createWithColor(Color color) {
    auto* popup = engine::make<GamePopupLayer>();
    return popup->initWithColor(color) ? popup : nullptr;
}

GamePopupLayer* GamePopupLayer::createWaiting(Node* node) {
    return withCenteredChild(create(), node);
}

GamePopupLayer* GamePopupLayer::createWaitingWithColor(Node* node, Color color) {
    return withCenteredChild(createWithColor(color), node);
}

GamePopupLayer* GamePopupLayer::createInfo(Node* node) {
    return withChild(create(), node);
}

GamePopupLayer* GamePopupLayer::createInfoWithColor(Node* node, Color color) {
    return withChild(createWithColor(color), node);
}

bool GamePopupLayer::init() {
    claimTouches();
    return true;
}

bool GamePopupLayer::initWithColor(Color color) {
    setColor(color);
    setOpacity(color.a);
    claimTouches();
    return true;
}

void GamePopupLayer::claimTouches() {
    listenToTouches({
        .began = [this](const Touch& touch) { return doTouchDown(touch); },
        .moved = [this](const Touch& touch) { doTouchMoved(touch); },
        .ended = [this](const Touch& touch) { doTouchUp(touch); },
        .cancelled = [this](const Touch& touch) { doTouchCancelled(touch); },
        .priority = --m_nPriority,
    });
}

bool GamePopupLayer::doTouchDown(const Touch& touch) {
    const Vec2 point = parent() ? parent()->toLocal(touch.location) : touch.location;
    const auto holdsPoint = [point](const TouchArea& area) {
        const Vec2 away = point - area.center;
        return away.x * away.x + away.y * away.y <= area.radius * area.radius;
    };
    return boundingBox().contains(point) && std::ranges::none_of(m_vTouchAreas, holdsPoint);
}

void GamePopupLayer::changeSize(float w, float h) {
    for (Node* child : children()) {
        child->setPosition(rescaled(child->x(), width(), w), rescaled(child->y(), height(), h));
    }
    setContentSize({w, h});
}

void GamePopupLayer::doCallBack(engine::Object* sender) {
    // A copy: the owner may set another callback from inside this one.
    if (const auto callback = m_callback) callback(dynamic_cast<Node*>(sender), this);
}
