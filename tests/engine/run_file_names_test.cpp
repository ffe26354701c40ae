// The run's file names and its files: no output may be the input, a control file or another
// output; a name longer than its field is refused, never cut; an input that is not a regular file
// ends the run before any output is opened; an output that cannot be opened ends
// the run before any output is changed; an output that cannot be written to its end ends the run
// with runtime error 8 in every file that can still be written; moment-curvature files that cannot
// be written are a warning of the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "run/lgo.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

// Runs the engine in dir; what it writes to standard error lands in `err`.
int Run_Capturing(const std::string& dir, std::string& err) {
    return Run_With_Stderr_In(
        dir, [] { return Run_LGO(8004, 1); }, &err);
}

// What a folder holds: a file by its bytes, anything else by its kind; to see that a run changed
// nothing on disk.
std::map<std::string, std::string> Folder_Contents(const std::string& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string& what = contents[entry.path().filename().string()];
        if (entry.is_regular_file())
            Read_File(entry.path().string(), what);
        else
            what = entry.is_directory() ? "<folder>" : entry.is_fifo() ? "<pipe>" : "<other>";
    }
    return contents;
}

int Make_Folder(const char* path) { return ::mkdir(path, 0755); }
int Make_Pipe(const char* path) { return ::mkfifo(path, 0644); }
int Make_Device_Link(const char* path) { return ::symlink("/dev/null", path); }

// Run_Capturing in a child process that the alarm ends, so that a run waiting on a pipe for ever
// fails the test instead of holding it up. False when the run did not end by itself.
bool Run_In_Child(const std::string& dir, int& result, std::string& err) {
    constexpr unsigned kHangGuardSeconds = 20;  // far beyond a run refused before it reads anything
    int channel[2];
    if (::pipe(channel) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(kHangGuardSeconds);
        std::string text;
        const int r = Run_Capturing(dir, text);
        bool sent = ::write(channel[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        for (size_t at = 0; sent && at < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + at, text.size() - at);
            sent = n > 0;
            at += sent ? static_cast<size_t>(n) : 0;
        }
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        received.append(buffer, static_cast<size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.size() < sizeof result) return false;
    std::memcpy(&result, received.data(), sizeof result);
    err = received.substr(sizeof result);
    return true;
}

const char* kNotAFile = "          is a folder, a pipe or another kind of file that cannot hold output.";

}  // namespace

// Each clash ends the run before anything is opened for writing: the input is intact and no
// output file appears.
TEST(RunFileNames, AnOutputThatIsTheInputOrAnotherOutputIsRuntimeError61) {
    struct Case {
        const char* names;
        const char* mc_names;
        const char* problem;  // the two lines that name the clash
    };
    const Case cases[] = {
        {"case.dat\ncase.dat\ncase.plot\ncase.msg\n", "mc1.txt\n",
         "Problem:  The output report file case.dat\n          is the same file as the input data file case.dat."},
        {"case.dat\ncase.out\ncase.out\ncase.msg\n", "mc1.txt\n",
         "Problem:  The plot output file case.out\n          is the same file as the output report file case.out."},
        {"case.dat\ncase.out\ncase.plot\ncase.out\n", "mc1.txt\n",
         "Problem:  The run message file case.out\n          is the same file as the output report file case.out."},
        // Two spellings of one path.
        {"case.dat\nsub/../case.out\ncase.plot\n./case.out\n", "mc1.txt\n",
         "Problem:  The run message file ./case.out\n          is the same file as the output report file "
         "sub/../case.out."},
        {"case.dat\ncase.out\ncase.plot\nNAMES.DAT\n", "mc1.txt\n",
         "Problem:  The run message file NAMES.DAT\n          is the same file as the control file NAMES.DAT."},
        // A moment-curvature file would overwrite the input during a run that ends normally.
        {"case.dat\ncase.out\ncase.plot\ncase.msg\n", "case.dat\n",
         "Problem:  The moment-curvature file 1 case.dat\n          is the same file as the input data file case.dat."},
        {"case.dat\ncase.out\ncase.plot\ncase.msg\n", "mc1.txt\ncase.plot\n",
         "Problem:  The moment-curvature file 2 case.plot\n          is the same file as the plot output file "
         "case.plot."},
        {"case.dat\ncase.out\ncase.plot\ncase.msg\n", "mc1.txt\nmc2.txt\nmc1.txt\n",
         "Problem:  The moment-curvature file 3 mc1.txt\n          is the same file as the moment-curvature file 1 "
         "mc1.txt."},
    };
    const std::string input = Example_Text("elastic_pile_us.dat");
    for (const Case& c : cases) {
        Temp_Dir dir;
        std::filesystem::create_directory(dir.file("sub"));
        Write_File(dir.file("NAMES.DAT"), c.names);
        Write_File(dir.file("M_vs_EI_report_names.txt"), c.mc_names);
        Write_File(dir.file("case.dat"), input);
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 261) << c.names << c.mc_names;
        EXPECT_TRUE(Contains(err, "\n\n**** Runtime Error No. 61 ****\n\n")) << err;
        EXPECT_TRUE(Contains(err, c.problem)) << err;
        EXPECT_TRUE(Contains(err, "The analysis ended due to runtime error No. 61.")) << err;
        std::string kept;
        ASSERT_TRUE(Read_File(dir.file("case.dat"), kept));
        EXPECT_EQ(kept, input) << c.names;
        for (const char* out : {"case.out", "case.plot", "case.msg", "mc1.txt", "mc2.txt"})
            EXPECT_FALSE(File_Exists(dir.file(out))) << out << " after " << c.names;
    }
}

