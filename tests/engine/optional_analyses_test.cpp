// The length study, the pile-head stiffness matrix, the push-over and the buckling analyses, run
// through the engine on a pile whose answers are known in closed form: an elastic pile, 40 m long,
// on an elastic subgrade of constant modulus (a beam on a Winkler foundation).
//
//   EI = 25e6 kPa x 3.2209e-2 m4 = 805225 kN-m2;   k = k_s x b = 20000 kN/m3 x 0.9 m = 18000 kN/m2
//   lambda = (k / 4EI)^(1/4) = 0.27342 1/m;   lambda L = 10.9, so the pile acts as a long beam.
//
// Head stiffnesses of a semi-infinite beam on an elastic foundation (Hetenyi):
//   K22 = 4 EI lambda^3,  K23 = K32 = 2 EI lambda^2,  K33 = 2 EI lambda,  free head k / (2 lambda).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/blocks.h"
#include "run/optional_analyses.h"
#include "testkit/expect_output.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

constexpr double kEI = 25.0e6 * 32209000000.0e-12;  // kN-m2
constexpr double kK = 20000.0 * 0.9;                // kN/m2
const double kLambda = std::pow(kK / (4.0 * kEI), 0.25);

struct Pile_Input {
    std::string options = "";  // option lines added before END OPTIONS
    std::string loading = "1 1 100.0 0.0 0.0 1";
    std::string controls = "";  // control sections before END
    std::string soil_top = "0.0";
    std::string deflection_limit = "2.54";
    std::string soil_movement = "NO";  // the value of UseSoilMovement
};

std::string Input_Of(const Pile_Input& p) {
    return "VARNOP8\nTITLE\nElastic pile on an elastic subgrade of constant modulus\n\n\n\n\n"
           "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement " +
           p.soil_movement + "\nNumberPileIncrements\n400\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
           p.deflection_limit +
           "\nConvergenceTolerance\n2.54E-9\n"
           "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
           "ComputeInteraction NO\n" +
           p.options +
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40.0\n2\n25000000.0\n900.0\n900.0\n636173.0\n636173.0\n32209000000.0\n32209000000.0\n"
           "SOIL LAYERS\n1\n13 " +
           p.soil_top +
           " 40.0\n18.0 20000.0\n18.0 20000.0\n"
           "LOADING\n1\n" +
           p.loading + "\n" + p.controls + "END\n";
}

void Expect_Near_Relative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual / expected, 1.0, tolerance) << what << ": " << actual << " against " << expected;
}

// Head deflection of a semi-infinite beam-column on an elastic foundation under head shear V,
// zero head moment and axial compression P (shear taken as EI y''' + P y'):
//   y = exp(-a x) (C1 cos b x + C2 sin b x),  a^2 = lambda^2 - P / 4EI,  b^2 = lambda^2 + P / 4EI.
double Beam_Column_Head_Deflection(double V, double P) {
    const double a = std::sqrt(kLambda * kLambda - P / (4.0 * kEI));
    const double b = std::sqrt(kLambda * kLambda + P / (4.0 * kEI));
    const double c = -(a * a - b * b) / (2.0 * a * b);                                        // zero moment: y''(0) = 0
    const double slope = -a - c * b;                                                          // y'(0) / y(0)
    const double third = (-a * a * a + 3.0 * a * b * b) - c * (3.0 * a * a * b - b * b * b);  // y'''(0) / y(0)
    return V / (kEI * third + P * slope);
}

// Head deflection of a free-free beam of length L on an elastic foundation under an end shear V.
double Finite_Beam_Head_Deflection(double V, double L) {
    const double l = kLambda * L;
    return 2.0 * V * kLambda / kK * (std::sinh(l) * std::cosh(l) - std::sin(l) * std::cos(l)) /
           (std::sinh(l) * std::sinh(l) - std::sin(l) * std::sin(l));
}

}  // namespace

// Every method and distribution gives the closed-form stiffnesses at every point (a linear pile
// has one stiffness), and each method spaces its head displacements as it says.
TEST(Stiffness_Matrix, LinearPileMatchesBeamOnElasticFoundation) {
    struct Case {
        const char* name;
        std::string control;
        std::vector<double> ytop;  // |y| of the sideways steps (Line 15); empty: not checked
    };
    // Method 2, arithmetic: 0.01 / 4 accumulated. Method 0, logarithmic, V1 = 100:
    // 100/3, 100/3 + (200/3) ln 2 / ln 3, 100 as shears, each deflecting V / K22.
    const double k22 = 4.0 * kEI * std::pow(kLambda, 3);
    const Case cases[] = {
        {"loads_log",
         "0\n3\n0\n",
         {100.0 / 3.0 / k22, (100.0 / 3.0 + 200.0 / 3.0 * std::log(2.0) / std::log(3.0)) / k22, 100.0 / k22}},
        {"displacements_of_case_1", "1\n2\n1\n", {}},
        {"given_arithmetic", "2\n4\n1\n0.01\n0.002\n", {0.0025, 0.005, 0.0075, 0.01}},
    };
    for (const Case& c : cases) {
        Pile_Input p;
        p.options = "ComputeKmatrix YES\n";
        p.controls = "FOUNDATION STIFFNESS\n" + c.control;
        const Run_Output run = Run_Input_Text(Input_Of(p));
        ASSERT_EQ(run.result, 0) << c.name << "\n" << run.report;
        const auto count = varno_test::Plot_Records(run.plot, "Line 14");
        const auto rows = varno_test::Plot_Records(run.plot, "  Line 15");
        ASSERT_EQ(count.size(), 1u) << c.name;
        ASSERT_EQ(rows.size(), static_cast<size_t>(count[0][0])) << c.name;
        for (const auto& r : rows) {
            ASSERT_EQ(r.size(), 8u);
            Expect_Near_Relative(r[2], k22, 2e-3, std::string(c.name) + " K22");
            Expect_Near_Relative(r[3], 2.0 * kEI * kLambda * kLambda, 2e-3, std::string(c.name) + " K23");
            Expect_Near_Relative(r[4], 2.0 * kEI * kLambda * kLambda, 2e-3, std::string(c.name) + " K32");
            Expect_Near_Relative(r[5], 2.0 * kEI * kLambda, 2e-3, std::string(c.name) + " K33");
        }
        for (size_t i = 0; i < c.ytop.size() && i < rows.size(); ++i)
            Expect_Near_Relative(rows[i][6], c.ytop[i], 2e-3, std::string(c.name) + " ytop");
        EXPECT_TRUE(Contains(run.report,
                             "                       Computed Pile-head Stiffness Matrix Values   \n"
                             "                      K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  \n"))
            << c.name;
        EXPECT_TRUE(Contains(run.report, "The analysis ended normally.")) << c.name;
    }
}

// Method 1 takes the largest displacements from load case 1: the last sideways step deflects as
// case 1 did, and the last rotation step turns as case 1 did (free head: y = 2 V lambda / k,
// rotation 2 V lambda^2 / k).
TEST(Stiffness_Matrix, DisplacementsOfLoadCase1AreTheLargestSteps) {
    Pile_Input p;
    p.options = "ComputeKmatrix YES\n";
    p.controls = "FOUNDATION STIFFNESS\n1\n2\n1\n";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto rows = varno_test::Plot_Records(run.plot, "  Line 15");
    ASSERT_EQ(rows.size(), 2u);
    Expect_Near_Relative(rows[1][6], 2.0 * 100.0 * kLambda / kK, 2e-3, "ytop");
    Expect_Near_Relative(rows[1][7], 2.0 * 100.0 * kLambda * kLambda / kK, 2e-3, "theta");
    Expect_Near_Relative(rows[0][6], rows[1][6] / 2.0, 1e-7, "first of two arithmetic steps");
}

