/*
 * Moves sprites, armatures and actions along on the engine's stepped clock and checks what they
 * show after chosen times. The fixtures share an engine with an empty scene, a captured log and a
 * small sheet of three frames. Frame animations are read as a string of digits, armatures as a
 * story that their hooks write, and actions through the state of a node. Sprite sets live in a
 * manager under a number, so sprites of the same type share one set, and replacing it changes what
 * they show.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "ZYLILE/actions/GameAction_Helper.h"
#include "ZYLILE/actions/GameActions.h"
#include "ZYLILE/views/Game_UI_Armature.h"
#include "ZYLILE/views/ZYL_UI_FrameAni.h"
#include "ZYLILE/views/ZYL_UI_Helper.h"
#include "ZYLILE/views/ZYL_UI_Mgr_SpriteFrameSet.h"
#include "engine/assets/SkeletonLibrary.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/Button.h"
#include "tests/support/AssetFixtures.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

using engine::Node;
using engine::Vec2;
using Request = ZYL_UI_Ani_ArmatureInfo;
namespace act = engine::act;

namespace {

// The log comes before the engine among the bases, so it listens before the engine starts and
// until it is gone.
class Animation : public testing::Test, public LogCapture, public BareEngine {
protected:
    // The sheet has the frames "f01" to "f03".
    Animation() {
        using namespace fixtures;
        writeSheet(folder);
        folder.write("sheet.plist",
                     sheetXml(frameXml("f01", 0, 0, 40) + frameXml("f02", 20, 0, 40) + frameXml("f03", 40, 0, 40)));
    }
};

class FrameAnimation : public Animation {
protected:
    // The values are the positions of the statuses in the order in which fill() pushes them.
    enum Status { kWalk, kVanish, kLong };

    static bool fill(ZYL_UI_SpriteFrameSet* set) {
        ZYL_UI_SpriteFrameSet::addPlist("sheet.plist");
        // Asks for f00 to f03. The sheet has no f00, which is skipped, so item 0 is f01 and item 2
        // is f03.
        set->addFrame("f%02d", 0, 4);
        set->pushStatus({0, 1}, 0.25f, true);
        // Shows f02, then f01. There is no item 7, and the last frame, f03, stands in for it.
        set->pushStatus({1, 0, 7}, 0.25f, false);
        // 256 times item 0, a length that does not fit in one byte.
        set->pushStatus(std::vector<int>(256), 0.25f, false);
        return true;
    }

    ZYL_UI_FrameAni* addWalker() {
        auto* walker = scene().addChild(engine::create<ZYL_UI_FrameAni>());
        // The fill function runs when set 1 does not exist yet; a second walker takes the set that
        // is there.
        walker->setType(1, fill);
        return walker;
    }

    // Set 1 becomes one that loops over `count` frames from f`start`, last first.
    static void replaceSetOne(int start, int count) {
        auto replacement = std::make_unique<ZYL_UI_SpriteFrameSet>();
        replacement->setSetID(1);
        replacement->addFrame("f%02d", start, count);
        std::vector<int> frames(static_cast<size_t>(count));
        // Counts down to 0: a count of 2 gives the items 1, 0, so replaceSetOne(2, 2) shows f03
        // and then f02.
        std::ranges::generate(frames, [next = count]() mutable { return --next; });
        replacement->pushStatus(frames, 0.25f, true);
        ZYL_UI_Mgr_SpriteFrameSet::getInstance()->add(std::move(replacement));
    }

    // The last digit of the frame after each step, or "-" once the sprite has left.
    std::string film(const ZYL_UI_FrameAni& sprite, int steps, float seconds = 0.25f) {
        std::string digits;
        for (int i = 0; i < steps; ++i) {
            engine.step(seconds);
            // Reads the sprite even after it has left the scene, so a caller whose sprite may
            // leave must hold it in a Ptr.
            digits += sprite.parent() ? sprite.frameName().back() : '-';
        }
        return digits;
    }
};

TEST_F(FrameAnimation, LoopsAndWorksOffALongFrameItemByItem) {
    const ZYL_UI_FrameAni* walker = addWalker();
    EXPECT_EQ(walker->frameName(), "f01");
    // Two steps make up one item of 0.25 s, so the frame changes at the second step and wraps at
    // the fourth.
    EXPECT_EQ(film(*walker, 4, 0.125f), "1221");
    // A step moves on by at most one item and keeps the rest of the time. Here 0.75 s shows f02
    // and leaves 0.5 s. The tiny steps below use that up: 0.51 moves to f01, 0.26 moves to f02,
    // and the last 0.02 is too short for another change.
    EXPECT_EQ(film(*walker, 1, 0.75f), "2");
    EXPECT_EQ(film(*walker, 3, 0.01f), "122");
}

TEST_F(FrameAnimation, AStatusThatEndsHoldsItsLastFrameOrLeaves) {
    // The Ptr keeps the sprite alive for film() after it has left the scene.
    const engine::Ptr staying = addWalker();
    staying->changeStatus(kVanish);
    EXPECT_EQ(staying->frameName(), "f02");
    EXPECT_EQ(film(*staying, 4), "1333");

    const engine::Ptr leaving = addWalker();
    EXPECT_EQ(count("add frame:[f%02d] 0 - 4"), 1) << "the set is shared";
    leaving->setAutoReleaseAfterPlayEnd(true);
    leaving->changeStatus(kVanish);
    // The last item still gets its full 0.25 s; the sprite leaves at the step that ends it.
    EXPECT_EQ(film(*leaving, 3), "13-");

    staying->setAutoReleaseAfterPlayEnd(true);
    staying->changeStatus(kLong);
    EXPECT_EQ(film(*staying, 256), std::string(255, '1') + "-");
}

TEST_F(FrameAnimation, ASpriteStandsStillOnceItsSetIsGone) {
    const ZYL_UI_FrameAni* walker = addWalker();
    // The walker keeps showing f01, the frame it had when the set went.
    ZYL_UI_Mgr_SpriteFrameSet::getInstance()->cleanAll();
    EXPECT_EQ(film(*walker, 2), "11");
}

TEST_F(FrameAnimation, AReplacedSetTakesOnlyItsOwnFramesFromTheCache) {
    engine::FrameCache& cache = engine::frameCache();
    folder.write("game.plist", fixtures::sheetXml(fixtures::frameXml("red", 0, 0, 40)));
    ASSERT_TRUE(cache.addSheet("game.plist", "sheet.pvr.ccz"));
    const auto firstTwo = [](ZYL_UI_SpriteFrameSet* set) {
        ZYL_UI_SpriteFrameSet::addPlist("sheet.plist");
        set->addFrame("f%02d", 1, 2);
        set->pushStatus({0, 1}, 0.25f, true);
    };
    auto* walker = scene().addChild(engine::create<ZYL_UI_FrameAni>());
    walker->setTypeEx(1, firstTwo);

    // Dropping the old set takes f01 and f02 out of the cache, while f03 and the other sheet's
    // "red" stay.
    replaceSetOne(3, 1);
    EXPECT_NE(cache.find("red"), nullptr) << "another sheet";
    EXPECT_NE(cache.find("f03"), nullptr) << "a frame of the same sheet that the set did not take";
    EXPECT_EQ(cache.find("f01"), nullptr);

    auto* another = scene().addChild(engine::create<ZYL_UI_FrameAni>());
    another->setTypeEx(2, firstTwo);
    // Filling set 2 calls addPlist() again, which must bring back the f01 that has just been
    // removed.
    EXPECT_EQ(film(*another, 2), "21") << "its sheet loads again";
    EXPECT_EQ(film(*walker, 1), "3");
}

TEST_F(FrameAnimation, ASetReplacedByOneOfTheSameFramesLeavesThemToIt) {
    const ZYL_UI_FrameAni* walker = addWalker();
    // The new set takes f02 and f03 from the cache before add() drops the old one, so of the old
    // frames f01 alone may go.
    replaceSetOne(2, 2);

    EXPECT_EQ(engine::frameCache().find("f01"), nullptr) << "the old set's own";
    EXPECT_EQ(film(*walker, 2), "23");
    for (const char* name : {"f02", "f03"}) EXPECT_NE(engine::Sprite::fromFrame(name)->frame(), nullptr) << name;
    EXPECT_EQ(count("no loaded sheet has this frame"), 0);
}

// Two sets of the same sheet share its frames: one that is replaced leaves them to the other.
TEST_F(FrameAnimation, AReplacedSetLeavesTheFramesAnotherSetHolds) {
    addWalker();
    auto* other = scene().addChild(engine::create<ZYL_UI_FrameAni>());
    other->setType(2, fill);
    replaceSetOne(3, 1);

    for (const char* name : {"f01", "f02", "f03"}) EXPECT_NE(engine::Sprite::fromFrame(name)->frame(), nullptr) << name;
    EXPECT_EQ(count("no loaded sheet has this frame"), 0);
    EXPECT_EQ(film(*other, 2), "21");
}

TEST_F(FrameAnimation, OnlyAPatternWithOneIntegerReachesPrintf) {
    // A true result means that the pattern was accepted, not that a frame was found: no sheet here
    // has a frame named "0".
    ZYL_UI_SpriteFrameSet set;
    for (const char* pattern : {"%d", "100%%_%-3.2x.png"}) EXPECT_TRUE(set.addFrame(pattern, 0, 1)) << pattern;
    // Each of these would make printf do something other than print one int briefly. "%n" writes
    // through a pointer, "%*d" and "%2$d" reach for a second argument, "%999d" fills 999
    // characters, and the last one yields at least 255.
    const std::string refused[] = {"plain", "%",   "%%d",  "%s", "%n",    "%d%d",         "%d%",
                                   "%lld",  "%*d", "%2$d", "%f", "%999d", "%9999999999d", std::string(254, 'x') + "%d"};
    for (const std::string& pattern : refused) {
        EXPECT_FALSE(set.addFrame(pattern, 0, 1)) << pattern;
        EXPECT_FALSE(set.addFrameWithSpriteName(pattern, 0, 1)) << pattern;
    }
}

// Notes "<a" as movement a begins, "a>" as it ends and "." after the last.
struct Dancer : Game_UI_Armature {
    void onEvent_beginEachAni(const std::string& name) override { story += "<" + name; }
    void onEvent_endEachAni(const std::string& name) override {
        story += name + ">";
        // The request is emptied before it is played. Otherwise the end of the encore would ask
        // for it again, without end.
        if (const auto request = std::exchange(encore, {})) play(*request);
    }
    void onEvent_endLastAni(const std::string& /*name*/) override { story += "."; }

    std::string story;
    // Played from inside the hook that reports the first end, to test a queue that changes while
    // it is being worked off.
    std::optional<Request> encore;
};

