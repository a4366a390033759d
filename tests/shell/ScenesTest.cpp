/*
 * Checks how scenes follow one another, what they leave in memory and how time drives them. A test
 * starts a whole game, moves its clock by a number of seconds or frames, and looks for scenes,
 * pictures or labels. Waits add up within a test, so changing one shifts the moments checked after
 * it.
 */
#include <gmock/gmock.h>

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Stage.h"
#include "machine/gameScene.h"
#include "shell/loadManager.h"
#include "shell/loadScene.h"
#include "shell/sceneAssets.h"
#include "shell/sceneManger.h"
#include "shell/stageAnimation.h"
#include "tests/support/TestGame.h"

using engine::stage;

namespace {

TEST(Scenes, TheLoadingSceneLeadsOnByItself) {
    TestGame game;
    EXPECT_TRUE(game.find<loadScene>());
    EXPECT_TRUE(game.findFrame("res/loading.jpg"));
    EXPECT_TRUE(game.waitUntil([&] { return game.find<loadManager>(); }, 1));
}

TEST(Scenes, TheMachineFadesInBehindTheLoadingPictureAndAnUnknownSceneNeverComes) {
    TestGame game;
    game.openMachine(1);

    // No scene belongs to 7. The machine is gone, and the loading picture is still there after two
    // seconds.
    sceneManger::startNextScene(7);
    game.wait(2);
    EXPECT_TRUE(game.findFrame("res/loading.jpg"));
    EXPECT_EQ(gameScene::getInstace(), nullptr);

    sceneManger::startNextScene(sceneManger::kMachineAlias);
    // At 0.3 s the loading picture still covers the screen, at 0.5 s the machine exists but is
    // fading in, and at 0.7 s the change is over.
    game.wait(0.3);
    EXPECT_TRUE(game.findFrame("res/loading.jpg"));
    game.wait(0.2);
    EXPECT_TRUE(game.find<gameScene>());
    EXPECT_TRUE(stage().isChangingScene());
    game.wait(0.2);
    EXPECT_FALSE(stage().isChangingScene());
}

TEST(Scenes, ASceneAndItsMiniGameLeaveNothingLoadedButTheSharedSheets) {
    TestGame game;
    game.openMachine(1);
    // Holding these pointers keeps the textures alive after the scene, so that their counts can be
    // read. A count of 1 then means that this test is the last holder.
    const engine::Ptr<engine::Texture> backdrop = engine::textureCache().load("res/back_1.jpg");
    const engine::Ptr<engine::Texture> sheet = engine::textureCache().load("res/levelmap_1.pvr.ccz");
    const engine::Ptr<engine::Texture> miniGame = engine::textureCache().load(miniGameImage("res/reel1_1.png"));

    sceneManger::startNextScene(7);
    game.frames(2);
    releasePreviousScene();
    for (const auto* texture : {backdrop.get(), sheet.get(), miniGame.get()}) EXPECT_EQ(texture->referenceCount(), 1);
    EXPECT_NE(engine::frameCache().get("dialog1.png"), nullptr);
}

TEST(Scenes, TimeStandsStillInTheBackground) {
    TestGame game;
    game.engine().enterBackground();
    // Five seconds are ample, as the loading scene otherwise leads on within one.
    game.wait(5);
    EXPECT_TRUE(game.find<loadScene>());
    game.engine().enterForeground();
    game.wait(1);
    EXPECT_FALSE(game.find<loadScene>());
}

TEST(Scenes, AWinDisplayHoldsTheMachineForThreeSecondsAndLetsItGoOn) {
    TestGame game;
    game.openMachine(1);
    const int64_t before = game.savedGold();
    gameScene::getInstace()->pauseGame();
    gameScene::getInstace()->addChild(stageAnimation::createWinDisplay(1234500, true), 10);

    game.wait(1);
    EXPECT_TRUE(game.shows("1,234,500"));
    // A tap during the display must not start a spin; the unchanged credits below prove it. At 2.5
    // s the amount has gone but the display still holds the machine, and at 3.1 s it has ended.
    game.tap("spinBtn_d.png");
    game.wait(1.5);
    EXPECT_FALSE(game.shows("1,234,500"));
    EXPECT_TRUE(game.find<stageAnimation>());
    game.wait(0.6);
    EXPECT_FALSE(game.find<stageAnimation>());
    EXPECT_EQ(game.savedGold(), before);

    game.tap("spinBtn_d.png");
    EXPECT_LT(game.savedGold(), before);
}

}  // namespace
