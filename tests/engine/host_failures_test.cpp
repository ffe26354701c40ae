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

#include <algorithm>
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

// Earlier outputs of the stem, written by hand so that they are told apart from a run's.
const std::pair<const char*, const char*> kEarlierOutputs[] = {
    {"pile.out", "earlier report\n"},           {"pile.plot", "earlier plot\n"},
    {"pile.msg", "earlier messages\n"},         {"pile_mc_0001.txt", "earlier curve 1\n"},
    {"pile_mc_0002.txt", "earlier curve 2\n"}, {"pile_mc_0003.txt", "earlier curve 3\n"},
};

void Write_Earlier_Outputs(const Temp_Dir& dir) {
    for (const auto& [name, text] : kEarlierOutputs) Write_File(dir.file(name), text);
}

enum class Outputs_Held { Earlier, This_Run, Mix };

// What the folder holds of the stem's outputs: every earlier output as it was, or a whole run's
// (report, plot file and run messages, and no earlier file among them), or a mix of both.
Outputs_Held Outputs_In(const Temp_Dir& dir) {
    bool all_earlier = true, none_earlier = true;
    for (const auto& [name, text] : kEarlierOutputs) {
        const bool earlier = File_Exists(dir.file(name)) && Text_Of(dir.file(name)) == text;
        all_earlier = all_earlier && earlier;
        none_earlier = none_earlier && !earlier;
    }
    for (const char* name : {"pile.out", "pile.plot", "pile.msg"})
        none_earlier = none_earlier && fs::is_regular_file(dir.file(name));
    return all_earlier ? Outputs_Held::Earlier : none_earlier ? Outputs_Held::This_Run : Outputs_Held::Mix;
}

// How many of the earlier outputs still stand as they were.
int Earlier_Outputs_Left(const Temp_Dir& dir) {
    int left = 0;
    for (const auto& [name, text] : kEarlierOutputs)
        if (File_Exists(dir.file(name)) && Text_Of(dir.file(name)) == text) ++left;
    return left;
}

// What every run must leave, whatever failed in it: the user's control files as they were, the
// earlier outputs whole or this run's whole (a mix only when the driver said that outputs were not
// put in place), an end line that names the report only when it is this run's, and no private
// folder unless the driver named it.
void Expect_Folder_Sound(const Temp_Dir& dir, const Driver_Run& run, const File_Identity& names,
                         const File_Identity& list, const std::string& what) {
    EXPECT_EQ(run.signal, 0) << what;
    EXPECT_EQ(Identity_Of(dir.file("NAMES.DAT")), names) << what;
    EXPECT_EQ(Identity_Of(dir.file("M_vs_EI_report_names.txt")), list) << what;
    const Outputs_Held held = Outputs_In(dir);
    if (held == Outputs_Held::Mix) {
        EXPECT_TRUE(Contains(run.err, "were not put in place") || Contains(run.err, " of an earlier run: "))
            << what << ": a mix without a word: " << run.err;
    }
    const bool names_report = !run.out.empty() && Contains(run.out[0], "; report: ");
    if (names_report) {
        EXPECT_NE(Text_Of(dir.file("pile.out")), "earlier report\n") << what << ": " << run.out[0];
    }
    if (held == Outputs_Held::Earlier) {
        EXPECT_FALSE(names_report) << what << ": " << run.out[0];
    }
    for (const std::string& name : Names_In(dir.path))
        if (name.rfind(".varno-run-", 0) == 0) {
            EXPECT_TRUE(Contains(run.err, "cannot remove the run's private folder " + dir.file(name)))
                << what << ": " << name << " left without a word: " << run.err;
        }
}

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
        const Driver_Run run = Run_Driver(
            {dir.file("pile.dat")}, scratch,
            With_Shim({std::string("VARNO_PLANT_NAME=") + c.name, "VARNO_PLANT_TARGET=" + dir.file("pile.dat")}));
        EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << c.name;
        // A link is never put in place as an output.
        EXPECT_FALSE(fs::is_symlink(dir.file(c.name))) << c.name;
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

