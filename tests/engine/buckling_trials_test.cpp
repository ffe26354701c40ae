// The buckling trials of nonlinear piles: each trial bends with the moment-curvature behaviour of
// its own thrust, whatever thrusts the load cases carry; the maximum moment is compared with the
// plastic moment at the trial's thrust; and every trial of the series is listed, with how it ended
// where it did not succeed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/blocks.h"
#include "testkit/expect_output.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

// The report's trial table, from its rule line to the first empty line.
std::string Trial_Table(const std::string& report) {
    const std::string rule = "------------   ------------   ------------   ------------   ------------\n";
    const size_t at = report.find(rule);
    if (at == std::string::npos) return "";
    const size_t end = report.find("\n\n", at + rule.size());
    return report.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The report line of trial K: its number in 8 columns.
std::string Trial_Row(const std::string& report, int K) {
    char number[32];
    std::snprintf(number, sizeof number, "\n%8d       ", K);
    const std::string table = Trial_Table(report);
    const size_t at = table.find(number);
    if (at == std::string::npos) return "";
    return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

double Reported_Moment_Percentage(const std::string& report) {
    const std::string lead = "Maximum moment is ";
    const size_t at = report.find(lead);
    if (at == std::string::npos) return -1.0;
    return std::stod(report.substr(at + lead.size(), 6));
}

// A 610 mm x 12.7 mm steel pipe (Fy 248 MPa), 15 m, in sand over stiff clay, one free-head load
// case at `thrust` (kN); 11 buckling trials under a head shear of `shear` (kN) and a head moment of
// `moment` (kN-m) up to 100000 kN, which the pipe's axial capacity Fy A lowers.
std::string Pipe_Input(const char* thrust, const char* shear, const char* moment = "0.0") {
    return std::string(
               "VARNOP8\nTITLE\n610 mm steel pipe, 15 m: buckling trials up to its axial capacity\n\n\n\n\n"
               "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
               "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
               "ComputePileBuckling YES\nNumberPileIncrements\n40\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
               "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\n"
               "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n4\n15.0\n0.0\n610.0\n12.7\n248000.0\n200000000.0\n"
               "SOIL LAYERS\n2\n6 0.0 6.0\n9.0 34.0 16300.0\n9.0 34.0 16300.0\n"
               "2 6.0 20.0\n9.5 75.0 0.005 135000.0\n9.5 100.0 0.005 135000.0\n"
               "LOADING\n1\n1 1 150.0 0.0 ") +
           thrust + " 1\nPILE BUCKLING ANALYSIS DATA\n0\n11\n" + shear + "\n" + moment + "\n0.0\n0.0\n100000.0\nEND\n";
}

constexpr double kPipeFy = 248000.0;           // kPa
constexpr double kPipeOuter = 0.305;           // m, radius
constexpr double kPipeInner = 0.305 - 0.0127;  // m
const double kPi = std::acos(-1.0);
const double kPipeArea = kPi * (kPipeOuter * kPipeOuter - kPipeInner * kPipeInner);

// Area and first moment about the centre of the part of a disc of radius rho above the line y.
double Disc_Area_Above(double rho, double y) {
    if (y >= rho) return 0.0;
    if (y <= -rho) return kPi * rho * rho;
    return rho * rho * std::acos(y / rho) - y * std::sqrt(rho * rho - y * y);
}
double Disc_Moment_Above(double rho, double y) {
    if (std::fabs(y) >= rho) return 0.0;
    return 2.0 / 3.0 * std::pow(rho * rho - y * y, 1.5);
}

// Plastic moment of the pipe under the axial thrust P (kN), in kN-m: the wall above the plastic
// neutral axis y0 yields in compression and the wall below it in tension, so that
//   P = Fy (2 A_above(y0) - A)   and   M = 2 Fy Q_above(y0)
// (the first moments of the two parts about the centre are equal and opposite). Mp(0) = Fy Z with
// Z = (D^3 - d^3) / 6; Mp(Fy A) = 0.
double Pipe_Plastic_Moment(double P) {
    auto thrust_at = [](double y) {
        return kPipeFy * (2.0 * (Disc_Area_Above(kPipeOuter, y) - Disc_Area_Above(kPipeInner, y)) - kPipeArea);
    };
    double lo = -kPipeOuter, hi = kPipeOuter;  // the thrust falls from Fy A to -Fy A
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (thrust_at(mid) > P ? lo : hi) = mid;
    }
    const double y0 = 0.5 * (lo + hi);
    return 2.0 * kPipeFy * (Disc_Moment_Above(kPipeOuter, y0) - Disc_Moment_Above(kPipeInner, y0));
}

}  // namespace

