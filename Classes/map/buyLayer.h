#pragma once

#include <array>
#include <vector>

#include "map/popupLayer.h"

struct shopMes;

// The shop: six packs of credits and six of gems. Buying only starts the purchase; the shop stays open. A row is
// shown only for a pack that the table has, and buys the very pack it shows.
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
        std::vector<engine::Node*> parts;  // All that is hidden when there is no pack for the row.
        engine::Label* baseAmount = nullptr;
        engine::Label* caption = nullptr;
        engine::Label* amount = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Button* button = nullptr;
    };

    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
    Row buildRow(engine::Node& panel, int index);
    const shopMes& pack(int index) const;
    int packCount() const;
    bool hasPack(int index) const { return index >= 0 && index < packCount(); }
    int selectedIndex() const { return m_selectedTag - kTagFirstRow; }

    buyShopType m_type = credits;
    int m_selectedTag = kTagFirstRow + kRowCount - 1;
    std::array<Row, kRowCount> m_rows;  // From the bottom up.
    engine::Button* m_creditsTab = nullptr;
    engine::Button* m_gemsTab = nullptr;
    engine::Button* m_buyButton = nullptr;
    engine::Sprite* m_rowsBackdrop = nullptr;
    engine::Label* m_closedLine = nullptr;  // When the table gives no packs.
};