// Started with descriptors 0 to 2 closed, the files a run opens would take them, and what the engine
// writes to standard error would land in the report. A write of the plot file fails, so the run ends
// with runtime error 8, whose block goes to the report and to standard error: on the old code the
// report held it twice, and the input was open as standard output.
TEST(HostFailures, ClosedStandardStreamsAreNeverTakenForFilesOfTheRun) {
    Temp_Dir dir, scratch;
    const std::string input = Example_Text("elastic_pile_us.dat");
    Write_File(dir.file("pile.dat"), input);
    Surroundings closed = With_Shim({"VARNO_FAIL_CALL=fwrite", "VARNO_FAIL_FILE=pile.plot", "VARNO_FAIL_NTH=1"});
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
// ends with runtime error 70 (or the driver says it ran out, on standard output too), the driver ends
// by itself and the user's files stay as they were. On the old code std::bad_alloc left the engine,
// the driver ended by SIGABRT and the user's NAMES.DAT stayed set aside.
TEST(HostFailures, MemoryThatRunsOutEndsTheRunAndLeavesTheUsersFiles) {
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
        ASSERT_FALSE(run.out.empty()) << "allocation " << k << run.err;
        const bool engine_said = Contains(run.out[0], "runtime error 70 (code 270)");
        EXPECT_TRUE(engine_said || Contains(run.out[0], "varno: the driver ran out of memory; ")) << run.out[0];
        EXPECT_TRUE(engine_said || Contains(run.err, "ran out of memory")) << "allocation " << k << run.err;
        EXPECT_EQ(Text_Of(dir.file("NAMES.DAT")), kUserNames) << "allocation " << k;
        EXPECT_EQ(Text_Of(dir.file("M_vs_EI_report_names.txt")), kUserList) << "allocation " << k;
        for (const std::string& name : Names_In(dir.path))
            EXPECT_EQ(name.find(".varno"), std::string::npos) << "allocation " << k << ": " << name << " left";
        if (engine_said && Contains(run.out[0], "; report: ")) {
            EXPECT_TRUE(Contains(Text_Of(dir.file("pile.out")), "The analysis ended due to runtime error No. 70."))
                << "allocation " << k;
        }
    }
}

// An address-space limit swept from where the driver's libraries cannot even be loaded to where a
// run ends: the driver never ends by a signal, and the user's files stay as they were. On the old
// code a limit of about 33.5 MB ended the driver in std::terminate (SIGABRT): the engine library's
// static objects take memory while it is loaded, before any handler stands, and the exception that
// would report it found no memory to be thrown in.
TEST(HostFailures, AnAddressSpaceLimitNeverEndsTheDriverBySignal) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's runtime reserves more address space than any limit swept here";
#else
    // The smallest limit under which the driver reaches its own code (--version), to a page; the
    // sweep starts below it, where the libraries are being loaded, and goes on into the run.
    constexpr rlim_t kPage = 4096;
    const auto reaches_main = [](rlim_t limit) {
        Temp_Dir scratch;
        Surroundings around;
        around.address_space_limit = limit;
        return Run_Driver({"--version"}, scratch, around).status == 0;
    };
    rlim_t low = 1024 * kPage, high = 256 * 1024 * kPage;
    ASSERT_TRUE(reaches_main(high));
    while (high - low > kPage) {
        const rlim_t middle = (low + high) / 2 / kPage * kPage;
        (reaches_main(middle) ? high : low) = middle;
    }
    constexpr rlim_t kStep = 4 * kPage;
    for (rlim_t limit = high - 32 * kPage; limit <= high + 256 * kPage; limit += kStep) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        const File_Identity names = Identity_Of(dir.file("NAMES.DAT"));
        Surroundings around;
        around.address_space_limit = limit;
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, around);
        const std::string what = std::to_string(limit / 1024) + " kB";
        EXPECT_EQ(run.signal, 0) << what << ": " << run.err;
        EXPECT_EQ(Identity_Of(dir.file("NAMES.DAT")), names) << what;
        for (const std::string& name : Names_In(dir.path))
            EXPECT_EQ(name.find(".varno"), std::string::npos) << what << ": " << name << " left";
    }
#endif
}

// Loading the engine library takes no memory: its objects built at load time allocate nothing, so
// no allocation can fail where nothing could catch the failure. On the old code the plot writer's
// queue took memory at load time, and a failure there ended every run in std::terminate (SIGABRT)
// before the driver began.
TEST(HostFailures, LoadingTheEngineTakesNoMemory) {
    Temp_Dir scratch;
    const Driver_Run run = Run_Driver(
        {"--version"}, scratch, With_Shim({"VARNO_FAIL_CALL=new", "VARNO_FAIL_NTH=1", "VARNO_FAIL_TIMES=1000000"}));
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
}

