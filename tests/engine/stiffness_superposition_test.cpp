// The pile-head stiffness terms describe the head's response to head loads. On a linear pile in
// linear soil (an elastic pile, 40 m, on an elastic subgrade of constant modulus) superposition
// holds: a distributed load or a soil movement adds a state of its own to every step and leaves the
// response to the head loads as it is. So every method gives the same matrix with and without a
// distributed load, and with and without a soil movement, and that matrix is the beam on an elastic
// foundation's (Hetenyi, semi-infinite beam):
//
//   EI = 25e6 kPa x 3.2209e-2 m4 = 805225 kN-m2;   k = 20000 kN/m3 x 0.9 m = 18000 kN/m2
//   lambda = (k / 4EI)^(1/4);   K22 = 4 EI lambda^3,  K23 = K32 = 2 EI lambda^2,  K33 = 2 EI lambda.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

constexpr double kEI = 25.0e6 * 32209000000.0e-12;  // kN-m2
constexpr double kK = 20000.0 * 0.9;                // kN/m2
const double kLambda = std::pow(kK / (4.0 * kEI), 0.25);

// What loads the pile besides its head, and where the soil starts.
struct Variant {
    const char* name;
    const char* distributed;       // UseDistributedLoading
    std::string profiles;          // the distributed-load profiles after the load cases
    const char* movement;          // UseSoilMovement
    std::string movements;         // the SOIL MOVEMENTS section's profiles
    const char* soil_top = "0.0";  // m; above it the pile stands free
    std::string lrfd = "";         // under LRFD: the loading groups and combinations instead of LOADING
};

const std::string kLoad = "2\n1 0.0 20.0\n2 10.0 20.0\n";  // 20 kN/m over the top 10 m
const std::string kNoLoad = "0\n";
const std::string kStickUpLoad = "2\n1 0.0 20.0\n2 2.0 20.0\n";  // 20 kN/m over the 2 m stick-up
const std::string kMovement = "2\n1 0.0 10.0\n2 10.0 0.0\n";     // 10 mm at the head, none below 10 m

// Under LRFD: a dead load of 100 kN and 50 kN-m at the head and a wind load group of `wind` points;
// combination 1 takes both at a factor of 1, combination 2 the dead load alone.
std::string Lrfd_Text(const std::string& wind) {
    return "LRFD LOADS\n2\n1 1 100.0 50.0 0.0 0\n2 5 0.0 0.0 0.0 " + wind +
           "LRFD FACTORS AND CASES\n2\n"
           "1 1.0 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\ndead and wind\n"
           "2 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\ndead load alone\n";
}
const std::string kWindLoad = "2\n1 0.0 20.0\n2 10.0 20.0\n";  // 20 kN/m over the top 10 m
const std::string kNoWindLoad = "0\n";

// Two load cases at a free head, 100 kN and 50 kN-m, then 150 kN; the stiffness steps are built on
// case 1.
std::string Input_Of(const Variant& v, const std::string& stiffness_control) {
    std::string t =
        "VARNOP8\nTITLE\nElastic pile on an elastic subgrade of constant modulus\n\n\n\n\n"
        "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
        "UseTipShear NO\nUseDistributedLoading " +
        std::string(v.distributed) + "\nUseSoilMovement " + v.movement +
        "\nNumberPileIncrements\n400\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
        "ConvergenceTolerance\n2.54E-9\n"
        "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
        "ComputeInteraction NO\nComputeKmatrix YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n40.0\n2\n25000000.0\n900.0\n900.0\n636173.0\n636173.0\n32209000000.0\n32209000000.0\n"
        "SOIL LAYERS\n1\n13 " +
        v.soil_top +
        " 40.0\n18.0 20000.0\n18.0 20000.0\n"
        "LOADING\n2\n1 1 100.0 50.0 0.0 1\n2 1 150.0 0.0 0.0 1\n" +
        v.profiles;
    if (!v.lrfd.empty()) {
        t.replace(t.find("UseLRFD NO"), 10, "UseLRFD YES");
        t.replace(t.find("LOADING\n"), std::string::npos, v.lrfd);
    }
    if (!v.movements.empty()) t += "SOIL MOVEMENTS\n" + v.movements;
    return t + "FOUNDATION STIFFNESS\n" + stiffness_control + "END\n";
}

struct Method {
    const char* name;
    const char* control;
};

// Each method spaces its steps its own way; a linear pile has one stiffness at every step.
const Method kMethods[] = {
    {"loads of case 1", "0\n3\n0\n"},
    {"displacements of case 1", "1\n3\n1\n"},
    {"given maxima", "2\n3\n0\n0.005\n0.002\n"},
};

