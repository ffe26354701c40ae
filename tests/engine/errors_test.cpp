// The error word and the warning registry.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace {

// Opens a fresh report in a temp folder and gives its text after `body` ran.
template <typename Body>
std::string Report_Of(Body body) {
    Temp_Dir dir;
    Out_Open(Report_File, dir.file("r.out"), false);
    body();
    Out_Close(Report_File);
    std::string text;
    Read_File(dir.file("r.out"), text);
    return text;
}

}  // namespace

TEST(SetErrorCode, WritesTheEndedPrematurelyLine) {
    struct Case {
        const char* id;
        int code;
        const char* report;
    };
    const Case cases[] = {
        {"INP00099", 199, "\n\nVarno ended prematurely due to input error number INP00099\n"},
        {"RUN00011", 211, "\n\nVarno ended prematurely due to runtime error number RUN00011\n"},
        {"RUN00999", 999, "\n\nVarno ended prematurely due to runtime error number RUN00999\n"},
        {"INP00025", 125,
         "\n\nVarno ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 ****\n\n"
         "Length of input file is 0 bytes. No analysis can be performed.\n"},
    };
    for (const Case& c : cases) {
        Error_Word = 0;
        EXPECT_EQ(Report_Of([&] { Set_Error_Code(c.id, c.code); }), c.report);
        EXPECT_EQ(Error_Word, c.code);
    }
    Error_Word = 0;
}

TEST(Warnings, ResultIsNoneOneOrSeveral) {
    struct Case {
        std::vector<int> codes;
        int result;
    };
    const Case cases[] = {
        {{}, 0},
        {{-302, -302, -302}, -302},
        {{-354, -355}, -300},
        {{-20000, 5}, -5},                   // numbers outside 1..10000 are not registered
        {{INT_MIN, 10001, -10000}, -10000},  // INT_MIN has no magnitude: refused, not overflowed
    };
    for (const Case& c : cases) {
        Reset_All_Blocks();
        for (int code : c.codes) Add_Warning(code);
        int result = 0;
        Report_Of([&] { result = Report_Warning_Summary(); });
        EXPECT_EQ(result, c.result);
    }
}

TEST(Warnings, SummaryCountsEachNumberOnceInOrder) {
    Reset_All_Blocks();
    for (int i = 0; i < 35; ++i) Add_Warning(-302);
    Add_Warning(-9999);  // a number without a text block gets its count line alone
    const std::string report = Report_Of([] { Report_Warning_Summary(); });
    const std::string expected =
        // The 27-character title starts in column 41 - 13 = 28.
        "\n" + std::string(80, '-') + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" +
        std::string(80, '-') +
        "\n\n"
        "The following warning was reported 35 times\n\n"
        "\n**** Warning ****\n\n"
        "An unreasonable value was input for friction angle has been specified\n"
        "for a soil layer defined uisng the sand criteria. The input value is\n"
        "either smaller than 20 degrees or higher than 48 degrees. The input\n"
        "data should be checked for correctness.\n\n"
        "The following warning was reported 1 times\n\n";
    EXPECT_EQ(report, expected);
    EXPECT_EQ(Warning_Registry.Warning_Count, 2);
}

TEST(Warnings, CounterStopsAt10000) {
    Reset_All_Blocks();
    for (int i = 0; i < 10005; ++i) Add_Warning(-316);
    EXPECT_EQ(Warning_Registry.Warning_Counter[316], 10000);
    EXPECT_EQ(Warning_Registry.Warning_Count, 10000);
}

// A warning about a layer's value names the layers it was raised for, each once and in order, and
// counts each layer once; the same warning without a layer (or another warning) names none. No
// file gave this profile, so no line is named.
TEST(Warnings, SummaryNamesTheLayersOfAWarning) {
    Reset_All_Blocks();
    std::vector<bool> first;
    for (int layer : {3, 1, 3, 3}) first.push_back(Add_Layer_Warning(-303, layer));
    EXPECT_EQ(first, (std::vector<bool>{true, true, false, false}));  // the caller's block: once per layer
    Add_Layer_Warning(-3041, 2);
    Add_Warning(-302);
    const std::string report = Report_Of([] { Report_Warning_Summary(); });
    EXPECT_EQ(Warning_Registry.Warning_Counter[303], 2);  // layers 3 and 1
    const std::size_t api =
        report.find("be checked for correctness.\n\nReported for soil layer 1.\nReported for soil layer 3.\n\n");
    EXPECT_NE(api, std::string::npos) << report;
    EXPECT_NE(report.find("correctness.\n\nReported for soil layer 2.\n\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Reported for soil layer", report.find("Reported for soil layer 2.") + 1), std::string::npos);
    EXPECT_EQ(report.find("data should be checked for correctness.\n\nReported"), std::string::npos);  // 302
}
