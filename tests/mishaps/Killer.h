#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>

// Ways for a process to kill itself, which hit a moment more surely than another process could.
namespace killer {

inline void killIn(std::chrono::nanoseconds delay) {
    constexpr std::chrono::seconds kSecond{1};
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec when{.it_interval{}, .it_value{delay / kSecond, std::max((delay % kSecond).count(), 1L)}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) abort();
}

// Counts the writes to a folder's files. Each signals this thread, before a write of its own returns.
class WriteWatch {
public:
    explicit WriteWatch(const std::string& folder) : m_folder(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        s_writes = s_fatalWrite = 0;
        std::signal(SIGRTMIN, [](int) {
            if (++s_writes == s_fatalWrite) raise(SIGKILL);
        });
        const f_owner_ex thisThread{F_OWNER_TID, gettid()};
        if (fcntl(m_folder, F_SETSIG, SIGRTMIN) != 0 || fcntl(m_folder, F_SETOWN_EX, &thisThread) != 0 ||
            fcntl(m_folder, F_NOTIFY, DN_MODIFY | DN_CREATE | DN_MULTISHOT) != 0) {
            throw std::runtime_error("cannot watch " + folder);
        }
    }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;
    ~WriteWatch() { close(m_folder); }

    int takeCount() { return s_writes.exchange(0); }
    void killAfter(int writes) { s_fatalWrite = s_writes + writes; }

private:
    static inline std::atomic<int> s_writes;
    static inline std::atomic<int> s_fatalWrite;
    int m_folder;
};

}  // namespace killer
