#include "engine/system/Curl.h"

namespace engine {

void speakOnlyHttp(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "none");  // Or a bare word would be looked up as a host.
}

}  // namespace engine
