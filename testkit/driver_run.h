// The varno driver started as a user, a script or a batch system starts it: its surroundings (ignored
// signals, limits, where its output goes, its environment) are the test's alone.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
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
    int output = -1;                         // standard output and error both go here, when given
    std::vector<std::string> environment;    // "NAME=value" entries added to the test's environment
    bool streams_closed = false;             // started with descriptors 0 to 2 closed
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

}  // namespace varno_test
