#pragma once

#include <curl/curl.h>

namespace engine {

// Keeps a libcurl transfer to http and https, all that the game speaks. Left alone, libcurl copies a local file for a
// file:// address and knows a score of other schemes.
void speakOnlyHttp(CURL* curl);

}  // namespace engine
