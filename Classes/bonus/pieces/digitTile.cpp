/*
 * Digits of two looks, which move by asking their owner. Each frame a tile hands itself and its
 * speed to the digitColumns that owner() finds, and goes back to it once out of sight. Tiles come
 * from create(), since initNode must build the label before a digit can be shown.
 */
#include "bonus/pieces/digitTile.h"

#include "bonus/games/gameSeven.h"
#include "bonus/slotsGame.h"
#include "shell/Tools.h"
#include "shell/ui.h"

namespace {

template <class Tile>
Tile* makeTile(int column) {
    auto* tile = engine::create<Tile>();
    tile->initNode(column);
    return tile;
}

}  // namespace

bool digitTile::initNode(int column) {
    m_index = column;
    m_label = addLabel(*this, m_font, "0", {}, m_textScale);
    setContentSize(m_label->contentSize());
    m_label->setPosition(contentSize().center());
    return true;
}

void digitTile::update(float /*seconds*/) {
    // The owner's call comes first because it also moves the tile; tested the other way round, a
    // tile marked m_willRemove would stand still.
    if (owner().isRemoveFromeVec(this, m_speed) && !m_willRemove) owner().removeFromeVec(this);
}

void digitTile::stopRun(float y) {
    stopUpdates();
    setY(y);
}

void digitTile::resetLabel(int column, int digit, engine::Vec2 position) {
    m_index = column;
    showDigit(digit);
    setPosition(position);
}

void digitTile::showDigit(int digit) {
    m_label->setText(Tools::int_to_str(digit));
}

runSprite::runSprite() : digitTile(kGoldFont, 1.5f, kSpeed) {}

runSprite* runSprite::create(int column) {
    return makeTile<runSprite>(column);
}

digitColumns& runSprite::owner() const {
    return *gameSeven::getInstace();
}

runSprite1::runSprite1() : digitTile(kWhiteFont, 1.3f, kSpeed) {}

runSprite1* runSprite1::create(int column) {
    return makeTile<runSprite1>(column);
}

digitColumns& runSprite1::owner() const {
    return *slotsGame::getInstace();
}
