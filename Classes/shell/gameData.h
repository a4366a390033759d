#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/gameRecords.h"

// Every XML table of the game. Files are read by position; element names matter only for the pay multipliers.
// A file is taken whole or not at all: a value that is missing, blank, or not a whole number in range where one is
// meant, is logged with its file and line, and the file then counts as one that does not parse. An index outside a
// table is logged and gives an empty record.
class gameData {
public:
    static gameData* getInstance();

    // The machine's tables that its loader names when they leave something out.
    static constexpr const char* kPaysFile = "xml/levelPeilv.xml";
    static constexpr const char* kIconNameFile = "xml/iconName.xml";
    static constexpr const char* kWinChanceFile = "xml/level12.xml";
    static constexpr const char* kWinShareFile = "xml/winLevel.xml";

    // The tables of one machine. Each loader empties its table first. Machines count from 1.
    void loadPeiLvData(const std::string& file, int machine);
    void loadLevelGold(const std::string& file);
    void loadLevelIcon(const std::string& file);
    void loadLevelMes(const std::string& file);
    void loadLines(const std::string& file);
    void loadIconName(const std::string& file, int machine);
    void loadLevelWinlv(const std::string& file, int machine);
    void loadDiffWinlv(const std::string& file, int machine);
    // All eight, from the game's own files.
    void loadMachine(int machine);

    // The multiplier for count symbols of a type on a line; 0 when they pay nothing.
    int getPeiLvData(int count, int type) const;
    // The same, but empty when the table has no such pay.
    std::optional<int> findPeiLvData(int count, int type) const;
    // The bet ladder of an experience level.
    const std::vector<int>& getLevelGold(int expLevel) const;
    // 0: losing spins, 1: normal wins, 2: big wins.
    const iconData& getIconData(int table) const;
    const levelMessage& getLevelMes(int machine) const;
    int getLevelLine(int machine) const { return getLevelMes(machine).reels; }
    int getLevelRow(int machine) const { return getLevelMes(machine).rows; }
    int getIconCount(int machine) const { return getLevelMes(machine).iconCount; }
    int getWildCount(int machine) const { return getLevelMes(machine).wildCount; }
    int getLineCount(int machine) const { return getLevelMes(machine).lineCount; }
    int getNumIcon(int machine) const { return getLevelMes(machine).numIcon; }
    // The lines of group 5, 4, 3 or 2; any other number gives group 5. Never null.
    const std::vector<lineData>* getLinesData(int group) const;
    // Types count from 1.
    std::string getIconName(int type) const;
    int getLevelWinlv(int betIndex) const;
    int getLevelWinlvCount() const { return static_cast<int>(m_winChances.size()); }
    // "big", "normal" or "easy".
    int getDiffWinlv(const std::string& key) const;
    int getDiffWinlvCount() const { return static_cast<int>(m_difficulty.size()); }

    // Start-up tables. The first three append, so they are loaded once.
    void loadupLevelExp(const std::string& file);
    void loadColor(const std::string& file);
    void loadShopMes(const std::string& file);
    void loadWeightPeilv(const std::string& file);
    void loadSpecialSale(const std::string& file);

    // Levels, colours and packs count from 0.
    int getLevelExp(int expLevel) const;
    int getLevelUpGold(int expLevel) const;
    int getLevelTimeGold(int expLevel) const;
    lineColor getColor(int index) const;
    int getColorCount() const { return static_cast<int>(m_colors.size()); }
    const shopMes& getShopCredits(int index) const;
    const shopMes& getShopGems(int index) const;
    int getShopCreditCount() const { return static_cast<int>(m_creditPacks.size()); }
    int getShopGemCount() const { return static_cast<int>(m_gemPacks.size()); }
    // The last tier whose pay tier is reached. Without one the record is all zeros, so no offer starts.
    specialSaleInfo getSpecialSale(double payMaxValue) const;

    // Mini-game tables. A file that does not parse empties the first two and leaves the others as they were.
    void loadSGame5Cfg(const std::string& file);
    void loadSGame6Cfg(const std::string& file);
    void loadSGame10Cfg(const std::string& file);
    void loadSGame11Cfg(const std::string& file);
    void loadSlotsGameCfg(const std::string& file);

    // These two count from 1.
    const std::vector<int>& getSGame5Cfg(int number) const;
    sgCfg getCfg6(int number) const;
    // These three from 0.
    sgCfg getCfg10(int index) const;
    sgCfg getCfg11(int index) const;
    const std::vector<int>& getSlotsGameCfg(int index) const;
    int getSg6cfgLen() const { return static_cast<int>(m_prizes6.size()); }
    int getSg10cfgLen() const { return static_cast<int>(m_prizes10.size()); }
    int getSg11cfgLen() const { return static_cast<int>(m_prizes11.size()); }

    // Tuning of the outcome draw; xml/weightaddpeilv.xml explains each value.
    std::array<int, kTuningValueCount> weightaddpeilv{};

private:
    using IntRows = std::vector<std::vector<int>>;
    struct LevelRow {
        int exp = 0;
        int reward = 0;
        int hourlyBonus = 0;
    };

    std::array<std::vector<lineData>, 4> m_lineGroups;  // Groups 2 to 5.
    std::map<std::string, int> m_pays;
    IntRows m_betLadders;
    std::vector<iconData> m_drawTables;
    std::vector<levelMessage> m_layouts;
    std::vector<std::string> m_iconNames;
    std::vector<int> m_winChances;
    std::vector<int> m_difficulty;

    std::vector<LevelRow> m_levels;
    std::vector<lineColor> m_colors;
    std::vector<shopMes> m_creditPacks;
    std::vector<shopMes> m_gemPacks;
    std::vector<specialSaleInfo> m_offerTiers;

    IntRows m_pairFinderRows;
    std::vector<sgCfg> m_prizes6;
    std::vector<sgCfg> m_prizes10;
    std::vector<sgCfg> m_prizes11;
    IntRows m_digitBonusRows;
};
