// The prize rules of machines 1 to 4 and 6.
#include <gmock/gmock.h>

#include <map>

#include "bonus/rules/pairFinder.h"
#include "bonus/rules/pegDrop.h"
#include "bonus/rules/prizePick.h"
#include "bonus/rules/skiRace.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/system/Files.h"
#include "tests/bonus/tableXml.h"
#include "tests/support/TempFolder.h"

using namespace bonus;
using testing::ElementsAre;
using testing::Pair;

namespace {

// How many of the hundred rolls give each prize.
std::map<int64_t, int> tally(const std::function<int64_t(int roll)>& draw) {
    // A prize that no roll gives gets no entry, so comparing the whole map also proves that
    // nothing else can be drawn. The map sorts by prize, which fixes the order for ElementsAre.
    std::map<int64_t, int> counts;
    for (int roll = 1; roll <= 100; ++roll) ++counts[draw(roll)];
    return counts;
}

class OwnTable : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the services end while the temporary
    // folder still exists, and the next test starts without them.
    ~OwnTable() override { engine::destroyServices(); }

    void write(const std::string& file, const std::vector<std::vector<int>>& rows) {
        m_folder.write(file, tableXml(rows));
        engine::files::setFolders(m_folder.path(), m_folder.path());
    }

private:
    TempFolder m_folder;
};

TEST(OnePick, EveryPrizeHasItsShareOfTheRolls) {
    const PrizeTable full{{5, 50}, {10, 30}, {20, 20}};
    EXPECT_THAT(tally([&](int roll) { return drawPrize(full, 2, roll); }),
                ElementsAre(Pair(10, 50), Pair(20, 30), Pair(40, 20)));
    // A running weight must lie above the roll. With 50, 80 and 100, roll 50 already gives the
    // second prize and roll 100 is above none, so it falls back to the first: 49 + 1 = 50 rolls.
    EXPECT_EQ(drawPrize(full, 2, 100), 10);

    const PrizeTable partial{{5, 10}, {10, 30}};
    // Weights that add up to 40 leave rolls 40 to 100 over, and these 61 join the 9 of the first
    // prize to make 70.
    EXPECT_THAT(tally([&](int roll) { return drawPrize(partial, 1, roll); }), ElementsAre(Pair(5, 70), Pair(10, 30)));

    EXPECT_THAT(tally([](int roll) { return drawSackPrize(1, roll); }),
                ElementsAre(Pair(10, 39), Pair(20, 40), Pair(30, 21)));
}

TEST(OnePick, TheChosenPlaceGetsTheWinAndNoPrizeIsLost) {
    // The 7 appears twice on purpose: placing it must neither lose nor double a prize, whichever
    // of the two is moved.
    const std::vector<int64_t> dealt{7, 3, 7, 9, 5};
    for (const int64_t win : dealt) {
        for (int chosen = 0; chosen < 5; ++chosen) {
            std::vector<int64_t> prizes = dealt;
            placeWin(prizes, chosen, win);
            EXPECT_EQ(prizes[chosen], win);
            EXPECT_THAT(prizes, testing::UnorderedElementsAreArray(dealt));
        }
    }
}

TEST(PegBoardRules, EdgesTurnAFlowerInwards) {
    const PegBoard board;
    std::vector<int> farLeft;
    std::vector<int> farRight;
    for (int flower = 0; flower < board.flowerCount(); ++flower) {
        // A constant 49 pushes the flower left at each peg and a constant 50 pushes it right. At
        // an edge it must turn back in, so the baskets stay within 0 to 3.
        farLeft.push_back(board.drop(flower, [](int, int) { return 49; }));
        farRight.push_back(board.drop(flower, [](int, int) { return 50; }));
    }
    EXPECT_THAT(farLeft, ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(farRight, ElementsAre(2, 3, 3, 3, 3));
}

TEST_F(OwnTable, PairFinderLeavesTheRestOfTheRollsToBlanksAndStopsAtTheTopLevel) {
    std::vector<std::vector<int>> levels(5, {1, 2, 3, 4, 5, 99, 10, 20, 0, 5, 1});
    // These weights come to more than 100. The first prize takes rolls 1 to 60, the second gets
    // the 40 that remain instead of its 60, and nothing is left for later prizes or blanks.
    levels.back() = {10, 20, 30, 40, 50, 99, 60, 60, 10, 10, 10};
    write(PairFinder::kTable, levels);
    PairFinder game = PairFinder::load(100).value();
    const auto draw = [&](int roll) { return game.drawCard(roll); };
    EXPECT_THAT(tally(draw), ElementsAre(Pair(0, 64), Pair(100, 10), Pair(200, 20), Pair(400, 5), Pair(500, 1)));

    for (int pairs = 0; pairs < 7; ++pairs) game.raiseLevel();
    EXPECT_EQ(game.level(), 5);
    EXPECT_THAT(tally(draw), ElementsAre(Pair(1000, 60), Pair(2000, 40)));
}

TEST_F(OwnTable, SkiRacePaysEachRaceFromItsRowUntilThePlaceIsTooLow) {
    struct Case {
        std::vector<int> places;  // The last one ends the game.
        int64_t total;
    };
    write(SkiRace::kTable, {{5, 4, 3, 2, 1}, {50, 40, 30, 20, 10}, {500, 400, 0, 0, 0}, {5000, 4000, 3000, 0, 0}});
    // The places 2, 1, 2, 3 pay 4 + 50 + 400 + 3000 = 3454, and the third place ends it because
    // two races were left. In the last case the fifth race has no row and adds nothing.
    for (const Case& c :
         {Case{{5, 5}, 11}, Case{{1, 4, 4}, 25}, Case{{2, 1, 2, 3}, 3454}, Case{{1, 1, 1, 2, 1}, 4555}}) {
        SkiRace game = SkiRace::load(1, 3).value();
        for (size_t race = 0; race < c.places.size(); ++race) {
            EXPECT_EQ(game.finishRace(c.places[race]), race + 1 < c.places.size());
        }
        EXPECT_EQ(game.total(), c.total);
    }
}

TEST(SkiRaceRules, EverySkierGetsAPlaceOfItsOwn) {
    for (int track = 0; track < SkiRace::kSkiers; ++track) {
        for (int place = 1; place <= SkiRace::kSkiers; ++place) {
            // The other places are truly random here, so the check is on what must hold for any
            // draw: the asked place stays on its track and all five places differ.
            const SkiRace::Places places = SkiRace::placeOthers(track, place, engine::randomInt);
            EXPECT_EQ(places[track], place);
            EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
        }
    }
}

}  // namespace
