// Whole runs against the excess-deflection limit: a settled head beyond it is no result. A load case
// or LRFD combination ends in runtime error 9 naming it; the length study and the push-over end
// their series at such a step and say so; an iteration that lost its digits is never taken as
// settled, whatever the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/embedded_pile_input.h"
#include "tests/solver/beam_column_reference.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

using beam_column::Closed_Form;
using beam_column::Deflection;

// The closed-form head deflection of the embedded pile of length `length` under a free head, shear
// `shear` (kN) and thrust `thrust` (kN).
double Head_Deflection(double length, double shear, double thrust) {
    return Closed_Form(embedded_pile::kEI, thrust, embedded_pile::kEs, length, 1, shear, 0.0).At(Deflection, 0.0);
}

// The value after `lead` in `text` (0 when it is not there).
double Value_After(const std::string& text, const std::string& lead) {
    const size_t at = text.find(lead);
    return at == std::string::npos ? 0.0 : std::stod(text.substr(at + lead.size(), 20));
}

// A ladder of two cases of 50 kN on the embedded pile, the second under 4,705 kN of thrust, with
// the limit between their head deflections: the second settles beyond it at pass 6, long before
// the excess-deflection test after ten passes. Old: ended normally, case 2 reported at 0.0208 m.
TEST(DeflectionLimitRuns, SettledCaseBeyondTheLimitIsError9NamingTheCase) {
    const double y1 = Head_Deflection(embedded_pile::kLength, 50.0, 0.0);
    const double y2 = Head_Deflection(embedded_pile::kLength, 50.0, 4705.0);
    const double limit = 0.018;
    ASSERT_LT(y1, limit);
    ASSERT_GT(y2, limit);
    const Run_Output run =
        Run_Input_Text(embedded_pile::Input("2\n1 1 50.0 0.0 0.0 1\n2 1 50.0 0.0 4705.0 1", "0.018"));
    EXPECT_EQ(run.result, 209) << run.report;
    EXPECT_TRUE(Contains(run.report,
                         "Problem:  The computed deflection is larger than the specified excess deflection limit.\n"
                         "          It occurred in load case 2, at iteration 6.\n\n"))
        << run.report;
    EXPECT_TRUE(Contains(run.message, "          It occurred in load case 2, at iteration 6.\n"));
    EXPECT_NEAR(Value_After(run.report, "The computed deflection of the pile head is"), y2, 0.03 * y2);
    EXPECT_TRUE(Contains(run.message, "Completed Analysis for Load Case 1"));
    EXPECT_FALSE(Contains(run.message, "Completed Analysis for Load Case 2"));
    EXPECT_FALSE(Contains(run.report, "ended normally"));
    EXPECT_FALSE(Contains(run.report, "The deflection asked at the pile head"));
}

// A head held at a deflection (types 4 and 5) beyond the limit: the block says the deflection asked
// is itself past it, since its advice of a larger pile cannot help. 0.1 m asked against 0.05 m; a
// deflection within the limit on the same pile ends normally. Old: the plain block.
TEST(DeflectionLimitRuns, Error9SaysTheDeflectionAskedIsBeyondTheLimit) {
    const std::string asked_line =
        "          The deflection asked at the pile head, 1.0000E-01 m, is itself beyond the limit:\n"
        "          ask a smaller deflection, or raise the limit (MaxDeflectionLimit) above it.\n";
    for (const char* loading : {"1\n1 4 0.1 0.0 0.0 1", "1\n1 5 0.1 0.0 0.0 1", "1\n1 5 -0.1 0.002 0.0 1"}) {
        SCOPED_TRACE(loading);
        const Run_Output run = Run_Input_Text(embedded_pile::Input(loading, "0.05"));
        EXPECT_EQ(run.result, 209) << run.report;
        const std::string line = loading[6] == '-' ? std::string("-1.0000E-01") : std::string("1.0000E-01");
        std::string expected = asked_line;
        expected.replace(expected.find("1.0000E-01"), 10, line);
        EXPECT_TRUE(Contains(run.report, expected)) << run.report;
        EXPECT_TRUE(Contains(run.message, expected)) << run.message;
    }
    const Run_Output within = Run_Input_Text(embedded_pile::Input("1\n1 4 0.04 0.0 0.0 1", "0.05"));
    EXPECT_EQ(within.result, 0) << within.report;
}

