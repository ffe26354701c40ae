// The run entry through the shared library, as the front end calls it: version test, NAMES.DAT,
// the early runtime errors, the zero-byte input, the tag, repeated calls, exported symbols.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

using Lgo_Fn = int (*)(int, int);

Lgo_Fn Load_Lgo() {
    static void* handle = dlopen(VARNO_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return reinterpret_cast<Lgo_Fn>(dlsym(handle, "LGO"));
}

// Runs LGO in dir and returns its result; what it writes to standard error lands in `err`.
int Run_In(const std::string& dir, int version, std::string* err = nullptr, int decimal_mode = 1) {
    Lgo_Fn lgo = Load_Lgo();
    if (!lgo) return -99999;
    return Run_With_Stderr_In(
        dir, [&] { return lgo(version, decimal_mode); }, err);
}

void Write_Names(const Temp_Dir& dir, const std::string& text) { Write_File(dir.file("NAMES.DAT"), text); }

const char* kNames = "case.dat\ncase.out\ncase.plot\ncase.msg\n";

}  // namespace

TEST(Lgo, SharedLibraryLoads) { ASSERT_NE(Load_Lgo(), nullptr) << dlerror(); }

TEST(Lgo, WrongVersionReturns99AndTouchesNoFile) {
    Temp_Dir dir;
    Write_Names(dir, kNames);
    Write_File(dir.file("case.dat"), "VARNOP8\nEND\n");
    EXPECT_EQ(Run_In(dir.path, 8003), 99);
    EXPECT_FALSE(File_Exists(dir.file("case.out")));
    EXPECT_FALSE(File_Exists(dir.file("case.plot")));
    EXPECT_FALSE(File_Exists(dir.file("case.msg")));
}

TEST(Lgo, MissingNamesFileIsRuntimeError2) {
    Temp_Dir dir;
    std::string err;
    EXPECT_EQ(Run_In(dir.path, 8004, &err), 202);
    // Missing, not corrupted: the message says which.
    EXPECT_TRUE(Contains(
        err, "\n\n**** Runtime Error No. 2 ****\n\nThe file NAMES.DAT was not found in the current folder.\n"));
    EXPECT_TRUE(Contains(err, "The analysis ended due to runtime error No. 2."));
    // No file of its own: the folder is left as it was.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST(Lgo, BlankNameLinesAreRuntimeError17) {
    struct Case {
        const char* names;
        const char* text;
    };
    const Case cases[] = {
        {"   \ncase.out\ncase.plot\ncase.msg\n",
         "Input data filename information corrupted. No analysis was performed."},
        {"case.dat\n\ncase.plot\ncase.msg\n", "Output filename information is corrupted. No analysis was performed."},
        {"case.dat\ncase.out\n \ncase.msg\n",
         "Plot output filename information is corrupted. No analysis was performed."},
        {"case.dat\ncase.out\ncase.plot\n\n", "Run message filename information is corrupted. No analysis performed."},
        // A file shorter than four lines reads as blank lines.
        {"case.dat\ncase.out\n", "Plot output filename information is corrupted. No analysis was performed."},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_Names(dir, c.names);
        Write_File(dir.file("case.dat"), "VARNOP8\nEND\n");
        std::string err;
        EXPECT_EQ(Run_In(dir.path, 8004, &err), 217) << c.names;
        EXPECT_TRUE(Contains(err, "**** Runtime Error No. 17 ****")) << err;
        EXPECT_TRUE(Contains(err, c.text)) << err;
        EXPECT_FALSE(File_Exists(dir.file("case.out")));
        EXPECT_FALSE(File_Exists(dir.file("case.msg")));
    }
}

