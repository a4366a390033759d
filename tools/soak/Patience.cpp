#include "tools/soak/Patience.h"

#include <fmt/format.h>

#include <algorithm>

#include "bonus/slotsGame.h"
#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "machine/gameLayer.h"
#include "machine/gameScene.h"
#include "map/buttonSprite.h"
#include "shell/counters.h"
#include "shell/levelData.h"
#include "tools/harness/Harness.h"
#include "tools/harness/Monkey.h"

using engine::Node;

namespace {

constexpr double kLookSeconds = 0.5;
// Since the last free spin began, or the first look. Enough to play any mini-game blindly.
constexpr int64_t kLimitMillis = 300'000;
// Enough for the experience symbols of the last spin to be collected.
constexpr int kSpinTries = 20;
// On the map. Further down, the vortex would keep the touch to itself.
constexpr engine::Vec2 kOpenSky{700, 680};

// The first of these that can be reached is taken. OK comes after CANCEL, so the exit dialog is never confirmed.
constexpr const char* kWaysOut[] = {"cancelbut.png", "btn_close.png", "takewin.png", "surebut.png", "btn_back.png"};

class PatientPlayer {
public:
    PatientPlayer(Harness& game, Monkey& hand) : m_game(game), m_hand(hand) {}

    bool playOn() {
        while (!takeStep()) {
            if (engine::wallClockMillis() > m_deadline) throw std::runtime_error("stuck");
            m_game.wait(kLookSeconds);
        }
        return m_spun;
    }

private:
    // True at the end.
    bool takeStep() {
        if (engine::stage().isChangingScene()) return false;
        m_targets = m_hand.targets();
        if (const Node* wayOut = findWayOut()) {
            if (!slotsGame::getInstace() || creditsRest()) m_hand.use(*wayOut);
        } else if (const Node* spin = findSpin()) {
            return attendMachine(Harness::centerOf(spin));
        } else if (m_game.find<buttonSprite>()) {
            if (creditsRest()) enterWorld();
        } else {
            m_hand.useAny();
        }
        return false;
    }

    const Node* findTarget(const std::function<bool(const Node*)>& matches) const {
        const auto found = std::find_if(m_targets.rbegin(), m_targets.rend(), matches);
        return found == m_targets.rend() ? nullptr : *found;
    }

    const Node* findWayOut() const {
        for (const char* frame : kWaysOut) {
            const Node* found = findTarget([frame](const Node* node) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
                return sprite && sprite->frameName() == frame;
            });
            if (found) return found;
        }
        return engine::stage().modal() && !m_targets.empty() ? m_targets.back() : nullptr;
    }

    const Node* findSpin() const {
        return findTarget([](const Node* node) {
            return node->tag() == gameScene::kTagSpin && node->parent() == gameScene::getInstace();
        });
    }

    // False while the label is still counting.
    bool creditsRest() const {
        if (levelData::getInstace()->getGoldCountSpe() > 0) return false;
        const std::string saved = amountText(m_game.getNumber("save_gold"));
        if (!m_game.shows(saved)) throw std::runtime_error("the credits label does not rest on " + saved);
        return true;
    }

    void enterWorld() {
        const Node* open = findTarget([](const Node* node) {
            const auto* world = dynamic_cast<const buttonSprite*>(node);
            return world && !world->isLock();
        });
        if (open && !std::exchange(m_tappedWorld, true)) {
            m_hand.use(*open);
        } else {  // Towards the first world. Also when one lay behind a button.
            m_tappedWorld = false;
            m_game.drag(kOpenSky, kOpenSky + engine::Vec2{300, 0});
        }
    }

    bool attendMachine(engine::Vec2 spin) {
        const gameLayer& reels = *gameLayer::getInstace();
        if (reels.isFreeSpin() && reels.isCanAddSlow()) m_deadline = engine::wallClockMillis() + kLimitMillis;
        if (reels.isPaused() || reels.onSpecilly() || reels.isFreeSpin()) return false;
        if (reels.getAuto()) {
            if (reels.isCanAddSlow()) m_game.tap(spin);  // Only then: it must get to its next spin by itself.
            return false;
        }
        if (reels.isCanAddSlow() || !creditsRest()) return false;

        const bool affordable = levelData::getInstace()->getGold() >= levelData::getInstace()->getPeiGold();
        m_game.tap(spin);
        const gameScene* machine = gameScene::getInstace();
        const bool refused = !machine || !machine->isInScene() || machine->childByTag(gameScene::kTagShop);
        m_spun = !refused && reels.isCanAddSlow();
        if (affordable ? m_spun : refused) return true;
        if (++m_spinTries > kSpinTries) throw std::runtime_error("SPIN does nothing");
        return false;
    }

    Harness& m_game;
    Monkey& m_hand;
    std::vector<const Node*> m_targets;
    int64_t m_deadline = engine::wallClockMillis() + kLimitMillis;
    int m_spinTries = 0;
    bool m_tappedWorld = false;
    bool m_spun = false;
};

}  // namespace

bool playOnPatiently(Harness& game, Monkey& hand) {
    return PatientPlayer(game, hand).playOn();
}
