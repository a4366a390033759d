#pragma once

#include <curl/curl.h>

#include <stop_token>

#include "engine/system/Http.h"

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
