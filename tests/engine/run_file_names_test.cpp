// The run's file names and its output files: no output may be the input, a control file or another
// output; a name longer than its field is refused, never cut; an output that cannot be written to
// its end ends the run with runtime error 8 in every file that can still be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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

std::string Example() {
    std::string text;
    EXPECT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), text));
    return text;
}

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
    const std::string input = Example();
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
        Write_File(dir.file("case.dat"), Example());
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
        Write_File(dir.file("case.dat"), Example());
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 261) << names;
        EXPECT_TRUE(Contains(err, "is the same file as the output report file sub/case.out.")) << err;
        EXPECT_FALSE(File_Exists(dir.file("sub/case.out"))) << names;
    }
    {
        Temp_Dir dir;
        Write_File(dir.file("NAMES.DAT"), "case.dat\ncase.out\n/dev/null\n/dev/null\n");
        Write_File(dir.file("M_vs_EI_report_names.txt"), "mc1.txt\n");
        Write_File(dir.file("case.dat"), Example());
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
        Write_File(dir.file("case.dat"), Example());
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
    Write_File(dir.file("case.dat"), Example());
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
        Write_File(dir.file("case.dat"), Example());
        std::string err;
        EXPECT_EQ(Run_Capturing(dir.path, err), 208) << c.names;
        for (const char* name : c.written) {
            std::string text;
            ASSERT_TRUE(Read_File(dir.file(name), text)) << name;
            const std::string block = std::string("\n\n**** Runtime Error No. 8 ****\n\n") + c.failed_what +
                                      "\n          could not be written to its end.\n";
            EXPECT_TRUE(Contains(text, block)) << name << " of " << c.names;
            EXPECT_FALSE(Contains(text, "The analysis ended normally.")) << name;
        }
        std::string msg;
        if (Read_File(dir.file("case.msg"), msg)) {
            EXPECT_TRUE(Contains(msg, "\nThe analysis ended due to runtime error No. 8.\n")) << c.names;
        }
    }
}
