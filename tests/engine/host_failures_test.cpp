// The driver and the engine when the host fails them: a link put under an output's name during the
// run, a system call that fails once, closed standard streams, memory that runs out. Each failure is
// made at a chosen call by the failure shim (tests/engine/fail_shim.cc), preloaded into the driver,
// so that every run sees it at the same place.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "run/lgo.h"
#include "testkit/driver_run.h"
#include "testkit/held_terminal.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"
#include "varno.h"

using namespace varno_test;
namespace fs = std::filesystem;

namespace {

// The driver's surroundings with the failure shim preloaded and set by `settings` ("NAME=value").
// A sanitizer's runtime asks to be loaded first; the shim stands before it on purpose.
Surroundings With_Shim(const std::vector<std::string>& settings) {
    Surroundings around;
    around.environment = settings;
    around.environment.push_back(std::string("LD_PRELOAD=") + VARNO_FAIL_SHIM);
    const char* asan = std::getenv("ASAN_OPTIONS");
    around.environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                 "verify_asan_link_order=0");
    return around;
}

// How many calls the shim counted in a run with `settings` and no failure.
long Calls_Counted(const std::vector<std::string>& settings, const std::string& input, const Temp_Dir& scratch) {
    std::vector<std::string> counting = settings;
    counting.push_back("VARNO_FAIL_TALLY=" + scratch.file("tally"));
    Run_Driver({input}, scratch, With_Shim(counting));
    return std::strtol(Text_Of(scratch.file("tally")).c_str(), nullptr, 10);
}

// The driver run on `dir`'s pile.dat with the k-th call that `kind` names failing.
Driver_Run Run_Failing_Call(const std::vector<std::string>& kind, long k, const Temp_Dir& dir,
                            const Temp_Dir& scratch) {
    std::vector<std::string> settings = kind;
    settings.push_back("VARNO_FAIL_NTH=" + std::to_string(k));
    return Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(settings));
}

int Count_Of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const std::string kUserNames = "mine.dat\nmine.out\nmine.plot\nmine.msg\n";
const std::string kUserList = "mine_curve.txt\n";

}  // namespace

// A link to the input put under a name of the run's outputs after the names were checked, just
// before the run opens it: the run never writes into its input, whatever the name points to then.
// On the old code each of these runs emptied the input or overwrote it with a curve table.
TEST(HostFailures, LinkToTheInputPlantedUnderAnOutputNameIsNeverWritten) {
    struct Case {
        const char* name;  // the output whose name becomes a link to the input
        bool run_ends;     // the run ends (an error) rather than going on with a warning
    };
    const Case cases[] = {
        {"pile.out", true},          {"pile.plot", true},         {"pile.msg", true},
        {"pile_mc_0001.txt", false}, {"pile_mc_0002.txt", false},
    };
    const std::string input = Example_Text("elastic_pile_us.dat");  // two curve files
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), input);
        const Driver_Run run =
            Run_Driver({dir.file("pile.dat")}, scratch,
                       With_Shim({std::string("VARNO_PLANT_NAME=") + c.name, "VARNO_PLANT_TARGET=pile.dat"}));
        EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << c.name;
        ASSERT_TRUE(fs::is_symlink(dir.file(c.name))) << c.name << ": the link was not planted";
        ASSERT_FALSE(run.out.empty()) << c.name << run.err;
        EXPECT_FALSE(Contains(run.out[0], "ended normally")) << c.name << ": " << run.out[0];
        if (c.run_ends) {
            EXPECT_EQ(run.status, 1) << c.name;
            EXPECT_TRUE(Contains(run.out[0], "runtime error 61")) << c.name << ": " << run.out[0];
        } else {
            EXPECT_TRUE(Contains(run.out[0], "warning 360")) << c.name << ": " << run.out[0];
            EXPECT_TRUE(Contains(Text_Of(dir.file("pile.msg")), c.name + std::string(" could not be created")))
                << c.name;
            // Said to be the input itself, not a file that merely could not be made.
            EXPECT_TRUE(Contains(Text_Of(dir.file("pile.msg")), c.name + std::string(" could not be created: the ") +
                                                                    "name leads to the run's own input data file"))
                << c.name;
        }
    }
}

