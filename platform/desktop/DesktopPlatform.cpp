#include "platform/desktop/DesktopPlatform.h"

#include <fmt/format.h>

#include <fstream>

#include "ZYLILE/core/GameModel.h"
#include "backend/LocalBackend.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "online/BaseDefine.h"
#include "online/talkData.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/desktop/DeploymentFile.h"
#include "platform/desktop/SandboxJavaSide.h"
#include "shell/ui.h"

namespace {

constexpr size_t kDeviceIdDigits = 32;

std::string writable(const char* name) {
    return engine::files::writableFolder() + name;
}

// Keeps one id across runs. A missing file leaves the text empty, which fails the length check
// just as a damaged id does, and a new id is then made and saved.
std::string loadDeviceId() {
    const std::string path = writable("device-id");
    std::string id;
    std::ifstream(path) >> id;
    if (id.size() != kDeviceIdDigits || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        id = backend::randomHex(kDeviceIdDigits);
        std::ofstream(path) << id << '\n';
    }
    return id;
}

// The loading scene has not read the configuration yet.
int readChannel() {
    GameModel model;
    model.loadGameCfg(0, 0);
    return model.m_nNetChannelID;
}

}  // namespace

DesktopPlatform::DesktopPlatform() {
    const DeploymentFile settings = DeploymentFile::read(writable("deployment.json"));
    deployment() = settings.game;
    // A host in the settings means the game talks to that backend, so m_backend stays null.
    if (!settings.namesBackend()) startLocalBackend();

    const std::string deviceId = loadDeviceId();
    m_javaSide = std::make_unique<SandboxJavaSide>(SandboxJavaSide::Options{
        .deviceId = deviceId,
        .downloadUrl = settings.downloadUrl,
        .picturesUrl = m_backend ? m_backend->picturesUrl() : "",
    });
    m_analytics = std::make_unique<AnalyticsFile>(writable("analytics.jsonl"), deviceId);
    // The SDK is handed over as a raw pointer that this object still owns. Being the last step, it
    // leaves no dangling pointer behind if an earlier one throws.
    talkData::getInstance()->setSdk(m_analytics.get());
}

DesktopPlatform::~DesktopPlatform() {
    // Must come before the members are destroyed, or talkData would keep a pointer to a dead
    // AnalyticsFile.
    talkData::getInstance()->setSdk(nullptr);
}

void DesktopPlatform::startLocalBackend() {
    const int channel = readChannel();
    try {
        m_backend = std::make_unique<backend::LocalBackend>(backend::LocalBackend::Options{
            .folder = writable("backend"),
            .pictures = engine::files::fullPath("portraits"),
            .tls = channel != BaseDefine::kTestChannel,
        });
    } catch (const std::runtime_error& error) {
        tellPlayer(
            fmt::format("Friends and gifts are off until the next start. Check that {} can be written to and "
                        "that the disk is not full ({}).",
                        writable("backend"), error.what()));
        // The game goes on without a backend: m_backend is still null and the deployment settings
        // are untouched.
        return;
    }
    if (const auto& kept = m_backend->damagedDatabase(); !kept.empty()) {
        tellPlayer("The list of friends and gifts was damaged, so a new one has begun. The old file is kept as " +
                   kept.string());
    }
    Deployment& settings = deployment();
    // Both hosts lead to the one local server, and the credentials are filed under the channel
    // from the game's own configuration, which also decided on TLS above.
    settings.testHost = settings.backendHost = m_backend->host();
    settings.keys[channel] = {m_backend->credentials().appId, m_backend->credentials().apiKey};
    settings.caFile = m_backend->certificateFile();
}

backend::LocalBackend& DesktopPlatform::localBackend() {
    // m_backend is null when the settings name a host, and also after a local start that failed.
    if (!m_backend) throw std::logic_error("there is no local backend");
    return *m_backend;
}

JavaSide& DesktopPlatform::javaSide() {
    return *m_javaSide;
}

void DesktopPlatform::refusePurchases(bool refuse) {
    m_javaSide->refusePurchases(refuse);
}

void DesktopPlatform::refuseLogins(bool refuse) {
    m_javaSide->refuseLogins(refuse);
}

void DesktopPlatform::setBackendUp(bool up) {
    if (up) {
        localBackend().start();
    } else {
        localBackend().stop();
    }
}

void DesktopPlatform::setVersionReply(const backend::VersionReply& reply) {
    localBackend().setVersionReply(reply);
}
