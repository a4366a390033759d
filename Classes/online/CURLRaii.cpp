/*
 * Carries out one HTTP request with libcurl and writes the reply straight into a
 * CustomHttpResponse. init copies the request into members, builds the header list and points
 * libcurl at the response's two byte vectors; perform then runs the transfer and judges how it
 * ended. init must have returned true before perform is called, and both leave their failure text
 * in m_error.
 */
#include "online/CURLRaii.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/system/Curl.h"

namespace customNetwork {
namespace {

std::optional<engine::HttpMethod> methodOf(CustomHttpRequest::Type type) {
    using Type = CustomHttpRequest::Type;
    switch (type) {
        case Type::Get: return engine::HttpMethod::Get;
        case Type::Post: return engine::HttpMethod::Post;
        case Type::Put: return engine::HttpMethod::Put;
        case Type::Delete: return engine::HttpMethod::Delete;
        case Type::Unset: break;
    }
    return std::nullopt;
}

// libcurl calls this once for each piece of the reply, so it appends. Returning anything but the
// full byte count would make libcurl abort the transfer.
size_t appendTo(char* bytes, size_t size, size_t count, void* target) {
    auto& bytesSoFar = *static_cast<std::vector<char>*>(target);
    bytesSoFar.insert(bytesSoFar.end(), bytes, bytes + size * count);
    return size * count;
}

}  // namespace

CURLRaii::CURLRaii() : m_handle(engine::curl::newHandle(), curl_easy_cleanup) {}

bool CURLRaii::init(const CustomHttpRequest& request, const engine::HttpOptions& options,
                    CustomHttpResponse& response) {
    const std::optional<engine::HttpMethod> method = methodOf(request.getRequestType());
    CURL* curl = m_handle.get();
    if (!curl || !method) {
        m_error = curl ? "the request has no type" : curl_easy_strerror(CURLE_FAILED_INIT);
        return false;
    }
    // libcurl keeps this pointer, so the buffer has to live as long as the handle does.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer.data());
    const char* data = request.getRequestData();
    // For an empty body the data pointer is null and the size 0, which makes an empty range.
    m_request = {
        .method = *method, .url = request.getUrl(), .body = std::string(data, data + request.getRequestDataSize())};
    engine::curl::setUp(curl, m_request, options);
    for (const std::string& line : request.getHeaders()) {
        // Null when libcurl is out of memory; the list stays as it was.
        curl_slist* longer = curl_slist_append(m_headers.get(), line.c_str());
        if (!longer) {
            m_error = curl_easy_strerror(CURLE_OUT_OF_MEMORY);
            return false;
        }
        // Appending returns the head of the list, which is new only for the first line. Resetting
        // to the pointer already held would free the list still in use.
        if (longer != m_headers.get()) m_headers.reset(longer);
    }
    // libcurl does not copy the list, so m_headers must keep it until the transfer is over.
    if (m_headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, m_headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, response.getResponseData());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, response.getResponseHeader());
    return true;
}

bool CURLRaii::perform(CustomHttpResponse& response, const std::stop_token& stop) {
    const CURLcode result = engine::curl::transfer(m_handle.get(), stop);
    engine::curl::Ending ending = engine::curl::endingOf(m_handle.get(), result, m_errorBuffer.data());
    m_error = std::move(ending.error);
    // A status that came before the transfer broke off is not the reply's.
    if (ending.complete) response.setResponseCode(ending.status);
    // libcurl's own failures speak for themselves; a reply that came whole and was refused is worth a line.
    if (result == CURLE_OK && !ending.succeeded) engine::logLine("Curl curl_easy_getinfo failed: %s", m_error.c_str());
    return ending.succeeded;
}

}  // namespace customNetwork
