// varno: the command-line front end. Runs the engine on an input file and says how the run ended.
//
// The engine takes its control files from fixed names in the current folder. The driver never
// touches a file of the user's of those names: it runs the engine in a private folder of its own
// inside the input's folder, with its own NAMES.DAT and name list there, and the engine writes its
// outputs there. What the run wrote is then exactly what that folder holds, whatever the file
// system's clock. The outputs are then put in place by rename (same file system, so each is one
// step), and only then are earlier outputs of the stem that the run did not replace removed. Runs in
// one folder take turns through a lock on the folder, so a private folder found there is one that
// a killed run left (known by the mark it gets as soon as it exists): when it had begun to put its
// outputs in place, the next run finishes that from the record it left, and the folder is removed.
// A record is only ever finished over the outputs it was written for: a run that cannot finish and
// remove one, or cannot look into a folder that may hold one, puts nothing of its own in place.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// The run's output files in their NAMES.DAT order, after the input.
enum Output_File { kReport, kPlot, kMessages, kOutputFiles };
const char* const kOutputExtensions[kOutputFiles] = {".out", ".plot", ".msg"};

// ---- the private folder ------------------------------------------------------------------------

// The private folder's name: this prefix and the six characters mkdtemp fills in. A leading dot
// keeps it out of listings; the prefix is the driver's alone.
constexpr const char* kPrivatePrefix = ".varno-run-";
constexpr const char* kPrivateTemplate = ".varno-run-XXXXXX";

// The control files the engine reads from its current folder.
constexpr const char* kNamesFile = "NAMES.DAT";
constexpr const char* kNameListFile = "M_vs_EI_report_names.txt";

// The mark of a private folder: an empty file of this name, made right after the folder and removed
// after every other file of it. Made in one step, it marks the folder as the driver's from its first
// moment to its last, whatever else the folder holds then: a control file cut short by a kill, a
// record alone, a file another process dropped in. No output of a run has this name (theirs have
// extensions or the curves' infix).
constexpr const char* kPrivateMark = "made-by-the-varno-driver";

// The last line of both control files the driver writes. The engine reads four lines of NAMES.DAT
// and no more names than the list's capacity, so it never takes this line for a name; a private
// folder whose NAMES.DAT ends in it is the driver's own, also when the run that made it was killed.
constexpr const char* kOwnFileMark = "# written by the varno driver for one run; removed when the run ends";

// What the stop-signal handler needs to remove the private folder: fixed texts and plain words,
// set while the stop signals are blocked.
volatile sig_atomic_t g_folder_fd = -1;
volatile sig_atomic_t g_private_fd = -1;
char g_private_name[32];
// Every name a file in the private folder may have but the publishing record: the two control
// files and the record's unfinished copy, the run's outputs in their NAMES.DAT order, then the
// curves. Filled before the engine runs and only read afterwards.
std::vector<std::string> g_private_files;
constexpr std::size_t kControlFiles = 3;

const std::string& Output_Name(Output_File f) { return g_private_files[kControlFiles + f]; }
// An output of the run has been put in place.
volatile sig_atomic_t g_outputs_moved = 0;

// The record of a publishing that has begun: what it puts in place and what it then removes, one
// line each after these words. It is written whole under the second name and renamed to the first
// before the first output moves, so that a run killed midway leaves it whole or not at all, and the
// next run in the folder finishes the publishing. No output of a run has either name: theirs have
// extensions or the curves' infix.
constexpr const char* kPublishRecord = "publishing";
constexpr const char* kPublishRecordPart = "publishing.part";
constexpr const char* kPutLine = "put ";
constexpr const char* kRemoveLine = "remove ";
// The record stands: the private folder must stay for the next run to finish the publishing.
volatile sig_atomic_t g_publishing = 0;

bool Is_Private_Folder_Name(const std::string& name) {
    const std::size_t prefix = std::strlen(kPrivatePrefix);
    return name.size() == std::strlen(kPrivateTemplate) && name.compare(0, prefix, kPrivatePrefix) == 0;
}

// Removes the private folder of this run by the names it may hold, its mark last. Only calls that
// are safe in a signal handler; the file names were made before the engine ran. When the folder does
// not go (another process dropped a file in), its mark is put back, so that the next run removes it.
void Remove_Private_Folder_By_Names() {
    if (g_private_fd < 0 || g_publishing) return;  // the next run finishes the publishing
    for (const std::string& name : g_private_files) unlinkat(g_private_fd, name.c_str(), 0);
    unlinkat(g_private_fd, kPrivateMark, 0);
    if (unlinkat(g_folder_fd, g_private_name, AT_REMOVEDIR) != 0) {
        const int mark = openat(g_private_fd, kPrivateMark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (mark >= 0) close(mark);
    }
    close(g_private_fd);
    g_private_fd = -1;
}

// Every signal whose default action ends the process and that a user, a terminal or a batch system
// sends to end a run (Ctrl-C, Ctrl-\, kill, a hang-up, timers, a CPU-time limit).
const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};

