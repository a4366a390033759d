// Showing the paying lines: first all together, then one at a time.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/nodes/Skeleton.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "machine/nodeSprite.h"
#include "shell/gameData.h"

using namespace engine;

namespace {

constexpr float kStrokeWidth = 30;
constexpr float kStrokeReach = 29.5f;  // A little under its width, so that neighbours overlap.
constexpr float kLineSeconds = 1.0f;
constexpr float kOnlyLineSeconds = 1.5f;
constexpr float kOnlyLineDelay = 0.1f;

// Draws the half symbol between the middle of an outer reel and its edge. Anchor 1 lays the stroke
// to the left of the position, anchor 0 to the right. A symbol 150 wide gives a scale of 75 / 30 =
// 2.5.
Sprite* strokeEnd(Vec2 position, float anchorX, float symbolWidth) {
    auto* stroke = Sprite::fromFrame("line.png");
    stroke->setAnchor({anchorX, 0.5f});
    stroke->setPosition(position);
    stroke->setScaleX(symbolWidth / 2 / kStrokeWidth);
    return stroke;
}

// Centred half-way and turned along the connection, with the angle converted from radians to
// degrees. Symbols 118 apart give a scale of 4, which draws 120 and so reaches 1 past each end.
Sprite* strokeBetween(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    auto* stroke = Sprite::fromFrame("line.png");
    stroke->setPosition(from + way / 2);
    stroke->setRotation(-std::atan2(way.y, way.x) / toRadians(1));
    stroke->setScaleX(way.length() / kStrokeReach);
    return stroke;
}

}  // namespace

// The frames play from the start and stay hidden, so highlight only has to move and show them.
// They are children of the layer and not of clip.
void gameLayer::createAniKuang() {
    const std::string animation = fmt::format("play_fx_{}X{}", shape().rows, shape().reels);
    for (int reel = 0; reel < shape().reels; ++reel) {
        auto* frame = addChild(Skeleton::create(animation), kZEffect);
        frame->setVisible(false);
        frame->playIndex(0);
        framePool.push_back(frame);
    }
}

int gameLayer::getColorIndex() {
    // Counts on across spins, since clearLineVector does not reset it. After the last colour it
    // returns to 0.
    if (++colorIndex >= gameData::getInstance()->getColorCount()) colorIndex = 0;
    return colorIndex;
}

// Expects one symbol for each reel, left to right. The strokes are visible at once, which shows
// all lines together until closeNodeLine hides them.
void gameLayer::setLineNode(const std::vector<nodeSprite*>& symbols, int lineNumber) {
    const lineColor tint = gameData::getInstance()->getColor(getColorIndex());
    const auto add = [&](Sprite* stroke) {
        stroke->setTag(lineNumber);
        stroke->setColor({tint.r, tint.g, tint.b});
        lineSprites.push_back(clip->addChild(stroke, kZStroke));
    };
    add(strokeEnd(restingPlace(*symbols.front()), 1, symbols.front()->width()));
    add(strokeEnd(restingPlace(*symbols.back()), 0, symbols.back()->width()));
    for (size_t reel = 1; reel < symbols.size(); ++reel) {
        add(strokeBetween(restingPlace(*symbols[reel - 1]), restingPlace(*symbols[reel])));
    }
    // A symbol shared by several lines is listed once; its show indexes tell which lines it
    // belongs to.
    for (nodeSprite* symbol : symbols) {
        if (std::ranges::count(highlighted, symbol) == 0) highlighted.push_back(symbol);
    }
}

void gameLayer::closeNodeLine(float /*seconds*/) {
    hideLines();
    // The experience symbols have had their time, so startMove accepts a spin again.
    expPending = false;
    if (winList.size() > 1) {
        every(kLineSeconds, &gameLayer::showNodeLine);
    } else if (autoSpin || freeSpin) {
        // The first call shows the single line. The second finds shownLine at 1, the end of the
        // list, and plays on.
        every(kOnlyLineSeconds, &gameLayer::showNodeLine, 2);
    } else {
        // Nothing follows by itself here, so the line stays on show until the next spin clears it.
        once(kOnlyLineDelay, &gameLayer::showNodeLine);
    }
}

