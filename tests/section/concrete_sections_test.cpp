// Concrete and steel sections (types 0..10): the driver's set-up of the working section, the
// dimension blocks, the axial capacities and the strand details.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/section_codes.h"
#include "testkit/section_setup.h"

namespace {

using namespace section_test;

// The report up to the refusal of the moment-curvature analysis that still ends these sections.
std::vector<std::string> Section_Report(const std::vector<std::string>& report) {
    // Three of the end marks must match a whole line; the fourth is a prefix, so whatever follows
    // it on that line does not matter. A report without a mark is kept to its end. Trailing blank
    // lines are then dropped, so the expected lists of the tests end on the last printed line and
    // need not count the blanks before the next block.
    std::vector<std::string> lines;
    for (const std::string& l : report) {
        // The section's own blocks end where its moment-curvature analysis begins.
        if (l == "**** Input Data Error No. 92 ****" || l == "Concrete Properties:" ||
            l == "Computation of Loss of Prestress:" || l.rfind("Number of Axial Thrust Force Values", 0) == 0)
            break;
        lines.push_back(l);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Lines from the one equal to `first` up to, not including, the one equal to `last`.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& first,
                                 const std::string& last) {
    // Gives an empty list when `first` is not found. `last` counts only once `first` has been met,
    // so an earlier equal line does not stop the copy. A `last` that the report does not hold,
    // such as "no such line", takes everything to the end.
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : lines) {
        // The start is tested before the end, so the opening line itself goes into the result, and
        // equal `first` and `last` give an empty list.
        if (l == first) in = true;
        if (in && l == last) break;
        if (in) out.push_back(l);
    }
    return out;
}

// Units 1 are US and 2 are SI. A test builds a Stage, fills the section record, calls Run and then
// reads the report and the global Section_Slice_Arrays. A later Stage works on the same globals,
// so the results of one run have to be checked or copied before the next one runs.
struct Stage : Section_Stage {
    explicit Stage(int units) : Section_Stage(units, 3) {
        Set_Unit_Labels(units);
        // One thrust row of zero is enough here, because the capacities, outlines and dimension
        // blocks checked below belong to the section and not to a thrust.
        Thrusts({0.0});
    }
};

// A US section record of every field the concrete and steel types read: 24-inch outline, 40 ft long.
Pile_Section_Record& Us_Section(int type) {
    // Returns a reference to the record, so a test can change single fields afterwards and Run
    // sees them. Stresses are in psi here, while the working section holds ksi: 4000 becomes 4.0.
    Pile_Section_Record& r = Us_Concrete_Outline(type);
    // Only the rectangle (type 0) is reported with this width: its block prints depth 24 and width
    // 36. The square and octagonal piles print a width of 24, the depth of the outline.
    r.Section_Width = 36.0;
    r.Concrete_Strength = 4000.0;
    r.Max_Aggregate_Size = 0.75;
    r.Rebar_Diameter = 1.0;
    r.Rebar_Area = 0.79;
    r.Rebar_Cover = 3.0;
    // A chamfer above zero makes types 7 and 8 eight-sided, so a test that wants the plain square
    // outline has to set this back to 0.
    r.Corner_Chamfer = 1.0;
    return r;
}

// n bars of 0.79 sq. in. given one by one at (i, -i), bar size 8.
void Bars_One_By_One(Pile_Section_Record& r, int n) {
    // With the circle flag off the positions below are taken as given. The bar arrays count from
    // 1. Each bar has x and y of opposite sign and its own values, so a swapped axis, a lost sign
    // or a mixed-up bar shows in the expected rows.
    r.b_Rebar_In_Circle = false;
    r.i_Number_of_Bars = n;
    for (int i = 1; i <= n; ++i) {
        r.i_Bar_Size[i] = 8;
        r.Bar_Diameter[i] = 1.0;
        r.Bar_Area[i] = 0.79;
        r.Bar_X[i] = i;
        r.Bar_Y[i] = -i;
    }
}

// Sets only the counts, which have to agree: 6 bundles of 2 are 12 bars. The positions are left to
// the set-up for the shafts (types 1 to 3), while a rectangular section keeps whatever stands in
// Bar_X and Bar_Y.
void Bar_Circle(Pile_Section_Record& r, int bundles, int per_bundle) {
    r.b_Rebar_In_Circle = true;
    r.i_Number_of_Bundles = bundles;
    r.i_Bars_per_Bundle = per_bundle;
    r.i_Number_of_Bars = bundles * per_bundle;
}

// Two autopositioned PCI 270 strands of 0.5 in (0.153 sq. in.) at (1, -1) and (2, -2).
void Two_Strands(Pile_Section_Record& r) {
    // Grade 1 selects the PCI 270 law; the grades test below runs the codes 0 and 2 to 5.
    r.i_Strand_Grade = 1;
    r.i_Number_of_Strands = 2;
    r.Strand_Area = 0.153;
    r.Strand_Cover = 2.0;
    r.b_Autoposition_Strands = true;
    // In psi, and read as psi in an SI run too, where the report prints it converted to 1861584
    // kPa.
    r.Strand_Ultimate_Strength = 270000.0;
    // Already in ksi, unlike the strength above: the US strand test expects 28000 unchanged in the
    // working section but 270000 divided by 1000. For mild bars the same field holds psi, as the
    // 29000000 psi of the shaft reports shows.
    r.Reinforcement_Elastic_Modulus = 28000.0;
    for (int i = 1; i <= 2; ++i) {
        r.Bar_Diameter[i] = 0.5;
        r.Bar_Area[i] = 0.2;  // an autopositioned strand reports the single strand area instead
        r.Bar_X[i] = i;
        r.Bar_Y[i] = -i;
    }
}

// Circle area from the diameter. A wall is the difference of two circles: the 24 in casing with a
// 0.5 in wall has A(24) - A(23) = 36.913714 sq. in.
double A(double d) { return kPi * d * d / 4.0; }

// Concrete parameters in ksi from f'c in ksi (ACI): modulus 57000 sqrt(psi), rupture 7.5 sqrt(psi),
// strain at the peak 1.7 f'c / Ec and the cracking strain of the parabola through it.
struct Concrete {
    // Tension is negative, so ft and ecr are below zero while ec and e0 are positive. The cracking
    // loads computed from ecr therefore come out negative, as the tension capacities do.
    double ec, ft, e0, ecr;
};
Concrete Concrete_Of(double fc) {
    const double s = std::sqrt(1000.0 * fc);
    // The square root needs psi, hence the factor 1000. The coefficients are divided by 1000 in
    // turn, 57000 to 57 and 7.5 to 0.0075, so that the results are in ksi: for f'c = 4 the root is
    // 63.2456, Ec 3605.0 and ft -0.474342.
    Concrete c{57.0 * s, -0.0075 * s, 0.0, 0.0};
    c.e0 = 1.7 * fc / c.ec;
    // Solves f'c (2r - r^2) = -ft for the smaller root r = 1 - sqrt(1 + ft / f'c) and takes the
    // strain as -r e0. For f'c = 4 ksi, ft / f'c = -0.118585, the root is 0.938837 and r =
    // 0.061163, so ecr = -0.061163 x 0.00188627 = -0.00011537.
    c.ecr = -c.e0 * (1.0 - std::sqrt(1.0 + c.ft / fc));
    return c;
}

// Recomputes three loads per section type. Compression is 0.85 f'c on the concrete left after the
// steel is taken out, plus each steel area at its yield stress. Tension counts the steel alone.
// The cracking load is the strain ecr over the whole section times the sum of E A of steel and
// concrete. For the 24 x 24 rectangle the first is 3.4 x 569.68 + 60 x 6.32 = 2316.112 kips and
// the second -379.2 kips.
TEST(Concrete_Sections, AxialCapacitiesByHand) {
    // f'c = 4 ksi, fy = 60 ksi, Es = 29000 ksi; casing and pipe Fy 36 ksi, core Fy 50 ksi, E 29000 ksi.
    const Concrete c = Concrete_Of(4.0);
    const double As8 = 8 * 0.79;  // eight bars of a 24 x 24 square
    const double As4 = 4 * 0.79;
    const double Acas = A(24.0) - A(23.0);
    // Core of 10 in with a 0.375 in wall, so 9.25 in inside. A filled core loses only this steel
    // ring from the concrete, a void core the full A(10). The two compression cases therefore
    // differ by 3.4 x A(9.25) = 228.48 kips.
    const double Acore = A(10.0) - A(9.25);
    struct Case {
        const char* name;
        int type;
        bool filled;
        double pn, pt, tcr;
    } cases[] = {
        {"rectangle 24 x 24", 0, true, 0.85 * 4.0 * (576.0 - As8) + 60.0 * As8, -60.0 * As8,
         c.ecr * (29000.0 * As8 + c.ec * (576.0 - As8))},
        {"drilled shaft", 1, true, 0.85 * 4.0 * (A(24.0) - As4) + 60.0 * As4, -60.0 * As4,
         c.ecr * (29000.0 * As4 + c.ec * (A(24.0) - As4))},
        {"cased shaft", 2, true, 36.0 * Acas + 0.85 * 4.0 * (A(23.0) - As4) + 60.0 * As4, -(36.0 * Acas + 60.0 * As4),
         c.ecr * (29000.0 * Acas + 29000.0 * As4 + c.ec * (A(24.0) - Acas - As4))},
        // A filled core's concrete counts; a void core's does not.
        {"filled core", 3, true, 36.0 * Acas + 50.0 * Acore + 60.0 * As4 + 0.85 * 4.0 * (A(23.0) - Acore - As4),
         -(36.0 * Acas + 50.0 * Acore + 60.0 * As4),
         c.ecr * (29000.0 * Acas + 29000.0 * Acore + 29000.0 * As4 + c.ec * (A(24.0) - Acas - Acore - As4))},
        {"void core", 3, false, 36.0 * Acas + 50.0 * Acore + 60.0 * As4 + 0.85 * 4.0 * (A(23.0) - A(10.0) - As4),
         -(36.0 * Acas + 50.0 * Acore + 60.0 * As4),
         c.ecr * (29000.0 * Acas + 29000.0 * Acore + 29000.0 * As4 + c.ec * (A(24.0) - A(10.0) - Acas - As4))},
        {"steel pipe", 4, true, 36.0 * Acas, -36.0 * Acas, 0.0},
    };
    for (const Case& k : cases) {
        // A new Stage for each case, so that the bars and flags of one type do not have to be
        // undone for the next.
        Stage stage(1);
        Pile_Section_Record& r = Us_Section(k.type);
        r.b_FillCoreWithConcrete = k.filled;
        if (k.type == 0) {
            // Overrides the 36 in width of Us_Section, because the expected gross area is 24 x 24
            // = 576.
            r.Section_Width = 24.0;
            Bars_One_By_One(r, 8);
        } else if (k.type != 4) {
            // Four single bars on a circle give As4 = 3.16 sq. in. The steel pipe is left without
            // bars, as its expected loads hold only the wall.
            Bar_Circle(r, 4, 1);
        }
        stage.Run();
        const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
        EXPECT_NEAR(w.Nominal_Compression_Capacity, k.pn, 1e-9 * k.pn) << k.name;
        EXPECT_NEAR(w.Nominal_Tension_Capacity, k.pt, 1e-9 * std::fabs(k.pt)) << k.name;
        // The tolerance is scaled by the tension capacity and not by the cracking load itself,
        // which is zero for the steel pipe and would leave no tolerance at all.
        EXPECT_NEAR(w.Cracking_Tension_Load, k.tcr, 1e-9 * std::fabs(k.pt)) << k.name;
        // The record holds pounds.
        EXPECT_NEAR(r.Axial_Compression_Capacity, 1000.0 * k.pn, 1e-6 * k.pn) << k.name;
        // The values are 1000 times larger than the kips above, so 1e-6 of the kips is the same
        // relative tolerance of 1e-9.
        EXPECT_NEAR(r.Axial_Tension_Capacity, 1000.0 * k.pt, 1e-6 * std::fabs(k.pt)) << k.name;
    }
}

// Runs one section in both unit systems, so a constant converted wrongly in either one fails even
// though the other still agrees with the formulas.
TEST(Concrete_Sections, ConcreteParametersFromTheStrength) {
    // f'c = 4 ksi with mild bars: Ec = 57 sqrt(4000) ksi, ft = -0.474342 ksi, e0 = 0.00188627,
    // ecr = -0.000115370. The same section in kPa gives the same strains and the stresses x 6894.757.
    for (int units : {1, 2}) {
        Stage stage(units);
        Pile_Section_Record& r = Us_Section(1);
        Bar_Circle(r, 4, 1);
        if (units == 2) {
            // 4 ksi as kPa, 27579.03. The lengths have to change with it: the bar circle then has
            // R = 0.3 - 0.075 - 0.0125 = 0.2125 m, whereas a bar of 1.0 would not fit a 0.6 m
            // outline.
            r.Concrete_Strength = 4.0 * 6894.757291;
            r.Section_Diameter = 0.6;
            r.Rebar_Diameter = 0.025;
            r.Rebar_Cover = 0.075;
        }
        stage.Run();
        const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
        const double to_kpa = units == 2 ? 6894.757291 : 1.0;
        // The SI constants are rounded conversions: agreement to about 1e-9 of the value.
        EXPECT_NEAR(w.Concrete_Modulus, 57.0 * std::sqrt(4000.0) * to_kpa, 1e-8 * w.Concrete_Modulus) << units;
        // Stresses scale with the units, so the expected value and its tolerance are both
        // multiplied. The two strains below have no unit and keep the same numbers for both
        // passes.
        EXPECT_NEAR(w.Concrete_Tensile_Strength, -0.474342 * to_kpa, 1e-6 * to_kpa) << units;
        EXPECT_NEAR(w.Concrete_Peak_Strain, 0.00188627, 1e-8) << units;
        EXPECT_NEAR(w.Concrete_Cracking_Strain, -0.000115370, 1e-9) << units;
    }
}

TEST(Concrete_Sections, ASteelPipeHasNoConcreteParameters) {
    Stage stage(1);
    // With f'c = 0 the peak strain 1.7 f'c / Ec would be 0 / 0. The exact zeros expected below
    // hold only if the pipe skips the concrete formulas, since a NaN compares unequal to
    // everything.
    Us_Section(4).Concrete_Strength = 0.0;
    stage.Run();
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    EXPECT_EQ(w.Concrete_Modulus, 0.0);
    EXPECT_EQ(w.Concrete_Peak_Strain, 0.0);
    EXPECT_EQ(w.Concrete_Cracking_Strain, 0.0);
    EXPECT_EQ(w.Cracking_Tension_Load, 0.0);
    EXPECT_EQ(w.Steel_Model_Code, Steel_Structural_Pipe);
    EXPECT_EQ(w.Concrete_Model_Code, Concrete_None);
    // The pipe keeps the record's psi values for the analysis; the casing fields hold ksi.
    EXPECT_EQ(w.Pipe_Modulus, 29.0e6);
    EXPECT_EQ(w.Pipe_Yield_Stress, 36000.0);
    EXPECT_EQ(w.Casing_Yield_Stress, 36.0);
    EXPECT_EQ(w.Pipe_Radius, 12.0);
    EXPECT_NEAR(w.Pipe_Area, A(24.0) - A(23.0), 1e-12);
}

// Ties each section type to the codes that the later steps select by. The chamfer is part of the
// case because it changes the outline of types 7 and 8: 0 gives the square shapes, 2 the polygon
// shapes, each with a void for type 8.
TEST(Concrete_Sections, OutlinesAndCodesByType) {
    struct Case {
        int type;
        double chamfer;
        int shape, steel, concrete, core, voids;
    } cases[] = {
        {0, 0.0, Shape_Rectangle, Steel_Mild_Bars, Concrete_Plain, Concrete_None, 0},
        {1, 0.0, Shape_Circle, Steel_Mild_Bars, Concrete_Plain, Concrete_None, 0},
        {2, 0.0, Shape_Cased_Circle, Steel_Mild_Bars, Concrete_Plain, Concrete_None, 0},
        {3, 0.0, Shape_Casing_With_Core, Steel_Mild_Bars, Concrete_Plain, Concrete_Plain, 1},
        {4, 0.0, Shape_Steel_Pipe, Steel_Structural_Pipe, Concrete_None, Concrete_None, 0},
        {5, 0.0, Shape_Circle, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 0},
        {6, 0.0, Shape_Circle_With_Void, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 1},
        {7, 0.0, Shape_Rectangle, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 0},
        {7, 2.0, Shape_Polygon, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 0},
        {8, 0.0, Shape_Square_With_Void, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 1},
        {8, 2.0, Shape_Polygon_With_Void, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 1},
        {9, 0.0, Shape_Polygon, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 0},
        {10, 0.0, Shape_Polygon_With_Void, Steel_PCI_270_Strand, Concrete_Plain, Concrete_None, 1},
    };
    for (const Case& c : cases) {
        Stage stage(1);
        Pile_Section_Record& r = Us_Section(c.type);
        r.Corner_Chamfer = c.chamfer;
        // Types 5 to 10 are prestressed and take their steel code from the strand grade, here PCI
        // 270. The lower types keep the mild bar code, or the structural pipe code for type 4.
        if (c.type >= 5) Two_Strands(r);
        stage.Run();
        const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
        EXPECT_EQ(w.Section_Shape_Code, c.shape) << c.type << " " << c.chamfer;
        EXPECT_EQ(w.Steel_Model_Code, c.steel) << c.type;
        EXPECT_EQ(w.Concrete_Model_Code, c.concrete) << c.type;
        EXPECT_EQ(w.Core_Concrete_Model_Code, c.core) << c.type;
        // A void count of 1 does not by itself mean an empty core: type 3 has it together with
        // plain concrete as its core material.
        EXPECT_EQ(w.Void_Count, c.voids) << c.type;
        EXPECT_EQ(w.Section_Depth_D1, 24.0) << c.type;
        // f'c of the record (4000 psi) in ksi for the concrete types.
        if (c.type != 4) {
            EXPECT_EQ(w.Concrete_Strength, 4.0) << c.type;
        }
    }
}

// Types 7 and 8 cut the corners by the chamfer, types 9 and 10 by a fixed share of the width, but
// the four use the same vertex order. So one list built from the half-length of a flat, `a`,
// serves every case.
TEST(Concrete_Sections, EightSidedOutlines) {
    // Width 24: chamfer 2 leaves flats of half-length 10; the octagon's is 0.2071 x 24 = 4.9704.
    struct Case {
        int type;
        double chamfer;
        // Half the length of a flat side: 12 - 2 = 10 for the chamfered square. The octagon uses
        // the rounded factor 0.2071; with the closer 0.20710678 the value would be 4.97056 instead
        // of 4.9704, far outside the 1e-12 tolerance below.
        double a;
    } cases[] = {{7, 2.0, 10.0}, {8, 2.0, 10.0}, {9, 0.0, 0.2071 * 24.0}, {10, 0.0, 0.2071 * 24.0}};
    for (const Case& c : cases) {
        Stage stage(1);
        Pile_Section_Record& r = Us_Section(c.type);
        r.Corner_Chamfer = c.chamfer;
        Two_Strands(r);
        stage.Run();
        const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
        // Stops the test on a wrong count before eight vertices are compared.
        ASSERT_EQ(w.Polygon_Count, 8) << c.type;
        const double h = 12.0;
        // The vertices start at the right end of the bottom side, (a, -h), and run
        // counter-clockwise with y upward: up the right side, along the top to the left and down
        // the left side. The working arrays count from 1, hence the i + 1 below.
        const double x[8] = {c.a, h, h, c.a, -c.a, -h, -h, -c.a};
        const double y[8] = {-h, -c.a, c.a, h, h, c.a, -c.a, -h};
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(w.Polygon_X[i + 1], x[i], 1e-12) << c.type << " vertex " << i + 1;
            EXPECT_NEAR(w.Polygon_Y[i + 1], y[i], 1e-12) << c.type << " vertex " << i + 1;
        }
        EXPECT_EQ(w.Void_X, 0.0);
        EXPECT_EQ(w.Void_Y, 0.0);
    }
}

