#pragma once

#include <array>
#include <string>

// The address that cloud-function names are appended to, and the header lines of every call.
struct NetConfig {
    std::string baseAddress;
    std::string contentTypeLine;
    std::string appIdLine;
    std::string apiKeyLine;
    std::string userAgentLine;
};

inline constexpr int kPackCount = 6;

// The store's product ids, from the smallest pack to the largest.
using PayGem = std::array<std::string, kPackCount>;
using PayCoin = std::array<std::string, kPackCount>;

// What depends on the distribution channel.
class BaseDefine {
public:
    static constexpr int kTestChannel = 0;

    // The one that "zyl.cfg" names.
    static int currentChannel();

    // False, with `config` untouched, for a channel without a backend.
    static bool getNetConfig(int channel, NetConfig& config);
    // A channel without a store leaves the ids untouched.
    static void getPayGemId(int channel, PayGem& ids);
    static void getPayCoinId(int channel, PayCoin& ids);
    static bool verifiesPurchases(int channel);
};
