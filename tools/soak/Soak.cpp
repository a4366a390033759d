/*
 * Runs one sitting: it writes a player's save, launches the game, and then alternates bouts of the
 * monkey with disturbances and checks. Meanwhile afterFrame() hands over delayed messages, audits
 * the ledger and plants features on the reels. m_frames, which it also counts, decides when the
 * sitting ends. Whatever is wrong leaves play() as an exception.
 */
#include "tools/soak/Soak.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "machine/gameLayer.h"
#include "machine/nodeSprite.h"
#include "machine/rules/awards.h"
#include "online/talkData.h"
#include "shell/gameRecords.h"
#include "shell/levelData.h"
#include "tools/soak/Patience.h"

namespace {

struct Player {
    const char* name;
    // Needs 64 bits: the rich player's 5'000'000'000 is beyond a 32-bit int.
    int64_t credits;
    int gems;
    int level;
    bool getsNoHelp = false;  // The store and the social account always refuse, and no features are planted.
    bool spentGifts = false;  // The guide's digit game and the first free bonus.
};
constexpr std::array<Player, 5> kPlayers{{
    {"new", 50'000, 5, 0},
    {"poor", 3000, 0, 3, true},
    {"broke", 300, 0, 25, true, true},
    {"rich", 5'000'000'000, 2000, 45},
    {"top-level", 900'000'000, 150, 109},
}};
constexpr std::array<engine::Size, 2> kScreens{{{1280, 720}, {1024, 768}}};

constexpr int kFramesPerSecond = 60;
constexpr int kLongestBoutSeconds = 60;
constexpr int kLongestAwaySeconds = 14 * 3600;  // Past every countdown.
constexpr int kSlowestAnswerSeconds = 40;
constexpr int kPlantPercent = 12;
constexpr int kDrawPercent = 5;  // Of the checks. One picture costs as much as minutes of play.

// Seed 7 gives 7 % 5 = 2, the broke player, and 7 % 2 = 1, the second screen. The list lengths
// must share no factor for every combination to occur: with six players, the first would only ever
// see the first screen.
const Player& playerOf(uint32_t seed) {
    return kPlayers[seed % kPlayers.size()];
}

engine::Size screenOf(uint32_t seed) {
    return kScreens[seed % kScreens.size()];
}

int machineOf(uint32_t seed) {
    return static_cast<int>(seed % kMachineCount) + 1;
}

}  // namespace

Soak::Soak(uint32_t seed, Tally& tally)
    : m_seed(seed),
      m_tally(tally),
      m_game({.windowSize = screenOf(seed), .seed = seed}),
      m_ledger(m_game, tally),
      m_monkey(m_game, seed),
      m_dice(~seed) {}

// The ledger is destroyed before the game, so talkData has to let go of it first.
Soak::~Soak() {
    talkData::getInstance()->setSdk(nullptr);
    m_tally["seconds played"] += m_frames / kFramesPerSecond;
}

std::string Soak::description() const {
    return fmt::format("seed {}: a {} player on machine {} at {}x{}", m_seed, playerOf(m_seed).name, machineOf(m_seed),
                       screenOf(m_seed).width, screenOf(m_seed).height);
}

void Soak::play(double seconds) {
    const Player& player = playerOf(m_seed);
    m_game.set("save_gold", std::to_string(player.credits));
    m_game.set("save_gems", std::to_string(player.gems));
    m_game.set("save_explevel", std::to_string(player.level));
    if (player.spentGifts) {
        for (const char* key : {"save_guideon", "save_sg_unlock1", "svae_need_time"}) m_game.set(key, "0");
    }
    m_backendUp = chance(70);
    launch();
    m_game.openMachine(machineOf(m_seed));

    // Looked at only between rounds, so a sitting runs over by the rest of its last round.
    while (static_cast<double>(m_frames) < seconds * kFramesPerSecond) {
        m_monkey.setKeen(chance(60));
        m_lucky = !player.getsNoHelp && chance(60);
        // Half the time answers come with the next frame, otherwise after up to 2399 frames. A
        // shorter delay does not let a message overtake those already held.
        m_javaSide.setDelay(chance(50) ? 0 : below(kSlowestAnswerSeconds * kFramesPerSecond));
        m_monkey.play(1 + below(kLongestBoutSeconds));
        // Spins begun during the disturbance and the check get no planted features.
        m_lucky = false;
        if (chance(30)) disturb();
        if (chance(50)) check();
    }
    check();
}

void Soak::launch() {
    applyConditions();
    m_javaSide.standBefore(m_game.platform().javaSide());
    talkData::getInstance()->setSdk(&m_ledger);
    // The hook stays off until the ledger is open. On a restart, a frame in between would be
    // audited against the books of the game before.
    m_game.afterFrame = nullptr;
    m_game.launch();
    m_ledger.open();
    m_game.afterFrame = [this] { afterFrame(); };
}

// --- The world round the game

void Soak::disturb() {
    // Six equal cases, two of them for the background. A restart applies the conditions itself, in
    // launch(), and a visit to the background changes none.
    switch (below(6)) {
        case 0: restart(); return;
        case 1:
        case 2: visitBackground(); return;
        case 3: m_backendUp = !m_backendUp; break;
        case 4: m_storeRefuses = !m_storeRefuses; break;
        default: m_loginsRefused = !m_loginsRefused; break;
    }
    applyConditions();
}

void Soak::applyConditions() {
    m_game.platform().setBackendUp(m_backendUp);
    // For a player without help the switch in disturb() makes no difference.
    m_game.platform().refusePurchases(m_storeRefuses || playerOf(m_seed).getsNoHelp);
    m_game.platform().refuseLogins(m_loginsRefused || playerOf(m_seed).getsNoHelp);
}

void Soak::restart() {
    const auto belongings = [] {
        const levelData& player = *levelData::getInstace();
        return std::tuple(player.getGold(), player.getGems(), player.getExpLevel());
    };
    const auto before = belongings();
    // Half the restarts follow at once; the others come up to 14 hours later, and even that may
    // not change the belongings.
    m_game.close(chance(50) ? 0 : below(kLongestAwaySeconds));
    launch();
    if (belongings() != before) throw std::runtime_error("a restart changed the credits, the gems or the level");
    ++m_tally["restarts"];
}

// Half the time with a finger on something.
void Soak::visitBackground() {
    const std::vector<const engine::Node*> targets = m_monkey.targets();
    if (!targets.empty() && chance(50)) m_game.down(Harness::centerOf(targets[m_dice() % targets.size()]));
    m_game.engine().enterBackground();
    // The whole absence is a single step: under a minute in half the visits, otherwise up to 14
    // hours.
    m_game.engine().step(static_cast<float>(below(chance(50) ? kLongestBoutSeconds : kLongestAwaySeconds)));
    m_game.engine().enterForeground();
    ++m_tally["visits to the background"];
}

// --- Checks

void Soak::check() {
    if (chance(kDrawPercent)) m_game.engine().draw();
    ++m_tally[playOnPatiently(m_game, m_monkey) ? "checks ending in a spin" : "checks ending short of credits"];
    if (const auto missing = m_game.missingAssets(); !missing.empty()) {
        throw std::runtime_error("missing or unusable asset: " + missing.front());
    }
    // The map leads a monkey mostly to the first worlds.
    if (levelData::getInstace()->getGameLevel() != machineOf(m_seed) && chance(80)) {
        // Without this, the next audit would throw if the old machine still owed a result.
        m_ledger.forgetUnfinished();  // No player can leave like this.
        m_game.openMachine(machineOf(m_seed));
    }
}

void Soak::afterFrame() {
    if (m_game.hasQuit()) throw std::runtime_error("the game quit");
    ++m_frames;
    if (!m_backendUp && m_frames % kFramesPerSecond == 0) ++m_tally["seconds without the backend"];
    // Before the audit, so that what an answer pays and what it reports are compared in the same
    // frame.
    m_javaSide.passFrame();
    m_ledger.audit();
    plantFeatures();
}

// Left to chance, a mini-game would hardly ever meet free spins, a level-up or an open pop-up.
void Soak::plantFeatures() {
    const gameLayer* reels = gameLayer::getInstace();
    const bool spinning = reels && reels->isCanAddSlow();
    // True on the first frame of a spin only, so the dice are thrown once for each spin. The
    // exchange comes first to keep m_wasSpinning current on every frame.
    if (!std::exchange(m_wasSpinning, spinning) && spinning) {
        m_planted = {};
        if (m_lucky && chance(kPlantPercent)) {
            const rules::MachineShape& shape = reels->shape();
            // Of the spins picked, 24% get both features, 56% the bonus alone, 6% the scatter
            // alone and 14% neither.
            m_planted = {chance(80) ? shape.bonus() : 0, chance(30) ? shape.scatter() : 0};
        }
    }
    if (!spinning || m_planted == decltype(m_planted){}) return;

    for (nodeSprite* symbol : m_game.findAll<nodeSprite>()) {
        const bool landing = symbol->hasActions() && symbol->getLine() < rules::kFeatureSymbols;
        // The bounds check must precede the lookup, since symbols above the two bottom rows have
        // no entry.
        if (!landing || symbol->getIndex() >= std::ssize(m_planted) || m_planted[symbol->getIndex()] == 0) continue;
        symbol->setType(m_planted[symbol->getIndex()]);
        symbol->setWild(false);
    }
}

bool Soak::chance(int percent) {
    return below(100) < percent;
}

int Soak::below(int count) {
    // From 0 to count - 1, so count must be positive.
    return static_cast<int>(m_dice() % static_cast<unsigned>(count));
}