// One lookup of a user's control file that fails for another reason than "no such file" refuses the
// run: nothing is moved and the user's file stays. On the old code the driver took the failure for
// an absent file, renamed its own file over the user's and removed it at the end.
TEST(HostFailures, AFailedLookupOfAUserControlFileRefusesTheRun) {
    for (const char* name : {"NAMES.DAT", "M_vs_EI_report_names.txt"}) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch,
                                          With_Shim({"VARNO_FAIL_CALL=fstatat", std::string("VARNO_FAIL_FILE=") + name,
                                                     "VARNO_FAIL_NTH=1", "VARNO_FAIL_ERRNO=" + std::to_string(EIO)}));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_TRUE(Contains(run.err, "varno: cannot look up " + dir.file(name) + ": " + std::strerror(EIO)))
            << name << ": " << run.err;
        EXPECT_EQ(Text_Of(dir.file("NAMES.DAT")), kUserNames) << name;
        EXPECT_EQ(Text_Of(dir.file("M_vs_EI_report_names.txt")), kUserList) << name;
        EXPECT_EQ(Names_In(dir.path), (std::vector<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "pile.dat"}))
            << name;
    }
}

// Started with descriptors 0 to 2 closed, the files a run opens would take them, and what the engine
// writes to standard error would land in the report. The plot file is /dev/full, so the run ends with
// runtime error 8, whose block goes to the report and to standard error: on the old code the report
// held it twice, and the input was open as standard output.
TEST(HostFailures, ClosedStandardStreamsAreNeverTakenForFilesOfTheRun) {
    Temp_Dir dir, scratch;
    const std::string input = Example_Text("elastic_pile_us.dat");
    Write_File(dir.file("pile.dat"), input);
    ASSERT_EQ(symlink("/dev/full", dir.file("pile.plot").c_str()), 0);
    Surroundings closed;
    closed.streams_closed = true;
    const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, closed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Count_Of(Text_Of(dir.file("pile.out")), "**** Runtime Error No. 8 ****"), 1);
    EXPECT_EQ(Text_Of(dir.file("pile.dat")), input);
}

// The same for a host that calls the engine with standard output and error closed.
TEST(HostFailures, ClosedStandardStreamsOfAHostAreNeverTakenForFilesOfTheRun) {
    Temp_Dir dir;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    Write_File(dir.file("NAMES.DAT"), "pile.dat\npile.out\n/dev/full\npile.msg\n");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(dir.path.c_str()) != 0) _exit(127);
        close(1);
        close(2);
        _exit(Run_LGO(8004, 1) == 208 ? 0 : 1);
    }
    const int raw = Wait_For(pid);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_EQ(Count_Of(Text_Of(dir.file("pile.out")), "**** Runtime Error No. 8 ****"), 1);
}

