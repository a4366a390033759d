#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Entry {
    const Object* target;  // Null once cancelled; the entry itself goes at the end of the tick.
    const Node* node;      // The target again, when it is a node.
    TimerKey key;
    Timing timing;
    Callback callback;
    uint64_t firstFrame;
    double wait;
    double elapsed = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::add(Phase phase, const Object& target, TimerKey key, Timing timing, Callback callback) {
    cancel(target, key, phase);
    const auto* node = dynamic_cast<const Node*>(&target);
    if (node) node->knownToScheduler_ = true;
    const double wait = timing.delay < 0 ? timing.interval : timing.delay;
    phases_.at(static_cast<size_t>(phase))
        .push_back(std::make_unique<Entry>(Entry{&target, node, key, timing, std::move(callback), frame_ + 1, wait}));
}

Scheduler::Entry* Scheduler::find(Phase phase, const Object& target, TimerKey key) const {
    for (const auto& entry : phases_.at(static_cast<size_t>(phase))) {
        if (entry->target == &target && entry->key == key) return entry.get();
    }
    return nullptr;
}

void Scheduler::cancel(const Object& target, TimerKey key, Phase phase) {
    if (Entry* entry = find(phase, target, key)) entry->target = nullptr;
}

void Scheduler::cancelAll(const Object& target) {
    for (const Entries& entries : phases_) {
        for (const auto& entry : entries) {
            if (entry->target == &target) entry->target = nullptr;
        }
    }
}

bool Scheduler::isScheduled(const Object& target, TimerKey key, Phase phase) const {
    return find(phase, target, key) != nullptr;
}

void Scheduler::tick(float seconds) {
    ++frame_;
    for (const Entries& entries : phases_) {
        // By index, because callbacks append.
        for (size_t i = 0; i < entries.size(); ++i) run(*entries[i], seconds);
    }

    // Destroyed only when the lists are whole again: a callback may hold the last reference to a node.
    Entries cancelled;
    for (Entries& entries : phases_) {
        for (auto& entry : entries) {
            if (!entry->target) cancelled.push_back(std::move(entry));
        }
        std::erase(entries, nullptr);
    }
}

void Scheduler::resume() {
    const Entries& timers = phases_.at(static_cast<size_t>(Phase::Timers));
    // By index, because callbacks append.
    for (size_t i = 0; i < timers.size(); ++i) {
        Entry& entry = *timers[i];
        if (!entry.timing.onResume || !isLive(entry)) continue;
        fire(entry, std::exchange(entry.elapsed, 0));
    }
}

bool Scheduler::isLive(const Entry& entry) const {
    if (!entry.target || entry.firstFrame > frame_) return false;
    return !entry.node || (entry.node->isInScene() && !entry.node->isPaused());
}

void Scheduler::run(Entry& entry, float seconds) const {
    if (!isLive(entry)) return;
    entry.elapsed += seconds;
    if (entry.elapsed + kTimeToleranceSeconds < entry.wait) return;

    const double waited = entry.wait > 0 ? entry.wait : seconds;
    entry.elapsed = entry.wait > 0 ? entry.elapsed - entry.wait : 0;
    fire(entry, waited);
}

void Scheduler::fire(Entry& entry, double waited) {
    entry.wait = entry.timing.interval;
    // A target that nobody counts references to is a plain value, and must not be freed from here.
    const Ptr<const Object> keepAlive = entry.target->referenceCount() > 0 ? entry.target : nullptr;
    if (entry.timing.repeats != kForever && entry.timing.repeats-- == 0) entry.target = nullptr;
    entry.callback(static_cast<float>(waited));
}

Scheduler& scheduler() {
    return service<Scheduler>();
}

}  // namespace engine