// The same buckling series posed two ways, with load cases at other thrusts: the trials carry
// their own thrusts, so their results are the same. A 36 in reinforced drilled shaft with load
// cases at 100 kips, then with cases at 400, 1000, 2000 and 3200 kips added; the 610 mm pipe with
// its load case at 0 and at 800 kN. And posed a third way: the load case at 400 kips under the
// trials' head shear is trial 2 of the shaft, so the two head deflections agree.
TEST(Buckling_Trials, ResultsDoNotDependOnTheLoadCasesThrusts) {
    const char* shaft_buckling = "\nPILE BUCKLING ANALYSIS DATA\n0\n9\n60000.0\n0.0\n0.0\n0.0\n3200000.0\nEND\n";
    const std::string shaft_alone =
        Edited_Example("examples/drilled_shaft_us.dat",
                       {{"ComputePileBuckling NO", "ComputePileBuckling YES"}, {"\nEND\n", shaft_buckling}});
    const std::string shaft_with_more =
        Edited_Example("examples/drilled_shaft_us.dat",
                       {{"ComputePileBuckling NO", "ComputePileBuckling YES"},
                        {"LOADING\n3\n", "LOADING\n7\n"},
                        {"3 2 40000.0 0.0 100000.0 1\n",
                         "3 2 40000.0 0.0 100000.0 1\n4 1 60000.0 0.0 400000.0 1\n5 1 30000.0 0.0 1000000.0 1\n"
                         "6 1 30000.0 0.0 2000000.0 1\n7 1 30000.0 0.0 3200000.0 1\n"},
                        {"\nEND\n", shaft_buckling}});
    struct Pair {
        const char* name;
        std::string one, other;
        int result;  // the pipe's largest compression is lowered to its axial capacity: warning 356
        long trials;
    };
    const Pair pairs[] = {{"drilled shaft", shaft_alone, shaft_with_more, 0, 9},
                          {"steel pipe", Pipe_Input("0.0", "300.0"), Pipe_Input("800.0", "300.0"), -356, 11}};
    for (const Pair& p : pairs) {
        const Run_Output one = Run_Input_Text(p.one);
        const Run_Output other = Run_Input_Text(p.other);
        ASSERT_EQ(one.result, p.result) << p.name << "\n" << one.report;
        ASSERT_EQ(other.result, p.result) << p.name << "\n" << other.report;
        const std::string table = Trial_Table(one.report);
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), p.trials) << p.name << "\n" << table;
        EXPECT_EQ(Trial_Table(other.report), table) << p.name;
        EXPECT_EQ(varno_test::Plot_Records(other.plot, "Line 18"), varno_test::Plot_Records(one.plot, "Line 18"))
            << p.name;
        EXPECT_EQ(varno_test::Plot_Records(other.plot, "Line 17"), varno_test::Plot_Records(one.plot, "Line 17"))
            << p.name;
        if (p.trials != 9) continue;

        // Load case 4 of the shaft: shear 60 kips, no moment, 400 kips, as trial 2.
        const Buckling_Results_Block& r = Buckling_Results;
        ASSERT_EQ(r.Buckling_Trial_Success[2], 2);
        EXPECT_EQ(r.Buckling_Trial_Thrust[2], 400000.0);
        EXPECT_NEAR(Load_Case_Results.LC_Head_Deflection[4] / r.Buckling_Trial_Deflection[2], 1.0, 2e-3)
            << Load_Case_Results.LC_Head_Deflection[4] << " against " << r.Buckling_Trial_Deflection[2];
    }
}

