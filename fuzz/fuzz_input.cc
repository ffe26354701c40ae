// libFuzzer target: arbitrary bytes as the input data file of a whole run.
//
// Every input must end in a result code with its message, never in a crash, a hang or a write past
// a capacity (built with AddressSanitizer and UndefinedBehaviorSanitizer). Beyond that the run's
// files must tell the truth about the result:
//   - the result is one of the documented codes, and never the internal error 999;
//   - a run that reports success has written a report that ends with the normal-end line, and no
//     number in the report or the plot file is a not-a-number or an infinity;
//   - a run ended by an input error has written its error block, and a run ended by an error has
//     its closing line in the report with nothing but the warning summary after it.
// A broken invariant aborts, so libFuzzer keeps the input as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "run/lgo.h"

namespace {

constexpr int kMcNames = 40;  // moment-curvature file names offered to the run

// The run folder: NAMES.DAT, the moment-curvature name list, and the input file written anew for
// every case. The engine reads NAMES.DAT from the current folder; a memory-backed folder when
// there is one, since every case writes its files.
bool Enter_Run_Folder() {
    static bool ready = false;
    if (ready) return true;
    char shm_pattern[] = "/dev/shm/varno-fuzz-XXXXXX";
    char tmp_pattern[] = "/tmp/varno-fuzz-XXXXXX";
    const char* folder = mkdtemp(shm_pattern);
    if (folder == nullptr) folder = mkdtemp(tmp_pattern);
    if (folder == nullptr || chdir(folder) != 0) return false;
    static std::string made;
    made = folder;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(made, ec);
    });
    std::FILE* names = std::fopen("NAMES.DAT", "wb");
    if (names == nullptr) return false;
    std::fputs("fuzz.dat\nfuzz.out\nfuzz.plot\nfuzz.msg\n", names);
    std::fclose(names);
    std::FILE* list = std::fopen("M_vs_EI_report_names.txt", "wb");
    if (list == nullptr) return false;
    for (int k = 1; k <= kMcNames; ++k) std::fprintf(list, "mc_%03d.txt\n", k);
    std::fclose(list);
    ready = true;
    return true;
}

std::string Read_Whole(const char* path) {
    std::string text;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return text;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Is_Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The lines of the input that hold text (a letter): the report echoes them (the title, say), so a
// word such as "inf" in them is the user's, not a number the run computed. A text field keeps a line
// up to its first NUL byte, so that is the part the echo shows.
std::set<std::string> Text_Lines_Of(const uint8_t* data, std::size_t size) {
    std::set<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '\n') {
            const std::string t = Trimmed(line.substr(0, line.find('\0')));
            for (char c : t)
                if (Is_Letter(c)) {
                    lines.insert(t);
                    break;
                }
            line.clear();
        } else {
            line.push_back(static_cast<char>(data[i]));
        }
    }
    return lines;
}

// The text without the lines that echo a text line of the input, whole or cut to a field's width.
std::string Without_Echoed_Text(const std::string& text, const std::set<std::string>& input_lines) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::string shown = Trimmed(line);
        bool echoed = false;
        for (const std::string& in : input_lines)
            if (line.find(in) != std::string::npos || (!shown.empty() && in.compare(0, shown.size(), shown) == 0)) {
                echoed = true;
                break;
            }
        if (!echoed) kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

// A not-a-number or an infinity written as a number: "nan", "inf", "infinity" or "not-a-number"
// as a word of its own, not as part of a word such as "information".
bool Has_Non_Finite(const std::string& text) {
    const std::string low = Lower(text);
    for (const char* word : {"nan", "inf", "not-a-number"}) {
        std::size_t at = 0;
        const std::string w(word);
        while ((at = low.find(w, at)) != std::string::npos) {
            std::size_t end = at + w.size();
            if (w == "inf" && low.compare(at, 8, "infinity") == 0) end = at + 8;
            const bool alone = (at == 0 || !Is_Letter(low[at - 1])) && (end >= low.size() || !Is_Letter(low[end]));
            if (alone) {
                // Name the line, so that a finding in CI can be read from its log alone.
                const std::size_t from = text.rfind('\n', at);
                const std::size_t to = text.find('\n', at);
                const std::size_t begin = from == std::string::npos ? 0 : from + 1;
                std::fprintf(stderr, "non-finite number in: %s\n", text.substr(begin, to - begin).c_str());
                return true;
            }
            at = end;
        }
    }
    return false;
}

std::string Without_Trailing_Blank_Lines(const std::string& text) {
    std::size_t end = text.find_last_not_of(" \n\r");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Last_Line(const std::string& text) {
    const std::string t = Without_Trailing_Blank_Lines(text);
    const std::size_t nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

// A line of an input error block: its title ("**** Input Data Error No. n ****", "**** INPUT
// ERROR NO. n ****", "INPUT ERROR - ...") or text naming the error, beyond the two closing lines
// that every error run writes.
bool Has_Input_Error_Block(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Lower(Trimmed(text.substr(start, end - start)));
        start = end + 1;
        if (line.rfind("varno ended prematurely", 0) == 0 || line.rfind("the analysis ended due to", 0) == 0) continue;
        if (line.find("input error") != std::string::npos || line.find("input data error") != std::string::npos)
            return true;
    }
    return false;
}

bool Documented_Result(int r) {
    if (r == 0 || r == 99) return true;                       // normal end; the massive-rock depth code
    if (r >= -10000 && r <= -1) return true;                  // warnings
    return (r >= 101 && r <= 199) || (r >= 201 && r <= 299);  // input and runtime errors
}

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void Check_Run(int result, const std::set<std::string>& input_text) {
    Check(Documented_Result(result), "the result is a documented code other than 999");
    const std::string report = Read_Whole("fuzz.out");
    const std::string message = Read_Whole("fuzz.msg");
    if (result <= 0) {
        Check(!report.empty(), "a successful run has written a report");
        Check(Last_Line(report) == "The analysis ended normally.", "a successful report ends with the normal end");
        Check(!Has_Non_Finite(Without_Echoed_Text(report, input_text)),
              "no non-finite number in the report of a successful run");
        Check(!Has_Non_Finite(Without_Echoed_Text(Read_Whole("fuzz.plot"), input_text)),
              "no non-finite number in the plot file of a successful run");
        return;
    }
    if (result >= 101 && result <= 199)
        Check(Has_Input_Error_Block(report + message), "an input error has written its block");
    if (result >= 101 && result <= 299) {
        const bool input = result < 200;
        const std::string line = std::string("The analysis ended due to ") + (input ? "input" : "runtime") +
                                 " error No. " + std::to_string(result - (input ? 100 : 200)) + ".";
        const std::size_t at = report.rfind(line);
        Check(at != std::string::npos, "an error run has its closing line in the report");
        const std::string after = Without_Trailing_Blank_Lines(report.substr(at + line.size()));
        Check(after.empty() || after.find("Warning") != std::string::npos,
              "nothing but the warning summary follows the closing line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!Enter_Run_Folder()) return 0;
    std::FILE* input = std::fopen("fuzz.dat", "wb");
    if (input == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, input);
    std::fclose(input);
    const int result = Run_LGO(8004, 1);
    Check_Run(result, Text_Lines_Of(data, size));
    return 0;
}