// A NUL character would end a name early, and the shorter name may be another file: the line is
// refused as a corrupted name (runtime errors 3 to 6 by line), before any file is written.
TEST(Lgo, NulCharacterInANameLineIsRefused) {
    struct Case {
        std::string names;
        int result;
        const char* title;
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"case.d" + nul + "at\ncase.out\ncase.plot\ncase.msg\n", 203, "**** Runtime Error No. 3 ****"},
        {"case.dat\ncase.o" + nul + "ut\ncase.plot\ncase.msg\n", 204, "**** Runtime Error No. 4 ****"},
        {"case.dat\ncase.out\ncase.p" + nul + "lot\ncase.msg\n", 205, "**** Runtime Error No. 5 ****"},
        {"case.dat\ncase.out\ncase.plot\ncase.msg" + nul + "\n", 206, "**** Runtime Error No. 6 ****"},
    };
    int line = 0;
    for (const Case& c : cases) {
        ++line;
        Temp_Dir dir;
        Write_Names(dir, c.names);
        std::string input;
        ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), input));
        Write_File(dir.file("case.dat"), input);
        std::string err;
        EXPECT_EQ(Run_In(dir.path, 8004, &err), c.result) << line;
        EXPECT_TRUE(Contains(err, c.title)) << err;
        EXPECT_TRUE(Contains(err, "Line " + std::to_string(line) +
                                      " of NAMES.DAT holds a NUL character, which no file name can hold."))
            << err;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()),
                  2)
            << line;  // NAMES.DAT and the input only
    }
}

TEST(Lgo, ZeroByteInputIsInputError25) {
    Temp_Dir dir;
    Write_Names(dir, kNames);
    Write_File(dir.file("case.dat"), "");
    EXPECT_EQ(Run_In(dir.path, 8004), 125);
    std::string msg, out;
    ASSERT_TRUE(Read_File(dir.file("case.msg"), msg));
    ASSERT_TRUE(Read_File(dir.file("case.out"), out));
    EXPECT_TRUE(Contains(msg,
                         "\n\n**** Input Data Error No. 25 ****\n\n"
                         "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"));
    EXPECT_TRUE(Contains(msg, "The analysis ended due to input error No. 25."));
    EXPECT_TRUE(Contains(out,
                         "\n\nVarno ended prematurely due to input error number INP00025\n\n"
                         "**** Input Data Error No. 25 ****\n\n"
                         "Length of input file is 0 bytes. No analysis can be performed.\n"));
    EXPECT_TRUE(Contains(out, "\nThe analysis ended due to input error No. 25.\n"));
    EXPECT_TRUE(Contains(msg, "Runtime in moment-curvature computations = 0.000 seconds"));
}

TEST(Lgo, MissingTagIsInputError93) {
    Temp_Dir dir;
    Write_Names(dir, kNames);
    Write_File(dir.file("case.dat"), "VARNOP7\nEND\n");
    EXPECT_EQ(Run_In(dir.path, 8004), 193);
    std::string out;
    ASSERT_TRUE(Read_File(dir.file("case.out"), out));
    EXPECT_TRUE(Contains(out, "**** Input Data Error No. 93 ****"));
    EXPECT_TRUE(Contains(out, "Varno ended prematurely due to input error number INP00093"));
}

TEST(Lgo, MissingInputFileIsRuntimeError7) {
    Temp_Dir dir;
    Write_Names(dir, kNames);
    std::string err;
    EXPECT_EQ(Run_In(dir.path, 8004, &err), 207);
    EXPECT_TRUE(Contains(err, "**** Runtime Error No. 7 ****"));
    EXPECT_FALSE(File_Exists(dir.file("case.out")));
}

TEST(Lgo, UnwritableReportIsRuntimeError8) {
    Temp_Dir dir;
    Write_Names(dir, "case.dat\nno-such-folder/case.out\ncase.plot\ncase.msg\n");
    Write_File(dir.file("case.dat"), "VARNOP8\nEND\n");
    std::string err;
    EXPECT_EQ(Run_In(dir.path, 8004, &err), 208);
    EXPECT_TRUE(Contains(err, "**** Runtime Error No. 8 ****"));
}

// The report without its date line; the run-message file without its two run-time lines.
std::string Without_Clock_Lines(const std::string& text) {
    std::string kept, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line = text.substr(start, end - start);
        if (!Contains(line, "Date:  ") && !Contains(line, " seconds")) kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

// Every run in one folder, so the file-path lines of the reports agree; LGO is called through the
// shared library, as the front end calls it.
Run_Output Run_Example_Text(const Temp_Dir& dir, const std::string& input) {
    Write_Run_Folder(dir.path, input);
    const int result = Run_In(dir.path, 8004);
    Run_Output run = Read_Run_Output(dir.path);
    run.result = result;
    return run;
}

// The US example pile with each text of `edits` replaced (every first occurrence must exist).
std::string Example_With(const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text;
    EXPECT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), text));
    for (const auto& [from, to] : edits) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

