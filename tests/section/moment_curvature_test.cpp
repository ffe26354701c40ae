// Moment-curvature analysis of sliced sections: curves against hand computations and textbook
// methods, the curvature schedule, the nominal-moment rule, the neutral-axis search and its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "section/initialize_section.h"
#include "section/mc_report.h"
#include "section/neutral_axis.h"
#include "testkit/mc_sections.h"

namespace {

using namespace mc_test;
using section_test::Contains;
using section_test::Section_Stage;

constexpr double kEs = 29000.0;  // ksi
constexpr double kFy = 60.0;     // ksi

const Moment_Curvature_Work_Block& Work() { return Moment_Curvature_Work; }

// ---- the concrete law near the origin, by hand -----------------------------------------------------

struct Concrete {
    double fc, ec, e0, et;  // f'c, Ec = 57000 sqrt(f'c psi) in ksi, strain at peak 1.7 f'c / Ec, 2 f'c / e0
    explicit Concrete(double f) : fc(f), ec(57.0 * std::sqrt(1000.0 * f)), e0(1.7 * f / ec), et(2.0 * f / e0) {}
    // Parabola f'c (2r - r^2) and its mirror in tension: Et (e - e |e| / (2 e0)).
    double Stress(double e) const { return et * (e - e * std::fabs(e) / (2.0 * e0)); }
};

// Uncracked moment of a rectangle b x d at curvature phi about mid-depth, neutral axis at mid-depth:
// 2 b Et [phi c^3 / 3 - phi^2 c^4 / (8 e0)], c = d / 2.
double Rectangle_Concrete_Moment(const Concrete& c, double b, double d, double phi) {
    const double h = d / 2.0;
    return 2.0 * b * c.et * (phi * h * h * h / 3.0 - phi * phi * h * h * h * h / (8.0 * c.e0));
}

// The same for a solid circle of radius R: Et [phi pi R^4 / 4 - phi^2 / (2 e0) 8 R^5 / 15].
double Circle_Concrete_Moment(const Concrete& c, double r, double phi) {
    return c.et * (phi * kPi * std::pow(r, 4) / 4.0 - phi * phi / (2.0 * c.e0) * 8.0 * std::pow(r, 5) / 15.0);
}

// Bars of area a at ordinates y: elastic steel less the concrete they displace.
double Bar_Moment(const Concrete& c, double a, std::initializer_list<double> ys, double phi) {
    double m = 0.0;
    for (double y : ys) m += a * y * (kEs * phi * y - c.Stress(phi * y));
    return m;
}

// ---- the section of the textbook check -------------------------------------------------------------

// 24 x 24 in pile, f'c 4 ksi, two bars of 0.79 sq. in. at each face, their centres 2.52 in from it
// (each bar is centred in a slice, so its lever arm is exact).
constexpr double kDepth = 24.0, kWidth = 24.0, kBarY = 9.48, kBarArea = 0.79;
void Textbook_Rectangle(int s = 1) {
    Rectangular_RC(
        s, kDepth, kWidth, 4.0,
        {{-kBarY, kBarY, kBarArea}, {kBarY, kBarY, kBarArea}, {-kBarY, -kBarY, kBarArea}, {kBarY, -kBarY, kBarArea}},
        kFy, kEs);
}

// Nominal moment of the textbook rectangle by the equivalent stress block and strain compatibility
// (eps_cu = 0.003, beta1 = 0.85 for f'c = 4 ksi), about mid-depth, at axial load p (kips).
double Whitney_Moment(double p) {
    const double fc = 4.0, beta1 = 0.85, ecu = 0.003;
    const double d_bars[] = {kDepth / 2.0 - kBarY, kDepth / 2.0 + kBarY};  // depths below the top
    const double a_bars = 2.0 * kBarArea;
    auto forces = [&](double c, double& moment) {
        const double a = std::min(beta1 * c, kDepth);
        const double cc = 0.85 * fc * a * kWidth;
        double n = cc;
        moment = cc * (kDepth / 2.0 - a / 2.0);
        for (double d : d_bars) {
            double fs = std::clamp(kEs * ecu * (c - d) / c, -kFy, kFy);
            if (d < a) fs -= 0.85 * fc;  // concrete displaced by the bar
            n += a_bars * fs;
            moment += a_bars * fs * (kDepth / 2.0 - d);
        }
        return n;
    };
    double lo = 0.01, hi = 100.0, m = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double c = 0.5 * (lo + hi);
        (forces(c, m) < p ? lo : hi) = c;
    }
    forces(0.5 * (lo + hi), m);
    return m;
}

