#include <curl/curl.h>

#include <thread>
#include <vector>

#include "ZYLILE/network/ZYL_Network.h"
#include "ZYLILE/storage/ZYL_File.h"
#include "engine/core/HandOver.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/system/Curl.h"

namespace ZYL_Network {
namespace {

constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 5;

// One download and its thread. The callbacks are called and destroyed on the render thread only.
class Downloading_Info : public engine::Object {
public:
    Downloading_Info(Download_Info info, CompleteCallback onComplete, ProgressCallback onProgress, int id)
        : m_info(std::move(info)), m_onComplete(std::move(onComplete)), m_onProgress(std::move(onProgress)), m_id(id) {}

    // Render thread.
    void onDownload();
    void abandon();

private:
    void doRelease();

    // Transfer thread.
    void doDownload();
    CURLcode transfer();
    void onProgress(double downloaded, double total);
    void onComplete() { onError(CURLE_OK); }
    void onError(CURLcode code);
    static size_t write(const char* bytes, size_t size, size_t count, void* download);
    static int Http_download_progressFunc(void* download, curl_off_t total, curl_off_t downloaded, curl_off_t,
                                          curl_off_t);

    const Download_Info m_info;
    CompleteCallback m_onComplete;
    ProgressCallback m_onProgress;
    const int m_id;
    ZYL_File m_file;
    curl_off_t m_downloaded = 0;
    std::atomic<bool> m_abandoned = false;
    std::thread m_thread;
};

// Holds the running downloads, so that none of their threads outlives the engine.
struct Downloads {
    ~Downloads() {
        for (Downloading_Info* download : running) download->abandon();
    }

    std::vector<engine::Ptr<Downloading_Info>> running;
};

void Downloading_Info::onDownload() {
    engine::service<Downloads>().running.emplace_back(this);
    m_thread = std::thread([this, work = engine::beginPendingWork()] { doDownload(); });
}

void Downloading_Info::abandon() {
    m_abandoned = true;
    m_thread.join();
    m_onComplete = nullptr;
    m_onProgress = nullptr;
}

void Downloading_Info::doRelease() {
    m_thread.join();
    std::erase(engine::service<Downloads>().running, this);
}

void Downloading_Info::doDownload() {
    m_file = ZYL_File(m_info.filePath, "wb");
    if (!m_file) {
        engine::logLine("can not create file %s", m_info.filePath.c_str());
        onError(CURLE_WRITE_ERROR);
        return;
    }
    const CURLcode code = transfer();
    const bool stored = m_file.close();
    if (code == CURLE_OK && stored) {
        onComplete();
    } else {
        onError(code == CURLE_OK ? CURLE_WRITE_ERROR : code);
    }
}

CURLcode Downloading_Info::transfer() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(engine::curl::newHandle(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) {
        engine::logLine("can not init curl");
        return CURLE_FAILED_INIT;
    }
    curl_easy_setopt(curl, CURLOPT_URL, m_info.url.c_str());
    engine::speakOnlyHttp(curl);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Http_download_progressFunc);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    const CURLcode code = curl_easy_perform(curl);

    // A redirect is no error to libcurl, but its body is not the file.
    const bool refused = code == CURLE_OK && !engine::curl::endingOf(curl, code, nullptr).succeeded;
    return refused ? CURLE_HTTP_RETURNED_ERROR : code;
}

size_t Downloading_Info::write(const char* bytes, size_t size, size_t count, void* download) {
    return std::fwrite(bytes, size, count, static_cast<Downloading_Info*>(download)->m_file.get());
}

int Downloading_Info::Http_download_progressFunc(void* download, curl_off_t total, curl_off_t downloaded, curl_off_t,
                                                 curl_off_t) {
    auto& self = *static_cast<Downloading_Info*>(download);
    if (std::exchange(self.m_downloaded, downloaded) != downloaded) {
        self.onProgress(static_cast<double>(downloaded), static_cast<double>(total));
    }
    return self.m_abandoned ? 1 : 0;
}

void Downloading_Info::onProgress(double downloaded, double total) {
    engine::postToRenderThread([self = engine::Ptr(this), downloaded, total] {
        if (self->m_onProgress) self->m_onProgress(self->m_id, downloaded, total);
    });
}

void Downloading_Info::onError(CURLcode code) {
    engine::postToRenderThread([self = engine::Ptr(this), code] {
        if (self->m_abandoned) return;
        if (self->m_onComplete) self->m_onComplete(self->m_id, code);
        self->doRelease();
    });
}

}  // namespace

bool Http_download(const Download_Info& info, CompleteCallback onComplete, ProgressCallback onProgress, int id) {
    engine::makePtr<Downloading_Info>(info, std::move(onComplete), std::move(onProgress), id)->onDownload();
    return true;
}

}  // namespace ZYL_Network
