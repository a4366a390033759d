#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

// HTTP requests in an optional encrypted envelope, and file downloads. Call on the render thread; every callback runs
// there too. Shutting the engine down abandons what is under way and calls nothing.
namespace ZYL_Network {

enum EncryptionMode : uint8_t {
    kPlain = 0,
    kEnvelope = 1,         // AES, as Base64 text.
    kWrappedEnvelope = 2,  // That text in {"data":"..."}; any higher mode means the same.
};

struct Request_Info {
    std::string urlPrefix{};
    std::array<std::string, 4> headers{};  // Whole lines; empty ones are not sent.
    // Seconds. They stay set on the engine's client; 0 keeps what it has.
    int connectTimeout = 0;
    int readTimeout = 0;
    bool sendImmediately = false;  // Beside the client's queue.
    uint8_t encryptionMode = kPlain;
};

// Keeps 32 characters. Until there is a key, every mode is plain.
void Http_setCrytionKey(const std::string& key);
std::string Http_encryption(const std::string& text, uint8_t mode);
// "" when the text does not decrypt.
std::string Http_decryption(const std::string& text, uint8_t mode);

// An empty reply, and one that does not decrypt, count as failures. A failure has no body.
using ResponseCallback = std::function<void(bool success, const std::string& body, const std::string& tag)>;
void Http_get(const Request_Info& info, const std::string& url, const std::string& body, ResponseCallback callback,
              const std::string& tag);
void Http_post(const Request_Info& info, const std::string& url, const std::string& body, ResponseCallback callback,
               const std::string& tag);
void onHttpRequestCompleted(const engine::HttpResponse& response, const ResponseCallback& callback, uint8_t mode);

struct Download_Info {
    std::string url{};  // http or https; anything else fails.
    std::string filePath{};
};

// `code` is libcurl's, so 0 means success. The file is closed by then; after a failure it holds whatever arrived.
using CompleteCallback = std::function<void(int id, int code)>;
using ProgressCallback = std::function<void(int id, double downloaded, double total)>;
// Follows no redirects, and gives up after five seconds without a byte.
bool Http_download(const Download_Info& info, CompleteCallback onComplete, ProgressCallback onProgress, int id);

}  // namespace ZYL_Network
