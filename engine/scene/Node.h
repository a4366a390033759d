#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Renderer;

// A place in the scene tree. Parents own their children. Make nodes with engine::make<T>() or engine::create<T>(); a
// node always outlives its own callbacks, even one that removes it. Render thread only.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // The set-up that engine::create runs. The engine's own classes are ready once constructed.
    virtual bool init() { return true; }

    // --- Tree. Children are drawn by rising z-order, then in the order added; those below 0 behind the parent.

    // Returns the child, so that it can be made, added and kept in one line. Without `z` it keeps its z-order.
    template <class T>
    T* addChild(T* child) {
        attach(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        if (child) child->setZOrder(z);
        return addChild(child);
    }
    // Removing stops the timers and actions of the node and its descendants.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // In draw order. Copy the list before adding or removing while walking it.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    // This node and its descendants, in draw order.
    void forEachInDrawOrder(const std::function<void(Node&)>& visit);

    // --- Placement. The anchor, a fraction of the content size, lies on the position; the node scales and turns about
    // it. Children are placed from the content's lower-left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }
    // Draws the node turned in depth about its upright axis (tilted by `axisDegrees`); at 90 it is edge-on.
    void setTurn(float degrees, float axisDegrees = 0);

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Rect boundingBox() const;  // In the parent's space.
    Rect worldBox() const;

    // --- Look. Opacity and colour are the node's own; children do not inherit them.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const;
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);  // 0 to 255.
    Color color() const { return color_; }
    void setColor(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }

    // --- Time. Actions, updates and timers wait until the node is in the scene, and run while it is hidden.

    bool isInScene() const { return inScene_; }
    // Holds this node's actions, updates and timers from this moment; not those of its children.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void run(const ActionPtr& action);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }

    // Calls update every frame.
    void startUpdates();
    void stopUpdates();
    virtual void update(float /*seconds*/) {}

    // Timers call a member function of this node that takes a float or nothing: once(0.5f, &Reels::stopNext).
    // Scheduling the same function again restarts its timer.
    template <class Result, class Self, class... Args>
    void every(float interval, Result (Self::*method)(Args...), unsigned repeats = kForever, float delay = -1) {
        scheduler().schedule(static_cast<Self*>(this), method, {interval, repeats, delay});
    }
    // For a timer that shows the wall clock: it fires also as soon as the stage resumes from a suspension.
    template <class Result, class Self, class... Args>
    void everyByTheClock(float interval, Result (Self::*method)(Args...)) {
        scheduler().schedule(static_cast<Self*>(this), method, {.interval = interval, .onResume = true});
    }
    template <class Method>
    void once(float delay, Method method) {
        every(delay, method, 0);
    }
    void cancel(TimerKey method);
    bool isScheduled(TimerKey method) const;
    // A one-shot timer without a name: only removal cancels it.
    void after(float delay, std::function<void()> function);

    // --- Input. A node has one listener of each kind, heard while the node is in the scene, paused or not.

    void listenToTouches(TouchListener listener);
    // No touch gets past this node to anything drawn before it.
    void swallowTouches() { listenToTouches({}); }
    void listenToKeys(KeyListener listener);
    void stopListening();
    bool hasTouchListener() const { return touchListener_ != nullptr; }
    bool swallowsEveryTouch() const {
        return touchEnabled_ && touchListener_ && touchListener_->swallows && !touchListener_->began;
    }
    // Each flag is on at first and gates only this node's own listener.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isKeyboardEnabled() const { return keyboardEnabled_; }
    void setKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }
    // The point lies on the content, and no ancestor clips it away.
    bool hitTest(Vec2 world) const;

    // Draws the node and its descendants.
    void render(Renderer& renderer, const Transform& parentToWorld);

protected:
    // A parent enters before its children and leaves after them. There is no need to call the base.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    // Draws the children and the node itself; nodes that clip wrap it.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }
    void setPlacedByCorner() { placedByCorner_ = true; }

private:
    friend class InputRouter;
    friend class Scheduler;
    friend class Stage;

    struct RunningAction {
        ActionPtr action;
        uint64_t startFrame;
    };

    void attach(Node* child);
    void insertInOrder(Ptr<Node> child);
    void enterScene();
    void leaveScene();
    void cleanUp();
    void stepActions(float seconds);
    Transform toParentTransform(const Transform* turn) const;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<RunningAction> actions_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<const KeyListener> keyListener_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    float turn_ = 0;
    float turnAxis_ = 0;
    Color color_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    bool visible_ = true;
    bool inScene_ = false;
    bool paused_ = false;
    bool placedByCorner_ = false;
    bool touchEnabled_ = true;
    bool keyboardEnabled_ = true;
    mutable bool knownToScheduler_ = false;  // Spares most dying nodes a search of all timers.
};

}  // namespace engine
