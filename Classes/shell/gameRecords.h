#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"

// The records of the XML tables, each in the order of its values in the file unless noted.

inline constexpr int kMachineCount = 11;
inline constexpr int kMaxReels = 5;
// The level tables end here; look-ups cap the experience level at it.
inline constexpr int kTopExpLevel = 109;
inline constexpr int kTuningValueCount = 38;

// One pay line.
struct lineData {
    int id = 0;
    // For each reel its row, from 1 at the bottom. -r: drawn through row r, but not part of the match.
    std::array<int, kMaxReels> rows{};
};

// The symbol-draw table of one kind of spin.
struct iconData {
    static constexpr int kClassCount = 8;
    struct Range {
        float x = 0;  // Lowest symbol type.
        float y = 0;  // Highest.
    };
    std::array<int, kClassCount> weight{};  // Percent.
    std::array<Range, kClassCount> range{};
};

// The layout of one machine.
struct levelMessage {
    int reels = 0;
    int rows = 0;
    int iconCount = 0;  // Plain symbol types.
    int wildCount = 0;  // Extra pieces of a stacked wild.
    int lineCount = 0;
    int numIcon = 0;  // Types up to this one are letters.
};

using lineColor = engine::Color;

// One shop pack.
struct shopMes {
    int baseAmount = 0;  // Shown first: the amount before the free extra.
    int amount = 0;      // What the pack pays.
    int picture = 0;
    std::string name;
    std::string caption;  // The free extra, such as "50%".
    double price = 0;     // US dollars.
};

// One tier of the special offer.
struct specialSaleInfo {
    double payTier = 0;    // Applies from this levelData::getPayMaxValue() on.
    double salePrice = 0;  // On the buy button.
    double fullPrice = 0;  // Struck through; also what analytics, luck and the pay max value go by.
    int credits = 0;
    int creditLimit = 0;  // The offer starts only below this many credits.
    int id = 0;           // The element's attribute: the credit pack, 1 to 6, that is bought.
};

// One prize of a mini-game.
struct sgCfg {
    int first = 0;   // Multiplier of the stake.
    int second = 0;  // Weight in percent.
};