const char* const kTermNames[] = {"K22", "K23", "K32", "K33"};

// Runs the variant under every method; the rows of Line 15 by method.
std::vector<std::vector<std::vector<double>>> Matrices_Of(const Variant& v) {
    std::vector<std::vector<std::vector<double>>> by_method;
    for (const Method& m : kMethods) {
        const Run_Output run = Run_Input_Text(Input_Of(v, m.control));
        EXPECT_EQ(run.result, 0) << v.name << ", " << m.name << "\n" << run.report;
        by_method.push_back(varno_test::Plot_Records(run.plot, "Line 15"));
    }
    return by_method;
}

void Expect_Same_Terms(const std::vector<std::vector<std::vector<double>>>& actual,
                       const std::vector<std::vector<std::vector<double>>>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t m = 0; m < actual.size(); ++m) {
        ASSERT_EQ(actual[m].size(), 3u) << what << ", " << kMethods[m].name;
        ASSERT_EQ(expected[m].size(), 3u) << what << ", " << kMethods[m].name;
        for (size_t i = 0; i < 3; ++i)
            for (int t = 0; t < 4; ++t)
                EXPECT_NEAR(actual[m][i][2 + t] / expected[m][i][2 + t], 1.0, 1e-6)
                    << what << ", " << kMethods[m].name << ", point " << i + 1 << ", " << kTermNames[t] << ": "
                    << actual[m][i][2 + t] << " against " << expected[m][i][2 + t];
    }
}

}  // namespace

// The same matrix with and without a distributed load or a soil movement: with one profile for all
// cases, with the load on case 1 alone of one profile per case, with the load on case 2 alone (the
// steps are built on case 1, which carries none), with a soil movement, with both, with a load on
// the stick-up of a pile standing free above the soil, and with the factored load of LRFD
// combination 1. The pile without either gives the closed form.
TEST(Stiffness_Superposition, DistributedLoadAndSoilMovementLeaveTheMatrix) {
    const Variant bare = {"without", "NO", "", "NO", ""};
    const auto expected = Matrices_Of(bare);
    const double closed_form[] = {4.0 * kEI * std::pow(kLambda, 3), 2.0 * kEI * kLambda * kLambda,
                                  2.0 * kEI * kLambda * kLambda, 2.0 * kEI * kLambda};
    for (size_t m = 0; m < expected.size(); ++m) {
        ASSERT_EQ(expected[m].size(), 3u) << kMethods[m].name;
        for (const auto& row : expected[m])
            for (int t = 0; t < 4; ++t)
                EXPECT_NEAR(row[2 + t] / closed_form[t], 1.0, 2e-3) << kMethods[m].name << ", " << kTermNames[t];
    }

    const Variant loaded[] = {
        {"load for all cases", "ONE", kLoad, "NO", ""},
        {"load on case 1 of two profiles", "ALL", kLoad + kNoLoad, "NO", ""},
        {"load on case 2 of two profiles", "ALL", kNoLoad + kLoad, "NO", ""},
        {"soil movement", "NO", "", "ONE", kMovement},
        {"load and soil movement", "ONE", kLoad, "ONE", kMovement},
    };
    for (const Variant& v : loaded) Expect_Same_Terms(Matrices_Of(v), expected, v.name);

    // A stick-up of 2 m carrying the load: the head turns the free length as well.
    const Variant stick_up = {"stick-up", "NO", "", "NO", "", "2.0"};
    const Variant stick_up_loaded = {"stick-up loaded", "ONE", kStickUpLoad, "NO", "", "2.0"};
    Expect_Same_Terms(Matrices_Of(stick_up_loaded), Matrices_Of(stick_up), stick_up_loaded.name);

    // Under LRFD the steps are built on combination 1, whose factored distributed load they carry.
    const Variant lrfd = {"LRFD", "NO", "", "NO", "", "0.0", Lrfd_Text(kNoWindLoad)};
    const Variant lrfd_loaded = {"LRFD with a distributed wind load", "NO", "", "NO", "", "0.0", Lrfd_Text(kWindLoad)};
    Expect_Same_Terms(Matrices_Of(lrfd_loaded), Matrices_Of(lrfd), lrfd_loaded.name);
}

