// What the runtime error blocks tell a user to act on, in whole runs: runtime error 19 names the
// lateral load as a cause where the pile carried the thrust on its soil at small deflections, and
// says how to have the buckling analysis the file asks for; runtime errors 9 and 10 name a pile-head
// moment beyond the plastic moment of the head section; runtime error 10 says when the
// convergence tolerance is finer than the deflections' last digit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// D = 0.9 m, EI = 25e6 kPa x 3.22062e10 mm4 = 805,155 kN-m2, 30 m long, standing 15 m free above
// its soil; 300 increments.
constexpr double kEI = 25.0e6 * 32206200000.0e-12;
constexpr double kFree = 15.0;
const std::string kSoftClay = "1\n1 15.0 30.0\n8.0 20.0 0.02\n8.0 40.0 0.02\n";  // c 20 to 40 kPa, e50 0.02
const std::string kElasticSubgrade = "1\n13 15.0 30.0\n10.0 20000.0\n10.0 20000.0\n";  // 20,000 kN/m3

std::string Free_Standing_Input(const std::string& soil, const std::string& options, const std::string& loading,
                                const std::string& controls, const std::string& tolerance = "2.54E-9") {
    return "VARNOP8\nTITLE\nElastic pile standing 15 m free above its soil\n\n\n\n\n"
           "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n300\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n1000.0\nConvergenceTolerance\n" +
           tolerance +
           "\nPrintPYCurves NO\nPrintSummaryOnly NO\n300\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
           "ComputeInteraction NO\n" +
           options +
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n30.0\n2\n25000000.0\n900.0\n900.0\n636173.0\n636173.0\n32206200000.0\n32206200000.0\n"
           "SOIL LAYERS\n" + soil + "LOADING\n" +
           loading + "\n" + controls + "END\n";
}

// Whatever the soil, it can at most clamp the pile at the ground: the free-standing part, a
// cantilever fixed there, buckles at pi^2 EI / (2 Lf)^2 = 8,831 kN. No soil carries more.
double Clamped_At_Ground_Critical_Thrust() { return kPi * kPi * kEI / (4.0 * kFree * kFree); }

const std::string kLateralLoadToo = "so the lateral load may be the cause as well.";

