/*
 * Lets the shell's visual effects run on simulated time and samples them at chosen moments: where
 * a sprite is, how many coins are moving, which frame is shown. Most tests add one effect to the
 * scene, advance it with wait() or frames(), and compare with a small tolerance. Sound is checked
 * through a hook that collects the files played. A picture that cannot be found fails the test in
 * TearDown() unless it is listed beforehand.
 */
#include <algorithm>

#include "engine/system/Audio.h"
#include "shell/RotateTest.h"
#include "shell/SpriteAnimation.h"
#include "shell/audio.h"
#include "shell/bubbleLayer.h"
#include "shell/circleBy.h"
#include "shell/freeBounsEffectLayer.h"
#include "shell/levelData.h"
#include "shell/moveSprite.h"
#include "shell/spurtCoinLayer.h"
#include "tests/shell/BareShell.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

namespace {

using Effects = BareShell;

// Half a unit of tolerance absorbs rounding; the actual position is printed on failure.
MATCHER_P(IsAt, place, "") {
    *result_listener << "(" << arg->x() << ", " << arg->y() << ")";
    return (arg->position() - place).length() < 0.5f;
}

// A resting coin lies at exactly y = 0, so any other height counts as flying.
int coinsInTheAir(const Node& layer) {
    return static_cast<int>(std::ranges::count_if(layer.children(), [](Node* coin) { return coin->y() != 0; }));
}

// Samples just before and just after the due time. With 0.8 seconds of flight the landing is due
// at 1.3: at 0.45 the star has not moved, at 1.25 nobody has been told, and at 1.40 the callback
// has come once. For moveNode2 the time grows with the distance, 0.6 seconds for 300 and 0.9 for
// 900.
TEST_F(Effects, AFlightLandsOnItsTargetOnTimeAndTellsItsOwnerOnce) {
    struct Case {
        void (moveSprite::*fly)(Vec2, Vec2, float);
        Vec2 to;
        double seconds;
    };
    constexpr Vec2 kFrom{100, 100};
    constexpr float kDelay = 0.5f;
    for (const Case& c : {Case{&moveSprite::moveNode1, kFrom, 0.8}, Case{&moveSprite::moveNode2, {400, 100}, 0.6},
                          Case{&moveSprite::moveNode2, {1000, 100}, 0.9}, Case{&moveSprite::moveNode3, {0, 0}, 1.1}}) {
        SCOPED_TRACE(c.seconds);
        int landings = 0;
        moveSprite* star = scene().addChild(moveSprite::create("expgold.png"));
        star->endCallback = [&](engine::Object*) { ++landings; };
        std::invoke(c.fly, star, kFrom, c.to, kDelay);
        wait(kDelay - 0.05);
        EXPECT_THAT(star, IsAt(kFrom));
        wait(c.seconds);
        EXPECT_EQ(landings, 0);
        wait(0.15);
        EXPECT_EQ(landings, 1);
        EXPECT_THAT(star, IsAt(c.to));
    }
}

TEST_F(Effects, ASecondBurstOfTheFountainWaitsForTheFirstCoinToLand) {
    spurtCoinLayer* fountain = scene().addChild(spurtCoinLayer::create());
    fountain->startSpurtCoin();
    frames(32);
    EXPECT_EQ(coinsInTheAir(*fountain), 10);
    // Asked for while the first ten coins fly, so the count must stay at 10 for now and reach 20
    // later.
    fountain->startSpurtCoin();
    wait(1);
    EXPECT_EQ(coinsInTheAir(*fountain), 10);
    wait(1.5);
    EXPECT_EQ(coinsInTheAir(*fountain), 20);
    wait(2);
    EXPECT_EQ(coinsInTheAir(*fountain), 0);
}

TEST_F(Effects, TheCoinRainReusesItsCoinsAndIsForgottenWhenItGoes) {
    freeBounsEffectLayer* rain = scene().addChild(freeBounsEffectLayer::create());
    EXPECT_EQ(freeBounsEffectLayer::getInstance(), rain);
    // The second round shows that the effect can be started again after a stop and settles at the
    // same number of coins.
    for (int round = 0; round < 2; ++round) {
        wait(10);
        EXPECT_NEAR(coinsInTheAir(*rain), 12, 1);
        rain->stopEffect();
        wait(1);
        EXPECT_EQ(coinsInTheAir(*rain), 0);
        rain->startEffect();
    }
    rain->removeFromParent();
    frames(1);
    EXPECT_EQ(freeBounsEffectLayer::getInstance(), nullptr);
}

TEST_F(Effects, ElevenBubblesKeepRisingFromTheBottom) {
    const bubbleLayer* bubbles = scene().addChild(bubbleLayer::create());
    // A minute is long enough for bubbles that were not reused to pile up or drift out of range.
    wait(60);
    EXPECT_EQ(bubbles->children().size(), 11u);
    for (const Node* bubble : bubbles->children()) EXPECT_LT(bubble->y(), 900);
}

TEST_F(Effects, LeavesGoWhenTheyHaveLanded) {
    const RotateTest* leaves = scene().addChild(engine::create<RotateTest>());
    // Leaves keep coming, so a steady count near 100 means that landed ones are removed.
    wait(15);
    EXPECT_NEAR(leaves->children().size(), 100, 2);
}

// One turn takes a second, that is 60 frames. After 15 it is a quarter round, at the right of the
// centre; after 60 it is back at the top, 50 above it.
TEST_F(Effects, ASpriteCirclesClockwiseFromTheTop) {
    const circleBy* moon = scene().addChild(circleBy::create("expgold.png", 1, {100, 100}, 50));
    frames(15);
    EXPECT_THAT(moon, IsAt(Vec2{150, 100}));
    frames(45);
    EXPECT_THAT(moon, IsAt(Vec2{100, 150}));
}

TEST_F(Effects, AFrameAnimationLoopsOverTheFramesThatExist) {
    // Six frames are asked for and the first three do not exist. They must be reported, yet the
    // loop runs over the other three.
    expectedBadAssets = {"reelexp_0.png", "reelexp_1.png", "reelexp_2.png"};
    const SpriteAnimation* animation = scene().addChild(SpriteAnimation::createAnimation("reelexp_", 6, 0.1f, true));
    EXPECT_FALSE(animation->hasPicture());
    // Three frames are about 0.05 seconds, so the samples fall in the middle of each 0.1 second
    // picture, not on the change.
    frames(3);
    for (const char* frame : {"reelexp_3.png", "reelexp_4.png", "reelexp_5.png", "reelexp_3.png"}) {
        EXPECT_EQ(animation->frameName(), frame);
        wait(0.1);
    }
}

TEST_F(Effects, SoundObeysThePlayersSwitches) {
    std::vector<std::string> played;
    engine::audio().onEffect = [&](const std::string& file) { played.push_back(file); };
    // Off comes first, so the single click in the list must stem from the second round.
    for (const int on : {0, 1}) {
        levelData::getInstace()->setSoundOn(on);
        levelData::getInstace()->setMusicOn(on);
        playClick();
        playMusicIfOn("music/double-win-bg");
        EXPECT_EQ(engine::audio().isMusicPlaying(), on == 1);
    }
    EXPECT_THAT(played, ElementsAre("sound/btn-click.mp3"));
}

}  // namespace
