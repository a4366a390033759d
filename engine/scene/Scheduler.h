#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

constexpr unsigned kForever = ~0U;

struct Timing {
    float interval = 0;
    unsigned repeats = kForever;  // n repeats are n + 1 calls.
    float delay = -1;             // Before the first call; negative means one interval.
    // Also fires as the stage resumes from a suspension, for a timer that shows the wall clock: the clock went on while
    // the steps stood still.
    bool onResume = false;
};

// Tells a target's timers apart: the member function that each one calls.
class TimerKey {
public:
    TimerKey() = default;  // Equal to no key, itself included.
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) : named_(true) {
        static_assert(sizeof method == sizeof bytes_);
        std::memcpy(bytes_.data(), &method, sizeof method);
    }
    bool operator==(const TimerKey& other) const { return named_ && other.named_ && bytes_ == other.bytes_; }

private:
    std::array<uintptr_t, 2> bytes_{};
    bool named_ = false;
};

// Runs, once a frame and in this order: actions, per-frame updates, timers; each group in the order it was scheduled.
// A timer fires at most once a frame and carries its remainder. Whatever is scheduled during a frame starts with the
// next. Nodes have shorter ways to all this; any other target must call cancelAll before it dies.
class Scheduler {
public:
    enum class Phase { Actions, Updates, Timers };
    using Callback = std::function<void(float seconds)>;

    Scheduler();
    ~Scheduler();

    // `method` takes the seconds since its last call, or nothing. Scheduling it again restarts its timer.
    template <class Target, class Method>
    void schedule(Target* target, Method method, Timing timing) {
        add(Phase::Timers, *target, method, timing, [target, method]([[maybe_unused]] float seconds) {
            if constexpr (std::is_invocable_v<Method, Target*, float>) {
                (target->*method)(seconds);
            } else {
                (target->*method)();
            }
        });
    }
    void add(Phase phase, const Object& target, TimerKey key, Timing timing, Callback callback);
    void cancel(const Object& target, TimerKey key, Phase phase = Phase::Timers);
    void cancelAll(const Object& target);
    bool isScheduled(const Object& target, TimerKey key, Phase phase = Phase::Timers) const;

    void tick(float seconds);
    // Fires at once the timers that ask for it on resuming; each then waits a whole interval again.
    void resume();
    // Counts the calls of tick.
    uint64_t frame() const { return frame_; }

private:
    struct Entry;
    using Entries = std::vector<std::unique_ptr<Entry>>;

    Entry* find(Phase phase, const Object& target, TimerKey key) const;
    bool isLive(const Entry& entry) const;
    void run(Entry& entry, float seconds) const;
    static void fire(Entry& entry, double waited);

    std::array<Entries, 3> phases_;
    uint64_t frame_ = 0;
};

Scheduler& scheduler();

}  // namespace engine