// A step that neither moves nor turns the head has no stiffness term: the run ends with runtime
// error 64 naming the step, and no infinity or not-a-number reaches the report or the plot file.
// Given maxima of 0 never reach the steps: they are refused at their line when read.
TEST(Stiffness_Matrix, StepWithoutHeadMovementIsRuntimeError64) {
    struct Case {
        const char* name;
        const char* loading;
        const char* control;
        int result;
        const char* problem;  // runtime error 64: the end of the block's first line, then its second
    };
    const Case cases[] = {
        {"case 1 without load", "1 1 0.0 0.0 0.0 0", "1\n2\n0\n", 264, "deflection\n          of stiffness step 1 "},
        {"no given displacement", "1 1 100.0 0.0 0.0 0", "2\n2\n0\n0.0\n0.002\n", 192, nullptr},
        {"no given rotation", "1 1 100.0 0.0 0.0 0", "2\n2\n1\n0.01\n0.0\n", 192, nullptr},
    };
    for (const Case& c : cases) {
        Pile_Input p;
        p.options = "ComputeKmatrix YES\n";
        p.loading = c.loading;
        p.controls = std::string("FOUNDATION STIFFNESS\n") + c.control;
        const Run_Output run = Run_Input_Text(Input_Of(p));
        EXPECT_EQ(run.result, c.result) << c.name;
        if (c.problem != nullptr) {
            EXPECT_TRUE(Contains(run.report,
                                 "**** Runtime Error No. 64 ****\n\n"
                                 "Problem:  The pile-head stiffness matrix cannot be computed: the pile-head " +
                                     std::string(c.problem) + "is zero or too small to divide by.\n"))
                << c.name << "\n"
                << run.report;
        }
        EXPECT_FALSE(Contains(run.report, "Computed Pile-head Stiffness Matrix Values")) << c.name;
        EXPECT_TRUE(varno_test::Plot_Records(run.plot, "Line 14").empty()) << c.name;
        for (const std::string* text : {&run.report, &run.plot})
            for (const char* word : {"Not-a-Number", "Infinity"})
                EXPECT_FALSE(Contains(*text, word)) << c.name << ": " << word;
    }
}

// Analyses that end the run: an example with texts replaced, the run's result, the pieces its
// files hold and do not hold, and the plot record that is not written.
namespace {

struct Ending_Case {
    const char* name;
    const char* example;
    std::vector<std::pair<const char*, const char*>> edits;
    int result;
    std::vector<Fragment> present, absent;
    const char* no_record;
};

const Ending_Case kEndingCases[] = {
    // Fixed displacements far beyond the excess-deflection limit of 2 in on a nonlinear soil: the
    // first step, 3.33 in, settles (its head, held against rotation, hinges at the plastic moment of
    // the elastic-plastic top section), but beyond the limit, so the series ends there: the block
    // names the step and says why, no matrix follows and warning 358 says so too; the run ends
    // normally otherwise. (The step used to be taken, and the series ended at the second step, which
    // does not settle within ten passes.)
    {"StiffnessExcessDeflectionStopsWithAWarning",
     "examples/elastic_pile_us.dat",
     {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
      {"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n2.0"},
      {"END\n", "FOUNDATION STIFFNESS\n2\n3\n1\n10.0\n0.01\nEND\n"}},
     -358,
     {{Run_File::Report,
       "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
       "Loading step = 1\nIteration Count = 11\n\n"
       "Shear Force =            3.33\nMoment      =            0.00\n\n"
       "The pile-head deflection of this step, 3.33333333 in, passed the excess deflection limit.\n"},
      {Run_File::Report, "The pile-head stiffness matrix analysis stopped at a loading step"}},
     {{Run_File::Report, "Computed Pile-head Stiffness Matrix Values"}},
     "Line 14"},
    // A first push-over step that needs more passes than allowed ends the analysis with runtime
    // error 48 (code 248) naming the step; no step converged, so there is no push-over report.
    // The title names the error as the closing line does.
    {"PushoverIterationsLimitIsRuntimeError248",
     "examples/elastic_pile_us.dat",
     {{"ComputePushover NO", "ComputePushover YES"},
      {"IterationsLimit\n100", "IterationsLimit\n30"},
      {"END\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n1\n40.0\n0.0\nEND\n"}},
     248,
     {{Run_File::Report,
       "\n\n\n**** Runtime Error No. 48 ****\n\n"
       "The limit on iterations has been reached in computing pile pushover analysis. \n"
       "Please increase the maximum number of iterations to 1000 in the Program Options \n"
       "and Settings and repeat the analysis.\n\nThe pushover analysis step is 1\n\n"}},
     {{Run_File::Report, "Results of Push-over Analysis"}},
     "Line 16"},
    // A stiffness step that needs more passes than allowed: the block with the limit message and
    // runtime error 45; the analyses after it do not start (a push-over would stop at its first
    // test).
    {"StiffnessIterationsLimitIsRuntimeError45",
     "examples/elastic_pile_us.dat",
     {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
      {"ComputePushover NO", "ComputePushover YES"},
      {"IterationsLimit\n100", "IterationsLimit\n30"},
      {"END\n",
       "FOUNDATION STIFFNESS\n2\n3\n1\n40.0\n0.01\n"
       "PILE PUSHOVER ANALYSIS DATA\n0\n0\n4\n2.0\n0.1\n0.0\nEND\n"}},
     245,
     {{Run_File::Report,
       "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
       "Loading step = 1\nIteration Count = 30\n\n"
       "The analysis has reached the iterations limit. Please increase the maximum "
       "iterations allowed and repeat the analysis.\n\n\n"
       "Varno ended prematurely due to runtime error number RUN00045\n"}},
     {{Run_File::Message, "Computing pile response for pushover case"}},
     "Line 16"},
};

// Failures name the row.
void PrintTo(const Ending_Case& c, std::ostream* os) { *os << c.name; }

class Optional_Analyses_Ending : public testing::TestWithParam<Ending_Case> {};

}  // namespace

TEST_P(Optional_Analyses_Ending, EndsWithItsResultAndTexts) {
    const Ending_Case& c = GetParam();
    const Run_Output run = Run_Input_Text(Edited_Example(c.example, c.edits));
    EXPECT_EQ(run.result, c.result);
    Expect_Fragments(run, c.name, c.present, c.absent);
    EXPECT_TRUE(varno_test::Plot_Records(run.plot, c.no_record).empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Optional_Analyses_Ending, testing::ValuesIn(kEndingCases),
                         [](const testing::TestParamInfo<Ending_Case>& info) { return info.param.name; });

// Push-over of the linear pile: every step's head shear is the imposed deflection times the head
// stiffness, k / (2 lambda) with a free head and K22 with a fixed head; the deflections follow the
// chosen distribution (logarithmic 0.005 .. 0.02 over 4 points: 0.005 + 0.015 ln k / ln 4).
TEST(Pushover, StepsAreProportionalToTheImposedDeflection) {
    Pile_Input p;
    p.options = "ComputePushover YES\n";
    p.controls = "PILE PUSHOVER ANALYSIS DATA\n2\n0\n4\n0.02\n0.005\n0.0\n";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto count = varno_test::Plot_Records(run.plot, "Line 16");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0], (std::vector<double>{4, 4, 2}));
    const auto rows = varno_test::Plot_Records(run.plot, "Line 17:");
    ASSERT_EQ(rows.size(), 8u);
    const double free_head = kK / (2.0 * kLambda);
    const double fixed_head = 4.0 * kEI * std::pow(kLambda, 3);
    for (int s = 1; s <= 8; ++s) {
        const auto& r = rows[s - 1];
        const int k = (s - 1) % 4 + 1;
        const double y = k == 1 ? 0.005 : 0.005 + 0.015 * std::log(k) / std::log(4.0);
        EXPECT_EQ(r[0], s);
        EXPECT_EQ(r[1], s <= 4 ? 4 : 5);
        Expect_Near_Relative(r[2], y, 1e-7, "deflection " + std::to_string(s));  // ES15.7
        Expect_Near_Relative(r[3], y * (s <= 4 ? free_head : fixed_head), 2e-3, "push-over shear " + std::to_string(s));
        // A fixed head carries its largest moment at the head: 2 EI lambda^2 y.
        if (s > 4) {
            Expect_Near_Relative(r[4], 2.0 * kEI * kLambda * kLambda * y, 2e-3, "fixed-head moment");
            EXPECT_EQ(r[6], 0.0);
        }
    }
    EXPECT_TRUE(Contains(run.report,
                         "Computation Methods Used for Push-over Analyses:\n"
                         " - Computations use both free-head and fixed-head conditions\n"
                         " - Computations use a logarithmic distribution of pile-head deflections\n\n"
                         "Number of push-over steps                              =            4\n"));
    EXPECT_TRUE(Contains(run.report,
                         "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to \n"
                         "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear\n"
                         " Number   Condition   meters       kN     kN-m (abs)  kN (abs)    meters     meters  \n"
                         "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
                         "    1     Free-head    0.00500 "));
    EXPECT_TRUE(Contains(run.report, "\n    5    Fixed-head    0.00500 "));
}

