/*
 * Drives a framework app through its start, sounds, page changes and view registry, and checks the
 * stack of pages, the recorded events and the log. Both suites are aliases of one fixture, and the
 * Views tests begin with its home page already shown. Requests with a delay take effect while wait
 * or frames runs, so the order of requests, waits and checks is part of what a test proves.
 */
#include "engine/system/Audio.h"
#include "engine/system/Store.h"
#include "tests/zylile/FrameworkGame.h"

using engine::audio;
using engine::stage;
using testing::ElementsAre;

namespace {

using StartUp = FrameworkGame;
using Views = FrameworkGame;

TEST_F(StartUp, ShowsTheFirstViewOnceAndPumpsTheLogic) {
    EXPECT_EQ(stage().windowSize(), (engine::Size{2048, 2048}));
    const engine::Scene* first = &scene();
    EXPECT_TRUE(app.startWithLogic(std::make_unique<Logic>()));
    // Posting queues the message: nothing is recorded until the wait lets the logic run.
    app.postMsg(engine::make<ZYL_Message>());
    EXPECT_THAT(events(), ElementsAre());
    wait(1);
    EXPECT_EQ(&scene(), first);
    EXPECT_THAT(pages(), ElementsAre("home"));
    EXPECT_THAT(events(), ElementsAre("message"));
    EXPECT_EQ(s_ticks, 5);

    app.onChangeScreenSize(720, 1280, false, nullptr);
    EXPECT_EQ(stage().frameSize(), (engine::Size{720, 1280}));
    app.doExit();
    EXPECT_TRUE(stage().isQuitting());
}

TEST_F(StartUp, MusicFollowsItsSwitchAndTheAppsPauses) {
    app.sound_setOn(false);
    // Stays silent while the switch is off but is remembered, so turning the switch on starts this
    // music without a second call.
    app.sound_play("fx_5", -1);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(engine::store().getBool("sound", true));
    app.sound_setOn(true);
    EXPECT_TRUE(audio().isMusicPlaying());
    app.sound_play("fx_5", 0);
    EXPECT_EQ(count("play audio["), 1);

    app.onPause();
    EXPECT_FALSE(audio().isMusicPlaying());
    app.onResume();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(events(), ElementsAre("pause", "resume"));
}

TEST_F(StartUp, TheClickIsShippedAndFollowsItsSwitch) {
    audio().onEffect = [](const std::string& file) { s_events.push_back(file); };
    EXPECT_NE(app.effect_play("fx_5", false), 0u) << "0 would stop every effect";
    app.effect_play_click();
    app.effect_setOn(false);
    // Adds no event, so the two counted next come from the first effect and the click.
    EXPECT_EQ(app.effect_play("fx_5", false), 0u);
    EXPECT_EQ(events().size(), 2u);
    EXPECT_THAT(engine::badAssets(), ElementsAre());
    EXPECT_FALSE(engine::store().getBool("effect", true));
}

TEST_F(Views, AJumpReplacesEverythingAfterItsDelay) {
    // This reference keeps home alive past the jump; the final count of 1 shows that nothing else,
    // the listener entry included, still holds it.
    const engine::Ptr home = static_cast<Page*>(ZYL_Mgr_DynamicView::getViewWithViewType("Page"));
    app.addNotifyListener("news", home.get(), &Page::hear);
    root().addDialogWithViewClass("Page", "dialog", 0);
    root().addContentView("Page", "meant for home", 0.1f);
    // Due at 0.5 s: the note posted at 0.4 s still reaches home, the one at 1.4 s finds it gone.
    app.jumpView("next", "Page", 0.5f);
    app.jumpView("nothing", "Unregistered", 0);
    wait(0.4);
    app.postNotify("news", "early", true);
    EXPECT_THAT(pages(), ElementsAre("home", "dialog"));

    wait(1);
    app.postNotify("news", "late", true);
    EXPECT_THAT(pages(), ElementsAre("next"));
    EXPECT_THAT(events(), ElementsAre("home heard early"));
    EXPECT_EQ(home->referenceCount(), 1);
}

TEST_F(Views, OfTwoJumpsDueTogetherTheEarlierOneStays) {
    root().setContentView("Page", "earlier", 0);
    root().addView("Page", "later", 0);
    frames(1);
    EXPECT_THAT(pages(), ElementsAre("earlier"));
}

TEST_F(Views, TheBackKeyClosesDialogsAndThenGoesToTheTopView) {
    back();
    root().addContentView("Page", "stacked", 0);
    root().addDialogWithViewClass("Page", "first", 1);
    wait(0.5);
    EXPECT_THAT(pages(), ElementsAre("home", "stacked"));
    wait(1);
    root().addDialogWithViewClass("Page", "second", 1);
    wait(0.5);
    EXPECT_THAT(pages(), ElementsAre("home", "stacked", "first"));
    wait(1);
    stage().releaseKey(engine::Key::Return);
    EXPECT_THAT(pages(), ElementsAre("home", "stacked", "first", "second"));

    // Two presses close second and first; the third reaches stacked, which records it and stays.
    for (int i = 0; i < 3; ++i) back();
    EXPECT_THAT(pages(), ElementsAre("home", "stacked"));
    EXPECT_THAT(events(), ElementsAre("home back", "stacked back"));
    EXPECT_EQ(count("on key back: other view: Page"), 1);
}

TEST_F(Views, TheRegistryFindsResizesAndDropsWhatItLists) {
    Abs_ZYL_UI_View* home = ZYL_Mgr_DynamicView::getViewWithViewType("Page");
    // Made but not placed in the scene, so it is listed as the newest Page until the frames below
    // let it go.
    const Abs_ZYL_UI_View* stray = ZYL_Mgr_DynamicView::newView(ZYL_Mgr_DynamicView::createView("Page", "stray"));
    EXPECT_EQ(ZYL_Mgr_DynamicView::getViewWithViewType("Page"), stray);
    ZYL_Mgr_DynamicView::autoChangeSize(30, 40, false, 0);
    EXPECT_EQ(home->contentSize(), (engine::Size{30, 40}));
    frames(2);
    EXPECT_EQ(ZYL_Mgr_DynamicView::getViewWithViewType("Page"), home);

    ZYL_Mgr_DynamicView::release();
    EXPECT_FALSE(ZYL_Mgr_DynamicView::hasViewWithViewObject(home));
    EXPECT_EQ(ZYL_Mgr_DynamicView::createView("Page", ""), nullptr);
    EXPECT_THAT(pages(), ElementsAre("home"));
    // release() dropped the registration, which is static, so it is put back for later tests.
    ZYL_Mgr_DynamicView::create("Page", Page::build);
}

}  // namespace