// A run killed between two renames of its publishing, after each of them in turn: the next run in
// the folder (of another input) finishes it from the record the killed run left, says so, and the
// folder then holds the killed run's outputs whole, none of the earlier ones, and the user's
// control files untouched. On the old code the next run only removed the left-over private folder,
// and the folder kept a mix of the two runs' outputs.
TEST(HostFailures, ARunKilledWhilePublishingIsFinishedByTheNext) {
    const std::vector<std::string> renames = {"VARNO_FAIL_CALL=renameat"};
    Temp_Dir reference, scratch;
    Write_File(reference.file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // writes two curves
    Write_Earlier_Outputs(reference);
    const long calls = Calls_Counted(renames, reference.file("pile.dat"), scratch);
    // The record, then the report, plot file, run messages and two curves.
    ASSERT_GE(calls, 6);
    for (long k = 1; k <= calls; ++k) {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        Write_File(dir.file("other.dat"), Example_Text("elastic_pile_us.dat"));
        Write_Earlier_Outputs(dir);
        const File_Identity names = Identity_Of(dir.file("NAMES.DAT"));
        const File_Identity list = Identity_Of(dir.file("M_vs_EI_report_names.txt"));
        std::vector<std::string> settings = renames;
        settings.push_back("VARNO_KILL_AFTER=" + std::to_string(k));
        const std::string what = "killed after rename " + std::to_string(k) + " of " + std::to_string(calls);
        const Driver_Run killed = Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(settings));
        ASSERT_EQ(killed.signal, SIGKILL) << what;
        const Driver_Run next = Run_Driver({dir.file("other.dat")}, scratch);
        EXPECT_EQ(next.status, 0) << what << ": " << next.err;
        EXPECT_TRUE(Contains(next.err, "varno: finished putting in place the outputs of an interrupted run, held in " +
                                           dir.path + "/.varno-run-"))
            << what << ": " << next.err;
        EXPECT_EQ(Outputs_In(dir), Outputs_Held::This_Run) << what;
        for (const char* name : {"pile.plot", "pile_mc_0001.txt", "pile_mc_0002.txt"})
            EXPECT_EQ(Text_Of(dir.file(name)), Text_Of(reference.file(name))) << what << ": " << name;
        for (const char* name : {"pile.out", "pile.msg"})
            EXPECT_EQ(fs::file_size(dir.file(name)), fs::file_size(reference.file(name))) << what << ": " << name;
        EXPECT_FALSE(File_Exists(dir.file("pile_mc_0003.txt"))) << what;
        EXPECT_EQ(Identity_Of(dir.file("NAMES.DAT")), names) << what;
        EXPECT_EQ(Identity_Of(dir.file("M_vs_EI_report_names.txt")), list) << what;
        for (const std::string& name : Names_In(dir.path))
            EXPECT_EQ(name.find(".varno"), std::string::npos) << what << ": " << name << " left";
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

// A look-up of the curve-name list that fails (stat, lstat, fstat, fstatat; EIO, EACCES, ENOMEM), at
// each look-up the run makes of it, once and from then on: the run reads the list whole and writes
// its curves, or ends with runtime error 7 naming the list and the error before any output is
// touched, the earlier outputs whole, as a failed open or read of the list ends it. On the old code a
// failed fstat was taken for a list that is no regular file: the run "ended normally", wrote no
// curve, and the earlier curves were removed.
TEST(HostFailures, AFailedLookUpOfTheCurveNameListIsAFailedRead) {
    const std::string list = "M_vs_EI_report_names.txt";
    const std::string input = Example_Text("elastic_pile_us.dat");  // two curves
    for (const char* call : {"stat", "lstat", "fstat", "fstatat"}) {
        const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call, "VARNO_FAIL_FILE=" + list};
        Temp_Dir counting, scratch;
        Write_File(counting.file("pile.dat"), input);
        const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
        for (int error : {EIO, EACCES, ENOMEM}) {
            for (long times : {1L, 1000000L}) {
                for (long k = 1; k <= calls; ++k) {
                    Temp_Dir dir;
                    Write_File(dir.file("pile.dat"), input);
                    Write_Earlier_Outputs(dir);
                    std::vector<std::string> settings = kind;
                    settings.push_back("VARNO_FAIL_ERRNO=" + std::to_string(error));
                    settings.push_back("VARNO_FAIL_TIMES=" + std::to_string(times));
                    const Driver_Run run = Run_Failing_Call(settings, k, dir, scratch);
                    const std::string what = std::string(call) + " " + std::strerror(error) + " " + std::to_string(k) +
                                             " of " + std::to_string(calls) + (times > 1 ? " and on" : "");
                    ASSERT_FALSE(run.out.empty()) << what << run.err;
                    if (run.status == 0) {
                        EXPECT_EQ(run.out[0], "varno: the analysis ended normally; report: " + dir.file("pile.out"))
                            << what;
                        EXPECT_EQ(Outputs_In(dir), Outputs_Held::This_Run) << what;
                        for (const char* curve : {"pile_mc_0001.txt", "pile_mc_0002.txt"})
                            EXPECT_TRUE(File_Exists(dir.file(curve))) << what << ": " << curve;
                        continue;
                    }
                    EXPECT_EQ(run.status, 1) << what;
                    EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis ended due to runtime error 7 "
                                                                "(code 207); no report was written"})
                        << what;
                    EXPECT_TRUE(Contains(run.err, "Problem:  The list of moment-curvature file names " + list + "\n" +
                                                      "          could not be read: " + std::strerror(error) + "."))
                        << what << ": " << run.err;
                    EXPECT_EQ(Outputs_In(dir), Outputs_Held::Earlier) << what;
                }
            }
        }
    }
}

