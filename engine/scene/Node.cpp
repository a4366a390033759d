/*
 * Keeps the scene tree and carries placement, drawing, actions and timers through it. Children
 * stay sorted by z-order, which lets drawing and visiting split them at 0 around the parent.
 * Entering and leaving the scene run down the tree and call hooks that may change it, so those
 * walks go over copies and check state again. Actions are stepped by one scheduler entry per node,
 * made with the first action and cancelled when none is left.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Service.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

using Phase = Scheduler::Phase;

constexpr float kEyeDistance = 900;  // From the screen, for the perspective of a turn.

// Narrows the node by the cosine, so 60 degrees halves its width, and adds a perspective term if
// the stage has one. Rotating to the axis and back tilts the line it turns about.
Transform turnInDepth(float degrees, float axisDegrees) {
    const float depth = stage().hasPerspective() ? std::sin(toRadians(degrees)) / kEyeDistance : 0;
    const Transform aboutUpright{.a = std::cos(toRadians(degrees)), .px = -depth};
    return Transform::placement({}, axisDegrees, {1, 1}) * aboutUpright *
           Transform::placement({}, -axisDegrees, {1, 1});
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere may outlive its parent and must not point back to it.
    for (const Ptr<Node>& child : children_) child->parent_ = nullptr;
    if (auto* timers = knownToScheduler_ ? findService<Scheduler>() : nullptr) timers->cancelAll(*this);
}

// --- Tree

void Node::attach(Node* child) {
    if (!child) return;
    // Taking a child from another parent also stops its actions and timers.
    child->removeFromParent();
    child->parent_ = this;
    insertInOrder(child);
    if (inScene_) child->enterScene();
}

void Node::insertInOrder(Ptr<Node> child) {
    // Goes after its equals, so children of the same z-order keep the order they were added in.
    const auto above = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(above, std::move(child));
}

void Node::setZOrder(int z) {
    if (std::exchange(zOrder_, z) == z || !parent_) return;
    // Erasing drops the parent's hold, so this one keeps the node alive until it is back in the
    // list.
    Ptr<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(std::move(self));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Whoever removes a node is often still inside it or one of its children.
    holdForFrame(*this);
    leaveScene();
    cleanUp();
    // An onExit may have removed this node already, and then the parent is gone.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    for (const Ptr<Node>& child : std::vector(children_)) child->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& visit) {
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->forEachInDrawOrder(visit);
    visit(*this);
    for (; i < children_.size(); ++i) children_[i]->forEachInDrawOrder(visit);
}

void Node::enterScene() {
    if (std::exchange(inScene_, true)) return;
    onEnter();
    for (const Ptr<Node>& child : std::vector(children_)) {
        // An onEnter may have removed this node or the child. A child added there has already
        // entered through attach, and returns at once.
        if (inScene_ && child->parent_ == this) child->enterScene();
    }
}

void Node::leaveScene() {
    if (!std::exchange(inScene_, false)) return;
    for (const Ptr<Node>& child : std::vector(children_)) child->leaveScene();
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    if (std::exchange(knownToScheduler_, false)) scheduler().cancelAll(*this);
    for (const Ptr<Node>& child : children_) child->cleanUp();
}

// --- Placement and look

void Node::setTurn(float degrees, float axisDegrees) {
    turn_ = std::fmod(degrees, 360.0f);
    turnAxis_ = axisDegrees;
}

// Leaves the turn out, so boxes, world positions and hit tests treat a turned node as flat.
Transform Node::toParentTransform() const {
    return toParentTransform(nullptr);
}

Transform Node::toParentTransform(const Transform* turn) const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Transform placed = Transform::placement(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    if (turn) placed = placed * *turn;
    // Read from right to left: the anchor point moves to the origin, the node is turned, scaled
    // and rotated there, and then put in place.
    return placed * Transform::translation(-pivot);
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
    return toParentTransform().apply(Rect{0, 0, width(), height()});
}

Rect Node::worldBox() const {
    return toWorldTransform().apply(Rect{0, 0, width(), height()});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

// --- Time

void Node::run(const ActionPtr& action) {
    if (!action) return;
    Scheduler& timers = scheduler();
    if (actions_.empty()) {
        timers.add(Phase::Actions, *this, &Node::stepActions, {}, [this](float seconds) { stepActions(seconds); });
    }
    // The node runs a copy, so one action can be run on many nodes. It reads its start values now
    // but is first stepped in the next frame.
    const ActionPtr own = action->clone();
    actions_.push_back({own, timers.frame() + 1});
    own->startWithTarget(*this);
}

void Node::stepActions(float seconds) {
    const uint64_t frame = scheduler().frame();
    // A copy, because an action may start and stop others.
    for (const auto& [action, startFrame] : std::vector(actions_)) {
        if (paused_) break;
        // Having a result means finished, even with 0 seconds left. The target is checked before
        // and after, as another action or this one's callback may have stopped it.
        if (startFrame <= frame && action->target() && action->advance(seconds) && action->target()) action->stop();
    }
    std::erase_if(actions_, [](const RunningAction& running) { return !running.action->target(); });
    if (actions_.empty()) scheduler().cancel(*this, &Node::stepActions, Phase::Actions);
}

void Node::stopAllActions() {
    // Their entry in the scheduler finds nothing to do, and cancels itself.
    for (const RunningAction& running : std::exchange(actions_, {})) {
        if (running.action->target()) running.action->stop();
    }
}

void Node::startUpdates() {
    if (scheduler().isScheduled(*this, &Node::update, Phase::Updates)) return;
    scheduler().add(Phase::Updates, *this, &Node::update, {}, [this](float seconds) { update(seconds); });
}

void Node::stopUpdates() {
    scheduler().cancel(*this, &Node::update, Phase::Updates);
}

void Node::cancel(TimerKey method) {
    scheduler().cancel(*this, method);
}

bool Node::isScheduled(TimerKey method) const {
    return scheduler().isScheduled(*this, method);
}

void Node::after(float delay, std::function<void()> function) {
    scheduler().add(Phase::Timers, *this, {}, {delay, 0}, [callee = std::move(function)](float) { callee(); });
}

// --- Input

void Node::listenToTouches(TouchListener listener) {
    // Makes a new object instead of changing the old, which the input router may be calling right
    // now.
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::listenToKeys(KeyListener listener) {
    keyListener_ = std::make_shared<KeyListener>(std::move(listener));
}

void Node::stopListening() {
    touchListener_.reset();
    keyListener_.reset();
}

bool Node::hitTest(Vec2 world) const {
    // Starts at the parent: a node's own clipping does not count against it.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->clipsAway(world)) return false;
    }
    return Rect{0, 0, width(), height()}.contains(toLocal(world));
}

// --- Drawing

void Node::render(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    // Whole turns were dropped in setTurn, so 360 degrees also takes this plain path.
    if (turn_ == 0) return drawTree(renderer, parentToWorld * toParentTransform());
    const Transform turn = turnInDepth(turn_, turnAxis_);
    drawTree(renderer, parentToWorld * toParentTransform(&turn));
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child) (*child)->render(renderer, toWorld);
}

}  // namespace engine
