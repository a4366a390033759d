#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"

namespace engine {

class Layout;

enum class Axis { Horizontal, Vertical };

// A window, anchored at its lower-left corner, onto a larger container that is dragged along one axis, coasts when let
// go and springs back from beyond its ends. It never swallows a touch. It clips unless told otherwise;
// setTouchEnabled(false) leaves the scrolling to its owner.
class ScrollView : public Node {
public:
    // How far it scrolls follows from the container's content size.
    ScrollView(Size viewSize, Axis axis, Node* container);
    static ScrollView* create(Size viewSize, Axis axis, Node* container) {
        return make<ScrollView>(viewSize, axis, container);
    }

    // Called whenever the offset changes.
    std::function<void(ScrollView&)> onScroll;

    Node& container() const { return *container_; }
    void setClips(bool clips) { clips_ = clips; }

    // The container's position: 0 shows its left or bottom end, and scrolling on makes it negative.
    Vec2 offset() const { return container_->position(); }
    // Stays wherever it is put, even beyond the ends.
    void setOffset(Vec2 offset);
    // Glides to the offset, or to the nearest one within the ends.
    void animateOffset(Vec2 offset, float seconds);
    // Ends a glide or coasting.
    void stopMoving();
    void scrollToTop();
    bool isDragging() const { return motion_ == Motion::Dragged; }

    void update(float seconds) override;

protected:
    virtual void onOffsetChanged() {}
    void drawTree(Renderer& renderer, const Transform& toWorld) override;
    bool clipsAway(Vec2 world) const override;

private:
    enum class Motion { Still, Dragged, Coasting, Gliding };

    float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }
    float withinEnds(float offset) const;
    void moveTo(float offset);
    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void coast(float seconds);

    Node* container_;
    Axis axis_;
    Motion motion_ = Motion::Still;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    float glideFrom_ = 0;
    float glideTo_ = 0;
    float glideSeconds_ = 0;
    float glideElapsed_ = 0;
    bool clips_ = true;
};

// A vertical scroll view that stacks its items from the top.
class ListView : public ScrollView {
public:
    explicit ListView(Size viewSize);
    static ListView* create(Size viewSize) { return make<ListView>(viewSize); }

    // The item needs its content size by now. The list goes back to its top.
    void addItem(Node* item);
};

// A vertical scroll view of equally high rows, filled from the top, that keeps only the rows in view.
class TableView : public ScrollView {
public:
    struct Source {
        float rowHeight;
        std::function<int()> rowCount;
        // Fills a new, empty cell, whose origin is the row's lower-left corner.
        std::function<void(Node& cell, int row)> fillRow;
    };

    TableView(Size viewSize, Source source);
    static TableView* create(Size viewSize, Source source) { return make<TableView>(viewSize, std::move(source)); }

    // Asks the source afresh, keeping the distance scrolled from the top. The table is empty until the first call.
    void reload();

protected:
    void onOffsetChanged() override;

private:
    Source source_;
    int rowCount_ = 0;
    std::map<int, Node*> cells_;
};

}  // namespace engine
