#pragma once

#include "map/popupLayer.h"
#include "shell/gameRecords.h"

// The half-price offer. It counts down from the offer's saved start, as its opener does, and hears of a sale through
// "notify_half_buy".
class specialSaleLayer : public popupLayer {
public:
    enum Tag { kTagClose = 0, kTagBuy = 1 };

    static specialSaleLayer* create() { return engine::create<specialSaleLayer>(); }
    static specialSaleLayer* createSpecialSale(int seconds);
    bool initSpecialSale(int seconds);

    // For a store that leaves the crediting to the pop-up. Ours does not: its answers go to ResComponent.
    void onBuySuccessed();
    void addGold(int amount, int id);

    Callback buySuccessCallback;  // Only onBuySuccessed calls it.

protected:
    void onExit() override;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
    void buildPrices(engine::Node& panel);
    void runSpecialTime(float seconds);
    void callBackhalfbuy(const std::string& text);

    specialSaleInfo m_offer;
    engine::Label* m_timeLabel = nullptr;
    int m_secondsLeft = 0;
};