// At a thrust near its axial capacity Fy A a steel pipe has little bending capacity left: every
// trial's moment-curvature curve ends near the pipe's plastic moment at the trial's own thrust
// (closed form above; the curve stops at 5 times the yield strain, up to 10 % below it), the
// reported percentage compares each trial's maximum moment with that capacity, and the trial at
// Fy A itself, where no bending capacity is left, is not solved but listed with that reason.
TEST(Buckling_Trials, MomentIsComparedWithThePlasticMomentAtTheTrialThrust) {
    const Run_Output run = Run_Input_Text(Pipe_Input("0.0", "50.0"));
    ASSERT_EQ(run.result, -356) << run.report;  // the largest compression lowered to Fy A
    const double fy_a = Pile_Section_Table.Section[1].Axial_Compression_Capacity;
    EXPECT_NEAR(fy_a / (kPipeFy * kPipeArea), 1.0, 1e-12);

    const auto rows = varno_test::Plot_Records(run.plot, "Line 18: axial");
    EXPECT_EQ(rows.size(), 10u);  // trial 11 at Fy A has no results
    ASSERT_GE(rows.size(), 10u) << run.report;
    double closed_form_percent = 0.0;
    for (int K = 1; K <= 10; ++K) {
        const double P = (K - 1) * fy_a / 10.0;
        EXPECT_NEAR(rows[K - 1][0] / fy_a, (K - 1) / 10.0, 1e-7);  // ES15.7
        const double mp = Pipe_Plastic_Moment(P);
        const double capacity = Buckling_EI_Tables.MN[1][K];
        EXPECT_GT(capacity / mp, 0.9) << "trial " << K << ": " << capacity << " against " << mp;
        EXPECT_LE(capacity / mp, 1.0) << "trial " << K << ": " << capacity << " against " << mp;
        closed_form_percent = std::fmax(closed_form_percent, 100.0 * std::fabs(rows[K - 1][2]) / mp);
    }
    // Trial 10 at 0.9 Fy A: Mp is about a sixth of Mp(0), so the percentage is some 40 %, against
    // some 7 % of the capacity without thrust.
    const double reported = Reported_Moment_Percentage(run.report);
    EXPECT_GE(reported, closed_form_percent - 0.01);
    EXPECT_LT(reported, closed_form_percent * 1.07) << "closed form " << closed_form_percent;
    EXPECT_TRUE(Contains(Trial_Row(run.report, 11), "no bending capacity left in pile section 1")) << run.report;
    EXPECT_EQ(Buckling_EI_Tables.NPTS[1][11], 0);
}

// Head deflection of the optional-analyses example's elastic pile (EI = 805225 kN-m2 on a subgrade
// of k = 18000 kN/m2) as a semi-infinite beam-column on an elastic foundation, under a head shear V
// (kN), zero head moment and an axial compression P (kN):
//   y = exp(-a x) (C1 cos b x + C2 sin b x),  a^2 = lambda^2 - P / 4EI,  b^2 = lambda^2 + P / 4EI.
double Example_Pile_Head_Deflection(double V, double P) {
    const double ei = 25.0e6 * 32209000000.0e-12;
    const double lambda = std::pow(20000.0 * 0.9 / (4.0 * ei), 0.25);
    const double a = std::sqrt(lambda * lambda - P / (4.0 * ei));
    const double b = std::sqrt(lambda * lambda + P / (4.0 * ei));
    const double c = -(a * a - b * b) / (2.0 * a * b);  // zero moment: y''(0) = 0
    const double slope = -a - c * b;                    // y'(0) / y(0)
    const double third = (-a * a * a + 3.0 * a * b * b) - c * (3.0 * a * a * b - b * b * b);
    return V / (ei * third + P * slope);
}

// Whether the trial line holds results: its number, thrust and three more numbers.
bool Has_Results(const std::string& line) {
    std::istringstream fields(line);
    int number = 0;
    double values[4];
    bool numeric = static_cast<bool>(fields >> number);
    for (double& v : values) numeric = numeric && static_cast<bool>(fields >> v);
    return numeric;
}

