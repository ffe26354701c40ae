// User-defined bending curves (type 13): densification, units, capacity, thrust list, output and
// the refusals of curves the solver could not use.
#include <gtest/gtest.h>

#include <functional>

#include "section/user_curves.h"
#include "testkit/section_setup.h"

namespace {

using namespace section_test;

struct Density_Case {
    int points;           // input points
    bool starts_at_zero;  // otherwise a zero-moment point is put first
    int k;                // (150 - points) div (work points - 1)
    int npts;
};

std::string Density_Name(const Density_Case& c) {
    return std::to_string(c.points) + (c.starts_at_zero ? "_from_zero" : "_with_lead");
}

// Test names and failure messages show the case by its points and start.
void PrintTo(const Density_Case& c, std::ostream* os) { *os << Density_Name(c); }

// k and NPTS by hand: work points w = points + (starts_at_zero ? 0 : 1); NPTS = (w - 1) k + 1, or the
// input points when k = 0.
const Density_Case kDensity[] = {
    {2, true, 148, 149}, {2, false, 74, 149}, {10, true, 15, 136}, {10, false, 14, 141},
    {75, true, 1, 75},   {75, false, 1, 76},  {76, true, 0, 76},   {76, false, 0, 76},
};

class Densification : public ::testing::TestWithParam<Density_Case> {};

// Input point j has moment 100 (j - 1) (from 0) or 100 j, EI 1000 kN-m2 (SI run, no conversion).
TEST_P(Densification, InputPointsLandEveryKthPoint) {
    const Density_Case& c = GetParam();
    Section_Stage stage(2, 2);
    Pile_Section_Record& r = User(1);
    const int t = Curve(r, 0.0, {});
    for (int j = 1; j <= c.points; ++j) {
        r.User_Curve_Moment[j][t] = 100.0 * (c.starts_at_zero ? j - 1 : j);
        r.User_Curve_EI[j][t] = 1000.0;
    }
    r.i_Number_of_Points[t] = c.points;
    const int work = c.points + (c.starts_at_zero ? 0 : 1);
    EXPECT_EQ(Densified_Point_Count(c.points, work), c.npts);
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    ASSERT_EQ(Moment_EI_Tables.NPTS[1][1], c.npts);
    if (c.k >= 1) {
        // Work point i (the zero point first when added) is table point (i - 1) k + 1.
        for (int i = 1; i <= work; ++i) {
            const int p = (i - 1) * c.k + 1;
            EXPECT_DOUBLE_EQ(Moment_EI_Tables.MOMENT[1][1][p], 100.0 * (i - 1)) << p;
            EXPECT_DOUBLE_EQ(Moment_EI_Tables.CURV[1][1][p], 0.1 * (i - 1)) << p;
        }
    } else {
        // Stored as input, without a leading point.
        for (int j = 1; j <= c.points; ++j)
            EXPECT_DOUBLE_EQ(Moment_EI_Tables.MOMENT[1][1][j], r.User_Curve_Moment[j][t]) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, Densification, ::testing::ValuesIn(kDensity),
                         [](const auto& info) { return Density_Name(info.param); });

// Two points (0, EI 200) and (1480, EI 52): k = 148, so each step adds 10 to the moment and -1 to EI,
// both exact in binary; point p holds M = 10 (p - 1), EI = 201 - p, curvature M / EI.
TEST(User_Curves, MomentAndStiffnessInterpolateSeparately) {
    Section_Stage stage(2, 2);
    Curve(User(1), 0.0, {{0.0, 200.0}, {1480.0, 52.0}});
    stage.Run();

    ASSERT_EQ(Moment_EI_Tables.NPTS[1][1], 149);
    for (int p = 1; p <= 149; ++p) {
        EXPECT_EQ(Moment_EI_Tables.MOMENT[1][1][p], 10.0 * (p - 1)) << p;
        EXPECT_EQ(Moment_EI_Tables.EI[1][1][p], 201.0 - p) << p;
        EXPECT_EQ(Moment_EI_Tables.CURV[1][1][p], 10.0 * (p - 1) / (201.0 - p)) << p;
    }
    EXPECT_EQ(Moment_EI_Tables.MN[1][1], 1480.0);
}

TEST(User_Curves, UsRunStoresKipUnitsAndCapacityInPounds) {
    Section_Stage stage(1, 2);
    Pile_Section_Record& r = User(1);
    // 1 000 000 in-lb at 2e10 lb-in2: 1000 in-kips, 2e7 kip-in2, curvature 5e-5 rad/in.
    Curve(r, 0.0, {{0.0, 2.0e10}, {1.0e6, 2.0e10}});
    // A curve that starts at 500 000 in-lb gains (0, 0, EI of its first point); it rises to 900 and
    // falls to 850 in-kips, so MN = 900 in-kips = 900 000 in-lb.
    Curve(r, 200000.0, {{500000.0, 4.0e9}, {900000.0, 3.0e9}, {850000.0, 2.0e9}});
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Moment_EI_Tables.MOMENT[1][1][149], 1000.0);
    EXPECT_EQ(Moment_EI_Tables.EI[1][1][149], 2.0e7);
    EXPECT_DOUBLE_EQ(Moment_EI_Tables.CURV[1][1][149], 5.0e-5);
    EXPECT_EQ(Moment_EI_Tables.MN[1][1], 1.0e6);

    // Three input points with a lead: k = 147 div 3 = 49, NPTS = 3 x 49 + 1 = 148.
    ASSERT_EQ(Moment_EI_Tables.NPTS[1][2], 148);
    EXPECT_EQ(Moment_EI_Tables.MOMENT[1][2][1], 0.0);
    EXPECT_EQ(Moment_EI_Tables.EI[1][2][1], 4.0e6);
    EXPECT_EQ(Moment_EI_Tables.MOMENT[1][2][50], 500.0);
    EXPECT_EQ(Moment_EI_Tables.MN[1][2], 900000.0);

    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 2);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[2], 200.0);
    EXPECT_EQ(Pile_Section_Table.Section[1].Axial_Compression_Capacity, 0.0);
}

