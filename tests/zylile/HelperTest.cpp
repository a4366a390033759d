/*
 * Pins down the results of the ZYL_Helper functions and of ZYL_Language, odd ones included, so
 * that a change in behaviour shows up. Most tests walk a table of inputs and expected values.
 * Random draws share one generator, so each test that expects certain draws seeds it first. Tests
 * that need a clock, a time zone or the log set these up for their own duration.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <climits>
#include <cstdlib>
#include <ctime>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/core/ZYL_Language.h"
#include "ZYLILE/storage/ZYL_Ext_DataStream.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;
using Helper = ZYL_Helper;
using Texts = std::vector<std::string>;

namespace {

TEST(Random, TheSequenceOfASeedNeverChanges) {
    Helper::rndSeed(1);
    // One step turns the seed 1 into 1 * 214013 + 2531011 = 2745024. The draw is that state XORed
    // with itself shifted right by 15, which is 83, and gives 2744979.
    EXPECT_EQ(Helper::rndInt(), 2744979u);
    Helper::rndSeed(1);
    // 2744979 % 100 = 79, and the lower bound of 1 is added.
    EXPECT_EQ(Helper::rndInt(1, 100), 80);

    Helper::rndSeed(1);
    EXPECT_EQ(Helper::rndInt(5, 5), 5);  // Takes a step like any other draw.
    Helper::rndDefineInt(1, 6, 9);       // These two take none.
    Helper::rndDefineFloat(0, 1, 9);
    // The unsigned product wraps at 32 bits, as the generator's own state does. It is the second
    // state because just one of the three calls above has taken a step.
    constexpr uint32_t kSecondState = 2745024u * 214013u + 2531011u;
    EXPECT_EQ(Helper::rndInt(), kSecondState ^ kSecondState >> 15);
    EXPECT_EQ(Helper::rndDefineInt(0, 99, 1), 36);

    const BareEngine game;
    // A seed of 0 stands for the current time in seconds, which the engine's clock supplies here.
    EXPECT_EQ(Helper::rndSeed(0), BareEngine::kStartMillis / 1000);
}

TEST(Random, RangesIncludeBothEndsAndOddOnesDoNotDivideByZero) {
    Helper::rndSeed(7);
    // The two start at the opposite ends, so that only real draws can bring them to 0 and 1. The
    // fixed seed makes the outcome the same in every run.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 500'000; ++i) {
        const float value = Helper::rndFloat(0, 1);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 1);

    Helper::rndSeed(1);
    // The range holds 2^32 values, a count that becomes 0 in 32 bits and must not be divided by.
    // The raw draw is added to the lower bound instead.
    EXPECT_EQ(Helper::rndInt(INT_MIN, INT_MAX), INT_MIN + 2744979);
    // When the bounds are the wrong way round, the first one comes back.
    EXPECT_EQ(Helper::rndInt(3, 2), 3);
    EXPECT_FALSE(Helper::rndRate(1, 0));
}

TEST(Random, TheShapeCrowdsDrawsToTheMiddleOrTheEnds) {
    const auto percentInTheMiddleHalf = [](float shape) {
        int count = 0;
        // The range of 100 to 104 has its middle at 102, so less than 1 away from it means the
        // middle half. 10,000 draws divided by 100 give a percentage.
        for (int i = 0; i < 10'000; ++i) count += std::abs(Helper::rndFloat_normal(100, 104, shape) - 102) < 1;
        return count / 100.0;
    };
    Helper::rndSeed(7);
    EXPECT_NEAR(percentInTheMiddleHalf(1), 75, 2);
    EXPECT_NEAR(percentInTheMiddleHalf(0), 50, 2);
    EXPECT_NEAR(percentInTheMiddleHalf(-1), 25, 2);
}

TEST(Primes, TheGreatestOneBelowTheLimit) {
    // The limit itself does not count, so 3 gives 2 and 13 gives 11; 2 is the exception and gives
    // itself. For 122 the search must pass over 121 = 11 * 11, which is found out only if 11 is
    // still tried as a divisor.
    for (const auto& [limit, prime] :
         {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 7}, {13, 11}, {122, 113}}) {
        EXPECT_EQ(Helper::prime_maxInRange(limit), prime) << limit;
    }
}

class BerlinTime : public testing::Test {
protected:
    BerlinTime() {
        // The rule is spelled out, so no time zone database is needed: one hour ahead of UTC, and
        // two between the last Sundays of March and October. The C library takes up the change
        // through tzset().
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~BerlinTime() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(BerlinTime, ATimeReadsBackTheSameInSummerAndWinter) {
    // Both times are noon in UTC, which is 13:00 in winter and 14:00 in summer.
    for (const auto& [time, text] :
         {std::pair{1704110400L, "2024-01-01 13:00:00"}, {1719835200L, "2024-07-01 14:00:00"}}) {
        EXPECT_EQ(Helper::time_ttos(&time), text);
        ZYL_Ext_DataStream stream;
        stream.write(&time);
        long readBack = 0;
        stream.read(&readBack);
        EXPECT_EQ(readBack, time) << text;
    }
}

TEST_F(BerlinTime, ADayEndsAtLocalMidnight) {
    const auto sameDay = [](const char* first, const char* second) {
        long times[2];
        Helper::time_stot(first, &times[0]);
        Helper::time_stot(second, &times[1]);
        return Helper::time_isSameDay(&times[0], &times[1]);
    };
    // In UTC the first of these falls on December 31 at 23:00, so comparing UTC days would tell
    // the two apart. The pair after it would wrongly match in the same way.
    EXPECT_TRUE(sameDay("2024-01-01", "2024-01-01 23:59:59"));
    EXPECT_FALSE(sameDay("2024-01-01 23:59:59", "2024-01-02"));
    EXPECT_FALSE(sameDay("2024-01-01", "2023-01-01"));
}

TEST(Strings, TestsAcceptAndRefuse) {
    const struct {
        bool (*test)(std::string_view);
        Texts accepted;
        Texts refused;
    } cases[] = {
        {Helper::string_isInteger, {"-12", "0", "-"}, {"", "+1", "1.5", "1 "}},
        {Helper::string_isNumber, {"-1.5", "15"}, {"", "1.", ".5", "-.5", "1.2.3", "1e3"}},
        {Helper::string_isMobileNumber, {"13800138000"}, {"23800138000", "1380013800", "1380013800x"}},
        {Helper::string_isEmail,
         {"a@b.cc", "a.b_c-d@e.f.g.h"},
         {"", "a.b@c", "a@b@c.d", "a@.b", "a@b.c.", "a-@b.c", "a b@c.d", "a@b.c.d.e.f"}},
        {Helper::string_atob, {"ON", "Yes", "tRUE", "1"}, {"", "2", "off", "Q"}},
    };
    // For string_atob, being refused simply means that the text reads as false.
    for (const auto& c : cases) {
        for (const std::string& text : c.accepted) EXPECT_TRUE(c.test(text)) << text;
        for (const std::string& text : c.refused) EXPECT_FALSE(c.test(text)) << text;
    }
}

TEST(Strings, OnlyLettersHaveACase) {
    EXPECT_TRUE(Helper::string_eq_case("Yes 1", "yES 1"));
    // These pairs differ in the same single bit, 0x20, as a small and a capital letter do.
    // Ignoring that bit everywhere would make them equal.
    EXPECT_FALSE(Helper::string_eq_case("0", "P"));
    EXPECT_FALSE(Helper::string_eq_case("[", "{"));
    EXPECT_FALSE(Helper::string_eq_case("yes", "yes!"));
}

TEST(Strings, NumbersAreReadStrictlyButVersionsLoosely) {
    // A lone sign gives 0 and not the fallback of 7, which is for text with other characters in
    // it. A number beyond the range of int wraps, so 4294967295 becomes -1.
    for (const auto& [text, value] :
         {std::pair{"+12", 12}, {"-12", -12}, {"", 0}, {"-", 0}, {"12 ", 7}, {"1.5", 7}, {"4294967295", -1}}) {
        EXPECT_EQ(Helper::string_atoi(text, 7), value) << text;
    }
    EXPECT_EQ(Helper::string_atoi64("-5", 9), 9u);
    EXPECT_EQ(Helper::string_atoi64("5000000000", 9), 5000000000u);
    // Every character after the first point counts as a digit, with its distance from '0' as the
    // value. The second point is -2, so "1.2.3" gives 1 + 0.2 - 0.02 + 0.003 = 1.183. Likewise
    // "abc" gives 49 * 100 + 50 * 10 + 51 = 5451.
    for (const auto& [text, value] : {std::pair{"-2.25", -2.25f}, {"1.10", 1.1f}, {"1.2.3", 1.183f}, {"abc", 5451.f}}) {
        EXPECT_FLOAT_EQ(Helper::string_atof(text), value) << text;
    }
    EXPECT_EQ(Helper::string_joinFloat({1.5f, -2}, "|"), "1.500000|-2.000000");
}

TEST(Strings, TrimmingInPlace) {
    const auto trimmed = [](std::string text, auto trim) {
        trim(text.data());
        // The string keeps its old length when a terminator is written into it, so the result is
        // read as a C string.
        return std::string(text.c_str());
    };
    EXPECT_EQ(trimmed(" \tx y\n ", [](char* text) { Helper::string_trim(text); }), "x y\n");
    EXPECT_EQ(trimmed("  ", [](char* text) { Helper::string_trim(text); }), "");
    const auto afterSlash = [](char* text) { Helper::string_trim_left(text, '/'); };
    const auto beforeSlash = [](char* text) { Helper::string_trim_right(text, '/'); };
    // The left trim drops everything through the first separator, but leaves the text alone when
    // nothing follows it. The right trim cuts at the last separator, and without one nothing is
    // left.
    EXPECT_EQ(trimmed("a/b/c", afterSlash), "b/c");
    EXPECT_EQ(trimmed("a/", afterSlash), "a/");
    EXPECT_EQ(trimmed("a/b/c", beforeSlash), "a/b");
    EXPECT_EQ(trimmed("abc", beforeSlash), "");
}

TEST(Strings, SplittingAndReplacingEndWhateverTheSeparator) {
    const struct {
        const char* text;
        const char* separator;
        Texts pieces;
        const char* replaced;
    } cases[] = {
        {"a,,b,", ",", {"a", "", "b", ""}, "aaaaabaa"},
        {"aXa", "a", {"", "X", ""}, "aaXaa"},
        {"a::b", "::", {"a", "b"}, "aaab"},
        {"", ",", {""}, ""},
        {"ab", "", {"ab"}, "ab"},
    };
    for (const auto& c : cases) {
        Texts pieces;
        Helper::string_split(c.text, pieces, c.separator);
        EXPECT_EQ(pieces, c.pieces) << c.text;
        std::string text = c.text;
        // The replacement comes before the text that it replaces. In the case "aXa" the
        // replacement contains the separator, so searching again in what was just inserted would
        // never end.
        Helper::string_replace(text, "aa", c.separator);
        EXPECT_EQ(text, c.replaced);
    }
    // New lines are appended to what the vector holds, and empty entries are dropped, even one
    // that was there before.
    Texts lines{"", "old"};
    Helper::string_splitLine("a\r\nb\n\n\nc", lines);
    EXPECT_THAT(lines, ElementsAre("old", "a", "b", "c"));
}

TEST(Strings, OnlyKnownPlaceholdersAreExpanded) {
    // The value of "name" contains its own placeholder, so an expanded text must not be searched
    // again. "toolong" has a value too, but its 7 letters exceed the limit of 4 passed below.
    const std::map<std::string, std::string> values{{"name", "{name}!"}, {"toolong", "x"}};
    for (const auto& [text, expanded] : {std::pair{"Hi {name}, {x}.", "Hi {name}!, {x}."},
                                         {"}{name}{name", "}{name}!{name"},
                                         {"{toolong}", "{toolong}"},
                                         {"{}", "{}"}}) {
        EXPECT_EQ(Helper::string_replace(text, values, "{", "}", 4), expanded);
    }
    EXPECT_EQ(Helper::string_replace("{name}", values, "", "", 4), "{name}");
}

TEST(Strings, HashesAndCountsTakeBytesAboveAscii) {
    // The first hash takes the byte 0xE9 as a signed char, 233 - 256 = -23. The second takes it as
    // 233.
    EXPECT_EQ(Helper::string_hash("a\xE9"), 97u * 65599 - 23);
    EXPECT_EQ(Helper::string_hashEx("\xE9"), 1u ^ (5 * 233 + 256));
    // Characters are counted and not bytes, of which there are 1 + 2 + 3.
    EXPECT_EQ(Helper::string_getWordCount("aé中"), 3);
    // 0xF0 announces a sequence of four bytes, of which only this one is there. It still counts as
    // one character.
    const std::vector<char> cutOff{'a', '\xF0'};  // No terminator, so that the sanitizer sees a read past it.
    EXPECT_EQ(Helper::string_getWordCount({cutOff.data(), cutOff.size()}), 2);
}

TEST(Json, AValueOfTheWrongKindGivesTheFallback) {
    rapidjson::Document json;
    ASSERT_TRUE(Helper::json_readFromString(R"({"int": 3, "real": 3.5, "text": "3", "big": 3000000000})", json));
    EXPECT_EQ(Helper::json_readInt(json, "int", 7), 3);
    // 3000000000 is a whole number, but does not fit an int.
    for (const char* key : {"real", "text", "big", "absent"}) EXPECT_EQ(Helper::json_readInt(json, key, 7), 7) << key;
    EXPECT_EQ(Helper::json_readFloat(json, "int", 7), 3);
    EXPECT_FALSE(Helper::json_readBool(json, "int", false));
    EXPECT_EQ(Helper::json_readString(json, "int", "none"), "none");
    // The value looked in is itself a text, so there are no members to search.
    EXPECT_EQ(Helper::json_readInt(json["text"], "int", 7), 7);
}

TEST(Json, BrokenOrHarmfulTextIsRefusedAndLogged) {
    const LogCapture log;
    rapidjson::Document json;
    // Brackets nested this deep would exhaust the stack of a parser that calls itself for each
    // level. They are refused whether or not they are closed.
    EXPECT_FALSE(Helper::json_readFromString(std::string(500'000, '['), json));
    EXPECT_FALSE(Helper::json_readFromString(std::string(500'000, '[') + std::string(500'000, ']'), json));
    // The exponent is just 9 above INT_MIN, and the decimals of the number push it past that. The
    // string before it ends in an escaped backslash, so its closing quote is a real one and the
    // number lies outside.
    EXPECT_FALSE(Helper::json_readFromString(R"(["\\", 0.000000000000000000001e-2147483639])", json));
    // Here the quote is escaped, so the same digits are still part of the string and do no harm.
    EXPECT_TRUE(Helper::json_readFromString(R"(["\"face-2147483639", 1e-300, true])", json));
    EXPECT_EQ(log.count("parse json stringbuffer["), 3);
}

TEST(Language, AnUnknownCodeMeansTheDevicesLanguage) {
    EXPECT_EQ(ZYL_Language::getCurrentLanguage("zh"), 1);
    EXPECT_EQ(ZYL_Language::getCurrentLanguage("pl"), 14);
    EXPECT_EQ(ZYL_Language::getCurrentLanguage("??"),
              ZYL_Language::getCurrentLanguage(ZYL_Language::getCurrentLanguageCode()));
}

}  // namespace
