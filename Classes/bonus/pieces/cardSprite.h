#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// A card that turns over. It has no size of its own: both faces are centred on its position. It starts face down.
class cardSprite : public engine::Sprite {
public:
    enum Tag { kTagFront = 1, kTagBack = 2, kTagObject = 3 };

    // Angles are (start, sweep) in degrees: of the face that turns in, and of the one that turns away.
    static constexpr engine::Vec2 kHalfTurnIn{270, 90};
    static constexpr engine::Vec2 kHalfTurnAway{0, 90};

    static cardSprite* create(const std::string& front, const std::string& back, engine::Vec2 openAngles,
                              engine::Vec2 closeAngles, float duration);
    using Sprite::init;
    virtual bool init(const std::string& front, const std::string& back, engine::Vec2 openAngles,
                      engine::Vec2 closeAngles, float duration);

    // Changes both faces at once.
    void initCardImg(const std::string& front, const std::string& back);
    // Changes the front, but only while it is hidden.
    void setNewCard(const std::string& front);
    // Centres the node on the front (side 1) or on the back (any other).
    void addObj(int side, engine::Node* node);
    void removeCardChild();

    // A card counts as turned from the moment it is asked to.
    void openCard();
    void closeCard();
    bool isOpen() const { return m_open; }

    engine::Sprite& front() const { return *m_front; }
    engine::Sprite& back() const { return *m_back; }

private:
    void initData(const std::string& front, const std::string& back, engine::Vec2 openAngles, engine::Vec2 closeAngles,
                  float duration);
    void turn(bool open);

    bool m_open = false;
    engine::ActionPtr m_openAction;
    engine::ActionPtr m_closeAction;
    engine::Sprite* m_front = nullptr;
    engine::Sprite* m_back = nullptr;
};
