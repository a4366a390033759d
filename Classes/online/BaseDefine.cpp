/*
 * Turns a distribution channel number into store product ids, a purchase rule, and the backend
 * address with its header lines. The constant table decides which store channels exist, while
 * hosts and keys come from the shared Deployment, so a store channel needs both a table row and a
 * keys entry before getNetConfig accepts it. The test channel has no row and takes its own host
 * over plain http.
 */
#include "online/BaseDefine.h"

#include <fmt/format.h>

#include <algorithm>

#include "ZYLILE/core/GameModel.h"
#include "engine/core/Log.h"
#include "online/Deployment.h"

namespace {

struct StoreChannel {
    int number;
    const char* edition;
    bool verifiesPurchases;
};

constexpr StoreChannel kStoreChannels[] = {
    {10, "fennick", true},
    {11, "fennick", true},
    {100, "orvo", false},
    {200, "tazu", false},
};

constexpr const char* kPackWords[kPackCount] = {"hand", "pile", "bag", "sack", "box", "chest"};

const StoreChannel* findStoreChannel(int channel) {
    const auto* found = std::ranges::find(kStoreChannels, channel, &StoreChannel::number);
    return found == std::end(kStoreChannels) ? nullptr : found;
}

void fillProductIds(int channel, const char* goods, std::array<std::string, kPackCount>& ids) {
    const StoreChannel* store = findStoreChannel(channel);
    if (!store) return;
    for (int i = 0; i < kPackCount; ++i) {
        // Channel 10 with goods "gems" gives "com.fennick.slots.handofgems" at index 0 and
        // "com.fennick.slots.chestofgems" at index 5. The ids must match the store's products
        // exactly.
        ids[i] = fmt::format("com.{}.slots.{}of{}", store->edition, kPackWords[i], goods);
    }
}

std::string testAddress(const std::string& host) {
    // A colon means a port, except in a bracketed IPv6 host: "[::1]" ends in a bracket and gets
    // ":8080", while "[::1]:9000" keeps its own port.
    const bool namesPort = host.find(':') != std::string::npos && !host.ends_with(']');
    return fmt::format("http://{}{}/functions/", host, namesPort ? "" : ":8080");
}

}  // namespace

int BaseDefine::currentChannel() {
    return GameModel::csp_instance ? GameModel::csp_instance->m_nNetChannelID : kTestChannel;
}

bool BaseDefine::getNetConfig(int channel, NetConfig& config) {
    engine::logLine("渠道ID=,%d", channel);
    const bool test = channel == kTestChannel;
    if (!test && !findStoreChannel(channel)) return false;

    const Deployment& settings = deployment();
    const std::string& host = test ? settings.testHost : settings.backendHost;
    const auto keys = settings.keys.find(channel);
    if (host.empty() || keys == settings.keys.end()) return false;

    const std::string colon = test ? ":" : ": ";
    // Assigned only after the checks above, which is what keeps `config` untouched on failure.
    config = {.baseAddress = test ? testAddress(host) : "https://" + host + "/2.0/functions/",
              .contentTypeLine = "Content-Type:application/json",
              .appIdLine = "X-LAS-AppId" + colon + keys->second.appId,
              .apiKeyLine = "X-LAS-APIKey" + colon + keys->second.apiKey,
              .userAgentLine = "http_user_agent:SlotsRoamwell"};
    return true;
}

void BaseDefine::getPayGemId(int channel, PayGem& ids) {
    fillProductIds(channel, "gems", ids);
}

void BaseDefine::getPayCoinId(int channel, PayCoin& ids) {
    fillProductIds(channel, "coins", ids);
}

bool BaseDefine::verifiesPurchases(int channel) {
    const StoreChannel* store = findStoreChannel(channel);
    // The test channel and unknown numbers have no row, so they answer false.
    return store && store->verifiesPurchases;
}
