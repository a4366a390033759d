/*
 * Checks that the store keeps its promises across restarts, kills, damaged files, a second opener
 * and a full disk. Each test works in its own temporary folder and judges the result by opening a
 * new store on it, so what counts is what reached the disk. A folder has one opener at a time,
 * which is why scopes and process ends are placed with care.
 */
#include "engine/system/Store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/system/Files.h"
#include "tests/support/BareEngine.h"
#include "tests/support/FullDisk.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A store that collects what it would tell the player.
struct OpenStore : Store {
    explicit OpenStore(const TempFolder& folder) {
        // The handler has to be in place before open, since opening can already report a damaged
        // save.
        onTrouble = [this](const std::string& message) { troubles.push_back(message); };
        open(folder.path());
    }
    std::vector<std::string> troubles;
};

TEST(Store, ValuesOfEveryTypeSurviveARestart) {
    const TempFolder folder;
    // The explicit length keeps the zero byte and the 'c' behind it, which a plain C string would
    // cut off.
    const std::string awkward("a'b\0c", 5);
    {
        OpenStore saved(folder);
        saved.setString("text", awkward);
        saved.setBool("bool", true);
        saved.setInt("int", -2147483647);
        saved.setFloat("float", 1.1f);
        // This sum is 0.30000000000000004, so rounding to 16 digits on the way would fail the
        // exact comparison.
        saved.setDouble("double", 0.1 + 0.2);
    }
    const OpenStore saved(folder);
    EXPECT_EQ(saved.getString("text"), awkward);
    EXPECT_TRUE(saved.getBool("bool"));
    EXPECT_EQ(saved.getInt("int"), -2147483647);
    EXPECT_EQ(saved.getFloat("float"), 1.1f);
    EXPECT_EQ(saved.getDouble("double"), 0.1 + 0.2);
    EXPECT_EQ(saved.getInt("unset", 7), 7);
}

[[noreturn]] void spendForever(const TempFolder& folder, int reportTo) {
    Engine engine({.writableFolder = folder.path()});
    while (true) {
        store().setInt("gems", store().getInt("gems") - 1);
        // The bulky text, different from one frame to the next, is set between the two counters. A
        // frame saved by halves could then show as gems that no longer equal minus worlds.
        store().setString("padding", std::string(20000, static_cast<char>('a' + store().getInt("worlds") % 26)));
        store().setInt("worlds", store().getInt("worlds") + 1);
        engine.step();
        // The byte goes out after the step, so each one the parent reads stands for a finished
        // frame.
        if (write(reportTo, "", 1) != 1) _exit(1);
    }
}

TEST(Store, AKillKeepsEveryFinishedFrameAndNoHalfOfOne) {
    const TempFolder folder;
    int finished = 0;
    for (int round = 1; round <= 10; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) spendForever(folder, reports[1]);
        // With the parent's copy of the writing end closed, a child that dies early makes read
        // return 0 instead of blocking for good.
        close(reports[1]);
        char report = 0;
        for (int frame = 0; frame < round * 7; ++frame, ++finished) ASSERT_EQ(read(reports[0], &report, 1), 1);
        kill(child, SIGKILL);
        // The child must be gone before the folder is opened again, because a second opener is
        // refused.
        waitpid(child, nullptr, 0);
        close(reports[0]);

        const OpenStore saved(folder);
        EXPECT_TRUE(saved.troubles.empty());
        EXPECT_EQ(saved.getInt("gems"), -saved.getInt("worlds"));
        // The child may finish more frames between the last report read and the kill, so the count
        // can be higher but not lower. Counts carry over: 7 after the first round, 21 after the
        // second.
        EXPECT_GE(saved.getInt("worlds"), finished);
    }
}

TEST(Store, ADamagedSaveIsSetAsideAndNeverOverwritten) {
    const TempFolder folder;
    OpenStore(folder).setInt("gold", 5);
    std::string scrambled = *files::read(folder / "save.db");
    // The first 4096 bytes stay as they were, so this file still starts like a real save, unlike
    // the plain text tried after it.
    std::fill(scrambled.begin() + 4096, scrambled.end(), 'x');

    int number = 0;
    for (const std::string& damaged : {scrambled, std::string("this is no database at all")}) {
        folder.write("save.db", damaged);
        const OpenStore saved(folder);
        const std::string aside = folder / ("save.db.damaged-" + std::to_string(++number));
        EXPECT_THAT(saved.troubles, ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(files::read(aside), damaged);
        EXPECT_FALSE(saved.contains("gold"));
    }
}

TEST(Store, ASecondGameAndAnUnusableFolderAreRefusedInWords) {
    const TempFolder folder;
    const OpenStore first(folder);
    EXPECT_THAT([&] { Store().open(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
    const std::string belowAFile = folder.write("file", "") + "/data";
    EXPECT_THAT([&] { Store().open(belowAFile); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(belowAFile)));
}

TEST(Store, AFullDiskIsReportedOnceAndNothingIsLostWhenThereIsRoomAgain) {
    const TempFolder folder;
    {
        OpenStore saved(folder);
        saved.setInt("gold", 9);
        // Declared after the store and so destroyed before it: there is room again by the time the
        // store closes and makes its last attempt to save.
        const FullDisk full;
        // The second flush runs only because the first returned false, so two failures must yield
        // one message.
        EXPECT_FALSE(saved.flush() || saved.flush());
        EXPECT_THAT(saved.troubles, ElementsAre(HasSubstr("cannot be saved")));
    }
    EXPECT_EQ(OpenStore(folder).getInt("gold"), 9);
}

}  // namespace
