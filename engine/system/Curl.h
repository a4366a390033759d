#pragma once

#include <curl/curl.h>

#include <stop_token>

#include "engine/system/Http.h"

namespace engine {

// Keeps a libcurl transfer to http and https, all that the game speaks. Left alone, libcurl copies a local file for a
// file:// address and knows a score of other schemes.
void speakOnlyHttp(CURL* curl);

}  // namespace engine

// For code that owns a libcurl handle of its own and wants it to behave as the engine's transfers do.
namespace engine::curl {

// Null when libcurl cannot make one. The caller frees it with curl_easy_cleanup.
[[nodiscard]] CURL* newHandle();
// The method, body and address of the request, and the options. The header lines, the error buffer and where the
// reply goes are left to the caller.
void setUp(CURL* handle, const HttpRequest& request, const HttpOptions& options);
// Blocks until the transfer ends. When `stop` is requested it ends at once, as a failure.
[[nodiscard]] CURLcode transfer(CURL* handle, const std::stop_token& stop);

}  // namespace engine::curl