class Armature : public Animation {
protected:
    Armature() {
        const auto movement = [](char name) {
            // Doubled braces come out of fmt as single ones, which gives a JSON object for a
            // movement of half a second without bones.
            return fmt::format(R"({{"name": "{}", "duration": 0.5, "loop": false, "bones": []}})", name);
        };
        const std::string data = fmt::format(R"({{"name": "dancer", "sheet": "sheet", "movements": [{}, {}, {}]}})",
                                             movement('a'), movement('b'), movement('c'));
        EXPECT_TRUE(engine::skeletonLibrary().load(folder.write("dancer.ExportJson", data)));
    }

    Dancer* addDancer() { return scene().addChild(engine::create<Dancer>("dancer")); }
};

TEST_F(Armature, PlaysItsQueueInTheOrderThatTheModesMake) {
    const auto request = [](const char* name, Request::PlayMode mode) {
        return Request{name, Request::kWithHooks, mode};
    };
    // Without further arguments a request has hooks and joins the end of the queue.
    const Request a{"a"};
    const Request b{"b"};
    // A cut movement has no "a>" in its story. kReplaceLast swaps the last entry, which is the
    // running movement if nothing waits behind it. kInterrupt starts the cut movement anew
    // afterwards, but in the last case a has already ended, so b follows. A plain request calls no
    // hooks, and the movement before it counts as the last. After a held or unknown movement b
    // never has its turn.
    const struct {
        std::vector<Request> requests;
        const char* story;
        std::optional<Request> encore{};
    } cases[] = {
        {{a, b}, "<aa><bb>."},
        {{a, b, request("c", Request::kReplaceAll)}, "<a<cc>."},
        {{a, b, request("c", Request::kReplaceLast)}, "<aa><cc>."},
        {{a, request("c", Request::kReplaceLast)}, "<a<cc>."},
        {{a, request("c", Request::kInterrupt)}, "<a<cc><aa>."},
        {{a, {"c", Request::kPlain}, b}, "<aa>.<bb>."},
        {{{"a", Request::kHold}, b}, ""},
        {{{"unknown"}, b}, ""},
        {{a, b}, "<aa><cc>.", request("c", Request::kReplaceAll)},
        {{a, b}, "<aa><cc><bb>.", request("c", Request::kInterrupt)},
    };
    for (const auto& c : cases) {
        Dancer* dancer = addDancer();
        dancer->encore = c.encore;
        for (const Request& next : c.requests) {
            dancer->play(next);
            // Each movement lasts 0.5 s, so the second and third requests arrive while the first
            // still plays.
            wait(0.1);
        }
        wait(2);
        EXPECT_EQ(dancer->story, c.story);
        EXPECT_FALSE(dancer->isPlaying()) << c.story;
    }
}

