// What a run leaves in the input's folder when it is killed or its clean-up fails, and what the next
// runs make of it: the record of a publishing is only ever finished over the outputs it was written
// for, and a private folder of the driver's is known as such until it is gone. Each run is stopped or
// failed at a chosen call by the failure shim (tests/engine/fail_shim.cc).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "testkit/driver_run.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;
namespace fs = std::filesystem;

namespace {

const std::string kPrivatePrefix = ".varno-run-";

// The stem's outputs of an earlier run, written by hand: six curves, more than the runs below write,
// so that a record lists curves to remove.
void Write_Six_Earlier_Outputs(const Temp_Dir& dir) {
    for (const char* name : {"pile.out", "pile.plot", "pile.msg"}) Write_File(dir.file(name), "earlier output\n");
    for (int k = 1; k <= 6; ++k) Write_File(dir.file("pile_mc_000" + std::to_string(k) + ".txt"), "earlier curve\n");
}

// The texts of the stem's outputs in the folder, by name.
std::vector<std::pair<std::string, std::string>> Stem_Outputs(const Temp_Dir& dir) {
    std::vector<std::pair<std::string, std::string>> outputs;
    for (const std::string& name : Names_In(dir.path)) {
        const bool input = name == "pile.dat" || name == "pile.inp";
        if (!input && (name.rfind("pile.", 0) == 0 || name.rfind("pile_mc_", 0) == 0))
            outputs.emplace_back(name, Text_Of(dir.file(name)));
    }
    return outputs;
}

std::vector<std::string> Private_Folders_In(const Temp_Dir& dir) {
    std::vector<std::string> found;
    for (const std::string& name : Names_In(dir.path))
        if (name.rfind(kPrivatePrefix, 0) == 0) found.push_back(name);
    return found;
}

// The folder holds exactly the outputs a run of the elastic pile example writes (as in `reference`,
// where that run stood alone), and none of the earlier ones.
void Expect_Outputs_Of_Reference(const Temp_Dir& dir, const Temp_Dir& reference, const std::string& what) {
    std::vector<std::string> names;
    for (const auto& [name, text] : Stem_Outputs(dir)) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"pile.msg", "pile.out", "pile.plot", "pile_mc_0001.txt",
                                               "pile_mc_0002.txt"}))
        << what;
    for (const char* name : {"pile.plot", "pile_mc_0001.txt", "pile_mc_0002.txt"})
        EXPECT_EQ(Text_Of(dir.file(name)), Text_Of(reference.file(name))) << what << ": " << name;
    // The report and the run messages differ from the reference's only in their date and time.
    for (const char* name : {"pile.out", "pile.msg"}) {
        EXPECT_EQ(Text_Of(dir.file(name)).size(), Text_Of(reference.file(name)).size()) << what << ": " << name;
        EXPECT_TRUE(Contains(Text_Of(dir.file(name)), "pile.dat")) << what << ": " << name;
    }
}

// A run of pile.dat (the elastic pile example) killed after the third rename of its publishing: its
// record is made and its report and plot file are in place, its run messages and curves are not,
// and the earlier curves 3 to 6 stand.
void Kill_While_Publishing(const Temp_Dir& dir, const Temp_Dir& scratch) {
    const Driver_Run killed = Run_Driver({dir.file("pile.dat")}, scratch,
                                         With_Shim({"VARNO_FAIL_CALL=renameat", "VARNO_KILL_AFTER=3"}));
    ASSERT_EQ(killed.signal, SIGKILL) << killed.err;
    ASSERT_EQ(Private_Folders_In(dir).size(), 1u);
}

// A folder where a run of pile.dat was killed while publishing, with pile.inp (the drilled shaft
// example, another input of the stem) and other.dat beside it, and a reference folder where the same
// run of pile.dat ended.
struct Interrupted_Publishing {
    Temp_Dir dir, reference, scratch;
    std::string killed_folder;  // the private folder the killed run left, by its full path