// Soft clay cohesion of 1400 psf in the top layer: warning 3041 (above 1250 psf).
const std::pair<std::string, std::string> kHighCohesion = {"50.0 400.0 0.02", "50.0 1400.0 0.02"};
// Friction angle of 50 degrees in the sand layer: warning 302 (above 48 degrees).
const std::pair<std::string, std::string> kHighFriction = {"57.6 32.0 60.0", "57.6 50.0 60.0"};
// 150 kips at the head of case 1 passes the 100-inch deflection limit: runtime error 9.
const std::pair<std::string, std::string> kExcessLoad = {"1 1 20000.0 0.0 100000.0 1", "1 1 150000.0 0.0 0.0 1"};

TEST(Lgo, NothingLeaksFromOneCallIntoTheNext) {
    std::string us, si;
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), us));
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_si.dat"), si));
    const std::string warned = Example_With({kHighCohesion});

    Temp_Dir dir;
    const Run_Output first = Run_Example_Text(dir, us);
    EXPECT_EQ(first.result, 0);
    const Run_Output with_warning = Run_Example_Text(dir, warned);
    EXPECT_EQ(with_warning.result, -3041);
    Run_Example_Text(dir, si);
    const Run_Output again = Run_Example_Text(dir, us);
    // After a run with a warning and a run in other units, the first run comes out the same.
    EXPECT_EQ(again.result, 0);
    EXPECT_FALSE(Contains(again.message, "The analysis ended with one or more warning messages."));
    EXPECT_EQ(Without_Clock_Lines(again.report), Without_Clock_Lines(first.report));
    EXPECT_EQ(Without_Clock_Lines(again.message), Without_Clock_Lines(first.message));
    EXPECT_EQ(again.plot, first.plot);
}

// The end block: the warnings line, the closing line and the result for no warning, one warning
// number, several numbers and an error run that has warnings.
TEST(Lgo, EndBlockAndResultFollowTheWarningsAndTheError) {
    const std::string warned =
        "\n\nThe analysis ended with one or more warning messages. See the output report file for more "
        "details.\n\n\n";
    const std::string normal = "\nThe analysis ended normally. \n\n";
    const std::string done = "Completed Analysis of All Pile Loading Cases\n";
    const std::string error9 = "\nThe analysis ended due to runtime error No. 9.\n\n";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        int result;
        std::string message_end;  // the end block in the run-message file, up to its run times
    };
    const Case cases[] = {
        {"none", {}, 0, done + normal},
        {"one", {kHighCohesion}, -3041, done + warned + normal},
        {"several", {kHighCohesion, kHighFriction}, -300, done + warned + normal},
        {"error with a warning", {kHighCohesion, kExcessLoad}, 209, error9 + warned},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        const Run_Output run = Run_Example_Text(dir, Example_With(c.edits));
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_TRUE(Contains(run.message, c.message_end + "Runtime in moment-curvature computations = "))
            << c.name << "\n"
            << run.message.substr(run.message.size() > 600 ? run.message.size() - 600 : 0);

        const size_t summary = run.report.find("Summary of Warning Messages");
        EXPECT_EQ(summary != std::string::npos, c.result != 0) << c.name;
        if (c.result < 0) {
            // The summary, then the closing line ends the report.
            const std::string tail = run.report.substr(run.report.size() - normal.size());
            EXPECT_EQ(tail, normal) << c.name;
        }
        if (c.result == 209) {
            EXPECT_LT(run.report.find(error9), summary) << "the error line comes first";
        }
        if (c.result == -300) {
            // Numbers in increasing order: the sand text (302) before the soft clay text (3041).
            EXPECT_LT(
                run.report.find("for a soil layer defined uisng the sand criteria."),
                run.report.find("defined using the soft clay criteria. The input value is greater than 1250 psf."));
        }
    }
}

