// varno: the command-line front end. Runs the engine in the input's folder with a NAMES.DAT and a
// moment-curvature name list of its own, and says how the run ended.
//
// The engine takes its control files from fixed names in the current folder, so two runs in one
// folder would read each other's. The driver therefore holds an exclusive lock on the folder for
// the whole run (a second run in the same folder waits), moves a user's own NAMES.DAT and name
// list aside while it runs and puts them back afterwards, also when the run fails or the driver is
// interrupted.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "varno.h"

namespace fs = std::filesystem;

namespace {

// The name list holds one name per (section, thrust) slot at the engine's largest capacity.
constexpr int kMaxSections = 20;
constexpr int kMaxThrusts = 100;
// NAMES.DAT lines hold at most this many characters.
constexpr std::size_t kNameWidth = 256;
// The longest full path the platform opens (PATH_MAX counts the terminating NUL).
constexpr std::size_t kMaxFullPath = PATH_MAX - 1;

constexpr int kExitNormal = 0;
constexpr int kExitFailed = 1;  // an error ended the run, or the driver could not run it
constexpr int kExitUsage = 2;

// The run's output files in their NAMES.DAT order, after the input.
enum Output_File { kReport, kPlot, kMessages, kOutputFiles };
const char* const kOutputExtensions[kOutputFiles] = {".out", ".plot", ".msg"};
constexpr const char* kMcInfix = "_mc_";
constexpr const char* kMcSuffix = ".txt";
constexpr std::size_t kMcDigits = 4;

void Print_Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: varno [--comma] INPUT\n"
                 "\n"
                 "Analyses the pile described by the input data file INPUT. The report, plot file and\n"
                 "run messages are written beside INPUT as <stem>.out, <stem>.plot and <stem>.msg, and\n"
                 "moment-curvature files as <stem>_mc_NNNN.txt, numbered in the order they are written.\n"
                 "Runs in one folder take turns: a second run waits until the first has ended.\n"
                 "\n"
                 "  --comma     write decimal commas in the report and the run-message file\n"
                 "  --version   show the engine's version\n"
                 "  --help      show this text\n"
                 "\n"
                 "Exit status: 0 normal end or warnings only, 1 an error ended the run or it could not\n"
                 "be run, 2 usage error.\n");
}

std::string Describe(int result) {
    if (result == 0) return "the analysis ended normally";
    if (result == -300) return "the analysis ended with several warnings (code -300)";
    if (result < 0)
        return "the analysis ended with warning " + std::to_string(-result) + " (code " + std::to_string(result) + ")";
    if (result == 99) return "the analysis ended early (code 99)";
    if (result >= 100 && result <= 199)
        return "the analysis ended due to input error " + std::to_string(result - 100) + " (code " +
               std::to_string(result) + ")";
    if (result >= 200 && result <= 299)
        return "the analysis ended due to runtime error " + std::to_string(result - 200) + " (code " +
               std::to_string(result) + ")";
    return "the analysis ended with code " + std::to_string(result);
}

// <stem>_mc_NNNN.txt: the name the driver gives the k-th moment-curvature file of a run.
std::string MC_File_Name(const std::string& stem, int k) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "%s%0*d%s", kMcInfix, static_cast<int>(kMcDigits), k, kMcSuffix);
    return stem + tail;
}