// Memory that runs out in the middle of a run, at each large allocation of a run in turn: the run
// ends with runtime error 70 (or the driver says it ran out), the driver ends by itself and puts the
// user's files back. On the old code std::bad_alloc left the engine, the driver ended by SIGABRT
// and the user's NAMES.DAT stayed set aside.
TEST(HostFailures, MemoryThatRunsOutEndsTheRunAndRestoresTheUsersFiles) {
    const std::vector<std::string> large = {"VARNO_FAIL_CALL=new", "VARNO_FAIL_MIN_SIZE=65536"};
    Temp_Dir counting, scratch;
    Write_File(counting.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    const long calls = Calls_Counted(large, counting.file("pile.dat"), scratch);
    ASSERT_GE(calls, 3);  // the report, the plot file and the run messages each take one
    for (long k = 1; k <= calls; ++k) {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        const Driver_Run run = Run_Failing_Call(large, k, dir, scratch);
        EXPECT_EQ(run.signal, 0) << "allocation " << k;
        EXPECT_EQ(run.status, 1) << "allocation " << k << run.err;
        const bool engine_said = !run.out.empty() && Contains(run.out[0], "runtime error 70 (code 270)");
        EXPECT_TRUE(engine_said || Contains(run.err, "ran out of memory")) << "allocation " << k << run.err;
        EXPECT_EQ(Text_Of(dir.file("NAMES.DAT")), kUserNames) << "allocation " << k;
        EXPECT_EQ(Text_Of(dir.file("M_vs_EI_report_names.txt")), kUserList) << "allocation " << k;
        EXPECT_FALSE(File_Exists(dir.file("NAMES.DAT.varno-saved"))) << "allocation " << k;
        if (engine_said && Contains(run.out[0], "; report: ")) {
            EXPECT_TRUE(Contains(Text_Of(dir.file("pile.out")), "The analysis ended due to runtime error No. 70."))
                << "allocation " << k;
        }
    }
}

// A listing of the folder that fails (as on a failing network file system) is no "no earlier
// curves": the run is refused with the folder and the error named, and nothing moves. On the old
// code the earlier input's curve stayed beside this run's, "ended normally".
TEST(HostFailures, AFailedListingOfTheFolderRefusesTheRun) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("NAMES.DAT"), kUserNames);
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // writes two curves
    Write_File(dir.file("pile_mc_0009.txt"), "curve of an earlier run\n");
    const std::string leaf = fs::path(dir.path).filename().string();
    const Driver_Run run =
        Run_Driver({dir.file("pile.dat")}, scratch,
                   With_Shim({"VARNO_FAIL_CALL=readdir", "VARNO_FAIL_FILE=" + leaf, "VARNO_FAIL_NTH=1"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "cannot list the folder " + dir.path)) << run.err;
    EXPECT_TRUE(Contains(run.err, std::strerror(EIO))) << run.err;
    EXPECT_EQ(Names_In(dir.path), (std::vector<std::string>{"NAMES.DAT", "pile.dat", "pile_mc_0009.txt"}));
    EXPECT_EQ(Text_Of(dir.file("NAMES.DAT")), kUserNames);
}

// The list of curve names that cannot be opened, or whose read fails at any of its characters, ends
// the run before any output is touched, with the list and the error named. On the old code the run
// went on with the names read so far, "ended normally", and only the run-message file said so.
TEST(HostFailures, ACurveNameListThatCannotBeReadEndsTheRun) {
    const std::string list = "M_vs_EI_report_names.txt";
    const std::vector<std::string> reads = {"VARNO_FAIL_CALL=getc", "VARNO_FAIL_FILE=" + list};
    Temp_Dir counting, scratch;
    Write_File(counting.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    const long calls = Calls_Counted(reads, counting.file("pile.dat"), scratch);
    ASSERT_GT(calls, 1000);  // a name a line, one call a character
    std::vector<std::vector<std::string>> failures = {
        {"VARNO_FAIL_CALL=open", "VARNO_FAIL_FILE=" + list, "VARNO_FAIL_NTH=1"}};
    // The first characters, then a spread over the list to its very last read (the end of the file).
    for (long k : {1L, 2L, 30L, calls / 3, calls / 2, calls - 1, calls}) {
        std::vector<std::string> settings = reads;
        settings.push_back("VARNO_FAIL_NTH=" + std::to_string(k));
        failures.push_back(settings);
    }
    for (const std::vector<std::string>& settings : failures) {
        Temp_Dir dir;
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        Write_File(dir.file("pile.out"), "report of an earlier run\n");
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(settings));
        const std::string what = settings[0] + " " + settings.back();
        EXPECT_EQ(run.status, 1) << what;
        EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis ended due to runtime error 7 (code 207); "
                                                    "no report was written"})
            << what;
        EXPECT_TRUE(Contains(run.err, "Problem:  The list of moment-curvature file names " + list)) << what << run.err;
        EXPECT_TRUE(Contains(run.err, std::string("could not be read: ") + std::strerror(EIO))) << what << run.err;
        EXPECT_EQ(Text_Of(dir.file("pile.out")), "report of an earlier run\n") << what;
    }
}

