/*
 * Runs the engine in disposable folders and brings its files back into memory as text. For a whole
 * run, Run_Input_Text writes the folder, makes it the working directory during the call, because
 * NAMES.DAT holds bare file names, and reads the outputs back before a temporary folder
 * disappears. A routine tested on its own uses the engine's global state and output files instead,
 * through the setters and the open and close helpers at the end. The working directory and
 * standard error belong to the whole process, so the helpers that switch them must not overlap
 * between threads.
 */
#include "testkit/run_support.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "base/report_io.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "run/lgo.h"
#include "soil/criteria.h"

namespace varno_test {

Temp_Dir::Temp_Dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varno-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable copy that ends in a null.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    // A test without its folder would write into whatever the working directory is: stop it here.
    if (!made)
        throw std::runtime_error("cannot create a temporary folder from " + pattern + ": " + std::strerror(errno));
    path = made;
}

Temp_Dir::~Temp_Dir() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

Cwd_Guard::Cwd_Guard(const std::string& dir) {
    // Saved before the change; if the change throws, the destructor does not run and the directory
    // is still the old one.
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

Cwd_Guard::~Cwd_Guard() {
    std::error_code ec;
    std::filesystem::current_path(previous, ec);
}

void Write_File(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool Read_File(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    // On failure `text` keeps what it held, so callers that ignore the result pass in an empty
    // string to get empty text for a missing file.
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::string Text_Of(const std::string& path) {
    std::string text;
    Read_File(path, text);
    return text;
}

std::string Example_Text(const std::string& name) {
    std::string text;
    if (!Read_File(Source_Path("examples/" + name), text)) throw std::runtime_error("cannot read example " + name);
    return text;
}

std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no extra line: "a\nb\n" and "a\nb" both give two lines, while "a\n\n"
    // gives "a" and an empty one.
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> Read_Lines(const std::string& path) {
    std::string text;
    Read_File(path, text);
    return Split_Lines(text);
}

bool File_Exists(const std::string& path) { return std::filesystem::exists(path); }

std::string Source_Path(const std::string& relative) {
#ifdef VARNO_SOURCE_DIR
    return std::string(VARNO_SOURCE_DIR) + "/" + relative;
#else
    // This form depends on the working directory, so a live Cwd_Guard changes what it points to.
    return relative;
#endif
}

std::vector<std::string> Names_In(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Wait_For_File(const std::string& path) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!File_Exists(path) && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Looks once more, since the file may appear between the last check and the deadline.
    return File_Exists(path);
}

void Write_Run_Folder(const std::string& dir, const std::string& input, const Run_Names& names) {
    const std::string at = dir + "/";
    const std::string& b = names.base;
    Write_File(at + "NAMES.DAT", b + ".dat\n" + b + ".out\n" + b + ".plot\n" + b + ".msg\n");
    if (names.mc_names) Write_File(at + "M_vs_EI_report_names.txt", *names.mc_names);
    Write_File(at + b + ".dat", input);
}

Run_Output Read_Run_Output(const std::string& dir, const std::string& base) {
    Run_Output out;
    const std::string at = dir + "/" + base;
    Read_File(at + ".out", out.report);
    Read_File(at + ".plot", out.plot);
    Read_File(at + ".msg", out.message);
    return out;
}

int Run_With_Stderr_In(const std::string& dir, const std::function<int()>& run, std::string* err) {
    Cwd_Guard cwd(dir);
    // Text already buffered must reach the old target before the descriptor is switched; the flush
    // after the run likewise sends its text to the capture file.
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    const std::string err_path = dir + "/stderr.txt";
    std::FILE* capture = std::fopen(err_path.c_str(), "w");
    dup2(fileno(capture), fileno(stderr));
    const int result = run();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::fclose(capture);
    if (err) Read_File(err_path, *err);
    std::remove(err_path.c_str());
    return result;
}

bool Varies_Per_Run(const std::string& line) {
    static const char* const kPrefixes[] = {"               Date:  ", "Runtime in moment-curvature computations = ",
                                            "Total runtime for analysis               = "};
    for (const char* p : kPrefixes)
        if (line.compare(0, std::char_traits<char>::length(p), p) == 0) return true;
    return false;
}

const std::string& Text_Of(const Run_Output& run, Run_File file) {
    // The reference points into `run`, which must outlive it.
    return file == Run_File::Report ? run.report : file == Run_File::Plot ? run.plot : run.message;
}

Run_Output Run_Input_Text(const std::string& input, int decimal_mode, const std::string& dir, const Run_Names& names) {
    std::optional<Temp_Dir> fresh;
    if (dir.empty()) fresh.emplace();
    const std::string& folder = dir.empty() ? fresh->path : dir;
    Write_Run_Folder(folder, input, names);
    int result;
    {
        // The scope restores the directory before the outputs are read, so a relative `dir` such
        // as "runs/a" is not looked up below itself.
        Cwd_Guard cwd(folder);
        result = Run_LGO(8004, decimal_mode);
    }
    Run_Output out = Read_Run_Output(folder, names.base);
    out.result = result;
    return out;
}

void Set_Soil_Criterion_Codes() { Fill_Soil_Criterion_Codes(); }

void Set_Run_Codes() {
    Run_State.USCS_Code = 1;
    Run_State.SI_Code = 2;
    Run_State.EI_Only_Code = 2;
    Run_State.Full_Analysis_Code = 3;
}

bool Open_Output_Files(const Temp_Dir& dir, bool comma) {
    // The chain stops at the first failure, so files opened before it stay open until closed.
    return Out_Open(Report_File, dir.file("report.txt"), comma) && Out_Open(Plot_File, dir.file("plot.txt"), false) &&
           Out_Open(Message_File, dir.file("messages.txt"), comma);
}

void Close_Output_Files() {
    Out_Close(Report_File);
    Out_Close(Plot_File);
    Out_Close(Message_File);
}

// The report is opened first and stands for all three; Section_Stage::Close checks this before
// closing and rereading.
bool Output_Files_Open() { return Report_File.stream != nullptr; }

void Output_Files::Close() {
    Close_Output_Files();
    report = Read_Lines(dir.file("report.txt"));
    plot = Read_Lines(dir.file("plot.txt"));
    messages = Read_Lines(dir.file("messages.txt"));
}

}  // namespace varno_test
