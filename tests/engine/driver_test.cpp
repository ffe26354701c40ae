// The varno driver as a user runs it: several runs in one folder at once, the user's own control
// files, earlier moment-curvature files, what it prints and what it refuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "testkit/driver_run.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;
namespace fs = std::filesystem;

namespace {

// The files of a run that a second run of the same input must reproduce: report, plot file, run
// messages and moment-curvature files by name, with the lines that change from run to run (date,
// time and run times) dropped and the run's folder replaced by a token.
using Run_Files = std::map<std::string, std::vector<std::string>>;

Run_Files Files_Of_Run(const std::string& folder, const std::string& stem) {
    Run_Files files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        const bool own = name == stem + ".out" || name == stem + ".plot" || name == stem + ".msg" ||
                         name.rfind(stem + "_mc_", 0) == 0;
        if (!own) continue;
        std::vector<std::string> kept;
        for (std::string line : Read_Lines(e.path().string())) {
            if (Varies_Per_Run(line)) continue;
            for (std::size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at))
                line.replace(at, folder.size(), "<folder>");
            kept.push_back(line);
        }
        files[name] = kept;
    }
    return files;
}

// Four examples, each with its own moment-curvature files (1, 2, 6 and 2 of them).
const char* const kInputs[] = {"drilled_shaft_us", "elastic_pile_us", "lrfd_pile_us", "user_curves_ei_only"};

// The user's own control files, which no run may change.
const std::string kUserNames = "mine.dat\nmine.out\nmine.plot\nmine.msg\n";
const std::string kUserList = "mine_curve.txt\n";

// Different inputs started together in one folder each get exactly the files a run of their own
// in a folder of their own writes, and the user's control files stay as they were. Before the
// runs took turns, a race like this went wrong several times in twenty.
TEST(Driver, DifferentInputsAtOnceInOneFolderGetTheirOwnFiles) {
    std::map<std::string, Run_Files> alone;
    for (const char* stem : kInputs) {
        Temp_Dir own;
        Write_File(own.file(std::string(stem) + ".dat"), Example_Text(std::string(stem) + ".dat"));
        const Driver_Run run = Run_Driver({own.file(std::string(stem) + ".dat")}, own);
        ASSERT_EQ(run.status, 0) << stem << run.err;
        alone[stem] = Files_Of_Run(own.path, stem);
        ASSERT_GE(alone[stem].size(), 4u) << stem;  // the three run files and at least one curve
    }

    Temp_Dir shared, scratch;
    Write_File(shared.file("NAMES.DAT"), kUserNames);
    Write_File(shared.file("M_vs_EI_report_names.txt"), kUserList);
    for (const char* stem : kInputs)
        Write_File(shared.file(std::string(stem) + ".dat"), Example_Text(std::string(stem) + ".dat"));
    constexpr int kRounds = 10;
    for (int round = 1; round <= kRounds; ++round) {
        std::vector<pid_t> pids;
        for (const char* stem : kInputs)
            pids.push_back(Start_Driver({shared.file(std::string(stem) + ".dat")},
                                        scratch.file(std::string(stem) + ".out.txt"),
                                        scratch.file(std::string(stem) + ".err.txt")));
        for (std::size_t k = 0; k < pids.size(); ++k) {
            ASSERT_GT(pids[k], 0);
            const int raw = Wait_For(pids[k]);
            ASSERT_TRUE(WIFEXITED(raw)) << kInputs[k];
            EXPECT_EQ(WEXITSTATUS(raw), 0) << "round " << round << " " << kInputs[k] << ": "
                                           << Text_Of(scratch.file(std::string(kInputs[k]) + ".err.txt"));
            EXPECT_EQ(Read_Lines(scratch.file(std::string(kInputs[k]) + ".out.txt")),
                      std::vector<std::string>{"varno: the analysis ended normally; report: " +
                                               shared.file(std::string(kInputs[k]) + ".out")})
                << "round " << round;
        }
        for (const char* stem : kInputs) {
            const Run_Files together = Files_Of_Run(shared.path, stem);
            ASSERT_EQ(together.size(), alone[stem].size()) << "round " << round << " " << stem;
            for (const auto& [name, lines] : alone[stem]) {
                // The run-alone folder's name differs; both were replaced by the token.
                const auto it = together.find(name);
                ASSERT_NE(it, together.end()) << name;
                EXPECT_EQ(it->second, lines) << "round " << round << " " << name;
            }
        }
        EXPECT_EQ(Text_Of(shared.file("NAMES.DAT")), kUserNames) << "round " << round;
        EXPECT_EQ(Text_Of(shared.file("M_vs_EI_report_names.txt")), kUserList) << "round " << round;
    }
}

