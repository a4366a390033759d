#pragma once

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "shell/RoamwellApp.h"
#include "shell/stageTools.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

// An empty scene with the shared sheet loaded: enough for any widget of the shell.
class BareShell : public testing::Test, public BareEngine {
protected:
    BareShell() : BareEngine(ROAMWELL_ASSET_DIR) {
        RoamwellApp::installTextureKey();
        stageTools::loadPlistImageFileWithKey("res/general");
    }

    void TearDown() override { EXPECT_EQ(engine::badAssets(), expectedBadAssets); }

    static engine::Vec2 centerOf(const engine::Node* node) { return node->worldBox().center(); }

    std::vector<std::string> expectedBadAssets;
    LogCapture log;
};
