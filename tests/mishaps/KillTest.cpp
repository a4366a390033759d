// Each scene is played once to its end, noting what the player owns after every frame. Then child processes play it
// again and are killed part-way: the next start must find what the last finished frame, or the one under way, noted.
// ROAMWELL_KILLS sets how many kills each scene gets.
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <random>

#include "backend/Database.h"
#include "engine/scene/Stage.h"
#include "tests/map/MapGame.h"
#include "tests/mishaps/Killer.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr int kUsualKills = 4;
constexpr engine::Vec2 kSpinButton{1170, 60};

using Belongings = std::map<std::string, std::string>;

Belongings belongingsOf(const Harness& game) {
    Belongings belongings;
    for (const char* key : {"save_gold", "save_gems", "save_unlock_world", "save_exp", "save_explevel", "save_paymoney",
                            "save_pay_max_value", "save_weight_level", "save_weight_count", "save_haveLoginFB"}) {
        belongings[key] = game.get(key);
    }
    return belongings;
}

struct Scene {
    const char* name;
    std::map<std::string, std::string> saved;  // Empty: the very first start.
    void (*play)(MapGame&);
    // Each changes the belongings in one frame and no more. Empty where the reels decide.
    std::optional<int> deeds;
    void (*checkBackend)(backend::Database&, int deedsSaved) = [](backend::Database&, int) {};
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

void collectBonus(MapGame& game) {
    game.press("menugoldbg.png");
}

void spin(MapGame& game) {
    game.openMachine(1);
    for (int turn = 0; turn < 8; ++turn) {
        game.tap(kSpinButton);
        game.wait(5);
    }
}

void buyPacks(MapGame& game) {
    game.press("menubuy.png");
    for (const char* tab : {"buygame.png", "buycredits.png"}) {
        game.tap(game.findFrames("shop_add.png").front());
        game.press("buybut.png");
        game.tap(tab);
    }
}

void buyOffer(MapGame& game) {
    game.press("btn_specialSale.png");
    game.press("btn_ui_shop_normal.png");
}

void unlockWorld(MapGame& game) {
    game.tap(game.world(2));
    game.wait(2);
    game.press("btn_ui_shop_normal.png");
    game.press("surebut.png");
}

void connectAndTakeGift(MapGame& game) {
    game.tap(game.findFrames("buttou.png").front());
    game.wait(2);
    for (const char* button : {"connectbut.png", "surebut.png", "takebg.png"}) game.press(button);
}

void eachHasItsOrder(backend::Database& backend, int purchases) {
    EXPECT_EQ(std::ssize(backend.run("SELECT id FROM orders")), purchases);
}

// The backend hands a gift over before the game pays it, so a kill between the two costs the gift.
void noGiftPaysTwice(backend::Database& backend, int deeds) {
    const auto waiting = backend.run("SELECT sender FROM messages WHERE kind = '2'");
    EXPECT_TRUE(deeds < 2 || waiting.empty());
}

const Scene kScenes[] = {
    {"FirstStart", {}, collectBonus, 2},  // The new player's purse is the other deed.
    {"Spins", {{"save_gold", "500000"}, {"save_guideon", "0"}}, spin, {}},
    {"Shop", {{"save_gold", "500000"}}, buyPacks, 2, eachHasItsOrder},
    {"Offer", {{"save_gold", "1000"}}, buyOffer, 1, eachHasItsOrder},
    {"Unlock", {{"save_gems", "25"}}, unlockWorld, 1},
    {"Gift", {{"save_gold", "500000"}}, connectAndTakeGift, 2, noGiftPaysTwice},
};

class Kill : public testing::TestWithParam<Scene> {
protected:
    // Frames count from 1; 0 stands for the time before the game.
    struct Frame {
        Belongings belongings;
        nanoseconds length;
        int writes;
        int deeds;
    };
    struct Aim {
        size_t afterFrame;
        std::optional<int> writes;  // Or else by the clock.
        nanoseconds delay{};
    };

    void SetUp() override {
        if (!GetParam().saved.empty()) MapGame earlier({.saved = GetParam().saved, .dataFolder = m_start.path()});
        rehearse();
    }

    void copyStartTo(const TempFolder& folder) const {
        fs::copy(m_start.path(), folder.path(), fs::copy_options::recursive);
    }

