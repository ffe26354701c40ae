// varno: the command-line front end. Writes NAMES.DAT and the moment-curvature name list beside
// the input file, runs the engine there, and says how the run ended.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "varno.h"

namespace fs = std::filesystem;

namespace {

constexpr int kVersionCode = 8004;
// The name list holds one name per (section, thrust) slot at the engine's largest capacity.
constexpr int kMaxSections = 20;
constexpr int kMaxThrusts = 100;

void Print_Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: varno [--comma] INPUT\n"
                 "\n"
                 "Analyses the pile described by the input data file INPUT. The report, plot file and\n"
                 "run messages are written beside INPUT as <stem>.out, <stem>.plot and <stem>.msg, and\n"
                 "moment-curvature files as <stem>_mc_NNNN.txt, numbered in the order they are written.\n"
                 "\n"
                 "  --comma   write decimal commas in the report and the run-message file\n"
                 "  --help    show this text\n"
                 "\n"
                 "Exit status: 0 normal end or warnings only, 1 an error ended the run, 2 usage error.\n");
}

bool Write_Text_File(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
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

}  // namespace

int main(int argc, char** argv) {
    int decimal_mode = 1;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Print_Usage(stdout);
            return 0;
        }
        if (arg == "--comma") {
            decimal_mode = 2;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "varno: unknown option %s\n", arg.c_str());
            Print_Usage(stderr);
            return 2;
        } else if (input.empty()) {
            input = arg;
        } else {
            std::fprintf(stderr, "varno: only one input file may be named\n");
            Print_Usage(stderr);
            return 2;
        }
    }
    if (input.empty()) {
        Print_Usage(stderr);
        return 2;
    }

    std::error_code ec;
    fs::path input_path = fs::absolute(input, ec);
    if (ec || !fs::is_regular_file(input_path, ec)) {
        std::fprintf(stderr, "varno: input file %s not found\n", input.c_str());
        return 2;
    }
    const fs::path folder = input_path.parent_path();
    const std::string name = input_path.filename().string();
    const std::string stem = input_path.stem().string();
    if (name.size() > 256 || stem.size() + 16 > 256) {
        std::fprintf(stderr, "varno: input file name is longer than 256 characters\n");
        return 2;
    }
    // NAMES.DAT holds one name per line and the engine drops trailing blanks from each.
    if (name.find_first_of("\r\n") != std::string::npos || name.back() == ' ') {
        std::fprintf(stderr, "varno: input file name holds a line break or ends in a blank\n");
        return 2;
    }

    std::string names = name + "\n" + stem + ".out\n" + stem + ".plot\n" + stem + ".msg\n";
    // The engine takes the names in order, one per moment-curvature file it writes, so they are
    // numbered in that order rather than by section and thrust.
    std::string mc_names;
    char buf[64];
    for (int k = 1; k <= kMaxSections * kMaxThrusts; ++k) {
        std::snprintf(buf, sizeof buf, "_mc_%04d.txt\n", k);
        mc_names += stem + buf;
    }
    if (!Write_Text_File(folder / "NAMES.DAT", names) ||
        !Write_Text_File(folder / "M_vs_EI_report_names.txt", mc_names)) {
        std::fprintf(stderr, "varno: cannot write NAMES.DAT in %s\n", folder.string().c_str());
        return 2;
    }

    const fs::path caller_dir = fs::current_path(ec);
    fs::current_path(folder, ec);
    if (ec) {
        std::fprintf(stderr, "varno: cannot enter %s\n", folder.string().c_str());
        return 2;
    }
    const int result = LGO(kVersionCode, decimal_mode);
    fs::current_path(caller_dir, ec);

    const fs::path report = folder / (stem + ".out");
    std::printf("varno: %s; report: %s\n", Describe(result).c_str(), report.string().c_str());
    return (result > 0) ? 1 : 0;
}
