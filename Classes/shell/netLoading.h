#pragma once

#include "engine/scene/Layer.h"

// The busy spinner over the dimmed screen. Touches pass through it, and it turns until its owner removes it.
class netLoading : public engine::Layer {
public:
    static netLoading* create() { return engine::create<netLoading>(); }
    bool init() override;
};