// 5,000 kN stands on the soft clay under a head shear of 1 kN, so the pile carries it on the soil
// as stiff as small deflections leave it; under 50 kN the clay softens and the pile buckles: the
// lateral load is a cause. 12,000 kN lies beyond what any soil can carry (above): the thrust alone.
// (Before, every block said only that the thrust exceeds what the pile carries.)
TEST(Runtime_Error_19, NamesTheLateralLoadWhereThePileCarriedTheThrustAtSmallDeflections) {
    ASSERT_GT(Clamped_At_Ground_Critical_Thrust(), 5000.0);
    ASSERT_LT(Clamped_At_Ground_Critical_Thrust(), 12000.0);
    struct Row {
        const char* name;
        const char* load_case;
        int result;
        bool lateral_load_too;
    };
    const Row rows[] = {
        {"5000 kN under a small lateral load stands", "1 1 1.0 0.0 5000.0 1", 0, false},
        {"5000 kN under 50 kN buckles: the lateral load too", "1 1 50.0 0.0 5000.0 1", 219, true},
        {"12000 kN buckles whatever the soil: the thrust alone", "1 1 10.0 0.0 12000.0 1", 219, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Run_Output run = Run_Input_Text(Free_Standing_Input(kSoftClay, "", std::string("1\n") + row.load_case, ""));
        EXPECT_EQ(run.result, row.result) << run.report;
        if (row.result != 219) continue;
        const std::string problem_end = "          results are reported for it.\n";
        const std::string remark =
            "          The first pass, on the soil and the pile as stiff as they are under small\n"
            "          deflections, carried this thrust: the lateral load has deflected the pile\n"
            "          until the soil (and the pile's bending stiffness) softened and no longer\n"
            "          carry it, " +
            kLateralLoadToo + "\n";
        for (const std::string* file : {&run.report, &run.message}) {
            if (row.lateral_load_too) {
                EXPECT_TRUE(Contains(*file, problem_end + remark +
                                                "Solution: Reduce the axial thrust or the lateral load, or stiffen or "
                                                "lengthen the pile.\n"
                                                "          The pile buckling analysis (option ComputePileBuckling) "
                                                "estimates the thrust\n          it can carry.\n"))
                    << *file;
            } else {
                EXPECT_FALSE(Contains(*file, kLateralLoadToo));
                EXPECT_TRUE(Contains(*file, problem_end + "Solution: Reduce the axial thrust, or stiffen or lengthen "
                                                          "the pile. The pile buckling\n"))
                    << *file;
            }
        }
    }
}

// A file that asks for the buckling analysis learns that it did not run, and what to leave out of
// the file to have it: the failing load case, or the analysis whose step failed. (Before, the block
// advised running the buckling analysis the file had asked for.) On the elastic subgrade the free
// head's critical thrust is 5,694 kN, and the push-over's free-rotating head's 45,862 kN (the
// closed forms of critical_thrust_runs_test.cpp): 6,000 and 50,000 kN lie beyond them.
TEST(Runtime_Error_19, SaysTheBucklingAnalysisAskedForDidNotRunAndHowToHaveIt) {
    const std::string buckling = "PILE BUCKLING ANALYSIS DATA\n0\n11\n10.0\n0.0\n0.0\n0.0\n10000.0\n";
    struct Row {
        const char* name;
        std::string soil, options, loading, controls, leave_out, solution;
    };
    const std::string thrust_only = "Solution: Reduce the axial thrust, or stiffen or lengthen the pile.\n";
    const Row rows[] = {
        {"load case 2", kElasticSubgrade, "ComputePileBuckling YES\n", "2\n1 1 10.0 0.0 5000.0 1\n2 1 10.0 0.0 6000.0 1", buckling,
         "load case 2", thrust_only},
        {"push-over step", kElasticSubgrade, "ComputePushover YES\nComputePileBuckling YES\n", "1\n1 4 0.01 0.0 30000.0 1",
         "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.03\n0.01\n50000.0\n" + buckling,
         "the push-over analysis (ComputePushover NO)", thrust_only},
        // The soft-clay case of the test above whose lateral load is a cause as well.
        {"load case under a lateral load that softened the soil", kSoftClay, "ComputePileBuckling YES\n",
         "1\n1 1 50.0 0.0 5000.0 1", buckling, "load case 1",
         "          carry it, " + kLateralLoadToo +
             "\nSolution: Reduce the axial thrust or the lateral load, or stiffen or lengthen the pile.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Run_Output run = Run_Input_Text(Free_Standing_Input(row.soil, row.options, row.loading, row.controls));
        EXPECT_EQ(run.result, 219) << run.report;
        const std::string advice =
            row.solution +
            "          The buckling analysis this file asks for (option ComputePileBuckling) did\n"
            "          not run: the run ended before it. To have it, run the file without " +
            row.leave_out +
            ",\n"
            "          or with a thrust the pile carries there: the buckling analysis takes its\n"
            "          own thrusts.\n";
        for (const std::string* file : {&run.report, &run.message}) {
            EXPECT_TRUE(Contains(*file, advice)) << *file;
            EXPECT_FALSE(Contains(*file, "estimates the thrust it can carry"));
        }
        // The buckling analysis has indeed not run.
        EXPECT_TRUE(Plot_Records(run.plot, "Line 17a").empty());
    }
}

// A 60 ft elastic-plastic pipe (12.75 in x 0.375 in, plastic moment 1.6E+6 in-lb) in soft clay.
std::string Plastic_Head_Input(const std::string& load_case, const std::string& deflection_limit) {
    return "VARNOP8\nTITLE\nElastic-plastic pipe under a pile-head moment\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n" +
           deflection_limit +
           "\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly NO\n5\nPrintNarrowReport NO\n"
           "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n12\n60.0\n100000.0\n100000.0\n3\n29000000.0\n1600000.0\n1600000.0\n12.75\n12.75\n"
           "0.375\n0.375\n14.58\n14.58\n279.3\n279.3\n"
           "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 600.0 0.02\nLOADING\n1\n" +
           load_case + "\nEND\n";
}

// A moment asked at the head beyond the plastic moment of the head section cannot be carried: the
// section's stiffness falls to Mp / curvature and each pass bends the head further. Whether the
// case runs away past the deflection limit (error 9) or creeps to the iterations limit (error 10),
// its block says why. A moment within Mp is solved. (Before, neither block said anything of it.)
TEST(Head_Moment_Beyond_Plastic, TheErrorBlockNamesTheMomentAndThePlasticMoment) {
    const std::string named = "The moment asked at the pile head, 5.0000E+06 in-lb, exceeds the plastic moment\n";
    const std::string lines = named + "of the section there, 1.6000E+06 in-lb: the pile head cannot carry it.\n";
    const std::string indent = "          ";
    struct Row {
        const char* name;
        const char* load_case;
        int result;
        std::string report, message;  // expected texts; empty: none expected
    };
    const Row rows[] = {
        {"type 1, running away past the limit", "1 1 1000.0 5.0E+6 0.0 1", 209,
         indent + named + indent + "of the section there, 1.6000E+06 in-lb: the pile head cannot carry it.\n" +
             indent + "This error may be due to overloading the pile or bad input data.\n",
         indent + named},
        {"type 4, creeping to the iterations limit", "1 4 0.1 5.0E+6 0.0 1", 210,
         "convergence performance for the last analysis. \n\n" + lines +
             "No number of iterations or convergence tolerance gives a solution: give a pile-head moment\n"
             "within the plastic moment, or a section whose plastic moment carries the moment asked.\n",
         ""},
        {"type 1, just above the plastic moment", "1 1 1000.0 1.7E+6 0.0 1", 210,
         "The moment asked at the pile head, 1.7000E+06 in-lb, exceeds the plastic moment\n", ""},
        {"type 4 within the plastic moment", "1 4 0.1 1.0E+6 0.0 1", 0, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Run_Output run = Run_Input_Text(Plastic_Head_Input(row.load_case, "100.0"));
        EXPECT_EQ(run.result, row.result) << run.report;
        if (row.report.empty()) {
            EXPECT_FALSE(Contains(run.report, "The moment asked at the pile head"));
        }
        EXPECT_TRUE(Contains(run.report, row.report)) << run.report;
        EXPECT_TRUE(Contains(run.message, row.message)) << run.message;
        // No advice on iterations or tolerance that cannot help.
        if (row.result == 210) {
            EXPECT_FALSE(Contains(run.report, "The estimated number of iterations"));
        }
    }
}

// The lowest tolerance a file may give, 1.0E-20 in (2.54E-22 m), lies below the last digit of any
// deflection the example piles take (some 1E-16 in): their soil's passes change by rounding, by
// 1E-13 in and so, and never meet it. The block says so and gives no advice on iterations (it
// used to advise raising the iterations limit to about 100). An elastic pile on an elastic subgrade
// repeats its passes exactly and meets any tolerance.
TEST(Unreachable_Tolerance, RuntimeError10SaysTheToleranceIsBelowTheDeflectionsLastDigit) {
    struct Row {
        const char* name;
        std::string input;
        const char* tolerance;
        const char* unit;
    };
    const auto with_tolerance = [](std::string text, const std::string& tolerance) {
        const std::string key = "ConvergenceTolerance\n";
        const size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos);
        const size_t start = at + key.size();
        text.replace(start, text.find('\n', start) - start, tolerance);
        return text;
    };
    const Row rows[] = {
        {"US", with_tolerance(Example_Text("elastic_pile_us.dat"), "1.0E-20"), "1.0000E-20", "in"},
        {"SI", with_tolerance(Example_Text("elastic_pile_si.dat"), "2.54E-22"), "2.5400E-22", "m"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Run_Output run = Run_Input_Text(row.input);
        EXPECT_EQ(run.result, 210);
        const std::string lead = std::string("The convergence tolerance, ") + row.tolerance + " " + row.unit +
                                 ", is finer than the last digit of the deflections:\nthat digit is worth about ";
        const size_t at = run.report.find(lead);
        if (at == std::string::npos) {
            ADD_FAILURE() << run.report;
            continue;
        }
        EXPECT_FALSE(Contains(run.report, "A solution may be possible by increasing the maximum number"));
        EXPECT_FALSE(Contains(run.report, "The estimated number of iterations"));
        // The digit is DBL_EPSILON of the largest deflection, and the last change is hundreds of them.
        const double digit = std::stod(run.report.substr(at + lead.size()));
        const std::string largest_lead = std::string(row.unit) + " at the largest deflection, ";
        const size_t l = run.report.find(largest_lead, at);
        const size_t c = run.report.find("changed by ", at);
        if (l == std::string::npos || c == std::string::npos) {
            ADD_FAILURE() << run.report;
            continue;
        }
        EXPECT_NEAR(digit, 2.220446049250313e-16 * std::stod(run.report.substr(l + largest_lead.size())),
                    1e-4 * digit);
        EXPECT_GT(std::stod(run.report.substr(c + std::string("changed by ").size())), 100.0 * digit);
        EXPECT_TRUE(Contains(run.report, "greater than ")) << "the raise-tolerance advice stays";
    }
    const Run_Output linear = Run_Input_Text(
        Free_Standing_Input(kElasticSubgrade, "", "1\n1 1 10.0 0.0 0.0 1", "", "2.54E-22"));
    EXPECT_EQ(linear.result, 0) << linear.report;
}

}  // namespace
