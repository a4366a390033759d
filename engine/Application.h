#pragma once

namespace engine {

struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
};

// What the engine runs.
class Application {
public:
    virtual ~Application() = default;

    // Sets the stage up and shows the first scene. False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
};

}  // namespace engine