// The steps of methods 1 and 2 impose their displacements from the reference state, and the report
// shows the response measured from it: the given maxima are the last steps' deflection and rotation
// (plot columns ytop and theta), and the report says what the values are measured from. Without a
// distributed load or soil movement no reference is solved and the report says nothing of it.
TEST(Stiffness_Superposition, StepsAreMeasuredFromTheReferenceState) {
    const Variant v = {"load and soil movement", "ONE", kLoad, "ONE", kMovement};
    const Run_Output run = Run_Input_Text(Input_Of(v, "2\n2\n1\n0.005\n0.002\n"));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto rows = varno_test::Plot_Records(run.plot, "Line 15");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[1][6], 0.005, 1e-9);
    EXPECT_NEAR(rows[1][7], 0.002, 1e-9);
    EXPECT_NEAR(rows[0][6], 0.0025, 1e-9);
    EXPECT_TRUE(Contains(run.report,
                         "  Pile-head deflections, rotations and reactions are measured from the pile-head\n"
                         "  response to the distributed load and soil movement of load case 1 alone.\n"));
    EXPECT_TRUE(Contains(run.message,
                         "Computing pile response for pile-head stiffness reference, zero head shear and slope\n"));
    EXPECT_TRUE(Contains(
        run.message, "Computing pile response for pile-head stiffness reference, zero head deflection and moment\n"));

    const Variant bare = {"without", "NO", "", "NO", ""};
    const Run_Output plain = Run_Input_Text(Input_Of(bare, "2\n2\n1\n0.005\n0.002\n"));
    ASSERT_EQ(plain.result, 0) << plain.report;
    EXPECT_FALSE(Contains(plain.report, "are measured from the pile-head"));
    EXPECT_FALSE(Contains(plain.message, "pile-head stiffness reference"));
}

// In nonlinear soil the terms depend on the state each half of the series starts from, and the
// rotation half of methods 1 and 2 must start from the state of method 0's: load case 1's
// distributed load with the head at zero deflection and zero moment, free to turn. Method 0 reaches
// its last rotation step by a head moment from that state (no held reference is solved for it); a
// method 2 series whose given maxima are method 0's last deflection and rotation ends on the same two
// states, so its last point has the same terms. A 20 m elastic pile (0.9 m, E 25 GPa) in soft clay
// (c 20 to 40 kPa over 25 m) under 30 kN/m on its top 5 m; load case 1 gives 100 kN and 200 kN-m. A
// positive head moment turns this head to a negative slope, so the rotation is given negative.
TEST(Stiffness_Superposition, DisplacementStepsStartFromTheStateOfLoadSteps) {
    auto input = [](const std::string& control) {
        return "VARNOP8\nTITLE\nElastic pile in soft clay under a distributed load\n\n\n\n\n"
               "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
               "UseTipShear NO\nUseDistributedLoading ONE\nUseSoilMovement NO\nNumberPileIncrements\n200\n"
               "IterationsLimit\n1000\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n1.0E-7\n"
               "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
               "ComputeInteraction NO\nComputeKmatrix YES\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n11\n20.0\n2\n25000000.0\n900.0\n900.0\n636173.0\n636173.0\n32209000000.0\n"
               "32209000000.0\nSOIL LAYERS\n1\n1 0.0 25.0\n8.0 20.0 0.02\n8.0 40.0 0.02\n"
               "LOADING\n1\n1 1 100.0 200.0 0.0 1\n2\n1 0.0 30.0\n2 5.0 30.0\n"
               "FOUNDATION STIFFNESS\n" +
               control + "END\n";
    };
    const Run_Output loads = Run_Input_Text(input("0\n3\n0\n"));
    ASSERT_EQ(loads.result, 0) << loads.report;
    const auto by_loads = varno_test::Plot_Records(loads.plot, "Line 15");
    ASSERT_EQ(by_loads.size(), 3u);
    std::ostringstream given;
    given.precision(17);
    given << "2\n3\n0\n" << by_loads[2][6] << "\n" << -by_loads[2][7] << "\n";
    const Run_Output maxima = Run_Input_Text(input(given.str()));
    ASSERT_EQ(maxima.result, 0) << maxima.report;
    const auto by_maxima = varno_test::Plot_Records(maxima.plot, "Line 15");
    ASSERT_EQ(by_maxima.size(), 3u);
    // The head shear of an imposed slope comes from a one-sided moment gradient: K23 agrees to
    // its truncation only.
    const double tolerance[] = {1e-3, 1e-2, 1e-3, 1e-3};
    for (int t = 0; t < 4; ++t)
        EXPECT_NEAR(by_maxima[2][2 + t] / by_loads[2][2 + t], 1.0, tolerance[t])
            << kTermNames[t] << ": " << by_maxima[2][2 + t] << " against " << by_loads[2][2 + t];
}