bool Ends_With(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// <stem>_mc_NNNN.txt, four digits: the names the driver gives moment-curvature files. With an
// empty stem, any name of that shape.
bool Is_MC_File_Name(const std::string& name, const std::string& stem) {
    const std::string head = stem + kMcInfix;
    const std::size_t length = MC_File_Name(stem, 1).size();
    if (name.size() < length || !Ends_With(name, kMcSuffix)) return false;
    if (!stem.empty() && (name.size() != length || name.compare(0, head.size(), head) != 0)) return false;
    const std::size_t digits = name.size() - std::strlen(kMcSuffix) - kMcDigits;
    if (name.compare(digits - std::strlen(kMcInfix), std::strlen(kMcInfix), kMcInfix) != 0) return false;
    for (std::size_t i = digits; i < digits + kMcDigits; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// ---- the control files, moved aside and put back ------------------------------------------------

// One control file of the engine. The flags say what has to be undone; the handler of an
// interrupting signal reads them, so they are plain atomic words and the names fixed texts.
struct Control_File {
    const char* name;
    const char* aside;                  // where a user's own file waits during the run
    volatile sig_atomic_t moved_aside;  // the user's file is at `aside`
    volatile sig_atomic_t written;      // `name` is the driver's own file
};

Control_File g_control[] = {
    {"NAMES.DAT", "NAMES.DAT.varno-saved", 0, 0},
    {"M_vs_EI_report_names.txt", "M_vs_EI_report_names.txt.varno-saved", 0, 0},
};
volatile sig_atomic_t g_folder_fd = -1;

// Removes the driver's control files and puts the user's back; false when a user's file could not
// be put back. Only calls that are safe in a signal handler.
bool Restore_Control_Files() {
    bool restored = true;
    for (Control_File& f : g_control) {
        if (f.written) {
            unlinkat(g_folder_fd, f.name, 0);
            f.written = 0;
        }
        if (f.moved_aside) {
            restored = renameat(g_folder_fd, f.aside, g_folder_fd, f.name) == 0 && restored;
            f.moved_aside = 0;
        }
    }
    return restored;
}

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void On_Stop_Signal(int sig) {
    Restore_Control_Files();
    signal(sig, SIG_DFL);
    raise(sig);
}

void Block_Stop_Signals(int how) {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kStopSignals) sigaddset(&set, sig);
    pthread_sigmask(how, &set, nullptr);
}

void Install_Stop_Handlers() {
    struct sigaction action {};
    action.sa_handler = On_Stop_Signal;
    sigemptyset(&action.sa_mask);
    for (int sig : kStopSignals) sigaction(sig, &action, nullptr);
}

bool Exists_At(int dir, const char* name) {
    struct stat st;
    return fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The stop signals are blocked while the driver writes its files, so no write is interrupted.
bool Write_All(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Moves a user's file aside and writes the driver's in its place. Empty on success, else what
// went wrong.
std::string Put_Control_File(Control_File& f, const std::string& text, const std::string& folder) {
    if (Exists_At(g_folder_fd, f.aside))
        return folder + "/" + f.aside + " is left from an interrupted run: rename it back to " + f.name +
               " (or remove it) and run again";
    if (Exists_At(g_folder_fd, f.name)) {
        if (renameat(g_folder_fd, f.name, g_folder_fd, f.aside) != 0)
            return "cannot move " + folder + "/" + f.name + " aside: " + std::strerror(errno);
        f.moved_aside = 1;
    }
    const int fd = openat(g_folder_fd, f.name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write in the folder " + folder + ": " + std::strerror(errno);
    f.written = 1;
    const bool ok = Write_All(fd, text);
    const int saved = errno;
    if (close(fd) != 0 || !ok)
        return "cannot write " + folder + "/" + f.name + ": " + std::strerror(ok ? errno : saved);
    return "";
}

// Moment-curvature files of an earlier run of this stem, which this run's files would not all
// replace. Empty on success, else what went wrong.
std::string Remove_Earlier_MC_Files(const std::string& stem, const std::string& folder) {
    const int fd = dup(g_folder_fd);
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (!dir) {
        if (fd >= 0) close(fd);
        return "cannot list the folder " + folder + ": " + std::strerror(errno);
    }
    std::vector<std::string> earlier;
    while (const dirent* entry = readdir(dir))
        if (Is_MC_File_Name(entry->d_name, stem)) earlier.push_back(entry->d_name);
    closedir(dir);
    for (const std::string& name : earlier)
        if (unlinkat(g_folder_fd, name.c_str(), 0) != 0 && errno != ENOENT)
            return "cannot remove the earlier moment-curvature file " + folder + "/" + name + ": " +
                   std::strerror(errno);
    return "";
}

// ---- what the run wrote ------------------------------------------------------------------------

// Enough of a file's status to tell whether it was written since.
struct File_Stamp {
    bool regular = false;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec changed{};  // moves with every write and truncation, as the modification time does
};

File_Stamp Stamp_Of(int dir, const std::string& name) {
    File_Stamp s;
    struct stat st;
    if (fstatat(dir, name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return s;
    s.regular = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.changed = st.st_ctim;
    return s;
}

// Opening a file for writing truncates it, which changes its times: a regular file that is new,
// another file, or one whose status-change time moved was written by the run.
bool Written_Since(const File_Stamp& before, const File_Stamp& after) {
    if (!after.regular) return false;
    if (!before.regular) return true;
    return before.dev != after.dev || before.ino != after.ino || before.changed.tv_sec != after.changed.tv_sec ||
           before.changed.tv_nsec != after.changed.tv_nsec;
}

bool Starts_With_Word(const std::string& line, const char* word) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, std::strlen(word), word) == 0;
}

// Every error block's title is a line of stars around "... Error No. n"; warnings have no number.
bool Is_Error_Title(const std::string& line) {
    return Starts_With_Word(line, "*") && line.find("Error No.") != std::string::npos;
}

// The "Problem:" paragraph of the last error block of a file: the line that starts it and its
// indented continuation lines, up to the "Solution:" line.
std::vector<std::string> Problem_Lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    std::size_t title = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Is_Error_Title(lines[i])) title = i;
    std::vector<std::string> problem;
    for (std::size_t i = title + 1; i < lines.size(); ++i) {
        if (problem.empty()) {
            if (Is_Error_Title(lines[i])) break;
            if (Starts_With_Word(lines[i], "Problem:")) problem.push_back(lines[i]);
            continue;
        }
        if (lines[i].empty()) continue;  // some blocks part the paragraph with an empty line
        if (lines[i][0] != ' ' || Starts_With_Word(lines[i], "Solution:")) break;
        problem.push_back(lines[i]);
    }
    return problem;
}

// ---- the input file ------------------------------------------------------------------------------

// Empty when `name`, the name of a regular file, can be the input of a run, else the sentence that
// says why not.
std::string Name_Problem(const std::string& name, const std::string& stem) {
    if (name.size() > kNameWidth || MC_File_Name(stem, 1).size() > kNameWidth)
        return "input file name is longer than " + std::to_string(kNameWidth) + " characters";
    // NAMES.DAT holds one name per line and the engine drops trailing blanks from each.
    if (name.find_first_of("\r\n") != std::string::npos || name.back() == ' ')
        return "input file name holds a line break or ends in a blank";
    bool taken = Is_MC_File_Name(name, "");
    for (const char* ext : kOutputExtensions) taken = taken || name == stem + ext;
    for (const Control_File& f : g_control) taken = taken || name == f.name || name == f.aside;
    if (taken)
        return "the input file " + name + " has the name of a file that a run writes; rename it (for example to " +
               stem + ".dat) and run it again";
    return "";
}

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "varno: %s\n", message.c_str());
    return status;
}

// Sets up the folder, runs the engine there and restores the folder. Returns the engine's result;
// `ran` says whether the engine ran, `failure` what went wrong around it.
int Run_In_Folder(const std::string& folder, const std::string& name, const std::string& stem, int decimal_mode,
                  bool& ran, std::string& failure) {
    std::string names = name + "\n";
    for (const char* ext : kOutputExtensions) names += stem + ext + "\n";
    // The engine takes the names in order, one per moment-curvature file it writes, so they are
    // numbered in that order rather than by section and thrust.
    std::string mc_names;
    for (int k = 1; k <= kMaxSections * kMaxThrusts; ++k) mc_names += MC_File_Name(stem, k) + "\n";

    // No interruption between a move and the flag that records it.
    Install_Stop_Handlers();
    Block_Stop_Signals(SIG_BLOCK);
    failure = Put_Control_File(g_control[0], names, folder);
    if (failure.empty()) failure = Put_Control_File(g_control[1], mc_names, folder);
    if (failure.empty()) failure = Remove_Earlier_MC_Files(stem, folder);
    // The driver stays in the folder: everything after the run goes by the folder's descriptor
    // or by full paths.
    if (failure.empty() && fchdir(g_folder_fd) != 0)
        failure = "cannot enter the folder " + folder + ": " + std::strerror(errno);
    int result = 0;
    ran = failure.empty();
    if (ran) {
        Block_Stop_Signals(SIG_UNBLOCK);
        result = LGO(VARNO_VERSION_CODE, decimal_mode);
        Block_Stop_Signals(SIG_BLOCK);
    }
    if (!Restore_Control_Files() && failure.empty())
        failure = "cannot put back the files saved as " + folder + "/*.varno-saved: " + std::strerror(errno);
    Block_Stop_Signals(SIG_UNBLOCK);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    int decimal_mode = 1;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Print_Usage(stdout);
            return kExitNormal;
        }
        if (arg == "--version") {
            std::printf("varno %s (version code %d)\n", VARNO_VERSION, VARNO_VERSION_CODE);
            return kExitNormal;
        }
        if (arg == "--comma") {
            decimal_mode = 2;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "varno: unknown option %s\n", arg.c_str());
            Print_Usage(stderr);
            return kExitUsage;
        } else if (input.empty()) {
            input = arg;
        } else {
            std::fprintf(stderr, "varno: only one input file may be named\n");
            Print_Usage(stderr);
            return kExitUsage;
        }
    }
    if (input.empty()) {
        Print_Usage(stderr);
        return kExitUsage;
    }

    std::error_code ec;
    const fs::path input_path = fs::absolute(input, ec);
    if (ec) return Fail("input file " + input + " not found", kExitUsage);
    const std::string folder = input_path.parent_path().string();
    const std::string name = input_path.filename().string();
    const std::string stem = input_path.stem().string();
    // The platform opens no longer path, and the report names every file by its full path; the
    // longest is the plot file or the input.
    if (folder.size() + 1 + std::max(name.size(), stem.size() + std::strlen(kOutputExtensions[kPlot])) > kMaxFullPath)
        return Fail("the folder path " + folder + " is too long: with the run's file names it must stay within " +
                        std::to_string(kMaxFullPath) + " characters; move the input to a shorter one",
                    kExitFailed);
    if (!fs::exists(input_path, ec)) return Fail("input file " + input + " not found", kExitUsage);
    if (!fs::is_regular_file(input_path, ec)) return Fail(input + " is not a regular file", kExitUsage);
    const std::string name_problem = Name_Problem(name, stem);
    if (!name_problem.empty()) return Fail(name_problem, kExitUsage);

    const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) return Fail("cannot open the folder " + folder + ": " + std::strerror(errno), kExitFailed);
    g_folder_fd = folder_fd;
    // One run per folder at a time; the lock goes with the descriptor, also when the process dies.
    // No handler is installed yet, so no signal interrupts the wait.
    if (flock(folder_fd, LOCK_EX) != 0)
        return Fail("cannot lock the folder " + folder +
                        " (runs in one folder take turns through a lock on it): " + std::strerror(errno),
                    kExitFailed);

    const std::string report_name = stem + kOutputExtensions[kReport];
    const std::string message_name = stem + kOutputExtensions[kMessages];
    const File_Stamp report_before = Stamp_Of(folder_fd, report_name);
    const File_Stamp message_before = Stamp_Of(folder_fd, message_name);
    std::string failure;
    bool ran = false;
    const int result = Run_In_Folder(folder, name, stem, decimal_mode, ran, failure);
    const bool report_written = Written_Since(report_before, Stamp_Of(folder_fd, report_name));
    const bool message_written = Written_Since(message_before, Stamp_Of(folder_fd, message_name));
    if (!ran) {
        close(folder_fd);
        return Fail(failure, kExitFailed);
    }

    const fs::path report = fs::path(folder) / report_name;
    if (report_written)
        std::printf("varno: %s; report: %s\n", Describe(result).c_str(), report.string().c_str());
    else
        std::printf("varno: %s; no report was written\n", Describe(result).c_str());
    if (result > 0) {
        std::vector<std::string> problem;
        if (message_written) problem = Problem_Lines(fs::path(folder) / message_name);
        if (problem.empty() && report_written) problem = Problem_Lines(report);
        for (const std::string& line : problem) std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
    close(folder_fd);  // releases the lock
    if (!failure.empty()) return Fail(failure, kExitFailed);
    return result > 0 ? kExitFailed : kExitNormal;
}
