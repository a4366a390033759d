#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread that runs tasks in the order posted. Destroying it finishes the ones that still wait.
class TaskThread {
public:
    void post(std::function<void()> task) {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_posted.notify_one();
    }

private:
    // Empty once there is nothing left to do and the thread is to end.
    std::function<void()> next(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        if (!m_posted.wait(lock, stop, [this] { return !m_tasks.empty(); })) return {};
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        return task;
    }

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<std::function<void()>> m_tasks;
    std::jthread m_thread{[this](const std::stop_token& stop) {
        while (const std::function<void()> task = next(stop)) task();
    }};
};
