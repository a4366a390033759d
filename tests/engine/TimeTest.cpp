/*
 * Pins down to the frame when timers, updates, actions and scene changes happen, at 60 frames a
 * second. A probe node records a character and a frame number for each call, and a hook in it lets
 * a test pause, cancel or remove things from inside the callback. Because the tests step the
 * frames themselves, the expected values are exact frame counts. They also cover what happens to
 * pending work when a node is outside the scene or the app is suspended.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Actions.h"
#include "tests/support/BareEngine.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Notes what is called, and in which frame.
class Probe : public Node {
public:
    void first() { note('1'); }
    void second(float) { note('2'); }
    void update(float) override { note('u'); }

    std::string calls;
    std::vector<int> frames;
    std::function<void()> onCall;
    bool* destroyed = nullptr;

    ~Probe() override {
        if (destroyed) *destroyed = true;
    }

private:
    void note(char call) {
        // The hook runs before the call is recorded, so during the first call the hook still sees
        // an empty string.
        if (onCall) onCall();
        calls += call;
        // Counted from the probe's creation: the first frame stepped after it is 1.
        frames.push_back(static_cast<int>(scheduler().frame() - born_));
    }

    uint64_t born_ = scheduler().frame();
};

class Time : public testing::Test, public BareEngine {
protected:
    Ptr<Probe> probe = scene().addChild(make<Probe>());
};

TEST_F(Time, RepeatCountMeansOneCallMoreAndTheRemainderIsCarried) {
    // Calls fall due after 1.5, 3, 4.5 and 6 frames and happen in the first frame that reaches
    // them: 2, 3, 5 and 6. Dropping the remainder would give 2, 4, 6 and 8.
    probe->every(0.025f, &Probe::first, 3);  // A frame and a half.
    frames(20);
    EXPECT_THAT(probe->frames, ElementsAre(2, 3, 5, 6));
    EXPECT_FALSE(probe->isScheduled(&Probe::first));
}

TEST_F(Time, TimersFireOnceAFrameInSchedulingOrderAndAreNeverDoubled) {
    probe->every(0.001f, &Probe::second);
    probe->every(0.001f, &Probe::first);
    // Scheduling the same method again must leave one timer, in its old place behind the other.
    probe->every(0.001f, &Probe::first);
    frames(2);
    EXPECT_EQ(probe->calls, "2121");
}

TEST_F(Time, ACallbackMayCancelItselfAndWhatItSchedulesStartsNextFrame) {
    probe->onCall = [&] {
        probe->cancel(&Probe::first);
        // Runs in the first call only, as the record is empty just then. The new timer has no
        // delay, yet must wait for frame 2.
        if (probe->calls.empty()) probe->once(0, &Probe::second);
    };
    probe->every(0, &Probe::first);
    frames(5);
    EXPECT_EQ(probe->calls, "12");
    EXPECT_THAT(probe->frames, ElementsAre(1, 2));
}

TEST_F(Time, PausingStopsTheRestOfThatFrameButNotTheChildren) {
    Probe* child = probe->addChild(make<Probe>());
    probe->onCall = [&] { probe->pause(); };
    probe->once(0, &Probe::first);
    // Due in the same frame as the first timer, whose callback pauses the node; it is held back,
    // not lost, and fires after the resume.
    probe->once(0, &Probe::second);
    child->startUpdates();
    frames(3);
    EXPECT_EQ(probe->calls, "1");
    EXPECT_EQ(child->calls, "uuu");
    probe->resume();
    frames(1);
    EXPECT_EQ(probe->calls, "12");
}

TEST_F(Time, TimersAndActionsWaitForTheSceneAndRunWhileHidden) {
    const auto outside = makePtr<Probe>();
    outside->setVisible(false);
    outside->once(0.5f, &Probe::first);
    outside->run(act::moveTo(0.5f, {10, 0}));
    frames(60);
    EXPECT_EQ(outside->x(), 0);
    scene().addChild(outside.get());
    frames(30);
    // The 60 frames outside do not count towards the half second: 60 + 30 = 90.
    EXPECT_THAT(outside->frames, ElementsAre(90));
    EXPECT_EQ(outside->x(), 10);
}

TEST_F(Time, ANodeThatRemovesItselfOutlivesItsCallbackAndSilencesItsDescendants) {
    bool destroyed = false;
    const Ptr<Probe> grandchild = probe->addChild(make<Node>())->addChild(make<Probe>());
    Probe* leaver = probe;
    leaver->destroyed = &destroyed;
    leaver->onCall = [&] {
        leaver->removeFromParent();
        EXPECT_FALSE(destroyed);
    };
    leaver->once(0.1f, &Probe::first);
    grandchild->once(0.2f, &Probe::first);
    grandchild->run(act::moveBy(1, {60, 0}));
    // Drops the fixture's reference, so that removal from the parent gives up the last one the
    // test knows of. The raw pointer stays for the hook, which must find the node alive until its
    // callback is over.
    probe = nullptr;
    wait(0.1);
    EXPECT_TRUE(destroyed);

    const float reached = grandchild->x();
    // Back in the scene, the grandchild must stay still: leaving took away its timer and its
    // movement for good, unlike a node that has not yet entered, whose timers wait.
    scene().addChild(grandchild.get());
    wait(1);
    EXPECT_EQ(grandchild->calls, "");
    EXPECT_EQ(grandchild->x(), reached);
}

TEST_F(Time, OneActionRunsAgainAndOnSeveralNodes) {
    int ends = 0;
    // The parts last 3 x 0.11 and then 0.17, the longer of the two side by side, which makes 0.5 s
    // or 30 frames. They end in mid-frame, so rounding each up to whole frames would take 7 + 7 +
    // 7 + 11 = 32. One object runs on two nodes at once, so the runs must not disturb each other.
    const ActionPtr hop =
        act::sequence({act::repeat(act::moveBy(0.11f, {5, 0}), 3),
                       act::together({act::fadeOut(0.1f), act::scaleBy(0.17f, 2)}), act::call([&] { ++ends; })});
    Node* other = scene().addChild(make<Node>());
    probe->run(hop);
    other->run(hop);
    frames(29);
    EXPECT_EQ(ends, 0);
    frames(1);  // 0.5 s in all: no time is lost between the parts.
    EXPECT_EQ(ends, 2);
    probe->run(hop);
    wait(1);
    EXPECT_EQ(probe->x(), 30);
    // Scaling by 2 builds on the current scale, so two runs give 4.
    EXPECT_EQ(probe->scaleX(), 4);
    EXPECT_EQ(other->x(), 15);
    EXPECT_EQ(other->opacity(), 0);
}

TEST_F(Time, ASequenceEndsWhereItIsStoppedAndAnEmptyLoopDoesNotHang) {
    int loops = 0;
    // This loop takes no time, so it has to give way after one round per frame instead of spinning
    // inside the first.
    scene().run(act::forever(act::call([&] { ++loops; })));
    probe->run(act::sequence({act::call([&] { probe->stopAllActions(); }), act::hide()}));
    frames(3);
    EXPECT_TRUE(probe->isVisible());
    EXPECT_EQ(loops, 3);
}

TEST_F(Time, BlinkRestoresVisibilityEvenWhenCutShort) {
    probe->run(act::blink(1, 2));
    frames(2);
    EXPECT_FALSE(probe->isVisible());
    probe->stopAllActions();
    EXPECT_TRUE(probe->isVisible());
    probe->run(act::blink(1, 2));
    wait(1);
    EXPECT_TRUE(probe->isVisible());
}

TEST_F(Time, EveryEaseAndPathStaysFiniteAndEndsOnItsTarget) {
    const Vec2 end{100.1f, -7.3f};
    std::vector<ActionPtr> moves = {act::bezierTo(0.2f, {50, 90}, {0, 20}, end),
                                    act::splineThrough(0.2f, {{0, 0}, {30, 80}, end})};
    for (const Ease ease : {ease::in(0), ease::in(-50), ease::out(-1), ease::inOut(3), ease::elasticOut(0),
                            ease::elasticOut(0.16f), ease::sineInOut, ease::backOut}) {
        moves.push_back(act::moveTo(0.2f, end, ease));
    }
    for (const ActionPtr& move : moves) {
        probe->setPosition({});
        probe->run(move);
        while (probe->hasActions()) {
            frames(1);
            // A NaN fails this comparison too. The target is about 100 from the origin, so the
            // limit leaves room for curves that overshoot.
            ASSERT_LT(probe->position().length(), 200);
        }
        EXPECT_EQ(probe->position(), end);
    }
}

TEST_F(Time, TheSceneChangesAfterTheFrameAndAFadeChangesItHalfWay) {
    const Ptr<Scene> next = make<Scene>();
    probe->onCall = [&] {
        stage().showScene(next);
        EXPECT_TRUE(probe->isInScene());
    };
    probe->once(0, &Probe::first);
    frames(1);
    EXPECT_EQ(stage().runningScene(), next);
    EXPECT_FALSE(probe->isInScene());

    stage().showScene(make<Scene>(), 0.5f);
    // A fade of 0.5 s takes 30 frames and swaps the scenes at the 15th, so 14 frames still show
    // the old one.
    frames(14);
    EXPECT_EQ(stage().runningScene(), next);
    frames(1);
    EXPECT_NE(stage().runningScene(), next);
    EXPECT_TRUE(stage().isChangingScene());
    frames(15);
    EXPECT_FALSE(stage().isChangingScene());
}

TEST_F(Time, WhileSuspendedOnlyTheWallClockMoves) {
    probe->startUpdates();
    const int64_t start = wallClockMillis();
    stage().setSuspended(true);
    wait(2);
    EXPECT_EQ(probe->calls, "");
    EXPECT_NEAR(wallClockMillis() - start, 2000, 1);
}

// A timer that shows the wall clock catches up at once, and only one that is live.
TEST_F(Time, ResumingFiresTheTimersByTheClockOnceAndTheyThenWaitAWholeInterval) {
    probe->everyByTheClock(1, &Probe::first);
    probe->every(1, &Probe::second);
    const Ptr<Probe> paused = scene().addChild(make<Probe>());
    paused->everyByTheClock(1, &Probe::first);
    paused->pause();
    frames(30);
    stage().setSuspended(true);
    frames(120);
    stage().setSuspended(false);
    // No frame has run since the resume, so the call comes from the resume itself, and just once
    // although two seconds went by.
    EXPECT_EQ(probe->calls, "1");
    frames(30);
    // The plain timer did not count the suspension: 30 frames before it and 30 after make its
    // second. The clock timer began anew at the resume and needs 60 frames from there.
    EXPECT_EQ(probe->calls, "12");
    frames(29);
    EXPECT_EQ(probe->calls, "12");
    frames(1);
    EXPECT_EQ(probe->calls, "121");
    EXPECT_EQ(paused->calls, "");
}

}  // namespace
