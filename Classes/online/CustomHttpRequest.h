#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace customNetwork {

class CustomHttpClient;
class CustomHttpResponse;

// What to send and whom to tell.
class CustomHttpRequest : public engine::Object {
public:
    enum class Type { Get, Post, Put, Delete, Unset };
    using Callback = std::function<void(CustomHttpClient*, CustomHttpResponse*)>;

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }

    void setUrl(const char* url) { m_url = url; }
    const char* getUrl() const { return m_url.c_str(); }

    void setRequestData(const char* data, size_t length) { m_data.assign(data, data + length); }
    // Null when there is no body.
    const char* getRequestData() const { return m_data.empty() ? nullptr : m_data.data(); }
    size_t getRequestDataSize() const { return m_data.size(); }

    // Whole lines, sent in this order exactly as given.
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    std::vector<std::string> getHeaders() const { return m_headers; }

    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    const Callback& getCallback() const { return m_callback; }

    // The caller's own; the client neither reads nor frees it.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    const char* getTag() const { return m_tag.c_str(); }

private:
    Type m_type = Type::Unset;
    std::string m_url;
    std::vector<char> m_data;
    std::vector<std::string> m_headers;
    Callback m_callback;
    void* m_userData = nullptr;
    std::string m_tag;
};

}  // namespace customNetwork