// The radius is measured to the bar centres: 24 / 2 - 3 - 1 / 2 = 8.5. A casing takes its wall of
// 0.5 off as well and leaves 8. The offset goes into the working copy alone, which is why the test
// looks at both the working section and the record.
TEST(Concrete_Sections, BarCircleIsPlacedInsideTheCasingAndOffsetOnce) {
    // Drilled shaft 24 in, cover 3, bar 1: R = 8.5; inside a 0.5 in casing R = 8. A cage offset of 2
    // moves every bar's y by 2 in the working section; the record keeps the placed positions.
    struct Case {
        int type;
        double radius;
    } cases[] = {{1, 8.5}, {2, 8.0}, {3, 8.0}};
    for (const Case& c : cases) {
        Stage stage(1);
        Pile_Section_Record& r = Us_Section(c.type);
        Bar_Circle(r, 4, 1);
        r.Cage_Offset = 2.0;
        // 99 is no position on either circle, so a placement that left the old values standing
        // would fail the checks on y.
        for (int i = 1; i <= 4; ++i) r.Bar_Y[i] = 99.0;  // as the reader left them: placed again
        stage.Run();
        const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
        // Bar 1 lies on the positive x axis, so the offset in y leaves its x at the radius and
        // shows as its whole y. Bar 2 is a quarter turn further and has the radius plus the offset
        // as its y, 10.5 for the plain shaft.
        EXPECT_NEAR(w.Bar_X[1], c.radius, 1e-12) << c.type;
        EXPECT_NEAR(w.Bar_Y[1], 2.0, 1e-12) << c.type;
        EXPECT_NEAR(w.Bar_Y[2], c.radius + 2.0, 1e-12) << c.type;
        // The record holds 8.5 (8 inside a casing) without the offset, while the working section
        // holds 2 more.
        EXPECT_NEAR(r.Bar_Y[2], c.radius, 1e-12) << c.type;
        EXPECT_EQ(w.Bar_Area[3], 0.79);
        EXPECT_EQ(w.Bar_Diameter[3], 1.0);
    }
}

