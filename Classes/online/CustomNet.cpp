/*
 * Sends a cloud-function call as a POST through the shared CustomHttpClient and passes the outcome
 * to CloudCaller's common handling. httpSend returns once the request is queued; the reply is
 * repacked as an engine::HttpResponse when the client calls back.
 */
#include "online/CustomNet.h"

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Service.h"
#include "online/CustomHttpClient.h"
#include "online/Deployment.h"

using customNetwork::CustomHttpClient;
using customNetwork::CustomHttpRequest;
using customNetwork::CustomHttpResponse;

CustomNet* CustomNet::getInstance() {
    return &engine::service<CustomNet>();
}

void CustomNet::httpSend(const std::string& funName, const std::string& body, const CloudCallback& callback) {
    const auto request = engine::makePtr<CustomHttpRequest>();
    request->setRequestType(CustomHttpRequest::Type::Post);
    request->setUrl(urlOf(funName).c_str());
    request->setHeaders(headerLines());
    request->setRequestData(body.data(), body.size());
    // Both are captured by value, since httpSend has returned by the time this runs. The body is
    // needed again because a failed call hands it back to the caller.
    request->setResponseCallback([body, callback](CustomHttpClient*, CustomHttpResponse* response) {
        onHttpRequestCompleted({.succeeded = response->isSucceed(),
                                .status = response->getResponseCode(),
                                .body = ZYL_Helper::vc_to_string(response->getResponseData()),
                                .error = response->getErrorBuffer(),
                                .tag = response->getHttpRequest()->getTag()},
                               body, callback);
    });

    CustomHttpClient* client = CustomHttpClient::getInstance();
    // send copies the client's settings into the job, so they have to be set before it.
    client->setTimeoutForConnect(kTimeoutSeconds);
    client->setTimeoutForRead(kTimeoutSeconds);
    client->setCaFile(deployment().caFile);
    client->send(request);
}
