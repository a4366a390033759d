/*
 * Delivers touches and released keys to the nodes that listen for them. A new touch cancels the
 * one before, is offered to listeners in asking order, and gathers claimants until one swallows
 * it; later phases go to those claimants alone. Callbacks may change the tree, so nodes and
 * listeners are held by counted pointers during a call and checked again before each one.
 */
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

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (each == &ancestor) return true;
    }
    return false;
}

}  // namespace

std::vector<Ptr<Node>> InputRouter::inAskingOrder(Node& root) {
    std::vector<Ptr<Node>> drawn = topmostFirst(root, [](const Node& node) { return node.hasTouchListener(); });
    const auto priorityOf = [](const Node* node) { return node->touchListener_->priority; };
    std::vector<Node*> ranked;
    for (const Ptr<Node>& node : drawn) {
        if (priorityOf(node.get())) ranked.push_back(node.get());
    }
    // Stable, so nodes of equal priority stay topmost first.
    std::ranges::stable_sort(ranked, {}, [&](const Node* node) { return *priorityOf(node); });

    std::vector<Ptr<Node>> order;
    for (const Node* first : ranked) {
        for (Ptr<Node>& node : drawn) {
            // Taking a node out leaves null behind, so it is asked once, under the first ranked
            // ancestor that covers it. With priorities 5 and -1, the whole subtree of -1 comes
            // first, then that of 5, then the rest.
            if (node && isWithin(*node, *first)) order.push_back(std::exchange(node, nullptr));
        }
    }
    for (Ptr<Node>& node : drawn) {
        if (node) order.push_back(std::move(node));
    }
    return order;
}

void InputRouter::beginTouch(Node& root, Vec2 location) {
    cancelTouch();
    touch_ = {location, location, location};
    for (const Ptr<Node>& node : inAskingOrder(root)) {
        // This copy keeps the listener alive if its own callback replaces it.
        const auto listener = node->touchListener_;
        if (!listener || !node->isInScene() || !node->isTouchEnabled()) continue;
        if (listener->began && !listener->began(touch_)) continue;
        claimants_.push_back(node);
        if (listener->swallows) break;
    }
}

void InputRouter::continueTouch(TouchPhase phase, Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    // On the last phase the list is emptied before anyone is told, so a handler that begins a new
    // touch does not cancel this one again. The enabled flag is not asked here: a node disabled in
    // mid-touch still hears the end.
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
    // Nobody can swallow a key; each listening node still in the scene gets it.
    for (const Ptr<Node>& node : topmostFirst(root, listens)) {
        const auto listener = node->keyListener_;
        if (listener && *listener && node->isInScene()) (*listener)(key);
    }
}

}  // namespace engine
