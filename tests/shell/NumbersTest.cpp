/*
 * Checks how amounts, times and counters become text and how text becomes numbers, mostly as lists
 * of inputs and expected results run through one loop. Text is read in two ways: leniently, taking
 * the number it starts with, or strictly, giving an empty optional unless the whole text is a
 * number in range. The counter checks feed in amounts and times directly. The offer check differs:
 * it needs an engine whose clock the test moves, and a table of offers loaded before the first
 * question.
 */
#include <gmock/gmock.h>

#include <limits>

#include "shell/Tools.h"
#include "shell/counters.h"
#include "shell/gameData.h"
#include "tests/support/BareEngine.h"

namespace {

using Limits = std::numeric_limits<int64_t>;

// Commas are placed by counting digits from the right. If the sign counted as a digit, -123 would
// come out as "-,123", so amounts of three and six digits appear with a minus as well.
TEST(Numbers, AmountsAreGroupedAndAMinusSignIsNoDigit) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},       {999, "999"},      {1000, "1,000"},       {123456, "123,456"}, {12345678901, "12,345,678,901"},
        {-123, "-123"}, {-1234, "-1,234"}, {-123456, "-123,456"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(amountText(amount), text);
    EXPECT_EQ(Tools::perNum(""), "");
}

// The full form lets the hours grow past a day, so 360000 seconds give 100 hours. The coarse form
// keeps whole days and drops the rest: 360000 / 86400 is 4.17 and becomes 4.
TEST(Numbers, TimesAreWrittenInFullOrCoarsely) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "00:00:00", "00:00"},       {65, "00:01:05", "01:05"},        {3599, "00:59:59", "59:59"},
        {7200, "02:00:00", "2hour(s)"}, {360000, "100:00:00", "4day(s)"}, {-5, "00:00:-5", "00:-5"},
    };
    for (const auto& [seconds, full, coarse] : cases) {
        EXPECT_EQ(Tools::showTimeForSec(seconds), full);
        EXPECT_EQ(Tools::showTimeForSec1(seconds), coarse);
    }
}

TEST(Numbers, ATextGivesTheNumberItStartsWith) {
    // Blanks in front are skipped and reading stops at the first character that does not fit. A
    // text without a number gives 0, which a caller cannot tell from a written 0.
    EXPECT_EQ(Tools::str_to_int(" 42abc"), 42);
    EXPECT_EQ(Tools::str_to_int("12.7"), 12);
    EXPECT_EQ(Tools::str_to_int(" "), 0);
    EXPECT_EQ(Tools::str_to_double("x"), 0);
    // Twenty nines do not fit in 64 bits; the result stays at the largest value instead of
    // wrapping round.
    EXPECT_EQ(Tools::str_to_longlong("99999999999999999999"), Limits::max());
    EXPECT_EQ(Tools::double_to_str(1234567), "1.23457e+06");
    EXPECT_EQ(Tools::float_to_str(99.99f), "99.99");
    for (const auto& [value, rounded] : {std::pair{0.5f, 1}, {1.2f, 2}, {2, 2}, {3.05f, 3}, {12.5f, 1}}) {
        EXPECT_EQ(Tools::float_to_int(value), rounded) << value;
    }
    // The length counts the commas too. Nine characters are within the limit of 9 and keep 0.5;
    // thirteen are four too many, so 0.5 - 4 * 0.05 = 0.3.
    EXPECT_FLOAT_EQ(Tools::setFontScale("1,234,567", 0.5f, 0.05f, 9), 0.5f);
    EXPECT_FLOAT_EQ(Tools::setFontScale("1,234,567,890", 0.5f, 0.05f, 9), 0.3f);
}

