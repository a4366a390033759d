#pragma once

#include <array>

namespace backend {

// The small social network that a desktop game comes with.
struct SamplePerson {
    const char* socialId;
    const char* name;
    const char* userName;  // At the backend; empty for those who have no account there.
};

inline constexpr SamplePerson kSampleAccount{"1000", "Robin Roamer", ""};

inline constexpr SamplePerson kGenerousFriend{"1001", "Maya Chen", "friend-maya"};
inline constexpr SamplePerson kNeedyFriend{"1002", "Theo Okafor", "friend-theo"};
inline constexpr SamplePerson kQuietFriend{"1003", "Ingrid Berg", "friend-ingrid"};
inline constexpr std::array kSampleFriends{kGenerousFriend, kNeedyFriend, kQuietFriend};

// They do not play yet, so they can be invited.
inline constexpr std::array kSampleInvitees{SamplePerson{"1004", "Luca Moretti", ""},
                                            SamplePerson{"1005", "Priya Nair", ""}};

}  // namespace backend
