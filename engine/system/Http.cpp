/*
 * Runs HTTP transfers with libcurl off the render thread and hands the replies back on it. prepare
 * stores the callback under a new id and makes a Job, which goes either to the single queue thread
 * or to a thread of its own, where performHttp blocks until the transfer ends. The response is
 * then posted to the render thread with the id, by which deliver finds the callback. The callbacks
 * themselves stay on the render thread, so their map needs no lock; the mutex guards the queue.
 */
#include "engine/system/Http.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/HandOver.h"
#include "engine/core/Service.h"
#include "engine/system/Curl.h"

namespace engine {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Must return the whole byte count: libcurl takes a smaller number as a write error and ends the
// transfer.
size_t appendTo(char* bytes, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

HeaderList headerList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

}  // namespace

HttpResponse performHttp(const HttpRequest& request, const HttpOptions& options, const std::stop_token& stop) {
    HttpResponse response{.tag = request.tag};
    std::array<char, CURL_ERROR_SIZE> details{};
    const HeaderList headers = headerList(request.headers);
    // Declared after the error buffer and the header list, so that the handle, which points at
    // both, is cleaned up before they go.
    const Easy easy(curl::newHandle(), curl_easy_cleanup);

    CURLcode result = CURLE_FAILED_INIT;
    if (CURL* curl = easy.get()) {
        curl::setUp(curl, request, options);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, details.data());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendTo);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
        result = curl::transfer(curl, stop);
    }

    curl::Ending ending = curl::endingOf(easy.get(), result, details.data());
    response.succeeded = ending.succeeded;
    response.status = ending.status;
    response.error = std::move(ending.error);
    return response;
}

class HttpClient::Workers : public std::enable_shared_from_this<Workers> {
public:
    struct Job {
        uint64_t id = 0;
        HttpRequest request;
        HttpOptions options;
        std::weak_ptr<Workers> owner;  // Locked on the render thread only.
        PendingWork pending;
    };

    // Without this the futures in immediate_, which block until their task ends, would wait for
    // whole transfers. worker_ needs no such call, as a jthread asks its own thread to stop.
    ~Workers() { stopImmediate_.request_stop(); }

    Job prepare(HttpRequest request, const HttpOptions& settings, Callback callback) {
        callbacks_[++lastId_] = std::move(callback);
        return {lastId_, std::move(request), settings, weak_from_this(), beginPendingWork()};
    }

    void enqueue(Job job) {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { serveQueue(stop); });
        queued_.notify_one();
    }

    void startNow(Job job) {
        using namespace std::chrono_literals;
        // Only finished tasks are dropped: destroying the future of a running one would block the
        // render thread.
        immediate_.remove_if([](const auto& task) { return task.wait_for(0s) == std::future_status::ready; });
        immediate_.push_back(std::async(std::launch::async, perform, std::move(job), stopImmediate_.get_token()));
    }

private:
    static void perform(Job job, const std::stop_token& stop) {
        postToRenderThread([owner = job.owner, id = job.id, response = performHttp(job.request, job.options, stop)] {
            // Locking this on a worker could leave that thread with the last reference, and
            // ~Workers would then join the thread it runs on.
            if (const auto workers = owner.lock()) workers->deliver(id, response);
        });
        job.pending.reset();
    }

    void serveQueue(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // The wait also returns true when a stop comes while jobs are queued, hence the second
        // test; those jobs are dropped.
        while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Unlocked for the transfer, or enqueue would hold up the render thread until it
            // ended.
            lock.unlock();
            perform(std::move(job), stop);
            lock.lock();
        }
    }

    void deliver(uint64_t id, const HttpResponse& response) {
        // Taken out before the call, so it runs at most once and may itself send requests.
        const auto entry = callbacks_.extract(id);
        if (entry && entry.mapped()) entry.mapped()(response);
    }

    std::map<uint64_t, Callback> callbacks_;
    uint64_t lastId_ = 0;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<Job> queue_;
    std::stop_source stopImmediate_;
    // Last, so that the threads have ended before anything they use goes.
    std::list<std::future<void>> immediate_;
    std::jthread worker_;
};

HttpClient::HttpClient() : workers_(std::make_shared<Workers>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    workers_->enqueue(workers_->prepare(std::move(request), options, std::move(callback)));
}

void HttpClient::sendImmediately(HttpRequest request, Callback callback) {
    workers_->startNow(workers_->prepare(std::move(request), options, std::move(callback)));
}

HttpClient& httpClient() {
    return service<HttpClient>();
}

}  // namespace engine