// The counterpart of the shaft test above: for type 0 the circle flag is set, yet the positions
// have to pass through untouched.
TEST(Concrete_Sections, RectangularSectionKeepsTheReadersBarCircle) {
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(0);
    Bar_Circle(r, 4, 1);
    r.Cage_Offset = 2.0;
    // Points such as (10, -10) and (40, -40) do not lie on one circle about the centre, so
    // equality shows that the values were copied and not placed.
    for (int i = 1; i <= 4; ++i) {
        r.Bar_X[i] = 10.0 * i;
        r.Bar_Y[i] = -10.0 * i;  // placed and offset by the reader
    }
    stage.Run();
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.Bar_X[i], 10.0 * i);
        // Still -10 i: the cage offset of 2 is set in the record but is not added here a second
        // time.
        EXPECT_EQ(w.Bar_Y[i], -10.0 * i);
        // The test gives no area bar by bar; the expected 0.79 is the common bar area of the
        // record.
        EXPECT_EQ(w.Bar_Area[i], 0.79);
    }
    // No bar table for a circle of a rectangular section.
    EXPECT_FALSE(Contains(stage.report, "Reinforcing Bar Details:"));
    EXPECT_FALSE(Contains(stage.report, "Reinforcing Bar Dimensions and Positions"));
}