// A read of the input that fails is never the end of a line or of the file: failed for good (EIO)
// it ends the run with runtime error 7 naming the input and the error; interrupted (EINTR, as on a
// network file system) it is made again and the run is the run without the failure. Each of the
// first reads (the byte-order mark and the tag) and a spread over the rest to the last read. On
// the old code a failed read cut the line it fell in: an input error about the file's content, or
// a run on values that were not the file's.
TEST(HostFailures, AFailedReadOfTheInputIsNeverTakenForItsContent) {
    const std::string input = Example_Text("elastic_pile_us.dat");
    const std::vector<std::string> reads = {"VARNO_FAIL_CALL=getc", "VARNO_FAIL_FILE=pile.dat"};
    Temp_Dir counting, scratch;
    Write_File(counting.file("pile.dat"), input);
    const long calls = Calls_Counted(reads, counting.file("pile.dat"), scratch);
    ASSERT_GT(calls, static_cast<long>(input.size()));  // every byte, and the end of the file
    std::vector<long> chosen = {1, 2, 3, 4, 5, 8, 9};
    constexpr long kSpread = 12;
    for (long k = 1; k <= kSpread; ++k) chosen.push_back(10 + (calls - 10) * k / kSpread);
    for (long k : chosen) {
        for (int error : {EIO, EINTR}) {
            Temp_Dir dir;
            Write_File(dir.file("pile.dat"), input);
            std::vector<std::string> settings = reads;
            settings.push_back("VARNO_FAIL_NTH=" + std::to_string(k));
            settings.push_back("VARNO_FAIL_ERRNO=" + std::to_string(error));
            const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(settings));
            const std::string what =
                "read " + std::to_string(k) + " of " + std::to_string(calls) + ", " + std::strerror(error);
            ASSERT_FALSE(run.out.empty()) << what << run.err;
            if (error == EINTR) {
                EXPECT_EQ(run.status, 0) << what;
                EXPECT_EQ(run.out[0], "varno: the analysis ended normally; report: " + dir.file("pile.out")) << what;
                continue;
            }
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_EQ(run.out[0],
                      "varno: the analysis ended due to runtime error 7 (code 207); report: " + dir.file("pile.out"))
                << what;
            const std::string report = Text_Of(dir.file("pile.out"));
            EXPECT_TRUE(Contains(report, "Problem:  The input data file pile.dat")) << what;
            EXPECT_TRUE(Contains(report, std::string(": ") + std::strerror(EIO) + ".")) << what;
            EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << what;
        }
    }
}

// The driver's own failures name the file and the error that happened. On the old code a user's
// file that could not be put back was reported with the error of a later cleanup call ("No such
// file or directory"), a control file of the driver's that could not be removed was left without a
// word, and a working folder that could not be looked up was "input file ... not found".
TEST(HostFailures, TheDriverNamesTheFailureThatHappened) {
    struct Case {
        const char* what;
        bool user_names;  // the folder holds a NAMES.DAT of the user's
        std::vector<std::string> settings;
        std::string message;  // after the folder and "/"
    };
    const std::string eio = std::string(": ") + std::strerror(EIO);
    const Case cases[] = {
        {"user's file not put back",
         true,
         {"VARNO_FAIL_CALL=renameat", "VARNO_FAIL_FILE=NAMES.DAT.varno-saved", "VARNO_FAIL_NTH=1"},
         "cannot put back your file saved as <folder>/NAMES.DAT.varno-saved" + eio},
        {"driver's file not removed",
         false,
         {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=NAMES.DAT", "VARNO_FAIL_NTH=1"},
         "cannot remove the driver's control file <folder>/NAMES.DAT" + eio},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        if (c.user_names) Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(c.settings));
        std::string message = c.message;
        message.replace(message.find("<folder>"), 8, dir.path);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_TRUE(Contains(run.err, "varno: " + message + "\n")) << c.what << ": " << run.err;
    }

    // Started in a folder that has been removed, with the input named relative to it.
    Temp_Dir top, scratch;
    const std::string gone = top.file("gone");
    fs::create_directory(gone);
    Driver_Run run;
    {
        Cwd_Guard cwd(gone);
        fs::remove(gone);
        run = Run_Driver({"pile.dat"}, scratch);
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("varno: cannot look up the working folder for pile.dat: ", 0), 0u) << run.err;
}

