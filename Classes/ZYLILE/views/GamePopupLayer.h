#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

// A modal pop-up: it takes every touch that begins on it, except inside its touch areas. Pop-ups are asked before
// anything else, and of several, the one set up last is asked first, wherever it is drawn.
class GamePopupLayer : public engine::ColorLayer {
public:
    static GamePopupLayer* create();
    static GamePopupLayer* createWithColor(engine::Color color);
    // With the node in the middle.
    static GamePopupLayer* createWaiting(engine::Node* node);
    static GamePopupLayer* createWaitingWithColor(engine::Node* node, engine::Color color);
    // With the node where it stands.
    static GamePopupLayer* createInfo(engine::Node* node);
    static GamePopupLayer* createInfoWithColor(engine::Node* node, engine::Color color);

    bool init() override;
    virtual bool initWithColor(engine::Color color);

    // The children keep their relative places.
    virtual void changeSize(float w, float h);

    // A round hole for touches, in the parent's space.
    void addTouchArea(engine::Vec2 center, float radius) { m_vTouchAreas.push_back({center, radius}); }

    // The target is not held.
    template <class Target, class Owner>
    void setCallbackFunc(Target* target, void (Owner::*method)(engine::Node* sender, GamePopupLayer* popup)) {
        m_callback = nullptr;
        if (target && method) m_callback = std::bind_front(method, target);
    }
    virtual void doCallBack(engine::Object* sender);

    // True claims the touch.
    virtual bool doTouchDown(const engine::Touch& touch);
    virtual void doTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void doTouchUp(const engine::Touch& /*touch*/) {}
    virtual void doTouchCancelled(const engine::Touch& /*touch*/) {}

private:
    struct TouchArea {
        engine::Vec2 center;
        float radius;
    };

    void claimTouches();

    // Of the pop-up set up last. It only ever falls.
    static inline int m_nPriority = -128;

    std::vector<TouchArea> m_vTouchAreas;
    std::function<void(engine::Node*, GamePopupLayer*)> m_callback;
};
