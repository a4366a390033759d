#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil's alpha is above the threshold. The stencil is placed like a child but is
// never seen.
class ClipNode : public Node {
public:
    ClipNode(Node* stencil, float alphaThreshold) : stencil_(stencil), alphaThreshold_(alphaThreshold) {}
    static ClipNode* create(Node* stencil, float alphaThreshold) { return make<ClipNode>(stencil, alphaThreshold); }

    Node* stencil() const { return stencil_; }

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    Ptr<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
