#pragma once

#include <array>
#include <cstdint>
#include <string>

// The player's state. Getters read memory; the setter of a saved value also writes its key in the store.
class levelData {
public:
    static constexpr int kDigitGameCount = 4;
    // Values of buyFrom.
    enum ShopOpener { kFromPrompt = 0, kFromMapOrMachine = 1, kFromDigitBonus = 2, kFromCardGamble = 3 };

    // Only the first call of a run looks at convertOld: it takes over a save of the old, typed layout.
    static levelData* getInstace(bool convertOld = false);

    // Drops the credits still to count up and the single-win amount.
    void resetData();

    // Saved.
    int64_t getGold() const { return m_gold; }
    void setGold(int64_t gold);
    int getGems() const { return m_gems; }
    void setGems(int gems);
    int getExpLevel() const { return m_expLevel; }
    void setExpLevel(int level);
    float getExp() const { return m_exp; }
    void setExp(float exp);
    int getLevelGoldIndex() const { return m_betIndex; }
    void setLevelGoldIndex(int betIndex);
    int getMusicOn() const { return m_musicOn; }
    void setMusicOn(int on);
    int getSoundOn() const { return m_soundOn; }
    void setSoundOn(int on);
    int getGuideOn() const { return m_guideOn; }
    void setGuideOn(int on);
    int getHaveLoginFB() const { return m_haveLoginFB; }
    void setHaveLoginFB(int done);
    double getPayMaxValue() const { return m_payMaxValue; }
    void setPayMaxValue(double dollars);
    float getPayMoney() const { return m_payMoney; }
    void setPayMoney(float dollarsToAdd);
    int getWeightLevel() const { return m_luckLevel; }
    void setWeightLevel(int luckLevel);
    int getWeightCount() const { return m_luckSpins; }
    void setWeightCount(int luckSpins);

    // Countdown starts, in milliseconds since the epoch as decimal text.
    std::string getLastTime() const { return m_freeBonusStart; }
    void setLastTime(const std::string& freeBonusStart);
    std::string getEvaluateTime() const { return m_ratingStart; }
    void setEvaluateTime(const std::string& ratingStart);
    // "-1" at every launch: an offer does not survive a restart.
    std::string getSpecialSaleTime() const { return m_offerStart; }
    void setSpecialSaleTime(const std::string& offerStart);

    // The digit bonus scene's games count from 1. Any other game reads as "" or 0 and is not written.
    std::string getsgLastTime(int game) const;
    void setsgLastTime(const std::string& time, int game);
    int getsgUnlock(int game) const;
    void setsgUnlock(int unlocked, int game);

    // Worlds count from 1.
    void unlockWorld(int world);
    bool getWorldSta(int world) const;

    // In memory only.
    int getGameLevel() const { return m_machine; }
    void setGameLevel(int machine) { m_machine = machine; }
    int getPeiGold() const { return m_bet; }
    void setPeiGold(int bet) { m_bet = bet; }
    float getScrollViewX() const { return m_mapScrollX; }
    void setScrollViewX(float x) { m_mapScrollX = x; }
    bool getPlayFirst() const { return m_playFirst; }
    void setPlayFirst(bool played) { m_playFirst = played; }
    bool getJumpToBuy() const { return m_jumpToBuy; }
    void setJumpToBuy(bool jump) { m_jumpToBuy = jump; }

    // In memory only. These setters ADD.
    int64_t getAddOnceGold() const { return m_singleWin; }
    void setAddOnceGold(int64_t amount);
    void resetAddOnceGold() { m_singleWin = 0; }
    int64_t getGoldCountSpe() const { return m_pendingCredits; }
    void setGoldCountSpe(int64_t amount);
    int64_t getAddGoldCountSpe() const { return m_pendingWin; }
    void setAddGoldCountSpe(int64_t amount);
    int64_t getWinGold() const { return m_winTotal; }
    void setWinGold(int64_t amount);

    std::string orderId;  // Of the purchase in progress.
    int buyFrom = kFromPrompt;
    int curBetIndex = 0;
    int freeBonusReady = 0;
    bool specialSaleBuy = false;  // The purchase in progress came from the special offer.
    bool haveOldSave = false;

private:
    void initData(bool convertOld);
    static std::string chickSaveFile(const std::string& key, const std::string& text);

    bool m_loaded = false;

    int64_t m_gold = 50000;
    int m_gems = 5;
    int m_expLevel = 0;
    float m_exp = 0;
    int m_betIndex = 0;
    int m_musicOn = 1;
    int m_soundOn = 1;
    int m_guideOn = 1;
    int m_haveLoginFB = 0;
    double m_payMaxValue = 0;
    float m_payMoney = 0;
    int m_luckLevel = -1;
    int m_luckSpins = 0;
    std::string m_freeBonusStart = "14400";  // Long past, so a new player's first bonus is ready.
    std::string m_ratingStart = "43200";
    std::string m_worlds = "100000000";
    std::array<std::string, kDigitGameCount> m_digitGameTimes{"3600", "0", "0", "0"};
    std::array<int, kDigitGameCount> m_digitGamesOpen{1, 0, 0, 0};

    std::string m_offerStart = "-1";
    int m_machine = 1;
    int m_bet = 0;
    int64_t m_singleWin = 0;
    int64_t m_pendingCredits = 0;
    int64_t m_pendingWin = 0;
    int64_t m_winTotal = 0;
    float m_mapScrollX = 0;
    bool m_playFirst = false;
    bool m_jumpToBuy = true;
};