void gameLayer::hideLines() {
    for (nodeSprite* symbol : highlighted) symbol->stopAround();
    for (Node* stroke : lineSprites) {
        stroke->setVisible(false);
        stroke->stopAllActions();
        // The pulse may have been stopped at any height, so the full height is restored for the
        // next showing.
        stroke->setScaleY(1);
    }
    for (Node* frame : framePool) frame->setVisible(false);
}

void gameLayer::showNodeLine(float /*seconds*/) {
    hideLines();
    if (shownLine >= std::ssize(winList)) {
        if (freeSpin || autoSpin) {
            cancel(&gameLayer::showNodeLine);
            playOn();
            return;
        }
        shownLine = 0;
    }

    // Once for each set of wins: the effects stay until clearLineVector, and repeating them would
    // pile them up.
    if (shape().wildPieces > 0 && !std::exchange(stackShown, true)) showStackedWilds();
    for (nodeSprite* symbol : highlighted) {
        if (symbol->isShowIndex(shownLine)) highlight(*symbol);
    }
    for (Node* stroke : lineSprites) {
        if (stroke->tag() != shownLine) continue;
        stroke->setVisible(true);
        lineAction(stroke);
    }
    // The list is not empty here: only settleWin starts the display, and clearLineVector cancels
    // its timers before emptying the list.
    const winMes& line = winList[shownLine++];
    gameScene::getInstace()->setShowMessage(fmt::format("{}X {} pays {}", line.count, line.name, line.win));
}

void gameLayer::highlight(nodeSprite& symbol) {
    // A line crosses each reel once, so one frame for each reel is enough.
    Node& frame = *framePool[symbol.getLine()];
    // The resting place is relative to clip, while the frame belongs to the layer.
    frame.setPosition(clip->position() + restingPlace(symbol));
    frame.setVisible(true);

    if (!symbol.getWild()) {
        symbol.startAround();
    } else if (shape().wildPieces == 0 && !symbol.getWildAni()) {
        playSameAni(&symbol, kWildEffect);
        symbol.setWildAni(true);
    }
}

// One effect over each stack that takes part in a win, however many of its pieces do.
void gameLayer::showStackedWilds() {
    std::vector<std::pair<int, int>> feet;  // Reel and row; a foot may lie below the window.
    for (const nodeSprite* symbol : symbolsInView(shape().wild())) {
        // Pieces of one stack share a foot. With 4 pieces, piece 1 on row 0 and piece 3 on row 2
        // both give row -1. Their offsets of 1 and -1 rows also lead to the same place, so it does
        // not matter which piece is found first.
        const std::pair foot{symbol->getLine(), symbol->getIndex() - symbol->getWikdIndex()};
        if (!symbol->getAround() || std::ranges::count(feet, foot) > 0) continue;
        feet.push_back(foot);
        const float rowsToMiddle = static_cast<float>(shape().wildPieces) / 2 - symbol->getWikdIndex();
        playLotWilds(restingPlace(*symbol) + Vec2{0, rowsToMiddle * symbol->height()});
    }
}

void gameLayer::lineAction(Node* stroke) {
    // Only the height pulses. The horizontal scale holds the stroke's length and must stay as it
    // is.
    stroke->run(endlessPulse({stroke->scaleX(), 0.5f}, {stroke->scaleX(), 1}));
}

void gameLayer::playSameAni(nodeSprite* symbol, int effect) {
    addEffect(restingPlace(*symbol), effect)->setTag(effect);
}

void gameLayer::playLotWilds(Vec2 position) {
    addEffect(position, kWildEffect);
}

Skeleton* gameLayer::addEffect(Vec2 position, int effect) {
    auto* animation = clip->addChild(Skeleton::create(fmt::format("fx_level_{}", shape().machine)), kZEffect);
    animation->setPosition(position);
    animation->play(fmt::format("{}_0_{}", shape().machine, effect));
    effects.push_back(animation);
    return animation;
}

// Must run before each spin, as startMove and playOut do. chickHasLine only adds to lineTotal, and
// highlighted points to symbols that the reels will reuse.
void gameLayer::clearLineVector() {
    cancel(&gameLayer::closeNodeLine);
    cancel(&gameLayer::showNodeLine);
    hideLines();
    for (Node* stroke : std::exchange(lineSprites, {})) stroke->removeFromParent();
    for (Node* effect : std::exchange(effects, {})) effect->removeFromParent();
    highlighted.clear();
    winList.clear();
    paidLines = 0;
    lineTotal = 0;
    shownLine = 0;
    stackShown = false;
}