// Decimal mode 2: numbers of the report and the run-message file carry commas, the plot file and
// the run-time lines (formatted to text first) keep their points.
TEST(Lgo, DecimalMode2ThroughTheSharedLibrary) {
    const std::string input = Example_With({});
    Temp_Dir point_dir, comma_dir;
    Write_Run_Folder(point_dir.path, input);
    Write_Run_Folder(comma_dir.path, input);
    ASSERT_EQ(Run_In(point_dir.path, 8004, nullptr, 1), 0);
    ASSERT_EQ(Run_In(comma_dir.path, 8004, nullptr, 2), 0);
    const Run_Output point = Read_Run_Output(point_dir.path), comma = Read_Run_Output(comma_dir.path);

    // The pile length of 60 ft in its F12.3 cell.
    EXPECT_TRUE(Contains(point.report, "=       60.000 ft\n"));
    EXPECT_TRUE(Contains(comma.report, "=       60,000 ft\n"));
    EXPECT_EQ(comma.plot, point.plot);
    // The iteration trace: the same lines with the point turned into a comma.
    auto trace = [](const std::string& message, bool to_comma) {
        std::vector<std::string> lines;
        for (std::string line : Split_Lines(message)) {
            if (line.rfind("Iteration ", 0) != 0) continue;
            if (to_comma)
                for (char& ch : line)
                    if (ch == '.') ch = ',';
            lines.push_back(line);
        }
        return lines;
    };
    EXPECT_FALSE(trace(point.message, false).empty());
    EXPECT_EQ(trace(comma.message, false), trace(point.message, true));
    int time_lines = 0;
    for (const std::string& line : Split_Lines(comma.message)) {
        if (!Contains(line, " seconds")) continue;
        ++time_lines;
        EXPECT_NE(line.find('.'), std::string::npos) << line;
        EXPECT_EQ(line.find(','), std::string::npos) << line;
    }
    EXPECT_EQ(time_lines, 2);
}

// An "EI only" run of two sections: the sections alone, in their order, and no pile solved.
TEST(Lgo, EIOnlyRunAnalysesTheSectionsAndSolvesNoPile) {
    // Two elastic sections of E x I = 1000 psi x 1000 in4, one axial thrust.
    const std::string section = "11\n20.0\n2\n1000.0\n30.0\n30.0\n706.86\n706.86\n1000.0\n1000.0\n";
    const std::string input = "VARNOP8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n2\n1\n" +
                              section + "2\n" + section + "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
    Temp_Dir dir;
    Write_Run_Folder(dir.path, input, {"case", std::string("mc1.txt\nmc2.txt\n")});
    const int result = Run_In(dir.path, 8004);
    const Run_Output run = Read_Run_Output(dir.path);
    ASSERT_EQ(result, 0) << run.report;

    const std::string stage =
        "Start computing nonlinear bending stiffness of EI only section 1\n"
        "Completed computing nonlinear bending stiffness of EI only section 1\n\n"
        "Start computing nonlinear bending stiffness of EI only section 2\n"
        "Completed computing nonlinear bending stiffness of EI only section 2\n\n"
        "\nThe analysis ended normally. \n\nRuntime in moment-curvature computations = ";
    EXPECT_TRUE(Contains(run.message, stage)) << run.message;
    EXPECT_FALSE(Contains(run.message, "Computing lateral response"));

    const std::vector<std::string> plot = Split_Lines(run.plot);
    ASSERT_GE(plot.size(), 2u);
    EXPECT_EQ(plot[0], "    2    1    0");  // analysis type 2, US units, no stiffness matrix; no label
    EXPECT_EQ(plot[1].substr(0, 5), "    2");
    EXPECT_EQ(plot[1].substr(104), "Line 2 : Total number of sections");
    for (const char* absent : {"Line 6 ", "Line 11", "Line 16", "Line 18"}) EXPECT_FALSE(Contains(run.plot, absent));

    // Title, the thrust source and the heading of each section, in that order.
    const size_t title = run.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    ASSERT_NE(title, std::string::npos);
    const size_t first = run.report.find("Pile Section No. 1:\n-------------------\n", title);
    const size_t second = run.report.find("Pile Section No. 2:\n-------------------\n", title);
    EXPECT_NE(run.report.find("Axial thrust force values were determined from", title), std::string::npos);
    EXPECT_LT(title, first);
    EXPECT_LT(first, second);
    EXPECT_NE(second, std::string::npos);

    // The moment-curvature time ends with the section stage, so it is not above the total.
    double mc = -1, total = -1;
    for (const std::string& line : Split_Lines(run.message)) {
        std::sscanf(line.c_str(), "Runtime in moment-curvature computations = %lf", &mc);
        std::sscanf(line.c_str(), "Total runtime for analysis               = %lf", &total);
    }
    EXPECT_GE(mc, 0.0);
    EXPECT_LE(mc, total);
}

