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
    {"rest of the last line ignored", "1 2.5 3 4 and words\nNEXT\n", true, 1, 2.5, 3.0, "NEXT"},
    {"repeat count", "2*4 5\n", true, 4, 4.0, 5.0, ""},
    {"repeat of a real", "1 2*7.25\n", true, 1, 7.25, 7.25, ""},
    {"repeat of empty values", "1 2*\n", true, 1, kKeepReal, kKeepReal, ""},
    {"empty value between commas", "1,,3\n", true, 1, kKeepReal, 3.0, ""},
    {"leading comma is an empty value", ",2,3\n", true, kKeepInt, 2.0, 3.0, ""},
    {"comma at the end of a line", "1,\n2,3\n", true, 1, 2.0, 3.0, ""},
    {"slash ends the group", "1 /\nNEXT\n", true, 1, kKeepReal, kKeepReal, "NEXT"},
    {"slash right after a value", "1 2,3/4\n", true, 1, 2.0, 3.0, ""},
    {"signs, points, D exponent", "+5 .5 -3.D-1\n", true, 5, 0.5, -0.3, ""},
    {"point without decimals", "5 5. 6\n", true, 5, 5.0, 6.0, ""},
    {"integer with a decimal point", "1.0 2 3\n", false, 0, 0, 0, ""},
    {"integer in exponent form", "1e2 2 3\n", false, 0, 0, 0, ""},
    {"word for a real", "1 abc 3\n", false, 0, 0, 0, ""},
    {"decimal comma is two values", "1 2,5\n", true, 1, 2.0, 5.0, ""},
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

INSTANTIATE_TEST_SUITE_P(Cases, Group_Read, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Group_Case>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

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

TEST(Text_Line, KeywordMatchNeedsTheExactWordAndTrailingBlanksOnly) {
    EXPECT_TRUE(Line_Is("END", "END"));
    EXPECT_TRUE(Line_Is("END   ", "END"));
    EXPECT_FALSE(Line_Is(" END", "END"));
    EXPECT_FALSE(Line_Is("end", "END"));
    EXPECT_FALSE(Line_Is("END\t", "END"));
    EXPECT_FALSE(Line_Is("END OPTIONS", "END"));
    EXPECT_FALSE(Line_Is("Units  USCS", "Units USCS"));
}

}  // namespace
