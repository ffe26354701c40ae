// The free-format group read and the text-line read of the input data file.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "input/input_stream.h"
#include "model/blocks.h"

namespace {

// An open file holding `text`, read by the input reads from its start.
struct Source_File {
    explicit Source_File(const std::string& text) {
        file = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), file);
        std::rewind(file);
        Begin_Input(file, 0);
        Error_Word = 0;
    }
    ~Source_File() { std::fclose(file); }
    std::FILE* file;
};

constexpr int kKeepInt = -7;
constexpr double kKeepReal = -7.5;

struct Group_Case {
    const char* name;
    const char* text;
    bool ok;
    int a;                  // integer target
    double b, c;            // real targets
    const char* next_line;  // the line a text read gets after the group ("" when none is checked)
};

// Test names and failure messages show the case by its name.
void PrintTo(const Group_Case& c, std::ostream* os) { *os << c.name; }

// Each group reads (integer, real, real); targets start at -7, -7.5, -7.5 so a kept value shows.
const Group_Case kCases[] = {
    {"blanks", "1 2.5 3e2\nNEXT\n", true, 1, 2.5, 300.0, "NEXT"},
    {"commas", "1,2.5,3\n", true, 1, 2.5, 3.0, ""},
    {"commas with blanks", "1 , 2.5 ,3\n", true, 1, 2.5, 3.0, ""},
    {"tabs and carriage return", "1\t2.5\t3\r\nNEXT\r\n", true, 1, 2.5, 3.0, "NEXT"},
    {"split over lines", "1\n2.5\n3\nNEXT\n", true, 1, 2.5, 3.0, "NEXT"},
    {"empty lines passed over", "\n   \n1 2.5\n\n3\nNEXT\n", true, 1, 2.5, 3.0, "NEXT"},
    {"words after the last value ignored", "1 2.5 3 and words 4\nNEXT\n", true, 1, 2.5, 3.0, "NEXT"},
    {"repeat count", "2*4 5\n", true, 4, 4.0, 5.0, ""},
    {"repeat of a real", "1 2*7.25\n", true, 1, 7.25, 7.25, ""},
    {"repeat of empty values", "1 2*\n", true, 1, kKeepReal, kKeepReal, ""},
    {"empty value between commas", "1,,3\n", true, 1, kKeepReal, 3.0, ""},
    {"leading comma is an empty value", ",2, 3\n", true, kKeepInt, 2.0, 3.0, ""},
    {"comma at the end of a line", "1,\n2, 3\n", true, 1, 2.0, 3.0, ""},
    {"slash ends the group", "1 /\nNEXT\n", true, 1, kKeepReal, kKeepReal, "NEXT"},
    {"slash right after a value", "1 2, 3/\n", true, 1, 2.0, 3.0, ""},
    {"signs, points, D exponent", "+5 .5 -3.D-1\n", true, 5, 0.5, -0.3, ""},
    {"point without decimals", "5 5. 6\n", true, 5, 5.0, 6.0, ""},
    {"integer with a decimal point", "1.0 2 3\n", false, 0, 0, 0, ""},
    {"integer in exponent form", "1e2 2 3\n", false, 0, 0, 0, ""},
    {"word for a real", "1 abc 3\n", false, 0, 0, 0, ""},
    {"quoted text for a number", "1 '2' 3\n", false, 0, 0, 0, ""},
    {"integer beyond 4 bytes", "2147483648 1 2\n", false, 0, 0, 0, ""},
    {"largest integer", "2147483647 1 2\n", true, 2147483647, 1.0, 2.0, ""},
    {"real beyond a double", "1 1e999 3\n", false, 0, 0, 0, ""},
    {"not-a-number word", "1 nan 3\n", false, 0, 0, 0, ""},
    {"end of file inside the group", "1 2\n", false, 0, 0, 0, ""},
    {"empty file", "", false, 0, 0, 0, ""},
    {"last line without a newline", "1 2 3", true, 1, 2.0, 3.0, ""},
};

class Group_Read : public ::testing::TestWithParam<Group_Case> {};

