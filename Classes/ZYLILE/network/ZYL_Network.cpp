#include "ZYLILE/network/ZYL_Network.h"

#include <algorithm>
#include <optional>

#include "ZYLILE/core/AES.h"
#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Log.h"
#include "engine/system/Http.h"

namespace ZYL_Network {
namespace {

constexpr size_t kMaxKeyLength = 32;
constexpr std::string_view kWrapperPrefix = R"({"data":")";
constexpr std::string_view kWrapperSuffix = R"("})";

// Not a service: a key set before the engine starts must not be lost, or requests would go out in the clear.
std::string& envelopeKey() {
    static std::string key;
    return key;
}

bool isPlain(uint8_t mode) {
    return mode == kPlain || envelopeKey().empty();
}

std::optional<std::string> decrypt(std::string_view text, uint8_t mode) {
    if (isPlain(mode)) return std::string(text);
    if (mode != kEnvelope) {
        if (!text.starts_with(kWrapperPrefix)) return std::nullopt;
        text.remove_prefix(kWrapperPrefix.size());
        if (!text.ends_with(kWrapperSuffix)) return std::nullopt;
        text.remove_suffix(kWrapperSuffix.size());
    }
    return AES(envelopeKey()).open(ZYL_Helper::base64_decode(text));
}

void send(engine::HttpMethod method, const Request_Info& info, const std::string& url, const std::string& body,
          ResponseCallback callback, const std::string& tag) {
    const uint8_t mode = info.encryptionMode;
    engine::HttpRequest request{
        .method = method, .url = info.urlPrefix + url, .body = Http_encryption(body, mode), .tag = tag};
    std::ranges::remove_copy(info.headers, std::back_inserter(request.headers), std::string());
    auto onResponse = [callback = std::move(callback), mode](const engine::HttpResponse& response) {
        onHttpRequestCompleted(response, callback, mode);
    };

    engine::HttpClient& client = engine::httpClient();
    if (info.connectTimeout > 0) client.options.connectTimeoutSeconds = info.connectTimeout;
    if (info.readTimeout > 0) client.options.readTimeoutSeconds = info.readTimeout;
    if (info.sendImmediately) {
        client.sendImmediately(std::move(request), std::move(onResponse));
    } else {
        client.send(std::move(request), std::move(onResponse));
    }
}

}  // namespace

void Http_setCrytionKey(const std::string& key) {
    envelopeKey() = key.substr(0, kMaxKeyLength);
}

std::string Http_encryption(const std::string& text, uint8_t mode) {
    if (isPlain(mode)) return text;
    std::string envelope = ZYL_Helper::AES256_encryptToBase64WithKey(text, envelopeKey());
    if (mode != kEnvelope) envelope.insert(0, kWrapperPrefix).append(kWrapperSuffix);
    return envelope;
}

std::string Http_decryption(const std::string& text, uint8_t mode) {
    return decrypt(text, mode).value_or("");
}

void Http_get(const Request_Info& info, const std::string& url, const std::string& body, ResponseCallback callback,
              const std::string& tag) {
    send(engine::HttpMethod::Get, info, url, body, std::move(callback), tag);
}

void Http_post(const Request_Info& info, const std::string& url, const std::string& body, ResponseCallback callback,
               const std::string& tag) {
    send(engine::HttpMethod::Post, info, url, body, std::move(callback), tag);
}

void onHttpRequestCompleted(const engine::HttpResponse& response, const ResponseCallback& callback, uint8_t mode) {
    if (!callback) return;
    if (!response.tag.empty()) engine::logLine("%s completed", response.tag.c_str());
    engine::logLine("response code: %ld", response.status);
    const auto text = response.succeeded && !response.body.empty() ? decrypt(response.body, mode) : std::nullopt;
    callback(text.has_value(), text.value_or(""), response.tag);
}

}  // namespace ZYL_Network
