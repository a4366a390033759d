// Minutes of what roamwell-soak does for hours, and proof that its checks can fail.
#include <gmock/gmock.h>

#include "machine/gameScene.h"
#include "shell/counters.h"
#include "tests/support/TestGame.h"
#include "tools/soak/Patience.h"
#include "tools/soak/Soak.h"

namespace {

// Matches a callable that throws a std::runtime_error with this text in its message. The checks
// are therefore handed over as lambdas and not called in place.
auto complainsOf(const char* text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

class EachPlayer : public testing::TestWithParam<uint32_t> {};

TEST_P(EachPlayer, PlaysForMinutesWithoutTrouble) {
    const LogCapture quiet;
    Tally tally;
    Soak soak(GetParam(), tally);
    EXPECT_NO_THROW(soak.play(180)) << soak.description();
}

// The end of the range is left out: the players are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Soak, EachPlayer, testing::Range(1U, 6U));

TEST(Soak, TheLedgerNoticesWhatMovesWithoutAReason) {
    TestGame game;
    Tally tally;
    Ledger ledger(game, tally);
    ledger.open();
    const auto audit = [&] { ledger.audit(); };

    grantCredits(7);
    EXPECT_THAT(audit, complainsOf("credits moved by 7"));
    // The ledger is told of 2 gems that the game never received, so the balance is 2 short of what
    // it expects.
    ledger.itemPurchase("钻石", 2, 0);
    EXPECT_THAT(audit, complainsOf("gems moved by -2"));
    // A new player has 5 gems, so taking 6 leaves -1.
    grantGems(-6);
    EXPECT_THAT(audit, complainsOf("-1 gems"));
}

TEST(Soak, PatienceNoticesAWrongLabelAndReelsThatStayPaused) {
    TestGame game;
    Monkey hand(game, 1);
    const auto playOn = [&] { return playOnPatiently(game, hand); };
    // An undisturbed game passes, so the complaints below come from the changes made before them.
    EXPECT_TRUE(playOn());

    gameScene::getInstace()->setGold(1);
    EXPECT_THAT(playOn, complainsOf("does not rest"));
    // Nothing here lets the reels go on again.
    gameScene::getInstace()->pauseGame();
    EXPECT_THAT(playOn, complainsOf("stuck"));
}

}  // namespace
