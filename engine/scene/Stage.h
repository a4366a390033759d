#pragma once

#include <deque>

#include "engine/scene/InputRouter.h"
#include "engine/scene/Layer.h"

namespace engine {

// Shows one scene at a time, maps the design area onto the screen, and says how the main loop should run.
class Stage {
public:
    ~Stage();

    // --- Scenes

    // The scene takes over at the end of the frame. With a fade, the old one darkens for half the time and the new one
    // enters and brightens for the other half. No input arrives until the change is over.
    void showScene(Scene* scene, float fadeSeconds = 0);
    Scene* runningScene() const { return running_; }
    bool isChangingScene() const { return next_ || fadeSeconds_ > 0; }

    // A modal stands above every scene and takes all input until it is closed. Further ones wait their turn.
    void showModal(Node* modal);
    void closeModal();
    Node* modal() const { return modals_.empty() ? nullptr : modals_.front().get(); }
    // The one that shows last.
    Node* lastModal() const { return modals_.empty() ? nullptr : modals_.back().get(); }

    // --- Screen

    // The design area fills the frame without borders; what overflows is cropped evenly.
    void setDesignResolution(Size size) { designSize_ = size; }
    Size windowSize() const { return designSize_; }
    Size visibleSize() const { return visibleRect().size(); }
    Rect visibleRect() const;
    // The picture's size in pixels. A window of another shape shows it letterboxed.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    // Whether nodes that turn in depth are foreshortened.
    bool hasPerspective() const { return perspective_; }
    void setPerspective(bool on) { perspective_ = on; }

    // --- Main loop

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    bool showsStatistics() const { return statistics_; }
    void setShowStatistics(bool on) { statistics_ = on; }
    // While suspended, steps do nothing but move a driven wall clock. Resuming fires at once the timers that show the
    // clock (Timing::onResume).
    bool isSuspended() const { return suspended_; }
    void setSuspended(bool suspended);
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    // --- Driven by the window, or by a tool in its place. Locations are in design units.

    void touch(TouchPhase phase, Vec2 location);
    void releaseKey(Key key);

    // --- Driven by the engine

    void finishFrame(float seconds);
    void render(Renderer& renderer);
    void clear();

private:
    Node* inputRoot() const;
    void swapScenes();

    Ptr<Scene> running_;
    Ptr<Scene> next_;
    std::deque<Ptr<Node>> modals_;
    InputRouter input_;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    Size designSize_{1280, 720};
    Size frameSize_{1280, 720};
    float frameInterval_ = 1.0f / 60;
    bool perspective_ = true;
    bool statistics_ = false;
    bool suspended_ = false;
    bool quitting_ = false;
};

Stage& stage();

}  // namespace engine
