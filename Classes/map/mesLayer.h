#pragma once

#include "map/popupLayer.h"

namespace engine {
class ListView;
}

// The help: one scrolling page of rules, with the pay table of the machine being played.
class mesLayer : public popupLayer {
public:
    enum Tag { kTagClose = 1 };

    static mesLayer* create() { return engine::create<mesLayer>(); }
    bool init() override;

    Callback closeCallback;

protected:
    void onEnter() override;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override { onClickClose(sender, phase); }
    void onClickClose(engine::Button& sender, engine::TouchPhase phase);
    void buildPage();
    void listenToContactLine();
    void highlightContactLine(bool on);

    int m_machine = 1;
    engine::ListView* m_list = nullptr;
    engine::Label* m_contactLine = nullptr;
    float m_contactScale = 1;  // At rest.
    bool m_contactPressed = false;
};