// Buckling of the linear pile: each trial's head deflection is that of the beam-column in closed
// form, and the hyperbola fitted to the trials is the least-squares line z = b + a x through the
// closed-form points (x = y - y(1), z = x / P), computed here independently.
TEST(Buckling, FitMatchesTheClosedFormBeamColumn) {
    Pile_Input p;
    p.options = "ComputePileBuckling YES\n";
    p.controls = "PILE BUCKLING ANALYSIS DATA\n0\n11\n100.0\n0.0\n0.0\n0.0\n5000.0\n";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto fit = varno_test::Plot_Records(run.plot, "Line 17a");
    const auto rows = varno_test::Plot_Records(run.plot, "Line 18: axial");
    ASSERT_EQ(fit.size(), 1u);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(fit[0][0], 11);

    std::vector<double> x, z;
    const double y1 = Beam_Column_Head_Deflection(100.0, 0.0);
    for (int j = 1; j <= 11; ++j) {
        const double P = 500.0 * (j - 1);
        EXPECT_DOUBLE_EQ(rows[j - 1][0], P);
        const double y = Beam_Column_Head_Deflection(100.0, P);
        Expect_Near_Relative(rows[j - 1][1], y, 5e-4, "trial deflection " + std::to_string(j));
        if (j > 1) {
            x.push_back(y - y1);
            z.push_back((y - y1) / P);
        }
    }
    double xm = 0, zm = 0;
    for (size_t i = 0; i < x.size(); ++i) xm += x[i] / x.size(), zm += z[i] / x.size();
    double sxx = 0, sxz = 0;
    for (size_t i = 0; i < x.size(); ++i) sxx += (x[i] - xm) * (x[i] - xm), sxz += (x[i] - xm) * (z[i] - zm);
    const double a = sxz / sxx;
    const double b = zm - xm * a;
    Expect_Near_Relative(fit[0][2], a, 5e-3, "slope a");
    Expect_Near_Relative(fit[0][3], b, 5e-3, "intercept b");
    // The asymptote 1 / a lies far above the largest thrust, so the capacity is the largest thrust.
    EXPECT_EQ(fit[0][1], 5000.0);
    std::ostringstream estimate;
    estimate.precision(0);
    EXPECT_TRUE(Contains(run.report, "Pile buckling capacity estimated from hyperbolic curve =      1254"));
    // The elastic pile has no structural capacity: the limit is the largest compression given, and
    // the capacity after the limits is shown; a is in 1/kN and b in m/kN (thrust = x / (b + a x)).
    EXPECT_TRUE(Contains(run.report,
                         "Axial Buckling capacity is limited by the maximum compression loading \n"
                         "specified for the buckling analysis.\n\n\n"
                         "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"
                         "buckling analysis.\n\n"
                         "Pile buckling capacity after the limits                =        5000. kN\n"
                         "Fitting parameter a (slope)                            = "));
    EXPECT_FALSE(Contains(run.report, "axial structural capacity of the"));
    EXPECT_TRUE(Contains(run.report, " 1/kN\nFitting parameter b (intercept)"));
    EXPECT_TRUE(Contains(run.report, " m/kN\nLateral pile deflection at zero axial thrust"));
    EXPECT_TRUE(Contains(run.report,
                         "Pile-head Condition 0, Shear Force and Moment\n\n"
                         "Shear      =            100. kN\n"
                         "Moment     =              0. m-kN\n\n\n"
                         "   Trial          Axial        Pile Head        Maximum        Maximum  \n"));
    EXPECT_TRUE(Contains(run.report, "\n       1             0.0000       0.003037     117."));
}

// A concrete shaft asked for 1e9 lb: the largest compression falls to the section's axial capacity
// (warning 356), which then limits the capacity, and the report names that limit; US units of the
// fit parameters: a in 1/lb, b in in/lb.
TEST(Buckling, StructuralCapacityLimitIsNamed) {
    const Run_Output run = Run_Input_Text(
        Edited_Example("examples/drilled_shaft_us.dat",
                       {{"ComputePileBuckling NO", "ComputePileBuckling YES"},
                        {"\nEND\n", "\nPILE BUCKLING ANALYSIS DATA\n0\n11\n10000.0\n0.0\n0.0\n0.0\n1.0E9\nEND\n"}}));
    ASSERT_EQ(run.result, -356) << run.report;
    const std::string heading = "Maximum Compression Loading for Pile Buckling Analysis = ";
    const std::size_t at = run.report.find(heading);
    ASSERT_NE(at, std::string::npos);
    const std::string capacity = run.report.substr(at + heading.size(), 12);  // the reduced maximum
    EXPECT_TRUE(
        Contains(run.report, "Axial Buckling capacity is limited by the axial structural capacity of the \npile.\n"));
    EXPECT_TRUE(
        Contains(run.report, "Pile buckling capacity after the limits                = " + capacity + " lbs\n"));
    EXPECT_TRUE(Contains(run.report, " 1/lb\nFitting parameter b (intercept)"));
    EXPECT_TRUE(Contains(run.report, " in/lb\nLateral pile deflection at zero axial thrust"));
}

// One level: the unloaded trial alone, so no fit and Line 17b alone; too small a deflection limit:
// no trial succeeds, runtime error 47 and the zero Line 18.
TEST(Buckling, OneLevelAndNoSuccess) {
    Pile_Input one;
    one.options = "ComputePileBuckling YES\n";
    one.controls = "PILE BUCKLING ANALYSIS DATA\n0\n1\n100.0\n0.0\n0.0\n0.0\n5000.0\n";
    const Run_Output run = Run_Input_Text(Input_Of(one));
    ASSERT_EQ(run.result, 0) << run.report;
    EXPECT_TRUE(varno_test::Plot_Records(run.plot, "Line 17a").empty());
    EXPECT_EQ(varno_test::Plot_Records(run.plot, "Line 17b"), (std::vector<std::vector<double>>{{0}}));
    EXPECT_TRUE(varno_test::Plot_Records(run.plot, "Line 18").empty());
    EXPECT_TRUE(Contains(run.report,
                         "No pile buckling capacity could be estimated: only 1 trial was successful,\n"
                         "and the hyperbolic curve needs at least three.\n"));
    EXPECT_TRUE(Contains(run.report, "\n       1             0.0000       0.003037     117."));
    EXPECT_TRUE(Contains(run.message, "Computing lateral response of pile buckling trial 1\n"));
    EXPECT_FALSE(Contains(run.message, "Computing lateral response of pile buckling trial 2\n"));

    Pile_Input none = one;
    none.deflection_limit = "0.001";  // the trials' head deflects 0.003 m
    none.loading = "1 1 10.0 0.0 0.0 1";  // the load case's 0.0003 m, within the limit
    none.controls = "PILE BUCKLING ANALYSIS DATA\n0\n3\n100.0\n0.0\n0.0\n0.0\n5000.0\n";
    const Run_Output failed = Run_Input_Text(Input_Of(none));
    EXPECT_EQ(failed.result, 247);
    EXPECT_TRUE(Contains(failed.report,
                         "**** Runtime Error No. 47 ****\n\n"
                         "Problem: No computations for pile buckling were successful.\n"));
    EXPECT_EQ(varno_test::Plot_Records(failed.plot, "Line 18: Number"),
              (std::vector<std::vector<double>>{{0, 0.0, 0.0}}));
    EXPECT_TRUE(varno_test::Plot_Records(failed.plot, "Line 17a").empty());
}