// A hard link is a second name of one file; /dev/null may take any number of outputs.
TEST(RunFileNames, LinksAreFoundAndDevicesMayBeShared) {
    {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\ncase.plot\nlink.msg\n");
        Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
        Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
        Write_File(dir.file("case.out"), "an earlier report\n");
        ASSERT_EQ(link(dir.file("case.out").c_str(), dir.file("link.msg").c_str()), 0);
        std::string err, kept;
        EXPECT_EQ(Run_Capturing(dir.path, err), 261);
        EXPECT_TRUE(Contains(err,
                             "Problem:  The run message file link.msg\n          is the same file as the output "
                             "report file case.out."))
            << err;
        ASSERT_TRUE(Read_File(dir.file("case.out"), kept));
        EXPECT_EQ(kept, "an earlier report\n");
    }
    // Symbolic links to files not written yet: a folder reached through a link, and a link that
    // points at the report's name.
    for (const char* names :
         {"case.dat\nsub/case.out\ncase.plot\nlinked/case.out\n", "case.dat\nsub/case.out\ncase.plot\nahead.msg\n"}) {
        Temp_Dir dir;
        std::filesystem::create_directory(dir.file("sub"));
        std::filesystem::create_directory_symlink("sub", dir.file("linked"));
        std::filesystem::create_symlink("sub/case.out", dir.file("ahead.msg"));
        Write_File(dir.file("NAMES.DAT"), names);
        Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
        Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 261) << names;
        EXPECT_TRUE(Contains(err, "is the same file as the output report file sub/case.out.")) << err;
        EXPECT_FALSE(File_Exists(dir.file("sub/case.out"))) << names;
    }
    {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\n/dev/null\n/dev/null\n");
        Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
        Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 0) << err;
    }
}

// A name is never cut at the field width: two long names that differ only past it would become one.
TEST(RunFileNames, ANameLongerThanItsFieldIsRuntimeError62) {
    const std::string long_name = std::string(300, 'x') + ".out";
    struct Case {
        std::string names, mc_names, problem;
    };
    const Case cases[] = {
        {"case.dat\n" + long_name + "\ncase.plot\ncase.msg\n", "mc1.txt\n",
         "Problem:  Line 2 of NAMES.DAT names a file with more than 256 characters."},
        {"case.dat\ncase.out\ncase.plot\ncase.msg\n", "mc1.txt\n" + long_name + "\n",
         "Problem:  Line 2 of M_vs_EI_report_names.txt names a file with more than 256 characters."},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), c.names);
        Write_File(dir.file("M_vs_EI_report_names.txt"), c.mc_names);
        Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 262);
        EXPECT_TRUE(Contains(err, "\n\n**** Runtime Error No. 62 ****\n\n" + c.problem)) << err;
        EXPECT_FALSE(File_Exists(dir.file("case.out")));
        EXPECT_FALSE(File_Exists(dir.file("case.msg")));
    }
    // Exactly 256 characters, with trailing blanks and a carriage return beyond: accepted.
    Temp_Dir dir;
    const std::string name256 = "sub/" + std::string(248, 'r') + ".out";
    std::filesystem::create_directory(dir.file("sub"));
    Write_File(dir.file("NAMES.DAT"), "case.dat\n" + name256 + "    \r\ncase.plot\ncase.msg\n");
    Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
    Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
    std::string err;
    EXPECT_EQ(Run_Capturing(dir.path, err), 0) << err;
    EXPECT_TRUE(File_Exists(dir.file(name256)));
}

