// The varno driver started as a user, a script or a batch system starts it: its surroundings (ignored
// signals, limits, where its output goes, its environment) are the test's alone.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "testkit/run_support.h"

namespace varno_test {

// Every signal the driver handles or ignores; the child starts with each at its default.
inline const std::vector<int>& Driver_Signals() {
    static const std::vector<int> all = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2,
                                         SIGALRM, SIGPROF, SIGVTALRM, SIGXCPU, SIGPIPE, SIGXFSZ};
    return all;
}

// What the driver inherits from the program that starts it.
struct Surroundings {
    std::vector<int> ignored;                // signals it starts with ignored (nohup, a background job)
    rlim_t file_size_limit = RLIM_INFINITY;  // bytes (ulimit -f)
    rlim_t address_space_limit = RLIM_INFINITY;  // bytes (ulimit -v)
    int output = -1;                         // standard output and error both go here, when given
    std::vector<std::string> environment;    // "NAME=value" entries added to the test's environment
    bool streams_closed = false;             // started with descriptors 0 to 2 closed
    int user = -1;  // run as this user id (and group id of the same number): another user, as root starts it
};

// Starts the driver with `args`, its standard output and error going to out_path and err_path.
inline pid_t Start_Driver(const std::vector<std::string>& args, const std::string& out_path,
                          const std::string& err_path, const Surroundings& around = {}) {
    std::vector<std::string> all = {VARNO_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = around.environment;
    for (char** e = environ; *e != nullptr; ++e) env_text.push_back(*e);  // the first of a name stands
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only calls that are safe between fork and exec. Every signal the driver looks at
    // starts at its default, unblocked (a CI job may ignore SIGINT), then the case's are ignored.
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = SIG_DFL;
    for (int sig : Driver_Signals()) sigaction(sig, &action, nullptr);
    sigprocmask(SIG_SETMASK, &action.sa_mask, nullptr);
    action.sa_handler = SIG_IGN;
    for (int sig : around.ignored) sigaction(sig, &action, nullptr);
    const rlimit limit{around.file_size_limit, RLIM_INFINITY};
    if (around.file_size_limit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
    const rlimit space{around.address_space_limit, around.address_space_limit};
    if (around.address_space_limit != RLIM_INFINITY) setrlimit(RLIMIT_AS, &space);
    const rlimit no_core{0, 0};  // a signal that dumps core (SIGQUIT) leaves no file behind
    setrlimit(RLIMIT_CORE, &no_core);
    if (around.streams_closed) {
        for (int fd = 0; fd <= 2; ++fd) close(fd);
    } else if (around.output >= 0) {
        dup2(around.output, 1);
        dup2(around.output, 2);
    } else {
        const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(127);
        dup2(out, 1);
        dup2(err, 2);
    }
    if (around.user >= 0) {
        const auto id = static_cast<uid_t>(around.user);
        if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(id)) != 0 || setuid(id) != 0) _exit(126);
    }
    execve(VARNO_CLI, argv.data(), env.data());
    _exit(127);
}

inline int Wait_For(pid_t pid) {
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    return raw;
}

struct Driver_Run {
    int status = -1;  // exit status; -1 when the driver did not exit
    int signal = 0;   // the signal that ended it, if one did
    std::vector<std::string> out;
    std::string err;
};

// Runs the driver to its end; its output files live in `scratch`.
inline Driver_Run Run_Driver(const std::vector<std::string>& args, const Temp_Dir& scratch,
                             const Surroundings& around = {}) {
    Driver_Run run;
    const std::string out = scratch.file("stdout.txt"), err = scratch.file("stderr.txt");
    const pid_t pid = Start_Driver(args, out, err, around);
    if (pid < 0) return run;
    const int raw = Wait_For(pid);
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) run.signal = WTERMSIG(raw);
    run.out = Read_Lines(out);
    Read_File(err, run.err);
    return run;
}