// A report of this run never stands beside files of an earlier run: what the run did not write of
// the stem's outputs goes, as earlier curves do, or the run puts nothing in place.
// - The engine cannot make a stream on an output it has claimed (fdopen: EIO, ENOMEM) or cannot
//   empty it (ftruncate: EIO), at each such call on each output: runtime error 8 naming the file
//   and the error. On the old code the run's 112-byte report was put in place beside the earlier
//   plot file and run messages.
// - A link put under the plot file's or the run messages' name in the run's private folder (by
//   another process) takes that output elsewhere: it is not put in place, and the earlier one goes.
//   On the old code the earlier one stayed beside the run's report.
TEST(HostFailures, AReportNeverStandsBesideAnEarlierRunsFiles) {
    const std::string input = Example_Text("elastic_pile_us.dat");  // two curves
    const auto check = [](const Temp_Dir& dir, const Driver_Run& run, const std::string& what) {
        EXPECT_EQ(run.signal, 0) << what;
        ASSERT_FALSE(run.out.empty()) << what << run.err;
        if (Contains(run.out[0], "; report: ")) {
            EXPECT_EQ(Earlier_Outputs_Left(dir), 0) << what << ": " << run.out[0];
        } else {
            EXPECT_EQ(Outputs_In(dir), Outputs_Held::Earlier) << what << ": " << run.out[0];
        }
    };
    for (const char* name : {"pile.out", "pile.plot", "pile.msg", "pile_mc_0001.txt"}) {
        for (const auto& [call, error] : {std::pair{"fdopen", EIO}, {"fdopen", ENOMEM}, {"ftruncate", EIO}}) {
            const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call,
                                                   std::string("VARNO_FAIL_FILE=") + name,
                                                   "VARNO_FAIL_ERRNO=" + std::to_string(error)};
            Temp_Dir counting, scratch;
            Write_File(counting.file("pile.dat"), input);
            const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
            ASSERT_GE(calls, 1) << name << " " << call;
            for (long k = 1; k <= calls; ++k) {
                Temp_Dir dir;
                Write_File(dir.file("pile.dat"), input);
                Write_Earlier_Outputs(dir);
                const Driver_Run run = Run_Failing_Call(kind, k, dir, scratch);
                const std::string what = std::string(name) + " " + call + " " + std::strerror(error) + " " +
                                         std::to_string(k) + " of " + std::to_string(calls);
                check(dir, run, what);
                if (Contains(name, "_mc_")) continue;  // a curve not written is a warning of the run
                EXPECT_EQ(run.status, 1) << what;
                EXPECT_TRUE(Contains(run.out[0], "runtime error 8 (code 208)")) << what << ": " << run.out[0];
                EXPECT_TRUE(Contains(run.err, std::string(name) + "\n") && Contains(run.err, std::strerror(error)))
                    << what << ": " << run.err;
            }
        }
    }
    for (const char* name : {"pile.plot", "pile.msg"}) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), input);
        Write_Earlier_Outputs(dir);
        Write_File(scratch.file("elsewhere"), "");  // the link's target, which the run writes
        const Driver_Run run = Run_Driver(
            {dir.file("pile.dat")}, scratch,
            With_Shim({std::string("VARNO_PLANT_NAME=") + name, "VARNO_PLANT_TARGET=" + scratch.file("elsewhere")}));
        check(dir, run, std::string("a link under ") + name);
        EXPECT_FALSE(File_Exists(dir.file(name))) << name;
        EXPECT_TRUE(File_Exists(dir.file("pile.out"))) << name;
    }
}

// A driver that cannot run the engine at all prints its line on standard output all the same,
// saying that the analysis was not run, names the failure on standard error and leaves the folder
// as it was: a read-only folder or one it may not write in (the private folder not made), a lock
// refused, a folder it cannot open or list, a control file it cannot write. On the old code standard
// output stayed empty.
TEST(HostFailures, ADriverThatCannotRunSaysSoOnStandardOutput) {
    struct Case {
        const char* call;
        const char* file;  // <leaf> stands for the input's folder
        int error;
        std::string message;  // <folder> stands for the input's folder
    };
    const Case cases[] = {
        {"mkdtemp", "<leaf>", EROFS, "cannot make the run's private folder in <folder>"},
        {"mkdtemp", "<leaf>", EACCES, "cannot make the run's private folder in <folder>"},
        {"flock", "<leaf>", ENOLCK, "cannot lock the folder <folder>"},
        {"open", "<leaf>", EACCES, "cannot open the folder <folder>"},
        {"readdir", "<leaf>", EIO, "cannot list the folder <folder>"},
        {"write", "NAMES.DAT", ENOSPC, "cannot write <folder>/.varno-run-"},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        Write_Earlier_Outputs(dir);
        const std::string leaf = fs::path(dir.path).filename().string();
        const std::string file = std::string(c.file) == "<leaf>" ? leaf : c.file;
        std::string message = c.message;
        message.replace(message.find("<folder>"), 8, dir.path);
        const Driver_Run run =
            Run_Driver({dir.file("pile.dat")}, scratch,
                       With_Shim({std::string("VARNO_FAIL_CALL=") + c.call, "VARNO_FAIL_FILE=" + file,
                                  "VARNO_FAIL_NTH=1", "VARNO_FAIL_ERRNO=" + std::to_string(c.error)}));
        const std::string what = std::string(c.call) + " " + std::strerror(c.error);
        EXPECT_EQ(run.status, 1) << what;
        EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis was not run; no report was written"}) << what;
        EXPECT_TRUE(Contains(run.err, "varno: " + message) && Contains(run.err, std::strerror(c.error)))
            << what << ": " << run.err;
        EXPECT_EQ(Outputs_In(dir), Outputs_Held::Earlier) << what;
        for (const std::string& name : Names_In(dir.path))
            EXPECT_EQ(name.find(".varno"), std::string::npos) << what << ": " << name << " left";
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
            // The driver gives the engine the input by its name from the run's private folder.
            EXPECT_TRUE(Contains(report, "Problem:  The input data file ../pile.dat")) << what;
            EXPECT_TRUE(Contains(report, std::string(": ") + std::strerror(EIO) + ".")) << what;
            EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << what;
        }
    }
}

