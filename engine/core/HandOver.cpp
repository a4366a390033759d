/*
 * Passes tasks from any thread to the one that runs them, and counts work still under way
 * elsewhere. One mutex guards both the queue and the count.
 */
#include "engine/core/HandOver.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> tasks;
std::condition_variable workEnded;
int workUnderWay = 0;

std::vector<std::function<void()>> takeTasks() {
    const std::lock_guard lock(mutex);
    return std::exchange(tasks, {});
}

struct WorkToken {
    WorkToken() {
        const std::lock_guard lock(mutex);
        ++workUnderWay;
    }
    ~WorkToken() {
        const std::lock_guard lock(mutex);
        if (--workUnderWay == 0) workEnded.notify_all();
    }
};

}  // namespace

void postToRenderThread(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
}

void runPostedTasks() {
    // The list is taken before the first task runs, so tasks run unlocked and one they post waits
    // for the next call.
    for (const auto& task : takeTasks()) task();
}

void dropPostedTasks() {
    // The dropped tasks die after the lock is released, so a PendingWork token inside one can lock
    // the mutex again.
    takeTasks();
}

PendingWork beginPendingWork() {
    return std::make_shared<WorkToken>();
}

void waitForPendingWork() {
    std::unique_lock lock(mutex);
    workEnded.wait(lock, [] { return workUnderWay == 0; });
}

}  // namespace engine
