#pragma once

#include <sys/resource.h>

#include <csignal>

// For as long as it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk() : m_usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit full{0, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_usualHandler);
    }

private:
    void (*m_usualHandler)(int);
    rlimit m_usual{};
};