// Trials that leave the hyperbola no point to fit: the report says that no capacity could be
// estimated and why, in place of a capacity of 0, and the plot file carries Line 17b alone.
// Without a lateral head load the pile never deflects; a head moment of -345 kN-m against the
// shear of 100 kN turns the head deflection negative at 30000 kN (trial 2 of 0, 30000, 60000 kN).
TEST(Buckling, NoFitSaysWhyAndWritesLine17b) {
    struct Row {
        const char* name;
        const char* controls;
        const char* reason;
        const char* reached;  // the largest thrust of a successful trial
    };
    const Row rows[] = {
        {"no head load", "0\n11\n0.0\n0.0\n0.0\n0.0\n5000.0\n",
         "No pile buckling capacity could be estimated: the buckling analysis gives no\n"
         "lateral load at the pile head, so the pile head does not deflect and the\n"
         "hyperbolic curve has no point to fit.\n",
         "5000."},
        {"sign change at trial 2", "0\n3\n100.0\n-345.0\n0.0\n0.0\n60000.0\n",
         "No pile buckling capacity could be estimated: the pile-head deflection of\n"
         "trial 2 has the opposite sign to that at zero axial thrust, or is zero,\n"
         "so the hyperbolic curve has fewer than two points to fit.\n",
         "60000."},
    };
    for (const Row& r : rows) {
        Pile_Input p;
        p.options = "ComputePileBuckling YES\n";
        p.controls = std::string("PILE BUCKLING ANALYSIS DATA\n") + r.controls;
        const Run_Output run = Run_Input_Text(Input_Of(p));
        ASSERT_EQ(run.result, 0) << r.name << "\n" << run.report;
        EXPECT_TRUE(Contains(run.report, std::string("y(1)]\n\n") + r.reason + "\nMaximum axial thrust from analysis"))
            << r.name;
        EXPECT_TRUE(Contains(run.report, std::string("Maximum axial thrust from analysis                     = ") +
                                             std::string(12 - std::strlen(r.reached), ' ') + r.reached + " kN\n"))
            << r.name;
        EXPECT_FALSE(Contains(run.report, "Pile buckling capacity estimated from hyperbolic curve")) << r.name;
        EXPECT_FALSE(Contains(run.report, "Axial Buckling capacity is limited")) << r.name;
        EXPECT_FALSE(Contains(run.report, "Fitting parameter")) << r.name;
        EXPECT_TRUE(Contains(run.plot, "    0" + std::string(99, ' ') +
                                           "Line 17b: Num. points on pile buckling curve for load case 0\n"))
            << r.name;
        EXPECT_TRUE(varno_test::Plot_Records(run.plot, "Line 17a").empty()) << r.name;
        EXPECT_TRUE(varno_test::Plot_Records(run.plot, "Line 18").empty()) << r.name;
    }
}

// Length study: each shortened pile deflects as a finite beam on an elastic foundation (Hetenyi),
// the long piles on a plateau and the short ones more and more; with the ground at the head all
// 20 lengths are tried. The table shows metres, Line 12 the same lengths.
TEST(Length_Study, HeadDeflectionRisesAsThePileShortens) {
    Pile_Input p;
    p.loading = "1 1 100.0 0.0 0.0 0";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;
    EXPECT_TRUE(Contains(run.message, "Computing lateral response of pile for load case number 1, trial length 20\n"));
    const auto count = varno_test::Plot_Records(run.plot, "Line 11a");
    const auto rows = varno_test::Plot_Records(run.plot, "Line 12");
    ASSERT_EQ(count.size(), 1u);
    ASSERT_GE(rows.size(), 16u);
    EXPECT_EQ(static_cast<size_t>(count[0][0]), rows.size());
    for (size_t j = 0; j < rows.size(); ++j) {
        const double L = 40.0 * (1.0 - 0.05 * j);
        EXPECT_NEAR(rows[j][0], L, 1e-9);
        Expect_Near_Relative(rows[j][1], Finite_Beam_Head_Deflection(100.0, L), 1e-3, "length " + std::to_string(L));
        EXPECT_EQ(rows[j][3], 100.0);  // the head shear is the largest
    }
    EXPECT_TRUE(Contains(run.report, "            Pile-head Deflection vs. Pile Length for Load Case 1\n"));
    EXPECT_TRUE(Contains(run.report,
                         "Boundary Condition Type 1, Shear and Moment\n\n"
                         "Shear      =            100. kN\n"
                         "Moment     =              0. m-kN\n"
                         "Axial Load =              0. kN\n\n"
                         "    Pile       Pile Head       Maximum       Maximum\n"
                         "   Length      Deflection      Moment         Shear \n"
                         "   meters        meters         kN-m           kN  \n"
                         "------------  ------------  ------------  ------------\n"
                         "   40.00000    0.00303739  117."));
}

// The ground 0.32 L below the head: lengths down to 0.40 L are tried, 0.35 L is not; the ground
// 0.9625 L below it leaves no length to try and no point ("No computations ..." and Line 11b).
// (A head beyond the limit at full length no longer gets there: the load case itself is then
// runtime error 9.)
TEST(Length_Study, GroundDepthEndsTheSeriesAndNoPointIsReported) {
    Pile_Input deep;
    deep.loading = "1 1 100.0 0.0 0.0 0";
    deep.soil_top = "12.8";
    const Run_Output run = Run_Input_Text(Input_Of(deep));
    ASSERT_EQ(run.result, 0) << run.report;
    EXPECT_TRUE(Contains(run.message, "load case number 1, trial length 13\n"));
    EXPECT_FALSE(Contains(run.message, "load case number 1, trial length 14\n"));

    Pile_Input none;
    none.loading = "1 1 0.1 0.0 0.0 0";
    none.soil_top = "38.5";
    const Run_Output quiet = Run_Input_Text(Input_Of(none));
    ASSERT_EQ(quiet.result, 0) << quiet.report;
    EXPECT_FALSE(Contains(quiet.message, "trial length 1\n"));
    EXPECT_TRUE(Contains(quiet.report,
                         "\n\n\nNo computations for top deflection vs. pile length were successful for "
                         "this load case.\n\nResults of last two iterations:\n\n"));
    EXPECT_EQ(varno_test::Plot_Records(quiet.plot, "Line 11b"), (std::vector<std::vector<double>>{{0}}));
    EXPECT_TRUE(varno_test::Plot_Records(quiet.plot, "Line 12").empty());
}

// US customary: the table gives the length in feet, Line 12 in inches; the print options of the
// input hold again for the next case.
TEST(Length_Study, UsLengthsInFeetAndInches) {
    const std::string text =
        Edited_Example("examples/elastic_pile_us.dat", {{"2 1 40000.0 0.0 100000.0 1", "2 1 40000.0 0.0 100000.0 0"}});
    const Run_Output run = Run_Input_Text(text);
    ASSERT_EQ(run.result, 0) << run.report;
    const auto rows = varno_test::Plot_Records(run.plot, "Line 12");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], 720.0);  // 60 ft
    EXPECT_TRUE(Contains(run.report,
                         "    feet         inches        ln-lbs          lbs \n"
                         "------------  ------------  ------------  ------------\n"
                         "   60.00000 "));
    // Case 3 is reported in full after the study of case 2.
    EXPECT_TRUE(Contains(run.report, "for Lateral Loading for Load Case Number 3"));
    const auto placeholders = varno_test::Plot_Records(run.plot, "Line 11:");
    EXPECT_EQ(placeholders.size(), 2u);  // cases 1 and 3
}