// Within a bundle the bars touch, so the spacing between bars 1 and 2 is practically zero and says
// nothing about the room for concrete. The useful gap is the one to the next bundle.
TEST(Concrete_Sections, EdgeSpacingOfPairsIsBetweenBarsTwoAndThree) {
    // 12 bars in bundles of 2 on R = 8.5 (24 in shaft, cover 3, bar 1): 6 bundles 60 degrees apart;
    // bars 2 and 3 face each other across pi/3 - alpha, alpha = 1/8.5.
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(1);
    Bar_Circle(r, 6, 2);
    stage.Run();
    // The angle between the two bars of a pair, one bar diameter of arc on the circle: 1 / 8.5 =
    // 0.117647 rad.
    const double alpha = 1.0 / 8.5;
    // The chord between the two centres less one bar diameter. The angle is 1.047198 - 0.117647 =
    // 0.929551, so 17 sin(0.464775) - 1 gives about 6.62 in.
    EXPECT_NEAR(Section_Slice_Arrays.Bar_Edge_Spacing, 2.0 * 8.5 * std::sin((kPi / 3 - alpha) / 2) - 1.0, 1e-12);
}

// Shows the order of the set-up: the bars are placed before the dimension block is printed and
// before the capacities are stored, so a placement that fails leaves neither.
TEST(Concrete_Sections, FailedPlacementEndsTheSectionBeforeItsReport) {
    // A bar wider than the circle inside the casing (23 in): runtime error 39.
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(2);
    Bar_Circle(r, 4, 1);
    r.Rebar_Diameter = 23.5;
    stage.Run();
    // Error_Word holds the number of the runtime error plus 200, here 39; the next test gets 241
    // from error 41 in the same way.
    EXPECT_EQ(Error_Word, 239);
    EXPECT_TRUE(Contains(stage.report, "**** RUNTIME ERROR NO. 39 ****"));
    EXPECT_FALSE(Contains(stage.report, "Dimensions and Properties"));
    // Still zero, because the set-up ended before the capacity was written to the record.
    EXPECT_EQ(r.Axial_Compression_Capacity, 0.0);
}

