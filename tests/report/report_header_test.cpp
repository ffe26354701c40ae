// The file list and the date and time at the head of the report.
#include "report/report_header.h"
#include "report_fixture.h"

#include <cstring>
#include <filesystem>

namespace {

using report_test::Has_Line;

// Checks the head of the report against lines written out by hand: the date and time line, the
// file list in its wide and narrow layouts, and the splitting of a file name into its parts. Tests
// on the fixture fill the global run blocks, call the writer, call Close() and then compare whole
// lines, so trailing blanks count. The blocks must be set before the writer runs, because the
// layout and the names it prints come from them.
class Header : public report_test::Report_Files {
protected:
    void SetUp() override {
        // Starts from fresh blocks, so a layout switch or file name set by an earlier test cannot
        // carry over.
        report_test::Reset_Run(1);
        Open();
    }
};

TEST_F(Header, DateAndTimeLine) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 115 and 2 stand for March 2015.
    t.tm_year = 2015 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    Write_Date_And_Time_At(t);
    Close();
    // 15 blanks, the date, then "Time:" from column 51 with the hour in two columns.
    const std::string date = std::string(15, ' ') + "Date:  March 3, 2015";
    // The date text is 35 characters long, so 15 more blanks bring "Time:" to column 51. The hour
    // is filled with a blank, the minutes and seconds with a zero.
    EXPECT_TRUE(Has_Line(report, date + std::string(50 - date.size(), ' ') + "Time:   9:05:07"));
    EXPECT_TRUE(Has_Line(report, std::string(28, ' ') + "Date and Time of Analysis"));  // 41 - 25/2 = col 29
}

TEST_F(Header, WrappedPathPieces) {
    std::string dir100(100, 'a');
    std::string dir250(250, 'b');
    Write_Wrapped_Path(dir100);
    Write_Wrapped_Path(dir250);
    Close();
    // The 100 characters give two lines and the 250 give four: three of 80 and one of 10.
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[0], std::string(80, 'a'));
    // A short second piece is filled with blanks to 80 columns, while the 10-character fourth
    // piece of the longer path keeps its own length.
    EXPECT_EQ(report[1], std::string(20, 'a') + std::string(60, ' '));
    EXPECT_EQ(report[2], std::string(80, 'b'));
    EXPECT_EQ(report[5], std::string(10, 'b'));  // characters 241 to 250
}

TEST(File_Path, SplitIntoParts) {
    varno_test::Temp_Dir dir;
    // The name below has no folder, so its directory must come from the working directory. The
    // guard is declared after the temporary folder and is therefore destroyed before it.
    varno_test::Cwd_Guard cwd(dir.path);
    const File_Path_Parts parts = Split_File_Path("run1.inputs");
    const std::string directory(parts.directory);
    EXPECT_EQ(std::string(parts.drive), "   ");
    // The directory is a blank-padded field, so the padding is cut off before looking at its last
    // character.
    EXPECT_EQ(directory.substr(0, directory.find_last_not_of(' ') + 1).back(), '/');
    // Looks for the last component of the temporary folder alone, since the working directory may
    // be reported with another prefix, for instance where a symbolic link leads to it.
    EXPECT_NE(directory.find(dir.path.substr(dir.path.rfind('/') + 1)), std::string::npos);
    // The blank after "run1" shows that the extension is kept out of the base name.
    EXPECT_EQ(std::string(parts.base_name).substr(0, 5), "run1 ");
    EXPECT_EQ(std::string(parts.extension), ".inpu");  // the dot and four letters
}

TEST_F(Header, WideListShowsNamesWithExtensions) {
    Set_Field(Run_File_Names.Input_File_Name, "/tmp/case/pile.lp8d");
    Set_Field(Run_File_Names.Output_File_Name, "/tmp/case/pile.lp8o");
    Set_Field(Run_File_Names.Plot_File_Name, "/tmp/case/pile.lp8p");
    Set_Field(Run_File_Names.Message_File_Name, "/tmp/case/pile.lp8r");
    Write_Report_Header();
    Close();
    EXPECT_NE(report_test::Find_Block(
                  report, {"Path to file locations:", "/tmp/case/", "", "Name of input data file:      ", "pile.lp8d"}),
              std::string::npos);
    EXPECT_NE(report_test::Find_Block(
                  messages,
                  {"File Path and Names Used for Analysis:", "", "Path to file locations:       ", "/tmp/case/", "",
                   "Name of input data file:      ", "pile.lp8d", "", "Name of output report file:  ", "pile.lp8o"}),
              std::string::npos);
}

