// The instruments of Jazz Harbor and the flowers of Lotus Garden.
#include "bonus/rules/cardMatch.h"

#include <fmt/format.h>

#include <map>

#include "bonus/pieces/cardSprite.h"
#include "engine/nodes/Label.h"
#include "tests/bonus/TestBonus.h"

namespace {

// Turns cards, tapping each twice, until one face is up this often, and returns the card that did it. The game must
// take every turn until then and none after.
cardSprite* turnUntilAlike(TestBonus& game, int alike) {
    const std::vector<cardSprite*> cards = game.findAll<cardSprite>();
    EXPECT_EQ(cards.size(), 12U);
    std::map<std::string, int> turned;
    // The loop stops one card short because the card after the match is tapped as well. Four
    // instruments can fill at most 8 turns without three alike, so the match comes by the ninth of
    // 12 cards.
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        game.tap(cards[i]);
        const std::string face = cards[i]->front().frameName();
        // A second tap on an open card must neither close it nor change its face. It must not
        // count as another turn either, or the game would end before this tally does.
        game.tap(cards[i]);
        EXPECT_TRUE(cards[i]->isOpen());
        EXPECT_EQ(cards[i]->front().frameName(), face);
        if (++turned[face] < alike) continue;
        game.tap(cards[i + 1]);
        EXPECT_FALSE(cards[i + 1]->isOpen());
        return cards[i];
    }
    throw std::runtime_error("the cards ran out");
}

using CardMatching = WithBonusSymbols;
INSTANTIATE_TEST_SUITE_P(Symbols, CardMatching, WithBonusSymbols::counts());

TEST_P(CardMatching, ThreeInstrumentsPayTheirMultiple) {
    // Seeding with the number of symbols gives each run its own deal and makes a failure
    // repeatable.
    TestBonus game(9, {.seed = static_cast<uint32_t>(GetParam())});
    game.winBonus(GetParam());
    const int64_t stake = game.bet() * stakeFactor();
    EXPECT_TRUE(game.shows(fmt::format("Win {} to {} Credits!", amountText(5 * stake), amountText(30 * stake))));

    const std::map<std::string, int> multiples{
        {"instrument_1.png", 5}, {"instrument_2.png", 10}, {"instrument_3.png", 20}, {"instrument_4.png", 30}};
    const int64_t prize = stake * multiples.at(turnUntilAlike(game, 3)->front().frameName());
    // By now the amounts of all four instruments must be on the screen, including those that were
    // not won.
    game.wait(10.8);
    for (const auto& [face, multiple] : multiples) EXPECT_TRUE(game.shows(std::to_string(stake * multiple))) << face;
    EXPECT_EQ(game.awaitWin(), prize);
    game.expectPays(prize);
}

TEST_P(CardMatching, TwoFlowersPayWhatIsWrittenOnThem) {
    TestBonus game(10, {.seed = static_cast<uint32_t>(GetParam())});
    game.winBonus(GetParam());
    const engine::Sprite& face = turnUntilAlike(game, 2)->front();
    // The fourth character of the frame name is a digit counted from 1, so a '3' there means row 2
    // of the table. A digit beyond the table makes at() throw.
    const int row = face.frameName().at(3) - '1';
    const int64_t prize = int64_t{game.bet()} * stakeFactor() * bonus::loadFlowerTable().at(row).first;

    const auto& written = dynamic_cast<engine::Label&>(*face.childByTag(cardSprite::kTagObject));
    EXPECT_EQ(written.text(), amountText(prize));
    // The amount has to fit a width of 120 however long it is. The extra 0.01 allows for float
    // rounding.
    EXPECT_LE(written.boundingBox().width, 120.01f);
    EXPECT_EQ(game.awaitWin(), prize);
    game.expectPays(prize);
}

TEST(CardMatchRules, InstrumentsComeUpWithTheirChances) {
    // Going through all hundred rolls gives exact counts, 29 + 30 + 10 + 31 = 100, so a threshold
    // that is off by one shows up without any random sampling.
    std::map<int, int> rolls;
    for (int roll = 1; roll <= 100; ++roll) ++rolls[bonus::drawInstrument(roll)];
    EXPECT_EQ(rolls, (std::map<int, int>{{1, 29}, {2, 30}, {3, 10}, {4, 31}}));
}

}  // namespace
