/*
 * Rolls a number upwards in columns behind a stencil, with column 0 holding the units on the
 * right. startColumns sets the tiles moving; each stopNextColumn call then sends in a result tile
 * for the next column to the left. Moving tiles go through isRemoveFromeVec, and those past the
 * top through removeFromeVec, which recycles them through m_freeSprites. Once a column is
 * stopping, its tiles stay in that pool until the next start.
 */
#include "bonus/pieces/digitColumns.h"

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "bonus/pieces/digitTile.h"
#include "engine/nodes/ClipNode.h"
#include "shell/audio.h"

namespace {

constexpr int kTilesPerColumn = 3;
constexpr float kRestY = 10;
constexpr float kEntryY = -80;
constexpr float kAlphaThreshold = 0.05f;
constexpr int kBase = 10;

int digitOf(int64_t number, int column) {
    // For 472, column 0 gives 2, column 1 gives 7, column 2 gives 4 and any further column 0.
    for (int place = 0; place < column; ++place) number /= kBase;
    return static_cast<int>(number % kBase);
}

}  // namespace

float digitColumns::rowY(int row) const {
    return kRestY + m_layout.rowPitch * static_cast<float>(row);
}

engine::Node* digitColumns::buildColumns(engine::Node& parent, engine::Vec2 position, const std::string& stencilFrame,
                                         engine::Vec2 stencilOffset) {
    auto* stencil = engine::Sprite::fromFrame(stencilFrame);
    stencil->setPosition(stencilOffset);
    m_clipper = parent.addChild(engine::ClipNode::create(stencil, kAlphaThreshold));
    m_clipper->setPosition(position);
    for (int column = 0; column < m_layout.columns; ++column) {
        m_digits.push_back(ZYL_Helper::rndInt(0, kBase - 1));
        m_columnX.push_back(static_cast<int>(m_layout.unitsX - kColumnPitch * static_cast<float>(column)));
        for (int row = 0; row < kTilesPerColumn; ++row) {
            digitTile* tile = m_clipper->addChild(createTile(column));
            tile->setPosition(columnX(column), rowY(row));
            m_runSprites.push_back(tile);
        }
    }
    return m_clipper;
}

void digitColumns::showZeros() {
    for (const auto* tiles : {&m_runSprites, &m_freeSprites, &m_endSprites}) {
        for (digitTile* tile : *tiles) tile->showDigit(0);
    }
}

void digitColumns::startColumns(int count) {
    m_rollingColumns = count;
    // stopNextColumn counts up before use, so -1 makes column 0 the first to stop.
    m_stopIdx = -1;
    m_isStopping = false;
    for (digitTile* tile : m_runSprites) {
        if (tile->column() < count) tile->startRun();
    }
    for (digitTile* result : m_endSprites) {
        if (result->column() >= count) continue;
        result->setSpeed(m_layout.speed);
        // The last results stop resting and roll out at the top, where their remove mark has them
        // deleted.
        result->setStopEnd(false);
        result->startRun();
    }
    // The spares came from the columns stopped before, which are the ones furthest right.
    const int emptied = std::min(count, static_cast<int>(m_freeSprites.size()) / kTilesPerColumn);
    // Six spares refill columns 0 and 1 with three tiles each. Going row by row from the bottom
    // gives a column rising digits upwards.
    for (int row = 0; row < kTilesPerColumn; ++row) {
        for (int column = 0; column < emptied; ++column) resetRunSprite(column, rowY(row));
    }
}

bool digitColumns::stopNextColumn(int64_t number) {
    playSoundIfOn("sound/reel-stop");
    m_isStopping = true;
    const int column = ++m_stopIdx;
    digitTile* result = m_clipper->addChild(createTile(column));
    result->resetLabel(column, digitOf(number, column), {columnX(column), m_layout.resultStartY});
    result->setSpeed(m_layout.resultSpeed);
    result->setStopEnd(true);
    result->setWillRemove(true);
    result->startRun();
    m_endSprites.push_back(result);
    // True for the leftmost rolling column: with three rolling, on the third call.
    return column == m_rollingColumns - 1;
}

bool digitColumns::isRemoveFromeVec(digitTile* tile, float speed) {
    const float y = tile->y();
    tile->setY(y + speed);
    if (tile->getStopEnd()) {
        // Tests the height before this step, then snaps to the rest line, so overshoot at high
        // speed does not show.
        if (y >= kRestY) tile->stopRun(kRestY);
        return false;
    }
    if (y <= m_layout.top) return false;
    tile->stopRun(m_layout.top);
    // True is left for a reel tile that can be recycled; an old result is deleted here instead.
    if (!tile->getWillRemove()) return true;
    // Dropped from the list first, as the tile may not outlive its removal.
    std::erase(m_endSprites, tile);
    tile->removeFromParent();
    return false;
}

void digitColumns::removeFromeVec(digitTile* tile) {
    std::erase(m_runSprites, tile);
    m_freeSprites.push_back(tile);
    // A stopped column gets no new tile, so only its result remains. With m_stopIdx at 1, columns
    // 0 and 1 run empty while column 2 is still fed from below.
    if (!m_isStopping || tile->column() > m_stopIdx) resetRunSprite(tile->column(), kEntryY);
}

void digitColumns::resetRunSprite(int column, float y) {
    int& digit = m_digits.at(column);
    // After 9 comes 0.
    digit = (digit + 1) % kBase;
    // Needs at least one spare. The tile may come from another column, so resetLabel gives it
    // column, digit and place anew.
    digitTile* tile = m_freeSprites.front();
    m_freeSprites.erase(m_freeSprites.begin());
    tile->resetLabel(column, digit, {columnX(column), y});
    tile->startRun();
    m_runSprites.push_back(tile);
}
