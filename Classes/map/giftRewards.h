#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The credits that a "notify_friend_data" payload is worth; nothing unless it reports collected gifts.
std::optional<int64_t> giftReward(const std::string& payload);

// From now to the end of the run, collected gifts are credited whatever is on the screen: the backend forgets a gift as
// it hands it over, so an answer that nobody heard would lose it.
void startPayingGifts();
