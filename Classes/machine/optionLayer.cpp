/*
 * Runs the machine's menu as one panel whose buttons all report to buttonPressed. The tag of a
 * button picks its row in kRows, the place of the highlight and the action in choose. The shop,
 * settings and help hide the panel and its dimming while open, and their close callback brings
 * both back. Closing the menu goes through removeSelf, which resumes the game.
 */
#include "machine/optionLayer.h"

#include "engine/widgets/Button.h"
#include "machine/gameScene.h"
#include "map/buyLayer.h"
#include "map/mesLayer.h"
#include "map/seetLayer.h"
#include "shell/levelData.h"
#include "shell/ui.h"

using namespace engine;

namespace {

struct Row {
    const char* frame;
    float y;
};
// By tag.
constexpr std::array<Row, 4> kRows{{{"buymore.png", 385}, {"option.png", 283}, {"info.png", 182}, {"map.png", 80}}};
// Each line lies about halfway between two rows, such as 335 between 385 and 283, so they have to
// move with the rows.
constexpr std::array<float, 3> kSeparatorYs{335, 233, 132};
constexpr float kCloseInset = 20;
constexpr float kChoiceShift = 50;
constexpr float kLeaveAfterPurchase = 0.2f;

}  // namespace

optionLayer* optionLayer::create() {
    return engine::create<optionLayer>();
}

bool optionLayer::init() {
    m_panel = Sprite::fromFrame("seetbg.png");
    m_dimLayer = setUpPopup(*this, *m_panel, {.from = 0.85f, .to = 1.0f});

    const Vec2 corner{m_panel->width() - kCloseInset, m_panel->height() - kCloseInset};
    addButton(*m_panel, "btn_close.png", corner, kTagClose, this, &optionLayer::buttonPressed);
    const float middle = m_panel->width() / 2;
    // These tags are 0 to 3 and index both kRows and m_optionPos. kTagClose is 4 and has no entry
    // in either.
    for (const Tag tag : {kTagBuy, kTagSettings, kTagHelp, kTagMap}) {
        m_optionPos[tag] = {middle, kRows[tag].y};
        addButton(*m_panel, kRows[tag].frame, m_optionPos[tag], tag, this, &optionLayer::buttonPressed);
    }
    for (const float y : kSeparatorYs) addSprite(*m_panel, "ui_line.png", {middle, y});
    // The position is left empty because touchChoice sets it before showing the highlight.
    m_choice = addSprite(*m_panel, "optionxuan.png", {});
    m_choice->setVisible(false);
    return true;
}

void optionLayer::buttonPressed(Button& sender, TouchPhase phase) {
    // The close button is left out: at() would throw for its tag.
    if (phase == TouchPhase::Began && sender.tag() != kTagClose) touchChoice(sender.tag());
    // Hidden before choose runs, so the highlight is not still there when the panel comes back
    // from a popup.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) m_choice->setVisible(false);
    if (clickThenRelease(phase)) choose(sender.tag());
}

void optionLayer::touchChoice(int index) {
    m_choice->setPosition(m_optionPos.at(index) + Vec2{kChoiceShift, 0});
    m_choice->setVisible(true);
}

void optionLayer::choose(int tag) {
    switch (tag) {
        case kTagBuy: openShop(); break;
        case kTagSettings: openSettings(); break;
        case kTagHelp: openHelp(); break;
        case kTagMap: gameScene::getInstace()->leaveToMap(); break;
        // Takes kTagClose. The 0 only fills the timer's argument, which is ignored.
        default: removeSelf(0); break;
    }
}

template <class Popup>
void optionLayer::openInPlaceOfPanel(Popup* popup) {
    showPanel(false);
    popup->closeCallback = [this](auto*) { showPanel(true); };
    // The popup is a child of the layer and not of the panel, or it would vanish together with the
    // panel.
    addChild(popup);
}

void optionLayer::showPanel(bool on) {
    m_panel->setVisible(on);
    m_dimLayer->setVisible(on);
}

void optionLayer::openShop() {
    // Set before the shop is created, so the value is already there while the shop is being built.
    levelData::getInstace()->buyFrom = levelData::kFromMapOrMachine;
    buyLayer* shop = buyLayer::createShop(buyLayer::credits);
    // A purchase closes the whole menu, not just the shop. The short timer keeps the removal out
    // of the shop's own callback.
    shop->buySuccessCallback = [this](Object*) { once(kLeaveAfterPurchase, &optionLayer::removeSelf); };
    openInPlaceOfPanel(shop);
}

void optionLayer::openSettings() {
    openInPlaceOfPanel(seetLayer::create());
}

void optionLayer::openHelp() {
    openInPlaceOfPanel(mesLayer::create());
}

void optionLayer::removeSelf(float /*seconds*/) {
    removeFromParent();
    gameScene::getInstace()->resumGame();
}
