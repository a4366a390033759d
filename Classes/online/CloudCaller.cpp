/*
 * Holds what calls to the backend have in common: the channel's address and header lines, read at
 * construction, and the handling of a finished reply. A completed request is logged, judged, and
 * then handed to the caller's callback.
 */
#include "online/CloudCaller.h"

#include "engine/core/Log.h"
#include "engine/system/Http.h"

namespace {

constexpr long kStatusOk = 200;

}  // namespace

CloudCaller::CloudCaller() {
    BaseDefine::getNetConfig(BaseDefine::currentChannel(), m_config);
    engine::logLine("通信地址:%s", m_config.baseAddress.c_str());
}

std::vector<std::string> CloudCaller::headerLines() const {
    return {m_config.contentTypeLine, m_config.appIdLine, m_config.apiKeyLine, m_config.userAgentLine};
}

void CloudCaller::onHttpRequestCompleted(const engine::HttpResponse& response, const std::string& requestBody,
                                         const CloudCallback& callback) {
    if (!response.tag.empty()) engine::logLine("%s completed", response.tag.c_str());
    engine::logLine("response code: %ld", response.status);
    // Stricter than the transport's range of 200 to 299: a 204 counts as a failure here, and the
    // callback gets the request body instead of the reply.
    const bool success = response.succeeded && response.status == kStatusOk;
    if (!success) engine::logLine("response failed，error buffer: %s", response.error.c_str());
    if (callback) callback(success, success ? response.body : requestBody);
}
