#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/system/Http.h"
#include "online/CustomHttpResponse.h"

namespace customNetwork {

// The libcurl handle and header list of one request. Both end with it, so no handle, connection or header list
// outlives the request. Any thread, one at a time.
class CURLRaii {
public:
    CURLRaii();
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    // Sets the request up on the handle, with the response's body and header bytes as where the reply goes; the
    // response must outlive perform. False when there is no handle or the request has no type.
    bool init(const CustomHttpRequest& request, const engine::HttpOptions& options, CustomHttpResponse& response);
    // Runs the transfer and reads the status into the response. True only for a status from 200 to 299. A stop
    // that is requested ends it at once.
    bool perform(CustomHttpResponse& response, const std::stop_token& stop);
    // What went wrong last; libcurl's own words where it gave any.
    const std::string& error() const { return m_error; }

private:
    std::string m_error;
    std::array<char, CURL_ERROR_SIZE> m_errorBuffer{};
    engine::HttpRequest m_request;  // libcurl reads the body from here as it sends.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    // Last, so that it goes before what it points to.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle;
};

}  // namespace customNetwork