// The study's meshes move the nodes: a node that rises from the elastic lower section into the
// elastic-plastic top section (20 ft = 240 in) must carry that section's plastic moment and shear
// capacity. After a study of the last case the node arrays hold the mesh of its last length.
TEST(Length_Study, ElasticPlasticCapacitiesFollowTheMovedNodes) {
    const std::string text =
        Edited_Example("examples/elastic_pile_us.dat", {{"3 2 30000.0 0.0 100000.0 1", "3 2 30000.0 0.0 100000.0 0"}});
    const Run_Output run = Run_Input_Text(text);
    ASSERT_EQ(run.result, 0) << run.report;
    const int n = Pile_Solution_State.Node_Count;
    ASSERT_GT(n, 0);
    ASSERT_LT(Pile_Node_Arrays.Node_X[n], 720.0 * 0.9);  // a shortened pile
    int top_nodes = 0;
    for (int i = 1; i <= n; ++i) {
        if (Pile_Node_Arrays.Node_X[i] > 240.0) continue;
        ++top_nodes;
        EXPECT_EQ(Pile_Node_Arrays.Node_Plastic_Moment[i], 9942000.0) << "node " << i;
    }
    // More nodes lie in the top 240 in than the 34 of the full-length mesh (spacing 7.2 in).
    EXPECT_GT(top_nodes, 34);
}

// A study of case 1 solves shortened meshes whose nodes take the plastic moments of their own,
// shallower depths; case 2 must still solve on the capacities of its own nodes. A solid circular
// elastic-plastic pile tapers from 36 in to 18 in over 40 ft (every value on one line), so its
// plastic moment falls with depth as the section modulus does:
//   Mp(x) = Mp_top (D(x) / D_top)^3,  D(x) = 36 - 18 x / 480  [in],  Mp_top = 6e6 in-lb.
// Case 2 (45 kips) forms a hinge near 15 ft, where Mp has fallen to about 3.2e6 in-lb.
namespace {

std::string Tapered_Elastic_Plastic_Input(const char* study_code_of_case_1) {
    return std::string(
               "VARNOP8\nTITLE\nTapered elastic-plastic pile in soft clay\n\n\n\n\n"
               "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
               "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
               "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n1000\n"
               "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n"
               "PrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
               "END OPTIONS\n"
               "SECTIONS\n1\n1\n12\n40.0\n500000.0\n500000.0\n2\n4000000.0\n6000000.0\n750000.0\n36.0\n18.0\n"
               "1017.8760197630929\n254.46900494077323\n82447.96759157498\n5152.997974473436\n"
               "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 800.0 0.02\n50.0 800.0 0.02\n"
               "LOADING\n2\n1 1 20000.0 0.0 0.0 ") +
           study_code_of_case_1 + "\n2 1 45000.0 0.0 0.0 1\nEND\n";
}

}  // namespace

TEST(Length_Study, LaterCasesKeepTheCapacitiesOfTheirNodes) {
    const Run_Output plain = Run_Input_Text(Tapered_Elastic_Plastic_Input("1"));
    const Run_Output studied = Run_Input_Text(Tapered_Elastic_Plastic_Input("0"));
    ASSERT_EQ(plain.result, 0) << plain.report;
    ASSERT_EQ(studied.result, 0) << studied.report;
    ASSERT_FALSE(varno_test::Plot_Records(studied.plot, "Line 12").empty());

    // The nodal records of both cases (101 nodes each): case 2 is the same with or without the study.
    const auto nodes = varno_test::Plot_Records(studied.plot, "Line 10(");
    const auto without = varno_test::Plot_Records(plain.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 202u);
    ASSERT_EQ(without.size(), 202u);
    int differing = 0;
    for (size_t i = 101; i < nodes.size(); ++i) differing += nodes[i] != without[i];
    EXPECT_EQ(differing, 0) << "nodes of case 2 whose records differ";

    // Depth (in) and moment (in-lb) of case 2's nodes against the plastic moment at their depth.
    // No node carries more than its plastic moment, and at the hinge the moment reaches it.
    double largest_ratio = 0.0, at = 0.0;
    for (size_t i = 101; i < nodes.size(); ++i) {
        const double x = nodes[i][0];
        const double d = 36.0 - 18.0 * x / 480.0;
        const double ratio = std::fabs(nodes[i][2]) / (6.0e6 * std::pow(d / 36.0, 3));
        if (ratio > largest_ratio) largest_ratio = ratio, at = x;
    }
    EXPECT_NEAR(largest_ratio, 1.0, 1e-3) << "M / Mp at " << at << " in";
}

// The example of the optional analyses: every analysis runs and reports, in the fixed order.
TEST(Optional_Analyses, ExampleRunsEveryAnalysis) {
    std::string text;
    ASSERT_TRUE(Read_File(Source_Path("examples/optional_analyses_si.dat"), text));
    const Run_Output run = Run_Input_Text(text);
    ASSERT_EQ(run.result, 0) << run.report;
    const size_t study = run.report.find("Pile-head Deflection vs. Pile Length for Load Case 1");
    const size_t matrix = run.report.find("Computed Pile-head Stiffness Matrix Values");
    const size_t pushover = run.report.find("Results of Push-over Analysis");
    const size_t buckling = run.report.find("Results of Pile Buckling Analysis");
    ASSERT_NE(study, std::string::npos);
    EXPECT_LT(study, matrix);
    EXPECT_LT(matrix, pushover);
    EXPECT_LT(pushover, buckling);
    EXPECT_NE(buckling, std::string::npos);
    for (const char* label : {"Line 11a", "Line 14", "  Line 15", "Line 16", "Line 17:", "Line 17a", "Line 18: axial"})
        EXPECT_FALSE(varno_test::Plot_Records(run.plot, label).empty()) << label;
    // A second call in the same process writes the same plot file: nothing carries over.
    const Run_Output again = Run_Input_Text(text);
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.plot, run.plot);
}

// Soil that moves 5 mm uniformly along the whole pile carries the linear pile with it: the pile
// deflects y = s0 + y0, where y0 answers a head held at Yt - s0 in soil at rest (the equations of
// beam and springs see only y - s0). So a fixed head asked to deflect Yt shows Yt at the head and
// carries the head shear K22 (Yt - s0) and the head moment 2 EI lambda^2 (Yt - s0) of the
// semi-infinite beam; the same holds for the load case (type 5, 10 mm) and the fixed-head push-over
// steps (10 and 20 mm).
TEST(Soil_Movement, FixedHeadTakesTheDeflectionAsked) {
    Pile_Input p;
    p.loading = "1 5 0.01 0.0 0.0 1";
    p.soil_movement = "ONE";
    p.options = "ComputePushover YES\n";
    p.controls = "SOIL MOVEMENTS\n2\n1 0.0 5.0\n2 40.0 5.0\nPILE PUSHOVER ANALYSIS DATA\n1\n2\n2\n0.01\n0.02\n0.0\n";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;

    const double s0 = 0.005;
    const double k22 = 4.0 * kEI * std::pow(kLambda, 3);
    const double k23 = 2.0 * kEI * kLambda * kLambda;
    // Node 1 of the load case: depth, y, M, V.
    const auto nodes = varno_test::Plot_Records(run.plot, "Line 10(");
    ASSERT_FALSE(nodes.empty());
    EXPECT_DOUBLE_EQ(nodes[0][1], 0.01);
    Expect_Near_Relative(nodes[0][3], k22 * (0.01 - s0), 2e-3, "head shear of the case");
    Expect_Near_Relative(std::fabs(nodes[0][2]), k23 * (0.01 - s0), 2e-3, "head moment of the case");

    const auto steps = varno_test::Plot_Records(run.plot, "Line 17:");
    ASSERT_EQ(steps.size(), 2u);
    const double asked[] = {0.01, 0.02};
    for (int j = 0; j < 2; ++j) {
        const std::string step = "push-over step " + std::to_string(j + 1);
        EXPECT_EQ(steps[j][1], 5) << step;
        Expect_Near_Relative(steps[j][2], asked[j], 1e-7, step + " deflection");  // ES15.7
        Expect_Near_Relative(steps[j][3], k22 * (asked[j] - s0), 2e-3, step + " shear");
        Expect_Near_Relative(steps[j][4], k23 * (asked[j] - s0), 2e-3, step + " largest moment");
    }
}

