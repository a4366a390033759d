#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Orders on their way to the store. They are saved: on a phone the store's own screen covers the game while the player
// pays, and the game may be ended before the answer comes.

struct OpenOrder {
    std::string id;  // The game's own. The Java side echoes it with the answer.
    int exCode = 0;
    bool fromOffer = false;
    // The player's pay max value as the offer was bought, which chose the offer's tier. Lists of older runs lack it.
    std::optional<double> offerPayMax{};
    // A store may yet approve an order it once refused, such as a pending payment.
    bool refused = false;
};

struct OpenOrders {
    int64_t nextId = 1;
    std::vector<OpenOrder> orders;  // Oldest first.
};

inline constexpr size_t kOpenOrdersKept = 64;  // Answers that never came, in a long run.

// Nothing for a text that is not a whole list as toText writes it.
std::optional<OpenOrders> readOpenOrders(const std::string& text);
std::string toText(const OpenOrders& open);

// An order of the offer comes with the pay max value that chose its tier. Beyond the bound the oldest is forgotten.
// Ids go on from the clock, so that none comes twice even after the list was lost.
const OpenOrder& addOpenOrder(OpenOrders& open, int exCode, std::optional<double> offerPayMax, int64_t nowMillis);

// The order an answer is for: that of its own id when it is of the answer's pack, or else the oldest of its pack not
// refused, as a store answers in the order asked; an approval with none such takes the oldest refused. An approval
// closes it; a refusal marks it refused.
std::optional<OpenOrder> settleOpenOrder(OpenOrders& open, const std::optional<std::string>& id,
                                         std::optional<int> exCode, bool approved);
