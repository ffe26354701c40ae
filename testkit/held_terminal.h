// A terminal whose output is suspended, named as an output of a run: the run stops at its first write
// there and stays inside the engine until Release(), so that whatever a test does meanwhile surely
// finds the run in the middle, without a race. What the run writes there is read and dropped.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace varno_test {

class Held_Terminal {
public:
    Held_Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const char* name = ptsname(master_);
        if (name == nullptr) return;
        path_ = name;
        // The test's own end of the terminal: it suspends the output (as XOFF would) at once.
        terminal_ = open(path_.c_str(), O_RDWR | O_NOCTTY);
        if (terminal_ < 0 || tcflow(terminal_, TCOOFF) != 0) return;
        drain_ = std::thread([master = master_] {
            char buffer[4096];
            while (read(master, buffer, sizeof buffer) > 0) {
            }
        });
        held_ = true;
    }
    ~Held_Terminal() {
        Release();
        if (terminal_ >= 0) close(terminal_);  // the reader ends once no one holds the terminal
        if (drain_.joinable()) drain_.join();
        if (master_ >= 0) close(master_);
    }
    Held_Terminal(const Held_Terminal&) = delete;
    Held_Terminal& operator=(const Held_Terminal&) = delete;

    bool held() const { return held_; }
    // The device's name, to name as an output file (directly or through a link).
    const std::string& path() const { return path_; }
    // Lets the output flow: the run goes on.
    void Release() {
        if (held_) tcflow(terminal_, TCOON);
        held_ = false;
    }

private:
    int master_ = -1;
    int terminal_ = -1;
    std::string path_;
    std::thread drain_;
    bool held_ = false;
};

}  // namespace varno_test