// The driver's own failures name the file and the error that happened. On the old code a report
// that could not be put in place, or an earlier curve that could not be removed, was never named: the
// old driver wrote in the folder itself and lost the failures of its own clean-up.
TEST(HostFailures, TheDriverNamesTheFailureThatHappened) {
    struct Case {
        const char* what;
        std::vector<std::string> settings;
        std::string message;  // <folder> stands for the input's folder
    };
    const std::string eio = std::string(": ") + std::strerror(EIO);
    const Case cases[] = {
        {"report not put in place",
         {"VARNO_FAIL_CALL=renameat", "VARNO_FAIL_FILE=pile.out", "VARNO_FAIL_NTH=1"},
         "cannot put the run's pile.out in place as <folder>/pile.out" + eio +
             "; no output of the run was put in place"},
        {"curve not put in place",
         {"VARNO_FAIL_CALL=renameat", "VARNO_FAIL_FILE=pile_mc_0002.txt", "VARNO_FAIL_NTH=1"},
         "cannot put the run's pile_mc_0002.txt in place as <folder>/pile_mc_0002.txt" + eio +
             "; the outputs after it were not put in place, and the earlier outputs of the stem go all the same"},
        {"earlier curve not removed",
         {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=pile_mc_0009.txt", "VARNO_FAIL_NTH=1"},
         "cannot remove the moment-curvature file <folder>/pile_mc_0009.txt of an earlier run" + eio},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        Write_File(dir.file("pile_mc_0009.txt"), "curve of an earlier run\n");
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

// A rename that fails once while the outputs are put in place, at each output in turn: when the
// first fails, the earlier outputs stay whole beside no output of the run; when a later one fails,
// the earlier outputs go all the same, so that the folder holds the run's outputs that are in place
// and nothing of the earlier run. On the old code the run's report stood beside the earlier plot
// file, run messages and curves.
TEST(HostFailures, AnOutputNotPutInPlaceLeavesNoEarlierOneBesideTheRuns) {
    const std::vector<std::string> earlier_set = {"pile.msg",         "pile.out",         "pile.plot",
                                                  "pile_mc_0001.txt", "pile_mc_0002.txt", "pile_mc_0003.txt"};
    // The elastic pile example puts its report, plot file, run messages and two curves in place.
    const std::vector<std::string> in_order = {"pile.out", "pile.plot", "pile.msg", "pile_mc_0001.txt",
                                               "pile_mc_0002.txt"};
    for (std::size_t k = 1; k <= in_order.size(); ++k) {
        const std::string what = "rename " + std::to_string(k) + " (" + in_order[k - 1] + ") fails";
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        for (const std::string& name : earlier_set) Write_File(dir.file(name), "earlier output\n");
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch,
                                          With_Shim({"VARNO_FAIL_CALL=renameat", "VARNO_FAIL_FILE=" + in_order[k - 1],
                                                     "VARNO_FAIL_NTH=1"}));
        EXPECT_EQ(run.status, 1) << what << ": " << run.err;
        std::vector<std::string> held, earlier;
        for (const std::string& name : Names_In(dir.path)) {
            if (name == "pile.dat") continue;
            held.push_back(name);
            if (Text_Of(dir.file(name)) == "earlier output\n") earlier.push_back(name);
        }
        if (k == 1) {
            EXPECT_EQ(held, earlier_set) << what;
            EXPECT_EQ(earlier, earlier_set) << what;
            continue;
        }
        std::vector<std::string> moved(in_order.begin(), in_order.begin() + static_cast<long>(k - 1));
        std::sort(moved.begin(), moved.end());
        EXPECT_EQ(held, moved) << what;
        EXPECT_EQ(earlier, std::vector<std::string>{}) << what;
    }
}

// Every write, flush and close of each output that a run makes, failed once: the run ends with
// runtime error 8, standard error names the file and the system's error, once, and the last end
// line of the report and the run-message file is never the normal end when the plot file was lost
// (nor the run-message file's when the report was). On the old code the error was not named, a
// failed close of the plot file let both end "normally" before the result turned to 208, and the
// block of runtime error 8 stood twice on standard error.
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
                EXPECT_EQ(Count_Of(run.err, "**** Runtime Error No. 8 ****"), 1) << what << ": " << run.err;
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
    // A failing disk fails the write, the close and the lookup by which the cut file would be removed:
    // on the old code the cut file stayed under the run's name, though the messages said it was not
    // written.
    for (const char* call : {"fwrite", "fclose", "fwrite,fclose,stat"}) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), input);
        // Every call from the first write on fails: the lookups of the name before it (the run's
        // checks of its names) are counted and let through.
        const long lookups_before =
            Calls_Counted({"VARNO_FAIL_CALL=stat", "VARNO_FAIL_FILE=pile_mc_0001.txt"}, dir.file("pile.dat"), scratch);
        const long first_write = Contains(call, "stat") ? lookups_before + 1 : 1;
        fs::remove_all(dir.path);
        fs::create_directory(dir.path);
        Write_File(dir.file("pile.dat"), input);
        const Driver_Run run = Run_Driver(
            {dir.file("pile.dat")}, scratch,
            With_Shim({std::string("VARNO_FAIL_CALL=") + call, "VARNO_FAIL_FILE=pile_mc_0001.txt",
                       "VARNO_FAIL_NTH=" + std::to_string(first_write), "VARNO_FAIL_TIMES=1000"}));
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
            // The run's writes and closes of the output, not the driver's reads of it afterwards.
            const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call,
                                                   std::string("VARNO_FAIL_FILE=") + name, "VARNO_FAIL_WRITERS=1"};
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