    Interrupted_Publishing() {
        for (const Temp_Dir* d : {&dir, &reference}) {
            Write_File(d->file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // two curves
            Write_Six_Earlier_Outputs(*d);
        }
        Write_File(dir.file("pile.inp"), Example_Text("drilled_shaft_us.dat"));
        Write_File(dir.file("other.dat"), Example_Text("elastic_pile_us.dat"));
        EXPECT_EQ(Run_Driver({reference.file("pile.dat")}, scratch).status, 0);
        Kill_While_Publishing(dir, scratch);
        const std::vector<std::string> left = Private_Folders_In(dir);
        if (!left.empty()) killed_folder = dir.file(left[0]);
    }

    // A run of other.dat, another stem, with no failure: it finishes the killed run's publishing.
    void Expect_Finished_By_The_Next_Run(const std::string& what) {
        const Driver_Run next = Run_Driver({dir.file("other.dat")}, scratch);
        EXPECT_EQ(next.status, 0) << what << ": " << next.err;
        EXPECT_TRUE(Contains(next.err, "varno: finished putting in place the outputs of an interrupted run, held in " +
                                           killed_folder + "\n"))
            << what << ": " << next.err;
        Expect_Outputs_Of_Reference(dir, reference, what);
        EXPECT_EQ(Private_Folders_In(dir), std::vector<std::string>{}) << what;
    }
};

// Whose outputs of the stem the folder holds: exactly those of the run in `a` or in `b` (folders
// where each ran alone over the same earlier outputs), or a mix.
enum class Held { A, B, Mix };

Held Outputs_Held(const Temp_Dir& dir, const Temp_Dir& a, const Temp_Dir& b) {
    const auto outputs = Stem_Outputs(dir);
    for (const Temp_Dir* reference : {&a, &b}) {
        const auto expected = Stem_Outputs(*reference);
        bool same = outputs.size() == expected.size();
        for (std::size_t k = 0; same && k < outputs.size(); ++k) {
            const auto& [name, text] = outputs[k];
            // The report and the run messages differ only in their date and time lines.
            const bool dated = name == "pile.out" || name == "pile.msg";
            same = name == expected[k].first &&
                   (dated ? text.size() == expected[k].second.size() : text == expected[k].second);
        }
        if (same) return reference == &a ? Held::A : Held::B;
    }
    return Held::Mix;
}

}  // namespace

// A run that cannot finish the publishing a killed run began (a rename fails once), or cannot remove
// its record once it has finished it, puts none of its own outputs in place: it says so, names the
// folder and the way out, and ends with status 1. The next run without the failure then finishes the
// killed run's publishing over the very outputs its record was written for. On the old code the
// second run (the drilled shaft, pile.inp) put its outputs in place and ended with status 0. After a
// failed rename the third run then finished the killed run's record over them, and the folder held
// the drilled shaft's report beside the elastic pile's plot file and curves; after a failed removal
// the record stood alone and the drilled shaft's outputs stayed.
TEST(Left_Over_Folders, ARecordThatCannotBeFinishedStopsTheRunsThatFollowIt) {
    struct Case {
        const char* what;
        std::vector<std::string> settings;
        std::string said;  // <private> stands for the killed run's private folder
        bool finished;     // the blocked run finished the publishing before it stopped
    };
    const std::string eio = std::string(": ") + std::strerror(EIO);
    const Case cases[] = {
        {"a rename fails",
         {"VARNO_FAIL_CALL=renameat", "VARNO_FAIL_NTH=1"},
         "varno: cannot finish putting in place the outputs of an interrupted run, held in <private>" + eio,
         false},
        {"the record cannot be removed",
         {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=publishing", "VARNO_FAIL_NTH=1"},
         "varno: finished putting in place the outputs of an interrupted run, but cannot remove its record "
         "<private>/publishing" + eio,
         true},
    };
    for (const Case& c : cases) {
        Interrupted_Publishing folder;
        ASSERT_FALSE(folder.killed_folder.empty()) << c.what;
        const auto before = Stem_Outputs(folder.dir);
        const Driver_Run blocked = Run_Driver({folder.dir.file("pile.inp")}, folder.scratch, With_Shim(c.settings));
        EXPECT_EQ(blocked.status, 1) << c.what << ": " << blocked.err;
        std::string said = c.said;
        said.replace(said.find("<private>"), 9, folder.killed_folder);
        EXPECT_TRUE(Contains(blocked.err, said + "; no run puts its outputs in place in " + folder.dir.path +
                                              " while it stands, and this one did not run: mend the cause and run "
                                              "varno in " +
                                              folder.dir.path + " again, which finishes it first, or remove " +
                                              folder.killed_folder))
            << c.what << ": " << blocked.err;
        if (c.finished) {
            Expect_Outputs_Of_Reference(folder.dir, folder.reference, c.what);
        } else {
            EXPECT_EQ(Stem_Outputs(folder.dir), before) << c.what;
        }
        EXPECT_EQ(Private_Folders_In(folder.dir).size(), 1u) << c.what;
        folder.Expect_Finished_By_The_Next_Run(c.what);
    }
}

// A run that finishes an interrupted run's publishing and then replaces those outputs names the
// input of the report it replaced: the interrupted run's, which it put in place itself. On the old
// code the note named the input of the report that stood before (old.dat).
TEST(Left_Over_Folders, TheNoteNamesTheInputOfTheReportReplaced) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    Write_File(dir.file("pile.inp"), Example_Text("drilled_shaft_us.dat"));
    Write_File(dir.file("pile.out"), "Name of input data file:\nold.dat\n\n");
    // Killed once its record is made, before any output moves.
    const Driver_Run killed = Run_Driver({dir.file("pile.dat")}, scratch,
                                         With_Shim({"VARNO_FAIL_CALL=renameat", "VARNO_KILL_AFTER=1"}));
    ASSERT_EQ(killed.signal, SIGKILL) << killed.err;
    const Driver_Run next = Run_Driver({dir.file("pile.inp")}, scratch);
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out, std::vector<std::string>{"varno: the analysis ended normally; report: " + dir.file("pile.out") +
                                                 " (replaces the outputs of an earlier run of pile.dat)"});
}

