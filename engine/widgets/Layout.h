#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

// A container of widgets, anchored at its lower-left corner.
class Layout : public Node {
public:
    enum class Flow { Free, TopDown };

    explicit Layout(Flow flow = Flow::Free) : flow_(flow) {}

    // TopDown stacks the children from the top-left corner; Free leaves them where they were put.
    void arrange();

private:
    Flow flow_;
};

// A picture that holds a place in a layout.
class ImageView : public Sprite {
public:
    static ImageView* fromFrame(const std::string& frameName);
};

}  // namespace engine