// Names the driver gives files: a stem whose curve names pass the folder's limit on a file name is
// refused before the run, with the limit named; a folder named like a curve file and a user's file
// under a name the old driver worked with are left alone, and runs go on. On the old code a stem of
// 243 characters was refused (its curves, set aside between runs, would not fit), and the user's
// NAMES.DAT.varno-new stopped every run.
TEST(HostFailures, NamesTheDriverGivesFitAndLeaveOthersAlone) {
    const std::size_t longest_stem = 255 - std::string("_mc_0001.txt").size();
    for (std::size_t length : {longest_stem + 1, longest_stem + 5}) {
        Temp_Dir dir, scratch;
        const std::string name = std::string(length, 's') + ".dat";
        Write_File(dir.file(name), Example_Text("elastic_pile_us.dat"));
        const Driver_Run run = Run_Driver({dir.file(name)}, scratch);
        EXPECT_EQ(run.status, 2) << length;
        EXPECT_EQ(run.err.rfind("varno: input file name is too long: its moment-curvature files, named", 0), 0u)
            << length << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, "shorten its stem to at most " + std::to_string(longest_stem) + " characters"))
            << run.err;
        EXPECT_EQ(Names_In(dir.path), std::vector<std::string>{name}) << length;
    }
    {
        Temp_Dir dir, scratch;
        const std::string stem(longest_stem, 's');
        Write_File(dir.file(stem + ".dat"), Example_Text("elastic_pile_us.dat"));
        for (int round = 1; round <= 2; ++round) {
            const Driver_Run run = Run_Driver({dir.file(stem + ".dat")}, scratch);
            EXPECT_EQ(run.status, 0) << round << run.err;
        }
        EXPECT_TRUE(File_Exists(dir.file(stem + "_mc_0002.txt")));
    }

    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // writes two curves
    fs::create_directory(dir.file("pile_mc_0003.txt"));
    Write_File(dir.file("NAMES.DAT.varno-new"), "the user's own file\n");
    for (int round = 1; round <= 2; ++round) {
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(run.status, 0) << round << run.err;
    }
    EXPECT_TRUE(fs::is_directory(dir.file("pile_mc_0003.txt")));
    EXPECT_EQ(Text_Of(dir.file("NAMES.DAT.varno-new")), "the user's own file\n");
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

