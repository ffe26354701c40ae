// varno: the command-line front end. Runs the engine in the input's folder with a NAMES.DAT and a
// moment-curvature name list of its own, and says how the run ended.
//
// The engine takes its control files from fixed names in the current folder, so two runs in one
// folder would read each other's. The driver therefore holds an exclusive lock on the folder for
// the whole run (a second run in the same folder waits), moves a user's own NAMES.DAT and name
// list aside while it runs and puts them back afterwards, also when the run fails or the driver is
// interrupted. The files it writes end in a line of its own, so that files left by a run that was
// killed outright are known as its own and removed.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>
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

constexpr const char* kMcInfix = "_mc_";
constexpr const char* kMcSuffix = ".txt";
constexpr std::size_t kMcDigits = 4;

void Print_Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: varno [--comma] [--] INPUT\n"
                 "\n"
                 "Analyses the pile described by the input data file INPUT. The report, plot file and\n"
                 "run messages are written beside INPUT as <stem>.out, <stem>.plot and <stem>.msg, and\n"
                 "moment-curvature files as <stem>_mc_NNNN.txt, numbered in the order they are written.\n"
                 "Runs in one folder take turns: a second run waits until the first has ended.\n"
                 "\n"
                 "  --comma     write decimal commas in the report and the run-message file\n"
                 "  --          end of options: INPUT may start with \"-\"\n"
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

// The last line of every control file the driver writes. The engine reads four lines of NAMES.DAT
// and no more names than the list's capacity, so it never takes this line for a name; a file that
// ends in it is the driver's own, also when the run that wrote it was killed outright.
constexpr const char* kOwnFileMark = "# written by the varno driver for one run; removed when the run ends";

// One control file of the engine. The flags say what has to be undone; the handler of an
// interrupting signal reads them, so they are plain atomic words and the names fixed texts.
struct Control_File {
    const char* name;
    const char* aside;                  // where a user's own file waits during the run
    const char* fresh;                  // where the driver's file is written before it takes the name
    volatile sig_atomic_t moved_aside;  // the user's file is at `aside`
    volatile sig_atomic_t written;      // `name` is the driver's own file
    volatile sig_atomic_t fresh_made;   // `fresh` is the driver's own file, not yet renamed
};

Control_File g_control[] = {
    {"NAMES.DAT", "NAMES.DAT.varno-saved", "NAMES.DAT.varno-new", 0, 0, 0},
    {"M_vs_EI_report_names.txt", "M_vs_EI_report_names.txt.varno-saved", "M_vs_EI_report_names.txt.varno-new", 0, 0, 0},
};
volatile sig_atomic_t g_folder_fd = -1;

// Removes the driver's control files and puts the user's back; false when one of the driver's could
// not be removed or a user's could not be put back, and then `g_restore_failed` names the file and
// errno holds what the system said of it (the first failure; later calls do not overwrite it). Only
// calls that are safe in a signal handler.
const char* volatile g_restore_failed = nullptr;
bool Restore_Control_Files() {
    bool restored = true;
    int error = 0;
    const auto failed = [&](const char* name) {
        if (!restored) return;
        restored = false;
        error = errno;
        g_restore_failed = name;
    };
    for (Control_File& f : g_control) {
        if (f.fresh_made) {
            unlinkat(g_folder_fd, f.fresh, 0);
            f.fresh_made = 0;
        }
        // A user's file set aside replaces the driver's by the rename, in one step; when the rename
        // fails, the driver's goes anyway and the user's waits under the saved name, as named.
        bool put_back = false;
        if (f.moved_aside) {
            put_back = renameat(g_folder_fd, f.aside, g_folder_fd, f.name) == 0;
            if (!put_back) failed(f.aside);
            f.moved_aside = 0;
        }
        if (f.written && !put_back && unlinkat(g_folder_fd, f.name, 0) != 0 && errno != ENOENT) failed(f.name);
        f.written = 0;
    }
    if (!restored) errno = error;
    return restored;
}

// ---- earlier moment-curvature files, set aside during the run --------------------------------------

// An earlier curve waits under its name and this suffix until the run has shown whether it writes
// outputs: a run refused before it writes anything leaves the folder as it was.
constexpr const char* kEarlierSuffix = ".varno-earlier";

// The curves set aside (curve name, aside name) and the outputs as they were before the run. Filled
// while the stop signals are blocked and only read while they are not, so the handler may read them.
std::vector<std::pair<std::string, std::string>> g_earlier;
volatile sig_atomic_t g_earlier_waiting = 0;  // the curves in g_earlier still wait aside
volatile sig_atomic_t g_engine_ran = 0;       // the engine was called: only then can it have written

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

