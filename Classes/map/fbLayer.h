#pragma once

#include "map/popupLayer.h"

// Invites the player to connect a social account. It does not wait for the login: the map hears how that ends.
class fbLayer : public popupLayer {
public:
    enum Tag { kTagConnect = 0, kTagClose = 1 };

    static fbLayer* create() { return engine::create<fbLayer>(); }
    bool init() override;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
};