// ---- steel pipe --------------------------------------------------------------------------------------

TEST(Moment_Curvature, SteelPipeStartsAtEITimesIStopsAtFiveYieldStrainsAndReachesThePlasticMoment) {
    Section_Stage stage(1, 3);
    const double od = 24.0, t = 0.5, fy = 36.0, e = 29000.0;
    Steel_Pipe(1, od, t, fy, e);
    Thrust_Rows(1, {0.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);

    // I = pi/64 (24^4 - 23^4) = 2549.4 in4.
    const double ei = e * kPi / 64.0 * (std::pow(od, 4) - std::pow(od - 2 * t, 4));
    EXPECT_NEAR(Work().EI[1][1] / ei, 1.0, 1e-4);
    EXPECT_DOUBLE_EQ(Work().NA[1][1], od / 2.0);
    // First step 1.7 eps_y / R / 80; the outer fibre reaches 5 eps_y between 231 delta (step 93,
    // 4.91 eps_y) and 239 delta (step 94, 5.08 eps_y).
    EXPECT_EQ(Work().NPTS[1], 94);
    const double delta = 1.7 * fy / e / (od / 2.0) / 80.0;
    EXPECT_NEAR(Work().Phi[94][1] / delta, 239.0, 1e-9);
    // Plastic moment Fy Z, Z = (OD^3 - ID^3) / 6 = 276.17 in3.
    const double mp = fy * (std::pow(od, 3) - std::pow(od - 2 * t, 3)) / 6.0;
    EXPECT_GE(Work().Mn[1], 0.985 * mp);
    EXPECT_LE(Work().Mn[1], mp);
    EXPECT_DOUBLE_EQ(Work().Mn[1], Work().M[94][1]);
    EXPECT_EQ(Warning_Registry.Warning_Counter[305], 0);
    EXPECT_EQ(Warning_Registry.Warning_Counter[355], 0);
    // Stored in pound units; the curve in kip units.
    EXPECT_DOUBLE_EQ(Moment_EI_Tables.MN[1][1], 1000.0 * Work().Mn[1]);
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 94);
    EXPECT_DOUBLE_EQ(Moment_EI_Tables.CURV[1][1][94], Work().Phi[94][1]);
}

// ---- reinforced rectangle ---------------------------------------------------------------------------

