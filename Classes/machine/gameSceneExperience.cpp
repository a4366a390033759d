// The experience bar, level-ups and the stars that fly to the bar.
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "machine/gameScene.h"
#include "machine/levelUpLayer.h"
#include "machine/rules/awards.h"
#include "shell/gameData.h"
#include "shell/levelData.h"
#include "shell/moveSprite.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr int kStarPool = 50;
constexpr int kStarsAtLowestBet = 5;
constexpr float kStarInterval = 0.04f;
constexpr Vec2 kStarTarget{23, 26};  // The icon at the left of the bar.
constexpr float kLevelScale = 0.8f;
constexpr float kLevelRoom = 68;

// The level to use for table lookups. showLevel() prints the saved level itself.
int currentLevel() {
    return rules::tableLevel(levelData::getInstace()->getExpLevel());
}

int64_t surplus() {
    return rules::surplusExperience(levelData::getInstace()->getExp(),
                                    gameData::getInstance()->getLevelExp(currentLevel()));
}

}  // namespace

// Adds to the saved experience and does not replace it. At 30 of 120 the bar stands at 25 percent.
// The minimum of 1 keeps a requirement of 0 from dividing by zero.
void gameScene::setExp(float gained) {
    levelData& player = *levelData::getInstace();
    player.setExp(player.getExp() + gained);
    const int needed = std::max(1, gameData::getInstance()->getLevelExp(currentLevel()));
    m_expBar->setPercent(player.getExp() / static_cast<float>(needed) * 100);
}

bool gameScene::isLevelUp() const {
    return surplus() > 0;
}

// Rises one level per call and does nothing without a surplus. The surplus is read first, because
// both the new level and the reset experience would change it.
void gameScene::setLevelUp() {
    const int64_t carried = surplus();
    if (carried <= 0) return;
    const int level = rules::tableLevel(currentLevel() + 1);
    const std::vector<int>& bets = gameData::getInstance()->getLevelGold(level);
    const int reward = gameData::getInstance()->getLevelUpGold(level);
    showLevelUp(level, bets.back(), reward);

    levelData& player = *levelData::getInstace();
    player.setExpLevel(level);
    // setExp() below adds, so the old experience must be gone first. A surplus of 20 then starts
    // the new level at 20, measured against the new level's requirement because the level is
    // already saved.
    player.setExp(0);
    showLevel();
    setAddGold(reward);
    setExp(static_cast<float>(carried));
    // Up to this level the player is moved to the highest bet, without the banner and even during
    // free spins. Later the bet stays as it was.
    if (level <= rules::kLastGuidedLevel) applyBet(static_cast<int>(bets.size()) - 1, bets.back());
}

void gameScene::showLevel() {
    m_expLevelLabel->setText(std::to_string(levelData::getInstace()->getExpLevel()));
    fitToWidth(*m_expLevelLabel, kLevelRoom, kLevelScale);
}

void gameScene::showLevelUp(int level, int topBet, int reward) {
    openOverPausedReels(levelUpLayer::createLevelUp(level, topBet, reward), kZCelebration);
}

// All the stars are made once and reused. A star is hidden and back in m_idleStars when its flight
// ends, so the list holds just those free to fly.
void gameScene::createExpMoveNode() {
    for (int count = 0; count < kStarPool; ++count) {
        auto* star = addChild(moveSprite::create("expgold.png"), kZControls);
        star->setVisible(false);
        star->endCallback = [this, star](auto*) {
            star->setVisible(false);
            m_idleStars.push_back(star);
        };
        m_idleStars.push_back(star);
    }
}

// The button is a child of this layer, so its position needs no conversion.
void gameScene::startMoveNode() {
    startMoveNodeExp(m_spinBut->position(), true);
}

// Higher bets send more stars: bet index 3 gives 5 + 3 = 8.
void gameScene::startMoveNodeExp(Vec2 from, bool arcUp) {
    moveExpNode(kStarsAtLowestBet + m_betIndex, from, arcUp);
}

// Takes fewer stars than asked when the pool runs dry, which affects only the show and not the
// experience. Numbers start at 1, so eight stars get delays from 0.04 to 0.32 seconds and fly in a
// row.
void gameScene::moveExpNode(int count, Vec2 from, bool arcUp) {
    const Vec2 target = m_expBarBg->boundingBox().origin() + kStarTarget;
    for (int number = 1; number <= count && !m_idleStars.empty(); ++number) {
        moveSprite* star = m_idleStars.back();
        m_idleStars.pop_back();
        star->setVisible(true);
        const float delay = kStarInterval * static_cast<float>(number);
        if (arcUp) {
            star->moveNode1(from, target, delay);
        } else {
            star->moveNode2(from, target, delay);
        }
    }
}