// Unlike a bar that does not fit, a zero cover does not stop the placement. Both effects are
// checked, since keeping the error while skipping the bars, or placing them and losing the error,
// would each pass half of the test.
TEST(Concrete_Sections, RecordedPlacementErrorIsNotOverwritten) {
    // Cover 0 is recorded (error 41) and the bars are still placed; the run ends on that error.
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(1);
    Bar_Circle(r, 4, 1);
    r.Rebar_Cover = 0.0;
    stage.Run();
    EXPECT_EQ(Error_Word, 241);
    // With no cover the bar touches the edge of the shaft: 12 - 0 - 0.5 = 11.5.
    EXPECT_NEAR(Section_Slice_Arrays.Bar_X[1], 11.5, 1e-12);
}

// Compares the whole block, so the order of the lines, the blank ones, the column padding and the
// spaces after "kips" count. A change of format in the report has to be made here as well.
TEST(Concrete_Sections, RectangularPileReport) {
    // 24 x 36 in, f'c 4000 psi: modulus of rupture -7.5 sqrt(4000) = -474.34 psi; gross area 864;
    // four bars of 0.79: 3.16 sq. in., 3.16 / 8.64 = 0.365741 percent.
    // Pn = 0.85 x 4 x (864 - 3.16) + 60 x 3.16 = 3116.456 kips; Pt = -189.6 kips;
    // Tcr = ecr (29000 x 3.16 + Ec x 860.84) = -368.604 kips (ecr, Ec of f'c = 4 ksi).
    Stage stage(1);
    // The "Bar Index" column prints the bar size 8 given by the helper, while the first column is
    // the running number.
    Bars_One_By_One(Us_Section(0), 4);
    stage.Run();
    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Rectangular Concrete Pile:",
        "-------------------------------------------------------",
        "",
        "Length of Section                                      =    40.000000 ft",
        "Depth of Section                                       =    24.000000 in",
        "Width of Section                                       =    36.000000 in",
        "Number of Reinforcing Bars                             =            4 bars",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Compressive Strength of Concrete                       =        4000. psi",
        "Modulus of Rupture of Concrete                         =  -474.341649 psi",
        "Gross Area of Pile                                     =   864.000000 sq. in.",
        "Total Area of Reinforcing Steel                        =     3.160000 sq. in.",
        "Area Ratio of Steel Reinforcement                      =     0.365741 percent",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     3116.456 kips    ",
        "Tensile Load for Cracking of Concrete                  =     -368.604 kips    ",
        "Nominal Axial Tensile Capacity                         =     -189.600 kips    ",
        "",
        "Reinforcing Bar Details:",
        "",
        "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y",
        "  Number           Index             in             sq. in.             in              in      ",
        "----------     ------------     ------------     ------------     ------------     ------------",
        "    1                8              1.000000         0.790000         1.000000        -1.000000",
        "    2                8              1.000000         0.790000         2.000000        -2.000000",
        "    3                8              1.000000         0.790000         3.000000        -3.000000",
        "    4                8              1.000000         0.790000         4.000000        -4.000000",
    };
    EXPECT_EQ(Section_Report(stage.report), expected);
}

// Covers the two ways to give the bars of a shaft. A circle prints cover, spacing and aggregate
// lines and a note that the positions were computed; bars given one by one leave those lines out
// and name the user as the source.
TEST(Concrete_Sections, DrilledShaftReports) {
    // 24 in shaft, 4 bars of 1 in on R = 8.5: neighbouring bars 8.5 sqrt(2) apart, clear spacing
    // 11.020815; 11.020815 / 0.75 = 14.69. A(24) = 452.389342; 100 x 3.16 / 452.389342 = 0.70 percent.
    Stage stage(1);
    Bar_Circle(Us_Section(1), 4, 1);
    stage.Run();
    const std::vector<std::string> lines = Section_Report(stage.report);
    // The closing blank line belongs to the list, because Between stops just before the capacities
    // heading and keeps the blank above it.
    const std::vector<std::string> dimensions = {
        "Length of Section                                      =    40.000000 ft",
        "Shaft Diameter                                         =    24.000000 in",
        "Concrete Cover Thickness                               =     3.000000 in",
        "Number of Reinforcing Bars                             =            4 bars",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Shaft                                    =   452.389342 sq. in.",
        "Total Area of Reinforcing Steel                        =     3.160000 sq. in.",
        "Area Ratio of Steel Reinforcement                      =         0.70 percent",
        "Edge-to-Edge Bar Spacing                               =    11.020815 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =        14.69",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "",
    };
    // Starts at the length line, so the heading of the block and its underline are not part of
    // this comparison.
    EXPECT_EQ(Between(lines, dimensions.front(), "Axial Structural Capacities:"), dimensions);
    const std::vector<std::string> bars = {
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y     ",
        "    Number         inches         sq. in.        inches         inches  ",
        "  ----------     ----------     ----------     ----------     ----------",
        "      1            1.000000       0.790000       8.500000        0.00000",
        "      2            1.000000       0.790000        0.00000       8.500000",
        "      3            1.000000       0.790000      -8.500000        0.00000",
        "      4            1.000000       0.790000        0.00000      -8.500000",
        "",
        "",
        "NOTE: The positions of the above rebars were computed by Varno",
        "",
        "Minimum spacing between any two bars not equal to zero = 11.021 inches",
        "between bars 1 and 2.",
        "",
        "Ratio of bar spacing to maximum aggregate size = 14.69",
    };
    // The end mark does not occur, so this takes the table and everything after it. The list can
    // end on the ratio line since Section_Report has removed trailing blanks.
    EXPECT_EQ(Between(lines, bars.front(), "no such line"), bars);
    // Without a circle: no cover, spacing or aggregate lines, always the cage offset.
    Stage plain(1);
    // The lines of the first run were copied above, so this second run on the same globals does
    // not disturb them.
    Bars_One_By_One(Us_Section(1), 4);
    plain.Run();
    const std::vector<std::string> p = Section_Report(plain.report);
    EXPECT_FALSE(Contains(p, "Concrete Cover Thickness"));
    EXPECT_FALSE(Contains(p, "Edge-to-Edge Bar Spacing"));
    EXPECT_FALSE(Contains(p, "Maximum Concrete Aggregate Size"));
    // Contains finds a part of a line: the printed line goes on with the value. The negative
    // checks above depend on this, as a search for whole lines would pass them whatever was
    // printed.
    EXPECT_TRUE(Contains(p, "Offset of Center of Rebar Cage from Center of Pile"));
    EXPECT_TRUE(Contains(p, "NOTE: The positions of the above rebars were input by the user"));
}

