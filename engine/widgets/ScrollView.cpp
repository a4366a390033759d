/*
 * Scrolls a container under a fixed view by finger, by momentum or by a timed glide, and builds
 * lists and tables on that. Touches switch motion_ and move the content at once, while update
 * measures the finger's speed and carries out coasting and gliding. These movements go through
 * moveTo, which limits them, to setOffset, which moves the container and tells the subclass and
 * then the listener. Offsets are the container's position, so a vertical view shows its top at the
 * lowest offset and its bottom at 0.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ease.h"
#include "engine/graphics/Renderer.h"
#include "engine/widgets/Layout.h"

namespace engine {
namespace {

constexpr float kMaxOverscroll = 90;
constexpr float kSpringBackSeconds = 0.25f;
constexpr float kRestingSpeed = 20;  // Units a second.
// How fast a speed dies away, as in exp(-decay * seconds): while coasting, beyond an end, and in the running average
// of the finger's moves.
constexpr float kCoastingDecay = 3.5f;
constexpr float kOverscrollDecay = 40;
constexpr float kFingerMemoryDecay = 25;

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis, Node* container) : container_(addChild(container)), axis_(axis) {
    setContentSize(viewSize);
    const auto letGo = [this](const Touch&) {
        if (isDragging()) motion_ = Motion::Coasting;
    };
    listenToTouches({.began = [this](const Touch& touch) { return beginDrag(touch); },
                     .moved = [this](const Touch& touch) { drag(touch); },
                     .ended = letGo,
                     .cancelled = letGo,
                     .swallows = false});
    startUpdates();
}

void ScrollView::setOffset(Vec2 offset) {
    // An unchanged offset calls nothing, so code that needs onOffsetChanged regardless must call
    // it itself.
    if (offset == container_->position()) return;
    container_->setPosition(offset);
    onOffsetChanged();
    if (onScroll) onScroll(*this);
}

void ScrollView::animateOffset(Vec2 offset, float seconds) {
    motion_ = Motion::Gliding;
    glideFrom_ = along(this->offset());
    // The target is pulled within the ends, so a glide to the present offset is a spring back.
    glideTo_ = withinEnds(along(offset));
    glideSeconds_ = seconds;
    glideElapsed_ = 0;
}

void ScrollView::stopMoving() {
    if (!isDragging()) motion_ = Motion::Still;
}

void ScrollView::scrollToTop() {
    stopMoving();
    setOffset({offset().x, height() - container_->height()});
}

float ScrollView::withinEnds(float offset) const {
    // A view of 300 over content of 1000 gives -700, and offsets run from -700 to 0. Content of
    // 200 gives 100, the offset that puts its top at the view's top.
    const float room = along({width() - container_->width(), height() - container_->height()});
    // Content that is too short to scroll stays at the left, or at the top.
    if (room > 0) return axis_ == Axis::Horizontal ? 0 : room;
    return std::clamp(offset, room, 0.0f);
}

void ScrollView::moveTo(float offset) {
    const float end = withinEnds(offset);
    const float allowed = std::clamp(offset, end - kMaxOverscroll, end + kMaxOverscroll);
    setOffset(axis_ == Axis::Horizontal ? Vec2{allowed, container_->y()} : Vec2{container_->x(), allowed});
}

bool ScrollView::beginDrag(const Touch& touch) {
    if (!isShown() || !hitTest(touch.location)) return false;
    motion_ = Motion::Dragged;
    velocity_ = 0;
    draggedThisFrame_ = 0;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    motion_ = Motion::Dragged;
    const float now = along(offset());
    const float step = along(toLocal(touch.location) - toLocal(touch.previous));
    // One such step would spoil the offset for good.
    if (!std::isfinite(step)) return;
    // Beyond an end the content follows the finger less and less.
    const float beyond = now + step - withinEnds(now + step);
    const float stretch = std::abs(now - withinEnds(now)) / kMaxOverscroll;
    // The part of the step that leads away from the content. Moving back from beyond an end gives
    // 0, so the content then follows the finger fully.
    const float outward = beyond * step > 0 ? std::copysign(std::min(std::abs(beyond), std::abs(step)), step) : 0;
    // Half of the outward part counts at the end, and nothing at 90 beyond it. From -10 with a
    // step of 30 and the end at 0, outward is 20 and the content stops at 10; from 45 a step of 10
    // leads to 47.5.
    moveTo(now + step - outward * (1 + stretch) / 2);
    // Adds the distance the content really moved, so the resistance also slows the release.
    draggedThisFrame_ += along(offset()) - now;
}

void ScrollView::coast(float seconds) {
    moveTo(along(offset()) + velocity_ * seconds);
    const bool beyondEnd = along(offset()) != withinEnds(along(offset()));
    velocity_ *= std::exp(-(beyondEnd ? kOverscrollDecay : kCoastingDecay) * seconds);
    if (std::abs(velocity_) >= kRestingSpeed) return;
    // Before animateOffset, which sets Gliding.
    motion_ = Motion::Still;
    if (beyondEnd) animateOffset(offset(), kSpringBackSeconds);
}

void ScrollView::update(float seconds) {
    // Also keeps the division below from a zero.
    if (seconds <= 0) return;
    switch (motion_) {
        case Motion::Still: break;
        case Motion::Dragged:
            // At 60 frames a second about 66% of the old speed is kept each frame. A frame without
            // moves adds 0, so a finger that rests before lifting throws nothing.
            velocity_ = std::lerp(std::exchange(draggedThisFrame_, 0) / seconds, velocity_,
                                  std::exp(-kFingerMemoryDecay * seconds));
            break;
        case Motion::Coasting: coast(seconds); break;
        case Motion::Gliding:
            glideElapsed_ += seconds;
            // Before moveTo, whose listeners may start a new glide that must not be stopped here.
            if (glideElapsed_ >= glideSeconds_) motion_ = Motion::Still;
            moveTo(std::lerp(glideFrom_, glideTo_, ease::sineOut(glideElapsed_ / glideSeconds_)));
            break;
    }
}

void ScrollView::drawTree(Renderer& renderer, const Transform& toWorld) {
    if (clips_) renderer.pushScissor(toWorld.apply(Rect{0, 0, width(), height()}));
    Node::drawTree(renderer, toWorld);
    if (clips_) renderer.popScissor();
}

bool ScrollView::clipsAway(Vec2 world) const {
    return clips_ && !worldBox().contains(world);
}

ListView::ListView(Size viewSize) : ScrollView(viewSize, Axis::Vertical, make<Layout>(Layout::Flow::TopDown)) {}

void ListView::addItem(Node* item) {
    auto& items = static_cast<Layout&>(container());
    items.addChild(item);
    // Must grow before arrange, which stacks from the container's height downward.
    items.setContentSize({width(), items.height() + item->boundingBox().height});
    items.arrange();
    scrollToTop();
}

TableView::TableView(Size viewSize, Source source)
    : ScrollView(viewSize, Axis::Vertical, make<Node>()), source_(std::move(source)) {
    scrollToTop();
}

void TableView::reload() {
    // The distance scrolled from the top, taken while the old height is still known.
    const float scrolled = std::max(0.0f, offset().y + container().height() - height());
    container().removeAllChildren();
    cells_.clear();
    rowCount_ = source_.rowCount();
    container().setContentSize({width(), source_.rowHeight * static_cast<float>(rowCount_)});

    const float top = height() - container().height();
    stopMoving();
    // Keeps that distance, but not past the bottom. For a view of 300 scrolled by 200, content of
    // 1500 gives -1000, content of 500 gives 0, and content of 200 stays at the top with 100.
    setOffset({offset().x, std::min(top + scrolled, std::max(top, 0.0f))});
    // setOffset skips this when the offset is unchanged, yet the cells are gone. A second call
    // finds them present and adds none.
    onOffsetChanged();
}

void TableView::onOffsetChanged() {
    const float aboveView = offset().y + container().height() - height();
    // With rows of 50, a view of 300 and 120 above it, first is 2 and end is 9, so rows 2 to 8
    // have cells.
    const int first = std::max(0, static_cast<int>(aboveView / source_.rowHeight));
    const int end = std::min(rowCount_, static_cast<int>(std::ceil((aboveView + height()) / source_.rowHeight)));

    std::erase_if(cells_, [=](const auto& cell) {
        const bool gone = cell.first < first || cell.first >= end;
        if (gone) cell.second->removeFromParent();
        return gone;
    });
    for (int row = first; row < end; ++row) {
        // A row that stays in view keeps its node and is not filled again, so changed data shows
        // after a reload.
        if (cells_.contains(row)) continue;
        Node* cell = cells_[row] = container().addChild(make<Node>());
        cell->setContentSize({width(), source_.rowHeight});
        cell->setY(container().height() - source_.rowHeight * static_cast<float>(row + 1));
        source_.fillRow(*cell, row);
    }
}

}  // namespace engine