// A fixed-head push-over of the US example whose third step (40 in) needs more than the 30 passes
// allowed: the two steps that converged are reported as a push-over of those two steps alone
// reports them, and the runtime error 248 block follows, naming step 3.
TEST(Pushover, FailedStepKeepsTheConvergedOnes) {
    auto pushover_of = [](const char* deflections) {
        return Run_Input_Text(Edited_Example(
            "examples/elastic_pile_us.dat",
            {{"ComputePushover NO", "ComputePushover YES"},
             {"IterationsLimit\n100", "IterationsLimit\n30"},
             {"END\n", (std::string("PILE PUSHOVER ANALYSIS DATA\n1\n2\n") + deflections + "0.0\nEND\n").c_str()}}));
    };
    const Run_Output failed = pushover_of("3\n0.1\n0.5\n40.0\n");
    const Run_Output two = pushover_of("2\n0.1\n0.5\n");
    EXPECT_EQ(failed.result, 248);
    ASSERT_EQ(two.result, 0) << two.report;

    EXPECT_EQ(varno_test::Plot_Records(failed.plot, "Line 16"), (std::vector<std::vector<double>>{{0, 2, 1}}));
    const auto rows = varno_test::Plot_Records(two.plot, "Line 17:");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(varno_test::Plot_Records(failed.plot, "Line 17:"), rows);

    // The table's rows as the two-step run prints them, then the block.
    const std::string dashes =
        "\n-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n";
    const size_t table = two.report.find(dashes);
    ASSERT_NE(table, std::string::npos);
    const size_t end = two.report.find("\n\n", table);
    ASSERT_NE(end, std::string::npos);
    const std::string table_rows = two.report.substr(table, end + 1 - table);
    EXPECT_TRUE(Contains(
        failed.report, table_rows + "\n\n\n**** Runtime Error No. 48 ****\n\n"
                                    "The limit on iterations has been reached in computing pile pushover analysis. \n"
                                    "Please increase the maximum number of iterations to 1000 in the Program Options \n"
                                    "and Settings and repeat the analysis.\n\n"
                                    "The pushover analysis step is 3\n\n"))
        << failed.report;
}

// The other distributions and fixities: an arithmetic series of one point is its minimum; a user
// list is taken as given; a fixed head alone numbers its rows from 1.
TEST(Pushover, DistributionsAndFixities) {
    struct Case {
        const char* name;
        std::string control;
        std::vector<double> count;        // Line 16
        std::vector<double> deflections;  // Line 17, in order
        int type;
        const char* method_line;
        const char* first_row;
    };
    const Case cases[] = {
        {"free_arithmetic_one_point",
         "0\n1\n1\n0.02\n0.004\n0.0\n",
         {1, 0, 0},
         {0.004},
         4,
         " - Computations use an arithmetic distribution of pile-head deflections\n",
         "    1     Free-head    0.00400 "},
        {"fixed_user_list",
         "1\n2\n3\n0.001\n0.003\n0.002\n0.0\n",
         {0, 3, 1},
         {0.001, 0.003, 0.002},
         5,
         " - Computations use user-defined pile-head deflections\n",
         "    1    Fixed-head    0.00100 "},
    };
    for (const Case& c : cases) {
        Pile_Input p;
        p.options = "ComputePushover YES\n";
        p.controls = "PILE PUSHOVER ANALYSIS DATA\n" + c.control;
        const Run_Output run = Run_Input_Text(Input_Of(p));
        ASSERT_EQ(run.result, 0) << c.name << "\n" << run.report;
        EXPECT_EQ(varno_test::Plot_Records(run.plot, "Line 16"), (std::vector<std::vector<double>>{c.count})) << c.name;
        const auto rows = varno_test::Plot_Records(run.plot, "Line 17:");
        ASSERT_EQ(rows.size(), c.deflections.size()) << c.name;
        for (size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(rows[j][0], static_cast<double>(j + 1)) << c.name;
            EXPECT_EQ(rows[j][1], c.type) << c.name;
            Expect_Near_Relative(rows[j][2], c.deflections[j], 1e-7, c.name);
        }
        EXPECT_TRUE(Contains(run.report, c.method_line)) << c.name;
        EXPECT_TRUE(Contains(run.report, std::string("\n") + c.first_row)) << c.name;
    }
}

// A head moment against the shear: the head deflection at zero thrust is small and positive and
// turns negative at the fourth thrust (30000 kN), so the fit and the plot records keep the first
// three trials, and the capacity is the largest thrust kept (20000 kN below 100000 kN).
TEST(Buckling, FitStopsWhereTheHeadDeflectionChangesSign) {
    Pile_Input p;
    p.options = "ComputePileBuckling YES\n";
    p.controls = "PILE BUCKLING ANALYSIS DATA\n0\n11\n100.0\n-345.0\n0.0\n0.0\n100000.0\n";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto fit = varno_test::Plot_Records(run.plot, "Line 17a");
    const auto rows = varno_test::Plot_Records(run.plot, "Line 18: axial");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0][0], 3);
    EXPECT_EQ(fit[0][1], 20000.0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_GT(rows[2][1], 0.0);
    EXPECT_TRUE(Contains(run.report, "\n      11            100000.   "));  // the table keeps every trial
    EXPECT_TRUE(Contains(run.report,
                         "Maximum axial thrust from analysis                     =       20000. kN\n\n"
                         "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"
                         "buckling analysis.\n\n"));
}

// Under LRFD the stiffness steps take the first combination's factored head loads (shear
// 1.25 x 5000 + 1.75 x 10000 = 23750 lb, moment 1.75 x 100000 = 175000 in-lb, thrust
// 1.25 x 80000 + 1.75 x 40000 = 170000 lb), and the push-over steps the factored distributed loads
// of the last combination solved (combination 3: 1.4 x the wind load).
TEST(Optional_Analyses, LrfdTakesFactoredLoads) {
    const std::string text = Edited_Example(
        "examples/lrfd_pile_us.dat",
        {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
         {"ComputePushover NO", "ComputePushover YES"},
         {"\nEND\n", "\nFOUNDATION STIFFNESS\n0\n2\n0\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.5\n0.0\nEND\n"}});
    const Run_Output run = Run_Input_Text(text);
    ASSERT_EQ(run.result, 0) << run.report;
    const auto rows = varno_test::Plot_Records(run.plot, "  Line 15");
    ASSERT_EQ(rows.size(), 2u);
    // Logarithmic over two points: half the largest value, then the largest.
    EXPECT_DOUBLE_EQ(rows[0][0], 23750.0 / 2.0);
    EXPECT_DOUBLE_EQ(rows[1][0], 23750.0);
    EXPECT_DOUBLE_EQ(rows[1][1], 175000.0);
    EXPECT_EQ(Load_Case_Table.Case_Axial_Thrust[2], 170000.0);  // step rows are not restored

    // The wind group loads the top 10 ft; the node loads of the last push-over step.
    const int top = 2;
    ASSERT_GT(LRFD_Node_Loads.LRFD_Node_Load[top][5], 0.0);
    EXPECT_DOUBLE_EQ(LRFD_Node_Loads.Factored_Node_Load[top], 1.4 * LRFD_Node_Loads.LRFD_Node_Load[top][5]);
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_W[top], LRFD_Node_Loads.Factored_Node_Load[top]);
    EXPECT_EQ(varno_test::Plot_Records(run.plot, "Line 17:").size(), 2u);
}

