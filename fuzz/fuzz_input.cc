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
// Inputs of odd length run with the decimal comma in the report, the others with the point: the mode
// follows from the input alone, so a finding replays from its file, and a byte past "END" switches it.
// A broken invariant aborts, so libFuzzer keeps the input as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

#include "run/lgo.h"

namespace {

constexpr int kMcNames = 40;  // moment-curvature file names offered to the run
constexpr int kDecimalPoint = 1;
constexpr int kDecimalComma = 2;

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

// The whole file into `text`, whose storage is kept from case to case: a run's report and plot
// file reach megabytes, and fresh buffers for them every case cost more than the run.
void Read_Whole(const char* path, std::string& text) {
    text.clear();
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Is_Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The lines of the input that hold text (a letter): the report echoes them (the title, say), so a
// word such as "inf" in them is the user's, not a number the run computed. A text field keeps a line
// up to its first NUL byte, so that is the part the echo shows.
std::set<std::string> Text_Lines_Of(const uint8_t* data, std::size_t size) {
    std::set<std::string> lines;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= size) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = size;
        std::string_view line = all.substr(start, end - start);
        line = Trimmed(line.substr(0, line.find('\0')));
        for (char c : line)
            if (Is_Letter(c)) {
                lines.emplace(line);
                break;
            }
        start = end + 1;
    }
    return lines;
}

// A line that echoes a text line of the input, whole or cut to a field's width.
bool Echoes_Input_Text(std::string_view line, const std::set<std::string>& input_lines) {
    const std::string_view shown = Trimmed(line);
    for (const std::string& in : input_lines)
        if (line.find(in) != std::string_view::npos || (!shown.empty() && in.compare(0, shown.size(), shown) == 0))
            return true;
    return false;
}

// Whether the n characters at `at` of the line are part of the input's own text: of a stretch the
// line shares with an input text line, eight characters long at least (or that whole line), as a
// table cell shows a name cut to its width, say.
bool In_Echoed_Text(std::string_view line, std::size_t at, std::size_t n, const std::set<std::string>& input_lines) {
    constexpr std::size_t kMinEcho = 8;
    const std::string_view word = line.substr(at, n);
    for (const std::string& in : input_lines) {
        const std::size_t need = in.size() < kMinEcho ? in.size() : kMinEcho;
        for (std::size_t q = in.find(word); q != std::string::npos; q = in.find(word, q + 1)) {
            std::size_t left = 0, right = 0;
            while (left < at && left < q && line[at - left - 1] == in[q - left - 1]) ++left;
            while (at + n + right < line.size() && q + n + right < in.size() &&
                   line[at + n + right] == in[q + n + right])
                ++right;
            if (left + n + right >= need) return true;
        }
    }
    return false;
}

// The word `w` (lower case) at `at` of the line, case aside, with no letter on either side: "inf"
// but not the start of "information".
bool Word_At(std::string_view line, std::size_t at, std::string_view w) {
    if (at + w.size() > line.size()) return false;
    for (std::size_t k = 0; k < w.size(); ++k)
        if (Lower(line[at + k]) != w[k]) return false;
    return (at == 0 || !Is_Letter(line[at - 1])) && (at + w.size() >= line.size() || !Is_Letter(line[at + w.size()]));
}

// A not-a-number or an infinity written as a number: "nan", "inf", "infinity" or "not-a-number"
// as a word of its own, outside the lines that echo the input's text.
bool Has_Non_Finite(const std::string& text, const std::set<std::string>& input_lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        bool found = false;
        for (std::size_t at = 0; at < line.size() && !found; ++at) {
            std::size_t n = 0;
            for (std::string_view w : {"not-a-number", "nan", "infinity", "inf"})
                if (n == 0 && Word_At(line, at, w)) n = w.size();
            found = n > 0 && !In_Echoed_Text(line, at, n, input_lines);
        }
        if (found && !Echoes_Input_Text(line, input_lines)) {
            // Name the line, so that a finding in CI can be read from its log alone.
            std::fprintf(stderr, "non-finite number in: %.*s\n", static_cast<int>(line.size()), line.data());
            return true;
        }
    }
    return false;
}

std::string_view Without_Trailing_Blank_Lines(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \n\r");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view Last_Line(std::string_view text) {
    const std::string_view t = Without_Trailing_Blank_Lines(text);
    const std::size_t nl = t.rfind('\n');
    return nl == std::string_view::npos ? t : t.substr(nl + 1);
}

bool Starts_With_Lower(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (Lower(line[k]) != prefix[k]) return false;
    return true;
}

bool Contains_Lower(std::string_view line, std::string_view word) {
    for (std::size_t at = 0; at + word.size() <= line.size(); ++at)
        if (Starts_With_Lower(line.substr(at), word)) return true;
    return false;
}

// A line of an input error block: its title ("**** Input Data Error No. n ****", "**** INPUT
// ERROR NO. n ****", "INPUT ERROR - ...") or text naming the error, beyond the two closing lines
// that every error run writes.
bool Has_Input_Error_Block(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (Starts_With_Lower(line, "varno ended prematurely") || Starts_With_Lower(line, "the analysis ended due to"))
            continue;
        if (Contains_Lower(line, "input error") || Contains_Lower(line, "input data error")) return true;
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
    static std::string report, plot, message;
    Read_Whole("fuzz.out", report);
    if (result <= 0) {
        Check(!report.empty(), "a successful run has written a report");
        Check(Last_Line(report) == "The analysis ended normally.", "a successful report ends with the normal end");
        Check(!Has_Non_Finite(report, input_text), "no non-finite number in the report of a successful run");
        Read_Whole("fuzz.plot", plot);
        Check(!Has_Non_Finite(plot, input_text), "no non-finite number in the plot file of a successful run");
        return;
    }
    if (result >= 101 && result <= 199) {
        Read_Whole("fuzz.msg", message);
        Check(Has_Input_Error_Block(report) || Has_Input_Error_Block(message), "an input error has written its block");
    }
    if (result >= 101 && result <= 299) {
        const bool input = result < 200;
        const std::string line = std::string("The analysis ended due to ") + (input ? "input" : "runtime") +
                                 " error No. " + std::to_string(result - (input ? 100 : 200)) + ".";
        const std::size_t at = report.rfind(line);
        Check(at != std::string::npos, "an error run has its closing line in the report");
        const std::string_view after = Without_Trailing_Blank_Lines(std::string_view(report).substr(at + line.size()));
        Check(after.empty() || after.find("Warning") != std::string_view::npos,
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
    const int decimal_mode = size % 2 == 1 ? kDecimalComma : kDecimalPoint;
    const int result = Run_LGO(8004, decimal_mode);
    Check_Run(result, Text_Lines_Of(data, size));
    return 0;
}