TEST_P(Group_Read, ReadsOrRejects) {
    const Group_Case& c = GetParam();
    Source_File src(c.text);
    int a = kKeepInt;
    double b = kKeepReal;
    double d = kKeepReal;
    const bool ok = Read_Group({a, b, d});
    ASSERT_EQ(ok, c.ok);
    if (!ok) {
        EXPECT_EQ(Error_Word, 190);
        return;
    }
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(a, c.a);
    EXPECT_DOUBLE_EQ(b, c.b);
    EXPECT_DOUBLE_EQ(d, c.c);
    if (c.next_line[0] != '\0') {
        std::string line;
        ASSERT_TRUE(Read_Text_Line(line));
        EXPECT_EQ(line, c.next_line);
    }
}

// A test name from a row's name: characters a test name cannot hold become '_'.
template <typename Row>
std::string Row_Name(const ::testing::TestParamInfo<Row>& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Cases, Group_Read, ::testing::ValuesIn(kCases), Row_Name<Group_Case>);

// Magnitudes beyond what a double holds. A value too large for a double is no number (input error
// 90); one too small for it is refused by the magnitude check (92) like 1e-31, not taken as zero.
TEST(Group_Read_Range, MagnitudesBeyondADouble) {
    struct Case {
        const char* text;
        int error_word;
    } cases[] = {
        {"1 1e-400 3\n", 192},         // below the smallest double, yet not zero
        {"1 -1D-400 3\n", 192},        // the same, negative and with a D exponent
        {"1 0.000001e-320 3\n", 192},  // small through its mantissa
        {"1 1e-310 3\n", 192},         // a subnormal double
        {"1 1e400 3\n", 190},          // above the largest double
        {"1 1797.7e305 3\n", 190},     // large through its mantissa
        {"1 0e999999 3\n", 0},         // zero whatever its exponent
        {"1 1e-30 3\n", 0},            // the smallest magnitude taken
    };
    for (const Case& c : cases) {
        Source_File src(c.text);
        int a = 0;
        double b = 0.0;
        double d = 0.0;
        EXPECT_EQ(Read_Group({a, b, d}), c.error_word == 0) << c.text;
        EXPECT_EQ(Error_Word, c.error_word) << c.text;
    }
}

// Every read counts the values of its lines: digits, a comma and digits may be a decimal comma or two
// values, and a number after the values the read takes would be passed over. Both are input error 92.
TEST(Group_Read_Counts, AmbiguousCommasAndNumbersTooMany) {
    struct Case {
        const char* text;
        int error_word;
    } cases[] = {
        {"1 2,5\n", 192},            // 2.5, or 2 and 5?
        {"1 2,5 3\n", 192},          // the same inside the line: it shifted the values after it
        {"1,2 3\n", 192},            // the same after the integer
        {"1 2.5 3 4 and words\n", 192},  // a number after the three values
        {"1 2.5 3, 4\n", 192},       // the same after a comma
        {"1 2.5 3,x\n", 0},          // a comma and a word: a comment
        {"1,2.5,3\n", 0},            // commas between values that cannot be decimals
        {"1 2.5,3\n", 0},
        {"1 2\n3\n", 0},            // a group continued on the next line
    };
    for (const Case& c : cases) {
        Source_File src(c.text);
        int a = 0;
        double b = 0.0;
        double d = 0.0;
        EXPECT_EQ(Read_Group({a, b, d}), c.error_word == 0) << c.text;
        EXPECT_EQ(Error_Word, c.error_word) << c.text;
    }
}

TEST(Group_Read_Text, OneWordOrQuoted) {
    struct Case {
        const char* text;
        const char* word;
    } cases[] = {
        {"ACI318 and more\n", "ACI318"},
        {"'two words' 5\n", "two words"},
        {"\"it''s\"\n", "it''s"},  // a doubled quote of the other kind stays as it is
        {"'it''s'\n", "it's"},
        {"Eurocode2,AASHTO\n", "Eurocode2"},
        {"TooLongForTheField\n", "TooLongForT"},  // the field holds 11 characters
    };
    for (const Case& c : cases) {
        Source_File src(c.text);
        char word[11 + 1] = {};
        ASSERT_TRUE(Read_Group({word})) << c.text;
        EXPECT_STREQ(word, c.word) << c.text;
    }
}

