/*
 * Adds the sending of payment calls to the address and headers that CloudCaller holds.
 */
#pragma once

#include "online/CloudCaller.h"

// The payment calls, over customNetwork::CustomHttpClient.
class CustomNet : public CloudCaller {
public:
    static CustomNet* getInstance();

    void httpSend(const std::string& funName, const std::string& body, const CloudCallback& callback);
};
