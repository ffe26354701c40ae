// The equilibrium check of the pile as a whole, through whole runs: a sound pile balances under
// every pile-head loading type and mesh, and a solution that is not one is warned, with a warning
// result.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "model/blocks.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace {

using varno_test::Contains;
using varno_test::Split_Lines;

constexpr char kVerified[] =
    "Output Verification: Computed forces and moments are within specified convergence limits.";
constexpr char kWholePileWarning[] = "**** Warning - Possible Solution Error 5502 ****";
constexpr int kImbalanceResult = -550;

// A 60 ft steel pipe (one elastic section, EI 7.39e10 lb-in2) in soft clay over sand over stiff
// clay, US customary units; `loading` is the body of LOADING after its count line (with the
// distributed load points when `distributed` is on); `groupeff` the body of GROUP EFFECT FACTORS.
std::string Pile_Input(int increments, const std::vector<std::string>& cases, bool distributed = false,
                       const std::string& groupeff = "") {
    std::string t =
        "VARNOP8\nTITLE\nWhole-pile balance\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
        "Loading STATIC\n";
    t += groupeff.empty() ? "UsePYModifiers NO\n" : "UsePYModifiers YES\n";
    t += "UseTipShear NO\n";
    t += distributed ? "UseDistributedLoading ONE\n" : "UseDistributedLoading NO\n";
    t += "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-7\n"
         "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\n";
    t += "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\n";
    t += "SOIL LAYERS\n3\n1 0.0 10.0\n50.0 400.0 0.02\n50.0 600.0 0.02\n5 10.0 35.0\n57.6 32.0 60.0\n"
         "57.6 32.0 60.0\n3 35.0 70.0\n60.0 2000.0 0.005\n60.0 2000.0 0.005\n";
    t += "LOADING\n" + std::to_string(cases.size()) + "\n";
    for (const std::string& c : cases) t += c + "\n";
    // 80 lb/in over the top 8 ft, tapering to 0 at 12 ft.
    if (distributed) t += "3\n1 0.0 80.0\n2 8.0 80.0\n3 12.0 0.0\n";
    if (!groupeff.empty()) t += "GROUP EFFECT FACTORS\n" + groupeff;
    return t + "END\n";
}

long Count_Lines(const std::vector<std::string>& lines, const std::string& line) {
    long n = 0;
    for (const std::string& l : lines) n += l == line ? 1 : 0;
    return n;
}

struct Sound_Case {
    const char* name;
    int increments;
    std::vector<std::string> cases;  // each with an axial thrust, so that P-delta enters the balance
    bool distributed;
};

void PrintTo(const Sound_Case& c, std::ostream* os) { *os << c.name; }

class Whole_Pile_Sound : public testing::TestWithParam<Sound_Case> {};

// A sound solution satisfies its difference equations, and the whole-pile balance is their sum: no
// case may be warned, whatever the head condition and however coarse the mesh. The type 5 cases
// print a one-sided head shear that differs from the balancing one by up to about 1.5 % of it on 40
// increments; the check allows for that rule.
TEST_P(Whole_Pile_Sound, EveryCaseBalances) {
    const Sound_Case& c = GetParam();
    const varno_test::Run_Output run = varno_test::Run_Input_Text(Pile_Input(c.increments, c.cases, c.distributed));
    EXPECT_EQ(run.result, 0);
    const std::vector<std::string> report = Split_Lines(run.report);
    EXPECT_FALSE(Contains(run.report, "5501"));
    EXPECT_FALSE(Contains(run.report, "5502"));
    // Summary only: the verification line is not written; the message file names no imbalance.
    EXPECT_FALSE(Contains(run.message, "Solution ERROR 550"));
    EXPECT_FALSE(Contains(run.message, "Solution Error 550"));
    EXPECT_EQ(Count_Lines(report, kVerified), 0);
    // The last case's balance as the check found it: round-off of its terms.
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    EXPECT_GT(st.Whole_Force_Scale, 1000.0);
    EXPECT_LT(std::fabs(st.Whole_Force_Imbalance), 1e-9 * st.Whole_Force_Scale);
    EXPECT_LT(std::fabs(st.Whole_Moment_Imbalance), 1e-9 * st.Whole_Moment_Scale);
}

