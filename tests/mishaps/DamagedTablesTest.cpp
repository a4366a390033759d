/*
 * Damages each table of the game in up to four ways and checks that what is read from it is either
 * the same as from the shipped file or the same as when the file is missing, never something in
 * between. A Target says which file to damage, where, and which reader turns the loaded data into
 * text. The test first reads the shipped and the missing file as the two allowed answers, then
 * goes through the damages, with readWith giving each read a folder of its own. Whenever a part is
 * refused, the log must name the file and, with few exceptions, the line.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "bonus/rules/cardMatch.h"
#include "bonus/rules/pairFinder.h"
#include "bonus/rules/prizePick.h"
#include "bonus/rules/skiRace.h"
#include "bonus/rules/statueLadder.h"
#include "machine/machineLoader.h"
#include "shell/gameData.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// What the game takes from a table, one part for each machine or game that reads it on its own. A refused part is
// what the game has when the file is missing.
using Parts = std::vector<std::string>;

// Tables are compared as text, so a wrong value can be noticed only if it is written out here. A
// field added to the machine tables needs its place in this text too.
std::string describe(const rules::MachineTables& t) {
    std::string text =
        fmt::format("{} reels {} rows {} plain {} stack {} lines {} letters; big {} normal {}; chances {}",
                    t.shape.reels, t.shape.rows, t.shape.plainTypes, t.shape.wildPieces, t.shape.lineCount,
                    t.shape.letterTypes, t.bigChance, t.normalChance, fmt::join(t.winChances, " "));
    for (const rules::DrawTable& table : t.drawTables) {
        text += fmt::format("; weights {}:", fmt::join(table.weights, " "));
        for (const rules::TypeRange& range : table.ranges) text += fmt::format(" {}-{}", range.lowest, range.highest);
    }
    text += fmt::format("; names {}", fmt::join(t.names, ","));
    for (int run = rules::kShortestRun; run <= kMaxReels; ++run) {
        // Pays are stored from the shortest run up, so a run of kShortestRun is at index 0.
        text += fmt::format("; pays of {}: {}; lines:", run, fmt::join(t.pays[run - rules::kShortestRun], " "));
        for (const rules::PayLine& line : t.linesFor(run)) text += fmt::format(" {}", fmt::join(line, ","));
    }
    return text;
}

std::string describe(const bonus::PrizeTable& table) {
    std::string text;
    for (const sgCfg& row : table) text += fmt::format("{}x{} ", row.first, row.second);
    return text;
}

// Each machine gives a part of its own, because damage to one machine's record may refuse that
// machine and leave the others as shipped. A machine whose tables do not load becomes the word
// refused.
Parts machines(const std::vector<int>& numbers) {
    gameData::getInstance()->loadupLevelExp("xml/levelExp.xml");
    Parts parts;
    for (const int machine : numbers) {
        const auto tables = loadMachineTables(machine);
        parts.push_back(tables ? describe(*tables) : "refused");
    }
    return parts;
}

Parts allMachines() {
    return machines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

Parts levels() {
    gameData& data = *gameData::getInstance();
    data.loadupLevelExp("xml/levelExp.xml");
    std::string text;
    // Goes one level past kTopExpLevel, so that the answer beyond the end of the table is compared
    // as well.
    for (int level = 0; level <= kTopExpLevel + 1; ++level) {
        text +=
            fmt::format("{}/{}/{} ", data.getLevelExp(level), data.getLevelUpGold(level), data.getLevelTimeGold(level));
    }
    return {text};
}

Parts colours() {
    gameData& data = *gameData::getInstance();
    data.loadColor("xml/color.xml");
    std::string text;
    for (int index = 0; index < data.getColorCount(); ++index) {
        const lineColor colour = data.getColor(index);
        text += fmt::format("{},{},{} ", colour.r, colour.g, colour.b);
    }
    return {text};
}

Parts packs() {
    gameData& data = *gameData::getInstance();
    data.loadShopMes("xml/buyInfoMes.xml");
    std::string text;
    const auto add = [&text](const shopMes& pack) {
        text += fmt::format("{} {} {} {} {} {}; ", pack.baseAmount, pack.amount, pack.picture, pack.name, pack.caption,
                            pack.price);
    };
    for (int index = 0; index < data.getShopCreditCount(); ++index) add(data.getShopCredits(index));
    for (int index = 0; index < data.getShopGemCount(); ++index) add(data.getShopGems(index));
    return {text};
}

Parts tuning() {
    gameData& data = *gameData::getInstance();
    data.loadWeightPeilv("xml/weightaddpeilv.xml");
    return {fmt::format("{}", fmt::join(data.weightaddpeilv, " "))};
}

Parts offers() {
    gameData& data = *gameData::getInstance();
    data.loadSpecialSale("xml/specialSale.xml");
    std::string text;
    // Offers are looked up by an amount paid, not by index, so the table is sampled at six
    // amounts.
    for (const double paid : {0.0, 4.0, 14.0, 44.0, 94.0, 1000.0}) {
        const specialSaleInfo tier = data.getSpecialSale(paid);
        text += fmt::format("{} {} {} {} {} {}; ", tier.payTier, tier.salePrice, tier.fullPrice, tier.credits,
                            tier.creditLimit, tier.id);
    }
    return {text};
}

// Reads a table whose rows are lists of whole numbers. The loader and the getter are passed as
// member pointers, so two tables can share this code. Rows run from first up to first + count - 1:
// 1 and 5 read rows 1 to 5, 0 and 4 read rows 0 to 3.
Parts intRows(void (gameData::*load)(const std::string&), const char* file,
              const std::vector<int>& (gameData::*row)(int) const, int first, int count) {
    gameData& data = *gameData::getInstance();
    (data.*load)(file);
    std::string text;
    for (int index = first; index < first + count; ++index)
        text += fmt::format("{}; ", fmt::join((data.*row)(index), " "));
    return {text};
}

Parts skiRaces() {
    std::optional<bonus::SkiRace> game = bonus::SkiRace::load(1, 0);
    if (!game) return {"refused"};
    std::string text;
    // The prizes are written before the race is finished, so the first race is included. Finishing
    // with place 1 leads on to the next race until finishRace returns false.
    do {
        for (int place = 1; place <= bonus::SkiRace::kSkiers; ++place) text += fmt::format("{} ", *game->prize(place));
    } while (game->finishRace(1));
    return {text};
}

// removeValue takes out the element with its tags, blankValue leaves the tags with nothing between
// them, cutAfterRecord ends the file after a complete record, and outOfRange puts in a number too
// large for a 32-bit int.
enum class Damage { removeValue, blankValue, cutAfterRecord, outOfRange };

// Where the damage goes: the middle one of the elements named `value`, in a record named `record`.
struct Target {
    std::string file;
    std::function<Parts()> read;
    const char* value;
    const char* record;
    bool freeLength = false;  // A list of any length: one bet fewer is a ladder of its own.
    bool text = false;        // A number is a name like any other.
    // A value left out of a list that is read by type or bet is found missing by the machine, which names the file
    // but has no line to point at.
    bool lineless = false;
};

// The text of the file with the damage done; empty when the file has no such value.
std::optional<std::string> damaged(std::string text, const Target& target, Damage damage) {
    const std::string open = fmt::format("<{}>", target.value);
    const std::string close = fmt::format("</{}>", target.value);
    std::vector<size_t> places;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) places.push_back(at);
    if (places.empty()) return std::nullopt;
    // Half the count, rounded down, is the index: with 5 places it is 2, with 4 it is also 2.
    // Records before the damage are therefore normally intact, and a reader that stops halfway
    // would have something to show for it.
    const size_t start = places[places.size() / 2];
    const size_t inner = start + open.size();
    const size_t end = text.find(close, inner);
    switch (damage) {
        case Damage::removeValue: return text.erase(start, end + close.size() - start);
        case Damage::blankValue: return text.erase(inner, end - inner);
        // 99999999999 is well above 2,147,483,647, the largest 32-bit int.
        case Damage::outOfRange: return text.replace(inner, end - inner, "99999999999");
        case Damage::cutAfterRecord: {
            const std::string recordEnd = fmt::format("</{}>", target.record);
            // The cut comes right after the closing tag of the record holding the chosen value.
            // What is left ends on a whole record, but the element around the records is never
            // closed.
            return text.substr(0, text.find(recordEnd, end) + recordEnd.size());
        }
    }
    return std::nullopt;
}

std::string shippedText(const std::string& file) {
    std::ifstream stream(fs::path(ROAMWELL_SOURCE_DIR "/Resources") / file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The game's own tables, with `file` as given, or missing.
Parts readWith(const Target& target, const std::optional<std::string>& text) {
    // The tables lie in this engine's folder, so target.read() has to run before it goes out of
    // scope.
    const BareEngine run;
    // The whole folder is copied, so the tables a reader needs besides the damaged one are as
    // shipped.
    fs::copy(ROAMWELL_SOURCE_DIR "/Resources/xml", run.folder / "xml");
    const fs::path file = run.folder / target.file;
    // Without a text the file stays removed, which gives the refused answer to compare with.
    fs::remove(file);
    if (text) run.folder.write(target.file, *text);
    return target.read();
}

}  // namespace

TEST(DamagedTables, GiveTheSameTableOrARefusedOneThatNamesTheFileAndLine) {
    // After the file and its reader come the element to damage and the record around it, then the
    // flags freeLength, text and lineless in that order. The first entry damages a5_12 inside a
    // machine record and sets lineless alone.
    std::vector<Target> targets = {
        {gameData::kPaysFile, allMachines, "a5_12", "machine", false, false, true},
        {"xml/levelPeiGold.xml", allMachines, "b", "level", true},
        {"xml/levelMes.xml", allMachines, "plain", "machine"},
        {gameData::kIconNameFile, allMachines, "name", "machine", false, true, true},
        {gameData::kWinChanceFile, allMachines, "win", "machine", false, false, true},
        {"xml/winLevel.xml", allMachines, "normal", "machine"},
        {"xml/levelExp.xml", levels, "need", "level"},
        {"xml/color.xml", colours, "green", "color"},
        {"xml/buyInfoMes.xml", packs, "amount", "pack"},
        {"xml/weightaddpeilv.xml", tuning, "s", "values"},
        {"xml/specialSale.xml", offers, "credits", "offer"},
        {"xml/sgame5Cfg.xml",
         [] { return intRows(&gameData::loadSGame5Cfg, bonus::PairFinder::kTable, &gameData::getSGame5Cfg, 1, 5); },
         "weight", "level"},
        {"xml/sgame6Cfg.xml", [] { return Parts{describe(bonus::loadRoseTable())}; }, "weight", "prize"},
        {"xml/sgame7Cfg.xml", [] { return Parts{describe(bonus::loadSeashellTable())}; }, "weight", "prize"},
        {"xml/sgame10Cfg.xml", [] { return Parts{describe(bonus::loadFlowerTable())}; }, "weight", "flower"},
        {"xml/sgame11Cfg.xml", [] { return Parts{describe(bonus::loadStatueTable())}; }, "chance", "rung"},
        {"xml/gamethree.xml", skiRaces, "place", "race"},
        {"xml/slotsgame.xml",
         [] { return intRows(&gameData::loadSlotsGameCfg, "xml/slotsgame.xml", &gameData::getSlotsGameCfg, 0, 4); },
         "w", "place"},
    };
    for (int machine = 1; machine <= kMachineCount; ++machine) {
        // These files belong to a single machine, so that machine alone is read and there is one
        // part to compare.
        const auto own = [machine] { return machines({machine}); };
        targets.push_back({fmt::format("xml/levelIcon_{}.xml", machine), own, "to", "table"});
        targets.push_back({fmt::format("xml/levelLine_{}.xml", machine), own, "r", "line"});
    }

    std::set<std::string> covered;
    for (const Target& target : targets) {
        SCOPED_TRACE(target.file);
        covered.insert(target.file);
        const std::string original = shippedText(target.file);
        const Parts shipped = readWith(target, original);
        const Parts refused = readWith(target, std::nullopt);
        ASSERT_EQ(shipped.size(), refused.size());
        // If the shipped and the refused answer were alike, the checks below could not tell a
        // refused table from a good one.
        for (size_t part = 0; part < shipped.size(); ++part) EXPECT_NE(shipped[part], refused[part]) << part;

        for (const Damage damage :
             {Damage::removeValue, Damage::blankValue, Damage::cutAfterRecord, Damage::outOfRange}) {
            SCOPED_TRACE(static_cast<int>(damage));
            if (target.freeLength && damage == Damage::removeValue) continue;
            if (target.text && damage == Damage::outOfRange) continue;
            const std::optional<std::string> text = damaged(original, target, damage);
            ASSERT_TRUE(text) << "no <" << target.value << ">";

            // Made after the two reference reads and anew for each damage, so a message from the
            // missing file cannot pass for one about this damage.
            const LogCapture log;
            const Parts read = readWith(target, text);
            bool someRefused = false;
            for (size_t part = 0; part < read.size(); ++part) {
                EXPECT_TRUE(read[part] == shipped[part] || read[part] == refused[part]) << part << ": " << read[part];
                someRefused = someRefused || read[part] == refused[part];
            }
            // Damage that changes nothing in what was read needs no message in the log.
            if (!someRefused) continue;
            const bool namesLine = !(target.lineless && damage == Damage::removeValue);
            // With a line this looks for the file name, a colon and digits, such as
            // xml/color.xml:12; otherwise the name is enough.
            const std::regex named(fmt::format("{}{}", target.file, namesLine ? ":[0-9]+" : ""));
            EXPECT_TRUE(std::ranges::any_of(log.lines(), [&](const std::string& line) {
                return std::regex_search(line, named);
            })) << testing::PrintToString(log.lines());
        }
    }
    // A table added to the folder without a target of its own fails here.
    for (const fs::directory_entry& entry : fs::directory_iterator(ROAMWELL_SOURCE_DIR "/Resources/xml")) {
        EXPECT_TRUE(covered.contains("xml/" + entry.path().filename().string())) << entry.path();
    }
}
