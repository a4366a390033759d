/*
 * Runs the drive program as a separate process, feeds it a script on standard input and judges it
 * by exit status, output and log. Each test has its own temporary folder, which is also the
 * working directory of the program, so saves and screenshots land there and a second run in the
 * same test can find them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/graphics/Image.h"
#include "engine/system/Files.h"
#include "tests/support/TempFolder.h"

using testing::HasSubstr;

namespace {

class Drive : public testing::Test {
protected:
    struct Result {
        int status;
        std::string output;
        std::string log;
    };

    Result run(const std::string& script, const std::string& options = "") const {
        folder.write("script", script);
        // The cd comes first and the redirections belong to the program, but the shell opens them
        // after the cd, so script, output and log are all names inside the folder. Each run
        // overwrites the output and log of the one before.
        const std::string command =
            fmt::format("cd '{}' && '{}' {} - <script >output 2>log", folder.path(), ROAMWELL_DRIVE, options);
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("output"), read("log")};
    }

    // A file that was not written reads as empty, so the test fails on its expectation.
    std::string read(const std::string& name) const { return engine::files::read(folder / name).value_or(""); }

    TempFolder folder;
};

TEST_F(Drive, PlaysWithRealTouchesAndKeepsTheSaveInItsFolder) {
    const Result played = run(R"(
        # Neither multiplied by a hundred nor read as an old save.
        set save_gold 1234
        launch
        open machine 1
        texts
        tap spinBtn_d.png
        shot screen.png)",
                              "--data data --size 400x300");
    EXPECT_EQ(played.status, 0) << played.log;
    EXPECT_THAT(played.output, HasSubstr("1,234\n"));
    const auto picture = engine::Image::decode(read("screen.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 400);
    // Two places that differ show that the picture is not one flat colour.
    EXPECT_NE(picture->pixel(100, 100), picture->pixel(200, 150));

    // A new process without a launch reads the save that the first one left; the spin must have
    // changed the gold.
    const std::string saved = run("get save_gold", "--data data").output;
    EXPECT_THAT(saved, testing::MatchesRegex("save_gold=[0-9]+\n"));
    EXPECT_NE(saved, "save_gold=1234\n");
}

TEST_F(Drive, TheSeedDecidesEverything) {
    const std::string script = "launch\nopen machine 1\nmonkey 30\ntexts\nget save_gold\nget save_exp";
    const Result first = run(script, "--seed 5");
    EXPECT_EQ(first.status, 0) << first.log;
    // Equal output, gold included, also requires that the second run does not continue from the
    // save of the first.
    EXPECT_EQ(run(script, "--seed 5").output, first.output);
    EXPECT_NE(run(script, "--seed 6").output, first.output);
}

TEST_F(Drive, StopsWithAnErrorAtTheFirstCommandThatFails) {
    const std::pair<std::string, const char*> cases[] = {
        {"jump", "line 1 (jump): no such command"},
        {"wait 1", "not launched"},
        {"tap 1 nan", "not a number"},
        {"get save_gold save_gems", "too many arguments"},
        {"launch\nset save_gold 1", "line 2"},
        {"launch\ntap spinBtn_d.png", "nothing visible shows"},
        {"launch\nopen machine 12", "no machine 12"},
    };
    for (const auto& [script, complaint] : cases) {
        // The extra command would print its name if the script went on after the error.
        const Result result = run(script + "\nget never_reached");
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_THAT(result.log, HasSubstr(complaint));
        EXPECT_THAT(result.output, testing::Not(HasSubstr("never_reached")));
    }
}

}  // namespace
