#pragma once

#include <array>

#include "map/popupLayer.h"

struct shopMes;

// The shop: six packs of credits and six of gems. Buying only starts the purchase; the shop stays open.
class buyLayer : public popupLayer {
public:
    enum buyShopType : int { credits = 1, gems = 2 };
    enum Tag { kTagCreditsTab = 1, kTagGemsTab = 2, kTagClose = 3, kTagBuy = 4, kTagDialogOk = 5, kTagFirstRow = 6 };

    static buyLayer* create() { return engine::create<buyLayer>(); }
    static buyLayer* createShop(buyShopType type);
    bool initShop(buyShopType type);

    void setShopType(buyShopType type);
    // Selects the row whose button has this tag.
    void choiceInfo(int tag);
    void startBuyItem();

    // For a store that leaves the crediting to the shop. Ours does not: its answers go to ResComponent.
    void onBuySuccessed();
    void addGold(int amount, int index);
    void addGems(int amount, int index);
    void showDialog(const char* text);
    void buttonCallBack(engine::Node* sender);
    void removeSelf(float seconds);
    void buyConnectAndroid(int /*index*/) {}
    void androidIapSuccessed(int /*index*/) {}

    Callback closeCallback;
    Callback buySuccessCallback;  // Only removeSelf calls it.

private:
    static constexpr int kRowCount = 6;

    struct Row {
        engine::Label* baseAmount = nullptr;
        engine::Label* caption = nullptr;
        engine::Label* amount = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Button* button = nullptr;
    };

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
    Row buildRow(engine::Node& panel, int index);
    const shopMes& pack(int index) const;
    int selectedIndex() const { return m_selectedTag - kTagFirstRow; }

    buyShopType m_type = credits;
    int m_selectedTag = kTagFirstRow + kRowCount - 1;
    std::array<Row, kRowCount> m_rows;  // From the bottom up.
    engine::Button* m_creditsTab = nullptr;
    engine::Button* m_gemsTab = nullptr;
    engine::Button* m_buyButton = nullptr;
};