// A section with structural capacities (any type below 11): a largest compression load above the
// section's compression capacity is lowered to it with warning 356, and the largest moment of
// the trials is reported against the nominal moment capacity. The pile of an elastic run is taken
// over and section 1 given the type, capacity and nominal moment (500 kN-m) of such a section; its
// curves stay those of the elastic section (EI constant).
TEST(Buckling, StructuralCapacityLimitsTheLoadAndScalesTheMoment) {
    Pile_Input p;
    p.options = "ComputePileBuckling YES\n";
    p.controls = "PILE BUCKLING ANALYSIS DATA\n0\n3\n100.0\n0.0\n0.0\n0.0\n5000.0\n";
    ASSERT_EQ(Run_Input_Text(Input_Of(p)).result, 0);

    Pile_Section_Table.Section[1].i_Section_Type = 5;
    Pile_Section_Table.Section[1].Axial_Compression_Capacity = 1000.0;
    Moment_EI_Tables.MN[1][1] = 500.0;
    Warning_Registry.Warning_Counter[356] = 0;
    Output_Files files;
    ASSERT_TRUE(files.Open());
    Pile_Buckling_Analysis();
    files.Close();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(Buckling_Control.Buckling_Max_Compression, 1000.0);
    EXPECT_EQ(Warning_Registry.Warning_Counter[356], 1);
    const std::vector<std::string> warning = {
        "WARNING:  The maximum compression loading specified for the pile buckling ",
        "          analysis exceeds the structural capacity of the pile. The maximum ",
        "          compression loading has been reduced to the axial compression ", "          capacity of the pile."};
    ASSERT_GE(files.report.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(files.report.begin() + 3, files.report.begin() + 7), warning);
    // Trials at 0, 500 and 1000 kN.
    EXPECT_EQ(Buckling_Results.Buckling_Trial_Thrust[3], 1000.0);
    double largest = 0.0;
    for (int j = 1; j <= 3; ++j) largest = std::fmax(largest, std::fabs(Buckling_Results.Buckling_Trial_Max_Moment[j]));
    const double percent = 100.0 * largest / 500.0;  // about 24 %
    char expected[80];
    std::snprintf(expected, sizeof expected,
                  "Maximum moment is %6.2f%% of the plastic moment capacity of pile section 1", percent);
    bool found = false;
    for (const std::string& line : files.report) found = found || line == expected;
    EXPECT_TRUE(found) << expected;
}

// One soil-movement profile for all cases (10 mm at the head, 0 at 40 m): a shortened pile takes
// the movements interpolated at its own nodes, as every load case does. After a study of the only
// case the node arrays hold the last length studied.
TEST(Length_Study, SoilMovementsFollowTheShortenedMesh) {
    Pile_Input p;
    p.loading = "1 1 100.0 0.0 0.0 0";
    p.soil_movement = "ONE";
    p.controls = "SOIL MOVEMENTS\n2\n1 0.0 10.0\n2 40.0 0.0\n";
    const Run_Output run = Run_Input_Text(Input_Of(p));
    ASSERT_EQ(run.result, 0) << run.report;
    const int n = Pile_Solution_State.Node_Count;
    const double tip = Pile_Node_Arrays.Node_X[n];
    ASSERT_LT(tip, 40.0 * 0.5);
    for (int i : {1, n / 2, n})
        EXPECT_NEAR(Pile_Node_Arrays.Node_Soil_Movement[i], 0.010 * (1.0 - Pile_Node_Arrays.Node_X[i] / 40.0), 1e-12)
            << "node " << i;
}

// A concrete drilled shaft through the run entry: its nominal compression capacity, about
// 0.85 f'c (Ag - As) + fy As = 0.85 x 4000 x (1017.9 - 12) + 60000 x 12 = 4.14e6 lb, caps the
// 50e6 lb asked for (warning 356), and the trial moments are reported against the nominal moment
// capacity at each trial's own thrust, the largest percentage.
TEST(Buckling, ConcreteShaftIsLimitedByItsCapacity) {
    const std::string text =
        Edited_Example("examples/drilled_shaft_us.dat",
                       {{"ComputePileBuckling NO", "ComputePileBuckling YES"},
                        {"\nEND\n", "\nPILE BUCKLING ANALYSIS DATA\n0\n6\n20000.0\n0.0\n0.0\n0.0\n50000000.0\nEND\n"}});
    const Run_Output run = Run_Input_Text(text);
    ASSERT_EQ(run.result, -356) << run.report;
    const double capacity = Pile_Section_Table.Section[1].Axial_Compression_Capacity;
    EXPECT_NEAR(capacity / 4.14e6, 1.0, 0.01);
    EXPECT_EQ(Buckling_Control.Buckling_Max_Compression, capacity);
    EXPECT_TRUE(
        Contains(run.report, "\n\n\nWARNING:  The maximum compression loading specified for the pile buckling \n"));
    const auto rows = varno_test::Plot_Records(run.plot, "Line 18: axial");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_NEAR(rows[5][0] / capacity, 1.0, 1e-7);
    double largest = 0.0;
    for (size_t j = 0; j < rows.size(); ++j)
        largest = std::fmax(largest, std::fabs(100.0 * rows[j][2] / Buckling_EI_Tables.MN[1][j + 1]));
    char expected[96];
    std::snprintf(expected, sizeof expected,
                  "\nMaximum moment is %6.2f%% of the plastic moment capacity of pile section 1\n", largest);
    EXPECT_TRUE(Contains(run.report, expected)) << expected;
}

// Soil movements in the optional analyses, posed two ways: with one profile per load case
// ("UseSoilMovement ALL") the stiffness steps, built on load case 1, act as under one profile for
// all cases that is case 1's; the push-over and buckling steps, which carry the distributed loads
// the load cases left, act as under one profile that is the last case's. Each report names the
// profile that acted.
TEST(Optional_Analyses, SoilMovementsPerCaseActAsTheirCaseProfile) {
    const std::string case_1 = "2\n1 0.0 10.0\n2 10.0 0.0\n";  // 10 mm at the head, none below 10 m
    const std::string case_2 = "2\n1 0.0 -6.0\n2 20.0 0.0\n";  // -6 mm at the head, none below 20 m
    const std::string controls =
        "FOUNDATION STIFFNESS\n0\n3\n0\n"
        "PILE PUSHOVER ANALYSIS DATA\n2\n1\n4\n0.02\n0.005\n0.0\n"
        "PILE BUCKLING ANALYSIS DATA\n0\n6\n100.0\n0.0\n0.0\n0.0\n5000.0\n";
    auto run_with = [&](const char* option, const std::string& profiles) {
        Pile_Input p;
        p.soil_movement = option;
        p.options = "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n";
        p.loading = "1 1 100.0 0.0 0.0 1\n2 1 150.0 0.0 0.0 1";
        p.controls = (profiles.empty() ? "" : "SOIL MOVEMENTS\n" + profiles) + controls;
        std::string text = Input_Of(p);
        const std::string one_case = "LOADING\n1\n";
        text.replace(text.find(one_case), one_case.size(), "LOADING\n2\n");
        return Run_Input_Text(text);
    };
    const Run_Output per_case = run_with("ALL", case_1 + case_2);
    const Run_Output first = run_with("ONE", case_1);
    const Run_Output last = run_with("ONE", case_2);
    const Run_Output still = run_with("NO", "");
    for (const Run_Output* run : {&per_case, &first, &last, &still}) ASSERT_EQ(run->result, 0) << run->report;

    // The records of an analysis, as written.
    auto records = [](const Run_Output& run, std::initializer_list<const char*> labels) {
        std::vector<std::string> lines;
        for (const std::string& line : Split_Lines(run.plot))
            for (const char* label : labels)
                if (line.find(label) != std::string::npos) lines.push_back(line);
        return lines;
    };
    const std::initializer_list<const char*> stiffness = {"Line 14", "Line 15"};
    const std::initializer_list<const char*> pushover = {"Line 16", "Line 17:"};
    const std::initializer_list<const char*> buckling = {"Line 17a", "Line 17b", "Line 18"};
    ASSERT_EQ(records(first, stiffness).size(), 4u);
    EXPECT_EQ(records(per_case, stiffness), records(first, stiffness));
    EXPECT_EQ(records(per_case, pushover), records(last, pushover));
    EXPECT_EQ(records(per_case, buckling), records(last, buckling));
    // The movements act: without them the push-over and buckling answer otherwise. The stiffness
    // terms describe the head alone, which on this linear pile the movement leaves as it is
    // (stiffness_superposition_test.cpp); the report says they are measured from its state.
    EXPECT_TRUE(Contains(first.report, "are measured from the pile-head\n"));
    EXPECT_FALSE(Contains(still.report, "are measured from the pile-head"));
    EXPECT_NE(records(still, pushover), records(last, pushover));
    EXPECT_NE(records(still, buckling), records(last, buckling));

    const std::vector<Fragment> per_case_lines = {
        {Run_File::Report,
         "  Computations Based on Loads Defined in Load Case 1\n\n"
         "  Computations use the soil movement profile of load case 1\n\n"},
        {Run_File::Report,
         " - Computations use an arithmetic distribution of pile-head deflections\n"
         " - Computations use the soil movement profile of load case 2\n\n"},
        {Run_File::Report,
         "Maximum Compression Loading for Pile Buckling Analysis =        5000. kN\n"
         "Computations use the soil movement profile of load case 2\n\n"
         "Pile-head Condition 0"}};
    Expect_Fragments(per_case, "ALL", per_case_lines, {});
    Expect_Fragments(first, "ONE",
                     {{Run_File::Report, "  Computations use the soil movement profile for all load cases\n\n"},
                      {Run_File::Report, " - Computations use the soil movement profile for all load cases\n\n"},
                      {Run_File::Report, "kN\nComputations use the soil movement profile for all load cases\n\n"}},
                     {});
    Expect_Fragments(still, "NO", {}, {{Run_File::Report, "soil movement profile"}});
}

