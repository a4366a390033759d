// Building the reels, and what all their phases share.
#include "machine/gameLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/assets/FrameCache.h"
#include "engine/nodes/ClipNode.h"
#include "engine/scene/Stage.h"
#include "machine/gameScene.h"
#include "machine/nodeSprite.h"
#include "shell/audio.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/sceneAssets.h"

using namespace engine;

namespace {

constexpr Vec2 kBoardOffset{0, 30};
constexpr Vec2 kWindowOffset{-2, 31};
constexpr float kStencilThreshold = 0.05f;
constexpr float kFullScaleAspect = 1.7f;

struct Columns {
    float firstCenter;  // From the window's left edge.
    float pitch;
};
constexpr Columns kThreeReels{213, 300 + 38};
constexpr Columns kFiveReels{146, 175 + 28};

// The y of the lowest row's centers, from the middle of the window. More rows start lower, and any
// count other than 3 or 4 uses the last value.
constexpr float bottomRowY(int rows) {
    if (rows == 3) return -143;
    return rows == 4 ? -166 : -179;
}

std::string boardFrame(int machine) {
    return fmt::format("tileback_{}.png", machine);
}

}  // namespace

// Null when a picture is missing, so the caller has to check.
gameLayer* gameLayer::create(rules::MachineTables machineTables) {
    auto* layer = make<gameLayer>();
    return layer->setUp(std::move(machineTables)) ? layer : nullptr;
}

gameLayer::~gameLayer() {
    // Leaves the pointer alone when another layer has registered since.
    if (s_instance == this) s_instance = nullptr;
}

bool gameLayer::setUp(rules::MachineTables machineTables) {
    tables = std::move(machineTables);
    // Checked before s_instance is set and before anything is built, so a layer that fails here is
    // not registered.
    if (!hasAllPictures()) return false;
    s_instance = this;
    tuning = rules::Tuning::fromValues(gameData::getInstance()->weightaddpeilv);

    const Size visible = stage().visibleSize();
    // An aspect of 1.7 gives full scale, and half of the difference is applied: 4:3 gives 1 - (1.7
    // - 1.333) / 2, about 0.82, while a wider screen goes slightly above 1.
    setScale(1 - (kFullScaleAspect - visible.width / visible.height) / 2);
    swallowTouches();
    // Comes before createLineRow, which needs windowSize for the columns and clip as the parent of
    // the symbols.
    buildWindow();
    createLineRow(shape().reels, shape().rows);
    createAniKuang();

    startUpdates();
    every(1.0f, &gameLayer::startPlayGameTime);
    return true;
}

bool gameLayer::hasAllPictures() const {
    std::vector<std::string> frames{boardFrame(shape().machine)};
    // Types count from 1 up to and including the experience symbol. The pieces of the wild are
    // separate frames, and with no pieces the second loop adds none.
    for (int type = 1; type <= shape().experience(); ++type) frames.push_back(rules::symbolFrame(shape(), {type}));
    for (int piece = 1; piece <= shape().wildPieces; ++piece) {
        frames.push_back(rules::symbolFrame(shape(), {shape().wild(), piece}));
    }
    return std::ranges::all_of(frames, [](const std::string& name) { return frameCache().get(name) != nullptr; });
}

void gameLayer::buildWindow() {
    const Vec2 center = stage().windowSize().center();
    addChild(Sprite::fromFrame(boardFrame(shape().machine)), kZBoard)->setPosition(center + kBoardOffset);

    auto* stencil = Sprite::fromFile(sceneImage("res/touback1.jpg"));
    stencil->setPosition(kWindowOffset);
    // The stencil's picture defines the window's size, from which createLineRow measures the
    // columns.
    windowSize = stencil->contentSize();
    clip = addChild(ClipNode::create(stencil, kStencilThreshold), kZWindow);
    clip->setPosition(center);
}