// The narrow list: longer labels, every name line padded to 80 columns by the wrapped-path writer,
// no empty line after the last name; the run-message copy keeps its own labels and unpadded names.
TEST_F(Header, NarrowListWrapsAndPads) {
    Run_Options.ib_PrintNarrowReport = true;
    Set_Field(Run_File_Names.Input_File_Name, "/tmp/case/pile.lp8d");
    Set_Field(Run_File_Names.Output_File_Name, "/tmp/case/pile.lp8o");
    Set_Field(Run_File_Names.Plot_File_Name, "/tmp/case/pile.lp8p");
    Set_Field(Run_File_Names.Message_File_Name, "/tmp/case/pile.lp8r");
    Write_Report_Header();
    Close();
    // Takes at most 80 characters: the sizes are unsigned, so a longer text would wrap the count
    // of blanks to a huge number.
    auto padded = [](const std::string& text) { return text + std::string(80 - text.size(), ' '); };
    EXPECT_NE(report_test::Find_Block(report, {"Path to file locations on this computer:", padded("/tmp/case/"), "",
                                               "Name of the input data file:      ", padded("pile.lp8d"), "",
                                               "Name of the output report file:   ", padded("pile.lp8o")}),
              std::string::npos);
    // Stops here on a shorter report, where size() - 2 would wrap.
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[report.size() - 2], "Name of the runtime message file: ");
    EXPECT_EQ(report.back(), padded("pile.lp8r"));
    EXPECT_NE(report_test::Find_Block(messages, {"File Path and Names Used for Analysis:", "",
                                                 "Path to file locations on this computer:       ", "/tmp/case/", "",
                                                 "Name of the input data file:      ", "pile.lp8d", "",
                                                 "Name of the output report file:  ", "pile.lp8o", "",
                                                 "Name of the plot output file:     ", "pile.lp8p", "",
                                                 "Name of the runtime message file: ", "pile.lp8r", "", ""}),
              std::string::npos);
    // The block above has 18 lines as well, so it is the entire message file.
    EXPECT_EQ(messages.size(), 18u);
}

// A folder deeper than 256 characters: the list still names the folder in full and all four files,
// in both layouts. The expected lines are the folder cut by hand into pieces of 80.
class Header_In_Deep_Folder : public Header, public ::testing::WithParamInterface<bool> {};

TEST_P(Header_In_Deep_Folder, NamesEveryFile) {
    const bool narrow = GetParam();
    varno_test::Temp_Dir deep;
    std::string folder = deep.path;
    // create_directory makes a single level, so each folder is created before the next is
    // appended. The loop ends at the first length above 300, well past 256.
    while (folder.size() <= 300) {
        folder += "/" + std::string(60, 'd');
        std::filesystem::create_directory(folder);
    }
    // SetUp has already opened the output files; the bare names set below must be resolved against
    // this deep folder.
    varno_test::Cwd_Guard cwd(folder);
    Run_Options.ib_PrintNarrowReport = narrow;
    Set_Field(Run_File_Names.Input_File_Name, "pile.dat");
    Set_Field(Run_File_Names.Output_File_Name, "pile.out");
    Set_Field(Run_File_Names.Plot_File_Name, "pile.plot");
    Set_Field(Run_File_Names.Message_File_Name, "pile.msg");
    Write_Report_Header();
    Close();
    // Asked from the system, because the current path can have symbolic links resolved and so
    // differ from folder.
    const std::string path = std::filesystem::current_path().string() + "/";
    ASSERT_GT(path.size(), 300u);
    std::vector<std::string> path_lines;
    if (narrow) {
        // The last piece stays unpadded: above 300 characters it is the fourth or a later one. A
        // path of 330 gives four pieces of 80 and one of 10.
        for (std::size_t start = 0; start < path.size(); start += 80) path_lines.push_back(path.substr(start, 80));
    } else {
        path_lines.push_back(path);
    }
    std::vector<std::string> expected = {narrow ? "Path to file locations on this computer:"
                                                : "Path to file locations:"};
    expected.insert(expected.end(), path_lines.begin(), path_lines.end());
    expected.push_back("");
    expected.push_back(narrow ? "Name of the input data file:      " : "Name of input data file:      ");
    expected.push_back(narrow ? "pile.dat" + std::string(72, ' ') : "pile.dat");
    EXPECT_NE(report_test::Find_Block(report, expected), std::string::npos);
    for (const char* name : {"pile.out", "pile.plot", "pile.msg"}) {
        const std::string line = narrow ? name + std::string(80 - std::strlen(name), ' ') : std::string(name);
        EXPECT_TRUE(Has_Line(report, line)) << name;
        EXPECT_TRUE(Has_Line(messages, name)) << name;
    }
    // The message file holds the path on one uncut line in both layouts.
    EXPECT_TRUE(Has_Line(messages, path));
}

INSTANTIATE_TEST_SUITE_P(Layouts, Header_In_Deep_Folder, ::testing::Values(false, true));

}  // namespace