    static void perform(MapGame& game) {
        game.launch();
        game.arrive();
        GetParam().play(game);
    }

    void rehearse() {
        const TempFolder folder;
        copyStartTo(folder);
        killer::WriteWatch watch(folder.path());
        auto lastEnd = steady_clock::now();
        MapGame game({.launch = false, .dataFolder = folder.path()});
        frames = {{belongingsOf(game), {}, 0, 0}};
        game.afterFrame = [&] {
            const nanoseconds length = steady_clock::now() - lastEnd;
            const Belongings belongings = belongingsOf(game);
            const bool changed = belongings != frames.back().belongings;
            if (changed) m_eventfulFrames.push_back(frames.size());
            frames.push_back({belongings, length, watch.takeCount(), frames.back().deeds + (changed ? 1 : 0)});
            lastEnd = steady_clock::now();
        };
        perform(game);
    }

    // Chance alone would hardly ever fall between two writes of a frame that matters, so half the kills do just that.
    // A quarter fall anywhere in such a frame, and the rest in the start-up or in any frame.
    Aim takeAim(int round) {
        const auto below = [this](size_t count) { return m_dice() % std::max<size_t>(count, 1); };
        size_t frame = m_eventfulFrames.at(below(m_eventfulFrames.size()));
        if (round % 2 == 0) return {frame - 1, 1 + below(frames[frame].writes)};
        if (round % 4 == 3) frame = round % 8 == 3 ? 1 : 1 + below(frames.size() - 1);
        return {frame - 1, {}, nanoseconds(below(frames[frame].length.count()))};
    }

    // Returns the number of frames that the child finished.
    static size_t playUntilKilled(const TempFolder& folder, Aim aim) {
        void* shared = mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        auto* finished = static_cast<size_t*>(shared);
        const pid_t child = fork();
        if (child == 0) playAsChild(folder, aim, *finished);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself: " << status;
        const size_t count = *finished;
        munmap(shared, sizeof(size_t));
        return count;
    }

    std::vector<Frame> frames;

private:
    static void playAsChild(const TempFolder& folder, Aim aim, size_t& finished) noexcept {
        killer::WriteWatch watch(folder.path());
        const auto armWhenDue = [&] {
            if (finished != aim.afterFrame) return;
            aim.writes ? watch.killAfter(*aim.writes) : killer::killIn(aim.delay);
        };
        armWhenDue();
        MapGame game({.launch = false, .dataFolder = folder.path()});
        game.afterFrame = [&] {
            ++finished;
            armWhenDue();
        };
        perform(game);
        raise(SIGKILL);
    }

    TempFolder m_start;
    std::vector<size_t> m_eventfulFrames;
    std::mt19937_64 m_dice{std::random_device()()};
};

TEST_P(Kill, TheNextStartHasEveryDeedWholeOrNotAtAll) {
    ASSERT_EQ(frames.back().deeds, GetParam().deeds.value_or(frames.back().deeds));
    const char* wanted = std::getenv("ROAMWELL_KILLS");
    for (int round = 0; round < (wanted ? std::stoi(wanted) : kUsualKills); ++round) {
        const TempFolder folder;
        copyStartTo(folder);
        const size_t finished = playUntilKilled(folder, takeAim(round));
        SCOPED_TRACE("killed after frame " + std::to_string(finished));
        const Frame& before = frames.at(finished);
        const Frame& after = frames[std::min(finished + 1, frames.size() - 1)];

        MapGame game({.launch = false, .dataFolder = folder.path()});
        const Belongings found = belongingsOf(game);
        ASSERT_THAT(found, testing::AnyOf(before.belongings, after.belongings));
        const int deeds = found == after.belongings ? after.deeds : before.deeds;

        game.launch();
        game.arrive();
        EXPECT_EQ(engine::stage().modal(), nullptr) << testing::PrintToString(game.texts());
        EXPECT_TRUE(game.shows(amountText(game.savedGold())));
        EXPECT_TRUE(found.at("save_gold").empty() || belongingsOf(game) == found) << "the start paid something again";
        backend::Database backend(folder / "backend/backend.db");
        GetParam().checkBackend(backend, deeds);
    }
}

INSTANTIATE_TEST_SUITE_P(, Kill, testing::ValuesIn(kScenes), [](const auto& scene) { return scene.param.name; });

}  // namespace
