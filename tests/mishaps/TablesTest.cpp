#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "machine/machineLoader.h"
#include "shell/gameData.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

namespace {

// The text after the first `tag` up to the next element.
void replaceValue(std::string& text, const std::string& tag, const std::string& value) {
    const size_t start = text.find(tag) + tag.size();
    text.replace(start, text.find('<', start) - start, value);
}

}  // namespace

TEST(SpoiledTables, CloseTheMachineWithAReason) {
    const struct {
        const char* table;
        std::function<void(std::string&)> spoil;
        const char* reason;
    } cases[] = {
        {"xml/levelMes.xml", [](std::string& text) { replaceValue(text, "<plain>", "2147483647"); }, "plain symbols"},
        {"xml/levelIcon_1.xml", [](std::string& text) { replaceValue(text, "<to>", "2147483647"); },
         "a class of types"},
        // Machine 1 would otherwise take the layout of machine 2.
        {"xml/levelMes.xml", [](std::string& text) { replaceValue(text, "<reels>", ""); }, "0 reels"},
        {"xml/levelPeilv.xml", [](std::string& text) { text.resize(text.size() / 2); }, "has no <a3_1> for machine 1"},
        // Five of the top symbol would pay nothing.
        {"xml/levelPeilv.xml", [](std::string& text) { text.erase(text.find("<a5_12>"), 18); },
         "has no <a5_12> for machine 1"},
        {"xml/levelPeilv.xml", [](std::string& text) { replaceValue(text, "<a5_12>", ""); },
         "<a5_12> of <machine> has no text"},
        {"xml/levelPeilv.xml", [](std::string& text) { replaceValue(text, "<a5_12>", "two"); },
         "<a5_12> of <machine> is \"two\""},
        {"xml/levelPeilv.xml", [](std::string& text) { replaceValue(text, "<a3_1>", "99999999999"); },
         "<a3_1> of <machine> is \"99999999999\""},
        // Without its levels a machine would level up on every spin.
        {"xml/levelExp.xml", [](std::string& text) { replaceValue(text, "<level id=\"37\"><need>", ""); },
         "level 0 needs no experience"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const BareEngine run;
        std::filesystem::copy(ROAMWELL_SOURCE_DIR "/Resources/xml", run.folder / "xml");
        std::string text = engine::files::read(c.table).value();
        c.spoil(text);
        run.folder.write(c.table, text);

        const LogCapture log;
        gameData::getInstance()->loadupLevelExp("xml/levelExp.xml");
        EXPECT_FALSE(loadMachineTables(1).has_value());
        EXPECT_EQ(log.count(c.reason), 1) << c.table;
    }
}