// The run's output files in their NAMES.DAT order, after the input.
enum Output_File { kReport, kPlot, kMessages, kOutputFiles };
const char* const kOutputExtensions[kOutputFiles] = {".out", ".plot", ".msg"};
std::string g_output_name[kOutputFiles];
File_Stamp g_output_before[kOutputFiles];

// Whether the run has written an output (a curve under a name set aside is one). Safe in a signal
// handler.
bool Run_Wrote_Outputs() {
    for (int k = 0; k < kOutputFiles; ++k)
        if (Written_Since(g_output_before[k], Stamp_Of(g_folder_fd, g_output_name[k]))) return true;
    struct stat st;
    for (const auto& curve : g_earlier)
        if (fstatat(g_folder_fd, curve.first.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    return false;
}

// Removes the earlier curves once the run has written outputs, else puts them back; false when one
// could not be (errno says why). Safe in a signal handler.
bool Settle_Earlier_MC_Files() {
    if (!g_earlier_waiting) return true;
    const bool replaced = g_engine_ran && Run_Wrote_Outputs();
    bool settled = true;
    int error = 0;
    for (const auto& curve : g_earlier) {
        const int done = replaced ? unlinkat(g_folder_fd, curve.second.c_str(), 0)
                                  : renameat(g_folder_fd, curve.second.c_str(), g_folder_fd, curve.first.c_str());
        if (done != 0 && errno != ENOENT) {
            settled = false;
            error = errno;
        }
    }
    g_earlier_waiting = 0;
    errno = error;
    return settled;
}

// Every signal whose default action ends the process and that a user, a terminal or a batch system
// sends to end a run (Ctrl-C, Ctrl-\, kill, a hang-up, timers, a CPU-time limit).
const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};

void On_Stop_Signal(int sig) {
    const int interrupted_errno = errno;  // the handler must not change what the interrupted code sees
    Restore_Control_Files();
    Settle_Earlier_MC_Files();
    errno = interrupted_errno;
    signal(sig, SIG_DFL);
    raise(sig);
}

void Block_Stop_Signals(int how) {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kStopSignals) sigaddset(&set, sig);
    pthread_sigmask(how, &set, nullptr);
}