// Every write, flush and close of each output that a run makes, failed once: the run ends with
// runtime error 8, standard error names the file and the system's error, and the last end line of
// the report and the run-message file is never the normal end when the plot file was lost (nor
// the run-message file's when the report was). On the old code the error was not named, and a
// failed close of the plot file let both end "normally" before the result turned to 208.
TEST(HostFailures, EveryFailedWriteOrCloseOfAnOutputIsNamed) {
    struct Output {
        const char* name;
        const char* what;
    };
    const Output outputs[] = {
        {"pile.out", "output report file"}, {"pile.plot", "plot output file"}, {"pile.msg", "run message file"}};
    const std::string input = Example_Text("elastic_pile_us.dat");
    const auto last_end_line = [](const std::string& path) {
        std::string last;
        for (const std::string& line : Read_Lines(path))
            if (line.rfind("The analysis ended", 0) == 0) last = line;
        return last;
    };
    for (const Output& o : outputs) {
        for (const char* call : {"fwrite", "fflush", "fclose"}) {
            const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call,
                                                   std::string("VARNO_FAIL_FILE=") + o.name};
            Temp_Dir counting, scratch;
            Write_File(counting.file("pile.dat"), input);
            const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
            for (long k = 1; k <= calls; ++k) {
                Temp_Dir dir;
                Write_File(dir.file("pile.dat"), input);
                const Driver_Run run = Run_Failing_Call(kind, k, dir, scratch);
                const std::string what =
                    std::string(o.name) + " " + call + " " + std::to_string(k) + " of " + std::to_string(calls);
                EXPECT_EQ(run.status, 1) << what;
                ASSERT_FALSE(run.out.empty()) << what << run.err;
                EXPECT_TRUE(Contains(run.out[0], "runtime error 8 (code 208)")) << what << ": " << run.out[0];
                EXPECT_TRUE(Contains(run.err, std::string("Problem:  The ") + o.what + " " + o.name + "\n" +
                                                  "          could not be written to its end: " + std::strerror(EIO) +
                                                  "."))
                    << what << ": " << run.err;
                const std::string plot_lost = "The analysis ended due to runtime error No. 8.";
                if (std::string(o.name) == "pile.plot") {
                    EXPECT_EQ(last_end_line(dir.file("pile.out")), plot_lost) << what;
                    EXPECT_EQ(last_end_line(dir.file("pile.msg")), plot_lost) << what;
                }
                if (std::string(o.name) == "pile.out") {
                    EXPECT_EQ(last_end_line(dir.file("pile.msg")), plot_lost) << what;
                }
                EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << what;
            }
        }
    }
}

// A write or the close of a moment-curvature file that fails: the note of the file not written
// names the system's error, as the other outputs' blocks do, and the cut file is removed. On the
// old code the note said only "writing file pile_mc_0001.txt failed.".
TEST(HostFailures, AFailedWriteOfACurveFileNamesTheError) {
    const std::string input = Example_Text("elastic_pile_us.dat");  // two curve files
    for (const char* call : {"fwrite", "fclose"}) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), input);
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch,
                                          With_Shim({std::string("VARNO_FAIL_CALL=") + call,
                                                     "VARNO_FAIL_FILE=pile_mc_0001.txt", "VARNO_FAIL_NTH=1"}));
        ASSERT_FALSE(run.out.empty()) << call << run.err;
        EXPECT_TRUE(Contains(run.out[0], "warning 360")) << call << ": " << run.out[0];
        EXPECT_TRUE(Contains(Text_Of(dir.file("pile.msg")),
                             "Moment-curvature file of section 1, axial thrust 1 was not written: writing file "
                             "pile_mc_0001.txt failed: " +
                                 std::string(std::strerror(EIO)) + "."))
            << call;
        EXPECT_FALSE(File_Exists(dir.file("pile_mc_0001.txt"))) << call;
        EXPECT_TRUE(File_Exists(dir.file("pile_mc_0002.txt"))) << call;
    }
}

