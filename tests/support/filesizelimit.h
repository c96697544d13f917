#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

namespace gridcraft::testing {

// Lowers the largest file this process may write while it lives, so that writes fail for real
// even for root. The signal the kernel sends for it is left to the program's own start-up
// (prepareProcess), which the suite must have run, as main() does: a suite that has not is
// stopped here with a clear message rather than killed by the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction current {};
        sigaction(SIGXFSZ, nullptr, &current);
        if (current.sa_handler != SIG_IGN)
            qFatal(
                "FileSizeLimit: SIGXFSZ is not ignored; run gridcraft::prepareProcess() first, as main() "
                "does");
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

}  // namespace gridcraft::testing
