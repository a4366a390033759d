/*
 * Checks what the player's save looks like in the store and how it is read back. The tests write
 * through the setters or straight into the store, restart the game so that values have to come
 * from the store, and then compare. Stored values are Base64 text, with a second key ending in
 * "_b" marking them as converted. Saves in the older layout, with typed values under the same
 * keys, are converted at launch.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/system/Store.h"
#include "shell/levelData.h"
#include "shell/stageTools.h"
#include "tests/support/TestGame.h"

using engine::store;

namespace {

// Asks for the instance at each call, so that no test holds a reference across game.restart().
levelData& player() {
    return *levelData::getInstace();
}

// These keys and texts are on players' devices.
TEST(Save, ANewPlayerGetsEveryKeyAsMarkedBase64) {
    // The texts are the decoded ones. Spellings such as "svae_need_time" are the stored keys and
    // have to stay as they are. "save_unlock_world" has one digit per world, and here the first of
    // nine is open.
    const std::map<std::string, std::string> fresh = {
        {"save_gems", "5"},
        {"save_gold", "50000"},
        {"save_explevel", "0"},
        {"save_exp", "0"},
        {"save_level_goldindex", "0"},
        {"svae_need_time", "14400"},
        {"save_evaluate_time", "43200"},
        {"save_musicon", "1"},
        {"save_soundon", "1"},
        {"save_sg_time1", "3600"},
        {"save_sg_time2", "0"},
        {"save_sg_time3", "0"},
        {"save_sg_time4", "0"},
        {"save_sg_unlock1", "1"},
        {"save_sg_unlock2", "0"},
        {"save_sg_unlock3", "0"},
        {"save_sg_unlock4", "0"},
        {"save_guideon", "1"},
        {"save_haveLoginFB", "0"},
        {"save_pay_max_value", "0"},
        {"save_weight_level", "-1"},
        {"save_weight_count", "0"},
        {"save_unlock_world", "100000000"},
        {"save_paymoney", "0"},
    };
    TestGame game;
    game.restart();  // The second launch must not take the new save for an old one.

    for (const auto& [key, text] : fresh) {
        EXPECT_EQ(game.get(key), text) << key;
        EXPECT_TRUE(store().getBool(key + "_b")) << key;
    }
    // Read past the decoding helper, to pin down the stored form itself: "NTAwMDA=" is Base64 for
    // "50000".
    EXPECT_EQ(store().getString("save_gold"), "NTAwMDA=");
    EXPECT_FALSE(player().haveOldSave);
}

TEST(Save, WhatIsSavedSurvivesARestartAndTheRestStartsAfresh) {
    constexpr int64_t kMostCredits = std::numeric_limits<int64_t>::max();
    TestGame game;
    // The largest 64-bit value would lose its last digits on any way through a float or double.
    player().setGold(kMostCredits);
    player().setGems(-2);
    player().setExpLevel(17);
    player().setExp(1234567);
    player().setLevelGoldIndex(3);
    player().setMusicOn(0);
    player().setGuideOn(0);
    player().setHaveLoginFB(1);
    player().setPayMaxValue(99.99);
    // Payments add up: 1.5 and then 2 are read back as 3.5 below.
    player().setPayMoney(1.5f);
    player().setPayMoney(2);
    player().setWeightLevel(4);
    player().setWeightCount(25);
    player().setLastTime("1700000000001");
    player().setEvaluateTime("1700000000002");
    player().setsgLastTime("1700000000003", 4);
    // The value comes first and the number of the game second. Number 5 gets no key in the store,
    // as checked below.
    player().setsgUnlock(1, 3);
    player().setsgUnlock(1, 5);
    player().unlockWorld(3);
    // World 11 lies beyond the nine digits of a new save, so the text has to grow. The gap is
    // filled with zeros: worlds 1, 3 and 11 give "10100000001".
    player().unlockWorld(11);
    // This time and the count after it do not outlive a restart: they are read back as "-1" and 0.
    player().setSpecialSaleTime("1700000000004");
    player().setGoldCountSpe(500);
    game.restart();

    EXPECT_EQ(player().getGold(), kMostCredits);
    EXPECT_EQ(player().getGems(), -2);
    EXPECT_EQ(player().getExpLevel(), 17);
    EXPECT_EQ(player().getExp(), 1234570) << "six significant digits";
    EXPECT_EQ(player().getLevelGoldIndex(), 3);
    EXPECT_EQ(player().getMusicOn(), 0);
    EXPECT_EQ(player().getSoundOn(), 1);
    EXPECT_EQ(player().getGuideOn(), 0);
    EXPECT_EQ(player().getHaveLoginFB(), 1);
    EXPECT_EQ(player().getPayMaxValue(), 99.99);
    EXPECT_EQ(player().getPayMoney(), 3.5f);
    EXPECT_EQ(player().getWeightLevel(), 4);
    EXPECT_EQ(player().getWeightCount(), 25);
    EXPECT_EQ(player().getLastTime(), "1700000000001");
    EXPECT_EQ(player().getEvaluateTime(), "1700000000002");
    EXPECT_EQ(player().getsgLastTime(4), "1700000000003");
    EXPECT_EQ(player().getsgUnlock(3), 1);
    EXPECT_FALSE(store().contains("save_sg_unlock5"));
    EXPECT_EQ(game.get("save_unlock_world"), "10100000001");
    EXPECT_TRUE(player().getWorldSta(11));
    EXPECT_FALSE(player().getWorldSta(10));
    EXPECT_FALSE(player().getWorldSta(12));
    EXPECT_EQ(player().getSpecialSaleTime(), "-1");
    EXPECT_EQ(player().getGoldCountSpe(), 0);
}

TEST(Save, AnOldLayoutIsConvertedOnce) {
    // A version of 0 means that the version key is not written at all. Such a save has its credits
    // multiplied by 100, 250 becoming 25000, while one marked 1.1 keeps them.
    struct Case {
        const char* name;
        float version;
        int64_t credits;
    };
    for (const Case& c : {Case{"before amounts grew a hundredfold", 0, 25000}, Case{"after", 1.1f, 250}}) {
        SCOPED_TRACE(c.name);
        // The game must not launch yet, or it would write a new player's save before the old
        // values are in place.
        TestGame game({.launch = false});
        if (c.version > 0) store().setFloat("save_old_version", c.version);
        store().setString("save_gold", "250");
        store().setInt("save_gems", 12);
        store().setFloat("save_exp", 40.5f);
        store().setBool("save_soundon", false);
        store().setBool("save_sg_unlock2", true);
        store().setDouble("save_pay_max_value", 4.99);
        store().setString("save_unlock_world", "111000000");
        // Already in the new form and marked so, this value must come through as 9 and not be
        // converted a second time.
        stageTools::saveDataForkey("save_explevel", "9");  // A key that was converted already.
        store().setBool("save_explevel_b", true);

        // The first restart converts and the second must find nothing to convert. Otherwise 25000
        // credits would be multiplied again. Keys the old save lacks, such as the music and the
        // weight level, get a new player's values.
        for (const bool converting : {true, false}) {
            game.restart();
            EXPECT_EQ(player().haveOldSave, converting);
            EXPECT_EQ(player().getGold(), c.credits);
            EXPECT_EQ(player().getGems(), 12);
            EXPECT_EQ(player().getExp(), 40.5f);
            EXPECT_EQ(player().getSoundOn(), 0);
            EXPECT_EQ(player().getMusicOn(), 1);
            EXPECT_EQ(player().getsgUnlock(2), 1);
            EXPECT_EQ(player().getPayMaxValue(), 4.99);
            EXPECT_EQ(player().getWeightLevel(), -1);
            EXPECT_EQ(player().getExpLevel(), 9);
            EXPECT_EQ(game.get("save_unlock_world"), "111000000");
        }
    }
}

TEST(Save, DamagedTextDecodesAsFarAsItIsSound) {
    // Decoding stops at the first character outside the alphabet, or at padding. Four characters
    // carry three bytes, so a rest of two gives one byte and a rest of three gives two. A single
    // character left over has just 6 bits and gives nothing, so "MTIzN" is "123".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"MTIzNDU2", "123456"}, {"MTIz NDU2", "123"}, {"MTIzN", "123"},
        {"MTIzND", "1234"}, {"MTIzNDU", "12345"},   {"MQ==MQ==", "1"},    {"\xFFMTIz", ""},
    };
    for (const auto& [stored, text] : cases) EXPECT_EQ(parseGameData(stored), text) << stored;
}

}  // namespace