void On_Stop_Signal(int sig) {
    const int interrupted_errno = errno;  // the handler must not change what the interrupted code sees
    Remove_Private_Folder_By_Names();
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
// SIGPIPE or SIGXFSZ in the middle of its work; ignored, the write fails and is reported.
void Ignore_Write_Signals() {
    for (int sig : {SIGPIPE, SIGXFSZ}) signal(sig, SIG_IGN);
}

bool Write_All(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Whether `own` is set: the entry `name` of the folder `dir` is a regular file (never a link) whose
// last line is the driver's mark. False when that cannot be told (the file could not be opened,
// looked up or read), errno saying why; an entry that is absent or a link is no file of the driver's.
bool Is_Own_File(int dir, const char* name, bool& own) {
    own = false;
    const int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ELOOP;
    const std::string tail = std::string("\n") + kOwnFileMark + "\n";
    std::string seen(tail.size(), '\0');
    struct stat st;
    bool told = fstat(fd, &st) == 0;
    if (told && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(tail.size())) {
        const ssize_t n = pread(fd, seen.data(), tail.size(), st.st_size - static_cast<off_t>(tail.size()));
        told = n >= 0;
        own = n == static_cast<ssize_t>(tail.size()) && seen == tail;
    }
    const int error = errno;
    close(fd);
    errno = error;
    return told;
}

// The names of the entries of the folder `dir` (a descriptor the call leaves open). False when the
// listing failed, errno saying why: the end of a listing and its failure both give no entry, and
// only errno tells them apart.
bool List_Folder(int dir, std::vector<std::string>& names) {
    const int fd = dup(dir);
    DIR* listing = fd < 0 ? nullptr : fdopendir(fd);
    if (!listing) {
        const int error = errno;
        if (fd >= 0) close(fd);
        errno = error;
        return false;
    }
    // The copy shares its position with `dir`: an earlier listing left it at the end.
    rewinddir(listing);
    names.clear();
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const int error = errno;
    closedir(listing);
    errno = error;
    return error == 0;
}

// Rounds of removing a private folder's files before the folder itself: a file another process
// drops in after a listing (an indexer, a sync tool) is found on the next round.
constexpr int kRemovalRounds = 3;

// Makes the mark of the private folder `dir`. False when it could not be made, errno saying why.
bool Mark_Private_Folder(int dir) {
    const int fd = openat(dir, kPrivateMark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    return fd >= 0 && close(fd) == 0;
}

// Removes a private folder of the driver's (`dir`, named `name` in the folder `parent`): its
// publishing record first, so that no later run takes that publishing up over what comes after;
// then every other file, one that another process dropped in included; the mark last; then the
// folder. Stops at the first file that cannot be removed, and puts the mark back when the folder
// does not go: what stays is still known as the driver's. False then, errno saying why.
bool Remove_Own_Folder(int parent, const std::string& name, int dir) {
    if (unlinkat(dir, kPublishRecord, 0) != 0 && errno != ENOENT) return false;
    int error = 0;
    for (int round = 0; round < kRemovalRounds; ++round) {
        std::vector<std::string> names;
        if (!List_Folder(dir, names)) return false;
        for (const std::string& file : names)
            if (file != kPrivateMark && unlinkat(dir, file.c_str(), 0) != 0 && errno != ENOENT) return false;
        if (unlinkat(dir, kPrivateMark, 0) != 0 && errno != ENOENT) return false;
        if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
        error = errno;
        Mark_Private_Folder(dir);
        if (error != ENOTEMPTY && error != EEXIST) break;
    }
    errno = error;
    return false;
}

// Writes one control file of the driver into the private folder. Empty on success, else what went
// wrong.
std::string Write_Control_File(const char* name, const std::string& text, const std::string& private_path) {
    const int fd = openat(g_private_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot write " + private_path + "/" + name + ": " + std::strerror(errno);
    const bool ok = Write_All(fd, text + kOwnFileMark + "\n");
    const int error = errno;
    if (close(fd) != 0 || !ok)
        return "cannot write " + private_path + "/" + name + ": " + std::strerror(ok ? errno : error);
    return "";
}

// ---- what the run wrote ------------------------------------------------------------------------

// The lines of a regular file of the folder `dir`, at most `max_lines` of them, without their line
// ends. False when the file could not be opened or read, errno saying why; a file
// that is absent or no regular file reads as no lines.
bool Read_File_Lines(int dir, const std::string& name, std::size_t max_lines, std::vector<std::string>& lines) {
    lines.clear();
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat st;
    const bool looked_up = fstat(fd, &st) == 0;
    if (!looked_up || !S_ISREG(st.st_mode)) {
        const int error = errno;
        close(fd);
        errno = error;
        return looked_up;
    }
    std::string line;
    char buffer[8192];
    bool ok = true;
    while (lines.size() < max_lines) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n && lines.size() < max_lines; ++i) {
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
    }
    const int error = errno;
    if (!line.empty() && lines.size() < max_lines) lines.push_back(line);
    close(fd);
    errno = error;
    return ok;
}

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

// The first paragraph of the error block whose title is lines[title]: its lines after the title and
// the rules and empty lines around it, up to the next empty line.
std::vector<std::string> First_Paragraph(const std::vector<std::string>& lines, std::size_t title) {
    std::vector<std::string> paragraph;
    for (std::size_t i = title + 1; i < lines.size() && !Is_Error_Title(lines[i]); ++i) {
        const bool rule = lines[i].find_first_not_of("-* ") == std::string::npos;  // an empty line too
        if (rule && !paragraph.empty()) break;
        if (!rule) paragraph.push_back(lines[i]);
    }
    return paragraph;
}

// The "Problem:" paragraph of the last error block of a file: the line that starts it and its
// indented continuation lines, up to the "Solution:" line. A block with no "Problem:" line (the
// convergence tolerance's input errors 65 to 68, runtime error 10, ...) says what went wrong in its
// first paragraph, which stands in for it.
std::vector<std::string> Problem_Lines(std::vector<std::string> lines) {
    for (std::string& line : lines)
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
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
    if (problem.empty() && title < lines.size()) problem = First_Paragraph(lines, title);
    return problem;
}

// The input file that an earlier report names in its header (the label of the wide or of the
// narrow layout, and the name on the next line); empty when the report names none.
std::string Input_Named_In_Header(const std::vector<std::string>& header) {
    const std::string kLabels[] = {"Name of input data file:", "Name of the input data file:"};
    for (std::size_t k = 0; k < header.size(); ++k) {
        const std::string& line = header[k];
        const bool label = std::any_of(std::begin(kLabels), std::end(kLabels),
                                       [&](const std::string& l) { return line.compare(0, l.size(), l) == 0; });
        if (!label) continue;
        // The narrow layout wraps a long name in lines of 80 characters; an empty line ends it.
        // Only the padding goes: an input's name never ends in a blank (see Name_Problem).
        std::string named;
        for (std::size_t i = k + 1; i < header.size() && !header[i].empty(); ++i) named += header[i];
        while (!named.empty() && named.back() == ' ') named.pop_back();
        return named;
    }
    return "";
}

// What the report a run replaces says of the input that wrote it.
struct Earlier_Report {
    bool known = true;  // false: it could not be read, and `error` says why
    int error = 0;
    std::string input;  // the input it names; empty when there is none or it names none
};

Earlier_Report Read_Earlier_Report(int folder_fd, const std::string& report) {
    constexpr std::size_t kHeaderLines = 200;  // the header stands at the top of the report
    Earlier_Report earlier;
    std::vector<std::string> header;
    if (!Read_File_Lines(folder_fd, report, kHeaderLines, header)) {
        earlier.known = false;
        earlier.error = errno;
        return earlier;
    }
    earlier.input = Input_Named_In_Header(header);
    return earlier;
}

// Whether the run-message file says that the run could not write the curve file `name` whole: such
// a file, cut short on a failing disk, may still stand under its name.
bool Curve_Not_Written(const std::vector<std::string>& messages, const std::string& name) {
    const std::string cut = "writing file " + name + " failed", not_made = "file " + name + " could not be created";
    for (const std::string& line : messages)
        if (line.find(" was not written: ") != std::string::npos &&
            (line.find(cut) != std::string::npos || line.find(not_made) != std::string::npos))
            return true;
    return false;
}

// ---- the input file ------------------------------------------------------------------------------

// How the private NAMES.DAT names the input: from the private folder, one folder up. The report
// names the input's folder and its own name, as the engine resolves this name.
const std::string kInputFromPrivate = "../";

// Empty when `name`, the name of a regular file, can be the input of a run, else the sentence that
// says why not.
std::string Name_Problem(const std::string& name, const std::string& stem, const std::string& folder) {
    const std::size_t longest_name = kNameWidth - kInputFromPrivate.size();
    if (name.size() > longest_name)
        return "input file name is longer than " + std::to_string(longest_name) + " characters";
    // The longest name the run gives a file of its own is a moment-curvature file's; it must fit in
    // a line of the name list and in the folder's limit on a file name.
    long name_max = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (name_max <= 0) name_max = NAME_MAX;
    const std::size_t limit = std::min(kNameWidth, static_cast<std::size_t>(name_max));
    const std::string longest = MC_File_Name(stem, 1);
    if (longest.size() > limit)
        return "input file name is too long: its moment-curvature files, named " + MC_File_Name("<stem>", 1) +
               ", would have names longer than the " + std::to_string(limit) +
               " characters a file name may have here; shorten its stem to at most " +
               std::to_string(limit - (longest.size() - stem.size())) + " characters";
    // NAMES.DAT holds one name per line and the engine drops trailing blanks from each.
    if (name.find_first_of("\r\n") != std::string::npos || name.back() == ' ')
        return "input file name holds a line break or ends in a blank";
    bool taken = Is_MC_File_Name(name, "");
    for (const char* ext : kOutputExtensions) taken = taken || name == stem + ext;
    if (taken)
        return "the input file " + name + " has the name of a file that a run writes; rename it (for example to " +
               stem + ".dat) and run it again";
    return "";
}

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "varno: %s\n", message.c_str());
    return status;
}

// The line on standard output has been written: every run that is not a usage error writes one.
bool g_end_line_written = false;
// The report's path beside the input, and whether this run's report stands there: what the line
// names when memory runs out before it is written.
std::string g_report_path;
bool g_report_in_place = false;

// The driver could not run the engine on the input (a folder it cannot write in or lock, ...): the
// line on standard output says so, and standard error says why.
int Not_Run(const std::string& reason) {
    std::fputs("varno: the analysis was not run; no report was written\n", stdout);
    std::fflush(stdout);
    g_end_line_written = true;
    return Fail(reason, kExitFailed);
}

// ---- one run -------------------------------------------------------------------------------------

// A run of the engine in the private folder, and what it left there.
struct Run {
    std::string folder, name, stem;
    std::string private_path;  // the private folder's full path
    bool ran = false;          // the engine was called
    int result = 0;
    std::string failure;                 // what went wrong around the engine, for standard error
    std::vector<std::string> outputs;    // what the run wrote and the driver puts in place, in order
    std::vector<std::string> messages;   // the run-message file
    std::vector<std::string> report;     // the report
    bool report_published = false;
    // The stem's outputs in the folder before the run: report, plot file, run messages and curves.
    std::vector<std::string> earlier_outputs;
    Earlier_Report earlier;  // what the report the run replaces says of its input
};

void Add_Failure(Run& run, const std::string& what) {
    if (!run.failure.empty()) run.failure += "\nvarno: ";
    run.failure += what;
}

// Makes the private folder and writes the driver's control files into it. Empty on success, else
// what went wrong.
std::string Set_Up_Private_Folder(Run& run) {
    std::string names = kInputFromPrivate + run.name + "\n";
    for (const char* ext : kOutputExtensions) names += run.stem + ext + "\n";
    // The engine takes the names in order, one per moment-curvature file it writes, so they are
    // numbered in that order rather than by section and thrust.
    std::string mc_names;
    g_private_files = {kNamesFile, kNameListFile, kPublishRecordPart};
    for (const char* ext : kOutputExtensions) g_private_files.push_back(run.stem + ext);
    for (int k = 1; k <= kMaxSections * kMaxThrusts; ++k) {
        g_private_files.push_back(MC_File_Name(run.stem, k));
        mc_names += g_private_files.back() + "\n";
    }
    std::string path = run.folder + "/" + kPrivateTemplate;
    if (mkdtemp(path.data()) == nullptr)
        return "cannot make the run's private folder in " + run.folder + ": " + std::strerror(errno);
    run.private_path = path;
    std::snprintf(g_private_name, sizeof g_private_name, "%s", fs::path(path).filename().c_str());
    g_private_fd = openat(g_folder_fd, g_private_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (g_private_fd < 0) {
        std::string failure = "cannot open the run's private folder " + path + ": " + std::strerror(errno);
        if (unlinkat(g_folder_fd, g_private_name, AT_REMOVEDIR) != 0)
            failure += "\nvarno: cannot remove the run's private folder " + path + ": " + std::strerror(errno) +
                       " (the next run in the folder removes it)";
        return failure;
    }
    if (!Mark_Private_Folder(g_private_fd))
        return "cannot write " + path + "/" + kPrivateMark + ": " + std::strerror(errno);
    std::string failure = Write_Control_File(kNamesFile, names, path);
    if (failure.empty()) failure = Write_Control_File(kNameListFile, mc_names, path);
    return failure;
}

// Removes an earlier output of the stem from the input's folder. One already gone counts as removed;
// a folder of that name is no output of a run (EISDIR) and stays. False otherwise, errno saying why.
bool Remove_Earlier_Output(const std::string& name) {
    return unlinkat(g_folder_fd, name.c_str(), 0) == 0 || errno == ENOENT || errno == EISDIR;
}

// What an output is, by its name, for a message.
std::string Output_Kind(const std::string& name) {
    if (Is_MC_File_Name(name, "")) return "moment-curvature file";
    const char* const kinds[kOutputFiles] = {"report", "plot file", "run-message file"};
    for (int k = 0; k < kOutputFiles; ++k)
        if (Ends_With(name, kOutputExtensions[k])) return kinds[k];
    return "file";
}

// A name of a file in the folder itself, not a path that leads elsewhere.
bool Is_Plain_Name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// A name a run gives one of its outputs: a report, plot file or run-message file of any stem, or a
// moment-curvature file. Only such names are removed as earlier outputs.
bool Is_Output_Name(const std::string& name) {
    if (Is_MC_File_Name(name, "")) return true;
    for (const char* ext : kOutputExtensions)
        if (Is_Plain_Name(name) && name.size() > std::strlen(ext) && Ends_With(name, ext)) return true;
    return false;
}

// Finishes the publishing that the record in the left-over private folder `dir` says had begun:
// puts the outputs still there in place, then removes the earlier outputs it lists. Each step can be
// made again, so a run killed here too is finished by the next. False when the record cannot be
// read whole or a step failed, errno saying why.
bool Finish_Publishing(int dir) {
    constexpr std::size_t kAllLines = static_cast<std::size_t>(-1);
    std::vector<std::string> lines;
    if (!Read_File_Lines(dir, kPublishRecord, kAllLines, lines)) return false;
    if (lines.empty() || lines.back() != kOwnFileMark) {
        errno = EBADMSG;  // it is written whole before it gets its name: this one was damaged since
        return false;
    }
    for (const char* step : {kPutLine, kRemoveLine}) {
        for (const std::string& line : lines) {
            if (line.compare(0, std::strlen(step), step) != 0) continue;
            const std::string name = line.substr(std::strlen(step));
            // Only names a run gives its outputs; an output already in place is no longer there.
            if (step == kPutLine && Is_Plain_Name(name) && renameat(dir, name.c_str(), g_folder_fd, name.c_str()) != 0 &&
                errno != ENOENT)
                return false;
            if (step == kRemoveLine && Is_Output_Name(name) && !Remove_Earlier_Output(name)) return false;
        }
    }
    return true;
}

// What stands under a private folder's name, as a run finds it.
enum class Left_Over { None, Not_Drivers, Drivers, Publishing };

// Looks at the entry `name` of the input's folder, named like a private folder; `dir` receives the
// folder's descriptor when it is one that could be opened. A folder of the driver's holds its mark
// (or, made by an earlier version of the driver, a NAMES.DAT that ends in the driver's mark line);
// it is publishing while its record stands. False when the entry could not be looked into, errno
// saying why.
bool Look_At_Left_Over(const std::string& name, int& dir, Left_Over& found) {
    found = Left_Over::None;
    dir = openat(g_folder_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        // Gone, or a file or link of someone else's that merely has the name.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) found = Left_Over::Not_Drivers;
        return found != Left_Over::None;
    }
    struct stat st;
    const int looked = fstatat(dir, kPrivateMark, &st, AT_SYMLINK_NOFOLLOW);
    if (looked != 0 && errno != ENOENT) return false;
    const bool marked = looked == 0 && S_ISREG(st.st_mode);
    bool own_names = false;
    if (!marked && !Is_Own_File(dir, kNamesFile, own_names)) return false;
    if (!marked && !own_names) {
        found = Left_Over::Not_Drivers;
        return true;
    }
    found = Left_Over::Drivers;
    if (fstatat(dir, kPublishRecord, &st, AT_SYMLINK_NOFOLLOW) == 0) found = Left_Over::Publishing;
    return found == Left_Over::Publishing || errno == ENOENT;
}

// Who may end the standstill that a left-over folder `name` causes, and how: its owner, named when
// that is not the user of this run, by a run of the driver in the folder; or its removal by hand.
std::string Way_Out(const Run& run, const std::string& name) {
    const std::string path = run.folder + "/" + name;
    struct stat st;
    if (fstatat(g_folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != geteuid()) {
        const passwd* owner = getpwuid(st.st_uid);
        const std::string who = owner ? std::string(owner->pw_name) : "with user id " + std::to_string(st.st_uid);
        return "it belongs to the user " + who + ": run varno in " + run.folder + " as " + who +
               ", which finishes it or removes it, or ask " + who + " to remove " + path;
    }
    return "mend the cause and run varno in " + run.folder + " again, which finishes it first, or remove " + path +
           ", which gives up what is not yet in place of that run's outputs";
}

// Takes up the left-over private folder `name`: a publishing whose record stands is finished and
// its record removed, and a folder of the driver's is then removed (what cannot be is named). Empty
// when the run may go on; else why it may not. No run publishes while a record that it could not
// finish and remove stands, or while a folder that may hold one cannot be looked into: that record
// would later be taken up over the newer outputs.
std::string Take_Up_Left_Over(const Run& run, const std::string& name) {
    const std::string path = run.folder + "/" + name;
    const std::string standstill =
        "; no run puts its outputs in place in " + run.folder + " while it stands, and this one did not run: ";
    int dir = -1;
    Left_Over found = Left_Over::None;
    std::string failure;
    if (!Look_At_Left_Over(name, dir, found)) {
        const int error = errno;
        failure = "cannot look into " + path +
                  ", a private folder that an earlier run left and that may hold the record of outputs not all put "
                  "in place: " +
                  std::strerror(error) + standstill + Way_Out(run, name);
    } else if (found == Left_Over::Publishing && !Finish_Publishing(dir)) {
        const int error = errno;
        failure = "cannot finish putting in place the outputs of an interrupted run, held in " + path + ": " +
                  std::strerror(error) + standstill + Way_Out(run, name);
    } else if (found == Left_Over::Publishing && unlinkat(dir, kPublishRecord, 0) != 0 && errno != ENOENT) {
        const int error = errno;
        failure = "finished putting in place the outputs of an interrupted run, but cannot remove its record " + path +
                  "/" + kPublishRecord + ": " + std::strerror(error) + standstill + Way_Out(run, name);
    } else {
        if (found == Left_Over::Publishing)
            std::fprintf(stderr, "varno: finished putting in place the outputs of an interrupted run, held in %s\n",
                         path.c_str());
        if (found == Left_Over::Not_Drivers && dir >= 0)
            unlinkat(g_folder_fd, name.c_str(), AT_REMOVEDIR);  // someone else's: it goes only when empty
        if (found != Left_Over::Not_Drivers && !Remove_Own_Folder(g_folder_fd, name, dir))
            std::fprintf(stderr, "varno: cannot remove %s, left by an earlier run: %s (the next run in the folder "
                                 "tries again)\n",
                         path.c_str(), std::strerror(errno));
    }
    if (dir >= 0) close(dir);
    return failure;
}

// The stem's outputs of an earlier run, once the private folders that earlier runs left
// are taken up. Empty when the run may go on, else why it may not.
std::string Look_Over_Folder(Run& run) {
    std::vector<std::string> names;
    const std::string unlisted = "cannot list the folder " + run.folder + " for earlier moment-curvature files: ";
    if (!List_Folder(g_folder_fd, names)) return unlisted + std::strerror(errno);
    std::string refused;
    for (const std::string& name : names) {
        if (!Is_Private_Folder_Name(name)) continue;
        const std::string failure = Take_Up_Left_Over(run, name);
        if (!failure.empty()) refused += (refused.empty() ? "" : "\nvarno: ") + failure;
    }
    if (!refused.empty()) return refused;
    // Two inputs of one stem write the same outputs: the earlier report says which input wrote it,
    // once an interrupted run's report is in place.
    run.earlier = Read_Earlier_Report(g_folder_fd, run.stem + kOutputExtensions[kReport]);
    if (!List_Folder(g_folder_fd, names)) return unlisted + std::strerror(errno);
    for (const std::string& name : names) {
        bool output = Is_MC_File_Name(name, run.stem);
        for (const char* ext : kOutputExtensions) output = output || name == run.stem + ext;
        if (output) run.earlier_outputs.push_back(name);
    }
    return "";
}

// Collects what the engine wrote in the private folder, in the order it is put in place: the
// report, plot file and run messages, then the curves. Only regular files are the engine's (a link
// there was put by another process), and a curve that the run could not write whole is dropped.
// False when nothing of the run can be put in place.
bool Collect_Outputs(Run& run) {
    std::vector<std::string> names;
    if (!List_Folder(g_private_fd, names)) {
        Add_Failure(run, "cannot list the run's private folder " + run.private_path + ": " + std::strerror(errno) +
                             "; no output of the run was put in place");
        return false;
    }
    constexpr std::size_t kAllLines = static_cast<std::size_t>(-1);
    const std::string& message_file = Output_Name(kMessages);
    const bool messages_read = Read_File_Lines(g_private_fd, message_file, kAllLines, run.messages);
    const int messages_error = errno;
    const bool report_read = Read_File_Lines(g_private_fd, Output_Name(kReport), kAllLines, run.report);
    // The engine writes lines into the report and the run-message file as soon as it has them; both
    // empty, the files there are claims it made and could not take back (a run refused before it
    // wrote), and none of them is an output.
    if (messages_read && report_read && run.messages.empty() && run.report.empty()) return true;
    std::vector<std::string> candidates;
    for (int k = 0; k < kOutputFiles; ++k) {
        const std::string& output = Output_Name(static_cast<Output_File>(k));
        if (std::find(names.begin(), names.end(), output) != names.end()) candidates.push_back(output);
    }
    std::vector<std::string> curves;
    for (const std::string& name : names)
        if (Is_MC_File_Name(name, run.stem)) curves.push_back(name);
    std::sort(curves.begin(), curves.end());
    candidates.insert(candidates.end(), curves.begin(), curves.end());
    for (const std::string& name : candidates) {
        struct stat st;
        if (fstatat(g_private_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            Add_Failure(run, "cannot look up the run's " + name + " in its private folder " + run.private_path +
                                 ": " + std::strerror(errno) + "; no output of the run was put in place");
            run.outputs.clear();
            return false;
        }
        if (!S_ISREG(st.st_mode)) continue;
        const bool curve = Is_MC_File_Name(name, run.stem);
        if (curve && !messages_read) {
            // Whether it was written whole cannot be told: it is not put in place.
            Add_Failure(run, "cannot read the run-message file " + run.private_path + "/" + message_file + ": " +
                                 std::strerror(messages_error) + "; the moment-curvature file " + name +
                                 " was not put in place");
            continue;
        }
        if (curve && Curve_Not_Written(run.messages, name)) continue;  // said so in the run-message file
        run.outputs.push_back(name);
    }
    return true;
}

// Writes the record of the publishing into the private folder, whole, under its name. Empty on
// success, else what went wrong.
std::string Record_Publishing(const Run& run, const std::vector<std::string>& removed) {
    std::string text;
    for (const std::string& output : run.outputs) text += kPutLine + output + "\n";
    for (const std::string& curve : removed) text += kRemoveLine + curve + "\n";
    std::string failure = Write_Control_File(kPublishRecordPart, text, run.private_path);
    if (failure.empty() && renameat(g_private_fd, kPublishRecordPart, g_private_fd, kPublishRecord) != 0)
        failure = "cannot write " + run.private_path + "/" + kPublishRecord + ": " + std::strerror(errno);
    if (failure.empty()) g_publishing = 1;
    return failure;
}

// Puts the run's outputs in place in the input's folder, each by one rename; a name that is a link
// is replaced, never written through. Stops at the first that cannot be; only when all are in place
// are the stem's earlier outputs that the run did not replace removed. The record written first lets
// the next run finish what a run killed midway began.
void Publish_Outputs(Run& run) {
    if (run.outputs.empty()) return;  // the engine refused the run: the earlier outputs stay whole
    std::vector<std::string> removed;
    // The outputs put in place are the run's whole set: an earlier output of the stem that the run did
    // not write (a plot file or run messages it could not write, say) goes, so that no report stands
    // beside another run's files.
    for (const std::string& output : run.earlier_outputs)
        if (std::find(run.outputs.begin(), run.outputs.end(), output) == run.outputs.end()) removed.push_back(output);
    const std::string failure = Record_Publishing(run, removed);
    if (!failure.empty()) {
        Add_Failure(run, failure + "; no output of the run was put in place");
        return;
    }
    for (auto output = run.outputs.begin(); output != run.outputs.end(); ++output) {
        if (renameat(g_private_fd, output->c_str(), g_folder_fd, output->c_str()) != 0) {
            const bool none = output == run.outputs.begin();
            Add_Failure(run, "cannot put the run's " + *output + " in place as " + run.folder + "/" + *output + ": " +
                                 std::strerror(errno) +
                                 (none ? "; no output of the run was put in place"
                                       : "; the outputs after it were not put in place, and the earlier outputs of "
                                         "the stem go all the same"));
            if (none) return;  // the earlier outputs stay whole
            // Outputs of this run are in place: an earlier output that the rest would have replaced
            // goes too, so that none stands beside them.
            for (auto left = output; left != run.outputs.end(); ++left)
                if (std::find(run.earlier_outputs.begin(), run.earlier_outputs.end(), *left) !=
                    run.earlier_outputs.end())
                    removed.push_back(*left);
            break;
        }
        g_outputs_moved = 1;
        if (*output == Output_Name(kReport)) run.report_published = g_report_in_place = true;
    }
    for (const std::string& output : removed) {
        if (!Remove_Earlier_Output(output))
            Add_Failure(run, "cannot remove the " + Output_Kind(output) + " " + run.folder + "/" + output +
                                 " of an earlier run: " + std::strerror(errno));
    }
}

// Removes this run's private folder when the run is over; empty on success, else what went wrong.
// The publishing record goes first: a run whose record could not be removed does not end as a
// success, and its folder then stays whole, so that the next run finishes that publishing before
// it runs, over these very outputs (no run puts outputs in place while a record stands).
std::string Remove_Run_Folder(const Run& run) {
    std::string failure;
    if (g_publishing && unlinkat(g_private_fd, kPublishRecord, 0) != 0 && errno != ENOENT) {
        failure = "cannot remove the run's private folder " + run.private_path +
                  ": its record of this run's putting outputs in place could not be removed: " +
                  std::strerror(errno) + " (the next run in the folder finishes that from the record and removes it)";
    } else {
        g_publishing = 0;
        if (!Remove_Own_Folder(g_folder_fd, g_private_name, g_private_fd))
            failure = "cannot remove the run's private folder " + run.private_path + ": " + std::strerror(errno) +
                      " (the next run in the folder removes it)";
    }
    close(g_private_fd);
    g_private_fd = -1;
    return failure;
}

// Runs the engine in the private folder and puts its outputs in place.
void Run_In_Private_Folder(Run& run, int decimal_mode) {
    // Nothing interrupts the driver between making the private folder and recording it.
    Install_Stop_Handlers();
    Block_Stop_Signals(SIG_BLOCK);
    run.failure = Look_Over_Folder(run);
    if (run.failure.empty()) run.failure = Set_Up_Private_Folder(run);
    if (run.failure.empty() && fchdir(g_private_fd) != 0)
        run.failure = "cannot enter the run's private folder " + run.private_path + ": " + std::strerror(errno);
    run.ran = run.failure.empty();
    if (run.ran) {
        Block_Stop_Signals(SIG_UNBLOCK);
        run.result = LGO(VARNO_VERSION_CODE, decimal_mode);
        Block_Stop_Signals(SIG_BLOCK);
        // Nothing after the run needs the current folder: every call goes by a descriptor.
        if (Collect_Outputs(run)) Publish_Outputs(run);
    }
    if (g_private_fd >= 0) {
        const std::string failure = Remove_Run_Folder(run);
        if (!failure.empty()) Add_Failure(run, failure);
    }
    Block_Stop_Signals(SIG_UNBLOCK);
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
    if (ec) return Not_Run("cannot look up the working folder for " + input + ": " + ec.message());
    Run run;
    run.folder = input_path.parent_path().string();
    run.name = input_path.filename().string();
    run.stem = input_path.stem().string();
    // The platform opens no longer path, and the engine opens every file by its full path from the
    // private folder; the longest is the plot file or the input.
    const std::size_t longest_leaf =
        std::max(run.name.size(), run.stem.size() + std::strlen(kOutputExtensions[kPlot]));
    if (run.folder.size() + 1 + std::strlen(kPrivateTemplate) + 1 + longest_leaf > kMaxFullPath)
        return Not_Run("the folder path " + run.folder +
                       " is too long: with the run's file names it must stay within " + std::to_string(kMaxFullPath) +
                       " characters; move the input to a shorter one");
    // Only "no such file" means not found; any other failure of the lookup is named as it is.
    const fs::file_status input_status = fs::status(input_path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return Not_Run("cannot look up the input file " + input + ": " + ec.message());
    if (!fs::exists(input_status)) return Fail("input file " + input + " not found", kExitUsage);
    if (!fs::is_regular_file(input_status)) return Fail(input + " is not a regular file", kExitUsage);
    const std::string name_problem = Name_Problem(run.name, run.stem, run.folder);
    if (!name_problem.empty()) return Fail(name_problem, kExitUsage);

    const int folder_fd = open(run.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) return Not_Run("cannot open the folder " + run.folder + ": " + std::strerror(errno));
    g_folder_fd = folder_fd;
    // One run per folder at a time; the lock goes with the descriptor, also when the process dies.
    // No handler is installed yet, so no signal interrupts the wait.
    if (flock(folder_fd, LOCK_EX) != 0)
        return Not_Run("cannot lock the folder " + run.folder +
                       " (runs in one folder take turns through a lock on it): " + std::strerror(errno));

    const std::string report_name = run.stem + kOutputExtensions[kReport];
    const fs::path report = fs::path(run.folder) / report_name;
    g_report_path = report.string();
    Run_In_Private_Folder(run, decimal_mode);
    const Earlier_Report& earlier = run.earlier;
    if (!run.ran) {
        close(folder_fd);
        return Not_Run(run.failure);
    }

    const std::string ended = "varno: " + Describe(run.result);
    if (run.report_published && !earlier.known)
        std::printf("%s; report: %s (could not tell whether it replaces the outputs of an earlier run of another "
                    "input: the earlier report could not be read: %s)\n",
                    ended.c_str(), report.string().c_str(), std::strerror(earlier.error));
    else if (run.report_published && !earlier.input.empty() && earlier.input != run.name)
        std::printf("%s; report: %s (replaces the outputs of an earlier run of %s)\n", ended.c_str(),
                    report.string().c_str(), earlier.input.c_str());
    else if (run.report_published)
        std::printf("%s; report: %s\n", ended.c_str(), report.string().c_str());
    else
        std::printf("%s; no report was written\n", ended.c_str());
    g_end_line_written = true;
    if (run.result > 0) {
        std::vector<std::string> problem = Problem_Lines(run.messages);
        if (problem.empty() && run.report_published) problem = Problem_Lines(run.report);
        for (const std::string& line : problem) std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
    close(folder_fd);  // releases the lock
    if (!run.failure.empty()) return Fail(run.failure, kExitFailed);
    return run.result > 0 ? kExitFailed : kExitNormal;
}

// Memory kept back for the moment memory runs out. Throwing the exception that reports it takes
// memory too, and under a tight address-space limit the runtime may have had none to set aside for
// it when the process started; a process that then has none left at all is ended by the runtime
// (std::terminate, a SIGABRT). The first allocation that fails gives the reserve back and is tried
// again, and one that still fails throws std::bad_alloc with the reserve's memory free for it.
void* g_memory_reserve = nullptr;
constexpr std::size_t kMemoryReserve = 64 * 1024;  // far more than an exception and its unwinding take

void On_Memory_Exhausted() {
    if (g_memory_reserve == nullptr) throw std::bad_alloc();
    std::free(g_memory_reserve);
    g_memory_reserve = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Open_Closed_Standard_Streams();  // before anything opens a file
    Ignore_Write_Signals();
    g_memory_reserve = std::malloc(kMemoryReserve);
    if (g_memory_reserve == nullptr) {
        std::fputs("varno: the analysis was not run; no report was written\n", stdout);
        std::fputs("varno: the driver ran out of memory before it began; no file was touched\n", stderr);
        return kExitFailed;
    }
    std::set_new_handler(On_Memory_Exhausted);
    try {
        return Driver_Main(argc, argv);
    } catch (const std::bad_alloc&) {
        // Memory ran out in the driver itself. Its private folder goes; outputs put in place before
        // stay. No file of the user's was ever moved.
        Block_Stop_Signals(SIG_BLOCK);
        Remove_Private_Folder_By_Names();
        // Texts that need no memory: the reserve is spent.
        if (!g_end_line_written && g_report_in_place)
            std::printf("varno: the driver ran out of memory; report: %s\n", g_report_path.c_str());
        else if (!g_end_line_written)
            std::fputs("varno: the driver ran out of memory; no report was written\n", stdout);
        std::fflush(stdout);
        std::fputs(g_publishing ? "varno: the driver ran out of memory while putting the outputs of this run in place; "
                                  "the next run in the folder finishes it\n"
                   : g_outputs_moved ? "varno: the driver ran out of memory; the outputs of this run may not all be in place\n"
                                     : "varno: the driver ran out of memory; no output of this run was put in place\n",
                   stderr);
        return kExitFailed;
    }
}
