#pragma once

#include <functional>
#include <memory>

namespace engine {

// Runs the task at the start of a later frame, in posting order. Any thread. Shutting down drops what still waits.
void postToRenderThread(std::function<void()> task);
void runPostedTasks();
void dropPostedTasks();

// Marks work on another thread whose answer the game expects. Take the token before queueing the work, and drop its
// last copy after posting the answer. A stepped run waits for such work, so it is repeatable and never sleeps.
using PendingWork = std::shared_ptr<void>;
[[nodiscard]] PendingWork beginPendingWork();
void waitForPendingWork();

}  // namespace engine