const Sound_Case kSoundCases[] = {
    {"AllTypes100",
     100,
     {"1 1 20000.0 500000.0 100000.0 1", "2 2 30000.0 0.0 100000.0 1", "3 3 30000.0 1.0E9 100000.0 1",
      "4 4 0.4 200000.0 100000.0 1", "5 5 0.4 -0.002 100000.0 1"},
     true},
    {"AllTypes40",
     40,
     {"1 1 20000.0 500000.0 100000.0 1", "2 2 30000.0 0.0 100000.0 1", "3 3 30000.0 1.0E9 100000.0 1",
      "4 4 0.4 200000.0 100000.0 1", "5 5 0.4 -0.002 100000.0 1"},
     false},
    // The type 5 rule on coarse meshes: fixed and rotated heads, with and without distributed load.
    {"Type5Coarse40",
     40,
     {"1 5 0.5 0.0 0.0 1", "2 5 1.0 0.0 200000.0 1", "3 5 0.5 0.004 0.0 1", "4 5 0.2 -0.003 100000.0 1"},
     true},
    {"Type5Fine400", 400, {"1 5 0.5 0.0 0.0 1", "2 5 1.0 0.004 200000.0 1"}, false},
};

INSTANTIATE_TEST_SUITE_P(Runs, Whole_Pile_Sound, testing::ValuesIn(kSoundCases),
                         [](const testing::TestParamInfo<Sound_Case>& info) { return info.param.name; });

// A p-multiplier of 1E-30 takes every p-y spring away (0 itself is refused as input): against the
// pile's stiffness the springs vanish in the last place, so a free-head pile under a shear has
// nothing to hold it and its difference equations have no solution. Without thrust the head system fails
// outright (runtime error 11); under a compression any thrust lies beyond the critical thrust of
// such a pile (runtime error 19); with a tension of 100 kips the pass returns round-off, a huge
// head deflection (2.6E+11 in), which the run's limit of 100 in refuses (runtime error 9): with the
// limit raised out of the way, its soil reactions are 0 and the head shear balances nothing, so
// the check warns and the run ends with the imbalance warning as its result (with the per-segment
// check alone the run wrote the segment warning but ended normally, result 0).
TEST(Whole_Pile_Unsound, PileWithoutSoilIsWarnedAndTheResultSaysSo) {
    std::string input = Pile_Input(100, {"1 1 20000.0 0.0 -100000.0 1"}, false, "1\n1 0.0 1.0E-30 1.0\n");
    const std::string limit = "MaxDeflectionLimit\n100.0\n";
    input.replace(input.find(limit), limit.size(), "MaxDeflectionLimit\n1.0E+18\n");
    const varno_test::Run_Output run = varno_test::Run_Input_Text(input);
    EXPECT_EQ(run.result, kImbalanceResult);
    const std::vector<std::string> report = Split_Lines(run.report);
    EXPECT_TRUE(varno_test::Has_Line(report, kWholePileWarning));
    EXPECT_TRUE(varno_test::Has_Line(Split_Lines(run.message), kWholePileWarning));
    // Nothing on the pile answers the head shear: the imbalance is the whole of the forces acting.
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    EXPECT_GT(std::fabs(st.Whole_Force_Imbalance), 0.5 * st.Whole_Force_Scale);
    EXPECT_GT(std::fabs(st.Whole_Moment_Imbalance), 0.5 * st.Whole_Moment_Scale);
    // The summary counts the warned solution and gives the text of the warning.
    EXPECT_TRUE(varno_test::Has_Block(
        report, {"The following warning was reported 1 times", "", "", "**** Warning - Possible Solution Error ****"}));
    EXPECT_TRUE(Contains(run.message, "The analysis ended with one or more warning messages."));
}

}  // namespace