// Every write, flush and close of each output failed once in turn: no file of the run says that
// the run ended normally, for every output is complete before an end line is written. A close of
// the last lines that still fails afterwards is named on standard error and in the result. On the
// old code a report lost at its final close left "ended normally" in it and in the run-message
// file, before the message file's error 8 block.
TEST(HostFailures, NoFileEndsNormallyWhenAnOutputFailed) {
    const std::string input = Example_Text("elastic_pile_us.dat");
    for (const char* name : {"pile.out", "pile.plot", "pile.msg"}) {
        for (const char* call : {"fwrite", "fflush", "fclose", "close"}) {
            const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call,
                                                   std::string("VARNO_FAIL_FILE=") + name};
            Temp_Dir counting, scratch;
            Write_File(counting.file("pile.dat"), input);
            const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
            // A flush is made only to hand lines over during a long run; every file is closed.
            if (std::string(call) != "fflush") {
                ASSERT_GE(calls, 1) << name << " " << call;
            }
            for (long k = 1; k <= calls; ++k) {
                Temp_Dir dir;
                Write_File(dir.file("pile.dat"), input);
                const Driver_Run run = Run_Failing_Call(kind, k, dir, scratch);
                const std::string what =
                    std::string(name) + " " + call + " " + std::to_string(k) + " of " + std::to_string(calls);
                EXPECT_EQ(run.status, 1) << what;
                ASSERT_FALSE(run.out.empty()) << what << run.err;
                EXPECT_TRUE(Contains(run.out[0], "runtime error 8 (code 208)")) << what << ": " << run.out[0];
                EXPECT_TRUE(Contains(run.err, std::string(name) + "\n          could not be written to its end: " +
                                                  std::strerror(EIO) + "."))
                    << what << ": " << run.err;
                if (std::string(call) == "close") continue;  // after the end lines: named, no more
                for (const char* output : {"pile.out", "pile.plot", "pile.msg"})
                    EXPECT_FALSE(Contains(Text_Of(dir.file(output)), "ended normally")) << what << ": " << output;
            }
        }
    }
}

// A NUL inside a line of the curve-name list would cut the name to another file's: the run is
// refused before anything is written, as a NUL in NAMES.DAT is. On the old code the curve
// overwrote the user's keep.txt and the run "ended normally".
TEST(HostFailures, ANulInACurveNameIsRefused) {
    Temp_Dir dir;
    Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
    Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\ncase.plot\ncase.msg\n");
    Write_File(dir.file("M_vs_EI_report_names.txt"), std::string("keep.txt\0.mc\n", 13));
    Write_File(dir.file("keep.txt"), "the user's own file\n");
    std::string err;
    EXPECT_EQ(Run_With_Stderr_In(
                  dir.path, [] { return Run_LGO(8004, 1); }, &err),
              267);
    EXPECT_TRUE(Contains(err, "Problem:  Line 1 of M_vs_EI_report_names.txt holds a NUL character")) << err;
    EXPECT_EQ(Text_Of(dir.file("keep.txt")), "the user's own file\n");
    EXPECT_EQ(Names_In(dir.path),
              (std::vector<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "case.dat", "keep.txt"}));
}