// Under LRFD the blocks of runtime errors 9 and 19 name the combination with its name. Error 9: the
// example's combination 2 deflects 1.65 in against a limit of 1.2 in, after the 0.75 in of
// combination 1. Error 19: the dead load given an axial force of 20,000 kips makes combination 1
// (1.25 DL + 1.75 LL) carry 1.25 x 2.0E+7 + 1.75 x 40,000 lb, some 70 times the nominal thrust the
// example's pipe can take and beyond its critical thrust.
TEST(DeflectionLimitRuns, ErrorsNameTheLRFDCombination) {
    const struct {
        const char* line;
        const char* replaced_by;
        int result;
        const char* named;
    } cases[] = {
        {"MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n1.2\n", 209,
         "          It occurred in LRFD load combination 2 (Strength III: 1.25 DL + 1.0 LL + 1.4 W), at iteration "},
        {"1 1 5000.0 0.0 80000.0 0\n", "1 1 5000.0 0.0 20000000.0 0\n", 219,
         "Problem:  The axial thrust of LRFD load combination 1 (Strength I: 1.25 DL + 1.75 LL), 2.507e+07 lbs,\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replaced_by);
        std::string text;
        ASSERT_TRUE(Read_File(Source_Path("examples/lrfd_pile_us.dat"), text));
        const size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.line).size(), c.replaced_by);
        const Run_Output run = Run_Input_Text(text);
        EXPECT_EQ(run.result, c.result);
        EXPECT_TRUE(Contains(run.report, c.named)) << run.report;
    }
}

// The push-over steps impose the head's deflection: a step beyond the limit settles there, and ends
// the analysis with runtime error 48, whose block says why and names the step; the steps before it
// are reported. 0.01, 0.02 and 0.03 m against a limit of 0.025 m. Old: all three steps reported,
// ended normally.
TEST(DeflectionLimitRuns, PushoverStepBeyondTheLimitEndsTheSeries) {
    ASSERT_LT(Head_Deflection(embedded_pile::kLength, 50.0, 0.0), 0.025);
    const Run_Output run =
        Run_Input_Text(embedded_pile::Input("1\n1 1 50.0 0.0 0.0 1", "0.025", "ComputePushover YES\n",
                                            "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.03\n0.01\n0.0\n"));
    EXPECT_EQ(run.result, 248) << run.report;
    EXPECT_TRUE(Contains(run.report,
                         "**** Runtime Error No. 48 ****\n\n"
                         "The pile-head deflection of this step is at or beyond the excess deflection limit.\n"))
        << run.report;
    EXPECT_TRUE(Contains(run.report, "The pushover analysis step is 3\n"));
    const auto steps = Plot_Records(run.plot, "Line 17: point#");
    ASSERT_EQ(steps.size(), 2u) << run.plot;
    EXPECT_EQ(steps[1][2], 0.02);
}

// The length study without thrust: the shortened pile deflects more and more, and the first length
// whose head settles beyond the limit of 0.05 m ends the series with a row that says so (the closed
// form puts it at 3 m: 4.5 m stays within). Old: the series went on quietly to 1.5 m, recording
// nothing past 4.5 m and saying nothing.
TEST(DeflectionLimitRuns, LengthStudyEndsAtTheFirstLengthBeyondTheLimit) {
    ASSERT_LT(Head_Deflection(4.5, 50.0, 0.0), 0.05);
    ASSERT_GT(Head_Deflection(3.0, 50.0, 0.0), 0.05);
    const Run_Output run = Run_Input_Text(embedded_pile::Input("1\n1 1 50.0 0.0 0.0 0", "0.05"));
    EXPECT_EQ(run.result, 0) << run.report;
    const size_t ending = run.report.find("\n    3.00000   head deflection beyond the excess deflection limit\n");
    ASSERT_NE(ending, std::string::npos) << run.report;
    EXPECT_EQ(run.report.rfind("\n    4.50000 ", ending), run.report.rfind('\n', ending - 1));  // the row before
    EXPECT_FALSE(Contains(run.message, "trial length 20\n"));
    const auto points = Plot_Records(run.plot, "Line 12");
    ASSERT_EQ(points.size(), 18u);
    EXPECT_NEAR(points.back()[1], Head_Deflection(4.5, 50.0, 0.0), 0.02 * points.back()[1]);
}

