#include "ZYLILE/views/GameDialog.h"

#include <cmath>

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/views/ZYL_GameLayer.h"
#include "ZYLILE/views/ZYL_UI_Anchor.h"
#include "ZYLILE/views/ZYL_UI_Helper.h"
#include "engine/scene/Actions.h"

using engine::BitmapLabel;
using engine::Node;
using engine::Sprite;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr const char* kFont = "hobo.fnt";
constexpr float kFontSize = 50;
constexpr float kButtonTitleScale = 0.8f;
constexpr float kBackgroundBorder = 12;
constexpr float kIconGap = 8;
constexpr float kTitleMargin = 32;
constexpr Vec2 kLiftAboveCenter{0, 100};

// Fractions of the dialog's or the panel's size.
constexpr float kTitleWidth = 0.85f;
constexpr float kContentWidth = 0.9f;
constexpr float kContentMargin = 0.1f;
constexpr float kContentRight = 0.95f;
constexpr float kContentY = 0.54f;

BitmapLabel* makeLabel(const std::string& text, float fontSize, float wrapWidth) {
    BitmapLabel* label = BitmapLabel::create(kFont, text, {.wrapWidth = std::trunc(wrapWidth)});
    label->setScale(fontSize / kFontSize);
    return label;
}

Sprite* loadPicture(const std::string& file) {
    return ZYL_UI_Helper::createSprite(file, ZYL_UI_Helper::kFromFile);
}

engine::ActionPtr popIn() {
    return act::sequence({act::scaleTo(0.15f, 1.25f), act::scaleTo(0.1f, 1)});
}

}  // namespace

GameDialog* GameDialog::createWithColor(engine::Color color) {
    auto* dialog = engine::make<GameDialog>();
    return dialog->initWithColor(color) ? dialog : nullptr;
}

bool GameDialog::addButton(const std::string& normalFile, const std::string& selectedFile, const std::string& title,
                           int tag) {
    auto* item = engine::MenuItem::create(normalFile, selectedFile, [this](Node& sender) { doCallBack(&sender); });
    if (!item || !m_pMenuButton) return true;
    BitmapLabel* label = item->addChild(BitmapLabel::create(kFont, title));
    label->setScale(kButtonTitleScale);
    label->setPosition(item->contentSize().center());
    item->setTag(tag);
    m_pMenuButton->addChild(item);
    return true;
}

void GameDialog::setBG(const std::string& file) {
    setSpriteBackGround(loadPicture(file));
}

void GameDialog::setBG9(const std::string& file, engine::Size size) {
    auto* background = engine::NineSlice::fromFile(file, size);
    if (!background->hasPicture()) return;
    background->setBorder(kBackgroundBorder);
    setSprite9BackGround(background);
}

BitmapLabel* GameDialog::setTitleText(const std::string& text, float fontSize) {
    setLabelTitle(makeLabel(text, fontSize, width() * kTitleWidth));
    return m_pLabelTitle;
}

BitmapLabel* GameDialog::setContentText(const std::string& text, float fontSize, const std::string& iconFile) {
    float reserved = width() * kContentMargin;
    if (Sprite* icon = iconFile.empty() ? nullptr : loadPicture(iconFile)) {
        setIcon(icon);
        reserved += icon->width() + kIconGap;
    }
    setLabelContentText(makeLabel(text, fontSize, width() * kContentWidth - reserved));
    return m_pLabelContentText;
}

void GameDialog::doCallBack(engine::Object* sender) {
    engine::holdForFrame(*this);  // The owner may remove the dialog itself.
    GamePopupLayer::doCallBack(sender);
    if (ZYL_GameLayer* root = ZYL_App::getInstance()->rootLayer()) root->removeDialog(this);
}

void GameDialog::onEnter() {
    if (m_pDialogNode) return;
    m_pDialogNode = engine::make<Node>();
    m_pDialogNode->setAnchor(ZYL_UI_Anchor::CENTER);
    m_pDialogNode->setPosition(contentSize().center() + kLiftAboveCenter);
    layOutBackground(m_pSpriteBackGround);
    layOutBackground(m_pSprite9BackGround);
    layOutButtons();
    layOutTexts();
    addChild(m_pDialogNode.get());
    if (m_bPopIn) {
        m_pDialogNode->setScale(0);
        m_pDialogNode->run(popIn());
    }
}

void GameDialog::place(Node* node, Vec2 anchor, Vec2 position) {
    if (!node) return;
    node->setAnchor(anchor);
    node->setPosition(position);
    m_pDialogNode->addChild(node);
}

void GameDialog::layOutBackground(Sprite* background) {
    if (background) m_pDialogNode->setContentSize(background->contentSize());
    place(background, ZYL_UI_Anchor::LEFT_BOTTOM, {0, 0});
}

void GameDialog::layOutButtons() {
    if (!m_pMenuButton) return;
    place(m_pMenuButton, m_pMenuButton->anchor(), {0, 0});
    const auto& items = m_pMenuButton->children();
    if (items.empty()) return;

    float spare = m_pDialogNode->width();
    for (const Node* item : items) spare -= item->width();
    const float gap = spare / static_cast<float>(items.size());
    float left = gap / 2;
    for (Node* item : items) {
        item->setAnchor(ZYL_UI_Anchor::LEFT_BOTTOM);
        item->setPosition(left, item->height() / 2);
        left += item->width() + gap;
    }
}

void GameDialog::layOutTexts() {
    const auto [panelWidth, panelHeight] = m_pDialogNode->contentSize();
    place(m_pLabelTitle, ZYL_UI_Anchor::TOP_MIDDLE, {panelWidth / 2, panelHeight - kTitleMargin});
    const float contentY = panelHeight * kContentY;
    if (m_pIcon) {
        place(m_pIcon, ZYL_UI_Anchor::LEFT_MIDDLE, {panelHeight * kContentMargin, contentY});
        place(m_pLabelContentText, ZYL_UI_Anchor::RIGHT_MIDDLE, {panelWidth * kContentRight, contentY});
    } else {
        place(m_pLabelContentText, ZYL_UI_Anchor::CENTER, {panelWidth / 2, contentY});
    }
}