// The same input twice at once, once with decimal commas: the two runs never write into one
// another's files, so the folder holds the files of one whole run, either one.
TEST(Driver, SameInputTwiceAtOnceNeverInterleaves) {
    const std::string stem = "elastic_pile_us";
    const std::vector<std::string> modes[] = {{}, {"--comma"}};
    std::vector<Run_Files> alone;
    for (const std::vector<std::string>& mode : modes) {
        Temp_Dir own;
        Write_File(own.file(stem + ".dat"), Example_Text(stem + ".dat"));
        std::vector<std::string> args = mode;
        args.push_back(own.file(stem + ".dat"));
        ASSERT_EQ(Run_Driver(args, own).status, 0);
        alone.push_back(Files_Of_Run(own.path, stem));
    }
    ASSERT_NE(alone[0], alone[1]);
    Temp_Dir shared, scratch;
    Write_File(shared.file(stem + ".dat"), Example_Text(stem + ".dat"));
    for (int round = 1; round <= 10; ++round) {
        const pid_t a = Start_Driver({shared.file(stem + ".dat")}, scratch.file("a.txt"), scratch.file("a.err"));
        const pid_t b =
            Start_Driver({"--comma", shared.file(stem + ".dat")}, scratch.file("b.txt"), scratch.file("b.err"));
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        const int raw_a = Wait_For(a), raw_b = Wait_For(b);
        EXPECT_TRUE(WIFEXITED(raw_a) && WEXITSTATUS(raw_a) == 0) << Text_Of(scratch.file("a.err"));
        EXPECT_TRUE(WIFEXITED(raw_b) && WEXITSTATUS(raw_b) == 0) << Text_Of(scratch.file("b.err"));
        const Run_Files together = Files_Of_Run(shared.path, stem);
        EXPECT_TRUE(together == alone[0] || together == alone[1]) << "round " << round;
    }
}

// While another run holds the folder, a run waits before it touches anything there, and goes on
// once the folder is free. The kernel's lock table shows the driver waiting for the lock.
TEST(Driver, RunWaitsForTheFolder) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    Write_File(dir.file("NAMES.DAT"), kUserNames);
    const int held = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const pid_t pid = Start_Driver({dir.file("pile.dat")}, scratch.file("out"), scratch.file("err"));
    ASSERT_GT(pid, 0);
    const std::string waiting = "-> FLOCK  ADVISORY  WRITE " + std::to_string(pid) + " ";
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool waits = false;
    while (!waits && std::chrono::steady_clock::now() < give_up) {
        waits = Contains(Text_Of("/proc/locks"), waiting);
        if (!waits) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::vector<std::string> seen = Names_In(dir.path);
    const std::string names_seen = Text_Of(dir.file("NAMES.DAT"));
    flock(held, LOCK_UN);
    close(held);
    const int raw = Wait_For(pid);
    ASSERT_TRUE(waits);
    EXPECT_EQ(seen, (std::vector<std::string>{"NAMES.DAT", "pile.dat"}));
    EXPECT_EQ(names_seen, kUserNames);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Text_Of(scratch.file("err"));
    EXPECT_TRUE(File_Exists(dir.file("pile.out")));
    EXPECT_EQ(Text_Of(dir.file("NAMES.DAT")), kUserNames);
}