// /dev/full accepts the open and fails the writes: the run ends with runtime error 8, and every
// other file ends with its block and the closing line of error 8, never with the normal end.
TEST(RunFileNames, AnOutputThatCannotBeWrittenIsRuntimeError8InTheOthers) {
    struct Case {
        const char* names;
        const char* failed_what;  // the file named in the block
        const char* written[2];   // the files that carry the block
    };
    const Case cases[] = {
        {"case.dat\ncase.out\n/dev/full\ncase.msg\n",
         "Problem:  The plot output file /dev/full",
         {"case.out", "case.msg"}},
        {"case.dat\n/dev/full\ncase.plot\ncase.msg\n",
         "Problem:  The output report file /dev/full",
         {"case.plot", "case.msg"}},
        {"case.dat\ncase.out\ncase.plot\n/dev/full\n",
         "Problem:  The run message file /dev/full",
         {"case.out", "case.plot"}},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), c.names);
        Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
        Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 208) << c.names;
        for (const char* name : c.written) {
            std::string text;
            ASSERT_TRUE(Read_File(dir.file(name), text)) << name;
            const std::string block = std::string("\n\n**** Runtime Error No. 8 ****\n\n") + c.failed_what +
                                      "\n          could not be written to its end: " + std::strerror(ENOSPC) + ".\n";
            EXPECT_TRUE(Contains(text, block)) << name << " of " << c.names;
            EXPECT_FALSE(Contains(text, "The analysis ended normally.")) << name;
        }
        std::string msg;
        if (Read_File(dir.file("case.msg"), msg)) {
            EXPECT_TRUE(Contains(msg, "\nThe analysis ended due to runtime error No. 8.\n")) << c.names;
        }
    }
}

// An output that cannot be opened is found before any output is truncated: the earlier run's files
// keep every byte, no file appears, and the block on standard error names the file. A pipe is
// refused without being opened, so the run never waits for a reader.
TEST(RunFileNames, AnOutputThatCannotBeOpenedLeavesTheEarlierRunsFilesAsTheyWere) {
    const char* const what[] = {"output report file", "plot output file", "run message file"};
    struct Kind {
        const char* name;
        int (*make)(const char* path);  // null: nothing is made
        std::string reason;
    };
    const Kind kinds[] = {
        {"folder", Make_Folder, kNotAFile},
        {"pipe", Make_Pipe, kNotAFile},
        // The system's error is named.
        {"no-such-folder/case.new", nullptr,
         std::string("          cannot be created or written: ") + std::strerror(ENOENT) + "."},
    };
    for (int role = 0; role < 3; ++role) {
        for (const Kind& k : kinds) {
            Temp_Dir dir;
            Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\ncase.plot\ncase.msg\n");
            Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
            Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
            std::string err;
            ASSERT_EQ(Run_Capturing(dir.path, err), 0) << err;
            if (k.make) {
                ASSERT_EQ(k.make(dir.file(k.name).c_str()), 0);
            }
            std::string outputs[3] = {"case.out", "case.plot", "case.msg"};
            outputs[role] = k.name;
            Write_File(dir.file("NAMES.DAT"), "case.dat\n" + outputs[0] + "\n" + outputs[1] + "\n" + outputs[2] + "\n");
            const auto before = Folder_Contents(dir.path);

            EXPECT_EQ(Run_Capturing(dir.path, err), 208) << what[role] << " " << k.name;
            EXPECT_TRUE(Folder_Contents(dir.path) == before) << what[role] << " " << k.name;
            EXPECT_TRUE(Contains(err, std::string("\n\n**** Runtime Error No. 8 ****\n\nProblem:  The ") + what[role] +
                                          " " + k.name + "\n" + k.reason + "\n"))
                << err;
            EXPECT_TRUE(Contains(err, "The analysis ended due to runtime error No. 8.")) << err;
        }
    }
}

// NAMES.DAT or the input data file that is not a regular file ends the run at once with the error
// of a file that cannot be opened, before any output is opened: the earlier run's files keep every
// byte. A pipe is refused without being opened, so the run never waits for a writer.
TEST(RunFileNames, AnInputThatIsNotARegularFileEndsTheRunBeforeAnyOutput) {
    struct Case {
        const char* name;
        int (*make)(const char* path);
        int result;
        const char* block;
    };
    const char* const names_block =
        "\n\n**** Runtime Error No. 2 ****\n\n"
        "NAMES.DAT in the current folder is not a regular file (a folder, a pipe or a device).\n";
    const char* const input_block =
        "\n\n**** Runtime Error No. 7 ****\n\nProblem:  The input data file case.dat\n"
        "          is not a regular file (a folder, a pipe or a device) and cannot be read.\n"
        "Solution: Name a regular file in NAMES.DAT. No file was written.\n";
    const Case cases[] = {
        {"NAMES.DAT", Make_Folder, 202, names_block},     {"NAMES.DAT", Make_Pipe, 202, names_block},
        {"case.dat", Make_Folder, 207, input_block},      {"case.dat", Make_Pipe, 207, input_block},
        {"case.dat", Make_Device_Link, 207, input_block},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
        for (const char* earlier : {"case.out", "case.plot", "case.msg"})
            Write_File(dir.file(earlier), "earlier run\n");
        if (std::string(c.name) != "NAMES.DAT")
            Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\ncase.plot\ncase.msg\n");
        ASSERT_EQ(c.make(dir.file(c.name).c_str()), 0) << c.name;
        const auto before = Folder_Contents(dir.path);

        int result = 0;
        std::string err;
        ASSERT_TRUE(Run_In_Child(dir.path, result, err)) << c.name << ": the run did not end";
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_TRUE(Contains(err, c.block)) << err;
        EXPECT_TRUE(
            Contains(err, "The analysis ended due to runtime error No. " + std::to_string(c.result - 200) + "."))
            << err;
        EXPECT_TRUE(Folder_Contents(dir.path) == before) << c.name;
    }
}

