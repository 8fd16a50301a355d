#pragma once
// A disk that fills part way, for the tests of saving: while a filelimit lives, no file of this
// process grows past `bytes`, and a write beyond fails (EFBIG) as on a full disk. The signal the
// kernel would send for it, which ends the process, is ignored meanwhile.

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

class filelimit {
public:
    explicit filelimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit r = before_;
        r.rlim_cur = std::min(bytes, before_.rlim_max);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        set_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~filelimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    filelimit(const filelimit&) = delete;
    filelimit& operator=(const filelimit&) = delete;

    // False when the limit could not be set; the test then proves nothing.
    bool set() const { return set_; }

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
    bool set_ = false;
};