// The user's NAMES.DAT and name list are never moved, written or touched: the same node with the
// same bytes and times while a run is inside the engine, and after a normal run, a run that ends with
// an error, and a run that a stop signal ends. A stop signal that the driver was started with ignored
// (nohup, a background job of a script) does not end it. A run that a signal ends leaves the folder
// as it was, the earlier run's curve included; a run that ends replaces it. On the old code the
// user's files were renamed aside during every run and put back afterwards.
TEST(Driver, UserControlFilesAreNeverTouched) {
    struct Case {
        const char* what;
        int signal;  // 0: the run goes to its end
        bool ignored;
        std::string input;
    };
    const Case cases[] = {
        {"normal end", 0, false, Example_Text("elastic_pile_us.dat")},
        {"input error", 0, false, "not an input file\n"},
        {"interrupted", SIGINT, false, Example_Text("elastic_pile_us.dat")},
        {"terminated", SIGTERM, false, Example_Text("elastic_pile_us.dat")},
        // Signals whose default action ends the process, as a terminal (Ctrl-\\), a batch system
        // (CPU-time limit) or another program sends them.
        {"quit", SIGQUIT, false, Example_Text("elastic_pile_us.dat")},
        {"user signal 1", SIGUSR1, false, Example_Text("elastic_pile_us.dat")},
        {"user signal 2", SIGUSR2, false, Example_Text("elastic_pile_us.dat")},
        {"alarm", SIGALRM, false, Example_Text("elastic_pile_us.dat")},
        {"virtual timer", SIGVTALRM, false, Example_Text("elastic_pile_us.dat")},
        {"profiling timer", SIGPROF, false, Example_Text("elastic_pile_us.dat")},
        {"CPU-time limit", SIGXCPU, false, Example_Text("elastic_pile_us.dat")},
        {"hang-up under nohup", SIGHUP, true, Example_Text("elastic_pile_us.dat")},
        {"interrupt in a background job", SIGINT, true, Example_Text("elastic_pile_us.dat")},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        Write_File(dir.file("M_vs_EI_report_names.txt"), kUserList);
        Write_File(dir.file("pile.dat"), c.input);
        Write_File(dir.file("pile_mc_0009.txt"), "curve of an earlier run\n");
        const File_Identity names = Identity_Of(dir.file("NAMES.DAT"));
        const File_Identity list = Identity_Of(dir.file("M_vs_EI_report_names.txt"));
        const std::vector<std::string> before = Names_In(dir.path);
        if (c.signal == 0) {
            const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
            EXPECT_NE(run.status, -1) << c.what;
            EXPECT_FALSE(File_Exists(dir.file("pile_mc_0009.txt"))) << c.what;
        } else {
            // Held inside the engine, as it opens the first curve file: the report is being written.
            Surroundings around;
            if (c.ignored) around.ignored = {c.signal};
            Held_Run run({dir.file("pile.dat")}, "pile_mc_0001.txt", scratch, around);
            ASSERT_TRUE(run.held()) << c.what << Text_Of(scratch.file("stderr.txt"));
            EXPECT_EQ(Identity_Of(dir.file("NAMES.DAT")), names) << c.what << " during the run";
            EXPECT_EQ(Identity_Of(dir.file("M_vs_EI_report_names.txt")), list) << c.what << " during the run";
            kill(run.pid(), c.signal);
            if (c.ignored) run.Release();
            const int raw = run.Wait();
            if (c.ignored) {
                EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << c.what;
                EXPECT_FALSE(File_Exists(dir.file("pile_mc_0009.txt"))) << c.what;
                EXPECT_TRUE(File_Exists(dir.file("pile.out"))) << c.what;
            } else {
                EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == c.signal) << c.what;
                EXPECT_EQ(Names_In(dir.path), before) << c.what;
                EXPECT_EQ(Text_Of(dir.file("pile_mc_0009.txt")), "curve of an earlier run\n") << c.what;
            }
        }
        EXPECT_EQ(Identity_Of(dir.file("NAMES.DAT")), names) << c.what;
        EXPECT_EQ(Identity_Of(dir.file("M_vs_EI_report_names.txt")), list) << c.what;
        for (const std::string& name : Names_In(dir.path))
            EXPECT_EQ(name.find(".varno"), std::string::npos) << c.what << ": " << name << " left";
    }
}

// A run killed outright leaves at most its private folder; the next run in the folder removes it
// and runs. A folder of the user's that merely looks like one (it holds no control file of the
// driver's) is left alone. On the old code the killed run left the driver's NAMES.DAT and name list
// in the user's folder.
TEST(Driver, PrivateFolderOfARunKilledOutrightIsRemovedByTheNext) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    fs::create_directory(dir.file(".varno-run-mine01"));
    Write_File(dir.file(".varno-run-mine01/notes.txt"), "the user's own notes\n");
    {
        Held_Run run({dir.file("pile.dat")}, "pile_mc_0001.txt", scratch);
        ASSERT_TRUE(run.held());
        kill(run.pid(), SIGKILL);
        run.Wait();
    }
    std::vector<std::string> left = Names_In(dir.path);
    left.erase(std::remove(left.begin(), left.end(), ".varno-run-mine01"), left.end());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].rfind(".varno-run-", 0), 0u) << left[0];
    EXPECT_EQ(left[1], "pile.dat");
    const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Names_In(dir.path), (std::vector<std::string>{".varno-run-mine01", "pile.dat", "pile.msg", "pile.out",
                                                            "pile.plot", "pile_mc_0001.txt", "pile_mc_0002.txt"}));
    EXPECT_EQ(Text_Of(dir.file(".varno-run-mine01/notes.txt")), "the user's own notes\n");
}