// Names the driver gives files: a stem whose curve names (set aside between runs) pass the folder's
// limit on a file name is refused before the run, with the limit named; a folder named like a curve
// file and a user's file under the driver's working name are left alone, and runs go on. On the old
// code a stem of 244 characters ran and wrote none of its curves, one of 245 was refused as "longer
// than 256 characters", a folder named like a curve was set aside and held every later run, and the
// user's NAMES.DAT.varno-new was removed.
TEST(HostFailures, NamesTheDriverGivesFitAndLeaveOthersAlone) {
    const std::size_t longest_stem = 255 - std::string("_mc_0001.txt.varno-earlier").size();
    for (std::size_t length : {longest_stem + 1, std::size_t(244), std::size_t(245)}) {
        Temp_Dir dir, scratch;
        const std::string name = std::string(length, 's') + ".dat";
        Write_File(dir.file(name), Example_Text("elastic_pile_us.dat"));
        const Driver_Run run = Run_Driver({dir.file(name)}, scratch);
        EXPECT_EQ(run.status, 2) << length;
        EXPECT_EQ(run.err.rfind("varno: input file name is too long: its moment-curvature files, set aside", 0), 0u)
            << length << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, "shorten its stem to at most " + std::to_string(longest_stem) + " characters"))
            << run.err;
        EXPECT_EQ(Names_In(dir.path), std::vector<std::string>{name}) << length;
    }
    {
        Temp_Dir dir, scratch;
        const std::string stem(longest_stem, 's');
        Write_File(dir.file(stem + ".dat"), Example_Text("elastic_pile_us.dat"));
        const Driver_Run first = Run_Driver({dir.file(stem + ".dat")}, scratch);
        EXPECT_EQ(first.status, 0) << first.err;
        const Driver_Run again = Run_Driver({dir.file(stem + ".dat")}, scratch);  // sets the curves aside
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_TRUE(File_Exists(dir.file(stem + "_mc_0002.txt")));
    }

    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // writes two curves
    fs::create_directory(dir.file("pile_mc_0003.txt"));
    Write_File(dir.file("NAMES.DAT.varno-new"), "the user's own file\n");
    for (int round = 1; round <= 2; ++round) {
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(run.status, 1) << round;
        EXPECT_TRUE(Contains(run.err, "NAMES.DAT.varno-new is not a file the driver wrote")) << run.err;
    }
    EXPECT_EQ(Text_Of(dir.file("NAMES.DAT.varno-new")), "the user's own file\n");
    fs::rename(dir.file("NAMES.DAT.varno-new"), dir.file("kept.txt"));
    for (int round = 1; round <= 2; ++round) {
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(run.status, 0) << round << run.err;
    }
    EXPECT_TRUE(fs::is_directory(dir.file("pile_mc_0003.txt")));
    EXPECT_EQ(Text_Of(dir.file("kept.txt")), "the user's own file\n");
}

// A process forked while another of its threads is inside LGO: the child has no such thread, so it
// starts with no call running and calls LGO as any process does, and the parent's run goes on
// undisturbed (nothing of its buffers is written twice). The running call's report is a terminal
// whose output is held, so the fork surely comes while it runs. On the old code the child got
// result 98 for ever.
TEST(HostFailures, AChildForkedDuringACallCanCallLgo) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer ends a child of a multi-threaded fork that starts a thread";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator can stay locked in the child of a multi-threaded fork";
#else
    void* library = dlopen(VARNO_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto lgo = reinterpret_cast<int (*)(int, int)>(dlsym(library, "LGO"));
    ASSERT_NE(lgo, nullptr);
    const std::string input = Example_Text("elastic_pile_us.dat");
    Temp_Dir alone, parent_dir, child_dir;
    Write_File(alone.file("pile.dat"), input);
    Write_File(alone.file("NAMES.DAT"), "pile.dat\npile.out\npile.plot\npile.msg\n");
    ASSERT_EQ(Run_With_Stderr_In(alone.path, [&] { return lgo(VARNO_VERSION_CODE, 1); }), 0);

    Held_Terminal terminal;
    ASSERT_TRUE(terminal.held());
    Write_File(parent_dir.file("pile.dat"), input);
    Write_File(parent_dir.file("NAMES.DAT"), "pile.dat\n" + terminal.path() + "\npile.plot\npile.msg\n");
    Write_File(child_dir.file("pile.dat"), input);
    Write_File(child_dir.file("NAMES.DAT"), "pile.dat\npile.out\npile.plot\npile.msg\n");
    int parent_result = -1;
    std::thread running([&] {
        if (unshare(CLONE_FS) != 0 || chdir(parent_dir.path.c_str()) != 0) return;
        parent_result = lgo(VARNO_VERSION_CODE, 1);
    });
    const bool in_call = Wait_For_File(parent_dir.file("pile.msg"));
    int child_status = -1;
    if (in_call) {
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(120);  // a child that hangs fails the test instead of holding it
            const int result = chdir(child_dir.path.c_str()) == 0 ? lgo(VARNO_VERSION_CODE, 1) : -1;
            _exit(result == 0 ? 0 : result == VARNO_CALL_RUNNING ? 98 : 1);
        }
        const int raw = pid > 0 ? Wait_For(pid) : 0;
        child_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    terminal.Release();
    running.join();
    ASSERT_TRUE(in_call);
    EXPECT_EQ(child_status, 0);
    EXPECT_EQ(parent_result, 0);
    // The lines that do not change from run to run, with the run's folder replaced by a token.
    const auto kept = [](const Temp_Dir& dir, const char* name) {
        std::vector<std::string> lines;
        for (std::string line : Read_Lines(dir.file(name))) {
            if (Varies_Per_Run(line)) continue;
            if (line.find(dir.path) != std::string::npos) line.replace(line.find(dir.path), dir.path.size(), "<dir>");
            lines.push_back(line);
        }
        return lines;
    };
    for (const char* name : {"pile.out", "pile.plot", "pile.msg"})
        EXPECT_EQ(kept(child_dir, name), kept(alone, name)) << "child's " << name;
    EXPECT_EQ(kept(parent_dir, "pile.plot"), kept(alone, "pile.plot"));
    // The parent's run-message file names the terminal as its report; otherwise it is the run's own,
    // with nothing of it written twice.
    EXPECT_EQ(kept(parent_dir, "pile.msg").size(), kept(alone, "pile.msg").size());
    EXPECT_EQ(Count_Of(Text_Of(parent_dir.file("pile.msg")), "The analysis ended normally."), 1);
#endif
}

