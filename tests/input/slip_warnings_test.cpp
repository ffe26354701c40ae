// Values that a soil or a pile group can have but that lie so far beyond the usual range that they
// are almost always a slip (50 typed for 0.5): the run uses them as given and warns, naming the value
// and its line in the run-message file, and the warning summary of the report says what they are.
#include <gtest/gtest.h>

#include <string>

#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

const std::string kSand = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";

// A soft clay with J (type 15) of the given value at its top (line 36) and 0.5 at its bottom.
std::string Soft_Clay_J(const std::string& j) {
    return Base_With(kSand, "15 0.0 40.0\n50.0 400.0 0.02 " + j + "\n50.0 400.0 0.02 0.5\n");
}

// One point of p- and y-multipliers (line 44) with the given p-multiplier.
std::string P_Multiplier(const std::string& p) {
    std::string file = Base_With("END OPTIONS\n", "UsePYModifiers YES\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, "GROUP EFFECT FACTORS\n1\n1 0.0 " + p + " 1.0\nEND\n");
    return file;
}

struct Slip {
    const char* name;
    std::string file;
    int result;           // the run's result: the one warning, or 0
    std::string message;  // the run-message line that names the value and its line
    std::string summary;  // a line of the warning's text in the report's summary
};

TEST(Slip_Warnings, FarBeyondTheUsualRangeIsWarnedWithItsLine) {
    const Slip slips[] = {
        // Matlock's J is 0.25 to 0.5; 2 is four times the top of it.
        {"J 50", Soft_Clay_J("50.0"), -389,
         "The factor J at the top of soil layer 1 is 50 (line 36 of the input data file),",
         "range of the published tests (0.25 to 0.5): below 0.0625 or above 2. The ultimate"},
        {"J 0.25", Soft_Clay_J("0.25"), 0, "", ""},
        // Group-effect factors lie from about 0.2 to 1; 4 is four times the top of them.
        {"p-multiplier 50", P_Multiplier("50.0"), -390,
         "The p-multiplier of p-y modifier point 1 is 50 (line 44 of the input data file),",
         "An input p-multiplier lies above 4, four times the top of the usual range of"},
        {"p-multiplier 4", P_Multiplier("4.0"), 0, "", ""},
        // Effective unit weights outside 20 to 140 pcf: old, the warning gave the value alone.
        {"unit weight 170 pcf", Base_With(kSand, "5 0.0 40.0\n62.6 32.0 90.0\n170.0 32.0 90.0\n"), -370,
         "          (soil layer 1 gives the effective unit weight 170 at its bottom, line 37 of the input data file)",
         "layers gives the minimum or maximum value, its layer and its line. This data may"},
        {"unit weight 10 pcf", Base_With(kSand, "5 0.0 40.0\n10.0 32.0 90.0\n62.6 32.0 90.0\n"), -370,
         "          (soil layer 1 gives the effective unit weight 10 at its top, line 36 of the input data file)",
         "layers gives the minimum or maximum value, its layer and its line. This data may"},
    };
    for (const Slip& s : slips) {
        const Run_Output run = Run_Engine(s.file);
        EXPECT_EQ(run.result, s.result) << s.name;
        if (s.result == 0) {
            EXPECT_FALSE(Contains(run.message, "**** Warning ****")) << s.name;
            continue;
        }
        EXPECT_TRUE(Contains(run.message, s.message)) << s.name;
        if (s.result == -370) {
            EXPECT_TRUE(Contains(run.report, s.message)) << s.name << ": report";
        }
        EXPECT_TRUE(Contains(run.report, "The following warning was reported 1 times")) << s.name;
        EXPECT_TRUE(Contains(run.report, s.summary)) << s.name;
    }
    // A layer's warning names the layer and the lines of its values in the summary.
    EXPECT_TRUE(Contains(Run_Engine(Soft_Clay_J("50.0")).report,
                         "Reported for soil layer 1, given on lines 36 to 37 of the input data file."));
}

}  // namespace
