#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
template <class T>
inline std::atomic<T*> serviceInstance{nullptr};

std::recursive_mutex& serviceLock();
void onShutdown(void (*destroy)());
}  // namespace detail

// The one T of this run, or null before its first use and once its destruction has begun.
template <class T>
T* findService() {
    return detail::serviceInstance<T>.load(std::memory_order_acquire);
}

// The one T of this run: made on first use (from any thread) and destroyed, newest first, when the engine shuts down.
// T's constructor may use other services but not itself.
template <class T>
T& service() {
    if (T* instance = findService<T>()) return *instance;
    const std::lock_guard lock(detail::serviceLock());
    if (T* instance = findService<T>()) return *instance;

    T* instance = new T();
    if constexpr (std::is_base_of_v<Object, T>) instance->retain();
    detail::serviceInstance<T>.store(instance, std::memory_order_release);
    detail::onShutdown([] {
        T* dying = detail::serviceInstance<T>.exchange(nullptr);
        if constexpr (std::is_base_of_v<Object, T>) {
            dying->release();
        } else {
            delete dying;
        }
    });
    return *instance;
}

// The engine calls this as it shuts down. Code that uses services without an engine may call it too.
void destroyServices();

}  // namespace engine
