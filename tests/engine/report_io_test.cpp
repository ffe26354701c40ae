// The report notation: edit descriptors, the adaptive number cell, the output files and the
// report cell writers. Expected texts are worked by hand from the descriptor rules; the rows marked
// "worked value" are the examples that the report conventions quote.

#include "base/report_io.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "testkit/run_support.h"

namespace {

using varno_test::Read_File;
using varno_test::Read_Lines;
using varno_test::Temp_Dir;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Iw and I0 ------------------------------------------------------------------------------------

struct Int_Case {
    long long value;
    int w;
    const char* expected;
};

TEST(Fmt_I, RightJustifiesAndOverflowsToAsterisks) {
    const Int_Case cases[] = {
        {42, 10, "        42"},
        {-5, 2, "-5"},
        {-50, 2, "**"},  // the sign needs a column too
        {123456, 3, "***"},
        {0, 1, "0"},
        {7, 0, ""},  // no field, no text
        {LLONG_MIN, 20, "-9223372036854775808"},
    };
    for (const Int_Case& c : cases) {
        EXPECT_EQ(Fmt_I(c.value, c.w), c.expected) << c.value << " I" << c.w;
    }
    EXPECT_EQ(Fmt_I0(42), "42");
    EXPECT_EQ(Fmt_I0(-7), "-7");
}

// ---- Fw.d -----------------------------------------------------------------------------------------

struct Real_Case {
    double value;
    int w;
    int d;
    const char* expected;
};

TEST(Fmt_F, FixedFormRoundingSignAndOverflow) {
    const Real_Case cases[] = {
        {123.456, 10, 3, "   123.456"},
        {1500.0, 6, 0, " 1500."},  // F w.0 still writes the point
        {1500.0, 4, 0, "****"},
        {9.9996, 6, 3, "10.000"},  // the carry widens the number
        {0.25, 6, 4, "0.2500"},    // the leading zero is kept when it fits
        {0.25, 5, 4, ".2500"},     // and dropped only to avoid overflow
        {-0.25, 6, 4, "-.2500"},
        {-0.25, 5, 4, "*****"},
        {-0.0001, 6, 3, " 0.000"},  // rounds to zero: no minus sign
        {-0.0, 6, 3, " 0.000"},
        {-0.0006, 6, 3, "-0.001"},
        {0.3, 3, 0, " 0."},
        {2.5, 4, -1, "  2."},  // negative decimals are taken as 0
        {1.0, 0, 2, ""},
        {0.5, 4, 3, ".500"},            // d + 1 columns are the least a fixed form needs
        {1.0, 5, 1000000000, "*****"},  // so more decimals than columns overflow at once
        {kNaN, 15, 3, "   Not-a-Number"},
        {kNaN, 5, 3, "Not-a"},  // cut to the field
        {kInf, 10, 3, "  Infinity"},
        {-kInf, 10, 3, " -Infinity"},
    };
    for (const Real_Case& c : cases) {
        EXPECT_EQ(Fmt_F(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
    }
}

// Rounding is to nearest from the exact binary value; an exact decimal tie goes to the even digit.
TEST(Fmt_F, ExactTiesRoundToEvenAndInexactTiesFollowTheBinaryValue) {
    const Real_Case cases[] = {
        {0.125, 5, 2, " 0.12"},  // 0.125 is exact in binary: tie, even digit 2
        {0.375, 5, 2, " 0.38"},  // exact tie, even digit 8
        {-0.125, 5, 2, "-0.12"}, {2.5, 3, 0, " 2."},
        {3.5, 3, 0, " 4."},      {1.005, 5, 2, " 1.00"},  // the double is 1.00499999999999989..., below the tie
        {0.045, 5, 2, " 0.04"},                           // the double is 0.04499999999999999833..., below the tie
        {2.675, 5, 2, " 2.67"},  // the double is 2.67499999999999982236431605997495353221893310546875
        {2.345, 5, 2, " 2.35"},  // the double is 2.34500000000000019540..., above the tie
    };
    for (const Real_Case& c : cases) {
        EXPECT_EQ(Fmt_F(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
    }
}

TEST(Fmt_F_Trimmed, RunTimeValueWithoutBlanks) {
    // The run times are F15.3 stripped of blanks.
    EXPECT_EQ(Fmt_F_Trimmed(12.3456, 15, 3), "12.346");
    EXPECT_EQ(Fmt_F_Trimmed(0.0, 15, 3), "0.000");
    EXPECT_EQ(Fmt_F_Trimmed(1e20, 15, 3), "***************");
}

// A value too wide for its Fw.d cell shows in the exponent form that fits the cell, one blank before
// it where the cell has room (ES w.(w - 7)); a value that fits keeps its fixed form.
TEST(Fmt_F_Fitting, ExponentFormWhereTheFixedFormOverflows) {
    const Real_Case cases[] = {
        {123.456, 10, 3, "   123.456"},        // fits: as Fmt_F
        {1.0e18, 10, 3, " 1.000E+18"},         // a tip shear force of 1E+18 lb in F10.3
        {-1.0e18, 10, 3, " -1.00E+18"},        // the sign takes a decimal, the blank stays
        {6.1e6, 10, 3, " 6.100E+06"},          // a section depth of 6.1E+06 m
        {20000.0, 15, 10, " 2.00000000E+04"},  // a pile-head deflection of 20000 in, F15.10
        {1.5e150, 12, 4, " 1.50000+150"},      // three exponent digits
        {1000.0, 5, 2, "*****"},               // not even ES5.0 (6 columns) fits
        {kInf, 10, 3, "  Infinity"},
    };
    for (const Real_Case& c : cases) {
        EXPECT_EQ(Fmt_F_Fitting(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
    }
}

// ---- ESw.d ----------------------------------------------------------------------------------------

TEST(Fmt_ES, ScientificFormWithTwoOrThreeExponentDigits) {
    const Real_Case cases[] = {
        {1.5e10, 12, 4, "  1.5000E+10"},
        {-1.5e10, 12, 4, " -1.5000E+10"},
        {0.0000012345, 11, 4, " 1.2345E-06"},
        {12345.0, 15, 7, "  1.2345000E+04"},  // the plot file's reals
        {0.0, 10, 2, "  0.00E+00"},
        {-0.0, 10, 2, "  0.00E+00"},
        {9.99996e5, 11, 4, " 1.0000E+06"},  // the mantissa carry moves the exponent
        {2500.0, 6, 0, "2.E+03"},           // exact tie 2.5 goes to the even digit
        {3500.0, 6, 0, "4.E+03"},
        {1.5e10, 9, 4, "*********"},
        {1.5e10, 10, 4, "1.5000E+10"},  // d + 6 columns are the least ES needs
        {1.5e10, 8, 1000000000, "********"},
        {1.5e150, 12, 4, "  1.5000+150"},  // three exponent digits replace the "E"
        {-2.5e-200, 12, 4, " -2.5000-200"},
        {1.0e100, 10, 4, "1.0000+100"},
        {1.0e99, 10, 4, "1.0000E+99"},
        {kNaN, 8, 4, "Not-a-Nu"},
        {-kInf, 12, 4, "   -Infinity"},
    };
    for (const Real_Case& c : cases) {
        EXPECT_EQ(Fmt_ES(c.value, c.w, c.d), c.expected) << c.value << " ES" << c.w << "." << c.d;
    }
}

// ---- the adaptive cell ----------------------------------------------------------------------------

struct Cell_Case {
    double value;
    int w;
    const char* expected;
};

TEST(Fmt_Real_Adaptive, BandsOfWidth12) {
    // w = 12: A = 999999999, B = 0.001, C = 0.00001; one blank, then the value in 11 columns.
    const Cell_Case cases[] = {
        {0.0, 12, "      0.0000"},           // worked value: 6 blanks
        {5e-13, 12, "      0.0000"},         // worked value: below 1e-12 counts as 0
        {3e-13, 12, "      0.0000"},         // worked value
        {-1e-13, 12, "      0.0000"},        // taken as 0: no minus sign
        {2.5e-6, 12, "  2.5000E-06"},        // worked value
        {0.0000012345, 12, "  1.2345E-06"},  // worked value
        {0.00001, 12, "   0.0000100"},       // C itself: w - 5 decimals
        {5e-5, 12, "   0.0000500"},          // worked value
        {0.0005, 12, "   0.0005000"},        // worked value: 3 blanks
        {0.001, 12, "   0.0010000"},         // B itself belongs to the smaller form
        {0.25, 12, "    0.250000"},          // worked value
        {123.4567, 12, "  123.456700"},      // worked value: 2 blanks
        {123.456, 12, "  123.456000"},       // worked value
        {-2.5, 12, "   -2.500000"},          // worked value: 3 blanks
        {-3.75, 12, "   -3.750000"},         // worked value
        {1000.0, 12, " 1000.000000"},        // worked value: 1000 keeps w - 6 decimals
        {-1000.0, 12, " -1.0000E+03"},       // its sign makes F11.6 one column too wide: exponent form
        {1500.0, 12, "       1500."},        // worked value
        {2345678.6, 12, "    2345679."},     // above 1000: rounded digits and the point
        {999999999.0, 12, "  999999999."},   // A itself has no decimals
        {999999999.5, 12, "  1.0000E+09"},   // just above A
        {2.0e9, 12, "  2.0000E+09"},         // worked value
        {1.5e10, 12, "  1.5000E+10"},        // worked value
        {-1.5e10, 12, " -1.5000E+10"},       // worked value
        {1.5e150, 12, "  1.5000+150"},       // three exponent digits
        {kNaN, 12, "  Not-a-Numb"},          // worked value: first 12 of "  Not-a-Number"
        {kInf, 12, "    Infinity"},          // right-justified like the not-a-number text
        {-kInf, 12, "   -Infinity"},
    };
    for (const Cell_Case& c : cases) {
        EXPECT_EQ(Fmt_Real_Adaptive(c.value, c.w), c.expected) << c.value;
    }
}

TEST(Fmt_Real_Adaptive, BandsOfOtherWidths) {
    // w = 10: A = 9999999, B = 0.1, C = 0.001; 2 decimals for zero and exponents, 4 and 5 between.
    const Cell_Case cases[] = {
        {0.0, 10, "      0.00"},            // worked value
        {3e-13, 10, "      0.00"},          // worked value
        {2.5e-6, 10, "  2.50E-06"},         // worked value
        {5e-5, 10, "  5.00E-05"},           // worked value: below C
        {0.05, 10, "   0.05000"},           // between C and B: 5 decimals
        {0.25, 10, "    0.2500"},           // worked value
        {0.5, 10, "    0.5000"},            // worked value: 4 blanks
        {123.456, 10, "  123.4560"},        // worked value
        {-3.75, 10, "   -3.7500"},          // worked value
        {1500.0, 10, "     1500."},         // worked value
        {9999999.0, 10, "  9999999."},      // A itself
        {2.0e9, 10, "  2.00E+09"},          // worked value
        {-1.5e10, 10, " -1.50E+10"},        // worked value
        {12.3456, 16, "   12.3456000000"},  // worked value: w = 16, 3 blanks
        {kNaN, 16, "    Not-a-Number"},     // worked value: 2 blanks, then "  Not-a-Number"
        {kInf, 16, "        Infinity"},
        {kNaN, 14, "  Not-a-Number"},
        {1e5, 5, " ****"},  // w = 5: exponent form with 0 decimals does not fit
        {1.0, 0, ""},
    };
    for (const Cell_Case& c : cases) {
        EXPECT_EQ(Fmt_Real_Adaptive(c.value, c.w), c.expected) << c.value << " width " << c.w;
    }
}

// ---- output files ---------------------------------------------------------------------------------

// Opens the three run files in a fresh folder and closes them (returning their text) on request.
class Report_Files : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out_Open(Report_File, dir.file("report.txt"), comma_report));
        ASSERT_TRUE(Out_Open(Plot_File, dir.file("plot.txt"), false));
    }
    void TearDown() override {
        if (Report_File.stream) Out_Close(Report_File);
        if (Plot_File.stream) Out_Close(Plot_File);
    }
    std::vector<std::string> Report_Lines() {
        EXPECT_TRUE(Out_Close(Report_File));
        return Read_Lines(dir.file("report.txt"));
    }
    std::string Report_Text() {
        EXPECT_TRUE(Out_Close(Report_File));
        std::string text;
        EXPECT_TRUE(Read_File(dir.file("report.txt"), text));
        return text;
    }
    Temp_Dir dir;
    bool comma_report = false;
};

class Report_Files_Comma : public Report_Files {
protected:
    void SetUp() override {
        comma_report = true;
        Report_Files::SetUp();
    }
};

TEST_F(Report_Files_Comma, NumbersInTheReportTakeTheCommaThePlotFileKeepsThePoint) {
    Write_Real_Adaptive(0.25, 12);  // worked value: 0,250000 with decimal mode 2
    Write_Blank_Line();
    Out_Text(Report_File, "a.b");  // texts keep their points
    Out_I(Report_File, 1000, 6);
    Out_F(Report_File, 1.5, 6, 2);
    Out_ES(Report_File, 1.5e10, 12, 4);
    Out_Number_Text(Report_File, Fmt_F(2.25, 5, 2));
    Out_End_Line(Report_File);

    Out_Number_Text(Plot_File, Fmt_Real_Adaptive(0.25, 12));
    Out_F(Plot_File, 1.5, 6, 2);
    Out_End_Line(Plot_File);
    ASSERT_TRUE(Out_Close(Plot_File));

    EXPECT_EQ(Report_Text(), "    0,250000\na.b  1000  1,50  1,5000E+10 2,25\n");
    std::string plot;
    ASSERT_TRUE(Read_File(dir.file("plot.txt"), plot));
    EXPECT_EQ(plot, "    0.250000  1.50\n");
}

TEST_F(Report_Files, RewindDiscardsEverythingWrittenBefore) {
    // Enough lines that part of the echo has reached the disk before the rewind.
    const std::string echo_line(99, 'e');
    for (int i = 0; i < 5000; ++i) Out_Line(Report_File, echo_line);
    Out_Text(Report_File, "open line of the echo");
    ASSERT_TRUE(Out_Rewind(Report_File));
    Out_Line(Report_File, "report proper");
    Write_Real_Adaptive(1.0, 12);
    EXPECT_EQ(Report_Text(), "report proper\n    1.000000\n");  // the open cell is ended on close
}

// The rewind cuts the file that is open, never what stands under its name by then: a pipe put there
// during the run would hold the run up. Here a regular file takes the name, so the test cannot hang.
TEST_F(Report_Files, RewindCutsTheOpenFileNotTheFileUnderItsName) {
    for (int i = 0; i < 3; ++i) Out_Line(Report_File, "echo line");
    ASSERT_TRUE(Out_Flush(Report_File));
    ASSERT_EQ(std::rename(dir.file("report.txt").c_str(), dir.file("moved.txt").c_str()), 0);
    varno_test::Write_File(dir.file("report.txt"), "another file\n");
    ASSERT_TRUE(Out_Rewind(Report_File));
    Out_Line(Report_File, "report proper");
    ASSERT_TRUE(Out_Close(Report_File));
    std::string moved, named;
    ASSERT_TRUE(Read_File(dir.file("moved.txt"), moved));
    ASSERT_TRUE(Read_File(dir.file("report.txt"), named));
    EXPECT_EQ(moved, "report proper\n");
    EXPECT_EQ(named, "another file\n");

    // A device has nothing to cut: its rewind succeeds and it takes lines after it.
    if (!varno_test::File_Exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
    Text_Output device;
    ASSERT_TRUE(Out_Open(device, "/dev/null", false));
    Out_Line(device, "echo line");
    EXPECT_TRUE(Out_Rewind(device));
    Out_Line(device, "report proper");
    EXPECT_TRUE(Out_Close(device));
}

TEST_F(Report_Files, TabPlacesTheNextCharacterInItsColumn) {
    // A label/value line: "= " from column 56, the cell in columns 58..69, the unit from column 71.
    Out_Text(Report_File, "Pile length");
    Out_Tab(Report_File, 56);
    Out_Text(Report_File, "= ");
    Write_Real_Adaptive(1.5, 12);
    Out_Line(Report_File, " in");
    // A fixed-width label longer than the tab column: the tab moves back over its blanks.
    Out_Text(Report_File, std::string("Label") + std::string(55, ' '));
    Out_Tab(Report_File, 56);
    Out_Line(Report_File, "= x");
    // A tab with nothing written after it does not lengthen the line.
    Out_Text(Report_File, "ab");
    Out_Tab(Report_File, 10);
    Out_End_Line(Report_File);

    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Pile length" + std::string(44, ' ') + "=     1.500000 in");
    EXPECT_EQ(lines[0].find('='), 55u);   // column 56
    EXPECT_EQ(lines[0].find("in"), 70u);  // column 71
    EXPECT_EQ(lines[1], "Label" + std::string(50, ' ') + "= x" + std::string(2, ' '));
    EXPECT_EQ(lines[2], "ab");
}

TEST_F(Report_Files, SectionTitleStartsInColumn41MinusHalfItsLength) {
    struct Title_Case {
        std::string title;
        int column;
    };
    const Title_Case cases[] = {
        {"Problem Title", 35},                                                           // 13 characters
        {"Program Options and Settings", 27},                                            // 28 characters
        {"Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 6},  // 71
        {"ab", 40},                                                                      // even 2k: 41 - k
        {"abc", 40},                                                                     // odd 2k + 1: also 41 - k
        {std::string(81, 't'), 1},                                                       // 41 - 40
        {std::string(100, 't'), 1},  // wider than the page: column 1
    };
    for (const Title_Case& c : cases) Write_Section_Title(c.title);

    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 5 * (sizeof cases / sizeof cases[0]));
    const std::string rule(80, '-');
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const std::string* block = &lines[5 * i];
        EXPECT_EQ(block[0], "");
        EXPECT_EQ(block[1], rule);
        EXPECT_EQ(block[2], std::string(static_cast<std::size_t>(cases[i].column - 1), ' ') + cases[i].title)
            << cases[i].title;
        EXPECT_EQ(block[3], rule);
        EXPECT_EQ(block[4], "");
    }
}

TEST_F(Report_Files, CentredTextWidths9To21) {
    // Blanks before and after the ten characters, as tabled for widths 10..20.
    struct Centre_Case {
        int w;
        int before;
        int after;
        bool written;
    };
    const Centre_Case cases[] = {
        {9, 0, 0, false}, {10, 0, 0, true}, {11, 1, 0, true},  {12, 1, 1, true}, {13, 2, 1, true},
        {14, 2, 2, true}, {15, 3, 2, true}, {16, 3, 3, true},  {17, 4, 3, true}, {18, 4, 4, true},
        {19, 5, 4, true}, {20, 5, 5, true}, {21, 0, 0, false},
    };
    const std::string text = "ABCDEFGHIJ";
    for (const Centre_Case& c : cases) {
        Out_Text(Report_File, "|");
        Write_Centered_Text10(text, c.w);
        Out_Line(Report_File, "|");
    }
    Write_Centered_Text10("AB", 12);  // a short text is padded to ten first
    Write_Blank_Line();

    std::vector<std::string> lines = Report_Lines();
    const std::size_t n = sizeof cases / sizeof cases[0];
    ASSERT_EQ(lines.size(), n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const Centre_Case& c = cases[i];
        std::string cell = c.written ? std::string(static_cast<std::size_t>(c.before), ' ') + text +
                                           std::string(static_cast<std::size_t>(c.after), ' ')
                                     : std::string();
        EXPECT_EQ(lines[i], "|" + cell + "|") << "width " << c.w;
    }
    EXPECT_EQ(lines[n], " AB         ");
}

TEST_F(Report_Files, CellAndLineWriters) {
    Write_Integer_Width(42, 0);   // worked value: width 0 means 10
    Write_Integer_Width(42, 17);  // and so does 17
    Write_Integer_Width(7, 16);
    Write_Blank_Line();
    Write_Integer_Width(123456, 3);  // worked value: three asterisks
    Write_Blank_Line();
    Write_Text10_No_Advance("short");
    Write_Text10_No_Advance("longer than ten");
    Write_Blank_Line();
    Write_Indent(3);
    Write_Indent(0);
    Write_Indent(-2);
    Out_Line(Report_File, "x");
    Write_Blank_Line();         // no line open: an empty line
    Write_Text_Line("kept  ");  // full length, trailing blanks included
    Write_Indented_Text("indented   ");

    std::vector<std::string> lines = Report_Lines();
    const std::vector<std::string> expected = {
        "        42        42" + std::string(15, ' ') + "7",
        "***",
        "short     longer tha",
        "   x",
        "",
        "kept  ",
        " indented",
    };
    EXPECT_EQ(lines, expected);
}

TEST(Out_Files, LinesBeforeTheFileIsOpenGoToStandardError) {
    Text_Output not_open;
    ::testing::internal::CaptureStderr();
    Out_Text(not_open, "**** Runtime Error No. ");
    Out_I(not_open, 17, 2);
    Out_Line(not_open, " ****");
    Out_End_Line(not_open);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "**** Runtime Error No. 17 ****\n\n");
}

TEST(Out_Files, OpenFailureAndWriteFailureAreReported) {
    Temp_Dir dir;
    Text_Output f;
    EXPECT_FALSE(Out_Open(f, dir.file("no-such-folder/report.txt"), false));
    if (!varno_test::File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full to make writes fail";
    ASSERT_TRUE(Out_Open(f, "/dev/full", false));
    Out_Line(f, "a line that cannot be stored");
    EXPECT_FALSE(Out_Close(f));
    EXPECT_EQ(f.stream, nullptr);
}

// A claim changes nothing on disk: an existing file keeps its bytes and a file made for the claim
// goes again on release. What cannot hold output is refused, by Out_Open too, without being opened:
// a pipe would otherwise hold the run up until a reader came.
TEST(Out_Files, ClaimsChangeNothingAndRefuseWhatCannotHoldOutput) {
    Temp_Dir dir;
    varno_test::Write_File(dir.file("earlier.txt"), "an earlier run\n");
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
    struct Case {
        std::string path;
        Claim_Refusal expected;
        bool created;
    };
    const Case cases[] = {
        {dir.file("earlier.txt"), Claim_Refusal::None, false},
        {dir.file("new.txt"), Claim_Refusal::None, true},
        {dir.file("folder"), Claim_Refusal::Not_A_File, false},
        {dir.file("pipe"), Claim_Refusal::Not_A_File, false},
        {dir.file("no-such-folder/report.txt"), Claim_Refusal::Cannot_Open, false},
    };
    for (const Case& c : cases) {
        Output_Claim claim;
        EXPECT_EQ(Out_Claim(c.path, claim), c.expected) << c.path;
        EXPECT_EQ(claim.fd >= 0, c.expected == Claim_Refusal::None) << c.path;
        EXPECT_EQ(claim.created, c.created) << c.path;
        Out_Release(claim, c.path);
        if (c.expected == Claim_Refusal::None) continue;
        Text_Output f;
        EXPECT_FALSE(Out_Open(f, c.path, false)) << c.path;
        EXPECT_EQ(f.stream, nullptr) << c.path;
    }
    std::string text;
    ASSERT_TRUE(Read_File(dir.file("earlier.txt"), text));
    EXPECT_EQ(text, "an earlier run\n");
    EXPECT_FALSE(varno_test::File_Exists(dir.file("new.txt")));
    struct stat st;
    ASSERT_EQ(::stat(dir.file("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    if (!varno_test::File_Exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
    Output_Claim device;
    ASSERT_EQ(Out_Claim("/dev/null", device), Claim_Refusal::None);
    EXPECT_FALSE(device.regular);
    Out_Release(device, "/dev/null");
    EXPECT_TRUE(varno_test::File_Exists("/dev/null"));
}

// An input of the run is read only from a regular file: what is not one is refused without being
// read, and a missing file is told from one that cannot be opened by errno.
TEST(Out_Files, InputsAreOnlyRegularFiles) {
    Temp_Dir dir;
    varno_test::Write_File(dir.file("input.dat"), "VARNOP8\n");
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
    struct Case {
        std::string path;
        Claim_Refusal expected;
        int error;  // errno after Cannot_Open
    };
    const Case cases[] = {
        {dir.file("input.dat"), Claim_Refusal::None, 0},
        {dir.file("folder"), Claim_Refusal::Not_A_File, 0},
        {dir.file("pipe"), Claim_Refusal::Not_A_File, 0},
        {"/dev/null", Claim_Refusal::Not_A_File, 0},  // a device: /dev/zero would never end a line
        {dir.file("missing.dat"), Claim_Refusal::Cannot_Open, ENOENT},
    };
    for (const Case& c : cases) {
        std::FILE* file = nullptr;
        errno = 0;
        EXPECT_EQ(In_Open(c.path, file), c.expected) << c.path;
        if (c.expected == Claim_Refusal::Cannot_Open) {
            EXPECT_EQ(errno, c.error) << c.path;
        }
        EXPECT_EQ(file != nullptr, c.expected == Claim_Refusal::None) << c.path;
        if (file == nullptr) continue;
        char line[16] = {};
        EXPECT_NE(std::fgets(line, sizeof line, file), nullptr);
        EXPECT_STREQ(line, "VARNOP8\n");
        std::fclose(file);
    }
}

// A file cut short by a failed write is removed, so no partial file stays under its name; a file
// written whole stays, and a device is never removed. The file size limit makes the write fail
// as a full disk does (the engine runs as root here, so permissions cannot).
TEST(Out_Files, AFileCutShortIsRemovedByCloseWhole) {
    Temp_Dir dir;
    const std::string line(79, 'x');
    Text_Output whole, cut;
    ASSERT_TRUE(Out_Open(whole, dir.file("whole.txt"), false));
    ASSERT_TRUE(Out_Open(cut, dir.file("cut.txt"), false));
    Out_Line(whole, line);
    for (int k = 0; k < 100; ++k) Out_Line(cut, line);  // 8000 bytes, held in the buffer until the close

    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool whole_written = Out_Close_Whole(whole);
    const bool cut_written = Out_Close_Whole(cut);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(whole_written);
    EXPECT_FALSE(cut_written);
    EXPECT_EQ(Read_Lines(dir.file("whole.txt")), std::vector<std::string>{line});
    EXPECT_FALSE(varno_test::File_Exists(dir.file("cut.txt")));

    if (!varno_test::File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full to make writes fail";
    Text_Output device;
    ASSERT_TRUE(Out_Open(device, "/dev/full", false));
    Out_Line(device, line);
    EXPECT_FALSE(Out_Close_Whole(device));
    EXPECT_TRUE(varno_test::File_Exists("/dev/full"));
}

// The completed lines reach the file at a hand-over, at most once per interval; the open line waits
// for its end. The times are given, so the test does not depend on the machine's speed.
TEST(Out_Files, HandOverAtMostOncePerInterval) {
    Temp_Dir dir;
    const std::string path = dir.file("messages.txt");
    Text_Output f;
    ASSERT_TRUE(Out_Open(f, path, false));
    const auto t0 = std::chrono::steady_clock::now();
    f.last_hand_over = t0;
    const auto on_disk = [&path] {
        std::string text;
        Read_File(path, text);
        return text;
    };
    Out_Line(f, "section 1");
    Out_Hand_Over(f, t0 + kHandOverInterval / 2);
    EXPECT_EQ(on_disk(), "");
    Out_Hand_Over(f, t0 + kHandOverInterval);
    EXPECT_EQ(on_disk(), "section 1\n");
    Out_Line(f, "section 2");
    Out_Text(f, "an open line");
    Out_Hand_Over(f, t0 + kHandOverInterval * 3 / 2);
    EXPECT_EQ(on_disk(), "section 1\n");
    Out_Hand_Over(f, t0 + kHandOverInterval * 2);
    EXPECT_EQ(on_disk(), "section 1\nsection 2\n");
    EXPECT_TRUE(Out_Close(f));
    EXPECT_EQ(on_disk(), "section 1\nsection 2\nan open line\n");
}

// ---- unit labels ----------------------------------------------------------------------------------

TEST(Set_Unit_Labels, FillsEveryLabelAtItsExactWidth) {
    struct Label_Case {
        const char* field;
        const char* us;  // unit system 1
        const char* si;  // unit system 2
    };
    const Unit_Labels_Block& u = Unit_Labels;
    const Label_Case cases[] = {
        {u.Label_Slash, "/", "/"},
        {u.Label_Dash, "-", "-"},
        {u.Label_Power2, "2", "2"},
        {u.Label_Power3, "3", "3"},
        {u.Label_Power4, "4", "4"},
        {u.Label_Stars, "**", "**"},
        {u.Label_Long_Length, "ft", "m "},
        {u.Label_Short_Length, "in", "mm"},
        {u.Label_Length, "in ", "m  "},  // worked value: "m" and two blanks
        {u.Label_Force, "lbs", "kN "},
        {u.Label_Stress, "psi ", "kPa "},
        {u.Label_Soil_Stress, "psf ", "kPa "},
        {u.Label_Force_Per_Length, "lb/in", "kN/m "},
        {u.Label_Input_Unit_Weight, "pcf  ", "kN/m3"},
        {u.Label_Unit_Weight, "pci  ", "kN/m3"},
        {u.Label_Moment, "in-lb", "kN-m "},
        {u.Label_Moment_Wide, "in-lb   ", "kN-m    "},  // worked value: "kN-m" and four blanks
    };
    Set_Unit_Labels(1);
    for (const Label_Case& c : cases) EXPECT_EQ(std::string(c.field), c.us);
    Set_Unit_Labels(2);
    for (const Label_Case& c : cases) EXPECT_EQ(std::string(c.field), c.si);
    EXPECT_EQ(Trimmed(Unit_Labels.Label_Length), "m");

    Set_Unit_Labels(3);
    EXPECT_EQ(std::string(Unit_Labels.Label_Stress), "F/L2");
    EXPECT_EQ(std::string(Unit_Labels.Label_Length), "L  ");

    // Another code sets the composing pieces only; the rest keeps the previous system.
    Set_Unit_Labels(2);
    std::memset(Unit_Labels.Label_Slash, 0, sizeof Unit_Labels.Label_Slash);
    Set_Unit_Labels(7);
    EXPECT_EQ(std::string(Unit_Labels.Label_Slash), "/");
    EXPECT_EQ(std::string(Unit_Labels.Label_Force), "kN ");
}

}  // namespace
