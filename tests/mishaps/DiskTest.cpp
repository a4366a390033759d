// What the player reads, and keeps, when the disk is full, the folder is read-only or a file is damaged.
#include <gmock/gmock.h>
#include <unistd.h>

#include "backend/Database.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "online/GameComponent.h"
#include "tests/map/MapGame.h"
#include "tests/support/FullDisk.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int64_t kCredits = 777'000;
// The tests buy without choosing a row, and the shop then sells this pack.
constexpr int64_t kLargestPack = 900'000'000;
// The size of page that spoil counts in.
constexpr size_t kPageBytes = 4096;

// The folder of a player who has played before.
class Disk : public testing::Test {
protected:
    // The earlier game is local to the constructor, so it has saved its credits and is gone before
    // a test starts another one in the same folder.
    Disk() { const MapGame earlier({.saved = {{"save_gold", std::to_string(kCredits)}}, .dataFolder = folder.path()}); }

    MapGame& start() {
        // The game is kept in the member because the expect helpers read it from there.
        MapGame& started = game.emplace(TestGameOptions{.launch = false, .dataFolder = folder.path()});
        started.launch();
        started.wait(2);
        return started;
    }

    // One after the other, each once.
    void expectNotices(const std::vector<std::string>& notices) {
        for (const std::string& words : notices) {
            EXPECT_THAT(game->texts(), Contains(HasSubstr(words)));
            // Going back closes the notice on top and lets the next one show. With no pop-up left
            // at the end, there were no more notices than those listed.
            game->back();
        }
        EXPECT_EQ(engine::stage().modal(), nullptr);
    }
    void expectNotice(const std::string& words) { expectNotices({words}); }

    void expectToPlayOn(int64_t credits) {
        game->arrive();
        EXPECT_EQ(engine::stage().modal(), nullptr);
        EXPECT_TRUE(game->restsAt(credits));
        EXPECT_NE(GameComponent::getInstance()->gameVersion, "") << "the backend answers";
    }

    std::string bytesOf(const std::string& name) const { return engine::files::read(folder / name).value_or(""); }

    // Spoils one page of a database, and returns the whole.
    std::string spoil(const std::string& name, size_t page) const {
        // Pages count from 0, so page 1 is bytes 4096 to 8191. They are overwritten in place and
        // the file keeps its length.
        const std::string spoiled = bytesOf(name).replace(page * kPageBytes, kPageBytes, kPageBytes, 'x');
        folder.write(name, spoiled);
        return spoiled;
    }

    bool someFileHolds(const std::string& bytes) const {
        // Compares whole contents under whatever name, so a spoiled file counts as kept only if
        // not a byte of it was changed.
        return std::ranges::any_of(fs::recursive_directory_iterator(folder.path()),
                                   [&](const auto& file) { return engine::files::read(file.path()) == bytes; });
    }

    // Declared before the game so that it is destroyed after it; the game uses the folder until
    // its end.
    TempFolder folder;
    std::optional<MapGame> game;
};

TEST_F(Disk, PurchasesOnAFullDiskAreSavedAndUploadedOnceThereIsRoom) {
    start().arrive();
    game->press("menubuy.png");
    {
        // The disk is full only while this object lives. Both purchases fall inside the block, and
        // there is room again after it.
        const FullDisk full;
        game->press("buybut.png");
        expectNotice("cannot be saved");
        game->press("buybut.png");
    }
    // Taken after the full disk, so the difference found after closing shows that events are
    // written again.
    const std::string analytics = bytesOf("analytics.jsonl");
    game->closePopup();
    game->tap(game->world(1));

    game->close();
    EXPECT_NE(bytesOf("analytics.jsonl"), analytics);
    game->launch();
    // 777,000 and twice 900,000,000 make 1,800,777,000, so both purchases came through the
    // restart.
    expectToPlayOn(kCredits + 2 * kLargestPack);
    // Two rows mean that neither order was lost or uploaded twice.
    EXPECT_EQ(backend::Database(folder / "backend/backend.db").run("SELECT id FROM orders").size(), 2U);
}

TEST_F(Disk, AStartOnAFullDiskSaysWhatIsOffAndSpoilsNothing) {
    const std::string user = bytesOf("userData.txt");
    {
        const FullDisk full;
        start();
    }
    expectNotice("disk is not full");

    game->restart();
    expectToPlayOn(kCredits);
    EXPECT_EQ(bytesOf("userData.txt"), user);
}

TEST_F(Disk, ADamagedSaveIsKeptAndNamedOnTheScreen) {
    const std::string spoiled = spoil("save.db", 1);
    start();
    // The damaged save is set aside under this name and the player goes on with the 50,000 of a
    // new game.
    expectNotice(folder / "save.db.damaged-1");
    expectToPlayOn(50'000);
    EXPECT_TRUE(someFileHolds(spoiled));
}

TEST_F(Disk, ADamagedBackendOrUserFileCostsNoCredits) {
    // The last page is one that starting up has no need to read.
    const std::string database = "backend/backend.db";
    // The last page has the index size / 4096 - 1: a file of 40,960 bytes has ten pages, and the
    // last is 9.
    const std::string spoiled = spoil(database, bytesOf(database).size() / kPageBytes - 1);
    const std::string junk = "\xFF\x01?";
    for (const char* name : {"device-id", "backend/certificate.pem", "userData.txt"}) folder.write(name, junk);
    start();
    // Four files are spoiled but two notices come, for the database and the user data. The device
    // id is replaced without a word, as the last check shows.
    expectNotices({"backend.db.damaged-", folder / "userData.txt.damaged-1"});
    expectToPlayOn(kCredits);
    EXPECT_TRUE(someFileHolds(spoiled));
    EXPECT_EQ(bytesOf("userData.txt.damaged-1"), junk);
    EXPECT_THAT(bytesOf("device-id"), testing::MatchesRegex("[0-9a-f]{32}\n"));
}

TEST_F(Disk, AReadOnlyFolderOrSaveIsRefusedInWords) {
    constexpr uid_t kNobody = 65534;  // Root may write anywhere.
    const uid_t self = getuid();
    const uid_t player = self == 0 ? kNobody : self;
    // The player has to own these to be held back by the owner's write permission alone. The -1
    // leaves the group as it is.
    for (const char* name : {"", "save.lock", "save.db"}) ASSERT_EQ(chown((folder / name).c_str(), player, -1), 0);

    for (const char* name : {"", "save.db"}) {
        fs::permissions(folder / name, fs::perms::owner_write, fs::perm_options::remove);
        // The saved user id stays self, which is what allows the switch back after the check. The
        // permissions are changed before and after, while running as self.
        ASSERT_EQ(setresuid(player, player, self), 0);
        EXPECT_THAT([this] { Harness({.dataFolder = folder.path()}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save in " + folder.path())));
        ASSERT_EQ(setresuid(self, self, self), 0);
        fs::permissions(folder / name, fs::perms::owner_write, fs::perm_options::add);
    }
    start();
    expectToPlayOn(kCredits);
}

}  // namespace