// A full run without load cases: the summary and the records of the analyses that are off still
// come; the records of load case 1 (Lines 6 and 11) do not.
// A full analysis without a load case would end "normally" having analysed nothing: the input is
// refused before any stage runs.
TEST(Lgo, FullRunWithoutLoadCasesIsRefused) {
    std::string input = Example_With({});
    input.replace(input.find("LOADING\n"), std::string::npos, "LOADING\n0\nEND\n");
    Temp_Dir dir;
    const Run_Output run = Run_Example_Text(dir, input);
    EXPECT_EQ(run.result, 192) << run.report;
    EXPECT_TRUE(Contains(run.report, "Problem:  The number of load cases is 0: a full analysis would analyse nothing"));
    EXPECT_FALSE(Contains(run.message, "Computing lateral response"));
    EXPECT_FALSE(Contains(run.message, "Completed Analysis of All Pile Loading Cases"));
}

TEST(Lgo, OnlyLgoIsExported) {
    const std::string cmd = std::string("nm -D --defined-only ") + VARNO_SHARED_LIB + " 2>/dev/null";
    std::FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[512];
    std::string exported;
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        // "<address> <type> <name>": text and data symbols are what a caller could reach.
        if (s.size() > 19 && (s[17] == 'T' || s[17] == 'D' || s[17] == 'B' || s[17] == 'W' || s[17] == 'V'))
            exported += s.substr(19);
    }
    pclose(p);
    EXPECT_EQ(exported, "LGO\n");
}

TEST(Driver, ExitStatusesAndEndLine) {
    struct Case {
        std::string args;
        int status;
        std::vector<std::string> out_lines;  // the driver's standard output; empty: not checked
    };
    Temp_Dir dir;
    Write_File(dir.file("good.dat"), Example_With({}));
    Write_File(dir.file("warned.dat"), Example_With({kHighCohesion}));
    Write_File(dir.file("bad.dat"), "not an input file\n");
    Write_File(dir.file("trailing.dat "), "VARNOP8\nEND\n");
    const Case cases[] = {
        {"--help", 0, {}},
        {"", 2, {}},
        {"--bogus x.dat", 2, {}},
        {dir.file("missing.dat"), 2, {}},
        {"'" + dir.file("trailing.dat ") + "'", 2, {}},  // NAMES.DAT cannot carry a trailing blank
        {dir.file("good.dat"), 0, {"varno: the analysis ended normally; report: " + dir.file("good.out")}},
        {"--comma " + dir.file("warned.dat"),
         0,
         {"varno: the analysis ended with warning 3041 (code -3041); report: " + dir.file("warned.out")}},
        // An error shows its "Problem:" lines below the end line.
        {dir.file("bad.dat"),
         1,
         {"varno: the analysis ended due to input error 93 (code 193); report: " + dir.file("bad.out"),
          "Problem:  The first line of the input data file does not start with the tag VARNOP8.",
          "          Line 1 holds \"not an input file\"."}},
        {"--version", 0, {"varno 1.0.0 (version code 8004)"}},
    };
    const std::string out_path = dir.file("stdout.txt");
    for (const Case& c : cases) {
        const std::string cmd = std::string(VARNO_CLI) + " " + c.args + " >" + out_path + " 2>/dev/null";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.args;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.args;
        if (!c.out_lines.empty()) {
            EXPECT_EQ(Read_Lines(out_path), c.out_lines) << c.args;
        }
    }
    // --comma reached the engine.
    std::string warned_report;
    ASSERT_TRUE(Read_File(dir.file("warned.out"), warned_report));
    EXPECT_TRUE(Contains(warned_report, "=       60,000 ft\n"));
    // The driver's NAMES.DAT and name list are gone after the run; the report names the run's files.
    EXPECT_FALSE(File_Exists(dir.file("NAMES.DAT")));
    EXPECT_FALSE(File_Exists(dir.file("M_vs_EI_report_names.txt")));
    std::string good_report;
    ASSERT_TRUE(Read_File(dir.file("good.out"), good_report));
    for (const char* name : {"\ngood.dat\n", "\ngood.out\n", "\ngood.plot\n", "\ngood.msg\n"})
        EXPECT_TRUE(Contains(good_report, name)) << name;
    EXPECT_TRUE(File_Exists(dir.file("bad.out")));
}