// Every call of each kind that a run makes while it takes up the record of a killed run (and then
// runs), failed once and failed from that call on: whatever fails, once the next run without a
// failure has ended, the folder holds the killed run's outputs whole or the failed run's whole (a mix
// only where the failed run said which of its outputs were not put in place), and no private
// folder. Renames and removals also fail for good, as on a file system turned read-only. On the old code a failed rename of the killed run's record let the failed run publish, and
// the next run finished the old record over its outputs.
TEST(Left_Over_Folders, EveryFailedCallWhileTakingUpARecordLeavesOneRunsOutputs) {
    Temp_Dir reference_a, reference_b, scratch;
    for (const Temp_Dir* d : {&reference_a, &reference_b}) Write_Six_Earlier_Outputs(*d);
    Write_File(reference_a.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
    Write_File(reference_b.file("pile.inp"), Example_Text("drilled_shaft_us.dat"));
    ASSERT_EQ(Run_Driver({reference_a.file("pile.dat")}, scratch).status, 0);
    ASSERT_EQ(Run_Driver({reference_b.file("pile.inp")}, scratch).status, 0);
    const auto prepare = [](const Temp_Dir& dir, const Temp_Dir& scratch_dir) {
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        Write_File(dir.file("pile.inp"), Example_Text("drilled_shaft_us.dat"));
        Write_File(dir.file("other.dat"), Example_Text("elastic_pile_us.dat"));
        Write_Six_Earlier_Outputs(dir);
        Kill_While_Publishing(dir, scratch_dir);
    };
    struct Kind {
        const char* call;
        std::vector<long> times;
    };
    const Kind kinds[] = {
        {"renameat", {1, 1000000}}, {"unlinkat", {1, 1000000}}, {"openat", {1}}, {"fstatat", {1}}, {"read", {1}}};
    for (const Kind& kind : kinds) {
        Temp_Dir counting;
        prepare(counting, scratch);
        std::vector<std::string> settings = {std::string("VARNO_FAIL_CALL=") + kind.call,
                                             "VARNO_FAIL_TALLY=" + scratch.file("tally")};
        Run_Driver({counting.file("pile.inp")}, scratch, With_Shim(settings));
        const long calls = std::strtol(Text_Of(scratch.file("tally")).c_str(), nullptr, 10);
        ASSERT_GT(calls, 0) << kind.call;
        for (long times : kind.times) {
            for (long k = 1; k <= calls; ++k) {
                Temp_Dir dir;
                prepare(dir, scratch);
                const std::string what = std::string(kind.call) + " " + std::to_string(k) + " of " +
                                         std::to_string(calls) + (times > 1 ? " and on" : "");
                const Driver_Run failed = Run_Driver(
                    {dir.file("pile.inp")}, scratch,
                    With_Shim({std::string("VARNO_FAIL_CALL=") + kind.call, "VARNO_FAIL_NTH=" + std::to_string(k),
                               "VARNO_FAIL_TIMES=" + std::to_string(times)}));
                EXPECT_EQ(failed.signal, 0) << what;
                const Driver_Run next = Run_Driver({dir.file("other.dat")}, scratch);
                EXPECT_EQ(next.status, 0) << what << ": " << next.err;
                EXPECT_EQ(Private_Folders_In(dir), std::vector<std::string>{}) << what;
                if (Outputs_Held(dir, reference_a, reference_b) == Held::Mix) {
                    EXPECT_TRUE(Contains(failed.err, "not put in place") ||
                                Contains(failed.err, "cannot remove the moment-curvature"))
                        << what << ": a mix without a word: " << failed.err;
                }
            }
        }
    }
}

// Two users share a folder (mode 777). A run of the other user cannot look into the private folder
// that a killed run of this user left (mode 700): it may hold a record, so the run puts nothing in
// place, names the folder, its owner and the way out, and ends with status 1. The owner's next run
// then finishes the publishing. On the old code the other user's run said only "cannot remove ...:
// Permission denied" and put its outputs in place, and the owner's next run finished the killed
// run's record over them.
TEST(Left_Over_Folders, AFolderOfAnotherUserThatCannotBeLookedIntoStopsTheRun) {
    if (geteuid() != 0) GTEST_SKIP() << "playing a second user takes a run as root";
    constexpr int kOtherUser = 65534;
    Interrupted_Publishing folder;
    ASSERT_FALSE(folder.killed_folder.empty());
    ASSERT_EQ(chmod(folder.dir.path.c_str(), 0777), 0);
    for (const char* input : {"pile.inp", "other.dat"}) chmod(folder.dir.file(input).c_str(), 0644);
    const auto before = Stem_Outputs(folder.dir);
    Surroundings other;
    other.user = kOtherUser;
    const Driver_Run blocked = Run_Driver({folder.dir.file("pile.inp")}, folder.scratch, other);
    EXPECT_EQ(blocked.status, 1) << blocked.err;
    EXPECT_TRUE(Contains(blocked.err, "varno: cannot look into " + folder.killed_folder +
                                          ", a private folder that an earlier run left and that may hold the record "
                                          "of outputs not all put in place: " +
                                          std::strerror(EACCES) + "; no run puts its outputs in place in " +
                                          folder.dir.path + " while it stands, and this one did not run: it belongs "
                                                            "to the user root: run varno in " +
                                          folder.dir.path + " as root, which finishes it or removes it, or ask root "
                                                            "to remove " +
                                          folder.killed_folder))
        << blocked.err;
    EXPECT_EQ(Stem_Outputs(folder.dir), before);
    folder.Expect_Finished_By_The_Next_Run("after the other user's run");
}

// A private folder that the earlier version of the driver left while publishing has no mark: its
// NAMES.DAT, ending in the driver's line, tells it from a folder of the user's. When that file cannot
// be opened or looked up (a failing disk), the folder may hold a record, so the run puts nothing in
// place, as for a folder it cannot look into; the next run without the failure finishes the record
// over the outputs it was written for. On the old code the failed look-up made the folder someone
// else's: the run put the drilled shaft's outputs in place with status 0, and the next run finished
// the old record over them.
TEST(Left_Over_Folders, AnEarlierDriversFolderThatCannotBeReadStopsTheRun) {
    struct Case {
        const char* what;
        std::vector<std::string> settings;
        int error;
    };
    const Case cases[] = {
        {"its NAMES.DAT cannot be opened", {"VARNO_FAIL_CALL=openat", "VARNO_FAIL_FILE=NAMES.DAT"}, EIO},
        {"its NAMES.DAT cannot be opened, no memory",
         {"VARNO_FAIL_CALL=openat", "VARNO_FAIL_FILE=NAMES.DAT", "VARNO_FAIL_ERRNO=" + std::to_string(ENOMEM)},
         ENOMEM},
        {"its NAMES.DAT cannot be looked up", {"VARNO_FAIL_CALL=fstat", "VARNO_FAIL_FILE=NAMES.DAT"}, EIO},
    };
    for (const Case& c : cases) {
        Interrupted_Publishing folder;
        ASSERT_FALSE(folder.killed_folder.empty()) << c.what;
        // The earlier driver made no mark.
        ASSERT_EQ(unlink((folder.killed_folder + "/made-by-the-varno-driver").c_str()), 0) << c.what;
        const auto before = Stem_Outputs(folder.dir);
        std::vector<std::string> settings = c.settings;
        settings.push_back("VARNO_FAIL_NTH=1");
        const Driver_Run blocked = Run_Driver({folder.dir.file("pile.inp")}, folder.scratch, With_Shim(settings));
        EXPECT_EQ(blocked.status, 1) << c.what << ": " << blocked.err;
        EXPECT_TRUE(Contains(blocked.err, "varno: cannot look into " + folder.killed_folder +
                                              ", a private folder that an earlier run left and that may hold the "
                                              "record of outputs not all put in place: " +
                                              std::strerror(c.error) + "; no run puts its outputs in place in " +
                                              folder.dir.path))
            << c.what << ": " << blocked.err;
        EXPECT_EQ(Stem_Outputs(folder.dir), before) << c.what;
        folder.Expect_Finished_By_The_Next_Run(c.what);
    }
}

// A run whose publishing is complete but whose record cannot be removed (EIO once) does not end as a
// success, and its record is gone before the next run puts anything in place: a later run of six
// curves keeps them all through a third run. On the old code the first run's record stood alone in
// its private folder, which the later runs no longer knew as the driver's and left in place for good.
TEST(Left_Over_Folders, ARecordThatCannotBeRemovedIsGoneBeforeTheNextRunPublishes) {
    Temp_Dir dir, scratch;
    Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));  // two curves
    Write_File(dir.file("pile.inp"), Example_Text("lrfd_pile_us.dat"));     // six curves
    Write_File(dir.file("other.dat"), Example_Text("elastic_pile_us.dat"));
    Write_Six_Earlier_Outputs(dir);
    const Driver_Run first = Run_Driver(
        {dir.file("pile.dat")}, scratch,
        With_Shim({"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=publishing", "VARNO_FAIL_NTH=1"}));
    EXPECT_EQ(first.status, 1);
    EXPECT_TRUE(Contains(first.err, ": its record of this run's putting outputs in place could not be removed: " +
                                        std::string(std::strerror(EIO))))
        << first.err;
    const Driver_Run second = Run_Driver({dir.file("pile.inp")}, scratch);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Private_Folders_In(dir), std::vector<std::string>{});
    const auto six_curves = Stem_Outputs(dir);
    ASSERT_EQ(six_curves.size(), 9u);
    EXPECT_TRUE(Contains(Text_Of(dir.file("pile.out")), "pile.inp"));
    const Driver_Run third = Run_Driver({dir.file("other.dat")}, scratch);
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.err, "");
    EXPECT_EQ(Stem_Outputs(dir), six_curves);
}

