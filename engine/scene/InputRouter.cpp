#include "engine/scene/InputRouter.h"

#include <algorithm>

namespace engine {
namespace {

// Gathered before anyone is told, so that a pop-up that an event opens does not get that event too.
template <class Listens>
std::vector<Ptr<Node>> topmostFirst(Node& root, Listens listens) {
    std::vector<Ptr<Node>> nodes;
    root.forEachInDrawOrder([&](Node& node) {
        if (listens(node)) nodes.emplace_back(&node);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

void InputRouter::beginTouch(Node& root, Vec2 location) {
    cancelTouch();
    touch_ = {location, location, location};
    for (const Ptr<Node>& node : topmostFirst(root, [](const Node& node) { return node.hasTouchListener(); })) {
        const auto listener = node->touchListener_;
        if (!listener || !node->isInScene() || !node->isTouchEnabled()) continue;
        if (listener->began && !listener->began(touch_)) continue;
        claimants_.push_back(node);
        if (listener->swallows) break;
    }
}

void InputRouter::continueTouch(TouchPhase phase, Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    const auto claimants = phase == TouchPhase::Moved ? claimants_ : std::exchange(claimants_, {});
    for (const Ptr<Node>& node : claimants) {
        const auto listener = node->touchListener_;
        if (!listener || !node->isInScene()) continue;
        const auto& handler = phase == TouchPhase::Moved   ? listener->moved
                              : phase == TouchPhase::Ended ? listener->ended
                                                           : listener->cancelled;
        if (handler) handler(touch_);
    }
}

void InputRouter::releaseKey(Node& root, Key key) {
    const auto listens = [](const Node& node) { return node.keyListener_ && node.isKeyboardEnabled(); };
    for (const Ptr<Node>& node : topmostFirst(root, listens)) {
        const auto listener = node->keyListener_;
        if (listener && *listener && node->isInScene()) (*listener)(key);
    }
}

}  // namespace engine
