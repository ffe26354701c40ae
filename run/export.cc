// The shared library's one exported symbol; everything else stays hidden.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>

#include "run/lgo.h"
#include "varno.h"

namespace {

// The engine keeps its state in global blocks: a call made while another runs in the process would
// corrupt both, so it is refused before it touches anything.
std::atomic_flag g_call_running = ATOMIC_FLAG_INIT;

constexpr int kInternalError = 999;

// A child forked while another thread of the parent was inside LGO has no such thread: it starts
// with no call running and lets the parent's run go, or it could never call LGO.
void Clear_In_Child() {
    if (g_call_running.test_and_set(std::memory_order_relaxed)) Forget_Run_In_Child();
    g_call_running.clear(std::memory_order_relaxed);
}
[[maybe_unused]] const int g_fork_handler = pthread_atfork(nullptr, nullptr, Clear_In_Child);

// A write into a pipe whose reader is gone, or past the process's file-size limit, raises SIGPIPE or
// SIGXFSZ, whose default action ends the process. For the length of the call both are blocked on the
// calling thread (the plot writer inherits the mask), so such a write fails and the run reports it;
// what the call raised is discarded before the caller's mask is put back. One that was pending
// before the call stays pending.
constexpr int kWriteSignals[] = {SIGPIPE, SIGXFSZ};

class Write_Signals_Held {
public:
    Write_Signals_Held() {
        sigemptyset(&held_);
        for (int sig : kWriteSignals) sigaddset(&held_, sig);
        pthread_sigmask(SIG_BLOCK, &held_, &caller_mask_);
        sigpending(&pending_before_);
    }
    ~Write_Signals_Held() {
        sigset_t pending;
        sigpending(&pending);
        for (int sig : kWriteSignals) {
            if (!sigismember(&pending, sig) || sigismember(&pending_before_, sig)) continue;
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, sig);
            const timespec now{0, 0};
            sigtimedwait(&one, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &caller_mask_, nullptr);
    }
    Write_Signals_Held(const Write_Signals_Held&) = delete;
    Write_Signals_Held& operator=(const Write_Signals_Held&) = delete;

private:
    sigset_t held_, caller_mask_, pending_before_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int LGO(int version_code, int decimal_mode) {
    const Write_Signals_Held held;  // first: the refusal below writes to standard error too
    if (g_call_running.test_and_set(std::memory_order_acquire)) {
        std::fprintf(stderr,
                     "LGO: another call of LGO is running in this process; this call was refused and wrote no "
                     "file (result %d). Call LGO from one thread at a time.\n",
                     VARNO_CALL_RUNNING);
        return VARNO_CALL_RUNNING;
    }
    int result;
    try {
        result = Run_LGO(version_code, decimal_mode);
    } catch (...) {
        // The run ends its own failures, memory included; nothing may unwind into a C caller.
        std::fputs("LGO: the run ended on an unexpected internal failure (result 999).\n", stderr);
        result = kInternalError;
    }
    g_call_running.clear(std::memory_order_release);
    return result;
}