TEST_F(Armature, ItsSpeedMultipliesTheDuration) {
    Dancer* dancer = addDancer();
    dancer->play({"a"});
    EXPECT_EQ(ZYL_UI_Helper::getArmatureAniDuration(dancer, 60), 0.5f);
    dancer->setSpeed(2);
    // The time grows with the speed: 0.5 * 2 = 1. An argument of 0 in place of 60 gives 0.
    EXPECT_EQ(ZYL_UI_Helper::getArmatureAniDuration(dancer, 60), 1);
    EXPECT_EQ(ZYL_UI_Helper::getArmatureAniDuration(dancer, 0), 0);
}

TEST_F(Animation, ASpriteComesFromAFileAFrameOrNotAtAll) {
    ASSERT_TRUE(fixtures::halves(8, 8, {}, {}).savePng(folder / "dot.png"));
    engine::frameCache().addSheet("sheet.plist");
    // The index is also the source: an asset file, a frame of a loaded sheet, or a full path.
    const std::string names[] = {"dot.png", "f01", folder / "dot.png"};
    for (int source = 0; source < 3; ++source) {
        EXPECT_NE(ZYL_UI_Helper::createSprite(names[source], source), nullptr) << source;
        EXPECT_EQ(ZYL_UI_Helper::createSprite("missing", source), nullptr) << source;
    }
    // A raw file is not looked up among the assets, so the bare name that works for source 0 finds
    // nothing.
    EXPECT_EQ(ZYL_UI_Helper::createSprite("dot.png", ZYL_UI_Helper::kFromRawFile), nullptr);
    EXPECT_EQ(count("Invalid spriteFrameName: missing"), 1);
}