// Every call of each kind the driver makes on the folders, failed once, and failed from that call on
// for good (a disk that fails, a file system turned read-only after an I/O error, a lookup that
// keeps failing after the engine wrote): whatever fails, the user's NAMES.DAT and name list are the
// same node with the same bytes and times, the folder holds the earlier run's outputs or this run's
// whole (a mix only when the driver said which outputs were not put in place), the end line names a
// report only when it is this run's, the driver ends by itself, and a run that did not end normally
// names the system's error. On the old code a lookup that failed after the engine wrote put the
// earlier run's curves back over this run's ("ended normally"), and renames that kept failing left
// the user's files under other names without a word.
TEST(HostFailures, EveryFailedCallOfTheDriverLeavesTheUsersFilesWhole) {
    const std::string input = Example_Text("elastic_pile_us.dat");  // writes two curves
    const auto prepare = [&](const Temp_Dir& dir) {
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
        Write_File(dir.file("pile.dat"), input);
        Write_File(dir.file("other_mc_0001.txt"), "a curve of another stem\n");
        Write_Earlier_Outputs(dir);
    };
    struct Kind {
        const char* calls;
        int error;
    };
    const Kind kinds[] = {
        {"fstatat", EIO},    {"fstatat", ENOMEM}, {"fstatat", EACCES},    {"fstatat", EOVERFLOW},
        {"openat", EIO},     {"renameat", EROFS},    {"unlinkat", EROFS},
        {"readdir", EIO},    {"fdopendir", EIO},  {"write", EIO},         {"read", EIO},
        {"renameat,unlinkat,openat", EROFS},
    };
    for (const Kind& kind : kinds) {
        const std::vector<std::string> counted = {std::string("VARNO_FAIL_CALL=") + kind.calls};
        Temp_Dir counting, scratch;
        prepare(counting);
        const long calls = Calls_Counted(counted, counting.file("pile.dat"), scratch);
        for (long times : {1L, 1000000L}) {
            for (long k = 1; k <= calls; ++k) {
                Temp_Dir dir;
                prepare(dir);
                const File_Identity names = Identity_Of(dir.file("NAMES.DAT"));
                const File_Identity list = Identity_Of(dir.file("M_vs_EI_report_names.txt"));
                std::vector<std::string> settings = counted;
                settings.push_back("VARNO_FAIL_TIMES=" + std::to_string(times));
                settings.push_back("VARNO_FAIL_ERRNO=" + std::to_string(kind.error));
                const Driver_Run run = Run_Failing_Call(settings, k, dir, scratch);
                const std::string what = std::string(kind.calls) + " " + std::strerror(kind.error) + " " +
                                         std::to_string(k) + " of " + std::to_string(calls) +
                                         (times > 1 ? " and on" : "");
                Expect_Folder_Sound(dir, run, names, list, what);
                EXPECT_EQ(Text_Of(dir.file("other_mc_0001.txt")), "a curve of another stem\n") << what;
                EXPECT_EQ(Text_Of(dir.file("pile.dat")), input) << what;
                const bool normal = run.status == 0 && !run.out.empty() && Contains(run.out[0], "ended normally");
                if (!normal) {
                    EXPECT_TRUE(Contains(run.err + (run.out.empty() ? "" : run.out[0]), std::strerror(kind.error)) ||
                                Contains(Text_Of(dir.file("pile.msg")), std::strerror(kind.error)))
                        << what << ": " << run.err;
                }
            }
        }
    }
}

// On a file system whose times do not move while the runs go on (1-second times, as ext3, HFS+, FAT
// and many network shares keep them, within one second), the driver still knows what each run
// wrote: a run of another input of the stem that ends in an input error names its report, its
// "Problem:" lines and the input it replaces, and leaves none of the other input's curves; one input
// run three times names its report every time. On the old code, which compared status-change
// times, the second run printed "no report was written" with no Problem lines, and pile.inp's curves
// stayed beside pile.dat's report.
TEST(HostFailures, AFileSystemWhoseTimesStandStillChangesNothing) {
    Temp_Dir dir, scratch;
    const Surroundings still = With_Shim({"VARNO_STAT_SECONDS=1000000000"});
    Write_File(dir.file("pile.inp"), Example_Text("elastic_pile_us.dat"));  // two curves
    Write_File(dir.file("pile.dat"), "not an input file\n");  // input error 93
    const Driver_Run first = Run_Driver({dir.file("pile.inp")}, scratch, still);
    EXPECT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(File_Exists(dir.file("pile_mc_0002.txt")));
    const Driver_Run second = Run_Driver({dir.file("pile.dat")}, scratch, still);
    EXPECT_EQ(second.status, 1);
    ASSERT_GE(second.out.size(), 2u) << second.err;
    EXPECT_EQ(second.out[0].rfind("varno: the analysis ended due to input error", 0), 0u) << second.out[0];
    EXPECT_TRUE(Contains(second.out[0], "; report: " + dir.file("pile.out") +
                                            " (replaces the outputs of an earlier run of pile.inp)"))
        << second.out[0];
    EXPECT_EQ(second.out[1].rfind("Problem:", 0), 0u) << second.out[1];
    EXPECT_TRUE(Contains(Text_Of(dir.file("pile.out")), "The analysis ended due to input error No. 93."));
    EXPECT_TRUE(Contains(Text_Of(dir.file("pile.msg")), "The analysis ended due to input error No. 93."));
    EXPECT_EQ(Names_In(dir.path),
              (std::vector<std::string>{"pile.dat", "pile.inp", "pile.msg", "pile.out", "pile.plot"}));
    // The report of input error 93 names no input: the next run has nothing to say of it.
    for (int round = 1; round <= 3; ++round) {
        const Driver_Run run = Run_Driver({dir.file("pile.inp")}, scratch, still);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis ended normally; report: " +
                                                    dir.file("pile.out")})
            << "round " << round;
        EXPECT_TRUE(File_Exists(dir.file("pile_mc_0002.txt"))) << "round " << round;
    }
}