// Every call of each kind the driver makes on the folder, failed once with EIO: whatever fails,
// the user's control files and earlier curves come back as they were, the driver ends by itself,
// and a run that did not end normally says what failed with the system's error.
TEST(HostFailures, EveryFailedCallOfTheDriverLeavesTheUsersFilesWhole) {
    const std::string input = Example_Text("elastic_pile_us.dat");
    const auto prepare = [&](const Temp_Dir& dir) {
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
        Write_File(dir.file("pile.dat"), input);
        Write_File(dir.file("other_mc_0001.txt"), "a curve of another stem\n");
    };
    for (const char* call : {"fstatat", "openat", "renameat", "unlinkat", "readdir", "fdopendir", "write"}) {
        const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call};
        Temp_Dir counting, scratch;
        prepare(counting);
        const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
        for (long k = 1; k <= calls; ++k) {
            Temp_Dir dir;
            prepare(dir);
            const Driver_Run run = Run_Failing_Call(kind, k, dir, scratch);
            const std::string what = std::string(call) + " " + std::to_string(k) + " of " + std::to_string(calls);
            EXPECT_EQ(run.signal, 0) << what;
            // A user's file that could not be put back waits under its saved name, named, and the
            // next run refuses until it is renamed; nothing of the driver's is left beside it.
            for (const auto& [name, text] :
                 {std::pair{"NAMES.DAT", kUserNames}, std::pair{"M_vs_EI_report_names.txt", kUserList}}) {
                const std::string saved = std::string(name) + ".varno-saved";
                if (File_Exists(dir.file(saved))) {
                    EXPECT_EQ(Text_Of(dir.file(saved)), text) << what;
                    EXPECT_FALSE(File_Exists(dir.file(name))) << what;
                    EXPECT_TRUE(Contains(run.err, "cannot put back your file saved as " + dir.file(saved)))
                        << what << ": " << run.err;
                } else {
                    EXPECT_EQ(Text_Of(dir.file(name)), text) << what;
                }
            }
            EXPECT_EQ(Text_Of(dir.file("other_mc_0001.txt")), "a curve of another stem\n") << what;
            EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << what;
            for (const std::string& name : Names_In(dir.path)) {
                const bool saved = name.find(".varno-saved") != std::string::npos;
                EXPECT_TRUE(saved || name.find(".varno-") == std::string::npos) << what << ": " << name << " left";
            }
            const bool normal = run.status == 0 && !run.out.empty() && Contains(run.out[0], "ended normally");
            if (!normal) {
                EXPECT_TRUE(Contains(run.err, std::strerror(EIO))) << what << ": " << run.err;
            }
        }
    }
}