void gameLayer::createLineRow(int reels, int rows) {
    const Columns columns = reels == kMaxReels ? kFiveReels : kThreeReels;
    // Turns a distance from the window's left edge into one from its middle, where clip has its
    // origin, and drops the fraction.
    const float firstX = std::trunc(columns.firstCenter - windowSize.width / 2);
    // The first symbol's picture sets the cell size for all symbols.
    const Size cellSize = Sprite::fromFrame(rules::symbolFrame(shape(), {1}))->contentSize();
    for (int reel = 0; reel < reels; ++reel) {
        // One row more than is in view: with 3 rows, row 3 is a spare above the window.
        for (int row = 0; row <= rows; ++row) {
            const Vec2 position{firstX + columns.pitch * reel, bottomRowY(rows) + cellSize.height * row};
            // The cell and its symbol are appended together, so both lists of a reel share their
            // row index at the start.
            createRunSprite(cells[reel].emplace_back(initTile{position, cellSize, reel}));
        }
    }
}

void gameLayer::createRunSprite(const initTile& cell) {
    // Only plain types are dealt when the reels are built.
    const int type = ZYL_Helper::rndInt(1, shape().plainTypes);
    auto* symbol = clip->addChild(nodeSprite::create(rules::symbolFrame(shape(), {type})), kZSymbol);
    symbol->setPosition(cell.position);
    symbol->setType(type);
    symbol->setLine(cell.reel);
    // Kept twice: by reel, to find a symbol by its row, and in running, to reach them all at once.
    reelSymbols[cell.reel].push_back(symbol);
    running.push_back(symbol);
}

void gameLayer::update(float seconds) {
    // While frozen, neither the stop timer nor runNeedExp advances.
    if (frozen) return;
    if (timing) {
        moveTimer += seconds;
        if (moveTimer >= rules::kStopSeconds) {
            stopMove();
            stopMove1();
        }
    }
    frameDelta = seconds;
    runNeedExp(seconds);
}

void gameLayer::startPlayGameTime(float /*seconds*/) {
    // Counted up before the lookup, so the first tick asks for second 1.
    playTimeBonus = rules::playTimeBonus(tuning, ++playSeconds);
    // The timer ends itself at the first entry's time, and the bonus then keeps its last value.
    // playTime must have an entry.
    if (playSeconds >= tuning.playTime.front().seconds) cancel(&gameLayer::startPlayGameTime);
}

void gameLayer::paused() {
    pause();
    // The symbols are paused one by one as well as the layer; resum must mirror this.
    for (nodeSprite* symbol : running) symbol->pause();
}

void gameLayer::resum() {
    resume();
    for (nodeSprite* symbol : running) symbol->resume();
    // Comes last, when the layer and its symbols are running again.
    showHeldBack();
}

rules::Grid gameLayer::grid() const {
    // Starts as all zeros, so places beyond this machine's reels and rows stay 0. The spare row is
    // left out.
    rules::Grid types{};
    for (int reel = 0; reel < shape().reels; ++reel) {
        for (int row = 0; row < shape().rows; ++row) types[reel][row] = reelSymbols[reel][row]->getType();
    }
    return types;
}

// Ordered by reel and then by row; empty when the type is not in view.
std::vector<nodeSprite*> gameLayer::symbolsInView(int type) const {
    std::vector<nodeSprite*> found;
    for (int reel = 0; reel < shape().reels; ++reel) {
        for (int row = 0; row < shape().rows; ++row) {
            if (reelSymbols[reel][row]->getType() == type) found.push_back(reelSymbols[reel][row]);
        }
    }
    return found;
}

// A stopped symbol may still be bouncing.
Vec2 gameLayer::restingPlace(const nodeSprite& symbol) const {
    // Cells keep the positions that createLineRow gave them, whereas the symbol's own position
    // changes as it moves.
    return cells[symbol.getLine()][symbol.getIndex()].position;
}

int gameLayer::bet() {
    return levelData::getInstace()->getPeiGold();
}

void gameLayer::playSound(const std::string& name) const {
    if (!playingOut) playSoundIfOn(name);
}

void gameLayer::updateExpIcon(int newBet) {
    // Goes through running rather than the rows in view, so the spare symbols above the window get
    // the new bet too.
    for (nodeSprite* symbol : running) {
        if (symbol->getType() == shape().experience()) symbol->setExpLabel(newBet);
    }
}

void gameLayer::setPeilvGold(int newBet) {
    gameScene::getInstace()->setPeilvGold(newBet);
}
