// The text of the input data file as the engine meets it: lines longer than the 256-column field,
// and a byte-order mark before the tag line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

const char kPastTheField[] = "          past the 256 columns that are read of a line.";
const char kKeepWithin[] = "Solution: Write the values and option words of a line within its first 256 columns.";

// A value or an option word past column 256 used to be dropped without a word: a number cut to its
// first digits, a value lost and the default used, or the next line read in its place.
struct Long_Line_Case {
    const char* name;
    std::string from, to;
    const char* problem;  // the first line of the error block
};

const Long_Line_Case kCases[] = {
    // "10000.0" starts in column 252 and would be read as 10000; its point stands in column 257.
    {"load cut inside a value", "1 1 10000.0 0.0 0.0 1\n", "1 1" + Blanks(248) + "10000.0 0.0 0.0 1\n",
     "Problem:  In section \"LOADING\", line 40 of the input data file holds text in column 257,"},
    // The last value of the line would be read from the next line, "END".
    {"value past the field", "1 1 10000.0 0.0 0.0 1\n", "1 1 10000.0 0.0 0.0" + Blanks(260) + "1\n",
     "Problem:  In section \"LOADING\", line 40 of the input data file holds text in column 280,"},
    // The friction angle of the sand would keep the value of the line above.
    {"soil value past the field", "62.6 32.0 90.0\n62.6 32.0 90.0\n",
     "62.6 32.0 90.0\n62.6" + Blanks(300) + "35.0 90.0\n",
     "Problem:  In section \"SOIL LAYERS\", line 37 of the input data file holds text in column 305,"},
    {"option word past the field", "Units USCS\n", "Units" + Blanks(265) + "USCS\n",
     "Problem:  In section \"OPTIONS\", line 9 of the input data file holds text in column 271,"},
    {"keyword line", "END\n", "END" + Blanks(300) + "x\n",
     "Problem:  Line 41 of the input data file holds text in column 304,"},
};

TEST(Long_Lines, TextPastColumn256OfAValueOrWordLineIsAnError) {
    for (const Long_Line_Case& c : kCases) {
        const Run_Output run = Run_Engine(Base_With(c.from, c.to));
        EXPECT_EQ(run.result, 190) << c.name;
        const std::vector<std::string> block = {"**** Input Data Error No. 90 ****", "", c.problem, kPastTheField,
                                                kKeepWithin};
        EXPECT_TRUE(Has_Block(run.report, block)) << c.name;
        EXPECT_TRUE(Has_Block(run.message, block)) << c.name;
    }
}

TEST(Long_Lines, BlanksPastTheFieldAndALongTitlePass) {
    // The title is a text field: it is cut at column 256 and the run goes on.
    const std::string title = "Base case" + std::string(300, 'x');
    const Run_Output long_title = Run_Engine(Base_With("Base case\n", title + "\n"));
    EXPECT_EQ(long_title.result, 0);
    EXPECT_TRUE(Contains(long_title.report, title.substr(0, 256)));
    EXPECT_FALSE(Contains(long_title.report, title.substr(0, 257)));

    const Run_Output blanks =
        Run_Engine(Base_With("1 1 10000.0 0.0 0.0 1\n", "1 1 10000.0 0.0 0.0 1" + Blanks(400) + "\r\n"));
    EXPECT_EQ(blanks.result, 0);
}

// The lines of a report that change from run to run: the date and time of the analysis.
std::vector<std::string> Without_Date(std::vector<std::string> lines) {
    for (std::string& line : lines)
        if (line.rfind("               Date:  ", 0) == 0) line.clear();
    return lines;
}

// Editors save UTF-8 text with a byte-order mark before the first line; the tag follows it.
TEST(Byte_Order_Mark, IsPassedOverBeforeTheTag) {
    const varno_test::Temp_Dir dir;
    const varno_test::Run_Output plain = varno_test::Run_Input_Text(Base_File(), 1, dir.path);
    const varno_test::Run_Output marked = varno_test::Run_Input_Text("\xEF\xBB\xBF" + Base_File(), 1, dir.path);
    ASSERT_EQ(plain.result, 0);
    EXPECT_EQ(marked.result, 0);
    EXPECT_EQ(Without_Date(varno_test::Split_Lines(marked.report)),
              Without_Date(varno_test::Split_Lines(plain.report)));
    EXPECT_EQ(marked.plot, plain.plot);

    // Only one whole mark at the very start is passed over.
    for (const std::string& start :
         {std::string("\xEF\xBB"), std::string("\xEF\xBB\xBF\xEF\xBB\xBF"), std::string(" \xEF\xBB\xBF")}) {
        const Run_Output run = Run_Engine(start + Base_File());
        EXPECT_EQ(run.result, 193);
        EXPECT_TRUE(Contains(run.report, "does not start with the tag VARNOP8") ||
                    Contains(run.message, "does not start with the tag VARNOP8"));
    }
}

}  // namespace
