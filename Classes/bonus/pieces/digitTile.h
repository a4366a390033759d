#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace engine {
class BitmapLabel;
}

class digitColumns;

// One digit of a rolling column. While it runs, it asks its owner every frame to move it.
class digitTile : public engine::Sprite {
public:
    bool initNode(int column);
    void update(float seconds) override;

    void startRun() { startUpdates(); }
    void stopRun(float y);
    void slowSpeed() {}
    // The rise in one frame.
    void setSpeed(float speed) { m_speed = speed; }
    // A result comes to rest in the middle of the window.
    void setStopEnd(bool stopEnd) { m_stopEnd = stopEnd; }
    bool getStopEnd() const { return m_stopEnd; }
    // Above the window it is thrown away, not used again.
    void setWillRemove(bool willRemove) { m_willRemove = willRemove; }
    bool getWillRemove() const { return m_willRemove; }

    void resetLabel(int column, int digit, engine::Vec2 position);
    void showDigit(int digit);
    // 0 is the units.
    int column() const { return m_index; }

protected:
    digitTile(const char* font, float textScale, float speed) : m_font(font), m_textScale(textScale), m_speed(speed) {}
    virtual digitColumns& owner() const = 0;

private:
    const char* m_font;
    float m_textScale;
    float m_speed;
    int m_index = -1;
    engine::BitmapLabel* m_label = nullptr;
    bool m_stopEnd = false;
    bool m_willRemove = false;
};

// A digit of the number reels, mini-game seven.
class runSprite : public digitTile {
public:
    static constexpr float kSpeed = 12;

    runSprite();
    static runSprite* create(int column);

private:
    digitColumns& owner() const override;
};

// A digit of the digit bonus scene.
class runSprite1 : public digitTile {
public:
    static constexpr float kSpeed = 15;

    runSprite1();
    static runSprite1* create(int column);

private:
    digitColumns& owner() const override;
};
