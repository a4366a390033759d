/*
 * Runs HTTP requests on background threads and brings the responses back to the render thread.
 * send queues a job for one worker, which performs it, stores the response and posts a dispatch;
 * sendImmediate gives the job its own thread and posts the delivery directly. Each queue has its
 * own lock. The stop source m_quit ends it all: waiting, transfers under way, and deliveries
 * already posted.
 */
#include "online/CustomHttpClient.h"

#include "engine/core/Service.h"
#include "engine/system/Files.h"
#include "online/CURLRaii.h"

namespace customNetwork {
namespace {

struct ClientSlot {
    std::unique_ptr<CustomHttpClient> client;
};

std::unique_ptr<CustomHttpClient>& instance() {
    return engine::service<ClientSlot>().client;
}

}  // namespace

CustomHttpClient* CustomHttpClient::getInstance() {
    if (!instance()) instance() = std::make_unique<CustomHttpClient>();
    return instance().get();
}

void CustomHttpClient::destroyInstance() {
    instance().reset();
}

CustomHttpClient::~CustomHttpClient() {
    // Comes before the members are destroyed, because their destructors wait for the threads. The
    // stop wakes waitForJob and breaks off running transfers, so that wait is short.
    m_quit.request_stop();
}

void CustomHttpClient::enableCookies(const char* file) {
    m_options.cookieFile = file ? file : engine::files::writableFolder() + "cookieFile.txt";
}

bool CustomHttpClient::lazyInitThreadSemphore() {
    if (!m_worker.joinable()) m_worker = std::jthread([this] { networkThread(); });
    return true;
}

void CustomHttpClient::send(CustomHttpRequest* request) {
    lazyInitThreadSemphore();
    if (!request) return;
    const std::lock_guard lock(m_requestLock);
    m_requests.push_back({request, m_options});
    m_wakeUp.notify_one();
}

void CustomHttpClient::sendImmediate(CustomHttpRequest* request) {
    if (!request) return;
    // Destroying a future from std::async blocks until its thread ends. Only finished ones are
    // dropped, or the render thread would wait for a whole transfer.
    std::erase_if(m_immediateThreads, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_immediateThreads.push_back(
        std::async(std::launch::async, &CustomHttpClient::networkThreadAlone, this, Job{request, m_options}));
}

std::optional<CustomHttpClient::Job> CustomHttpClient::waitForJob() {
    std::unique_lock lock(m_requestLock);
    // Returns when a job arrives or a stop is requested, so the queue may still be empty
    // afterwards. The stop is checked first and leaves queued jobs unperformed.
    m_wakeUp.wait(lock, m_quit.get_token(), [this] { return !m_requests.empty(); });
    if (m_quit.stop_requested()) return std::nullopt;
    Job job = std::move(m_requests.front());
    m_requests.pop_front();
    return job;
}

void CustomHttpClient::networkThread() {
    while (std::optional<Job> job = waitForJob()) {
        engine::Ptr<CustomHttpResponse> response = process(*job);
        {
            const std::lock_guard lock(m_responseLock);
            m_responses.push_back(std::move(response));
        }
        // The client may be gone when this runs, so the lambda carries its own token, which stays
        // valid, and checks it before touching `this`. Each stored response gets one post, and
        // each post delivers at most one.
        engine::postToRenderThread([this, quit = m_quit.get_token()] {
            if (!quit.stop_requested()) dispatchResponseCallbacks();
        });
    }
}

void CustomHttpClient::networkThreadAlone(Job job) {
    // process runs while the capture is being built, so the transfer happens on this thread and
    // only the delivery is posted.
    engine::postToRenderThread([this, quit = m_quit.get_token(), response = process(job)] {
        if (!quit.stop_requested()) deliver(*response);
    });
}

engine::Ptr<CustomHttpResponse> CustomHttpClient::process(Job& job) {
    // Only the response keeps the request, so that its callback is destroyed on the render thread.
    const engine::Ptr<CustomHttpRequest> request = std::move(job.request);
    auto response = engine::makePtr<CustomHttpResponse>(request.get());
    CURLRaii curl;
    const bool succeeded = curl.init(*request, job.options, *response) && curl.perform(*response, m_quit.get_token());
    response->setSucceed(succeeded);
    response->setErrorBuffer(succeeded ? "" : curl.error().c_str());
    return response;
}

void CustomHttpClient::dispatchResponseCallbacks() {
    engine::Ptr<CustomHttpResponse> response;
    {
        const std::lock_guard lock(m_responseLock);
        if (m_responses.empty()) return;
        // Taken out under the lock but delivered after it is released, so a slow callback does not
        // hold up the worker.
        response = std::move(m_responses.front());
        m_responses.pop_front();
    }
    deliver(*response);
}

void CustomHttpClient::deliver(CustomHttpResponse& response) {
    if (const auto& callback = response.getHttpRequest()->getCallback()) callback(this, &response);
}

}  // namespace customNetwork
