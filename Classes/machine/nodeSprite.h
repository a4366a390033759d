#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace engine {
class BitmapLabel;
}

// One symbol on a reel. It is used again and again: leaving at the bottom, it comes back at the top as another.
class nodeSprite : public engine::Sprite {
public:
    static nodeSprite* create(const std::string& frame);
    bool initImage(const std::string& frame);
    void update(float seconds) override;

    void setImage(const std::string& frame);
    // Writes the bet on an experience symbol; resetNode hides it again.
    void setExpLabel(int bet);
    void resetNode();

    void startRun() { startUpdates(); }
    void stopRun() { stopUpdates(); }
    // The bounce of a stopping reel.
    void stopRunAni();
    // The animation of a symbol on the line being shown.
    void startAround();
    void stopAround();
    void setExpAround();

    // The paying lines that the symbol belongs to.
    void setShowIndex(int lineNumber);
    bool isShowIndex(int lineNumber) const;
    void clearShowIndex() { showIndex.clear(); }

    int getType() const { return type; }
    void setType(int symbolType) { type = symbolType; }
    int getLine() const { return line; }
    void setLine(int reel) { line = reel; }
    int getIndex() const { return index; }
    void setIndex(int row) { index = row; }
    bool getAround() const { return around; }
    void setAround(bool on) { around = on; }
    bool getWild() const { return wild; }
    void setWild(bool on) { wild = on; }
    bool isNumIcon() const { return numIcon; }
    void setNumIcon(bool on) { numIcon = on; }
    int getWikdIndex() const { return wildIndex; }
    void setWildIndex(int piece) { wildIndex = piece; }
    bool getWildAni() const { return wildAni; }
    void setWildAni(bool on) { wildAni = on; }

private:
    engine::Sprite* picture = nullptr;
    engine::BitmapLabel* label = nullptr;
    int type = 0;
    int line = -1;       // The reel, from 0.
    int index = 0;       // The row it stopped on, from 0 at the bottom.
    int wildIndex = -1;  // Its piece of a stacked wild.
    std::vector<int> showIndex;
    bool around = false;  // Part of a win.
    bool wild = false;
    bool numIcon = false;  // A letter rather than a picture.
    bool wildAni = false;  // Its wild effect is playing.
};

// Shrinks to a share of its size and grows back, for ever.
engine::ActionPtr endlessPulse(engine::Vec2 small = {0.75f, 0.75f}, engine::Vec2 full = {1, 1});