// A listed moment-curvature file that cannot be created or written is warning 360, once per file:
// the result is its code, the summary's count is the number of files not written, and the
// run-message file names each of them. The file that can be written is; the folder stays as it was.
TEST(RunFileNames, MomentCurvatureFilesNotWrittenAreWarning360) {
    if (!File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full to make writes fail";
    Temp_Dir dir;
    ASSERT_EQ(Make_Folder(dir.file("folder").c_str()), 0);
    Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\ncase.plot\ncase.msg\n");
    Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\nno-such-folder/mc2.txt\nfolder\n/dev/full\n");
    // Case 3 at 50 kips of thrust beside 100 kips: two thrusts, so the two sections write four files.
    std::string input = Example_Text("elastic_pile_us.dat");
    const std::string case_3 = "3 2 30000.0 0.0 100000.0 1";
    ASSERT_NE(input.find(case_3), std::string::npos);
    input.replace(input.find(case_3), case_3.size(), "3 2 30000.0 0.0 50000.0 1");
    Write_File(dir.file("case.dat"), input);
    std::string err;
    EXPECT_EQ(Run_Capturing(dir.path, err), -360) << err;

    std::string report, messages;
    ASSERT_TRUE(Read_File(dir.file("case.out"), report));
    ASSERT_TRUE(Read_File(dir.file("case.msg"), messages));
    EXPECT_TRUE(Contains(report,
                         "The following warning was reported 3 times\n\n\n**** Warning ****\n\n"
                         "Moment-curvature files listed in M_vs_EI_report_names.txt could not be created\n"
                         "or written. The number of times above is the number of files not written; the\n"))
        << report;
    EXPECT_TRUE(Contains(report, "\nThe analysis ended normally. \n"));
    // Each note says why: the system's error, or the kind of file the name holds.
    for (const std::string& note :
         {"Moment-curvature file of section 1, axial thrust 2 was not written: file no-such-folder/mc2.txt could "
          "not be created: " +
              std::string(std::strerror(ENOENT)) + ".\n",
          std::string("Moment-curvature file of section 2, axial thrust 1 was not written: file folder could not be "
                      "created: it is a folder, a pipe or another kind of file that cannot hold output.\n"),
          "Moment-curvature file of section 2, axial thrust 2 was not written: writing file /dev/full failed: " +
              std::string(std::strerror(ENOSPC)) + ".\n",
          std::string("The analysis ended with one or more warning messages. See the output report file for more "
                      "details.\n")})
        EXPECT_TRUE(Contains(messages, note)) << note << messages;
    EXPECT_EQ(Read_Lines(dir.file("mc1.txt")).size(), 150u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("folder")));
}

// A missing name list and one that cannot be read say which they are; a pipe of that name is not
// opened (it would wait for a writer). Neither is a warning: no file is listed to be written.
TEST(RunFileNames, AMissingNameListIsToldFromAnUnreadableOne) {
    struct Case {
        int (*make)(const char* path);  // null: no list
        const char* note;
    };
    const Case cases[] = {
        {nullptr, "The list of moment-curvature file names M_vs_EI_report_names.txt was not found.\n"},
        {Make_Folder, "The list of moment-curvature file names M_vs_EI_report_names.txt could not be read.\n"},
        {Make_Pipe, "The list of moment-curvature file names M_vs_EI_report_names.txt could not be read.\n"},
        // A device is no list either: /dev/zero would never end its first line.
        {Make_Device_Link, "The list of moment-curvature file names M_vs_EI_report_names.txt could not be read.\n"},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\ncase.plot\ncase.msg\n");
        Write_File(dir.file("case.dat"), Example_Text("elastic_pile_us.dat"));
        if (c.make) {
            ASSERT_EQ(c.make(dir.file("M_vs_EI_report_names.txt").c_str()), 0);
        }
        std::string err, messages;
        EXPECT_EQ(Run_Capturing(dir.path, err), 0) << err;
        ASSERT_TRUE(Read_File(dir.file("case.msg"), messages));
        EXPECT_TRUE(Contains(messages, c.note)) << messages;
    }
}
