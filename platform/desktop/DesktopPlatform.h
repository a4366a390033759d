#pragma once

#include <memory>

#include "backend/CloudFunctions.h"

namespace backend {
class LocalBackend;
}
class AnalyticsFile;
class JavaSide;
class SandboxJavaSide;

// What a phone and the studio's servers give the game, on a desktop: the deployment settings, a backend, the Java
// side and analytics. Make it after the engine and before launch, and destroy it before the engine.
class DesktopPlatform {
public:
    // Throws std::runtime_error, in words for the player, when "deployment.json" is there but not usable.
    DesktopPlatform();
    ~DesktopPlatform();

    JavaSide& javaSide();
    void refusePurchases(bool refuse);
    void refuseLogins(bool refuse);

    // These two throw std::logic_error when the game is pointed at a real backend.
    void setBackendUp(bool up);
    void setVersionReply(const backend::VersionReply& reply);

private:
    void startLocalBackend();
    backend::LocalBackend& localBackend();

    std::unique_ptr<backend::LocalBackend> m_backend;
    std::unique_ptr<AnalyticsFile> m_analytics;
    std::unique_ptr<SandboxJavaSide> m_javaSide;
};