TEST(User_Curves, ReportNotePlotRecordsAndThrustList) {
    Section_Stage stage(1, 2);
    for (int s = 1; s <= 2; ++s) {
        Pile_Section_Record& r = User(s);
        for (double thrust : {0.0, 200000.0, 400000.0}) Curve(r, thrust, {{0.0, 1.0e9}, {1.0e6, 1.0e9}});
    }
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 3);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[3], 400.0);
    const std::vector<std::string> note = {
        "Moment-Curvature properties for Section 2 were determined from input nonlinear ",
        "M-EI properties. Bending stiffness values for computations will be determined by ",
        "interpolation along and in between curves using curvature and axial thrust values. ", ""};
    ASSERT_EQ(stage.report.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(stage.report.begin() + 4, stage.report.end()), note);

    // Line 3b once (section 1), then 3 curves of 149 points per section.
    ASSERT_EQ(stage.plot.size(), 1u + 2u * 3u * 150u);
    EXPECT_EQ(stage.plot[0], Plot_Line("    3", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(stage.plot[1 + 3 * 150 + 2 * 150],
              Plot_Line("  149            4.0000000E+02  1.0000000E+03",
                        "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                        "(in-kips), Section 2"));
    EXPECT_EQ(stage.plot[1 + 3 * 150 + 2 * 150 + 149],
              Plot_Line("  1.0000000E+03  1.0000000E+06  1.0000000E-03",
                        "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=2, AxLd#=3, "
                        "CurvPnt#=149"));
}

struct Refusal {
    const char* name;
    std::function<void(Pile_Section_Record&)> make;
    int code;
    const char* problem;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const Refusal kRefusals[] = {
    {"no_curve", [](Pile_Section_Record&) {}, 192,
     "Problem:  Pile section 1 has user-defined nonlinear bending properties but no moment-EI curve."},
    {"too_many_curves", [](Pile_Section_Record& r) { r.i_Number_of_Thrusts = 101; }, 191,
     "Problem:  Pile section 1 has 101 user-defined bending curves; at most 100 are allowed."},
    {"no_points", [](Pile_Section_Record& r) { Curve(r, 0.0, {}); }, 192,
     "Problem:  Curve 1 of pile section 1 has fewer than 2 points"},
    {"single_zero_point",
     [](Pile_Section_Record& r) {
         Curve(r, 0.0, {{0.0, 5.0}});
     },
     192, "Problem:  Curve 1 of pile section 1 has fewer than 2 points"},
    {"too_many_points",
     [](Pile_Section_Record& r) {
         Curve(r, 0.0, {{0.0, 5.0}, {1.0, 5.0}});
         r.i_Number_of_Points[1] = 151;
     },
     191, "Problem:  Curve 1 of pile section 1 has 151 points; at most 150 are allowed."},
    {"zero_ei",
     [](Pile_Section_Record& r) {
         Curve(r, 0.0, {{0.0, 5.0}, {1.0, 0.0}});
     },
     192, "Problem:  Point 2 of curve 1 of pile section 1 has a bending stiffness EI that is not greater than 0."},
    {"negative_ei_later_curve",
     [](Pile_Section_Record& r) {
         Curve(r, 0.0, {{0.0, 5.0}, {1.0, 5.0}});
         Curve(r, 10.0, {{1.0, -5.0}, {2.0, 5.0}});
     },
     192, "Problem:  Point 1 of curve 2 of pile section 1 has a bending stiffness EI that is not greater than 0."},
    {"thrusts_descending",
     [](Pile_Section_Record& r) {
         Curve(r, 10.0, {{0.0, 5.0}, {1.0, 5.0}});
         Curve(r, 0.0, {{0.0, 5.0}, {1.0, 5.0}});
     },
     192, "Problem:  The axial thrusts of the user-defined bending curves of pile section 1 are not in strictly"},
    {"thrusts_repeated",
     [](Pile_Section_Record& r) {
         Curve(r, 10.0, {{0.0, 5.0}, {1.0, 5.0}});
         Curve(r, 10.0, {{0.0, 5.0}, {1.0, 5.0}});
     },
     192, "Problem:  The axial thrusts of the user-defined bending curves of pile section 1 are not in strictly"},
};

class Refused_Curves : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused_Curves, EndTheRunWithoutRows) {
    const Refusal& c = GetParam();
    Section_Stage stage(2, 3);
    c.make(User(1));
    stage.Run();

    EXPECT_EQ(Error_Word, c.code);
    EXPECT_TRUE(Contains(stage.report, "**** Input Data Error No. " + std::to_string(c.code - 100) + " ****"));
    EXPECT_TRUE(Contains(stage.report, c.problem)) << stage.report.size();
    EXPECT_TRUE(Contains(stage.messages, c.problem));
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
    EXPECT_TRUE(stage.plot.empty());
}

INSTANTIATE_TEST_SUITE_P(Input, Refused_Curves, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
