// The run entry through the shared library, as the front end calls it: version test, NAMES.DAT,
// the early runtime errors, the zero-byte input, the tag, repeated calls, exported symbols.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/test_support.h"

using namespace varno_test;

namespace {

using Lgo_Fn = int (*)(int, int);

// Opens the library once per process: the static handle is never closed, so successive calls meet
// whatever state the library kept from the call before, which NothingLeaksFromOneCallIntoTheNext
// depends on. Returns null when the library or its LGO symbol is not found.
Lgo_Fn Load_Lgo() {
    static void* handle = dlopen(VARNO_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return reinterpret_cast<Lgo_Fn>(dlsym(handle, "LGO"));
}

// Runs LGO in dir and returns its result; what it writes to standard error lands in `err`.
int Run_In(const std::string& dir, int version, std::string* err = nullptr, int decimal_mode = 1) {
    // LGO takes two integers and no path, so the folder reaches it through the working directory.
    // The value -99999 matches no result expected in these tests, so a failed load shows up as a
    // mismatch instead of a call through a null pointer.
    Lgo_Fn lgo = Load_Lgo();
    if (!lgo) return -99999;
    Cwd_Guard cwd(dir);
    // Flushed before the switch so that text already buffered goes to the real standard error and
    // not into the capture.
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    const std::string err_path = dir + "/stderr.txt";
    std::FILE* capture = std::fopen(err_path.c_str(), "w");
    // Redirects the descriptor, not the FILE object, so output is caught however the library
    // writes to standard error.
    dup2(fileno(capture), fileno(stderr));
    const int result = lgo(version, decimal_mode);
    // Must come before the descriptor is restored, or text still buffered would miss the capture
    // file.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::fclose(capture);
    if (err) Read_File(err_path, *err);
    std::remove(err_path.c_str());
    return result;
}

void Write_Names(const Temp_Dir& dir, const std::string& text) { Write_File(dir.file("NAMES.DAT"), text); }

// The order is fixed: input, report, plot output, run messages. The blank-line cases below show
// which line each error text belongs to.
const char* kNames = "case.dat\ncase.out\ncase.plot\ncase.msg\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Run_In reports a failed load only as -99999; this test is the one that prints the loader's
// reason.
TEST(Lgo, SharedLibraryLoads) { ASSERT_NE(Load_Lgo(), nullptr) << dlerror(); }

// The names and the input file are in place, so the version number is the only thing that differs
// from the runs made with 8004. The result is a bare 99, outside the 100 and 200 ranges used for
// numbered errors.
TEST(Lgo, WrongVersionReturns99AndTouchesNoFile) {
    Temp_Dir dir;
    Write_Names(dir, kNames);
    Write_File(dir.file("case.dat"), "VARNOP8\nEND\n");
    EXPECT_EQ(Run_In(dir.path, 8003), 99);
    EXPECT_FALSE(File_Exists(dir.file("case.out")));
    EXPECT_FALSE(File_Exists(dir.file("case.plot")));
    EXPECT_FALSE(File_Exists(dir.file("case.msg")));
}

// Runtime errors return 200 plus their number, here 200 + 2 = 202. Without NAMES.DAT there is no
// message file to write to, so the text is looked for on standard error.
TEST(Lgo, MissingNamesFileIsRuntimeError2) {
    Temp_Dir dir;
    std::string err;
    EXPECT_EQ(Run_In(dir.path, 8004, &err), 202);
    EXPECT_TRUE(Contains(err, "**** Runtime Error No. 2 ****"));
    EXPECT_TRUE(Contains(err, "Contents of file NAMES.DAT is corrupted."));
}

TEST(Lgo, BlankNameLinesAreRuntimeError17) {
    struct Case {
        const char* names;
        const char* text;
    };
    // A line of spaces counts as blank just as an empty one does. The last case lacks both the
    // third and the fourth name and expects the plot text, so the first blank name in file order
    // decides the message.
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

// Input errors return 100 plus their number, here 100 + 25 = 125. The names are valid by this
// point, so the error is expected in both the message file and the report, each with its own
// wording.
TEST(Lgo, ZeroByteInputIsInputError25) {
    Temp_Dir dir;
    Write_Names(dir, kNames);
    Write_File(dir.file("case.dat"), "");
    EXPECT_EQ(Run_In(dir.path, 8004), 125);
    std::string msg, out;
    ASSERT_TRUE(Read_File(dir.file("case.msg"), msg));
    ASSERT_TRUE(Read_File(dir.file("case.out"), out));
    EXPECT_TRUE(Contains(msg, "\n\n**** Input Data Error No. 25 ****\n\n"
                              "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"));
    EXPECT_TRUE(Contains(msg, "The analysis ended due to input error No. 25."));
    EXPECT_TRUE(Contains(out, "\n\nVarno ended prematurely due to input error number INP00025\n\n"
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

// The absent report shows that the input is opened before the report is created.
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
    // The report's folder does not exist, so creating the file fails whatever permissions the test
    // runs with.
    Write_Names(dir, "case.dat\nno-such-folder/case.out\ncase.plot\ncase.msg\n");
    Write_File(dir.file("case.dat"), "VARNOP8\nEND\n");
    std::string err;
    EXPECT_EQ(Run_In(dir.path, 8004, &err), 208);
    EXPECT_TRUE(Contains(err, "**** Runtime Error No. 8 ****"));
}

// The report without its date line; the run-message file without its two run-time lines.
std::string Without_Clock_Lines(const std::string& text) {
    // Each kept line gets a newline, so "a\nb" and "a\nb\n" both come out as "a\nb\n": a
    // difference in the final newline alone goes unseen.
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
    // Set after the files are read, because Read_Run_Output yields a whole new Run_Output.
    run.result = result;
    return run;
}

TEST(Lgo, NothingLeaksFromOneCallIntoTheNext) {
    std::string us, si;
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), us));
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_si.dat"), si));
    // The same pile with a soft clay cohesion of 1400 psf: warning 3041 (above 1250 psf).
    std::string warned = us;
    const std::string cohesion = "50.0 400.0 0.02";
    // Guards the replace below: std::string::replace throws when given npos as its position.
    ASSERT_NE(warned.find(cohesion), std::string::npos);
    warned.replace(warned.find(cohesion), cohesion.size(), "50.0 1400.0 0.02");

    Temp_Dir dir;
    const Run_Output first = Run_Example_Text(dir, us);
    EXPECT_EQ(first.result, 0);
    const Run_Output with_warning = Run_Example_Text(dir, warned);
    // A run that finishes with a warning returns the warning number negated, which keeps it apart
    // from the positive error results.
    EXPECT_EQ(with_warning.result, -3041);
    Run_Example_Text(dir, si);
    const Run_Output again = Run_Example_Text(dir, us);
    // After a run with a warning and a run in other units, the first run comes out the same.
    EXPECT_EQ(again.result, 0);
    EXPECT_FALSE(Contains(again.message, "The analysis ended with one or more warning messages."));
    EXPECT_EQ(Without_Clock_Lines(again.report), Without_Clock_Lines(first.report));
    EXPECT_EQ(Without_Clock_Lines(again.message), Without_Clock_Lines(first.message));
    // Compared whole, with no clock lines taken out.
    EXPECT_EQ(again.plot, first.plot);
}

TEST(Lgo, OnlyLgoIsExported) {
    const std::string cmd = std::string("nm -D --defined-only ") + VARNO_SHARED_LIB + " 2>/dev/null";
    std::FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[512];
    std::string exported;
    while (std::fgets(line, sizeof line, p)) {
        // With a 16-digit address the type letter is at index 17 and the name starts at 19:
        // "0000000000001139 T LGO" gives "LGO". The newline kept by fgets separates the names, so
        // one extra symbol breaks the comparison. If nm cannot run, the string stays empty and the
        // test fails.
        std::string s(line);
        // "<address> <type> <name>": text and data symbols are what a caller could reach.
        if (s.size() > 19 && (s[17] == 'T' || s[17] == 'D' || s[17] == 'B' || s[17] == 'W' || s[17] == 'V'))
            exported += s.substr(19);
    }
    pclose(p);
    EXPECT_EQ(exported, "LGO\n");
}

TEST(Driver, ExitStatuses) {
    struct Case {
        std::string args;
        int status;
    };
    Temp_Dir dir;
    Write_File(dir.file("bad.dat"), "not an input file\n");
    // Status 2 covers bad arguments and a missing input; status 1 is a run that started and ended
    // in an error. The checks after the loop look at the files left by the bad.dat case.
    const Case cases[] = {
        {"--help", 0},
        {"", 2},
        {"--bogus x.dat", 2},
        {dir.file("missing.dat"), 2},
        {dir.file("bad.dat"), 1},
    };
    for (const Case& c : cases) {
        const std::string cmd = std::string(VARNO_CLI) + " " + c.args + " >/dev/null 2>&1";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.args;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.args;
    }
    // The driver writes NAMES.DAT and the name list beside the input and runs there.
    std::vector<std::string> names = Read_Lines(dir.file("NAMES.DAT"));
    ASSERT_EQ(names.size(), 4u);
    // The argument was a full path, but the names are bare, which works because the run takes
    // place in the input's own folder.
    EXPECT_EQ(names[0], "bad.dat");
    EXPECT_EQ(names[1], "bad.out");
    EXPECT_EQ(names[2], "bad.plot");
    EXPECT_EQ(names[3], "bad.msg");
    EXPECT_EQ(Read_Lines(dir.file("M_vs_EI_report_names.txt")).size(), 2000u);
    EXPECT_TRUE(File_Exists(dir.file("bad.out")));
}

TEST(Lgo, LengthStudyIsRefusedUntilItIsAvailable) {
    std::string us;
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), us));
    // Study code 0 on the second case asks for the top-deflection-versus-length study.
    const std::string case2 = "2 1 40000.0 0.0 100000.0 1";
    ASSERT_NE(us.find(case2), std::string::npos);
    us.replace(us.find(case2), case2.size(), "2 1 40000.0 0.0 100000.0 0");
    Temp_Dir dir;
    const Run_Output run = Run_Example_Text(dir, us);
    // Input error 92, as 100 + 92. Case 1 is left unchanged, yet its computation must not appear
    // in the messages: the refusal of case 2 comes before any load case is solved.
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Contains(run.report, "Problem:  Load case 2 asks for the top deflection versus pile length study,"));
    EXPECT_FALSE(Contains(run.message, "Computing lateral response of pile for load number 1"));
}
