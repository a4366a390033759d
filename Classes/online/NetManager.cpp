/*
 * Posts a named cloud call through the shared HTTP client, setting its options anew before each
 * send, and passes the response on to onHttpRequestCompleted.
 */
#include "online/NetManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/system/Http.h"
#include "online/Deployment.h"

NetManager* NetManager::getInstance() {
    return &engine::service<NetManager>();
}

void NetManager::httpSend(const std::string& funName, const std::string& body, const CloudCallback& callback) {
    engine::logLine("=======================网络访问，funName=%s----data=%s", funName.c_str(), body.c_str());
    // The client is shared, and others set longer time-outs.
    engine::HttpClient& client = engine::httpClient();
    client.options.connectTimeoutSeconds = kTimeoutSeconds;
    client.options.readTimeoutSeconds = kTimeoutSeconds;
    client.options.caFile = deployment().caFile;
    // The lambda copies body and callback because both parameters are references that may be gone
    // when the response arrives.
    client.send(
        {.method = engine::HttpMethod::Post, .url = urlOf(funName), .headers = headerLines(), .body = body},
        [body, callback](const engine::HttpResponse& response) { onHttpRequestCompleted(response, body, callback); });
}