// The ratio divides by the aggregate size, so with a size of 0 it has to be left out in both
// places that print it, the dimension block and the bar table. The spacing and the size itself are
// still printed.
TEST(Concrete_Sections, CircleWithoutAggregateSizeHasNoRatioLine) {
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(1);
    Bar_Circle(r, 4, 1);
    r.Max_Aggregate_Size = 0.0;
    stage.Run();
    EXPECT_TRUE(Contains(stage.report, "Edge-to-Edge Bar Spacing"));
    EXPECT_TRUE(Contains(stage.report, "Maximum Concrete Aggregate Size"));
    EXPECT_FALSE(Contains(stage.report, "Ratio of Bar Spacing to Aggregate Size"));
    EXPECT_FALSE(Contains(stage.report, "Ratio of bar spacing to maximum aggregate size"));
}

// Concrete is the gross area less casing and bars, and the steel total is casing plus bars, so the
// two printed areas add up to the gross area: 412.315628 + 40.073714 = 452.389342. The tension
// capacity is 1328.894 + 189.6 = 1518.494 kips with a minus sign.
TEST(Concrete_Sections, CasedShaftReport) {
    // Casing 24 x 0.5: I = pi (24^4 - 23^4)/64 = 2549.4, area 36.913714; concrete
    // 452.389342 - 36.913714 - 3.16 = 412.315628; steel 40.073714, 8.86 percent. Bars on R = 8.
    // Pn = 36 x 36.913714 + 0.85 x 4 x (A(23) - 3.16) + 60 x 3.16 = 2920.367 kips.
    Stage stage(1);
    Bar_Circle(Us_Section(2), 4, 1);
    stage.Run();
    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
        "------------------------------------------------------------------------------",
        "",
        "Length of Section                                      =    40.000000 ft",
        "Outer Diameter of Casing                               =    24.000000 in",
        "Concrete Cover Thickness Inside Casing                 =     3.000000 in",
        "Casing Wall Thickness                                  =     0.500000 in",
        "Moment of Inertia of Steel Casing                      =        2549. in^4",
        "Yield Stress of Casing                                 =       36000. psi",
        "Elastic Modulus of Casing                              =    29000000. psi",
        "Number of Reinforcing Bars                             =            4 bars",
        "Area of Single Reinforcing Bar                         =     0.790000 sq. in.",
        "Edge-to-Edge Bar Spacing                               =    10.313708 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =        13.75",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Pile                                     =   452.389342 sq. in.",
        "Area of Concrete                                       =   412.315628 sq. in.",
        "Cross-sectional Area of Steel Casing                   =    36.913714 sq. in.",
        "Area of All Steel (Casing and Bars)                    =    40.073714 sq. in.",
        "Area Ratio of All Steel to Gross Area of Pile          =         8.86 percent",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     2920.367 kips    ",
        "Tensile Load for Cracking of Concrete                  =     -305.562 kips    ",
        "Nominal Axial Tensile Capacity                         =    -1518.494 kips    ",
        "",
    };
    const std::vector<std::string> lines = Section_Report(stage.report);
    // Must come before the comparison: an iterator moved beyond the end of a shorter report would
    // be undefined behaviour. Only the leading lines are compared, because the bar table follows
    // and has its own test.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

// The hollow core takes its full 10 in circle out of the concrete, but only its wall counts as
// steel: 36.913714 + 11.339186 + 3.16 = 51.412900 sq. in. Gross area less steel is therefore not
// the concrete area here; the 67.2 sq. in. inside the core belong to neither.
TEST(Concrete_Sections, ShaftWithCoreReport) {
    // Core 10 x 0.375: I = pi (10^4 - 9.25^4)/64 = 131.507981, area 11.339186. Hollow core: concrete
    // A(24) - 3.16 - A(10) - 36.913714 = 333.775812; steel 51.412900, 11.36 percent.
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(3);
    r.b_FillCoreWithConcrete = false;
    Bar_Circle(r, 4, 1);
    stage.Run();
    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
        "------------------------------------------------------------------------------------",
        "",
        "Length of Section                                      =    40.000000 ft",
        "Outside Diameter of Casing                             =    24.000000 in",
        "Concrete Cover Thickness Inside Casing                 =     3.000000 in",
        "Casing Wall Thickness                                  =     0.500000 in",
        "Moment of Inertia of Steel Casing                      =        2549. in^4",
        "Outside Diameter of Core                               =    10.000000 in",
        "Core Wall Thickness                                    =     0.375000 in",
        "Moment of Inertia of Steel Core                        =   131.507981 in^4",
        "Yield Stress of Casing                                 =       36000. psi",
        "Elastic Modulus of Casing                              =    29000000. psi",
        "Yield Stress of Core                                   =       50000. psi",
        "Elastic Modulus of Core                                =    29000000. psi",
        "Number of Reinforcing Bars                             =            4 bars",
        "Area of Single Reinforcing Bar                         =     0.790000 sq. in.",
        "Area of All Reinforcing Bars                           =     3.160000 sq. in.",
        "Edge-to-Edge Bar Spacing                               =    10.313708 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =        13.75",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Pile                                     =   452.389342 sq. in.",
        "Area of Concrete                                       =   333.775812 sq. in.",
        "Cross-sectional Area of Steel Casing                   =    36.913714 sq. in.",
        "Cross-sectional Area of Steel Core                     =    11.339186 sq. in.",
        "Area of All Steel (Casing, Core, and Bars)             =    51.412900 sq. in.",
        "Area Ratio of All Steel to Gross Area                  =        11.36 percent",
        "",
        "Note that the core is assumed to be void of concrete.",
        "",
        "Axial Structural Capacities:",
    };
    const std::vector<std::string> lines = Section_Report(stage.report);
    // The list ends at the capacities heading, since the loads of this type are checked by hand in
    // the capacity test. The size check guards the iterator sum below.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

// With no bars the count line still prints a zero, but the lines that describe a bar, the cage or
// the bar steel are dropped together with the table.
TEST(Concrete_Sections, ShaftWithFilledCoreAndNoBars) {
    Stage stage(1);
    Pile_Section_Record& r = Us_Section(3);
    // The fill flag stays as Us_Section leaves it, which gives the filled core expected in the
    // heading and in the note.
    r.i_Number_of_Bars = 0;
    stage.Run();
    const std::vector<std::string> lines = Section_Report(stage.report);
    EXPECT_EQ(lines[1], "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:");
    EXPECT_TRUE(Contains(lines, "Number of Reinforcing Bars                             =            0 bars"));
    for (const char* skipped :
         {"Area of Single Reinforcing Bar", "Area of All Reinforcing Bars", "Offset of Center of Rebar Cage",
          "Yield Stress of Reinforcing Bars", "Modulus of Elasticity of Reinforcing Bars"}) {
        EXPECT_FALSE(Contains(lines, skipped)) << skipped;
    }
    EXPECT_TRUE(Contains(lines, "Note that the core is assumed to be filled with concrete."));
    EXPECT_FALSE(Contains(lines, "Reinforcing Bar Dimensions and Positions"));
}

