#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};                   // http or https; anything else fails.
    std::vector<std::string> headers{};  // Whole lines, "Name:value".
    std::string body{};
    std::string tag{};  // Comes back in the response.
};

struct HttpResponse {
    bool succeeded = false;  // The transfer ended well, with a status from 200 to 299.
    long status = 0;         // 0 when no reply came.
    std::string body{};
    std::string headers{};
    std::string error{};
    std::string tag{};
};

// Certificates and host names are always verified.
struct HttpOptions {
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;  // For the whole transfer.
    std::string caFile{};         // Empty: the system's certificates.
    std::string cookieFile{};     // Empty: no cookies.
};

// One blocking transfer, on any thread. It ends at once, as a failure, when `stop` is requested.
[[nodiscard]] HttpResponse performHttp(const HttpRequest& request, const HttpOptions& options,
                                       const std::stop_token& stop = {});

// Transfers on worker threads; callbacks are kept, called and destroyed on the render thread. Shutting down abandons
// what is under way and calls nothing.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    // Each request takes a copy as it is sent.
    HttpOptions options;

    // One after another, in the order sent.
    void send(HttpRequest request, Callback callback);
    // Beside the queue.
    void sendImmediately(HttpRequest request, Callback callback);

private:
    class Workers;

    std::shared_ptr<Workers> workers_;
};

HttpClient& httpClient();

}  // namespace engine