TEST(Text_Line, KeepsLeadingBlanksAndCutsAt256) {
    const std::string long_line = "  " + std::string(300, 'x');
    Source_File src(long_line + "\r\nshort\r\n");
    std::string line;
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line.size(), 256u);
    EXPECT_EQ(line.substr(0, 3), "  x");
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line, "short");
    EXPECT_EQ(Input_Line_Number(), 2);
    EXPECT_FALSE(Read_Text_Line(line));
    EXPECT_EQ(Error_Word, 190);
}

// Lines longer than the 256-character field. Only blanks (and the carriage return of a CRLF line)
// may stand past column 256 of a line that values or option words are read from.
struct Long_Line_Case {
    const char* name;
    std::string text;
    bool ok;
};

void PrintTo(const Long_Line_Case& c, std::ostream* os) { *os << c.name; }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

const Long_Line_Case kLongLines[] = {
    // "1 2" fills columns 1-3; the third value starts in column 255 and is cut to "3." by the field.
    {"value across column 256", "1 2" + Blanks(251) + "3.25\n", false},
    {"value past column 256", "1 2" + Blanks(260) + "3\n4\n", false},  // not 4 for the third
    {"text past 256 after a complete group", "1 2 3" + Blanks(260) + "x\n", false},
    {"blank field with a value past it", "1 2\n" + Blanks(256) + "3\n4\n", false},
    {"blanks past column 256", "1 2 3" + Blanks(300) + "\nNEXT\n", true},
    {"tab past column 256", "1 2 3" + Blanks(300) + "\t\n", true},
    {"256 characters and a carriage return", "1 2 3" + Blanks(248) + "x.0\r\n", true},
    {"blanks and a carriage return past 256", "1 2 3" + Blanks(300) + "\r\n", true},
    {"carriage return inside the text past 256", "1 2 3" + Blanks(300) + "\rx\n", false},
};

class Long_Line_Group : public ::testing::TestWithParam<Long_Line_Case> {};

TEST_P(Long_Line_Group, ReadsOrRejects) {
    const Long_Line_Case& c = GetParam();
    Source_File src(c.text);
    int a = kKeepInt;
    double b = kKeepReal;
    double d = kKeepReal;
    ASSERT_EQ(Read_Group({a, b, d}), c.ok);
    EXPECT_EQ(Error_Word, c.ok ? 0 : 190);
    if (c.ok) {
        EXPECT_EQ(Input_Line_Number(), 1);  // the group took one line, however long
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Long_Line_Group, ::testing::ValuesIn(kLongLines), Row_Name<Long_Line_Case>);

TEST(Text_Line, OptionWordLineEndsByColumn256) {
    std::string line;
    {
        Source_File src("END OPTIONS" + Blanks(300) + "\r\nNEXT\n");
        ASSERT_TRUE(Read_Word_Line(line));
        EXPECT_TRUE(Line_Is(line, "END OPTIONS"));
        EXPECT_EQ(line.size(), 256u);
        ASSERT_TRUE(Read_Word_Line(line));
        EXPECT_EQ(line, "NEXT");
    }
    {
        Source_File src("Units USCS" + Blanks(250) + "SI\n");
        EXPECT_FALSE(Read_Word_Line(line));
        EXPECT_EQ(Error_Word, 190);
    }
}

// Trailing blanks and tabs are not seen on a keyword or option line (a tab there was an invisible
// error 99).
TEST(Text_Line, KeywordMatchNeedsTheExactWordAndTrailingBlanksOnly) {
    EXPECT_TRUE(Line_Is("END", "END"));
    EXPECT_TRUE(Line_Is("END   ", "END"));
    EXPECT_FALSE(Line_Is(" END", "END"));
    EXPECT_FALSE(Line_Is("end", "END"));
    EXPECT_TRUE(Line_Is("END\t", "END"));
    EXPECT_TRUE(Line_Is("END \t ", "END"));
    EXPECT_FALSE(Line_Is("END\tX", "END"));
    EXPECT_FALSE(Line_Is("END OPTIONS", "END"));
    EXPECT_FALSE(Line_Is("Units  USCS", "Units USCS"));
}

}  // namespace