// The earlier report that a run replaces cannot be read, or one call on its name fails: the run's
// report is named all the same, and the note says which input the earlier report named or that the
// driver could not tell. On the old code a failed read dropped the note without a word, and a
// failed lookup of pile.out printed "no report was written" for a complete report.
TEST(HostFailures, AnEarlierReportThatCannotBeReadIsSaidSo) {
    const std::string input = Example_Text("elastic_pile_us.dat");
    Temp_Dir counting, scratch;
    Write_File(counting.file("pile.inp"), input);
    Write_File(counting.file("pile.dat"), input);
    ASSERT_EQ(Run_Driver({counting.file("pile.inp")}, scratch).status, 0);
    for (const char* call : {"read", "openat", "open", "fstatat", "fstat", "stat"}) {
        const std::vector<std::string> kind = {std::string("VARNO_FAIL_CALL=") + call, "VARNO_FAIL_FILE=pile.out"};
        const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
        for (long k = 1; k <= calls; ++k) {
            Temp_Dir dir;
            Write_File(dir.file("pile.inp"), input);
            Write_File(dir.file("pile.dat"), input);
            ASSERT_EQ(Run_Driver({dir.file("pile.inp")}, scratch).status, 0);
            std::vector<std::string> settings = kind;
            settings.push_back("VARNO_FAIL_NTH=" + std::to_string(k));
            const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(settings));
            const std::string what = std::string(call) + " " + std::to_string(k) + " of " + std::to_string(calls);
            ASSERT_FALSE(run.out.empty()) << what << run.err;
            if (Contains(run.out[0], "no report was written")) {
                // The run's own report could not be written: the earlier one stays, named by its input.
                EXPECT_TRUE(Contains(Text_Of(dir.file("pile.out")), "pile.inp")) << what;
                continue;
            }
            const std::string report = "; report: " + dir.file("pile.out") + " (";
            EXPECT_TRUE(Contains(run.out[0], report + "replaces the outputs of an earlier run of pile.inp)") ||
                        Contains(run.out[0], report + "could not tell whether it replaces the outputs of an earlier "
                                                      "run of another input: the earlier report could not be read: " +
                                                 std::strerror(EIO) + ")"))
                << what << ": " << run.out[0];
        }
    }
}

// A claim of an output that the engine made and could not take back (the folder turned read-only,
// another output refused) is no output of the run: earlier outputs stay whole, and without earlier
// outputs none is left, never an empty report. The engine's lines, which then go to standard error,
// stand there once. On the old code the run said "No file was written" while an empty report stood
// under its name, and the end line of the run stood twice on standard error.
TEST(HostFailures, AnOutputClaimTheEngineCouldNotTakeBackIsNeverPutInPlace) {
    const std::vector<std::string> kind = {"VARNO_FAIL_CALL=open,unlink", "VARNO_FAIL_FILE=pile.out,pile.plot,pile.msg",
                                           "VARNO_FAIL_ERRNO=" + std::to_string(EACCES), "VARNO_FAIL_TIMES=1000000"};
    Temp_Dir counting, scratch;
    Write_File(counting.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    const long calls = Calls_Counted(kind, counting.file("pile.dat"), scratch);
    ASSERT_GE(calls, 3);
    for (bool earlier : {true, false}) {
        for (long k = 1; k <= calls; ++k) {
            Temp_Dir dir;
            Write_File(dir.file("NAMES.DAT"), kUserNames);
            Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
            Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
            if (earlier) Write_Earlier_Outputs(dir);
            const File_Identity names = Identity_Of(dir.file("NAMES.DAT"));
            const File_Identity list = Identity_Of(dir.file("M_vs_EI_report_names.txt"));
            const Driver_Run run = Run_Failing_Call(kind, k, dir, scratch);
            const std::string what =
                "call " + std::to_string(k) + " of " + std::to_string(calls) + (earlier ? ", earlier outputs" : "");
            EXPECT_EQ(Count_Of(run.err, "The analysis ended due to runtime error No. 8."), 1) << what << run.err;
            if (earlier) {
                Expect_Folder_Sound(dir, run, names, list, what);
                continue;
            }
            int outputs = 0;
            for (const char* name : {"pile.out", "pile.plot", "pile.msg"}) {
                if (!File_Exists(dir.file(name))) continue;
                ++outputs;
                EXPECT_NE(Text_Of(dir.file(name)), "") << what << ": " << name << " left empty";
            }
            EXPECT_TRUE(outputs == 0 || outputs == 3) << what;
            EXPECT_EQ(outputs == 3, !run.out.empty() && Contains(run.out[0], "; report: ")) << what;
        }
    }
}