namespace {

// A practically rigid pile, 3 m of a 1 m circle (E 25 GPa, EI 1.23e6 kN-m2), in soft clay
// (g' 8 kN/m3, epsilon-50 0.02) on 300 to 500 increments, at the tolerance the documentation
// recommends (2.54E-7 m). Such a stiff solution leaves a few parts in 1e5 of its terms unbalanced by
// round-off alone, which the iteration cannot take away: a tighter tolerance does not converge at all.
std::string Rigid_Pile(const std::string& cohesion, const std::string& load_case, int increments) {
    return "VARNOP8\nTITLE\nRigid pile in soft clay\n\n\n\n\nOPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\n"
           "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
           "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n" +
           std::to_string(increments) +
           "\nIterationsLimit\n1000\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\n"
           "PrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n3.0\n2\n25000000.0\n1000.0\n1000.0\n785398.0\n785398.0\n"
           "49087385212.0\n49087385212.0\nSOIL LAYERS\n1\n1 0.0 10.0\n8.0 " +
           cohesion + " 0.02\n8.0 " + cohesion + " 0.02\nLOADING\n1\n" + load_case + "\nEND\n";
}

struct Rigid_Case {
    const char* name;
    const char* cohesion;   // kPa
    const char* load_case;  // a free head under 50 kN, a fixed head under 150 kN
    double shear;           // kN
    int increments;
};

void PrintTo(const Rigid_Case& c, std::ostream* os) { *os << c.name; }

class Rigid_Pile_Sound : public testing::TestWithParam<Rigid_Case> {};

// The pile stands: the soil reactions (Line 10 records, summed by the trapezoid rule) carry the
// head shear to a part in 1e4, so the statics a user would check by hand hold. Its balance is within
// what the convergence tolerance and the round-off of its rows leave open, and the run is not warned.
TEST_P(Rigid_Pile_Sound, IsNotWarned) {
    const Rigid_Case& c = GetParam();
    const varno_test::Run_Output run = varno_test::Run_Input_Text(Rigid_Pile(c.cohesion, c.load_case, c.increments));
    EXPECT_EQ(run.result, 0);
    EXPECT_FALSE(Contains(run.report, "5502"));
    EXPECT_FALSE(Contains(run.report, "5501"));
    const auto nodes = varno_test::Plot_Records(run.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), static_cast<size_t>(c.increments + 1));
    double resistance = 0.0;
    for (size_t i = 1; i < nodes.size(); ++i)
        resistance += 0.5 * (nodes[i][4] + nodes[i - 1][4]) * (nodes[i][0] - nodes[i - 1][0]);
    EXPECT_NEAR(-resistance / c.shear, 1.0, 1e-4);
    // Not one part in a million of the scale alone: the tolerance's or the round-off's part was needed.
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    EXPECT_TRUE(std::fabs(st.Whole_Force_Imbalance) > 1e-6 * st.Whole_Force_Scale ||
                std::fabs(st.Whole_Moment_Imbalance) > 1e-6 * st.Whole_Moment_Scale);
}

const Rigid_Case kRigidCases[] = {
    {"FreeHead", "20.0", "1 1 50.0 0.0 0.0 1", 50.0, 500},
    {"FixedHead", "30.0", "1 2 150.0 0.0 0.0 1", 150.0, 500},
    // The round-off the elimination leaves in the rows' bending terms: warned before, 5501 and 5502
    // (a moment imbalance of 1.5e-2 kN-m on 500 increments, 3e-5 of the moment terms, all of it in
    // the head segment, where the elimination from the tip up meets every row's round-off).
    {"FreeHead300", "20.0", "1 1 50.0 0.0 0.0 1", 50.0, 300},
    {"FreeHead400", "20.0", "1 1 50.0 0.0 0.0 1", 50.0, 400},
    {"FixedHeadSoft400", "20.0", "1 2 150.0 0.0 0.0 1", 150.0, 400},
    {"FixedHeadSoft500", "20.0", "1 2 150.0 0.0 0.0 1", 150.0, 500},
};

INSTANTIATE_TEST_SUITE_P(Runs, Rigid_Pile_Sound, testing::ValuesIn(kRigidCases),
                         [](const testing::TestParamInfo<Rigid_Case>& info) { return info.param.name; });

}  // namespace