// Overloads far beyond what the soil can give: the deflections run away until the springs vanish in
// the rounding of the bending terms, the pass repeats itself (dYmax = 0) and its head no longer
// holds the slope 0 asked (hundreds to thousands of radians). The allowance of the head conditions
// used to be 1024 units of the last digit of those runaway deflections, in which a slope misfit
// in radians times 2h passed: these runs ended normally with heads at 1E+13 m to 1E+18 in. Now the
// rotation is compared in radians and the rounding taken at no more than the limit: runtime error 9
// (the head beyond the limit after ten passes), and with the limit raised out of the way still no
// result (error 9 or 10).
struct Runaway_Case {
    const char* name;
    bool si;
    const char* load_case;
    const char* limit;
};

std::string Runaway_Input(const Runaway_Case& c) {
    // A 20 ft pipe, 24 in x 0.5 in (36.91 in2, 2843.2 in4), in soft clay, 40 increments.
    const std::string options = std::string("OPTIONS\nUnits ") + (c.si ? "SI" : "USCS") +
                                "\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
                                "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n40\n"
                                "IterationsLimit\n100\nMaxDeflectionLimit\n" +
                                c.limit + "\nConvergenceTolerance\n" + (c.si ? "2.54E-7" : "1.0E-5") +
                                "\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nEND OPTIONS\n";
    const std::string sections =
        c.si ? "SECTIONS\n1\n1\n11\n6.096\n3\n199948000.0\n609.6\n609.6\n12.7\n12.7\n23813.0\n23813.0\n"
               "1183430000.0\n1183430000.0\nSOIL LAYERS\n1\n1 0.0 12.192\n9.4 19.2 0.02\n9.4 19.2 0.02\n"
             : "SECTIONS\n1\n1\n11\n20.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2843.2\n2843.2\n"
               "SOIL LAYERS\n1\n1 0.0 40.0\n60 400 0.02\n60 400 0.02\n";
    return "VARNOP8\nTITLE\nRunaway fixed head\n\n\n\n\n" + options + sections + "LOADING\n1\n" + c.load_case +
           "\nEND\n";
}

TEST(DeflectionLimitRuns, LostDigitsAreNeverAResult) {
    const Runaway_Case cases[] = {
        {"fixed head 1E+11 lb, thrust 1E+5 lb", false, "1 2 1.0E+11 0.0 1.0E+5 1", "100.0"},
        {"fixed head 1E+11 lb, tension 1E+5 lb", false, "1 2 1.0E+11 0.0 -1.0E+5 1", "100.0"},
        {"fixed head 4,448,220 kN, tension 444.8 kN", true, "1 2 4448220.0 0.0 -444.8 1", "2.54"},
        {"fixed head 1E+11 lb, thrust 1E+5 lb, limit 1E+18 in", false, "1 2 1.0E+11 0.0 1.0E+5 1", "1.0E+18"},
        {"fixed head 1E+11 lb, tension 1E+5 lb, limit 1E+18 in", false, "1 2 1.0E+11 0.0 -1.0E+5 1", "1.0E+18"},
        {"fixed head 4,448,220 kN, thrust 444.8 kN, limit 1E+15 m", true, "1 2 4448220.0 0.0 444.8 1", "1.0E+15"},
    };
    for (const Runaway_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Output run = Run_Input_Text(Runaway_Input(c));
        EXPECT_FALSE(Contains(run.report, "ended normally")) << run.report;
        if (std::string(c.limit) == "100.0" || std::string(c.limit) == "2.54") {
            EXPECT_EQ(run.result, 209);
        } else {
            EXPECT_TRUE(run.result == 209 || run.result == 210) << run.result;
        }
    }
}

}  // namespace