// Entries of the user's named like a private folder that are no folder (a file, a link to a folder,
// to a file, to nothing) were not left by a run: every run leaves them as they are and says nothing
// of them. On the old code every run said each was "left by an interrupted run".
TEST(Driver, EntriesNamedLikeAPrivateFolderThatAreNoFolderAreLeftAlone) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    fs::create_directory(dir.file("notes"));
    Write_File(dir.file(".varno-run-file01"), "the user's own file\n");
    ASSERT_EQ(symlink("notes", dir.file(".varno-run-link01").c_str()), 0);
    ASSERT_EQ(symlink("pile.dat", dir.file(".varno-run-link02").c_str()), 0);
    ASSERT_EQ(symlink("nothing", dir.file(".varno-run-link03").c_str()), 0);
    const std::vector<std::string> entries = {".varno-run-file01", ".varno-run-link01", ".varno-run-link02",
                                              ".varno-run-link03"};
    std::vector<File_Identity> before;
    for (const std::string& name : entries) before.push_back(Identity_Of(dir.file(name)));
    for (int round = 1; round <= 2; ++round) {
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(run.status, 0) << "round " << round;
        EXPECT_EQ(run.err, "") << "round " << round;
    }
    for (std::size_t k = 0; k < entries.size(); ++k)
        EXPECT_EQ(Identity_Of(dir.file(entries[k])), before[k]) << entries[k];
}

// Output into a pipe whose reader is gone (varno e.dat 2>&1 | head -1 once head has ended), and a
// file-size limit below each file the driver and the engine write (the driver's name list is 35 kB):
// the writes fail and are reported; the driver is not ended by SIGPIPE or SIGXFSZ, and the user's
// NAMES.DAT stays as it was. Limits below the name list end the run before the engine runs, and the
// line on standard output says that the analysis was not run.
TEST(Driver, PipeWithoutReaderAndFileSizeLimitEndTheRunCleanly) {
    struct Case {
        const char* what;
        bool pipe;
        rlim_t file_size_limit;
        std::vector<std::string> out;  // the driver's lines; {} when they went into the pipe
        std::string err;               // a part of standard error
    };
    const std::string too_large = "M_vs_EI_report_names.txt: File too large";
    const std::string not_run = "varno: the analysis was not run; no report was written";
    const Case cases[] = {
        // The report cannot take its name (a folder stands there): said on standard error.
        {"pipe without reader", true, RLIM_INFINITY, {}, ""},
        {"file-size limit of 1 kB", false, 1000, {not_run}, too_large},
        {"file-size limit of 20 kB", false, 20000, {not_run}, too_large},
        // The name list fits, the report does not.
        {"file-size limit of 40 kB",
         false,
         40000,
         {"varno: the analysis ended due to runtime error 8 (code 208); report: <report>",
          "Problem:  The output report file pile.out", "          could not be written to its end: File too large."},
         ""},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("NAMES.DAT"), kUserNames);
        const File_Identity names = Identity_Of(dir.file("NAMES.DAT"));
        Write_File(dir.file("pile.dat"), Example_Text("drilled_shaft_us.dat"));
        if (c.pipe) fs::create_directory(dir.file("pile.out"));
        Surroundings around;
        around.file_size_limit = c.file_size_limit;
        int ends[2] = {-1, -1};
        if (c.pipe) {
            ASSERT_EQ(pipe(ends), 0);
            close(ends[0]);
            around.output = ends[1];
        }
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch, around);
        if (c.pipe) close(ends[1]);
        EXPECT_EQ(run.signal, 0) << c.what;
        EXPECT_EQ(run.status, 1) << c.what;
        std::vector<std::string> out = c.out;
        for (std::string& line : out)
            if (line.find("<report>") != std::string::npos)
                line.replace(line.find("<report>"), 8, dir.file("pile.out"));
        EXPECT_EQ(run.out, out) << c.what;
        EXPECT_TRUE(Contains(run.err, c.err)) << c.what << ": " << run.err;
        EXPECT_EQ(Identity_Of(dir.file("NAMES.DAT")), names) << c.what;
        for (const std::string& name : Names_In(dir.path))
            EXPECT_EQ(name.find(".varno"), std::string::npos) << c.what << ": " << name << " left";
    }
}

