/*
 * Asks whether a locked world should be opened for gems, and reports a confirmed purchase to the
 * opener. The press on the unlock button leads to a confirmation dialog if the player has enough
 * gems, or to the gem shop if not. Confirming calls the opener's callback and then closes the
 * pop-up after a short delay. World and cost are fixed at set-up and used in each later step.
 */
#include "map/unlockNewWorldLayer.h"

#include <fmt/format.h>

#include "map/buyLayer.h"
#include "map/mapRules.h"
#include "shell/Dialog.h"
#include "shell/levelData.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{630, 400};
constexpr Color kLevelColor{238, 217, 24};
constexpr Color kGemColor{255, 83, 255};
constexpr int kZDialog = 10;
constexpr float kCloseDelay = 0.1f;

// The values are signs: they turn the distance from the panel's centre to the left or to the
// right.
enum Side { kLeft = -1, kRight = 1 };

void addBadge(Node& panel, Side side, const char* frame, int cost, const std::string& line, Color lineColor) {
    Sprite* badge = addSprite(panel, frame, {});
    // Half the width plus 3 keeps the badges 6 apart: a badge 200 wide has its middle 103 from the
    // centre.
    badge->setPosition(panel.contentSize().center() + Vec2{static_cast<float>(side) * (badge->width() / 2 + 3), 10});
    const Vec2 middle = badge->contentSize().center();
    addLabel(*badge, kWhiteFont, std::to_string(cost), middle - Vec2{0, 50}, 0.5f);
    addLabel(*badge, kWhiteFont, line, middle - Vec2{0, 75}, 0.35f)->setColor(lineColor);
}

}  // namespace

unlockNewWorldLayer* unlockNewWorldLayer::createUnlockNewWorld(int world) {
    unlockNewWorldLayer* popup = create();
    popup->initUnlockNewWorld(world);
    return popup;
}

bool unlockNewWorldLayer::initUnlockNewWorld(int world) {
    m_world = world;
    // One number serves as both the level that opens the world and its price in gems, hence the
    // same figure on both badges.
    m_cost = worldCost(world);

    Sprite& panel = openPanel(kPanelSize);
    const Vec2 middle = kPanelSize.center();
    addCloseButton(panel, kTagClose);
    Sprite* title = addSprite(panel, "title_unlocknewworld.png", {});
    title->setPosition(middle.x, panel.height() - title->height() / 2 - 30);

    addBadge(panel, kLeft, "level_unlock.png", m_cost, fmt::format("Unlock at level {}", m_cost), kLevelColor);
    addBadge(panel, kRight, "gem_unlock.png", m_cost, fmt::format("{} Gems to Unlock", m_cost), kGemColor);
    addSprite(panel, "or_img.png", middle + Vec2{0, 10});

    Button* unlock = addTaggedButton(panel, {"btn_ui_shop_normal.png", "btn_ui_shop_selected.png"}, {}, kTagUnlock);
    unlock->setPosition(middle.x, unlock->height() / 2 + 20);
    unlock->setScale(0.8f);
    // The caption is a child of the button and shrinks with it, so its 0.8 ends up as 0.64 on the
    // panel.
    addLabel(*unlock, kWhiteFont, "Unlock", unlock->contentSize().center() + Vec2{0, 10}, 0.8f);
    return true;
}

void unlockNewWorldLayer::buttonPressed(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    if (sender.tag() == kTagClose) {
        removeFromParent();
    } else if (levelData::getInstace()->getGems() >= m_cost) {
        payDialog();
    } else {
        // The shop opens on top and this pop-up stays, so the player can press the unlock button
        // again after buying gems.
        addChild(buyLayer::createShop(buyLayer::gems));
    }
}

void unlockNewWorldLayer::payDialog() {
    Dialog* dialog = Dialog::create(this, "dialog1.png");
    const std::string question =
        fmt::format("Are you sure to unlock this level \n               with {} gems?", m_cost);
    dialog->addText(kWhiteFont, question, {320, 200}, 0.4f);
    dialog->setCallbackFunc(this, &unlockNewWorldLayer::buttonCallBack);
    dialog->addButton("surebut.png", "surebut.png", false, {200, 80}, kTagConfirm);
    dialog->addButton("cancelbut.png", "cancelbut.png", false, {460, 80}, kTagCancel);
    addChild(dialog, kZDialog);
}

void unlockNewWorldLayer::buttonCallBack(Node* sender) {
    // Any answer but the confirm button leaves the world locked and this pop-up open.
    if (sender->tag() != kTagConfirm) return;
    if (unlockCallback) unlockCallback(this, m_world);
    // The pop-up is removed by a timer, not from within the dialog button's own callback, and only
    // after the opener has unlocked the world.
    once(kCloseDelay, &unlockNewWorldLayer::closeCB);
}

void unlockNewWorldLayer::closeCB(float /*seconds*/) {
    removeFromParent();
}
