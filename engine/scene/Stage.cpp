/*
 * Takes scenes and modals through entering, drawing and leaving, and routes input to the one on
 * top. showScene only records a request; finishFrame advances the fade and makes the swap, so a
 * scene is replaced there or in clear, not at the call. While a change or a suspension lasts,
 * inputRoot gives null and touches and keys are dropped.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Stage::~Stage() {
    clear();
}

void Stage::showScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    next_ = scene;
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
}

void Stage::finishFrame(float seconds) {
    if (!isChangingScene()) return;
    input_.cancelTouch();
    fadeElapsed_ += seconds;
    const double elapsed = fadeElapsed_ + kTimeToleranceSeconds;
    const bool pastMiddle = elapsed >= fadeSeconds_ / 2;
    if (elapsed >= fadeSeconds_) fadeSeconds_ = 0;
    if (next_ && pastMiddle) swapScenes();
}

void Stage::swapScenes() {
    // next_ is emptied before the scenes' hooks run, so a showScene called from enterScene stays
    // queued for a later finishFrame.
    const Ptr<Scene> arriving = std::exchange(next_, nullptr);
    if (running_) {
        running_->leaveScene();
        running_->cleanUp();
    }
    running_ = arriving;
    if (running_) running_->enterScene();
}

void Stage::clear() {
    input_ = {};
    while (modal()) closeModal();
    next_ = nullptr;
    swapScenes();
}

void Stage::showModal(Node* modal) {
    modals_.emplace_back(modal);
    modals_.front()->enterScene();
}

void Stage::closeModal() {
    if (modals_.empty()) return;
    holdForFrame(*modals_.front());
    modals_.front()->leaveScene();
    modals_.pop_front();
    if (modal()) modal()->enterScene();
}

Rect Stage::visibleRect() const {
    // In double, so that a frame of the design's own shape shows exactly the design size.
    const double scale =
        std::max(double{frameSize_.width} / designSize_.width, double{frameSize_.height} / designSize_.height);
    // A 1280x720 design in a 1920x1200 frame has a scale of 1.667, so 1152x720 units show and the
    // left edge lies at x = 64.
    const Size visible{frameSize_.width / scale, frameSize_.height / scale};
    const Vec2 corner = designSize_.center() - visible.center();
    return {corner.x, corner.y, visible.width, visible.height};
}

void Stage::setSuspended(bool suspended) {
    if (suspended) input_.cancelTouch();
    // Only a change from suspended to running resumes the timers, and suspended_ is already false
    // when they fire.
    if (std::exchange(suspended_, suspended) && !suspended) scheduler().resume();
}

Node* Stage::inputRoot() const {
    if (suspended_ || isChangingScene()) return nullptr;
    return modal() ? modal() : running_.get();
}

void Stage::touch(TouchPhase phase, Vec2 location) {
    Node* root = inputRoot();
    if (!root) return;
    if (phase == TouchPhase::Began) {
        input_.beginTouch(*root, location);
    } else {
        input_.continueTouch(phase, location);
    }
}

void Stage::releaseKey(Key key) {
    if (Node* root = inputRoot()) InputRouter::releaseKey(*root, key);
}

void Stage::render(Renderer& renderer) {
    if (running_) running_->render(renderer, {});
    if (fadeSeconds_ > 0) {
        // Rises from 0 to 1 at the middle of the fade and falls back: a quarter of the way in it
        // is 0.5, an alpha of 127.
        const float darkness = 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1);
        renderer.fill(visibleRect(), {}, {0, 0, 0, static_cast<uint8_t>(255 * darkness)});
    }
    if (modal()) modal()->render(renderer, {});
}

Stage& stage() {
    return service<Stage>();
}

}  // namespace engine
