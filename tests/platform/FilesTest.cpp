/*
 * Checks two files that sit beside the game's saved data: the deployment settings it reads and the
 * analytics lines it writes. Bad settings must raise an error that says what is wrong without
 * repeating a key. Analytics calls pass through talkData to an AnalyticsFile, whose output is
 * compared as text and then by size.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/system/Files.h"
#include "online/talkData.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/desktop/DeploymentFile.h"
#include "tests/support/BareEngine.h"

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(DeploymentSettings, AMistakeIsNamedWithoutQuotingAKey) {
    const TempFolder folder;
    // SECRET stands where a key would be, or in a misspelt entry's value, and must not show up in
    // the message.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"channels":{"10":{"appId":"a","apiKey":"SECRET")", "at byte"},
        {std::string(500'000, '['), "at byte"},
        {R"({"backendHots":"SECRET"})", "backendHots"},
        {R"({"backendHost":"h"})", "together"},
        {R"({"channels":{"10":{"appId":"a","apiKey":"SECRET"}}})", "together"},
        {R"({"backendHost":"h","channels":{"ten":{"appId":"a","apiKey":"SECRET"}}})", "numbers"},
        {R"({"backendHost":"h","channels":{"10":{"apiKey":"SECRET"}}})", "appId"},
        {R"({"backendHost":"h","channels":{"10":{"appId":"a","apiKey":"SECRET\r\nHost: x"}}})", "control"},
    };
    for (const auto& [text, hint] : cases) {
        const std::string file = folder.write("deployment.json", text);
        EXPECT_THAT([&] { DeploymentFile::read(file); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(hint), Not(HasSubstr("SECRET")))))
            << text;
    }
}

TEST(Analytics, EachCallBecomesOneJsonLine) {
    const BareEngine run;
    // Fixes the time written to every line.
    engine::driveWallClock(5);
    const std::string file = run.folder / "analytics.jsonl";
    {
        AnalyticsFile sdk(file, "device");
        talkData& analytics = *talkData::getInstance();
        analytics.setSdk(&sdk);
        analytics.startAccount(12, 5);
        analytics.onPurchase("金币", 900'000'000, 0);
        // JSON has no NaN, so the amount is expected as null.
        analytics.onBuyRequest("1", "pack", 4.99, "USD", NAN, "store");
        analytics.onEventParamCount("a\"\n", "3");
        // talkData is a singleton and outlives sdk, so the pointer is taken back before sdk is
        // destroyed. The event after it must go nowhere.
        analytics.setSdk(nullptr);
        analytics.onEventParam("unheard");
    }
    EXPECT_EQ(engine::files::read(file).value_or(""),
              R"({"time":5,"call":"setAccount","name":"device"}
{"time":5,"call":"setLevel","level":12}
{"time":5,"call":"itemPurchase","item":"金币","count":900000000,"price":0}
{"time":5,"call":"chargeRequest","orderId":"1","iapId":"pack","amount":4.99,"currencyType":"USD",)"
              R"("virtualAmount":null,"paymentType":"store"}
{"time":5,"call":"event","name":"a\"\n","parameters":{"数量":"3"}}
)");
}

// A hundred lines of roughly 40 bytes need about 4000, twice what the file and its ".1"
// predecessor may hold together, so old lines have to go. The last level is 10 * 9 + 9 = 99.
TEST(Analytics, TheFileStaysBoundedOverManyRunsAndKeepsTheNewest) {
    constexpr size_t kMaxBytes = 1000;
    const TempFolder folder;
    const std::string file = folder / "analytics.jsonl";
    for (int run = 0; run < 10; ++run) {
        AnalyticsFile sdk(file, "device", kMaxBytes);
        for (int level = 0; level < 10; ++level) sdk.setLevel(10 * run + level);
    }
    EXPECT_LE(std::filesystem::file_size(file), kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(file + ".1"), kMaxBytes);
    EXPECT_THAT(engine::files::read(file).value_or(""), EndsWith("\"level\":99}\n"));
}

}  // namespace
