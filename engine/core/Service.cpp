#include "engine/core/Service.h"

#include <vector>

namespace engine {
namespace {

using Destroy = void (*)();

std::vector<Destroy>& destroyers() {
    static std::vector<Destroy> list;
    return list;
}

Destroy takeNewest() {
    const std::lock_guard lock(detail::serviceLock());
    if (destroyers().empty()) return nullptr;
    const Destroy newest = destroyers().back();
    destroyers().pop_back();
    return newest;
}

}  // namespace

std::recursive_mutex& detail::serviceLock() {
    static std::recursive_mutex lock;
    return lock;
}

void detail::onShutdown(Destroy destroy) {
    destroyers().push_back(destroy);
}

void destroyServices() {
    // Outside the lock: a service may join a thread that is asking for another one.
    while (const Destroy destroy = takeNewest()) {
        destroy();
        drainFramePool();
    }
}

}  // namespace engine
