#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "machine/machineLoader.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

TEST(MistypedTables, AHugeNumberClosesTheMachineWithAReason) {
    const struct {
        const char* table;
        std::string value;
        const char* reason;
    } cases[] = {
        {"xml/levelMes.xml", "<plain>", "plain symbols"},
        {"xml/levelIcon_1.xml", "<to>", "a class of types"},
    };
    for (const auto& c : cases) {
        const BareEngine run;
        std::filesystem::copy(ROAMWELL_SOURCE_DIR "/Resources/xml", run.folder / "xml");
        std::string text = engine::files::read(c.table).value();
        const size_t start = text.find(c.value) + c.value.size();
        run.folder.write(c.table, text.replace(start, text.find('<', start) - start, "2147483647"));

        const LogCapture log;
        EXPECT_FALSE(loadMachineTables(1).has_value());
        EXPECT_EQ(log.count(c.reason), 1) << c.table;
    }
}
