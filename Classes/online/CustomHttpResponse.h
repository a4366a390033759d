/*
 * Collects the outcome of one request: status, body, header bytes and error text. The worker
 * thread fills it during the transfer, and the request's callback reads it later on the render
 * thread; it has no lock, so the two must not overlap.
 */
#pragma once

#include <string>
#include <vector>

#include "online/CustomHttpRequest.h"

namespace customNetwork {

// What came back.
class CustomHttpResponse : public engine::Object {
public:
    // Stays in place when the transfer breaks off before a complete reply.
    static constexpr int kNoStatus = -1;

    explicit CustomHttpResponse(CustomHttpRequest* request) : m_request(request) {}

    CustomHttpRequest* getHttpRequest() const { return m_request; }
    // The transfer worked and the status is from 200 to 299.
    bool isSucceed() const { return m_succeed; }
    int getResponseCode() const { return m_code; }
    std::vector<char>* getResponseData() { return &m_data; }
    // As received, status line included.
    std::vector<char>* getResponseHeader() { return &m_header; }
    const char* getErrorBuffer() const { return m_error.c_str(); }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(long code) { m_code = static_cast<int>(code); }
    void setErrorBuffer(const char* text) { m_error = text; }

private:
    // Keeps the request, and with it the callback, alive until the response goes.
    engine::Ptr<CustomHttpRequest> m_request;
    bool m_succeed = false;
    int m_code = kNoStatus;
    std::vector<char> m_data;
    std::vector<char> m_header;
    std::string m_error;
};

}  // namespace customNetwork
