#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/HandOver.h"
#include "engine/system/Http.h"
#include "online/CustomHttpResponse.h"

namespace customNetwork {

// Payments travel on a worker of their own, so that they never queue behind a slow picture or login.
// Call it on the render thread; callbacks run there too.
class CustomHttpClient {
public:
    static CustomHttpClient* getInstance();
    // Abandons every request, queued or under way, without a callback.
    static void destroyInstance();

    virtual ~CustomHttpClient();

    // A request takes a copy of these settings as it is sent.
    void setTimeoutForConnect(int seconds) { m_options.connectTimeoutSeconds = seconds; }
    int getTimeoutForConnect() const { return m_options.connectTimeoutSeconds; }
    // Bounds the whole transfer.
    void setTimeoutForRead(int seconds) { m_options.readTimeoutSeconds = seconds; }
    int getTimeoutForRead() const { return m_options.readTimeoutSeconds; }
    void setCaFile(const std::string& file) { m_options.caFile = file; }
    // Null picks a file in the writable folder.
    void enableCookies(const char* file);

    // Performed one at a time and delivered in the order sent.
    void send(CustomHttpRequest* request);
    // On a thread of its own, beside the queue.
    void sendImmediate(CustomHttpRequest* request);

    bool lazyInitThreadSemphore();
    // Delivers the oldest finished response, if there is one.
    void dispatchResponseCallbacks();

private:
    struct Job {
        engine::Ptr<CustomHttpRequest> request;
        engine::HttpOptions options;
        engine::PendingWork pending = engine::beginPendingWork();
    };

    void networkThread();
    void networkThreadAlone(Job job);
    std::optional<Job> waitForJob();
    engine::Ptr<CustomHttpResponse> process(Job& job);
    void deliver(CustomHttpResponse& response);

    engine::HttpOptions m_options;
    std::stop_source m_quit;

    std::mutex m_requestLock;
    std::condition_variable_any m_wakeUp;
    std::deque<Job> m_requests;

    std::mutex m_responseLock;
    std::deque<engine::Ptr<CustomHttpResponse>> m_responses;

    // Last, so that the threads are joined before what they use goes.
    std::vector<std::future<void>> m_immediateThreads;
    std::jthread m_worker;
};

}  // namespace customNetwork