// Folders of the user's named NAMES.DAT and M_vs_EI_report_names.txt are no concern of the driver's:
// every run goes on and leaves them where they are. On the old code the first run moved them aside
// for good ("Not a directory" when it put them back) and the next refused, calling them "left from
// an interrupted run".
TEST(Driver, FoldersNamedLikeTheControlFilesStayWhereTheyAre) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    for (const char* name : {"NAMES.DAT", "M_vs_EI_report_names.txt"}) {
        fs::create_directory(dir.file(name));
        Write_File(dir.file(name) + "/kept.txt", "kept\n");
    }
    for (int round = 1; round <= 3; ++round) {
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(run.status, 0) << "round " << round << ": " << run.err;
        EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis ended normally; report: " +
                                                    dir.file("pile.out")})
            << "round " << round;
    }
    for (const char* name : {"NAMES.DAT", "M_vs_EI_report_names.txt"})
        EXPECT_EQ(Text_Of(dir.file(name) + "/kept.txt"), "kept\n") << name;
    EXPECT_EQ(Names_In(dir.path), (std::vector<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "pile.dat",
                                                            "pile.msg", "pile.out", "pile.plot", "pile_mc_0001.txt",
                                                            "pile_mc_0002.txt"}));
}

// Moment-curvature files of an earlier run of the same stem go once the run's are in place; names of
// any other shape stay.
TEST(Driver, EarlierCurveFilesOfTheStemAreRemoved) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // writes two curve files
    for (int k = 1; k <= 6; ++k) Write_File(dir.file("pile_mc_000" + std::to_string(k) + ".txt"), "earlier run\n");
    const std::vector<std::string> others = {
        "pile_mc_01.txt",    "pile_mc_00001.txt", "pile_mc_000a.txt", "pile_MC_0003.txt", "pile_mc_0003.txt.bak",
        "other_mc_0003.txt", "xpile_mc_0003.txt", "pile_mc_0007.txt.varno-earlier"};
    for (const std::string& name : others) Write_File(dir.file(name), "keep\n");
    ASSERT_EQ(Run_Driver({dir.file("pile.dat")}, scratch).status, 0);
    std::vector<std::string> expected = {"pile.dat", "pile.out",         "pile.plot",
                                         "pile.msg", "pile_mc_0001.txt", "pile_mc_0002.txt"};
    expected.insert(expected.end(), others.begin(), others.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names_In(dir.path), expected);
    EXPECT_NE(Text_Of(dir.file("pile_mc_0001.txt")), "earlier run\n");
    for (const std::string& name : others) EXPECT_EQ(Text_Of(dir.file(name)), "keep\n") << name;
}

