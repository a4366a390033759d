#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
}

// The machine's menu. The shop, the settings and the help open inside it, so the reels stay paused behind them.
class optionLayer : public engine::Layer {
public:
    enum Tag { kTagBuy = 0, kTagSettings = 1, kTagHelp = 2, kTagMap = 3, kTagClose = 4 };

    static optionLayer* create();
    bool init() override;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase);
    void touchChoice(int index);
    void choose(int tag);
    template <class Popup>
    void openInPlaceOfPanel(Popup* popup);
    void showPanel(bool on);
    void openShop();
    void openSettings();
    void openHelp();
    void removeSelf(float seconds);

    std::array<engine::Vec2, 4> m_optionPos{};  // Of the buttons kTagBuy to kTagMap.
    engine::Node* m_dimLayer = nullptr;
    engine::Node* m_panel = nullptr;
    engine::Node* m_choice = nullptr;
};
