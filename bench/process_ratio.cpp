// Times two commands as whole processes, alternating A B A B ..., and prints the minimum, median
// and maximum of each one's wall time and of the ratio A/B taken pair by pair (a pair shares the
// machine's state of the moment, so the ratio holds when the machine's speed drifts).
//
//   varno_process_ratio RUNS FOLDER 'COMMAND A' 'COMMAND B'
//
// Both commands run in FOLDER; each is split at blanks (no shell). Exit status 1 when a run failed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Wall seconds of one run, or a negative number when it could not start or did not exit with 0.
double Run(const std::vector<std::string>& words, const std::string& folder) {
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return -1.0;
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        std::freopen("/dev/null", "w", stdout);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

void Row(const char* name, std::vector<double> v, double scale, const char* unit) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    std::printf("%-10s min %9.3f  median %9.3f  max %9.3f %s\n", name, v.front() * scale, median * scale,
                v.back() * scale, unit);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: varno_process_ratio RUNS FOLDER 'COMMAND A' 'COMMAND B'\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string folder = argv[2];
    const std::vector<std::string> a = Words(argv[3]), b = Words(argv[4]);
    // One run of each first, not counted: it loads the files and libraries into the page cache.
    if (Run(a, folder) < 0 || Run(b, folder) < 0) {
        std::fprintf(stderr, "a command failed\n");
        return 1;
    }
    std::vector<double> ta, tb, ratio;
    for (int i = 0; i < runs; ++i) {
        const double x = Run(a, folder), y = Run(b, folder);
        if (x < 0 || y < 0) {
            std::fprintf(stderr, "a command failed\n");
            return 1;
        }
        ta.push_back(x);
        tb.push_back(y);
        ratio.push_back(x / y);
    }
    std::printf("%d pairs, A = %s, B = %s\n", runs, argv[3], argv[4]);
    Row("A", ta, 1000.0, "ms");
    Row("B", tb, 1000.0, "ms");
    Row("A/B", ratio, 1.0, "");
    return 0;
}