// The driver's surroundings with the failure shim (tests/engine/fail_shim.cc) preloaded and set by
// `settings` ("NAME=value"). A sanitizer's runtime asks to be loaded first; the shim stands before
// it on purpose.
inline Surroundings With_Shim(const std::vector<std::string>& settings) {
    Surroundings around;
    around.environment = settings;
    around.environment.push_back(std::string("LD_PRELOAD=") + VARNO_FAIL_SHIM);
    const char* asan = std::getenv("ASAN_OPTIONS");
    around.environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                 "verify_asan_link_order=0");
    return around;
}

// A file as a process that kept it open would see it: the node it is, its bytes and its times. Equal
// before and after a run only when the run neither moved, replaced, wrote nor touched it.
struct File_Identity {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    mode_t mode = 0;
    std::string bytes;
    timespec modified{}, changed{};

    bool operator==(const File_Identity& o) const {
        return exists == o.exists && dev == o.dev && ino == o.ino && mode == o.mode && bytes == o.bytes &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
    bool operator!=(const File_Identity& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const File_Identity& id) {
    if (!id.exists) return out << "(no file)";
    return out << "node " << id.ino << ", " << id.bytes.size() << " bytes, modified " << id.modified.tv_sec << "."
               << id.modified.tv_nsec << ", changed " << id.changed.tv_sec << "." << id.changed.tv_nsec;
}

inline File_Identity Identity_Of(const std::string& path) {
    File_Identity id;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return id;
    id.exists = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.mode = st.st_mode;
    id.modified = st.st_mtim;
    id.changed = st.st_ctim;
    if (S_ISREG(st.st_mode)) Read_File(path, id.bytes);
    return id;
}

// A driver run stopped inside the engine: the failure shim holds it just before it opens the file
// named `at` (through VARNO_HOLD_FILE), and the test goes on once it is surely there.
class Held_Run {
public:
    Held_Run(const std::vector<std::string>& args, const std::string& at, const Temp_Dir& scratch,
             Surroundings around = {})
        : fifo_(scratch.file("hold.fifo")) {
        if (mkfifo(fifo_.c_str(), 0600) != 0) return;
        // Opened first without waiting, so that the driver's open for writing finds a reader.
        reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader_ < 0) return;
        const Surroundings shim = With_Shim({"VARNO_HOLD_FILE=" + at, "VARNO_HOLD_FIFO=" + fifo_});
        around.environment.insert(around.environment.end(), shim.environment.begin(), shim.environment.end());
        pid_ = Start_Driver(args, scratch.file("stdout.txt"), scratch.file("stderr.txt"), around);
        if (pid_ < 0) return;
        // The driver writes a byte once it is held. A driver that never gets there fails the test
        // when it ends (the FIFO then has no writer) or after a minute.
        pollfd p{reader_, POLLIN, 0};
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!held_ && std::chrono::steady_clock::now() < give_up) {
            if (poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
                char c;
                held_ = read(reader_, &c, 1) == 1;
            }
            int raw = 0;
            if (!held_ && waitpid(pid_, &raw, WNOHANG) == pid_) {
                raw_ = raw;
                ended_ = true;
                break;
            }
        }
        close(reader_);
        reader_ = -1;
    }
    ~Held_Run() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            Wait_For(pid_);
        }
        unlink(fifo_.c_str());
    }
    bool held() const { return held_; }
    pid_t pid() const { return pid_; }

    // Lets the run go on: the driver waits for a writer of the FIFO and reads to its end.
    void Release() {
        while (!ended_) {
            const int fd = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                close(fd);
                return;
            }
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                raw_ = raw;
                ended_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // not yet waiting for it
        }
    }
    // The driver's raw wait status once it has ended.
    int Wait() {
        if (!ended_) {
            raw_ = Wait_For(pid_);
            ended_ = true;
        }
        return raw_;
    }

private:
    std::string fifo_;
    int reader_ = -1;
    pid_t pid_ = -1;
    bool held_ = false;
    bool ended_ = false;
    int raw_ = 0;
};

}  // namespace varno_test
