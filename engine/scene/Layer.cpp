/*
 * Sets up window-sized layers, colour fills and scenes; the stage must exist first, because
 * default sizes come from its window.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setContentSize(stage().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner();
}

ColorLayer::ColorLayer(Color fill) : ColorLayer(fill, stage().windowSize()) {}

ColorLayer::ColorLayer(Color fill, Size size) {
    setContentSize(size);
    setColor(fill);
    // Needed besides setColor, which keeps the node's old alpha.
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fill({0, 0, width(), height()}, toWorld, color());
}

Scene* Scene::holding(Node* content) {
    if (!content) return nullptr;
    auto* scene = make<Scene>();
    scene->addChild(content);
    return scene;
}

}  // namespace engine
