#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tiptoe {

/// While it lives, no file can grow past `mostBytes`, as on a disk that is full.
class FullDisk {
public:
    explicit FullDisk(rlim_t mostBytes = 8) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{mostBytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace tiptoe
