// The run: version test, reset, NAMES.DAT, the run files, the input stage, the section stage, the
// load cases, the optional analyses and the end block.
#include "run/lgo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/run_files.h"
#include "input/complete_input.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "pile/mesh.h"
#include "report/echo.h"
#include "report/results_report.h"
#include "run/load_cases.h"
#include "run/optional_analyses.h"
#include "section/section_driver.h"
#include "soil/criteria.h"
#include "soil/layering_correction.h"

std::FILE* Input_Data_File = nullptr;

namespace {

constexpr int kVersionCode = 8004;
constexpr int kDecimalCommaMode = 2;
constexpr int kLineWidth = kFileNameWidth;
// Runtime errors of the run's file names, found before any output file is opened.
constexpr int kSameFileError = 61;     // two files of the run are one file
constexpr int kNameTooLongError = 62;  // a name longer than its field
constexpr int kNulInNameError = 67;    // a line of the curve-name list holds a NUL
constexpr int kOutOfMemoryError = 70;  // an allocation failed

double Now_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Everything of one call that the end block needs.
struct Run_Clock {
    double start = 0;
    double section_stage_end = 0;
    bool section_stage_done = false;
};

void Reset_Run_State() {
    Reset_All_Blocks();
    Clear_Held_Errors();
    Fill_Soil_Criterion_Codes();
    Run_State.USCS_Code = 1;
    Run_State.SI_Code = 2;
    Run_State.EI_Only_Code = 2;
    Run_State.Full_Analysis_Code = 3;
    Run_Options.ib_PrintSummaryOnly = false;
    Run_Options.ib_PrintFullReport = true;
    Run_Options.ib_PrintNarrowReport = false;
    Run_Options.ib_Cyclic_Loading = false;
    Soil_Point_Scalars.J_Default = 0.5;
    Layering_Correction_Depths.Equivalent_Top_Depth[1] = 0.0;
    for (int k = 2; k <= kMaxLayers; ++k) Layering_Correction_Depths.Equivalent_Top_Depth[k] = -10000.0;
}

// Reads one line of at most kLineWidth characters (a trailing carriage return dropped).
// Returns false at the end of the file or on a read failure (`failed` tells which). `too_long` is
// set when the line held more characters than that: the name would be cut, and a name cut there
// may name another file.
bool Read_Name_Line(std::FILE* f, std::string& line, bool& failed, bool* too_long = nullptr) {
    line.clear();
    failed = false;
    int c;
    bool any = false;
    size_t length = 0, significant = 0;  // trailing blanks and a carriage return are not significant
    while ((c = In_Read_Byte(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        ++length;
        if (c != ' ' && c != '\r') significant = length;
        if (line.size() < static_cast<size_t>(kLineWidth)) line.push_back(static_cast<char>(c));
    }
    if (too_long) *too_long = significant > static_cast<size_t>(kLineWidth);
    // A read that fails part-way through a line is a failure, not a short line.
    if (std::ferror(f) != 0) {
        failed = true;
        return false;
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r' && length <= static_cast<size_t>(kLineWidth)) line.pop_back();
    return true;
}

bool Is_Blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Blanks, tabs and line ends only: a line or a file with no text in it.
bool Is_Blank_Text(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }
bool Only_Blanks_Follow(std::FILE* f) {
    int c;
    while ((c = In_Read_Byte(f)) != EOF)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return std::ferror(f) == 0;
}

// The early errors have no run-message file yet: their blocks go to standard error.
void Early_Block(const char* title, const char* text) { std::fprintf(stderr, "\n\n%s\n\n%s\n", title, text); }

// A runtime error found before any output file is open: its block goes to standard error, and
// nothing on disk has been touched.
void Early_Runtime_Error(int n, std::initializer_list<std::string_view> lines) {
    const std::string title = "**** Runtime Error No. " + Fmt_I0(n) + " ****";
    std::fprintf(stderr, "\n\n%s\n\n", title.c_str());
    for (std::string_view l : lines) std::fprintf(stderr, "%.*s\n", static_cast<int>(l.size()), l.data());
    char id[9];
    Make_Error_Id(id, false, n);
    Set_Error_Code(id, 200 + n);
}

// Runtime error 62: a name longer than its field would be cut, and the cut name may be another file.
void Name_Too_Long(const char* file, int line) {
    Early_Runtime_Error(kNameTooLongError,
                        {"Problem:  Line " + Fmt_I0(line) + " of " + file + " names a file with more than " +
                             Fmt_I0(kLineWidth) + " characters.",
                         "Solution: Use a shorter file name or a shorter folder path. No file was written."});
}

// NAMES.DAT: the four run file names. False when the run must end.
bool Read_Names_File() {
    std::FILE* f = nullptr;
    const Claim_Refusal refused = In_Open("NAMES.DAT", f);
    if (refused != Claim_Refusal::None) {
        // A missing file, or a folder or a pipe of that name, is not a corrupted file: say which it is.
        const char* text = "Contents of file NAMES.DAT is corrupted.";
        if (refused == Claim_Refusal::Not_A_File)
            text = "NAMES.DAT in the current folder is not a regular file (a folder, a pipe or a device).";
        else if (errno == ENOENT)
            text = "The file NAMES.DAT was not found in the current folder.";
        Early_Block("**** Runtime Error No. 2 ****", text);
        Set_Error_Code("RUN00002", 202);
        return false;
    }
    struct Name_Line {
        char* field;
        const char* title;
        const char* text;
        const char* id;
        int code;
    };
    const Name_Line lines[4] = {
        {Run_File_Names.Input_File_Name, "**** Runtime Error No. 3 ****",
         "The name of the input data file is corrupted.", "RUN00003", 203},
        {Run_File_Names.Output_File_Name, "**** Runtime Error No. 4 ****",
         "The name of the output report file is corrupted.", "RUN00004", 204},
        {Run_File_Names.Plot_File_Name, "**** Runtime Error No. 5 ****",
         "The name of the plot output file is corrupted.", "RUN00005", 205},
        {Run_File_Names.Message_File_Name, "**** Runtime Error No. 6 ****", "Name of runtime message file is corrupted",
         "RUN00006", 206},
    };
    std::string line;
    int number = 0;
    for (const Name_Line& l : lines) {
        bool failed = false, too_long = false;
        ++number;
        const bool read = Read_Name_Line(f, line, failed, &too_long);
        if (too_long) {
            std::fclose(f);
            Name_Too_Long("NAMES.DAT", number);
            return false;
        }
        if (read && line.find('\0') != std::string::npos) {
            // The name would end at the NUL, and the shorter name may be another file.
            const std::string text = std::string(l.text) + "\nLine " + Fmt_I0(number) +
                                     " of NAMES.DAT holds a NUL character, which no file name can hold." +
                                     " No file was written.";
            Early_Block(l.title, text.c_str());
            Set_Error_Code(l.id, l.code);
            std::fclose(f);
            return false;
        }
        if (read) {
            std::memset(l.field, 0, kFileNameWidth + 1);
            std::memcpy(l.field, line.data(), line.size());
        } else if (failed) {
            Early_Block(l.title, l.text);
            Set_Error_Code(l.id, l.code);
            std::fclose(f);
            return false;
        }
        // A missing line reads as a blank name (the blocks were cleared at entry).
    }
    std::fclose(f);

    struct Blank_Test {
        const char* field;
        const char* text;
    };
    const Blank_Test tests[4] = {
        {Run_File_Names.Input_File_Name, "Input data filename information corrupted. No analysis was performed."},
        {Run_File_Names.Output_File_Name, "Output filename information is corrupted. No analysis was performed."},
        {Run_File_Names.Plot_File_Name, "Plot output filename information is corrupted. No analysis was performed."},
        {Run_File_Names.Message_File_Name, "Run message filename information is corrupted. No analysis performed."},
    };
    for (const Blank_Test& t : tests) {
        if (Is_Blank(t.field)) {
            std::fprintf(stderr, "**** Runtime Error No. 17 ****\n\n%s\n", t.text);
            Set_Error_Code("RUN00017", 217);
            return false;
        }
    }
    return true;
}

std::string Name_Of(const char* field) {
    std::string s(field);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void Cannot_Open(int n, const char* what, const std::string& name) {
    // The run-message file may not be open: the block goes wherever Out_Line sends it.
    const std::string problem = std::string("Problem:  The ") + what + " " + name;
    const bool input = n == 7;
    Write_Block(
        To_Message,
        {"", "", input ? "**** Runtime Error No. 7 ****" : "**** Runtime Error No. 8 ****", "", problem,
         input ? "          cannot be opened for reading." : "          cannot be created or written.",
         input ? "Solution: Check that the file exists, that it is a readable file and that its"
               : "Solution: Check that the folder exists and can be written, that the disk is not",
         input ? "          name in NAMES.DAT is right." : "          full and that the name in NAMES.DAT is right.",
         ""});
    Set_Error_Code(n == 7 ? "RUN00007" : "RUN00008", 200 + n);
}

// The moment-curvature file names, read before any output is opened so that they can be checked
// with the others. `note` receives what the run-message file should say about a list that is
// missing or unreadable. False when the run must end.
bool Read_MC_Name_List(const char*& note) {
    static constexpr const char* kNameList = "M_vs_EI_report_names.txt";
    note = nullptr;
    Run_File_Names.MC_File_Name_Count = 0;
    const char* const unreadable =
        "The list of moment-curvature file names M_vs_EI_report_names.txt could not be read.";
    // A list that exists but fails to be opened or read would leave curves unwritten, or written
    // under names the list does not give: the run ends before any output is touched.
    const auto failed_list = [](int error) {
        Early_Runtime_Error(7, {std::string("Problem:  The list of moment-curvature file names ") + kNameList,
                                std::string("          could not be read: ") + std::strerror(error) + ".",
                                "Solution: Check the disk or the network file system that holds it, then run the",
                                "          analysis again. No file was written."});
    };
    std::FILE* list = nullptr;
    const Claim_Refusal refused = In_Open(kNameList, list);
    if (refused == Claim_Refusal::Cannot_Open && errno != ENOENT) {
        failed_list(errno);
        return false;
    }
    if (refused != Claim_Refusal::None) {
        note = refused == Claim_Refusal::Cannot_Open
                   ? "The list of moment-curvature file names M_vs_EI_report_names.txt was not found."
                   : unreadable;
        return true;
    }
    std::string line;
    bool failed = false, too_long = false;
    int number = 0;
    while (Read_Name_Line(list, line, failed, &too_long)) {
        ++number;
        if (too_long) {
            std::fclose(list);
            Name_Too_Long(kNameList, number);
            return false;
        }
        if (line.find('\0') != std::string::npos) {
            // The name would end at the NUL, and the curve would overwrite whatever file the shorter
            // name is: refused as a NUL in NAMES.DAT is.
            std::fclose(list);
            Early_Runtime_Error(kNulInNameError, {"Problem:  Line " + Fmt_I0(number) + " of " + kNameList +
                                                      " holds a NUL character, which no file name can hold.",
                                                  "Solution: Correct the line. No file was written."});
            return false;
        }
        if (Run_File_Names.MC_File_Name_Count >= kMaxMcFileNames) break;  // more names than slots: ignored
        const int k = ++Run_File_Names.MC_File_Name_Count;
        Set_Field(Run_File_Names.MC_File_Name[k], line);
    }
    const int error = errno;
    std::fclose(list);
    if (failed) {
        failed_list(error);
        return false;
    }
    return true;
}

// One file of the run as the file system sees it: the path with every folder resolved (the file
// itself may not exist yet), and the device and node of a file that exists, so that two names of
// one file (a link, "./", "..") are found equal.
struct Run_File {
    std::string role;  // what the file is to the run, for the message
    std::string name;  // as given
    std::string resolved;
    bool exists = false;
    bool device = false;  // a character device (/dev/null, ...): sharing it loses nothing
    unsigned long long dev = 0, ino = 0;
};

// Resolves the run's names with every folder resolved once: a long name list mostly shares one
// folder, and resolving a path walks each folder of it.
class Path_Resolver {
public:
    std::string Resolve(const std::string& name, int links_followed = 0) {
        namespace fs = std::filesystem;
        const fs::path given(name);
        const fs::path leaf = given.filename();
        struct stat st;
        // A link names its target, even one not written yet (which resolving the path alone would
        // leave as the link's own name); the bound stops a loop of links.
        constexpr int kMaxLinksFollowed = 40;
        if (!leaf.empty() && ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
            links_followed < kMaxLinksFollowed) {
            std::error_code ec;
            const fs::path target = fs::read_symlink(given, ec);
            if (!ec) return Resolve((given.parent_path() / target).string(), links_followed + 1);
        }
        // A leaf "." or ".." is more than a name in its folder: resolved whole.
        if (leaf.empty() || leaf == "." || leaf == "..") return Resolved(Absolute(given)).string();
        std::string folder = given.parent_path().string();
        if (folder.empty()) folder = ".";
        auto known = folders_.find(folder);
        if (known == folders_.end()) known = folders_.emplace(folder, Resolved(Absolute(folder))).first;
        return (known->second / leaf).string();
    }

private:
    std::filesystem::path Absolute(const std::filesystem::path& p) {
        if (p.is_absolute()) return p;
        std::error_code ec;
        if (cwd_.empty()) cwd_ = std::filesystem::current_path(ec);
        return cwd_ / p;
    }
    static std::filesystem::path Resolved(const std::filesystem::path& absolute) {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::weakly_canonical(absolute, ec);
        return ec ? absolute.lexically_normal() : p;
    }
    std::filesystem::path cwd_;
    std::map<std::string, std::filesystem::path> folders_;
};

Run_File Identify(Path_Resolver& resolver, std::string role, const std::string& name) {
    Run_File f;
    f.role = std::move(role);
    f.name = name;
    f.resolved = resolver.Resolve(name);
    struct stat st;
    if (::stat(name.c_str(), &st) == 0) {
        f.exists = true;
        f.device = S_ISCHR(st.st_mode);
        f.dev = st.st_dev;
        f.ino = st.st_ino;
    }
    return f;
}

bool Same_File(const Run_File& a, const Run_File& b) {
    if (a.device || b.device) return false;
    if (a.exists && b.exists) return a.dev == b.dev && a.ino == b.ino;
    return a.resolved == b.resolved;
}

// Runtime error 61: no output may be the input, a control file or another output. Checked before
// anything is opened for writing, so a clash destroys nothing.
bool Check_Run_File_Names() {
    Path_Resolver resolver;
    std::vector<Run_File> inputs = {
        Identify(resolver, "input data file", Name_Of(Run_File_Names.Input_File_Name)),
        Identify(resolver, "control file", "NAMES.DAT"),
        Identify(resolver, "list of moment-curvature file names", "M_vs_EI_report_names.txt"),
    };
    std::vector<Run_File> outputs = {
        Identify(resolver, "output report file", Name_Of(Run_File_Names.Output_File_Name)),
        Identify(resolver, "plot output file", Name_Of(Run_File_Names.Plot_File_Name)),
        Identify(resolver, "run message file", Name_Of(Run_File_Names.Message_File_Name)),
    };
    for (int k = 1; k <= Run_File_Names.MC_File_Name_Count; ++k) {
        const std::string name = Name_Of(Run_File_Names.MC_File_Name[k]);
        if (Is_Blank(name)) continue;  // never opened
        outputs.push_back(Identify(resolver, "moment-curvature file " + Fmt_I0(k), name));
    }
    const auto clash = [](const Run_File& a, const Run_File& b) {
        Early_Runtime_Error(kSameFileError, {"Problem:  The " + b.role + " " + b.name,
                                             "          is the same file as the " + a.role + " " + a.name + ".",
                                             "Solution: Give every file of the run its own name in NAMES.DAT and in",
                                             "          M_vs_EI_report_names.txt. No file was written."});
    };
    for (const Run_File& out : outputs)
        for (const Run_File& in : inputs)
            if (Same_File(in, out)) {
                clash(in, out);
                return false;
            }
    // Outputs among themselves: sorted by resolved path, so a long name list costs no pairwise pass.
    std::vector<const Run_File*> order;
    for (const Run_File& f : outputs) order.push_back(&f);
    std::stable_sort(order.begin(), order.end(),
                     [](const Run_File* a, const Run_File* b) { return a->resolved < b->resolved; });
    for (size_t i = 1; i < order.size(); ++i)
        if (Same_File(*order[i - 1], *order[i])) {
            const bool first_is_earlier = order[i - 1] < order[i];
            clash(first_is_earlier ? *order[i - 1] : *order[i], first_is_earlier ? *order[i] : *order[i - 1]);
            return false;
        }
    // Existing files reached by two different paths (a link) sort apart: compare their nodes.
    std::vector<const Run_File*> existing;
    for (const Run_File& f : outputs)
        if (f.exists && !f.device) existing.push_back(&f);
    std::stable_sort(existing.begin(), existing.end(), [](const Run_File* a, const Run_File* b) {
        return a->dev != b->dev ? a->dev < b->dev : a->ino < b->ino;
    });
    for (size_t i = 1; i < existing.size(); ++i)
        if (Same_File(*existing[i - 1], *existing[i])) {
            const bool first_is_earlier = existing[i - 1] < existing[i];
            clash(first_is_earlier ? *existing[i - 1] : *existing[i],
                  first_is_earlier ? *existing[i] : *existing[i - 1]);
            return false;
        }
    return true;
}

// A run file of a kind that cannot serve the run (runtime error n), refused before any output is
// opened: nothing on disk has changed, so the block goes to standard error.
void Not_A_Regular_File(int n, const char* what, const std::string& name, const char* kind) {
    Early_Runtime_Error(n, {"Problem:  The " + std::string(what) + " " + name, kind,
                            "Solution: Name a regular file in NAMES.DAT. No file was written."});
}

// Runtime error 8 found before any output is opened: nothing on disk has changed, so the block
// goes to standard error.
void Output_Refused(const char* what, const std::string& name, Claim_Refusal why, int error) {
    if (why == Claim_Refusal::Is_The_Input) {
        // The name led elsewhere when it was checked: a link to the input was put there since.
        Early_Runtime_Error(kSameFileError, {"Problem:  The " + std::string(what) + " " + name,
                                             "          is the same file as the input data file " +
                                                 Name_Of(Run_File_Names.Input_File_Name) + ".",
                                             "Solution: Give every file of the run its own name in NAMES.DAT and in",
                                             "          M_vs_EI_report_names.txt. No file was written."});
        return;
    }
    if (why == Claim_Refusal::Not_A_File) {
        Not_A_Regular_File(8, what, name,
                           "          is a folder, a pipe or another kind of file that cannot hold output.");
        return;
    }
    Early_Runtime_Error(8, {"Problem:  The " + std::string(what) + " " + name,
                            std::string("          cannot be created or written: ") + std::strerror(error) + ".",
                            "Solution: Check that the folder exists and can be written and that the name in",
                            "          NAMES.DAT is right. No file was written."});
}

// The four run files. False when the run must end.
bool Open_Run_Files(bool comma, const char* name_list_note) {
    const std::string input = Name_Of(Run_File_Names.Input_File_Name);
    const Claim_Refusal refused = In_Open(input, Input_Data_File);
    if (refused == Claim_Refusal::Not_A_File) {
        Not_A_Regular_File(7, "input data file", input,
                           "          is not a regular file (a folder, a pipe or a device) and cannot be read.");
        return false;
    }
    if (refused != Claim_Refusal::None) {
        Cannot_Open(7, "input data file", input);
        return false;
    }
    struct Output {
        Text_Output* file;
        const char* what;
        std::string name;
        bool comma;
        Output_Claim claim;
    };
    Output outputs[] = {
        {&Report_File, "output report file", Name_Of(Run_File_Names.Output_File_Name), comma, {}},
        {&Plot_File, "plot output file", Name_Of(Run_File_Names.Plot_File_Name), false, {}},
        {&Message_File, "run message file", Name_Of(Run_File_Names.Message_File_Name), comma, {}},
    };
    // Gives every output back: a stream made is closed, and a file that a claim made is removed.
    const auto give_back_all = [&outputs] {
        for (Output& o : outputs) {
            if (Out_Is_Open(*o.file)) Out_Close(*o.file);
            Out_Release(o.claim, o.name);
        }
    };
    // Every output is made sure of before any is truncated: a run that cannot write one of them
    // leaves the earlier run's files as they were.
    for (Output& o : outputs) {
        const Claim_Refusal why = Out_Claim(o.name, o.claim);
        if (why == Claim_Refusal::None) continue;
        const int error = errno;  // what the open said, before the claims made are given up
        give_back_all();
        Output_Refused(o.what, o.name, why, error);
        return false;
    }
    // Every output gets its stream before any is emptied, and a failure at either step gives every
    // output back: a run never leaves some of its outputs without the others, and one that cannot
    // make a stream leaves the earlier files as they were.
    for (Output& o : outputs) {
        if (Out_Stream_Claimed(*o.file, o.claim, o.name, o.comma)) continue;
        const int error = errno;
        give_back_all();
        Output_Refused(o.what, o.name, Claim_Refusal::Cannot_Open, error);
        return false;
    }
    for (Output& o : outputs) {
        if (Out_Rewind(*o.file)) continue;
        const int error = errno;
        give_back_all();
        Early_Runtime_Error(8, {"Problem:  The " + std::string(o.what) + " " + o.name,
                                std::string("          cannot be emptied for writing: ") + std::strerror(error) + ".",
                                "Solution: Check the disk that holds it and that the name in NAMES.DAT is right,",
                                "          then run the analysis again."});
        return false;
    }
    for (Output& o : outputs) o.claim = Output_Claim();  // each stream owns its file now
    if (name_list_note) Out_Line(Message_File, name_list_note);
    return true;
}

long File_Size(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    std::rewind(f);
    return size;
}

// The input stage: tag, reader, unit labels, rewind, echo, scaling. False when the run must end.
bool Input_Stage() {
    if (File_Size(Input_Data_File) == 0) {
        Write_Block(To_Message, {"", "", "**** Input Data Error No. 25 ****", "",
                                 "Size of the input data file is 0 bytes. No analysis could be performed.", ""});
        Set_Error_Code("INP00025", 125);
        return false;
    }
    std::string tag;
    bool failed = false;
    Skip_Byte_Order_Mark(Input_Data_File);
    if (std::ferror(Input_Data_File)) {
        Input_Read_Failure(0, errno);
        return false;
    }
    const bool read = Read_Name_Line(Input_Data_File, tag, failed);
    if (failed) {
        // Opened but unreadable (a fault of the disk, say): never taken for a file without the tag.
        Input_Read_Failure(0, errno);
        return false;
    }
    if (!read || tag.compare(0, 7, "VARNOP8") != 0) {
        // Running on whatever the blocks hold would report success for an analysis of nothing.
        const char* solution =
            "Solution: Check that the file named in NAMES.DAT is an input data file of this program.";
        if (Is_Blank_Text(tag) && Only_Blanks_Follow(Input_Data_File)) {
            Input_Error(93, {"Problem:  The input data file is empty: it holds only blanks and line ends.", solution});
        } else {
            Input_Error(93, {"Problem:  The first line of the input data file does not start with the tag VARNOP8.",
                             "          Line 1 holds " + Quoted(tag) + ".", solution});
        }
        return false;
    }
    Read_Input_Data();
    if (Error_Word > 0) return false;
    Out_Line(Message_File, "Reading of input data completed");
    Out_Line(Message_File, "");

    const int units = Run_Options.IUNITS;
    if (units == 1) Run_State.ib_Units_Converted = false;
    if (units == 2) Run_State.ib_Units_Converted = true;
    Set_Unit_Labels(units);
    if (!Out_Rewind(Report_File)) {
        Cannot_Open(8, "output report file", Name_Of(Run_File_Names.Output_File_Name));
        return false;
    }
    Plot_Run_Header(Run_Options.i_Analysis_Type, units, Run_Options.ib_ComputeKmatrix);
    Complete_Input();
    Echo_Input_Data();
    if (Error_Word > 0) return false;
    if (units == 1) Scale_Input_US_Units();  // SI input needs no scaling beyond what the reader did
    return Error_Word <= 0;
}

void Section_Heading(int s) {
    Write_Text_Line("Pile Section No. " + Fmt_I0(s) + ":");
    Write_Text_Line("-------------------");
}

void Stage_Title_Lines() {
    Write_Section_Title("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    // The interaction option takes the thrusts from the same place as a run without it.
    if (Run_Options.ib_UseLRFD)
        Write_Text_Line("Axial thrust force values were determined from LRFD load combinations");
    else if (Load_Case_Table.ib_Thrust_Loads_Given && !Load_Case_Table.ib_Thrust_Loads_Replaced &&
             Run_Options.i_Analysis_Type == Run_State.EI_Only_Code)
        Write_Text_Line("Axial thrust force values were determined from the AXIAL THRUST LOADS section");
    else
        Write_Text_Line("Axial thrust force values were determined from pile-head loading conditions");
    Write_Blank_Line();
}

// "EI only" run: the sections alone.
void EI_Only_Stage(Run_Clock& clock) {
    Plot_Section_Count(Pile_Section_Table.i_Number_of_Sections);
    for (int s = 1; s <= Pile_Section_Table.i_Number_of_Sections; ++s) {
        Run_State.Current_Section = s;
        Out_Line(Message_File, "Start computing nonlinear bending stiffness of EI only section " + Fmt_I0(s));
        if (s == 1) Stage_Title_Lines();
        Section_Heading(s);
        Compute_Section_Properties();
        if (Error_Word > 0) return;
        Out_Line(Message_File, "Completed computing nonlinear bending stiffness of EI only section " + Fmt_I0(s));
        Out_Line(Message_File, "");
        Out_Hand_Over(Message_File);
    }
    clock.section_stage_end = Now_Seconds();
    clock.section_stage_done = true;
}

void Full_Analysis_Stage(Run_Clock& clock) {
    Complete_Input();
    Plot_Section_Count(Pile_Section_Table.i_Number_of_Sections);
    Build_Node_Mesh();
    if (Error_Word > 0) return;
    if (Run_Options.i_Analysis_Type == Run_State.Full_Analysis_Code) {
        Assign_Nodes_To_Sections(Pile_Solution_State.Node_Count);
        const int sections = Pile_Section_Table.i_Number_of_Sections;
        for (int s = 1; s <= sections; ++s) {
            if (s == 1) {
                Stage_Title_Lines();
                Write_Text_Line("Number of Pile Sections Analyzed = " + Fmt_I0(sections));
                Write_Blank_Line();
            }
            Run_State.Current_Section = s;
            Section_Heading(s);
            Out_Line(Message_File, "Starting computation of nonlinear bending stiffness for section " + Fmt_I0(s));
            Out_Line(Message_File, "");
            Compute_Section_Properties();
            if (Error_Word > 0) return;
            Out_Line(Message_File, "Completed computation of nonlinear bending stiffness for section " + Fmt_I0(s));
            Out_Line(Message_File, "");
            // The section's lines reach the file as it ends, so that the run's progress can be followed.
            Out_Hand_Over(Message_File);
        }
        clock.section_stage_end = Now_Seconds();
        clock.section_stage_done = true;
    }

    if (Run_Options.ib_UseLRFD) {
        Run_State.Load_Case_Count = LRFD_Combinations.LRFD_Combination_Count;
        Load_Case_Table.Number_Of_Load_Cases = LRFD_Combinations.LRFD_Combination_Count;
    } else {
        Run_State.Load_Case_Count = Load_Case_Table.Number_Of_Load_Cases;
    }
    Layering_Correction();
    // An error of the correction ends the run here: the report must not go on past its message.
    if (Error_Word > 0) return;
    Run_Load_Case_Loop();
    if (Error_Word > 0) return;

    Write_Pile_Head_Summary();
    Out_Line(Message_File, "Completed Analysis of All Pile Loading Cases");

    if (Run_Options.ib_ComputeKmatrix) {
        Out_Line(Message_File, "Computing pile-head stiffness matrix components.");
        Out_Line(Message_File, "");
        Compute_Pile_Head_Stiffness_Matrix();
    }
    // An analysis stops at its first error test once an error is recorded: one that an earlier
    // analysis recorded leaves the later ones nothing to do.
    if (Error_Word > 0) return;
    if (Run_Options.ib_ComputePushover) {
        Pushover_Analysis();
    } else {
        Plot_Pushover_Off();
    }
    if (Error_Word > 0) return;
    if (Run_Options.ib_ComputePileBuckling) {
        Pile_Buckling_Analysis();
    } else {
        Plot_Buckling_Count();
    }
}

void Ended_Line(const std::string& text) {
    for (Text_Output* f : {&Message_File, &Report_File}) {
        // The lines of a file that is not open go to standard error: said there once.
        if (f == &Report_File && !Out_Is_Open(Report_File) && !Out_Is_Open(Message_File)) continue;
        Out_Line(*f, "");
        Out_Line(*f, text);
        Out_Line(*f, "");
    }
}

// The three outputs of the run, in the order their failures are named.
struct Run_Output {
    Text_Output* file;
    const char* what;
    const char* name;
};
const Run_Output kRunOutputs[] = {{&Report_File, "output report file", Run_File_Names.Output_File_Name},
                                  {&Plot_File, "plot output file", Run_File_Names.Plot_File_Name},
                                  {&Message_File, "run message file", Run_File_Names.Message_File_Name}};
constexpr int kRunOutputCount = 3;

// The "Problem:" lines of an output that could not be written to its end, with the system's error.
void Add_Lost_Output_Lines(std::vector<std::string>& lines, const Run_Output& o, int error) {
    lines.push_back("Problem:  The " + std::string(o.what) + " " + Name_Of(o.name));
    lines.push_back(std::string("          could not be written to its end") +
                    (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) + ".");
}

// Runtime error 8 found at the end: a file that could not be written to the end (lost[i], with the
// error of its first failure). Each file that can still be written gets the block, so no file of the
// run ends as if all had gone well.
void Write_Failure_Block(const bool (&lost)[kRunOutputCount], const int (&error)[kRunOutputCount]) {
    std::vector<std::string> lines;
    for (int i = 0; i < kRunOutputCount; ++i)
        if (lost[i]) Add_Lost_Output_Lines(lines, kRunOutputs[i], error[i]);
    lines.push_back("Solution: Check that the disk is not full and that the folder can be written,");
    lines.push_back("          then run the analysis again.");
    for (int i = 0; i < kRunOutputCount; ++i) {
        Text_Output& f = *kRunOutputs[i].file;
        if (lost[i] || !Out_Is_Open(f)) continue;
        if (f.line_open) Out_End_Line(f);
        for (const char* l : {"", "", "**** Runtime Error No. 8 ****", ""}) Out_Line(f, l);
        for (const std::string& l : lines) Out_Line(f, l);
        Out_Line(f, "");
    }
    std::fprintf(stderr, "\n\n**** Runtime Error No. 8 ****\n\n");
    for (const std::string& l : lines) std::fprintf(stderr, "%s\n", l.c_str());
    // An error found earlier stays the run's result; the block still says what was lost.
    if (Error_Word <= 0) Set_Error_Code("RUN00008", 208);
}

int End_Block(const Run_Clock& clock) {
    End_Plot_Writer();
    Restore_Held_Errors();
    bool lost[kRunOutputCount] = {};
    int error[kRunOutputCount] = {};
    // Every output is completed (written out and its stream closed) before any end line is
    // written, so that no file says the run ended normally while an output is incomplete.
    for (int i = 0; i < kRunOutputCount; ++i) {
        Text_Output& f = *kRunOutputs[i].file;
        if (Out_Is_Open(f) && !Out_Complete(f)) {
            lost[i] = true;
            error[i] = errno;
        }
    }
    if (lost[0] || lost[1] || lost[2]) Write_Failure_Block(lost, error);
    const int e = Error_Word;
    if (e >= 100 && e <= 199) Ended_Line("The analysis ended due to input error No. " + Fmt_I0(e - 100) + ".");
    if (e >= 200 && e <= 299) Ended_Line("The analysis ended due to runtime error No. " + Fmt_I0(e - 200) + ".");

    int warning_result = 0;
    if (Warning_Registry.Warning_Count > 0) {
        Write_Block(To_Message, {"", "",
                                 "The analysis ended with one or more warning messages. See the output report "
                                 "file for more details.",
                                 "", ""});
        warning_result = Report_Warning_Summary();
    }
    if (Error_Word == 0) Ended_Line("The analysis ended normally. ");

    const double now = Now_Seconds();
    const double mc = clock.section_stage_done ? clock.section_stage_end - clock.start : 0.0;
    Out_Text(Message_File, "Runtime in moment-curvature computations = ");
    // Turned into text first, so the point stays in either decimal mode.
    Out_Text(Message_File, Fmt_F_Trimmed(mc, 15, 3));
    Out_Line(Message_File, " seconds");
    Out_Text(Message_File, "Total runtime for analysis               = ");
    Out_Text(Message_File, Fmt_F_Trimmed(now - clock.start, 15, 3));
    Out_Line(Message_File, " seconds");

    if (Input_Data_File) {
        std::fclose(Input_Data_File);
        Input_Data_File = nullptr;
    }
    // The last lines of the complete files. A write or close that still fails here is named on
    // standard error and in the result: the end lines already stand. A file already named lost
    // above is not named again.
    std::vector<std::string> lines;
    for (int i = 0; i < kRunOutputCount; ++i) {
        const Run_Output& o = kRunOutputs[i];
        if (Out_Is_Open(*o.file) && !Out_Close(*o.file) && !lost[i]) Add_Lost_Output_Lines(lines, o, errno);
    }
    if (!lines.empty()) {
        std::fprintf(stderr, "\n\n**** Runtime Error No. 8 ****\n\n");
        for (const std::string& l : lines) std::fprintf(stderr, "%s\n", l.c_str());
        if (Error_Word <= 0) Error_Word = 208;
    }

    if (Error_Word > 0) return Error_Word;
    if (Error_Word == 0) return warning_result;
    return 0;
}

// A host started with descriptors 0 to 2 closed would have the run's files take them, and the
// engine's standard-error text would be written into them: each is opened on /dev/null first.
void Open_Closed_Standard_Streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null_fd >= 0 && null_fd != fd) {
            ::dup2(null_fd, fd);  // the duplicate does not inherit close-on-exec
            ::close(null_fd);
        } else if (null_fd == fd) {
            ::fcntl(fd, F_SETFD, 0);
        }
    }
}

// Runtime error 70: an allocation failed. The block goes where it can still be written; what
// writing it needs may fail too, and then standard error alone says it, with text that needs no
// allocation.
void Out_Of_Memory_Block() {
    static constexpr const char* kTitle = "**** Runtime Error No. 70 ****";
    static constexpr const char* kProblem = "Problem:  The analysis ran out of memory and could not go on.";
    static constexpr const char* kSolution =
        "Solution: Free memory or raise the process's memory limit, then run the analysis again.";
    const bool message = Out_Is_Open(Message_File), report = Out_Is_Open(Report_File);
    bool written = false;
    if (message || report) {
        try {
            Write_Block(message && report ? To_Message_Then_Report
                        : message         ? To_Message
                                          : To_Report,
                        {"", "", kTitle, "", kProblem, kSolution, ""});
            written = true;
        } catch (const std::bad_alloc&) {
        }
    }
    if (!written) std::fprintf(stderr, "\n\n%s\n\n%s\n%s\n", kTitle, kProblem, kSolution);
    Error_Word = 200 + kOutOfMemoryError;
    try {
        Set_Error_Code("RUN00070", 200 + kOutOfMemoryError);
    } catch (const std::bad_alloc&) {
    }
}

// The files of the run closed whatever they hold, when the end block itself ran out of memory.
void Close_Run_Files() {
    if (Input_Data_File) {
        std::fclose(Input_Data_File);
        Input_Data_File = nullptr;
    }
    for (Text_Output* f : {&Report_File, &Plot_File, &Message_File})
        if (Out_Is_Open(*f)) Out_Close(*f);
}

int Run_Stages(int version_code, int decimal_mode, Run_Clock& clock) {
    if (version_code != kVersionCode) {
        Set_Field(Run_State.Decimal_Word, decimal_mode == kDecimalCommaMode ? "COMMA" : "POINT");
        Set_Field(Run_State.Version_Text, "2015-08.004");
        return 99;
    }
    // A previous call that failed part-way must not leave a file open.
    for (Text_Output* f : {&Report_File, &Plot_File, &Message_File})
        if (Out_Is_Open(*f)) Out_Close(*f);
    if (Input_Data_File) {
        std::fclose(Input_Data_File);
        Input_Data_File = nullptr;
    }
    Reset_Run_State();
    const bool comma = decimal_mode == kDecimalCommaMode;
    Set_Field(Run_State.Decimal_Word, comma ? "COMMA" : "POINT");
    Set_Field(Run_State.Version_Text, "2015-08.004");

    if (!Read_Names_File()) return End_Block(clock);
    const char* name_list_note = nullptr;
    if (!Read_MC_Name_List(name_list_note)) return End_Block(clock);
    if (!Check_Run_File_Names()) return End_Block(clock);
    if (!Open_Run_Files(comma, name_list_note)) return End_Block(clock);
    Begin_Plot_Writer();
    if (!Input_Stage()) return End_Block(clock);

    if (Run_Options.i_Analysis_Type == Run_State.EI_Only_Code)
        EI_Only_Stage(clock);
    else
        Full_Analysis_Stage(clock);
    return End_Block(clock);
}

}  // namespace

void Forget_Run_In_Child() {
    Forget_Plot_Writer_In_Child();
    for (Text_Output* f : {&Report_File, &Plot_File, &Message_File}) Out_Abandon(*f);
    if (Input_Data_File) {
        // Closed first, so that the stream's close cannot move the offset the parent reads from.
        ::close(fileno(Input_Data_File));
        std::fclose(Input_Data_File);
        Input_Data_File = nullptr;
    }
}

// No exception leaves the engine: an allocation that fails ends the run with runtime error 70, its
// files closed and its plot writer stopped, as any other error ends it.
int Run_LGO(int version_code, int decimal_mode) {
    Open_Closed_Standard_Streams();  // before anything opens a file
    Run_Clock clock;
    clock.start = Now_Seconds();
    try {
        return Run_Stages(version_code, decimal_mode, clock);
    } catch (const std::bad_alloc&) {
    }
    try {
        End_Plot_Writer();  // stops the writer thread in any case
    } catch (const std::bad_alloc&) {
    }
    Out_Of_Memory_Block();
    try {
        return End_Block(clock);
    } catch (const std::bad_alloc&) {
        Close_Run_Files();
        return 200 + kOutOfMemoryError;
    }
}
