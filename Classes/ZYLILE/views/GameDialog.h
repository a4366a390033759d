#pragma once

#include <string>

#include "ZYLILE/views/GamePopupLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"

// A ready-made dialog: background, title, text with an optional icon, and a row of buttons. Set all of them before it
// first enters the screen, because it is laid out only then. A button calls back and closes it.
class GameDialog : public GamePopupLayer {
public:
    static GameDialog* createWithColor(engine::Color color);

    // A button whose picture cannot be loaded is left out.
    bool addButton(const std::string& normalFile, const std::string& selectedFile, const std::string& title, int tag);
    void setBG(const std::string& file);
    void setBG9(const std::string& file, engine::Size size);
    engine::BitmapLabel* setTitleText(const std::string& text, float fontSize);
    engine::BitmapLabel* setContentText(const std::string& text, float fontSize, const std::string& iconFile);

    void doCallBack(engine::Object* sender) override;

    engine::Menu* getMenuButton() const { return m_pMenuButton; }
    void setMenuButton(engine::Menu* menu) { m_pMenuButton = menu; }
    engine::Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }
    void setSpriteBackGround(engine::Sprite* sprite) { m_pSpriteBackGround = sprite; }
    engine::NineSlice* getSprite9BackGround() const { return m_pSprite9BackGround; }
    void setSprite9BackGround(engine::NineSlice* sprite) { m_pSprite9BackGround = sprite; }
    engine::BitmapLabel* getLabelTitle() const { return m_pLabelTitle; }
    void setLabelTitle(engine::BitmapLabel* label) { m_pLabelTitle = label; }
    engine::BitmapLabel* getLabelContentText() const { return m_pLabelContentText; }
    void setLabelContentText(engine::BitmapLabel* label) { m_pLabelContentText = label; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    void setIcon(engine::Sprite* icon) { m_pIcon = icon; }

    bool m_bPopIn = true;

protected:
    void onEnter() override;

private:
    void place(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position);
    void layOutBackground(engine::Sprite* background);
    void layOutButtons();
    void layOutTexts();

    engine::Ptr<engine::Menu> m_pMenuButton = engine::makePtr<engine::Menu>();
    engine::Ptr<engine::Sprite> m_pSpriteBackGround;
    engine::Ptr<engine::NineSlice> m_pSprite9BackGround;
    engine::Ptr<engine::BitmapLabel> m_pLabelTitle;
    engine::Ptr<engine::BitmapLabel> m_pLabelContentText;
    engine::Ptr<engine::Sprite> m_pIcon;
    engine::Ptr<engine::Node> m_pDialogNode;  // Holds all the above, from the first entry on.
};
