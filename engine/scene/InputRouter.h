#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Takes the one finger and the keys to the listeners below a root node.
class InputRouter {
public:
    void beginTouch(Node& root, Vec2 location);
    void continueTouch(TouchPhase phase, Vec2 location);
    void cancelTouch() { continueTouch(TouchPhase::Cancelled, touch_.location); }
    static void releaseKey(Node& root, Key key);

private:
    static std::vector<Ptr<Node>> inAskingOrder(Node& root);

    Touch touch_;
    std::vector<Ptr<Node>> claimants_;
};

}  // namespace engine