// The pipe prints its stresses in ksi, where the shafts print psi. It has no concrete, so the
// capacity block holds two lines and no cracking load.
TEST(Concrete_Sections, SteelPipeReport) {
    // 24 x 0.5 pipe: Z = (24^3 - 23^3)/6 = 276.166667 in^3, Fy Z = 9942 in-kip,
    // EI = 29000 x 2549.36 = 73931247 kip-in^2; Pn = 36 x 36.913714 = 1328.894 kips.
    Stage stage(1);
    // Called for its effect on the record; no field has to be changed for the pipe, so the
    // returned reference is not used.
    Us_Section(4);
    stage.Run();
    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Steel Pipe Pile:",
        "---------------------------------------------",
        "",
        "Length of Section                                      =    40.000000 ft",
        "Outer Diameter of Pipe                                 =    24.000000 in",
        "Pipe Wall Thickness                                    =     0.500000 in",
        "Yield Stress of Pipe                                   =    36.000000 ksi",
        "Elastic Modulus                                        =       29000. ksi",
        "Cross-sectional Area                                   =    36.913714 sq. in.",
        "Moment of Inertia                                      =        2549. in^4",
        "Elastic Bending Stiffness                              =    73931247. kip-in^2",
        "Plastic Modulus, Z                                     =   276.166667in^3",
        "Plastic Moment Capacity = Fy Z                         =        9942.in-kip",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = Fy As                 =     1328.894 kips    ",
        "Nominal Axial Tensile Capacity                         =    -1328.894 kips    ",
    };
    EXPECT_EQ(Section_Report(stage.report), expected);
}

// The headings, the number formats and the number of blank lines differ from type to type: the
// length has six decimals for the round piles and four for the others. Each case therefore spells
// out its own block.
TEST(Concrete_Sections, PrestressedDimensionBlocks) {
    struct Case {
        int type;
        std::vector<std::string> lines;  // from the heading to the strand details
    } cases[] = {
        {5,
         {"Dimensions and Properties of Circular Prestressed Pile:",
          "-------------------------------------------------------", "",
          "Length of Section                                      =    40.000000 ft",
          "Diameter                                               =    24.000000 in", ""}},
        {6,
         {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
          "-------------------------------------------------------------------", "",
          "Length of Section                                      =    40.000000 ft",
          "Outside Diameter                                       =     24.000 in",
          "Inside Diameter                                        =     11.000 in", "", ""}},
        {7,
         {"Dimensions of Square Prestressed Pile Section:", "----------------------------------------------", "",
          "Length of Section                                      =    40.0000 ft",
          "Pile Width                                             =     24.000 in",
          "Corner Chamfer                                         =      1.000 in", "", ""}},
        {8,
         {"Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
          "------------------------------------------------------------------------------", "",
          "Length of Section                                      =    40.0000 ft",
          "Pile Width                                             =     24.000 in",
          "Corner Chamfer                                         =      1.000 in", "",
          "Inside Void Diameter                                   =     11.000 in", ""}},
        {9,
         {"Dimensions and Properties of Octagonal Prestressed Pile:",
          "--------------------------------------------------------", "",
          "Length of Section                                      =    40.0000 ft",
          "Pile Width                                             =     24.000 in", ""}},
        {10,
         {"Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
          "---------------------------------------------------------------------------------", "",
          "Length of Section                                      =    40.0000 ft",
          "Pile Width                                             =     24.000 in",
          "Inside Void Diameter                                   =     11.000 in", ""}},
    };
    for (const Case& c : cases) {
        Stage stage(1);
        Two_Strands(Us_Section(c.type));
        stage.Run();
        // Between leaves out the strand heading but keeps the blanks in front of it. The trailing
        // empty strings of a case are thus part of the check: one for type 5, two for type 6.
        EXPECT_EQ(Between(Section_Report(stage.report), c.lines.front(), "Prestressing Strand Details:"), c.lines)
            << c.type;
    }
}

// Follows the strand data of a US record into both the report and the working section, which have
// to agree on units and on which strand area is used.
TEST(Concrete_Sections, StrandDetailsUS) {
    // fpu = 270000 psi / 1000 = 270 ksi, F10.0. The autopositioned strands print the single strand area.
    Stage stage(1);
    Two_Strands(Us_Section(5));
    stage.Run();
    const std::vector<std::string> expected = {
        "Prestressing Strand Details:",
        "----------------------------",
        "",
        "Strand Type                                            =    PCI 270",
        "Yield Stress, fpu                                      =       270. ksi",
        "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
        "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
        "Number of Reinforcing Strands                          =          2",
        "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
        "Concrete Cover Thickness Over Strands                  =      2.000 in",
        "",
        "Prestressing Strand Geometry:",
        "-----------------------------",
        "",
        "Strand     Diameter       Area            X             Y",
        "  No.      in               sq. in        in            in",
        "------    ---------    ----------    ----------    ----------",
        "   1         0.500         0.153         1.000        -1.000",
        "   2         0.500         0.153         2.000        -2.000",
    };
    EXPECT_EQ(Between(Section_Report(stage.report), expected.front(), "no such line"), expected);
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // 270000 psi becomes 270 ksi, while the modulus on the next line is passed on as it stands in
    // the record.
    EXPECT_EQ(w.Steel_Yield_Stress, 270.0);
    EXPECT_EQ(w.Steel_Modulus, 28000.0);
    EXPECT_EQ(w.Bar_Count, 2);
    // The single strand area, although the record gives 0.2 for each strand: the autoposition flag
    // decides which of the two is used.
    EXPECT_EQ(w.Bar_Area[2], 0.153);
    // Prestressed sections take their capacities from the prestress block, in pounds.
    EXPECT_EQ(Pile_Section_Table.Section[1].Axial_Compression_Capacity, 1000.0 * w.Nominal_Compression_Capacity);
}

