/*
 * Asks whether to spend gems, takes them, and opens the shop. The pieces are independent: the
 * caller joins them through the dialog's tags and the shop's callbacks.
 */
#include "bonus/pieces/gemOffer.h"

#include "map/buyLayer.h"
#include "shell/Dialog.h"
#include "shell/levelData.h"
#include "shell/ui.h"

Dialog* askForGems(engine::Node& screen, const std::string& question, float questionY, int cancelTag, int okTag,
                   int z) {
    constexpr float kTextWidth = 560;
    Dialog* dialog = Dialog::create(&screen, "dialog1.png");
    fitToWidth(*dialog->addText(kWhiteFont, question, {320, questionY}, 1), kTextWidth, 0.5f);
    dialog->addButton("cancelbut.png", "cancelbut.png", false, {170, 80}, cancelTag);
    dialog->addButton("surebut.png", "surebut.png", false, {450, 80}, okTag);
    return screen.addChild(dialog, z);
}

bool spendGems(int gems) {
    levelData* player = levelData::getInstace();
    // The balance is compared before anything is written, so a refusal leaves it untouched; having
    // exactly enough is accepted.
    if (player->getGems() < gems) return false;
    player->setGems(player->getGems() - gems);
    return true;
}

void addGemShop(engine::Node& screen, int opener, int z, const ShopCallbacks& callbacks) {
    levelData::getInstace()->buyFrom = opener;
    buyLayer* shop = screen.addChild(buyLayer::createShop(buyLayer::gems), z);
    // Each lambda keeps its own copy of the function, so the caller's struct may go. Both must be
    // set, as calling an empty std::function throws.
    shop->closeCallback = [closed = callbacks.closed](engine::Object*) { closed(); };
    shop->buySuccessCallback = [bought = callbacks.bought](engine::Object*) { bought(); };
}
