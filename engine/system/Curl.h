#pragma once

#include <curl/curl.h>

#include <stop_token>
#include <string>

#include "engine/system/Http.h"

namespace engine {

// Keeps a libcurl transfer to http and https, all that the game speaks. Left alone, libcurl copies a local file for a
// file:// address and knows a score of other schemes.
void speakOnlyHttp(CURL* curl);

}  // namespace engine

// For code that owns a libcurl handle of its own and wants it to behave as the engine's transfers do.
namespace engine::curl {

// What a transfer came to, read the same way for every client.
struct Ending {
    bool succeeded = false;  // It ran to its end with a status from 200 to 299.
    // It ran to its end and its status was read. One cut off after the status line has a status all the same, which
    // is not the reply's.
    bool complete = false;
    long status = 0;      // From the status line; 0 when none came.
    std::string error{};  // Empty when it succeeded.
};

// Null when libcurl cannot make one. The caller frees it with curl_easy_cleanup.
[[nodiscard]] CURL* newHandle();
// The method, body and address of the request, and the options. The header lines, the error buffer and where the
// reply goes are left to the caller.
void setUp(CURL* handle, const HttpRequest& request, const HttpOptions& options);
// Blocks until the transfer ends. When `stop` is requested it ends at once, as a failure.
[[nodiscard]] CURLcode transfer(CURL* handle, const std::stop_token& stop);
// `result` is what transfer returned, `errorBuffer` the handle's CURLOPT_ERRORBUFFER; `handle` may be null. The error
// is libcurl's own words where it left any, else its name for the failure, or "HTTP status N" for a refused reply.
[[nodiscard]] Ending endingOf(CURL* handle, CURLcode result, const char* errorBuffer);

}  // namespace engine::curl
