/*
 * Makes, configures, runs and reads one libcurl transfer for a caller that owns the handle. The
 * order is newHandle, setUp, transfer, then endingOf before the handle is freed, because the
 * status is read from it. setUp gives libcurl a pointer to the request's body, not a copy, so the
 * request must outlive the transfer. A transfer blocks its own thread and can be stopped from
 * another through the stop token.
 */
#include "engine/system/Curl.h"

#include <memory>

namespace engine {
namespace {

constexpr long kFirstGoodStatus = 200;
constexpr long kLastGoodStatus = 299;
constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 1000;

void setOptions(CURL* curl, const HttpOptions& options) {
    speakOnlyHttp(curl);
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(options.readTimeoutSeconds));
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    if (!options.cookieFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, options.cookieFile.c_str());
        // The jar is written when the handle is cleaned up, not when the transfer ends.
        curl_easy_setopt(curl, CURLOPT_COOKIEJAR, options.cookieFile.c_str());
    }
}

}  // namespace

void speakOnlyHttp(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "none");  // Or a bare word would be looked up as a host.
}

}  // namespace engine

namespace engine::curl {

CURL* newHandle() {
    // The static runs the global start once, even when several threads call; if it fails, every
    // later call gives null.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK ? curl_easy_init() : nullptr;
}

void setUp(CURL* curl, const HttpRequest& request, const HttpOptions& options) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    // POSTFIELDS has already made this a post with a body; only the method's name changes.
    if (request.method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Delete) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
    // A redirected post would take its key headers to whichever host the reply names.
    if (request.method == HttpMethod::Get || request.method == HttpMethod::Delete) {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    // No proxy can reach this machine's loopback.
    if (request.url.find("://127.0.0.1:") != std::string::npos) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    setOptions(curl, options);
}

// The multi interface, because only its wait can be woken from another thread.
CURLcode transfer(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after multi, so it is unregistered before multi is freed. A wakeup that comes just
    // before the poll makes that poll return at once, so a stop is not missed.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int waiting = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &waiting);
    // Copied now, because removing the handle invalidates the message. No message means that the
    // transfer was stopped or the loop failed.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

Ending endingOf(CURL* curl, CURLcode result, const char* errorBuffer) {
    Ending ending;
    const CURLcode read = curl ? curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &ending.status) : CURLE_FAILED_INIT;
    if (read != CURLE_OK) ending.status = 0;
    // A reply cut off after a status of 200 keeps the 200 but is neither complete nor succeeded.
    if (result != CURLE_OK) {
        ending.error = errorBuffer && errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        return ending;
    }
    if (read != CURLE_OK) {
        ending.error = curl_easy_strerror(read);
        return ending;
    }
    ending.complete = true;
    ending.succeeded = ending.status >= kFirstGoodStatus && ending.status <= kLastGoodStatus;
    if (!ending.succeeded) ending.error = "HTTP status " + std::to_string(ending.status);
    return ending;
}

}  // namespace engine::curl