// The end line names the report only when this run's report was put in place, and an error shows
// its "Problem:" lines below it. An output name that is a link to the input is replaced by the run's
// file, never written through; a folder under the report's name keeps the earlier outputs whole.
TEST(Driver, EndLineAndProblemLines) {
    Temp_Dir dir, scratch;
    std::string excess = Example_Text("elastic_pile_us.dat");
    // 150 kips at the head of case 1 passes the 100-inch deflection limit: runtime error 9.
    excess.replace(excess.find("1 1 20000.0 0.0 100000.0 1"), 26, "1 1 150000.0 0.0 0.0 1");
    Write_File(dir.file("excess.dat"), excess);
    Write_File(dir.file("linked.dat"), Example_Text("elastic_pile_us.dat"));
    Write_File(dir.file("linked.out"), "report of an earlier run\n");
    ASSERT_EQ(symlink("linked.dat", dir.file("linked.plot").c_str()), 0);
    Write_File(dir.file("boxed.dat"), Example_Text("elastic_pile_us.dat"));
    fs::create_directory(dir.file("boxed.out"));  // the report cannot take its name
    Write_File(dir.file("boxed.out/report"), "report of an earlier run\n");
    Write_File(dir.file("boxed_mc_0001.txt"), "curve of an earlier run\n");
    Write_File(dir.file("boxed_mc_0003.txt"), "curve of an earlier run\n");
    // Bars of 40 in on a 36 in shaft: runtime error 39, whose block goes to the report only, in capitals.
    std::string thick = Example_Text("drilled_shaft_us.dat");
    thick.replace(thick.find("1\n1.128\n"), 8, "1\n40.0\n");
    Write_File(dir.file("thick.dat"), thick);

    const Driver_Run failed = Run_Driver({dir.file("excess.dat")}, scratch);
    EXPECT_EQ(failed.status, 1);
    ASSERT_EQ(failed.out.size(), 6u);
    EXPECT_EQ(failed.out[0],
              "varno: the analysis ended due to runtime error 9 (code 209); report: " + dir.file("excess.out"));
    // The run-message copy of the block of runtime error 9.
    EXPECT_EQ(failed.out[1], "Problem:  The computed deflection is larger than the specified excess deflection limit.");
    EXPECT_EQ(failed.out[2], "          It occurred in load case 1, at iteration 11.");
    EXPECT_EQ(failed.out[3].substr(0, 54), "          The computed deflection of the pile head is ");
    EXPECT_EQ(failed.out[4].substr(0, 54), "          The specified excess deflection limit is    ");
    EXPECT_EQ(failed.out[5], "          This error may be due to overloading the pile or bad input data.");

    const Driver_Run linked = Run_Driver({dir.file("linked.dat")}, scratch);
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_EQ(linked.out, std::vector<std::string>{"varno: the analysis ended normally; report: " +
                                                   dir.file("linked.out")});
    EXPECT_EQ(Text_Of(dir.file("linked.dat")), Example_Text("elastic_pile_us.dat"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file("linked.plot"))));

    const Driver_Run boxed = Run_Driver({dir.file("boxed.dat")}, scratch);
    EXPECT_EQ(boxed.status, 1);
    EXPECT_EQ(boxed.out, std::vector<std::string>{"varno: the analysis ended normally; no report was written"});
    EXPECT_TRUE(Contains(boxed.err, "varno: cannot put the run's boxed.out in place as " + dir.file("boxed.out") +
                                        ": Is a directory; no output of the run was put in place"))
        << boxed.err;
    // No output of the run was put in place: the earlier run's curves stay with its report.
    EXPECT_EQ(Text_Of(dir.file("boxed.out/report")), "report of an earlier run\n");
    EXPECT_EQ(Text_Of(dir.file("boxed_mc_0001.txt")), "curve of an earlier run\n");
    EXPECT_EQ(Text_Of(dir.file("boxed_mc_0003.txt")), "curve of an earlier run\n");
    EXPECT_FALSE(File_Exists(dir.file("boxed.plot")));

    const Driver_Run thick_bars = Run_Driver({dir.file("thick.dat")}, scratch);
    EXPECT_EQ(thick_bars.status, 1);
    EXPECT_EQ(thick_bars.out,
              (std::vector<std::string>{
                  "varno: the analysis ended due to runtime error 39 (code 239); report: " + dir.file("thick.out"),
                  "Problem:  Input rebar diameter is greater than pile diameter.",
                  "          (line 52 of the input data file)."}));
}

// Error blocks that name no "Problem:" line (the convergence tolerance's input errors 65 to 68,
// runtime error 10) are shown by their first paragraph below the end line. On the old code the end
// line stood alone.
TEST(Driver, BlocksWithoutAProblemLineShowTheirFirstParagraph) {
    // The text with the value on the line after `key` replaced by `value`.
    const auto with = [](std::string text, const std::string& key, const std::string& value) {
        const std::size_t start = text.find(key + "\n") + key.size() + 1;
        text.replace(start, text.find('\n', start) - start, value);
        return text;
    };
    const std::string us = Example_Text("elastic_pile_us.dat"), si = Example_Text("elastic_pile_si.dat");
    // 100 kips at the head, still creeping after 30 passes against a tolerance of 1e-10 in.
    std::string creeping = with(with(us, "IterationsLimit", "30"), "ConvergenceTolerance", "1.0E-10");
    creeping.replace(creeping.find("1 1 20000.0 0.0 100000.0 1"), 26, "1 1 100000.0 0.0 0.0 1");
    const std::string on_line_27 = "          (line 27 of the input data file).";
    const std::string us_advice = "The recommended value for convergence tolerance is 0.00001 inches.";
    const std::string si_advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
    struct Case {
        std::string input;
        std::string error;             // how the end line says the run ended
        std::vector<std::string> out;  // below the end line
    };
    const Case cases[] = {
        {with(us, "ConvergenceTolerance", "1.0E-22"),
         "input error 65 (code 165)",
         {"Input value for convergence tolerance is too small (less than 1E-20 inches).", on_line_27, us_advice}},
        {with(us, "ConvergenceTolerance", "0.5"),
         "input error 66 (code 166)",
         {"Input value for convergence tolerance is too large (more than 0.1 inches).", on_line_27, us_advice}},
        {with(si, "ConvergenceTolerance", "1.0E-23"),
         "input error 67 (code 167)",
         {"Input value for convergence tolerance is too small (less than 2.54E-22 meters).", on_line_27, si_advice}},
        {with(si, "ConvergenceTolerance", "0.01"),
         "input error 68 (code 168)",
         {"Input value of convergence tolerance too large (more than 2.54E-3 meters).", on_line_27, si_advice}},
        // Runtime error 10's block goes to the report only.
        {creeping,
         "runtime error 10 (code 210)",
         {"The analysis failed to converge within the limit of 30 iterations."}},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), c.input);
        const Driver_Run run = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(run.status, 1) << c.error;
        ASSERT_FALSE(run.out.empty()) << c.error;
        EXPECT_EQ(run.out[0], "varno: the analysis ended due to " + c.error + "; report: " + dir.file("pile.out"));
        EXPECT_EQ(std::vector<std::string>(run.out.begin() + 1, run.out.end()), c.out) << c.error;
    }
}

