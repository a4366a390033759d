/*
 * Checks the storage layer and the game model against real files in a temporary folder: path
 * rules, partial reads, failing writes, the binary stream, property texts and configuration.
 * Storage brings up an engine and offers its writable folder; Model adds a GameModel that is fed
 * configuration texts. Saved files are often read back raw, so their bytes are compared and not
 * just a round trip.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>

#include "ZYLILE/core/GameModel.h"
#include "ZYLILE/storage/ZYL_Ext_DataStream.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "ZYLILE/storage/ZYL_Properties.h"
#include "engine/system/Files.h"
#include "tests/support/BareEngine.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"

using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class Storage : public testing::Test, public LogCapture, public BareEngine {
protected:
    std::string saved(const std::string& name) const { return ZYL_IO::file_get_contents(writable + name); }

    const std::string writable = engine::files::writableFolder();
};

TEST_F(Storage, NoNameClimbsOutOfTheWritableFolder) {
    EXPECT_EQ(ZYL_IO::file_get_writePath("a..b"), writable + "a..b");
    EXPECT_EQ(ZYL_IO::file_get_writePath("./a"), writable + "a");
    EXPECT_EQ(ZYL_IO::file_get_writePath(writable + "a"), writable + "a");
    EXPECT_EQ(ZYL_IO::file_get_cfgPath("../../a"), "");

    ZYL_IO::dir_create_writeDir("inner");
    const std::string outside = folder.write("outside/file", "untouched");
    // The folder inner exists, so inner/../../ would resolve on disk if it got through.
    for (const std::string& way : {"../"s, "./../"s, "inner/../../"s, writable + "../"}) {
        EXPECT_FALSE(ZYL_IO::file_put_contents(way + "outside/file", "changed", "wb")) << way;
        ZYL_IO::dir_remove_writeDir(way + "outside");
    }
    // The s suffix keeps the zero character: the name is three characters long, yet a C call would
    // read it as two dots.
    ZYL_IO::dir_remove_writeDir("..\0"s);
    EXPECT_EQ(ZYL_IO::file_get_contents(outside), "untouched");
}

TEST(WritableFolder, MayItselfBeNamedThroughItsParent) {
    const TempFolder folder;
    folder.write("elsewhere/file", "");
    const engine::Engine engine({.assetFolder = folder.path(), .writableFolder = folder / "elsewhere/../data"});
    EXPECT_TRUE(ZYL_IO::file_put_contents(ZYL_IO::file_get_writePath("a"), "text", "wb"));
    EXPECT_EQ(ZYL_IO::file_get_contents(folder / "data/a"), "text");
}

TEST_F(Storage, FilesAreWrittenAppendedToAndReadInPieces) {
    EXPECT_TRUE(ZYL_IO::file_put_contents("a", "to be replaced", "wb"));
    EXPECT_TRUE(ZYL_IO::file_put_contents("a", "01234", "wb"));
    EXPECT_TRUE(ZYL_IO::file_put_contents("a", "56789", "a+"));
    // An offset of -1 reads from the start and a length of -1 to the end; 4 with 100 is cut to the
    // six bytes left, while 10, 11 and -2 give nothing.
    const struct {
        int offset, length;
        const char* bytes;
    } cases[] = {{-1, -1, "0123456789"}, {4, 3, "456"}, {4, 100, "456789"}, {10, -1, ""}, {11, 1, ""}, {-2, 1, ""}};
    for (const auto& c : cases) EXPECT_EQ(ZYL_IO::file_get_contents(writable + "a", c.offset, c.length), c.bytes);

    std::vector<std::string> read;
    // Of the five lines, the empty one between b and c is left out, and the carriage return goes
    // with the line end. The failed read that follows leaves the vector as it was.
    EXPECT_TRUE(ZYL_IO::file_get_lines(folder.write("lines", "\na\r\nb\n\nc"), read));
    EXPECT_FALSE(ZYL_IO::file_get_lines("missing", read));
    EXPECT_THAT(read, ElementsAre("", "a", "b", "c"));
    EXPECT_EQ(count("Get data from file(missing) failed!"), 1);

    // The 5002 characters are cut to 4092, which is "7 " and 4090 x, before the line end is added.
    ZYL_IO::file_log(writable + "trace", "", "%d %s", 7, std::string(5000, 'x').c_str());
    EXPECT_EQ(saved("trace"), "7 " + std::string(4090, 'x') + "\n");
}

TEST_F(Storage, ASaveThatFailsSaysSoAndLeavesTheOldFile) {
    ASSERT_TRUE(ZYL_IO::file_put_contents("save", "old", "wb"));
    ZYL_Ext_DataStream stream;
    stream.write_utf8(std::string(1000, 'x'));

    // As if the disk filled up after 100 bytes.
    std::optional<FullDisk> full(std::in_place, 100);
    // Results are kept and checked after the limit is lifted. "old" can survive only if save
    // leaves its target alone until the new bytes are written.
    const bool replaced = stream.save("save", false);
    const bool appended = ZYL_IO::file_put_contents("log", std::string(1000, 'x'), "a");
    full.reset();

    EXPECT_FALSE(replaced);
    EXPECT_FALSE(appended);
    EXPECT_EQ(saved("save"), "old");
    EXPECT_FALSE(stream.save("no/such/folder", false));
    EXPECT_EQ(count("Write data to file("), 3);
}

TEST_F(Storage, AStreamHasAFixedLayoutAndReadsBackFromItsFile) {
    ZYL_Ext_DataStream stream;
    EXPECT_TRUE(stream.save("empty", true));
    EXPECT_FALSE(fs::exists(writable + "empty"));

    stream.write_int8(-1);
    stream.write_int16(0x0102);
    stream.write_int32(-2);
    stream.write_int64(1LL << 40);
    stream.write_float32(1);
    stream.write_utf8("é");
    stream.write(std::vector<short>{-1, 3});
    ASSERT_TRUE(stream.save("plain", false));
    ASSERT_TRUE(stream.save("scrambled", true));
    // Numbers are little-endian, so 0x0102 is 2 1. Texts and arrays start with a 16-bit count, of
    // bytes for the text (2, then C3 A9) and of elements for the array (2, then FF FF and 3 0).
    EXPECT_EQ(saved("plain"), "\xFF\2\1\xFE\xFF\xFF\xFF\0\0\0\0\0\1\0\0\0\0\x80\x3F\2\0\xC3\xA9\2\0\xFF\xFF\3\0"s);
    EXPECT_EQ(saved("scrambled").substr(0, 3), "\x58\xA5\xA6") << "players' files would become unreadable";

    ASSERT_TRUE(stream.load(writable + "scrambled", true));
    EXPECT_EQ(stream.read_int8(), -1);
    EXPECT_EQ(stream.read_int16(), 0x0102);
    EXPECT_EQ(stream.read_int32(), -2);
    EXPECT_EQ(stream.read_int64(), 1LL << 40);
    EXPECT_EQ(stream.read_float32(), 1);
    EXPECT_EQ(stream.read_utf8(), "é");
    EXPECT_THAT(stream.read_array_int16(), ElementsAre(-1, 3));

    EXPECT_FALSE(stream.load(writable + "missing", true));
    EXPECT_EQ(stream.getLength(), 0u);
}

TEST(DataStream, ReadsAndSeeksStayInsideTheBytes) {
    ZYL_Ext_DataStream stream;
    stream.parse("\5\0ab"s, false);
    // The count says 5 but two bytes follow; the rest is filled with zeros.
    EXPECT_EQ(stream.read_utf8(), "ab\0\0\0"s);

    stream.parse("abc", false);
    // Four bytes are not there: the read gives 0 and does not move, so 'a' comes next.
    EXPECT_EQ(stream.read_int32(), 0);
    EXPECT_EQ(stream.read_int8(), 'a');
    // The rows build on each other, as a read moves on by one. From position 1, {1, 1} goes to 2
    // and reads c; -5 is held at 0; whence 7 changes nothing and reads b at 1; 100 is held at the
    // end, 3, where a read gives 0 and stays, so {-1, 1} reads c at 2.
    const struct {
        int offset, whence;
        char next;
    } seeks[] = {{1, 1, 'c'}, {-5, 0, 'a'}, {3, 7, 'b'}, {0, 2, 'c'}, {100, 0, 0}, {-1, 1, 'c'}};
    for (const auto& seek : seeks) {
        stream.seek(seek.offset, seek.whence);
        EXPECT_EQ(stream.read_int8(), seek.next) << seek.offset << " from " << seek.whence;
    }
}

TEST_F(Storage, ARecordTooLongForItsCountIsNeverSaved) {
    ZYL_Ext_DataStream stream;
    // 65535 is the most a 16-bit count can hold; with the count's own two bytes the file has
    // 65537.
    EXPECT_TRUE(stream.write_utf8(std::string(65535, 'x')));
    EXPECT_EQ(stream.read_utf8().size(), 65535u);
    ASSERT_TRUE(stream.save("save", false));

    EXPECT_FALSE(stream.write_utf8(std::string(65536, 'x')));
    EXPECT_FALSE(stream.write(std::vector<int>(65536)));
    // A later good write does not mend the stream: save refuses until clear(), and the file keeps
    // its earlier 65537 bytes.
    stream.write_int32(1);
    EXPECT_FALSE(stream.save("save", false));
    EXPECT_EQ(saved("save").size(), 65537u);

    stream.clear();
    stream.write_int32(1);
    EXPECT_TRUE(stream.save("save", false));
}

TEST_F(Storage, PropertiesMergeAndTheLaterLineWins) {
    ZYL_Properties properties;
    // The line #x=1 is a comment, =z has no key and d no equals sign, so these are dropped. c
    // splits at its first equals sign, and e stays with an empty value.
    EXPECT_TRUE(properties.loadFile(folder.write("a.txt", " #x=1\n\na=1\r\n b = 2 \nc=x=y\n=z\nd\ne =\na=3")));
    EXPECT_FALSE(properties.loadFile("missing"));
    properties.parseString("b=%s and %s");
    EXPECT_EQ(properties.toString(), "a=3\nb=%s and %s\nc=x=y\ne=\n");
    EXPECT_EQ(properties.getValue("b", "%s!"), "%s! and %s!");
}

class Model : public Storage {
protected:
    void load(const std::string& cfg) {
        folder.write("zyl.cfg", cfg);
        model.loadGameCfg(0, 0);
    }

    GameModel model;
};

TEST_F(Model, TheChannelIsTheNumberAtTheFrontOfAText) {
    // The bare number 11 gives 0, since the id must be a text, and x_3 has no number in front.
    for (const auto& [id, channel] : {std::pair{R"("11_x")", 11}, {"11", 0}, {R"("10")", 10}, {R"("x_3")", 0}}) {
        load(R"({"NetChannelID": )"s + id + "}");
        EXPECT_EQ(GameModel::csp_instance->m_nNetChannelID, channel) << id;
    }
}

TEST_F(Model, WhatIsBrokenOrOfTheWrongKindKeepsItsDefault) {
    load("{");
    EXPECT_EQ(count("load game cfg failure!"), 1);
    load("[]");
    // A width of 70000 wraps in 16 bits to 70000 - 65536 = 4464; 30.0 is written as a fraction and
    // not as a whole number, so the rate stays 60.
    load(R"({"design": {"width": 70000, "fps": 30.0, "debug": false}, "audio": 5, "game_cfg": 1})");
    EXPECT_EQ(count("load cfg 4464 1136 "), 1);
    EXPECT_EQ(model.m_nFps, 60);
    EXPECT_FALSE(model.m_bDebug);
    EXPECT_EQ(model.m_strAudioPath, "sound.bundle/");
    EXPECT_EQ(model.m_strGameCfg, "game.cfg");
}

TEST_F(Model, ALanguageNeedsAllItsFiles) {
    for (const std::string name : {"img.plist", "img.png", "img_ex.plist", "img_ex.png"}) {
        folder.write("lng_en_or_" + name, "x");
        folder.write("lng_fr_or_" + name, "x");
    }
    // French lacks this fifth file and is left out; the 3 is no text and is skipped.
    folder.write("lng_en_or_str.json", "{}");
    load(R"({"lng": ["fr", 3, "en"]})");
    EXPECT_THAT(model.m_vLanguages, ElementsAre("en"));
    EXPECT_EQ(count("not find file[lng_fr_or_str.json]"), 1);
}

TEST_F(Model, ATextIsOneOfItsVariantsOrTheFallbackOrTheKey) {
    EXPECT_EQ(model.getStringRes("menu", "hi", ""), "hi");
    EXPECT_EQ(model.getStringRes("menu", "hi", "Hello"), "Hello");
    model.addStringRes("menu", "hi", "Good\\nday");
    model.addStringRes("menu", "hi", "Hey");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(model.getStringRes("menu", "hi", "Hello"));
    EXPECT_THAT(seen, ElementsAre("Good\nday", "Hey"));
}

TEST_F(Model, ValuesComeFromJsonAndPropertyListsAndTheFirstStays) {
    const auto plist = [](const std::string& format) {
        return "<plist><dict><key>metadata</key><dict><key>format</key><integer>" + format +
               "</integer></dict><key>data</key><dict><key>lives</key><integer>9</integer>"
               "<key>from" +
               format + "</key><true/></dict></dict></plist>";
    };
    model.loadConfig(folder.write("a.json", R"({"lives": 3, "none": null, "shop": {"name": "Gems"}})"), false);
    model.loadConfig(folder.write("1.plist", plist("1")), true);
    model.loadConfig(folder.write("2.plist", plist("2")), true);
    EXPECT_EQ(model.getValue("lives", 0).asInt(), 3);
    EXPECT_EQ(model.getValue("none", 7).asInt(), 7);
    EXPECT_EQ(model.getValue("shop", {})["name"].asString(), "Gems");
    EXPECT_TRUE(model.getValue("from1", false).asBool());
    EXPECT_FALSE(model.getValue("from2", false).asBool());
    // Just one clash, from 1.plist: format 2 is turned away before its lives entry is looked at.
    EXPECT_EQ(count("Key already present. Ignoring 'lives'"), 1);
}

}  // namespace