// Two parts: an SI pile with strands given one by one, then a run in US units for each of the
// other five grades to check the steel code and the text that goes with it.
TEST(Concrete_Sections, StrandDetailsSIAndTheLawLinesOfEachGrade) {
    // SI: fpu = 270000 x 6894.75729 / 1000 = 1861584.47 kPa, F10.0 without decimals; manual strands
    // print their own areas; areas F10.7, cover F10.5, rows F14.6.
    Stage stage(2);
    Pile_Section_Record& r = Us_Section(7);
    r.Section_Length = 12.0;
    r.Section_Diameter = 0.6;
    r.Corner_Chamfer = 0.0;
    r.Concrete_Strength = 41370.0;
    // Has to come before the lines that follow, which replace its inch values and the autoposition
    // flag. The strand strength it sets is kept: it stays in psi for an SI record.
    Two_Strands(r);
    r.b_Autoposition_Strands = false;
    // Zero shows which area goes where: the summary line prints 0.0000000 from this field, while
    // the table rows print 0.000099 from the area of each strand.
    r.Strand_Area = 0.0;
    r.Strand_Cover = 0.0;
    // 28000 ksi in kPa; in an SI record this modulus follows the unit system, though the strength
    // does not.
    r.Reinforcement_Elastic_Modulus = 193053204.0;
    for (int i = 1; i <= 2; ++i) {
        r.Bar_Diameter[i] = 0.0127;
        // Square inches to square metres: 0.153 x 0.00064516 = 0.0000987, printed with six
        // decimals as 0.000099.
        r.Bar_Area[i] = 0.153 * 0.00064516;
        r.Bar_X[i] = 0.2 * i;
        r.Bar_Y[i] = -0.2;
    }
    stage.Run();
    const std::vector<std::string> expected = {
        "Prestressing Strand Details:",
        "----------------------------",
        "",
        "Strand Type                                            =    PCI 270",
        "Yield Stress, fpu                                      =   1861584. kPa",
        "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
        "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
        "Number of Reinforcing Strands                          =          2",
        "Cross-sectional Area of Single Strand                  =  0.0000000 sq. m",
        "Concrete Cover Thickness Over Strands                  =    0.00000 m",
        "",
        "Prestressing Strand Geometry:",
        "-----------------------------",
        "",
        "Strand     Diameter       Area            X             Y",
        "  No.      m                sq. m         m             m",
        "------    ---------    ----------    ----------    ----------",
        "   1      0.012700      0.000099      0.200000     -0.200000",
        "   2      0.012700      0.000099      0.400000     -0.200000",
    };
    EXPECT_EQ(Between(Section_Report(stage.report), expected.front(), "no such line"), expected);

    // Grade 1 is left out because the strand tests before this use it. The first line of each case
    // is the strand type; the rest describe the stress-strain law, which grades 3 to 5 do not
    // print.
    struct Grade {
        int grade;
        int steel;
        std::vector<std::string> lines;  // type, then the law lines
    } grades[] = {
        {0,
         Steel_PCI_250_Strand,
         {"Strand Type                                            =    PCI 250",
          "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
          "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"}},
        {2,
         Steel_Grade_300_Strand,
         {"Strand Type                                            =    PCI 300",
          "Stress-strain curve defined using grade 300 equation",
          "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"}},
        {3, Steel_Smooth_145_Bars, {"Strand Type                                            = Smooth 145 ksi bars"}},
        {4, Steel_Smooth_160_Bars, {"Strand Type                                            = Smooth 160 ksi bars"}},
        {5,
         Steel_Deformed_Bars,
         {"Strand Type                                            = Deformed bars (150-160 ksi)"}},
    };
    for (const Grade& g : grades) {
        // A new stage in US units, separate from the SI one above, whose report has been compared
        // by now.
        Stage one(1);
        Pile_Section_Record& p = Us_Section(9);
        Two_Strands(p);
        p.i_Strand_Grade = g.grade;
        // The size code is taken from the first entry of the list and is expected to reach the
        // working section for every grade in the table, also for those that are bars.
        p.i_Strand_Sizes[1] = 4;
        one.Run();
        EXPECT_EQ(Section_Slice_Arrays.Strand_Size_Code, 4) << g.grade;
        EXPECT_EQ(Section_Slice_Arrays.Steel_Model_Code, g.steel) << g.grade;
        const std::vector<std::string> lines = Section_Report(one.report);
        for (const std::string& l : g.lines) EXPECT_TRUE(Contains(lines, l)) << g.grade << ": " << l;
        // Grades with only a type line must not print the law of another grade either, so the
        // absence of the heading line is checked.
        if (g.lines.size() == 1) {
            EXPECT_FALSE(Contains(lines, "Stress-strain curve defined using")) << g.grade;
        }
    }
}

// The US path divides stresses by 1000; here nothing may be scaled, so the comparisons are exact.
TEST(Concrete_Sections, SiStressesAreKept) {
    // SI records hold kPa: copied unchanged; the psi-marked lines print kPa.
    Stage stage(2);
    Pile_Section_Record& r = Us_Section(1);
    r.Section_Length = 12.0;
    r.Section_Diameter = 0.6;
    r.Concrete_Strength = 27600.0;
    r.Rebar_Yield_Stress = 414000.0;
    r.Reinforcement_Elastic_Modulus = 2.0e8;
    // Diameter, cover and outline are given in metres together: the circle has R = 0.3 - 0.075 -
    // 0.0125 = 0.2125 m, which leaves room for the six bars.
    r.Rebar_Diameter = 0.025;
    r.Rebar_Area = 0.000491;
    r.Rebar_Cover = 0.075;
    r.Max_Aggregate_Size = 0.019;
    Bar_Circle(r, 6, 1);
    stage.Run();
    EXPECT_EQ(Section_Slice_Arrays.Concrete_Strength, 27600.0);
    EXPECT_EQ(Section_Slice_Arrays.Steel_Yield_Stress, 414000.0);
    const std::vector<std::string> lines = Section_Report(stage.report);
    EXPECT_TRUE(Contains(lines, "Length of Section                                      =    12.000000 m"));
    EXPECT_TRUE(Contains(lines, "Yield Stress of Reinforcing Bars                       =      414000. kPa"));
    // Checks the label up to the equals sign only; the value is covered by the comparison of the
    // record with the working section at the end.
    EXPECT_TRUE(Contains(lines, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    ="));
    // The unit label is padded with blanks to a fixed width, so the spaces are part of the text
    // searched for.
    EXPECT_TRUE(Contains(lines, " kN      "));
    // The record holds kN, unscaled.
    EXPECT_NEAR(r.Axial_Compression_Capacity, Section_Slice_Arrays.Nominal_Compression_Capacity, 0.0);
}

}  // namespace
