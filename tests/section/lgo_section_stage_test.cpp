// The section stage through the run entry: an input file read, echoed and analysed as the front end
// runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "testkit/section_setup.h"

namespace {

using namespace section_test;
using varno_test::Read_Lines;
using varno_test::Temp_Dir;

int Run_Case(const Temp_Dir& dir, const std::string& input, int mc_names) {
    std::string names;
    for (int k = 1; k <= mc_names; ++k) names += "mc" + std::to_string(k) + ".txt\n";
    return varno_test::Run_Input_Text(input, 1, dir.path, {"case", names}).result;
}

// The problem lines of the report, for the message of a failed run.
std::string Problem_Lines(const Temp_Dir& dir) {
    std::string text;
    for (const std::string& line : Read_Lines(dir.file("case.out")))
        if (line.rfind("Problem:", 0) == 0 || line.rfind("****", 0) == 0) text += line + "\n";
    return text;
}

// One elastic pile, E x I = 1000 psi x 1000 in4 = 1.0e6 lb-in2, two axial thrusts (0 and 100 kips).
const char* kElasticEIOnly =
    "VARNOP8\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n20.0\n2\n1000.0\n30.0\n30.0\n706.86\n706.86\n1000.0\n1000.0\n"
    "AXIAL THRUST LOADS\n2\n1 0.0\n2 100000.0\n"
    "END\n";

TEST(Section_Stage_Through_Lgo, ElasticSectionOfAnEIOnlyRun) {
    Temp_Dir dir;
    ASSERT_EQ(Run_Case(dir, kElasticEIOnly, 2), 0) << Problem_Lines(dir);

    const std::vector<std::string> report = Read_Lines(dir.file("case.out"));
    EXPECT_TRUE(Contains(report, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"));
    EXPECT_TRUE(Contains(report, "Pile Section No. 1:"));
    EXPECT_TRUE(Contains(report, "Moment-curvature properties were derived from elastic section properties"));

    // Line 1, Line 2, Line 3e, then per thrust a header and 150 points; nothing after the sections.
    const std::vector<std::string> plot = Read_Lines(dir.file("case.plot"));
    ASSERT_EQ(plot.size(), 3u + 2u * 151u);
    EXPECT_EQ(plot[2], Plot_Line("    2", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_EQ(plot[3 + 151],
              Plot_Line("  150            1.0000000E+02  1.5000000E+06",
                        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) "
                        "for linear EI pile at top of section"));
    EXPECT_EQ(plot.back(),
              Plot_Line("  1.5000000E+06  1.0000000E+03  1.5000000E+03",
                        "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, "
                        "CurvPnt#=150"));

    // One moment-curvature file per thrust, moments in in-lb.
    for (int k = 1; k <= 2; ++k) {
        const std::vector<std::string> file = Read_Lines(dir.file("mc" + std::to_string(k) + ".txt"));
        ASSERT_EQ(file.size(), 150u) << k;
        EXPECT_EQ(file[0], " 1.00000000E+07 1.00000000E+01");
    }
}

// A 60 ft pile of one user-curve section in soft clay, one curve at thrust 0: EI 2.0e12 lb-in2 up to
// 4.0e6 in-lb, softening to 1.0e12 lb-in2 at 1.2e7 in-lb. The free-head shear of 50 kips bends the
// pile to about 7.7e6 in-lb, past the first break.
const char* kUserCurveFullRun =
    "VARNOP8\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n200\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
    "END OPTIONS\n"
    "SECTIONS\n1\n1\n13\n60.0\n0.0\n36.0\n1\n0.0\n3\n0.0\n2.0E12\n4.0E6\n2.0E12\n1.2E7\n1.0E12\n"
    "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.02\n50.0 600.0 0.02\n"
    "LOADING\n1\n1 1 50000.0 0.0 0.0 1\n"
    "END\n";

// Beyond the first break the curve's moment and EI run linearly in one parameter u (pounds,
// inches): M = 4e6 + 8e6 u, EI = 2e12 - 1e12 u. M = EI phi at curvature phi gives
// u = (2e12 phi - 4e6) / (8e6 + 1e12 phi), and the secant EI is M(u) / phi.
double Softened_EI(double phi) {
    const double u = (2.0e12 * phi - 4.0e6) / (8.0e6 + 1.0e12 * phi);
    return (4.0e6 + 8.0e6 * u) / phi;
}

struct Node_Row {
    double x, y, moment, shear, p, ei;
};

TEST(Section_Stage_Through_Lgo, FullRunSolverTakesEIFromTheUserCurve) {
    Temp_Dir dir;
    ASSERT_EQ(Run_Case(dir, kUserCurveFullRun, 1), 0) << Problem_Lines(dir);

    std::vector<Node_Row> nodes;
    for (const std::string& line : Read_Lines(dir.file("case.plot"))) {
        if (line.find("Line 10(") == std::string::npos) continue;
        Node_Row r;
        std::istringstream(line.substr(0, 90)) >> r.x >> r.y >> r.moment >> r.shear >> r.p >> r.ei;
        nodes.push_back(r);
    }
    ASSERT_EQ(nodes.size(), 101u);

    // The head carries no moment: the stiffness of the curve's first point.
    EXPECT_NEAR(nodes.front().ei, 2.0e12, 1e-6 * 2.0e12);
    // At the largest moment the converged EI is the curve's secant EI at the node's curvature M / EI.
    const Node_Row& peak = *std::max_element(nodes.begin(), nodes.end(), [](const Node_Row& a, const Node_Row& b) {
        return std::fabs(a.moment) < std::fabs(b.moment);
    });
    ASSERT_GT(std::fabs(peak.moment), 4.0e6);
    EXPECT_LT(peak.ei, 1.9e12);
    EXPECT_NEAR(peak.ei, Softened_EI(std::fabs(peak.moment) / peak.ei), 1e-4 * peak.ei);
}

}  // namespace
