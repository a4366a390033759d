#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ptr<const Object>> framePool;

}  // namespace

void Object::release() const {
    if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void holdForFrame(const Object& object) {
    framePool.emplace_back(&object);
}

void drainFramePool() {
    // A dying object may put others into the pool.
    while (!framePool.empty()) std::exchange(framePool, {}).clear();
}

}  // namespace engine
