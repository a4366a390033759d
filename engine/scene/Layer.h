#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Window-sized, placed by its lower-left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

// A layer filled with one colour; its alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = {0, 0, 0, 0});
    ColorLayer(Color fill, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

// The root of what the stage shows.
class Scene : public Layer {
public:
    // A new scene whose only child is `content`; null when that is null.
    static Scene* holding(Node* content);
};

}  // namespace engine
