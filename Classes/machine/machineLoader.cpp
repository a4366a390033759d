#include "machine/machineLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "machine/rules/awards.h"
#include "shell/counters.h"
#include "shell/gameData.h"

namespace {

rules::DrawTable toDrawTable(const iconData& record) {
    rules::DrawTable table{.weights = record.weight};
    std::ranges::transform(record.range, table.ranges.begin(), [](const iconData::Range& range) {
        return rules::TypeRange{clampToInt(std::llround(range.x)), clampToInt(std::llround(range.y))};
    });
    return table;
}

rules::MachineTables gather(const gameData& data, int machine, int betCount) {
    const levelMessage& layout = data.getLevelMes(machine);
    rules::MachineTables tables;
    tables.shape = {.machine = machine,
                    .reels = layout.reels,
                    .rows = layout.rows,
                    .plainTypes = layout.iconCount,
                    .wildPieces = layout.wildCount,
                    .letterTypes = layout.numIcon,
                    .lineCount = layout.lineCount};
    if (rules::findShapeFault(tables.shape)) return tables;  // The loops below go by it.

    tables.bigChance = data.getDiffWinlv("big");
    tables.normalChance = data.getDiffWinlv("normal");
    for (int index = 0; index < rules::kDrawTableCount; ++index) {
        tables.drawTables[index] = toDrawTable(data.getIconData(index));
    }
    for (int index = 0; index < std::min(betCount, data.getLevelWinlvCount()); ++index) {
        tables.winChances.push_back(data.getLevelWinlv(index));
    }
    for (int type = 1; type <= tables.shape.wild(); ++type) tables.names.push_back(data.getIconName(type));
    for (int run = rules::kShortestRun; run <= kMaxReels; ++run) {
        const int group = run - rules::kShortestRun;
        for (const lineData& line : *data.getLinesData(run)) tables.lines[group].push_back(line.rows);
        for (int type = 1; type <= tables.shape.wild(); ++type) {
            tables.pays[group].push_back(data.getPeiLvData(run, type));
        }
    }
    return tables;
}

// The most bets that any level offers. Empty when a level has none, or one that is not positive.
std::optional<int> longestLadder(const gameData& data) {
    size_t longest = 0;
    for (int level = 0; level <= kTopExpLevel; ++level) {
        const std::vector<int>& bets = data.getLevelGold(level);
        if (bets.empty() || std::ranges::min(bets) <= 0) return std::nullopt;
        longest = std::max(longest, bets.size());
    }
    return static_cast<int>(longest);
}

// What the files leave out of the machine's lists. Pays and names are found by type, and chances by bet, so a gap
// would give a symbol another's name, a run that pays nothing or a bet another's chance.
std::optional<std::string> gapsFault(const gameData& data, const rules::MachineShape& shape, int betCount) {
    for (int run = rules::kShortestRun; run <= shape.reels; ++run) {
        for (int type = 1; type <= shape.wild(); ++type) {
            if (!data.findPeiLvData(run, type)) {
                return fmt::format("{} has no <a{}_{}> for machine {}", gameData::kPaysFile, run, type, shape.machine);
            }
        }
    }
    for (int type = 1; type <= shape.bonus(); ++type) {
        if (data.getIconName(type).empty()) {
            return fmt::format("{} has no name for symbol {} of machine {}", gameData::kIconNameFile, type,
                               shape.machine);
        }
    }
    // Without them no spin would ever draw from the win tables.
    if (data.getDiffWinlvCount() == 0) {
        return fmt::format("{} has no win shares for machine {}", gameData::kWinShareFile, shape.machine);
    }
    if (data.getLevelWinlvCount() < betCount) {
        return fmt::format("{} has {} win chances for machine {}, which offers {} bets", gameData::kWinChanceFile,
                           data.getLevelWinlvCount(), shape.machine, betCount);
    }
    return std::nullopt;
}

// The start-up table of levels. A level that needs no experience would be passed on every spin.
std::optional<std::string> levelsFault(const gameData& data) {
    for (int level = 0; level <= kTopExpLevel; ++level) {
        if (data.getLevelExp(level) <= 0) return fmt::format("level {} needs no experience", level);
    }
    return std::nullopt;
}

}  // namespace

std::optional<rules::MachineTables> loadMachineTables(int machine) {
    gameData& data = *gameData::getInstance();
    data.loadMachine(machine);

    const std::optional<int> betCount = longestLadder(data);
    rules::MachineTables tables = gather(data, machine, betCount.value_or(0));
    std::optional<std::string> fault = levelsFault(data);
    if (!fault && !betCount) fault = "a level without usable bets";
    if (!fault) fault = rules::findShapeFault(tables.shape);  // The checks below go by it.
    if (!fault) fault = gapsFault(data, tables.shape, *betCount);
    if (!fault) fault = rules::findFault(tables, *betCount);
    if (!fault) return tables;
    engine::logLine("machine %d cannot be played: %s", machine, fault->c_str());
    return std::nullopt;
}