// A run killed at any point of its private folder's life, or whose clean-up failed at one of its
// files, leaves a folder that the next run knows as the driver's and removes, whatever it then
// holds: an empty folder, a control file made and not yet written, files left after the control files
// went. The user's folders named like a private folder stay as they are: one with notes, one holding
// a file named like a control file of the driver's. On the old code a NAMES.DAT
// made but not written, or a clean-up that failed after the driver's NAMES.DAT was removed, left a
// folder that every later run took for someone else's and left in place, without a word.
TEST(Left_Over_Folders, AFolderLeftAtAnyPointIsRemovedByTheNextRun) {
    struct Case {
        const char* what;
        std::vector<std::string> settings;
        bool killed;  // else the run ends with its clean-up failed
    };
    const std::string mark = "made-by-the-varno-driver";
    const Case cases[] = {
        {"killed before its mark", {"VARNO_FAIL_CALL=openat", "VARNO_FAIL_FILE=" + mark, "VARNO_KILL_BEFORE=1"}, true},
        {"killed between making NAMES.DAT and writing it",
         {"VARNO_FAIL_CALL=write", "VARNO_FAIL_FILE=NAMES.DAT", "VARNO_KILL_BEFORE=1"},
         true},
        {"killed between making the name list and writing it",
         {"VARNO_FAIL_CALL=write", "VARNO_FAIL_FILE=M_vs_EI_report_names.txt", "VARNO_KILL_BEFORE=1"},
         true},
        {"killed while removing its files",
         {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=M_vs_EI_report_names.txt", "VARNO_KILL_BEFORE=1"},
         true},
        {"killed before removing its mark", {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=" + mark, "VARNO_KILL_BEFORE=1"},
         true},
        {"clean-up failed at the name list",
         {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=M_vs_EI_report_names.txt", "VARNO_FAIL_NTH=1"},
         false},
        {"clean-up failed at NAMES.DAT", {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=NAMES.DAT", "VARNO_FAIL_NTH=1"},
         false},
        {"clean-up failed at the mark", {"VARNO_FAIL_CALL=unlinkat", "VARNO_FAIL_FILE=" + mark, "VARNO_FAIL_NTH=1"},
         false},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        fs::create_directory(dir.file(".varno-run-mine01"));
        Write_File(dir.file(".varno-run-mine01/notes.txt"), "the user's own notes\n");
        fs::create_directory(dir.file(".varno-run-mine02"));
        Write_File(dir.file(".varno-run-mine02/NAMES.DAT"), "the user's own names\n");
        const Driver_Run first = Run_Driver({dir.file("pile.dat")}, scratch, With_Shim(c.settings));
        if (c.killed) {
            EXPECT_EQ(first.signal, SIGKILL) << c.what << ": " << first.err;
        } else {
            EXPECT_EQ(first.status, 1) << c.what;
            EXPECT_TRUE(Contains(first.err, "varno: cannot remove the run's private folder " + dir.file(kPrivatePrefix)))
                << c.what << ": " << first.err;
        }
        EXPECT_EQ(Private_Folders_In(dir).size(), 3u) << c.what;
        const Driver_Run next = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(next.status, 0) << c.what << ": " << next.err;
        EXPECT_EQ(next.err, "") << c.what;
        EXPECT_EQ(Names_In(dir.path),
                  (std::vector<std::string>{".varno-run-mine01", ".varno-run-mine02", "pile.dat", "pile.msg", "pile.out",
                                            "pile.plot", "pile_mc_0001.txt", "pile_mc_0002.txt"}))
            << c.what;
        EXPECT_EQ(Names_In(dir.file(".varno-run-mine01")), std::vector<std::string>{"notes.txt"}) << c.what;
        EXPECT_EQ(Text_Of(dir.file(".varno-run-mine01/notes.txt")), "the user's own notes\n") << c.what;
        EXPECT_EQ(Names_In(dir.file(".varno-run-mine02")), std::vector<std::string>{"NAMES.DAT"}) << c.what;
        EXPECT_EQ(Text_Of(dir.file(".varno-run-mine02/NAMES.DAT")), "the user's own names\n") << c.what;
    }
}

// Another process (an indexer, a sync tool) drops a file into a live private folder: while the run
// removes its files at the end, or while the engine runs and a stop signal then ends the run. The
// folder still goes, with the dropped file: at once when the run ends, else with the next run. On the
// old code the run ended with "Directory not empty" and left a folder without its NAMES.DAT, which
// every later run left in place; after the stop signal the folder held only the dropped file.
TEST(Left_Over_Folders, AFileDroppedIntoALiveFolderGoesWithIt) {
    struct Case {
        const char* what;
        const char* hold_at;
        std::vector<std::string> hold_call;
        int signal;  // 0: the run goes on to its end
    };
    const Case cases[] = {
        {"dropped while the run removes its files", "NAMES.DAT", {"VARNO_HOLD_CALL=unlinkat"}, 0},
        {"dropped while the engine runs, then a stop signal", "pile_mc_0001.txt", {}, SIGTERM},
    };
    for (const Case& c : cases) {
        Temp_Dir dir, scratch;
        Write_File(dir.file("pile.dat"), Example_Text("elastic_pile_us.dat"));
        Surroundings around;
        around.environment = c.hold_call;
        {
            Held_Run run({dir.file("pile.dat")}, c.hold_at, scratch, around);
            ASSERT_TRUE(run.held()) << c.what << Text_Of(scratch.file("stderr.txt"));
            const std::vector<std::string> live = Private_Folders_In(dir);
            ASSERT_EQ(live.size(), 1u) << c.what;
            Write_File(dir.file(live[0] + "/desktop.ini"), "[.ShellClassInfo]\n");
            if (c.signal != 0) kill(run.pid(), c.signal);
            run.Release();
            const int raw = run.Wait();
            if (c.signal == 0) {
                EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
                    << c.what << ": " << Text_Of(scratch.file("stderr.txt"));
                EXPECT_EQ(Text_Of(scratch.file("stderr.txt")), "") << c.what;
                EXPECT_EQ(Private_Folders_In(dir), std::vector<std::string>{}) << c.what;
            } else {
                EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == c.signal) << c.what;
            }
        }
        const Driver_Run next = Run_Driver({dir.file("pile.dat")}, scratch);
        EXPECT_EQ(next.status, 0) << c.what << ": " << next.err;
        EXPECT_EQ(next.err, "") << c.what;
        EXPECT_EQ(Private_Folders_In(dir), std::vector<std::string>{}) << c.what;
    }
}
