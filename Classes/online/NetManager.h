#pragma once

#include "online/CloudCaller.h"

// Cloud calls over the engine's HTTP client: everything but payments.
class NetManager : public CloudCaller {
public:
    static NetManager* getInstance();

    void httpSend(const std::string& funName, const std::string& body, const CloudCallback& callback);
};
