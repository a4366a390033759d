/*
 * Checks how ZYL_App passes notifications to listeners, and how ZYL_Singleton starts its instance.
 * A post is either delivered within the call or queued until the app's pump runs, which the tests
 * bring about by letting time pass. Listeners add what they hear to one list, so its order is the
 * order of delivery. The tests change the listeners in the middle of a delivery and post from a
 * second thread, so the app's lists must stand both.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "ZYLILE/core/ZYL_App.h"
#include "tests/support/BareEngine.h"
#include "tests/support/HeardNotifications.h"

using testing::ElementsAre;

namespace {

struct Listener : engine::Object {
    // The hook runs while the object is being destroyed, so it can tell when the app and the test
    // have both let go.
    ~Listener() override {
        if (onGone) onGone();
    }
    void hear(const std::string& data) { onHeard(data); }

    std::function<void(const std::string&)> onHeard;
    std::function<void()> onGone;
};

class Notifications : public testing::Test, public BareEngine {
protected:
    Notifications() { app.start(); }

    // It notes what it hears as its letter and the data, and then runs `then`.
    engine::Ptr<Listener> listen(
        const std::string& name, char letter, const std::function<void()>& then = [] {}) {
        auto listener = engine::makePtr<Listener>();
        listener->onHeard = [this, letter, then](const std::string& data) {
            heard.push_back(letter + data);
            then();
        };
        // The handler must be set before this point, as calling an empty std::function throws.
        app.addNotifyListener(name, listener.get(), &Listener::hear);
        return listener;
    }

    ZYL_App& app = *ZYL_App::getInstance();
    std::vector<std::string> heard;
};

TEST_F(Notifications, TheNewestListenerHearsFirstAndQueuedPostsWaitForThePump) {
    const auto a = listen("x", 'a');
    const auto b = listen("x", 'b');
    // This listener posts while the queue is being worked through. Its "4" is left for a later run
    // of the pump, so a handler that posts again cannot keep one run going forever.
    const auto c = listen("y", 'c', [this] { app.postNotify("x", "4", false); });
    app.postNotify("y", "1", false);
    app.postNotify("x", "2", false);
    app.postNotify("x", "3", true);
    // The immediate post overtakes the two that were queued before it.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("b3", "a3"));
    wait(0.15);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("c1", "b2", "a2"));
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre());
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre("b4", "a4"));
}

TEST_F(Notifications, HandlersMayAddAndRemoveListeners) {
    engine::Ptr<Listener> added;
    const auto a = listen("x", 'a');
    const auto b = listen("x", 'b');
    // Declared before its handler, so that the handler can refer to its own listener.
    engine::Ptr<Listener> c;
    c = listen("x", 'c', [&] {
        // The exchanged Ptr lives only to the end of this statement. After it the test no longer
        // holds the listener whose handler is still running, so the app has to.
        app.removeNotifyListener(std::exchange(c, nullptr).get());
        app.removeNotifyListener(b.get());
        added = listen("x", 'd');
    });
    app.postNotify("x", "1", true);
    app.postNotify("x", "2", true);
    app.removeNotifyListener("x");
    app.postNotify("x", "3", true);
    // In the first round b is removed before its turn and d is added too late to hear it, which
    // leaves c and a. In the second, d is the newest and comes first.
    EXPECT_THAT(heard, ElementsAre("c1", "a1", "d2", "a2"));
}

TEST_F(Notifications, AListenerThatNobodyElseHoldsDiesUnheard) {
    const auto kept = listen("x", 'a');
    // The returned Ptr is gone at the end of this statement, and being registered is not enough to
    // hear the later post. The hook calls back into the app, which must allow its lists to change
    // while a listener dies.
    listen("x", 'b')->onGone = [this] {
        heard.emplace_back("gone");
        app.removeNotifyListener("other");
    };
    app.postNotify("x", "1", false);
    wait(0.15);
    EXPECT_THAT(heard, ElementsAre("gone", "a1"));
}

// ThreadSanitizer also sees here whether a post touches the render thread's frame pool.
TEST_F(Notifications, PostsFromAnotherThreadArriveOnceAndInOrder) {
    constexpr int kPosts = 2000;
    HeardNotifications notifications{"x"};
    std::atomic<bool> posted = false;
    const std::jthread platform([&] {
        for (int i = 0; i < kPosts; ++i) {
            app.postNotify("x", std::to_string(i), false);
            // Written here and read by appInfo() in the loop below, so both threads use the
            // description at once.
            app.setDescription({.m_strVersion = std::to_string(i)}, {});
        }
        posted = true;
    });
    while (!posted) {
        // Creating a node uses the frame pool of this thread while the other one posts.
        engine::make<engine::Node>();
        engine.step(0.2f);
        app.appInfo();
    }
    // The flag is set after the last post, so by now everything is queued and one more run of the
    // pump delivers the rest.
    wait(0.25);

    std::vector<std::string> expected;
    for (int i = 0; i < kPosts; ++i) expected.push_back("x:" + std::to_string(i));
    EXPECT_EQ(notifications.take(), expected);
}

struct Reluctant : ZYL_Singleton<Reluctant> {
    static inline bool willing = false;
    // Asking for the instance during its own start must return this very object. Starting another
    // one would never come to an end.
    bool onInit() override { return getInstance() == this && willing; }
};

TEST(Singleton, IsTriedAgainUntilItStartsAndMayAskForItselfMeanwhile) {
    const BareEngine game;
    Reluctant::willing = false;
    // A failed start gives null and is not remembered, so the call after the change tries again.
    EXPECT_EQ(Reluctant::getInstance(), nullptr);
    Reluctant::willing = true;
    const Reluctant* instance = Reluctant::getInstance();
    EXPECT_NE(instance, nullptr);
    EXPECT_EQ(Reluctant::getInstance(), instance);
}

}  // namespace