// A table value is the whole text or nothing: "12abc" must not pass for 12, nor 99999999999 for the largest int.
TEST(Numbers, ATableValueIsAWholeNumberInRangeOrNone) {
    // Both ends of the int range pass and the next number above is refused. Blanks around a number
    // are allowed, blanks inside it are not.
    for (const auto& [text, value] :
         std::initializer_list<std::pair<const char*, std::optional<int>>>{{"42", 42},
                                                                           {" -7\n", -7},
                                                                           {"+5", 5},
                                                                           {"2147483647", 2147483647},
                                                                           {"-2147483648", -2147483648},
                                                                           {"2147483648", std::nullopt},
                                                                           {"99999999999", std::nullopt},
                                                                           {"", std::nullopt},
                                                                           {" ", std::nullopt},
                                                                           {"two", std::nullopt},
                                                                           {"1.5", std::nullopt},
                                                                           {"12abc", std::nullopt},
                                                                           {"1 2", std::nullopt},
                                                                           {"+-5", std::nullopt},
                                                                           {"0x10", std::nullopt}}) {
        EXPECT_EQ(Tools::parse_int(text), value) << '"' << text << '"';
    }
    // 99999999999, too large for parse_int, is an ordinary double. 1e999 overflows even that, and
    // "inf" and "nan" are refused although the C conversions accept them.
    for (const auto& [text, value] :
         std::initializer_list<std::pair<const char*, std::optional<double>>>{{"99.99", 99.99},
                                                                              {" 4 ", 4.0},
                                                                              {"99999999999", 99999999999.0},
                                                                              {"1e999", std::nullopt},
                                                                              {"inf", std::nullopt},
                                                                              {"nan", std::nullopt},
                                                                              {"4.99$", std::nullopt},
                                                                              {"", std::nullopt}}) {
        EXPECT_EQ(Tools::parse_double(text), value) << '"' << text << '"';
    }
}

TEST(Counters, ACountUpEndsExactlyAndWithinSeconds) {
    for (const int64_t amount : {int64_t{1}, int64_t{100}, int64_t{999}, int64_t{12'345'678}, Limits::max()}) {
        int64_t pending = amount;
        // Allows 15 seconds at 60 frames a second. Overshooting would show up, since a step for a
        // negative rest is 0 and the rest could not climb back to zero.
        for (int frame = 0; frame < 15 * 60; ++frame) pending -= countUpStep(pending);
        EXPECT_EQ(pending, 0) << amount;
    }
    EXPECT_EQ(countUpStep(-5), 0);
}

TEST(Counters, ACountdownStaysWithinItsPeriodWhereverTheClockIs) {
    constexpr int64_t kNow = BareEngine::kStartMillis;
    // A second counts once it is complete, so 999 ms leave 900 and 899,000 ms leave 1. A start in
    // the future gives the full period, not more. The start 1000 << 32 ms back is 2^32 seconds
    // ago, which cut to 32 bits would look like no time at all. The smallest start would overflow
    // a plain subtraction from a positive clock.
    const std::pair<int64_t, int> cases[] = {
        {kNow, 900},         {kNow - 999, 900},  {kNow - 899'000, 1},
        {kNow - 900'000, 0}, {kNow + 5000, 900}, {kNow - (int64_t{1000} << 32), 0},
        {Limits::min(), 0},
    };
    for (const auto& [start, left] : cases) EXPECT_EQ(secondsLeft(start, kNow, 900), left) << start;
}

TEST(Counters, TheOfferStartsBelowTheLimitRunsOutAndComesAgainOnlyOnceBought) {
    BareEngine bare;
    gameData::getInstance()->loadSpecialSale(
        bare.folder.write("offer.xml", "<t><r id='1'><a>0</a><b>1</b><c>2</c><d>9000</d><e>500</e></r></t>"));
    // The limit is the record's last value, 500, and does not itself qualify. Asking with 499
    // starts the offer, so the order of these calls matters.
    EXPECT_EQ(checkSpecialOffer(500), std::nullopt);
    EXPECT_EQ(checkSpecialOffer(499), kSpecialOfferSeconds);
    bare.engine.step(100.5f);
    // Once running, the offer no longer depends on the credits. The half second of the step is not
    // counted yet.
    EXPECT_EQ(checkSpecialOffer(1'000'000), kSpecialOfferSeconds - 100);
    bare.engine.step(kSpecialOfferSeconds);
    // An offer that ran out does not start again by being asked for; endSpecialOffer() has to come
    // first.
    EXPECT_EQ(checkSpecialOffer(0), std::nullopt);
    endSpecialOffer();
    EXPECT_EQ(checkSpecialOffer(0), kSpecialOfferSeconds);
}

}  // namespace