TEST(Moment_Curvature, RectangleFollowsTheConcreteLawUntilItCracksAtTheHandComputedStep) {
    Section_Stage stage(1, 3);
    Textbook_Rectangle();
    Thrust_Rows(1, {0.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    const Concrete c(4.0);
    auto hand_moment = [&](double phi) {
        return Rectangle_Concrete_Moment(c, kWidth, kDepth, phi) + Bar_Moment(c, 2 * kBarArea, {kBarY, -kBarY}, phi);
    };
    // First step: 24 in deep, so delta = 1.25e-6; the initial tangent of the law is 2 f'c / e0 = Ec / 0.85.
    EXPECT_DOUBLE_EQ(Work().Phi[1][1], 1.25e-6);
    EXPECT_NEAR(Work().EI[1][1] / (hand_moment(1.25e-6) / 1.25e-6), 1.0, 2e-4);
    EXPECT_GT(Work().EI[1][1], 1.15 * c.ec * kWidth * std::pow(kDepth, 3) / 12.0);

    // Cracking: the tension edge strain -12 phi passes e_cr = -0.00011537 above phi = 9.61e-6, so
    // step 8 (phi = 1.0e-5) is the first cracked step and step 7 (8.75e-6) the last whole one.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(Work().Letters[k][1][0], ' ') << k;
    EXPECT_EQ(Work().Letters[8][1][0], 'C');
    EXPECT_NEAR(Work().M[7][1] / hand_moment(8.75e-6), 1.0, 2e-4);
    // After cracking the stored moment holds at the peak reached.
    EXPECT_DOUBLE_EQ(Work().M[8][1], Work().M[7][1]);
}

TEST(Moment_Curvature, RectangleNominalMomentSitsJustAboveTheEquivalentStressBlock) {
    const double thrusts[] = {0.0, 200.0, 500.0};
    Section_Stage stage(1, 3);
    Textbook_Rectangle();
    Thrust_Rows(1, {0.0, 200.0, 500.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    for (int t = 1; t <= 3; ++t) {
        const double whitney = Whitney_Moment(thrusts[t - 1]);
        EXPECT_GE(Work().Mn[t], whitney) << thrusts[t - 1];
        EXPECT_LE(Work().Mn[t], 1.08 * whitney) << thrusts[t - 1];
        EXPECT_DOUBLE_EQ(Work().Eps_Mn[t], 0.003);
    }
}

TEST(Moment_Curvature, DrilledShaftWithTwelveBarsStartsAtTheHandComputedStiffness) {
    Section_Stage stage(1, 3);
    const double d = 36.0, rc = 15.0, area = 1.0;
    Drilled_Shaft(1, d, 4.0, 12, area, rc, kFy, kEs);
    Thrust_Rows(1, {0.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    // 36 in: NINT(1.5) = 2, so delta = 6.25e-7. Bars every 30 degrees from the top: y = 15 cos(30 j).
    const double phi = 6.25e-7;
    EXPECT_DOUBLE_EQ(Work().Phi[1][1], phi);
    const Concrete c(4.0);
    const double y1 = rc * std::cos(kPi / 6.0), y2 = rc * std::cos(kPi / 3.0);
    const double hand = Circle_Concrete_Moment(c, d / 2.0, phi) +
                        Bar_Moment(c, area, {rc, y1, y1, y2, y2, 0.0, 0.0, -y2, -y2, -y1, -y1, -rc}, phi);
    EXPECT_NEAR(Work().EI[1][1] / (hand / phi), 1.0, 5e-4);
}

// ---- curvature schedule -------------------------------------------------------------------------

TEST(Moment_Curvature, FirstIncrementFollowsTheSectionDepth) {
    struct Row {
        int units;
        double depth;  // in; m
        double delta;
    };
    const Row rows[] = {
        {1, 24.0, 1.25e-6},
        {1, 36.0, 6.25e-7},  // NINT(1.5) = 2
        {1, 60.0, 1.25e-6 / 3},
        {1, 35.99, 1.25e-6},
        {1, 12.0, 1.25e-6},             // at least 1
        {2, 0.6096, 1.25e-6 / 0.0254},  // 24 in in metres: the US step in rad/m
        {2, 1.524, 1.25e-6 / 0.0254 / 3},
    };
    for (const Row& r : rows) {
        Section_Stage stage(r.units, 3);
        Rectangular_RC(1, r.depth, r.depth, r.units == 1 ? 4.0 : 27579.0, {}, kFy, kEs);
        EXPECT_NEAR(First_Curvature_Increment(0.0) / r.delta, 1.0, 1e-12) << r.depth;
    }
    Section_Stage stage(1, 3);
    Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    Initialize_EI_Vars(0.0, Concrete_None);
    const double a = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    EXPECT_NEAR(First_Curvature_Increment(100.0), (1.7 * 36.0 / 29000.0 - 100.0 / (a * 29000.0)) / 12.0 / 80.0, 1e-18);
}

TEST(Moment_Curvature, IncrementsWidenAtSteps40_80_120AndReach1927DeltaAt150) {
    const double delta = 1.0;
    const struct {
        int step;
        double increment;
    } rows[] = {{2, 1}, {39, 1}, {40, 2}, {79, 2}, {80, 8}, {119, 8}, {120, 48}, {150, 48}};
    for (const auto& r : rows) EXPECT_EQ(Curvature_Increment(r.step, delta), r.increment) << r.step;
    double phi = delta;
    for (int k = 2; k <= 150; ++k) phi += Curvature_Increment(k, delta);
    EXPECT_EQ(phi, 1927.0);
}

// ---- nominal moment capacity on injected step tables ------------------------------------------------

struct Mn_Case {
    const char* name;
    bool pipe;
    double thrust;
    std::vector<double> eps, moment;
    double mn, eps_mn;
    bool warning;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Mn_Case& c, std::ostream* os) { *os << c.name; }

const Mn_Case kMnCases[] = {
    // Strain passes 0.003 between steps 3 and 4: 250 + 50 x 0.0005 / 0.001.
    {"interpolated",
     false,
     100.0,
     {0.001, 0.002, 0.0025, 0.0035, 0.004},
     {100, 200, 250, 300, 310},
     275.0,
     0.003,
     false},
    // A step exactly at 0.003 counts as reaching it: 200 + 100 x 0.001 / 0.001.
    {"exactly_0_003", false, 100.0, {0.001, 0.002, 0.003}, {100, 200, 300}, 300.0, 0.003, false},
    // No step reaches 0.003: the step before the last.
    {"below_with_compression", false, 50.0, {0.001, 0.0015, 0.002}, {100, 150, 160}, 150.0, 0.0015, true},
    {"below_without_compression", false, 0.0, {0.001, 0.0015, 0.002}, {100, 150, 160}, 150.0, 0.0015, false},
    // The step after the crossing has no positive moment.
    {"no_positive_moment", false, 10.0, {0.001, 0.0035}, {100, 0}, 100.0, 0.001, true},
    // A curve of one point: its own moment and strain.
    {"one_point", false, 10.0, {0.0039}, {50}, 50.0, 0.0039, true},
    // Step 1 is never tested; the crossing to step 2 extrapolates: 100 + 20 x (-0.0001) / 0.0004.
    {"first_step_beyond", false, 0.0, {0.0031, 0.0035}, {100, 120}, 95.0, 0.003, false},
    // A steel pipe takes its last step.
    {"pipe_last_step", true, 100.0, {0.001, 0.002, 0.004}, {100, 200, 190}, 190.0, 0.004, false},
};

class Nominal_Moment : public ::testing::TestWithParam<Mn_Case> {};

TEST_P(Nominal_Moment, RuleOfTheStepTable) {
    const Mn_Case& c = GetParam();
    Section_Stage stage(1, 3);
    if (c.pipe) {
        Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    } else {
        Textbook_Rectangle();
    }
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    m.MC_Thrust[2] = c.thrust;
    m.NPTS[2] = static_cast<int>(c.eps.size());
    for (std::size_t k = 0; k < c.eps.size(); ++k) {
        m.Eps_Comp[k + 1][2] = c.eps[k];
        m.M[k + 1][2] = c.moment[k];
    }
    m.Eps_Comp[c.eps.size() + 1][2] = 1.0;  // a stale step beyond the curve is never read
    Nominal_Moment_Capacity(2);
    EXPECT_DOUBLE_EQ(m.Mn[2], c.mn);
    EXPECT_DOUBLE_EQ(m.Eps_Mn[2], c.eps_mn);
    EXPECT_EQ(Warning_Registry.Warning_Counter[355], c.warning ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Nominal_Moment, ::testing::ValuesIn(kMnCases),
                         [](const ::testing::TestParamInfo<Mn_Case>& i) { return std::string(i.param.name); });

// ---- bending stiffness at a moment ------------------------------------------------------------------

TEST(Moment_Curvature, StiffnessAtAMomentIsInterpolatedExceptInTheLastSegment) {
    struct Row {
        std::vector<double> moment, ei;
        double m_star, expected;
    };
    const Row rows[] = {
        {{10, 20, 30, 40}, {100, 90, 80, 70}, 15.0, 95.0},   // first segment
        {{10, 20, 30, 40}, {100, 90, 80, 70}, 5.0, 105.0},   // extrapolated below the first point
        {{10, 20, 30, 40}, {100, 90, 80, 70}, 25.0, 85.0},   // middle segment
        {{10, 20, 30, 40}, {100, 90, 80, 70}, 35.0, 70.0},   // last segment: the last point's EI
        {{10, 20, 30, 40}, {100, 90, 80, 70}, 50.0, 70.0},   // beyond the curve
        {{10, 20}, {100, 90}, 12.0, 90.0},                   // a two-point curve: always EI(2)
        {{20, 20, 30, 40}, {100, 90, 80, 70}, 15.0, 100.0},  // a flat first segment: EI(1)
        {{20}, {100}, 15.0, 100.0},                          // one point: its EI
    };
    for (const Row& r : rows) {
        Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
        m.NPTS[3] = static_cast<int>(r.moment.size());
        for (std::size_t k = 0; k < r.moment.size(); ++k) {
            m.M[k + 1][3] = r.moment[k];
            m.EI[k + 1][3] = r.ei[k];
        }
        EXPECT_DOUBLE_EQ(Interpolate_EI_At_Moment(3, r.m_star), r.expected) << r.m_star;
    }
}

// ---- neutral-axis search -----------------------------------------------------------------------------

TEST(Neutral_Axis, FlatForceFunctionIsBracketedInsteadOfPassedAsConverged) {
    // A pipe far past yield with the estimate high above it: every slice yields in tension, the
    // force is flat there, and only a bracket finds the balanced depth (mid-depth for no thrust).
    Section_Stage stage(1, 3);
    Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    Thrust_Rows(1, {0.0});
    Initialize_EI_Vars(0.0, Concrete_None);
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    m.Thrust_Index = 1;
    m.Step_Index = 1;
    m.Phi[1][1] = 1e-3;
    m.NA_Estimate = -20.0;
    EXPECT_EQ(Find_Neutral_Axis(1), Neutral_Axis_Outcome::Found);
    EXPECT_NEAR(m.NA[1][1], 12.0, 1e-6);
    EXPECT_NEAR(Section_Slice_Arrays.Total_Axial_Force, 0.0, 1e-3);
    EXPECT_EQ(Error_Word, 0);
}

TEST(Neutral_Axis, AnEstimateBeyondTheDepthRestartsFromMidDepth) {
    Section_Stage stage(1, 3);
    Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    Thrust_Rows(1, {0.0});
    Initialize_EI_Vars(0.0, Concrete_None);
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    m.Thrust_Index = 1;
    m.Step_Index = 1;
    m.Phi[1][1] = 1e-5;
    m.NA_Estimate = 30.0;
    EXPECT_EQ(Find_Neutral_Axis(1), Neutral_Axis_Outcome::Found);
    EXPECT_NEAR(m.NA[1][1], 12.0, 1e-6);
    EXPECT_EQ(m.NA_Estimate, m.NA[1][1]);
}

TEST(Neutral_Axis, AThrustBeyondWhatTheSectionCanCarryHasNoEquilibrium) {
    Section_Stage stage(1, 3);
    Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    Thrust_Rows(1, {2.0 * 36.0 * kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0)});  // twice Fy A
    Initialize_EI_Vars(0.0, Concrete_None);
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    m.Thrust_Index = 1;
    m.Step_Index = 1;
    m.Phi[1][1] = 1e-5;
    m.NA_Estimate = 12.0;
    EXPECT_EQ(Find_Neutral_Axis(1), Neutral_Axis_Outcome::No_Equilibrium);
    EXPECT_EQ(Error_Word, 0);
}

// ---- limits of the march ---------------------------------------------------------------------------

TEST(Moment_Curvature, AThrustNearTheCapacityEndsItsCurveAtTheLastStepCarried) {
    Section_Stage stage(1, 3);
    Textbook_Rectangle();
    const double pc = Section_Slice_Arrays.Nominal_Compression_Capacity;
    Thrust_Rows(1, {0.99 * pc, 0.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    const int n = Work().NPTS[1];
    EXPECT_GT(n, 1);
    EXPECT_LT(n, 150);
    EXPECT_LT(Work().Eps_Comp[n][1], 0.0038);  // no crushing stop: the section gave out
    EXPECT_GT(Work().M[n][1], 0.0);
    EXPECT_EQ(Warning_Registry.Warning_Counter[357], 1);
    // The run goes on: the next thrust is analysed and both curves are stored.
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], n);
    EXPECT_GT(Moment_EI_Tables.NPTS[1][2], 1);
}

TEST(Moment_Curvature, AThrustThatIsNotANumberEndsTheRunWithRuntimeError16) {
    Section_Stage stage(1, 3);
    Textbook_Rectangle();
    Thrust_Rows(1, {0.0, std::numeric_limits<double>::quiet_NaN()});
    Analyse(1);
    stage.Close();
    EXPECT_EQ(Error_Word, 216);
    EXPECT_TRUE(Contains(stage.report, "**** Runtime Error No. 16 ****"));
    EXPECT_TRUE(Contains(stage.report, "Location of neutral axis was not found within 1,000 iterations."));
    // Nothing of the section is stored or plotted.
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
    EXPECT_FALSE(Contains(stage.plot, "Line 4acd"));
}

}  // namespace

namespace {

// ---- units ---------------------------------------------------------------------------------------------

TEST(Moment_Curvature, AnSISectionMarchesTheSameCurveInMetresAndKilonewtons) {
    constexpr double kKNPerKip = 4.4482216152605, kMPerIn = 0.0254, kKPaPerKsi = 6894.757291;
    auto march = [](int units) {
        Section_Stage stage(units, 3);
        const double l = units == 1 ? 1.0 : kMPerIn, s = units == 1 ? 1.0 : kKPaPerKsi;
        const double a = kBarArea * l * l, y = kBarY * l;
        Rectangular_RC(1, kDepth * l, kWidth * l, 4.0 * s, {{-y, y, a}, {y, y, a}, {-y, -y, a}, {y, -y, a}}, kFy * s,
                       kEs * s);
        Thrust_Rows(1, {units == 1 ? 100.0 : 100.0 * kKNPerKip});
        Analyse(1);
        EXPECT_EQ(Error_Word, 0);
        return Moment_Curvature_Work;
    };
    const Moment_Curvature_Work_Block us = march(1);
    const Moment_Curvature_Work_Block si = march(2);
    ASSERT_EQ(si.NPTS[1], us.NPTS[1]);
    // rad/in to rad/m, in-kip to kN-m, kip-in2 to kN-m2.
    for (int k = 1; k <= us.NPTS[1]; k += 7) {
        EXPECT_NEAR(si.Phi[k][1] * kMPerIn / us.Phi[k][1], 1.0, 1e-12) << k;
        EXPECT_NEAR(si.M[k][1] / (us.M[k][1] * kKNPerKip * kMPerIn), 1.0, 1e-5) << k;
        EXPECT_NEAR(si.EI[k][1] / (us.EI[k][1] * kKNPerKip * kMPerIn * kMPerIn), 1.0, 1e-5) << k;
        EXPECT_EQ(std::string(si.Letters[k][1]), std::string(us.Letters[k][1])) << k;
    }
    EXPECT_NEAR(si.Mn[1] / (us.Mn[1] * kKNPerKip * kMPerIn), 1.0, 1e-5);
}

}  // namespace

namespace {

// ---- prestressed sections -----------------------------------------------------------------------------

// 24 in square, f'c 6 ksi, eight 0.153 sq. in. strands 9 in off the axes, 231 kips (or p0 lb) less 20 %.
void Prestressed_Pile(double p0 = 231000.0) {
    const double a = 0.153;
    Prestressed_Square(1, 24.0, 6.0,
                       {{-9, 9, a}, {0, 9, a}, {9, 9, a}, {-9, 0, a}, {9, 0, a}, {-9, -9, a}, {0, -9, a}, {9, -9, a}},
                       p0, 0.2);
}

TEST(Moment_Curvature, PrestressedPileStoresItsCapacitiesAndStopsByCrushingOrAShallowNeutralAxis) {
    Section_Stage stage(1, 3);
    Prestressed_Pile();
    Thrust_Rows(1, {0.0, 100.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // The prestress block's capacities, in pounds.
    EXPECT_DOUBLE_EQ(Pile_Section_Table.Section[1].Axial_Compression_Capacity, 1000.0 * w.Nominal_Compression_Capacity);
    EXPECT_DOUBLE_EQ(Pile_Section_Table.Section[1].Axial_Tension_Capacity, -1000.0 * 8 * 0.153 * 270.0);
    for (int t = 1; t <= 2; ++t) {
        const int n = Work().NPTS[t];
        ASSERT_GT(n, 1);
        for (int k = 1; k < n; ++k) EXPECT_NE(Work().Letters[k][t][1], 'Z') << k;
        // The march ends at the first step whose neutral axis lies above a tenth of the depth
        // (marked Z), or whose strain reaches 0.0038.
        if (Work().NA[n][t] < 2.4) {
            EXPECT_EQ(Work().Letters[n][t][1], 'Z');
        } else {
            EXPECT_GE(Work().Eps_Comp[n][t], 0.0038);
            EXPECT_LT(Work().Eps_Comp[n - 1][t], 0.0038);
        }
        // The slice strains already hold the prestress compression: the edge strain is phi x NA, and
        // the largest concrete stress of a step is the parabola f'c (2r - r^2) at the strain of the
        // first slice's centre, half a slice (0.12 in) below the edge.
        const Concrete concrete(6.0);
        for (int k = 1; k <= n; ++k) {
            EXPECT_DOUBLE_EQ(Work().Eps_Comp[k][t], Work().Phi[k][t] * Work().NA[k][t]) << k;
        }
        const double r = Work().Phi[1][t] * (Work().NA[1][t] - 0.12) / concrete.e0;
        EXPECT_NEAR(Work().Sigma_Concrete[1][t], 6.0 * (2.0 * r - r * r), 1e-6);  // the search's last trial
    }
}

// Moment of the prestressed pile when its compression edge reaches 0.003, by a fine fibre
// integration written from the published laws: the concrete parabola with its descending line to
// 0.0038 and no tension (the tension edge is far past cracking), the PCI 270 strand law on the
// strand strain plus the strand prestrain -Pe / (As Eps), and the concrete the strands displace.
// The neutral axis is found by bisection so that the section carries the thrust T (kips). The
// engine's 100 slices and its interpolation between curvature steps agree with it to 2e-5; a
// capacity taken where the edge strain is 0.003 less the concrete prestrain falls 5e-4 short.
double Prestressed_Pile_Moment_At_Edge_Strain(double thrust, double edge_strain) {
    const Concrete c(6.0);
    const double width = 24.0, depth = 24.0, area = 0.153, eps_modulus = 28500.0;
    const double ys[] = {9, 9, 9, 0, 0, -9, -9, -9};  // strand ordinates from mid-depth
    const double pe = 0.8 * 231.0;                    // kips after 20 % loss
    const double prestrain = -pe / (8 * area * eps_modulus);
    auto concrete = [&](double e) {
        if (e <= 0.0) return 0.0;
        if (e > 0.0038) return 0.001;
        const double r = e / c.e0;
        if (r < 1.0) return c.fc * (2.0 * r - r * r);
        return c.fc - 0.15 * c.fc * (e - c.e0) / (0.0038 - c.e0);
    };
    auto strand = [](double e) {
        if (std::fabs(e) <= 0.0086) return 28500.0 * e;
        const double s = std::min(270.0, 270.0 - 0.04 / (std::fabs(e) - 0.007));
        return e > 0.0 ? s : -s;
    };
    // Axial force and moment about mid-depth for the neutral axis at depth na.
    auto section = [&](double na, double& force, double& moment) {
        const double phi = edge_strain / na;
        constexpr int kFibres = 48000;
        const double h = depth / kFibres;
        force = moment = 0.0;
        for (int i = 0; i < kFibres; ++i) {
            const double d = (i + 0.5) * h;
            const double f = concrete(phi * (na - d)) * width * h;
            force += f;
            moment += f * (depth / 2.0 - d);
        }
        for (double y : ys) {
            const double e = phi * (na - (depth / 2.0 - y));
            const double f = area * (strand(e + prestrain) - concrete(e));
            force += f;
            moment += f * y;
        }
    };
    double lo = 0.5, hi = 200.0, force = 0.0, moment = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        section(mid, force, moment);
        (force < thrust ? lo : hi) = mid;
    }
    section(0.5 * (lo + hi), force, moment);
    return moment;
}

TEST(Moment_Curvature, PrestressedPileTakesItsNominalMomentWhereTheConcreteEdgeReaches0003) {
    Section_Stage stage(1, 3);
    Prestressed_Pile();
    const double thrusts[] = {0.0, 100.0};
    Thrust_Rows(1, {thrusts[0], thrusts[1]});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    for (int t = 1; t <= 2; ++t) {
        const double fibre = Prestressed_Pile_Moment_At_Edge_Strain(thrusts[t - 1], 0.003);
        EXPECT_DOUBLE_EQ(Work().Eps_Mn[t], 0.003);
        EXPECT_NEAR(Work().Mn[t] / fibre, 1.0, 1e-4) << "T = " << thrusts[t - 1] << ", fibre Mn " << fibre;
    }
}

TEST(Moment_Curvature, ATensionBeyondTheCrackingLoadCracksThePileFromTheFirstStep) {
    // A light prestress (50 kips) leaves room between the cracking load and the tensile capacity.
    Section_Stage stage(1, 2);
    Prestressed_Pile(50000.0);
    Thrust_Rows(1, {0.0});
    Analyse(1);  // sets up the prestress block: Tcr and Nt of the section
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double tcr = w.Cracking_Tension_Load, nt = w.Nominal_Tension_Capacity;
    const double prestrain = w.Strand_Prestrain;
    ASSERT_LT(nt, tcr);

    Section_Stage again(1, 2);
    Prestressed_Pile(50000.0);
    const double thrust = 0.5 * (tcr + nt);
    Thrust_Rows(1, {thrust, 0.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Work().Letters[1][1][0], 'C');
    EXPECT_EQ(Work().Letters[1][2][0], ' ');
    // The next thrust starts from the prestrains of the set-up again.
    EXPECT_DOUBLE_EQ(Section_Slice_Arrays.Strand_Prestrain, prestrain);
    EXPECT_FALSE(Section_Slice_Arrays.Cracked_By_Axial_Tension);
}

}  // namespace

namespace {

TEST(Moment_Curvature, AThrustNoDepthCanCarryAtTheFirstStepEndsTheRunWithRuntimeError16) {
    // A compression capacity entered far too high lets 5000 kips past the check; the section carries
    // at most f'c Ac + fy As = 4 x 572.84 + 60 x 3.16 = 2481 kips.
    Section_Stage stage(1, 3);
    Textbook_Rectangle();
    Section_Slice_Arrays.Nominal_Compression_Capacity = 1.0e6;
    Thrust_Rows(1, {5000.0});
    Analyse(1);
    stage.Close();
    EXPECT_EQ(Error_Word, 216);
    EXPECT_TRUE(
        Contains(stage.report, "Problem:  The axial force of pile section 1 stays below the axial thrust no. 1"));
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
}

}  // namespace

namespace {

// ---- the yield mark of the step ------------------------------------------------------------------

TEST(Moment_Curvature, TheYieldMarkComesFromTheBarsAtTheStepsNeutralAxis) {
    // 24 x 24 in, f'c 4 ksi: two bars of 0.79 sq. in. 21.5 in deep and two of 1.56 sq. in. 8 in
    // deep, so the section's stiff centre stays near mid-depth. Each bar is spread as a circle of
    // its area over the slices of 0.24 in: the slices holding the lower bars have their centres
    // down to 21.96 in, those of the upper bars from 7.32 in.
    constexpr double kUpperBarSlice = 7.32, kLowerBarSlice = 21.96;
    const double yield_strain = kFy / kEs;  // 0.00207
    struct Case {
        double thrust;
        bool bars_yield;
        const char* why;
    } cases[] = {
        // Heavy compression crushes the concrete first. With the top at 0.0038 and c = 15.3 in:
        // concrete 3.19 ksi (the law's mean stress from 0 to 0.0038) x 24 x 15.3 = 1171 kips, less
        // 12 displaced by the upper bars; upper bars at 0.0018 (52.6 ksi) 164; lower bars at -0.0015
        // (-44.7 ksi) -71: 1252 kips. Below yield at the neutral axis of every step, while the
        // curvature of the last steps (2.1e-4 to 2.5e-4) would strain the lowest bar slice past it,
        // 9.96 x 2.1e-4 = 0.00209, were the axis put at mid-depth.
        {1250.0, false, "crushed before the bars yield"},
        // No thrust: the lower bars yield in tension long before the concrete crushes.
        {0.0, true, "bars yield in tension"},
    };
    for (const Case& c : cases) {
        Section_Stage stage(1, 3);
        Rectangular_RC(1, kDepth, kWidth, 4.0,
                       {{-kBarY, -9.5, kBarArea}, {kBarY, -9.5, kBarArea}, {-kBarY, 4.0, 1.56}, {kBarY, 4.0, 1.56}},
                       kFy, kEs);
        Thrust_Rows(1, {c.thrust});
        Analyse(1);
        ASSERT_EQ(Error_Word, 0) << c.why;
        const int n = Work().NPTS[1];
        ASSERT_GT(n, 1) << c.why;
        // The mark of step k: a slice holding bar area strained past yield at NA(k), at this step or
        // an earlier one.
        bool yielded = false, yielded_at_mid_depth = false;
        for (int k = 1; k <= n; ++k) {
            const double phi = Work().Phi[k][1], na = Work().NA[k][1];
            yielded =
                yielded || phi * (kLowerBarSlice - na) > yield_strain || phi * (na - kUpperBarSlice) > yield_strain;
            yielded_at_mid_depth = yielded_at_mid_depth || phi * (kLowerBarSlice - kDepth / 2.0) > yield_strain;
            EXPECT_EQ(Work().Letters[k][1][1], yielded ? 'Y' : ' ') << c.why << ", step " << k;
        }
        EXPECT_EQ(yielded, c.bars_yield) << c.why;
        EXPECT_TRUE(yielded_at_mid_depth) << c.why;
        EXPECT_GE(Work().Eps_Comp[n][1], 0.0038) << c.why;
    }
}

}  // namespace