// Two inputs of one stem write the same outputs: a run that replaces the outputs another input
// wrote says which input that was (the report's header names its input), in the narrow layout of
// the report too (once the driver knew only the wide layout's label).
TEST(Driver, OutputsOfAnotherInputOfTheStemAreNamedWhenReplaced) {
    for (bool narrow : {false, true}) {
        Temp_Dir dir, scratch;
        std::string input = Example_Text("elastic_pile_us.dat");
        if (narrow) input.replace(input.find("PrintNarrowReport NO"), 20, "PrintNarrowReport YES");
        Write_File(dir.file("pile.dat"), input);
        Write_File(dir.file("pile.inp"), input);
        const std::string ended = "varno: the analysis ended normally; report: " + dir.file("pile.out");
        const std::pair<const char*, std::string> runs[] = {
            {"pile.dat", ended},
            {"pile.inp", ended + " (replaces the outputs of an earlier run of pile.dat)"},
            {"pile.inp", ended},
            {"pile.dat", ended + " (replaces the outputs of an earlier run of pile.inp)"},
        };
        for (const auto& [name, line] : runs) {
            const Driver_Run run = Run_Driver({dir.file(name)}, scratch);
            EXPECT_EQ(run.status, 0) << name << run.err;
            EXPECT_EQ(run.out, std::vector<std::string>{line}) << name << (narrow ? " narrow" : " wide");
        }
    }
}

// The report's file list names the run's own files exactly: a stem that ends in a blank or holds a
// backslash keeps it, and a name the narrow layout wraps is read back whole, so a rerun of the same
// input replaces nobody else's outputs. On the old code the list named "trail.dat" and "b.dat",
// and every rerun said it replaced "an earlier run of trail.dat" (of "b.dat", of the first 80
// characters of the long name).
TEST(Driver, TheReportNamesTheRunsOwnFilesExactly) {
    const std::string long_stem = std::string(70, 'l') + " " + std::string(29, 'm');
    for (bool narrow : {false, true}) {
        for (const std::string& stem : {std::string("trail "), std::string("x\\b"), long_stem}) {
            Temp_Dir dir, scratch;
            std::string input = Example_Text("elastic_pile_us.dat");
            if (narrow) input.replace(input.find("PrintNarrowReport NO"), 20, "PrintNarrowReport YES");
            Write_File(dir.file(stem + ".dat"), input);
            const std::string what = "\"" + stem + "\"" + (narrow ? " narrow" : " wide");
            for (int round = 1; round <= 2; ++round) {
                const Driver_Run run = Run_Driver({dir.file(stem + ".dat")}, scratch);
                EXPECT_EQ(run.status, 0) << what << run.err;
                EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis ended normally; report: " +
                                                            dir.file(stem + ".out")})
                    << what << " round " << round;
            }
            const std::vector<std::string> report = Read_Lines(dir.file(stem + ".out"));
            const std::vector<std::string> messages = Read_Lines(dir.file(stem + ".msg"));
            for (const char* ext : {".dat", ".out", ".plot", ".msg"}) {
                const std::string name = stem + ext;
                std::string shown = name;  // the narrow layout: lines of 80, the last one padded
                if (narrow) shown.resize((name.size() + 79) / 80 * 80, ' ');
                std::vector<std::string> lines;
                for (std::size_t at = 0; at < shown.size(); at += 80) lines.push_back(shown.substr(at, 80));
                if (!narrow) lines = {name};
                EXPECT_NE(std::search(report.begin(), report.end(), lines.begin(), lines.end()), report.end())
                    << what << ": " << name;
                EXPECT_NE(std::find(messages.begin(), messages.end(), name), messages.end()) << what << ": " << name;
            }
        }
    }
}

