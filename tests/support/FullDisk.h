#pragma once

#include <sys/resource.h>

#include <csignal>

// For as long as it lives, no file of this process grows beyond this size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesPerFile = 0) : m_usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit full{bytesPerFile, m_usual.rlim_max};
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
