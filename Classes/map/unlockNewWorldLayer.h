#pragma once

#include "map/popupLayer.h"

// Offers a locked world for gems. It changes nothing itself: the opener's callback takes the payment.
class unlockNewWorldLayer : public popupLayer {
public:
    enum Tag { kTagClose = 0, kTagUnlock = 1, kTagConfirm = 2, kTagCancel = 3 };

    static unlockNewWorldLayer* create() { return engine::create<unlockNewWorldLayer>(); }
    static unlockNewWorldLayer* createUnlockNewWorld(int world);
    bool initUnlockNewWorld(int world);

    std::function<void(engine::Object* popup, int world)> unlockCallback;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
    void payDialog();
    void buttonCallBack(engine::Node* sender);
    void closeCB(float seconds);

    int m_world = 0;
    int m_cost = 0;
};