namespace {

// An elastic 24 in steel pipe, 60 ft, in one layer of soft clay that moves sideways by `movement`
// (in) at the head, decreasing linearly to 0 at 20 ft; buckling trials under a head shear.
std::string Soft_Clay_Buckling_Input(const char* movement, const char* shear, const char* max_compression) {
    return std::string(
               "VARNOP8\nTITLE\nElastic steel pipe in soft clay pushed by a soil movement\n\n\n\n\n"
               "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
               "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement ONE\nComputeKmatrix NO\n"
               "ComputePushover NO\nComputePileBuckling YES\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
               "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly YES\n"
               "PrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\n"
               "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 400.0 0.02\n50.0 1000.0 0.02\n"
               "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
               "SOIL MOVEMENTS\n2\n1 0.0 ") +
           movement + "\n2 20.0 0.0\nPILE BUCKLING ANALYSIS DATA\n0\n11\n" + shear + "\n0.0\n0.0\n0.0\n" +
           max_compression + "\nEND\n";
}

// The published fit, z = b + a x through the trials 2..n (x = y - y(1), z = x / P), from the
// thrusts and head deflections of the report's trial table: 1 / a and R^2.
struct Independent_Fit {
    double capacity;
    double r_squared;
};
Independent_Fit Fit_Of_Trial_Table(const std::string& report) {
    std::vector<double> thrust, deflection;
    bool in_table = false;
    for (const std::string& line : Split_Lines(report)) {
        if (line == "------------   ------------   ------------   ------------   ------------") {
            in_table = true;
            continue;
        }
        if (!in_table) continue;
        std::istringstream fields(line);
        int j;
        double p, y;
        if (!(fields >> j >> p >> y)) break;
        thrust.push_back(p);
        deflection.push_back(y);
    }
    std::vector<double> x, z;
    for (size_t j = 1; j < thrust.size(); ++j) {
        x.push_back(deflection[j] - deflection[0]);
        z.push_back(x.back() / thrust[j]);
    }
    const double n = static_cast<double>(x.size());
    double xm = 0, zm = 0;
    for (size_t i = 0; i < x.size(); ++i) xm += x[i] / n, zm += z[i] / n;
    double sxx = 0, sxz = 0, szz = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - xm) * (x[i] - xm);
        sxz += (x[i] - xm) * (z[i] - zm);
        szz += (z[i] - zm) * (z[i] - zm);
    }
    return {sxx / sxz, sxz * sxz / (sxx * szz)};
}

}  // namespace

// A hyperbola that does not describe the trials (R^2 below 0.9), or whose asymptote 1 / a is no
// positive thrust, gives no buckling capacity: the report says why, as when no fit can be made,
// and the plot file carries Line 17b alone. The fit is checked against one made here from the
// report's trial table. Soft clay pushed by the soil against a small head shear deflects
// irregularly under rising thrust; a head shear of 10 kips gives the usual hyperbola.
TEST(Buckling, FitThatIsNoCapacityIsReportedAsNoFit) {
    struct Row {
        const char* name;
        const char* movement;
        const char* shear;
        const char* max_compression;
        const char* reason;  // up to the value it shows; empty: the fit is taken
    };
    const Row rows[] = {
        {"negative asymptote", "0.5", "0.0", "1000000.0",
         "No pile buckling capacity could be estimated: the hyperbolic curve fitted to\n"
         "the trials gives a capacity 1/a of "},
        {"scattered trials", "1.0", "0.0", "3000000.0",
         "No pile buckling capacity could be estimated: the hyperbolic curve fitted to\n"
         "the trials does not describe them: its R-squared is "},
        {"hyperbola", "2.0", "10000.0", "1000000.0", ""},
    };
    for (const Row& r : rows) {
        const Run_Output run = Run_Input_Text(Soft_Clay_Buckling_Input(r.movement, r.shear, r.max_compression));
        ASSERT_EQ(run.result, 0) << r.name << "\n" << run.report;
        const Independent_Fit fit = Fit_Of_Trial_Table(run.report);
        const bool taken = *r.reason == '\0';
        EXPECT_EQ(taken, fit.r_squared >= 0.9 && fit.capacity > 0.0)
            << r.name << ": 1/a " << fit.capacity << ", R^2 " << fit.r_squared;
        EXPECT_EQ(Contains(run.report, "Pile buckling capacity estimated from hyperbolic curve = "), taken) << r.name;
        EXPECT_EQ(varno_test::Plot_Records(run.plot, "Line 17a").size(), taken ? 1u : 0u) << r.name;
        EXPECT_EQ(varno_test::Plot_Records(run.plot, "Line 17b").size(), taken ? 0u : 1u) << r.name;
        EXPECT_EQ(varno_test::Plot_Records(run.plot, "Line 18: axial").empty(), !taken) << r.name;
        if (taken) continue;
        const size_t at = run.report.find(std::string("y(1)]\n\n") + r.reason);
        ASSERT_NE(at, std::string::npos) << r.name << "\n" << run.report;
        // The value the reason gives: R^2 against the least accepted, or 1/a in force units.
        std::istringstream rest(run.report.substr(at + std::strlen("y(1)]\n\n") + std::strlen(r.reason)));
        double shown = 0.0;
        rest >> shown;
        if (fit.r_squared < 0.9) {
            EXPECT_NEAR(shown, fit.r_squared, 1e-3) << r.name;
            EXPECT_TRUE(Contains(run.report.substr(at), ", below 0.90.\n")) << r.name;
        } else {
            EXPECT_LT(shown, 0.0) << r.name;
            EXPECT_NEAR(shown / fit.capacity, 1.0, 1e-2) << r.name;
            EXPECT_TRUE(Contains(run.report.substr(at), " lbs, not above 0.\n")) << r.name;
        }
    }
}