class Actions : public Animation {
protected:
    Node& node = *scene().addChild(engine::make<Node>());
};

TEST_F(Actions, BoxesMapBetweenANodeAndTheWorld) {
    node.setContentSize({50, 100});
    node.setScale(2);
    node.setPosition(10, 20);
    // The left edge is 10 + 0.25 * 50 * 2 = 35 and the lower one 20 + 0.25 * 100 * 2 = 70; half of
    // the doubled size is 50 by 100. The way back takes off the position and halves: (35 - 10) / 2
    // = 12.5.
    const engine::Rect middle = ZYL_UI_Helper::getNodeToWorldBox_lb_rt(&node, 0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_THAT(middle, testing::FieldsAre(35, 70, 50, 100));
    EXPECT_THAT(ZYL_UI_Helper::getWorldToNodeBox(&node, middle), testing::FieldsAre(12.5f, 25, 25, 50));
}

TEST_F(Actions, AShakeEndsWhereItBeganEvenWhenCutShort) {
    constexpr Vec2 kHome{300, 200};
    node.setPosition(kHome);
    const auto shake = act::sequence({act::wait(0.1f), GameAction_Shake2D::create(1, 10)});
    node.run(shake);
    wait(0.25);
    // At 0.25 s the shake has run for 0.15 s. The limit of 15 leaves room for 10 on both axes at
    // once, which is about 14.1.
    EXPECT_THAT((node.position() - kHome).length(), testing::AllOf(testing::Gt(0), testing::Lt(15)));
    node.stopAllActions();
    EXPECT_EQ(node.position(), kHome);
    // The same action runs a second time, so it must not carry over anything from the run that was
    // cut.
    node.run(shake);
    wait(1.2);
    EXPECT_EQ(node.position(), kHome);
}

TEST_F(Actions, AButtonIsLockedForTheDelayAndThenRaised) {
    auto* button = scene().addChild(engine::make<engine::Button>());
    // The delay takes its full second in the sequence, so the order changes as the button becomes
    // live again.
    button->run(act::sequence({GameAction_WidgetDelayTouch::create(1), GameAction_NodeSwitchZorder::create(9)}));
    wait(0.9);
    EXPECT_FALSE(button->isLive());
    EXPECT_EQ(button->zOrder(), 0);
    wait(0.2);
    EXPECT_TRUE(button->isLive());
    EXPECT_EQ(button->zOrder(), 9);
}

TEST_F(Actions, MotionsPassTheirPointsOnTime) {
    using Motion = GameAction_Helper;
    constexpr Vec2 kTo{400, 0};
    // The path reaches 100 after 1 s, waits 1 s before the next leg, then covers 300 in 2 s, so it
    // is at 250 halfway. With an ease rate of 2 half the time gives a quarter of the way, 100. The
    // three phases speed up to 200 per second, hold that and slow down: 100 + 200 + 100.
    const struct {
        const char* name;
        engine::ActionPtr motion;
        std::vector<float> xEverySecond;
    } cases[] = {
        {"velocity", Motion::create_ConstSpeedMotion_withVelocity({}, kTo, 200), {200, 400}},
        {"path", Motion::create_ConstSpeedMotion_withTime({}, {{100, 0}, kTo}, {1, 2}, {0, 1}), {100, 100, 250, 400}},
        {"ease rate of 2", Motion::create_AcceleratedMotion_withTime({}, kTo, 2, 192), {100, 400}},
        {"three phases", Motion::create_AutoMotion_withTime({}, kTo, 1, 1, 1), {100, 300, 400}},
        {"negative ease rate", Motion::create_AutoMotion_withTime({}, kTo, 2, 0, 2), {0, 200, 300, 400}},
    };
    for (const auto& c : cases) {
        node.setPosition({});
        node.run(c.motion);
        for (const float x : c.xEverySecond) {
            wait(1);
            EXPECT_NEAR(node.x(), x, 0.1) << c.name;
        }
        // The last listed second is also the end of the motion, so nothing may still be running.
        EXPECT_FALSE(node.hasActions()) << c.name;
    }

    // Null is returned for a speed that would need 400,000 seconds, for lists of unequal length
    // and for a first phase of no duration.
    EXPECT_FALSE(Motion::create_ConstSpeedMotion_withVelocity({}, kTo, 0.001f));
    EXPECT_FALSE(Motion::create_ConstSpeedMotion_withTime({}, {kTo}, {1}, {}));
    EXPECT_FALSE(Motion::create_AutoMotion_withTime({}, kTo, 0, 1, 1));
}

}  // namespace
