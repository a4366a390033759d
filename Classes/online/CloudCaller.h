#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/BaseDefine.h"

namespace engine {
struct HttpResponse;
}

// Runs once, on the render thread. `text` is the reply on success and the request's own body on failure.
using CloudCallback = std::function<void(bool success, const std::string& text)>;

// What NetManager and CustomNet share. The channel's configuration is read once, when the caller is made.
class CloudCaller {
public:
    std::string getServerHostName() const { return m_config.baseAddress; }

protected:
    static constexpr int kTimeoutSeconds = 10;

    CloudCaller();

    std::string urlOf(const std::string& funName) const { return m_config.baseAddress + funName; }
    std::vector<std::string> headerLines() const;
    static void onHttpRequestCompleted(const engine::HttpResponse& response, const std::string& requestBody,
                                       const CloudCallback& callback);

private:
    NetConfig m_config;
};
