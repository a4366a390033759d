#pragma once

#include <set>
#include <string>

// What one player can send another. The numbers go over the wire.
enum class GiftMessage { Request = 1, Gift = 2, Answer = 3 };

// A friend from the social network. FriendComponent owns the records and keeps each one for the whole run.
struct Friend {
    std::string backendId;  // Empty until the backend names the friend as a player.
    std::string socialId;
    std::string name;
    std::string picture;  // A URL.

    int giftSent = 0;     // 1: the player has sent this friend a gift.
    int asked = 0;        // 1: the player has asked this friend for one.
    int friendAsked = 0;  // 1: this friend has asked the player.
    int helped = 0;       // 1: the player has answered that request.
    int waitingGifts = 0;

    // What waitingGifts has counted so far: the backend lists a gift in every reply until it is collected.
    std::set<GiftMessage> countedGifts{};
};
