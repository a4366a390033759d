#pragma once

#include <atomic>
#include <string>

#include "online/platBridge.h"
#include "platform/TaskThread.h"

// Plays the app's Java side on a desktop, from a thread of its own as the real one does: a store in which no money
// moves, and a sample social account. What would open another app is only logged.
class SandboxJavaSide : public JavaSide {
public:
    struct Options {
        std::string deviceId;
        std::string downloadUrl;
        std::string picturesUrl;  // Where <social id>.png is served; empty for no pictures.
    };

    // Connects to the bridge. The game knows the app and the device when this returns.
    explicit SandboxJavaSide(Options options);
    ~SandboxJavaSide() override;

    void postMsgFromC(int id, const std::string& payload) override;

    void refusePurchases(bool refuse) { m_refusePurchases = refuse; }
    void refuseLogins(bool refuse) { m_refuseLogins = refuse; }

private:
    void introduce();
    void handle(int id, const std::string& payload);
    void sell(const std::string& request);
    void logIn();
    void logOut();
    void invite(const std::string& request) const;
    template <class People>
    std::string describe(const People& people) const;

    const Options m_options;
    const std::string m_loginMarker;  // A file that exists while the account is connected.
    std::atomic<bool> m_refusePurchases = false;
    std::atomic<bool> m_refuseLogins = false;
    bool m_loggedIn = false;
    TaskThread m_thread;  // Last, so that it finishes first.
};
