#pragma once

#include "engine/Application.h"

// The game as the engine sees it.
class RoamwellApp : public engine::Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    engine::SurfaceAttributes surfaceAttributes() const override;

    // Lets the engine read the sprite sheets. Part of the launch.
    static void installTextureKey();
};
