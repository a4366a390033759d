// On a phone the store's own screen covers the game while the player pays, and the system may end the game then. The
// store's answer then comes to the next run.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "ZYLILE/core/ZYL_Helper.h"
#include "online/json.h"
#include "online/platBridge.h"
#include "shell/gameData.h"
#include "tests/map/MapGame.h"

namespace {

// When the system ends the game: as the store's screen comes up, or once the frame that sent the order has ended.
enum class KillWhen { kOrderReachesTheStore, kFrameEnds };

// The store's screen: it takes the order and says nothing.
class StoreScreen : public JavaSide {
public:
    StoreScreen(int pipe, KillWhen when) : m_pipe(pipe), m_when(when) {}

    void postMsgFromC(int id, const std::string& payload) override {
        if (id != kMsgPurchase) return;
        if (write(m_pipe, payload.data(), payload.size()) != std::ssize(payload)) abort();
        if (m_when == KillWhen::kOrderReachesTheStore) raise(SIGKILL);
        ordered = true;
    }

    bool ordered = false;

private:
    int m_pipe;
    KillWhen m_when;
};

// Buys the offer and is killed before its answer comes.
[[noreturn]] void buyOfferAndDie(const std::string& folder, int pipe, KillWhen when) {
    MapGame game({.launch = false, .dataFolder = folder});
    game.launch();
    game.arrive();
    StoreScreen store(pipe, when);
    plat_connect(&store);
    game.press("btn_specialSale.png");
    game.afterFrame = [&] {
        if (store.ordered) raise(SIGKILL);
    };
    game.tap("btn_ui_shop_normal.png");
    game.wait(1);
    raise(SIGKILL);
    abort();
}

// What the child sent to the store.
std::string orderPlacedByAKilledRun(const std::string& folder, KillWhen when) {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) return "";
    const pid_t child = fork();
    if (child == 0) buyOfferAndDie(folder, pipe[1], when);
    close(pipe[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    std::string order;
    std::array<char, 512> chunk{};
    for (ssize_t got; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) order.append(chunk.data(), got);
    close(pipe[0]);
    return order;
}

class LateAnswer : public testing::TestWithParam<KillWhen> {};

TEST_P(LateAnswer, AnOfferAnsweredOnlyAfterAKillIsPaidAsTheOffer) {
    const TempFolder folder;
    { const MapGame earlier({.saved = {{"save_gold", "1000"}}, .dataFolder = folder.path()}); }
    const rapidjson::Document order = json::parseObject(orderPlacedByAKilledRun(folder.path(), GetParam()));
    ASSERT_TRUE(order.IsObject());

    MapGame game({.launch = false, .dataFolder = folder.path()});
    const int64_t credits = game.savedGold();
    game.launch();
    game.arrive();
    // As a store delivers a purchase again until it is finished.
    plat_receive(
        std::to_string(kMsgPurchase),
        fmt::format(R"(0{{"coins":{},"ex":{},"orderID":"late","gameOrder":{}}})",
                    ZYL_Helper::json_readInt(order, "money", 0), json::quote(json::findText(order, "ex").value_or("")),
                    json::quote(json::findText(order, "gameOrder").value_or(""))));

    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    EXPECT_TRUE(game.restsAt(credits + offer.credits));
    EXPECT_DOUBLE_EQ(levelData::getInstace()->getPayMaxValue(), offer.fullPrice);
}

INSTANTIATE_TEST_SUITE_P(, LateAnswer, testing::Values(KillWhen::kOrderReachesTheStore, KillWhen::kFrameEnds),
                         [](const auto& test) {
                             return test.param == KillWhen::kFrameEnds ? "KilledAfterTheFrame"
                                                                       : "KilledAsTheStoreOpens";
                         });

}  // namespace
