#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class digitTile;

// Columns of digits that roll upwards and then stop from the right, one by one, to spell a number. A base of the
// screens that show them; the screen keeps the time. Column 0 is the units.
class digitColumns {
public:
    static constexpr float kColumnPitch = 79;
    // The rhythm of a spin: all roll, each stops in its turn, and the last digit needs time to settle.
    static constexpr float kRollSeconds = 1;
    static constexpr float kStopSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.6f;

    // In the window's space. Speeds are per frame.
    struct Layout {
        int columns = 0;
        float unitsX = 0;
        float rowPitch = 0;
        float top = 0;  // Above this a tile is out of sight.
        float speed = 0;
        float resultStartY = 0;
        float resultSpeed = 0;
    };

    virtual ~digitColumns() = default;

    // One frame of a tile. True when it has left the window and is to be handed back through removeFromeVec.
    bool isRemoveFromeVec(digitTile* tile, float speed);
    // Makes the tile a spare and, unless its column has been stopped, sends the column's next digit in from below.
    void removeFromeVec(digitTile* tile);

protected:
    explicit digitColumns(const Layout& layout) : m_layout(layout) {}
    virtual digitTile* createTile(int column) const = 0;

    // Adds and returns the window that holds the tiles and shows them through the stencil. Every column shows 0.
    engine::Node* buildColumns(engine::Node& parent, engine::Vec2 position, const std::string& stencilFrame,
                               engine::Vec2 stencilOffset);
    void showZeros();
    // Sets that many columns rolling, from the right.
    void startColumns(int count);
    // Stops the next column on its digit of the number. True when it was the last one rolling.
    bool stopNextColumn(int64_t number);
    float columnX(int column) const { return static_cast<float>(m_columnX.at(column)); }

private:
    float rowY(int row) const;
    void resetRunSprite(int column, float y);

    Layout m_layout;
    engine::Node* m_clipper = nullptr;
    std::vector<digitTile*> m_runSprites;   // Rolling, or waiting for their column's first spin.
    std::vector<digitTile*> m_freeSprites;  // Parked above the window.
    std::vector<digitTile*> m_endSprites;   // Results.
    std::vector<int> m_digits;              // The one each column dealt last.
    std::vector<int> m_columnX;
    int m_rollingColumns = 0;
    int m_stopIdx = -1;
    bool m_isStopping = false;
};