// A trial that converges outside the deflection limit is skipped, and the series goes on: its
// line says so, also when no trial succeeds. The elastic pile of the optional-analyses example, 11 trials of 0 to 5000
// kN under 100 kN: a deflection limit halfway between the closed-form head deflections at 2000 and 2500 kN leaves
// trials 1 to 5 within it, and the fit takes those five.
TEST(Buckling_Trials, SkippedTrialsAreListed) {
    char limit[64];
    std::snprintf(limit, sizeof limit, "MaxDeflectionLimit\n%.9g",
                  0.5 * (Example_Pile_Head_Deflection(100.0, 2000.0) + Example_Pile_Head_Deflection(100.0, 2500.0)));
    const Run_Output run = Run_Input_Text(Edited_Example(
        "examples/optional_analyses_si.dat", {{"ComputeKmatrix YES", "ComputeKmatrix NO"},
                                              {"ComputePushover YES", "ComputePushover NO"},
                                              {"PILE PUSHOVER ANALYSIS DATA\n2\n1\n4\n0.02\n0.005\n0.0\n", ""},
                                              {"MaxDeflectionLimit\n2.54", limit}}));
    ASSERT_EQ(run.result, 0) << run.report;
    const std::string table = Trial_Table(run.report);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 11) << table;
    for (int K = 1; K <= 11; ++K) {
        const std::string line = Trial_Row(run.report, K);
        std::istringstream fields(line);
        int number = 0;
        double thrust = -1.0;
        fields >> number >> thrust;
        EXPECT_EQ(thrust, 500.0 * (K - 1)) << line;
        EXPECT_EQ(Has_Results(line), K <= 5) << line;
        if (K > 5) {
            EXPECT_TRUE(Contains(line, "converged outside the deflection limit or tolerance")) << line;
        }
    }
    const auto fit = varno_test::Plot_Records(run.plot, "Line 17a");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0][0], 5);

    // A limit below the head deflection at zero thrust: no trial succeeds, and the table of the
    // trials comes before runtime error 47. The load case carries a tenth of the trials' shear, so
    // that it stays within the limit (a load case settled beyond it is runtime error 9).
    std::snprintf(limit, sizeof limit, "MaxDeflectionLimit\n%.9g", 0.5 * Example_Pile_Head_Deflection(100.0, 0.0));
    const Run_Output none = Run_Input_Text(Edited_Example(
        "examples/optional_analyses_si.dat", {{"ComputeKmatrix YES", "ComputeKmatrix NO"},
                                              {"ComputePushover YES", "ComputePushover NO"},
                                              {"PILE PUSHOVER ANALYSIS DATA\n2\n1\n4\n0.02\n0.005\n0.0\n", ""},
                                              {"MaxDeflectionLimit\n2.54", limit},
                                              {"1 1 100.0 0.0 0.0 0", "1 1 10.0 0.0 0.0 1"},
                                              {"0\n11\n100.0", "0\n3\n100.0"}}));
    EXPECT_EQ(none.result, 247);
    EXPECT_TRUE(Contains(none.report,
                         "------------   ------------   ------------   ------------   ------------\n"
                         "       1             0.0000   converged outside the deflection limit or tolerance\n"
                         "       2              2500.   converged outside the deflection limit or tolerance\n"
                         "       3              5000.   converged outside the deflection limit or tolerance\n"
                         "\n\n**** Runtime Error No. 47 ****\n"))
        << none.report;
}

// A trial that cannot converge ends the series, and the trials after it are listed as not
// computed. The pipe under a head moment of 600 kN-m and no shear: where the closed-form plastic
// moment at a trial's thrust is below 600 kN-m (from 0.7 Fy A on), the pile head cannot carry the
// moment and the trial cannot succeed; up to 0.5 Fy A the plastic moment is over 1.2 times it, and
// the trials succeed. The first trial that fails passes the deflection limit as the hinge forms.
TEST(Buckling_Trials, TrialsPastAPlasticHingeAreListed) {
    const double head_moment = 600.0;
    const Run_Output run = Run_Input_Text(Pipe_Input("0.0", "0.0", "600.0"));
    ASSERT_EQ(run.result, -356) << run.report;
    const double fy_a = Pile_Section_Table.Section[1].Axial_Compression_Capacity;
    int first_failed = 0;
    for (int K = 1; K <= 11; ++K) {
        const std::string line = Trial_Row(run.report, K);
        ASSERT_FALSE(line.empty()) << "trial " << K << "\n" << run.report;
        const double mp = Pipe_Plastic_Moment((K - 1) * fy_a / 10.0);
        if (mp < head_moment) {
            EXPECT_FALSE(Has_Results(line)) << "Mp " << mp << ": " << line;
        }
        if (mp > 1.2 * head_moment) {
            EXPECT_TRUE(Has_Results(line)) << "Mp " << mp << ": " << line;
        }
        if (Has_Results(line)) continue;
        if (first_failed == 0) {
            first_failed = K;
            EXPECT_TRUE(Contains(line, "head deflection passed the limit: no solution")) << line;
        } else {
            EXPECT_TRUE(Contains(line, "not computed: the series ended at an earlier trial")) << line;
        }
    }
    EXPECT_GT(first_failed, 1);
}