// A stop signal that the driver was started with ignored (nohup, a background job of a script)
// stays ignored: the caller asked for the run to go on.
void Install_Stop_Handlers() {
    struct sigaction action {};
    action.sa_handler = On_Stop_Signal;
    sigemptyset(&action.sa_mask);
    for (int sig : kStopSignals) {
        struct sigaction inherited {};
        if (sigaction(sig, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        sigaction(sig, &action, nullptr);
    }
}

// A write into a pipe whose reader is gone, or past the file-size limit, would end the driver by
// SIGPIPE or SIGXFSZ with the user's files moved aside; ignored, the write fails and is reported.
void Ignore_Write_Signals() {
    for (int sig : {SIGPIPE, SIGXFSZ}) signal(sig, SIG_IGN);
}

// Whether something stands under the name. Only "no such file" means absent: any other failure of
// the lookup (a failing disk, a network file system) says nothing, and is answered as an error.
enum class Lookup { Absent, Present, Failed };
Lookup Look_Up(int dir, const char* name) {
    struct stat st;
    if (fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0) return Lookup::Present;
    return errno == ENOENT ? Lookup::Absent : Lookup::Failed;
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

// A regular file of the folder (never a link) whose last line is the driver's mark.
bool Is_Own_File(const char* name) {
    const int fd = openat(g_folder_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const std::string tail = std::string("\n") + kOwnFileMark + "\n";
    std::string seen(tail.size(), '\0');
    struct stat st;
    const bool own = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(tail.size()) &&
                     pread(fd, seen.data(), tail.size(), st.st_size - static_cast<off_t>(tail.size())) ==
                         static_cast<ssize_t>(tail.size()) &&
                     seen == tail;
    close(fd);
    return own;
}

// Control files that a run killed outright left behind: the driver's own go, the user's stay.
void Remove_Left_Own_Files() {
    for (const Control_File& f : g_control) {
        // A file of the user's under the name stays: only one that ends in the driver's mark goes.
        if (Is_Own_File(f.fresh)) unlinkat(g_folder_fd, f.fresh, 0);
        if (Is_Own_File(f.name)) unlinkat(g_folder_fd, f.name, 0);
    }
}

// Moves a user's file aside and puts the driver's in its place, whole: it is written under a name of
// its own first. Empty on success, else what went wrong.
std::string Put_Control_File(Control_File& f, const std::string& text, const std::string& folder) {
    const Lookup aside = Look_Up(g_folder_fd, f.aside);
    if (aside == Lookup::Failed) return "cannot look up " + folder + "/" + f.aside + ": " + std::strerror(errno);
    if (aside == Lookup::Present)
        return folder + "/" + f.aside + " is left from an interrupted run: rename it back to " + f.name +
               " (or remove it) and run again";
    const Lookup user = Look_Up(g_folder_fd, f.name);
    if (user == Lookup::Failed) return "cannot look up " + folder + "/" + f.name + ": " + std::strerror(errno);
    if (user == Lookup::Present) {
        if (renameat(g_folder_fd, f.name, g_folder_fd, f.aside) != 0)
            return "cannot move " + folder + "/" + f.name + " aside: " + std::strerror(errno);
        f.moved_aside = 1;
    }
    const int fd = openat(g_folder_fd, f.fresh, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
        return folder + "/" + f.fresh + " is not a file the driver wrote (the driver writes " + f.name +
               " under that name first): rename or remove it and run again";
    if (fd < 0) return "cannot write in the folder " + folder + ": " + std::strerror(errno);
    f.fresh_made = 1;
    const bool ok = Write_All(fd, text + kOwnFileMark + "\n");
    const int saved = errno;
    if (close(fd) != 0 || !ok)
        return "cannot write " + folder + "/" + f.name + ": " + std::strerror(ok ? errno : saved);
    if (renameat(g_folder_fd, f.fresh, g_folder_fd, f.name) != 0)
        return "cannot write " + folder + "/" + f.name + ": " + std::strerror(errno);
    f.fresh_made = 0;
    f.written = 1;
    return "";
}

// Sets the moment-curvature files of an earlier run of this stem aside (with those a killed run left
// aside), so that the folder holds only this run's curves once it has written. Empty on success,
// else what went wrong.
std::string Set_Earlier_MC_Files_Aside(const std::string& stem, const std::string& folder) {
    const int fd = dup(g_folder_fd);
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (!dir) {
        if (fd >= 0) close(fd);
        return "cannot list the folder " + folder + ": " + std::strerror(errno);
    }
    std::vector<std::string> curves;
    // The end of the listing and a failure of it both give no entry; only errno tells them apart. A
    // listing that failed part-way would leave an earlier run's curves beside this run's.
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (Ends_With(name, kEarlierSuffix)) name.resize(name.size() - std::strlen(kEarlierSuffix));
        // A folder of that name is no curve of a run: the run cannot write there, and a folder set
        // aside could not be removed, which would hold every later run of the stem.
        struct stat st;
        const bool folder_entry =
            entry->d_type == DT_DIR ||
            (entry->d_type == DT_UNKNOWN && fstatat(g_folder_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISDIR(st.st_mode));
        if (!folder_entry && Is_MC_File_Name(name, stem)) curves.push_back(name);
        errno = 0;
    }
    const int listing_error = errno;
    closedir(dir);
    if (listing_error != 0)
        return "cannot list the folder " + folder +
               " for earlier moment-curvature files: " + std::strerror(listing_error);
    std::sort(curves.begin(), curves.end());
    curves.erase(std::unique(curves.begin(), curves.end()), curves.end());
    g_earlier.clear();
    for (const std::string& name : curves) g_earlier.emplace_back(name, name + kEarlierSuffix);
    g_earlier_waiting = 1;
    for (const auto& curve : g_earlier)
        // The file under the name is newer than one a killed run left aside: it replaces that one.
        if (renameat(g_folder_fd, curve.first.c_str(), g_folder_fd, curve.second.c_str()) != 0 && errno != ENOENT)
            return "cannot set the earlier moment-curvature file " + folder + "/" + curve.first + " aside: " +
                   std::strerror(errno);
    return "";
}

// ---- what the run wrote ------------------------------------------------------------------------

bool Starts_With_Word(const std::string& line, const char* word) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, std::strlen(word), word) == 0;
}

// Every error block's title is a line of stars around "... Error No. n", in capitals in some blocks;
// warnings have no number.
bool Is_Error_Title(const std::string& line) {
    std::string lower = line;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Starts_With_Word(line, "*") && lower.find("error no.") != std::string::npos;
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

// The input file that an earlier report names in its header (the label of the wide or of the
// narrow layout, and the name on the next line); empty when the report names none.
std::string Input_Named_In_Report(const fs::path& report) {
    constexpr int kHeaderLines = 200;  // the header stands at the top of the report
    const std::string kLabels[] = {"Name of input data file:", "Name of the input data file:"};
    std::ifstream in(report, std::ios::binary);
    std::string line;
    for (int k = 0; k < kHeaderLines && std::getline(in, line); ++k) {
        const bool label = std::any_of(std::begin(kLabels), std::end(kLabels),
                                       [&](const std::string& l) { return line.compare(0, l.size(), l) == 0; });
        if (!label) continue;
        // The narrow layout wraps a long name in lines of 80 characters; an empty line ends it.
        // Only the padding goes: an input's name never ends in a blank (see Name_Problem).
        std::string named;
        while (std::getline(in, line) && !line.empty()) named += line;
        while (!named.empty() && named.back() == ' ') named.pop_back();
        return named;
    }
    return "";
}

// ---- the input file ------------------------------------------------------------------------------

// Empty when `name`, the name of a regular file, can be the input of a run, else the sentence that
// says why not.
std::string Name_Problem(const std::string& name, const std::string& stem, const std::string& folder) {
    if (name.size() > kNameWidth) return "input file name is longer than " + std::to_string(kNameWidth) + " characters";
    // The longest name the run gives a file of its own: a curve set aside for the next run. Every
    // one must fit in a NAMES.DAT line and in the folder's limit on a file name.
    long name_max = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (name_max <= 0) name_max = NAME_MAX;
    const std::size_t limit = std::min(kNameWidth, static_cast<std::size_t>(name_max));
    const std::string longest = MC_File_Name(stem, 1) + kEarlierSuffix;
    if (longest.size() > limit)
        return "input file name is too long: its moment-curvature files, set aside between runs as " +
               MC_File_Name("<stem>", 1) + kEarlierSuffix + ", would have names longer than the " +
               std::to_string(limit) + " characters a file name may have here; shorten its stem to at most " +
               std::to_string(limit - (longest.size() - stem.size())) + " characters";
    // NAMES.DAT holds one name per line and the engine drops trailing blanks from each.
    if (name.find_first_of("\r\n") != std::string::npos || name.back() == ' ')
        return "input file name holds a line break or ends in a blank";
    bool taken = Is_MC_File_Name(name, "");
    for (const char* ext : kOutputExtensions) taken = taken || name == stem + ext;
    for (const Control_File& f : g_control) taken = taken || name == f.name || name == f.aside || name == f.fresh;
    if (Ends_With(name, kEarlierSuffix))
        taken = taken || Is_MC_File_Name(name.substr(0, name.size() - std::strlen(kEarlierSuffix)), "");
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
    Remove_Left_Own_Files();
    failure = Put_Control_File(g_control[0], names, folder);
    if (failure.empty()) failure = Put_Control_File(g_control[1], mc_names, folder);
    if (failure.empty()) failure = Set_Earlier_MC_Files_Aside(stem, folder);
    // The driver stays in the folder: everything after the run goes by the folder's descriptor
    // or by full paths.
    if (failure.empty() && fchdir(g_folder_fd) != 0)
        failure = "cannot enter the folder " + folder + ": " + std::strerror(errno);
    int result = 0;
    ran = failure.empty();
    if (ran) {
        g_engine_ran = 1;
        Block_Stop_Signals(SIG_UNBLOCK);
        result = LGO(VARNO_VERSION_CODE, decimal_mode);
        Block_Stop_Signals(SIG_BLOCK);
    }
    if (!Restore_Control_Files() && failure.empty()) {
        const std::string name = g_restore_failed;
        failure = (Ends_With(name, ".varno-saved") ? "cannot put back your file saved as "
                                                   : "cannot remove the driver's control file ") +
                  folder + "/" + name + ": " + std::strerror(errno);
    }
    if (!Settle_Earlier_MC_Files() && failure.empty())
        failure = "cannot remove or put back the earlier moment-curvature files set aside as " + folder + "/" + stem +
                  kMcInfix + "NNNN" + kMcSuffix + kEarlierSuffix + ": " + std::strerror(errno);
    Block_Stop_Signals(SIG_UNBLOCK);
    return result;
}

int Usage_Error(const std::string& message) {
    std::fprintf(stderr, "varno: %s\n", message.c_str());
    Print_Usage(stderr);
    return kExitUsage;
}

// Started with descriptors 0 to 2 closed, the files the run opens would take them, and what goes
// to standard output or error would be written into them: each is opened on /dev/null first.
void Open_Closed_Standard_Streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int null_fd = open("/dev/null", O_RDWR);
        if (null_fd >= 0 && null_fd != fd) {
            dup2(null_fd, fd);
            close(null_fd);
        }
    }
}

int Driver_Main(int argc, char** argv) {
    int decimal_mode = 1;
    std::string input;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const bool option = !options_ended && !arg.empty() && arg[0] == '-';
        if (option && (arg == "--help" || arg == "-h")) {
            Print_Usage(stdout);
            return kExitNormal;
        }
        if (option && arg == "--version") {
            std::printf("varno %s (version code %d)\n", VARNO_VERSION, VARNO_VERSION_CODE);
            return kExitNormal;
        }
        if (option && arg == "--") {
            options_ended = true;  // what follows is the input, even a name that starts with "-"
        } else if (option && arg == "--comma") {
            decimal_mode = 2;
        } else if (option) {
            return Usage_Error("unknown option " + arg);
        } else if (input.empty()) {
            input = arg;
        } else {
            return Usage_Error("only one input file may be named");
        }
    }
    if (input.empty()) {
        Print_Usage(stderr);
        return kExitUsage;
    }

    std::error_code ec;
    const fs::path input_path = fs::absolute(input, ec);
    if (ec) return Fail("cannot look up the working folder for " + input + ": " + ec.message(), kExitFailed);
    const std::string folder = input_path.parent_path().string();
    const std::string name = input_path.filename().string();
    const std::string stem = input_path.stem().string();
    // The platform opens no longer path, and the report names every file by its full path; the
    // longest is the plot file or the input.
    if (folder.size() + 1 + std::max(name.size(), stem.size() + std::strlen(kOutputExtensions[kPlot])) > kMaxFullPath)
        return Fail("the folder path " + folder + " is too long: with the run's file names it must stay within " +
                        std::to_string(kMaxFullPath) + " characters; move the input to a shorter one",
                    kExitFailed);
    // Only "no such file" means not found; any other failure of the lookup is named as it is.
    const fs::file_status input_status = fs::status(input_path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return Fail("cannot look up the input file " + input + ": " + ec.message(), kExitFailed);
    if (!fs::exists(input_status)) return Fail("input file " + input + " not found", kExitUsage);
    if (!fs::is_regular_file(input_status)) return Fail(input + " is not a regular file", kExitUsage);
    const std::string name_problem = Name_Problem(name, stem, folder);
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

    for (int k = 0; k < kOutputFiles; ++k) {
        g_output_name[k] = stem + kOutputExtensions[k];
        g_output_before[k] = Stamp_Of(folder_fd, g_output_name[k]);
    }
    const fs::path report = fs::path(folder) / g_output_name[kReport];
    // Two inputs of one stem write the same outputs: the earlier report says which input wrote it.
    const std::string earlier_input = g_output_before[kReport].regular ? Input_Named_In_Report(report) : "";
    std::string failure;
    bool ran = false;
    const int result = Run_In_Folder(folder, name, stem, decimal_mode, ran, failure);
    const bool report_written = Written_Since(g_output_before[kReport], Stamp_Of(folder_fd, g_output_name[kReport]));
    const bool message_written =
        Written_Since(g_output_before[kMessages], Stamp_Of(folder_fd, g_output_name[kMessages]));
    if (!ran) {
        close(folder_fd);
        return Fail(failure, kExitFailed);
    }

    if (report_written && !earlier_input.empty() && earlier_input != name)
        std::printf("varno: %s; report: %s (replaces the outputs of an earlier run of %s)\n", Describe(result).c_str(),
                    report.string().c_str(), earlier_input.c_str());
    else if (report_written)
        std::printf("varno: %s; report: %s\n", Describe(result).c_str(), report.string().c_str());
    else
        std::printf("varno: %s; no report was written\n", Describe(result).c_str());
    if (result > 0) {
        std::vector<std::string> problem;
        if (message_written) problem = Problem_Lines(fs::path(folder) / g_output_name[kMessages]);
        if (problem.empty() && report_written) problem = Problem_Lines(report);
        for (const std::string& line : problem) std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
    close(folder_fd);  // releases the lock
    if (!failure.empty()) return Fail(failure, kExitFailed);
    return result > 0 ? kExitFailed : kExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
    Open_Closed_Standard_Streams();  // before anything opens a file
    Ignore_Write_Signals();
    try {
        return Driver_Main(argc, argv);
    } catch (const std::bad_alloc&) {
        // Memory ran out in the driver itself: the user's files go back before it ends.
        Block_Stop_Signals(SIG_BLOCK);
        Restore_Control_Files();
        Settle_Earlier_MC_Files();
        std::fputs("varno: the driver ran out of memory; the folder's own files were put back\n", stderr);
        return kExitFailed;
    }
}