// "--" ends the options, so an input whose name starts with "-" can be named.
TEST(Driver, DoubleDashEndsTheOptions) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("-pile.dat"), Example_Text("elastic_pile_us.dat"));
    Cwd_Guard cwd(dir.path);  // the driver starts in the test's folder
    const Driver_Run refused = Run_Driver({"-pile.dat"}, scratch);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("varno: unknown option -pile.dat\n", 0), 0u) << refused.err;
    const Driver_Run run = Run_Driver({"--", "-pile.dat"}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              std::vector<std::string>{"varno: the analysis ended normally; report: " + dir.file("-pile.out")});
}

// Inputs the driver refuses before it touches the folder.
TEST(Driver, RefusedInputs) {
    struct Case {
        std::string name;  // below the folder
        bool folder;       // a folder of that name rather than a file
        int status;
        std::string message;
    };
    const std::string rename = "has the name of a file that a run writes; rename it";
    const Case cases[] = {
        {"cases", true, 2, "cases is not a regular file"},
        {"pile.out", false, 2, "the input file pile.out " + rename + " (for example to pile.dat)"},
        {"pile.plot", false, 2, "the input file pile.plot " + rename},
        {"pile.msg", false, 2, "the input file pile.msg " + rename},
        {"pile_mc_0001.txt", false, 2, "the input file pile_mc_0001.txt " + rename},
        {"pile.dat ", false, 2, "input file name holds a line break or ends in a blank"},
        {"pile\n.dat", false, 2, "input file name holds a line break or ends in a blank"},
        // Its moment-curvature file names would pass the 255 characters of a file name.
        {std::string(244, 'p') + ".dat", false, 2, "input file name is too long: its moment-curvature files"},
        // "../" and the name fill a line of the driver's NAMES.DAT.
        {std::string(250, 'p') + ".dat", false, 2, "input file name is longer than 253 characters"},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        if (c.folder)
            fs::create_directory(dir.file(c.name));
        else
            Write_File(dir.file(c.name), Example_Text("elastic_pile_us.dat"));
        const Driver_Run run = Run_Driver({dir.file(c.name)}, scratch);
        EXPECT_EQ(run.status, c.status) << c.name;
        const std::string message = c.folder ? dir.file(c.name) + " is not a regular file" : c.message;
        EXPECT_EQ(run.err.rfind("varno: " + message, 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty()) << c.name;
        // Nothing was written beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1) << c.name;
    }
}

// A folder deeper than 256 characters: the report's file list still names the folder and all
// four files.
TEST(Driver, DeepFolderReportNamesItsFiles) {
    Temp_Dir top, scratch;
    std::string folder = top.path;
    while (folder.size() <= 400) {
        folder += "/" + std::string(50, 'f');
        fs::create_directory(folder);
    }
    Write_File(folder + "/pile.dat", Example_Text("elastic_pile_us.dat"));
    const Driver_Run run = Run_Driver({folder + "/pile.dat"}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> report = Read_Lines(folder + "/pile.out");
    const auto at = std::find(report.begin(), report.end(), "Path to file locations:");
    ASSERT_NE(at, report.end());
    const std::vector<std::string> block(at, std::min(report.end(), at + 14));
    EXPECT_EQ(block, (std::vector<std::string>{
                         "Path to file locations:", folder + "/", "", "Name of input data file:      ", "pile.dat", "",
                         "Name of output report file:   ", "pile.out", "", "Name of plot output file:     ",
                         "pile.plot", "", "Name of runtime message file: ", "pile.msg"}));
}

// A folder deeper than the platform's path limit: no file of the run could be opened by its path,
// so the driver says so and runs nothing; its line on standard output says that the analysis was
// not run.
TEST(Driver, FolderBeyondThePathLimitIsRefused) {
    Temp_Dir top, scratch;
    const std::string level(200, 'g');
    std::string folder = top.path;
    int depth = 0;
    {
        // Made one level at a time from inside, as no call takes the whole path.
        Cwd_Guard cwd(top.path);
        while (folder.size() <= 4200) {
            fs::create_directory(level);
            fs::current_path(level);
            folder += "/" + level;
            ++depth;
        }
        Write_File("pile.dat", Example_Text("elastic_pile_us.dat"));
    }
    const Driver_Run run = Run_Driver({folder + "/pile.dat"}, scratch);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "is too long: with the run's file names it must stay within 4095 characters"))
        << run.err;
    EXPECT_EQ(run.out, std::vector<std::string>{"varno: the analysis was not run; no report was written"});
    // Removed from the bottom up, each step by a short relative name.
    Cwd_Guard cwd(top.path);
    for (int k = 0; k < depth; ++k) fs::current_path(level);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    fs::remove("pile.dat");
    for (int k = 0; k < depth; ++k) {
        fs::current_path("..");
        fs::remove(level);
    }
}

}  // namespace
