// The sliced model of every concrete and steel section type as the driver sets it up: the material
// areas of the 100 slices add up to the section's areas by closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "model/section_codes.h"
#include "section/initialize_section.h"
#include "testkit/section_setup.h"

namespace {

using namespace section_test;

double A(double d) { return kPi * d * d / 4.0; }
double Sum(const double* a) { return std::accumulate(a + 1, a + kMaxSlices + 1, 0.0); }

// A US record of type `type` with a 24-inch outline: two bars or strands of 0.153 sq. in. at
// (1, -1) and (2, -2), casing 0.5, core 10 x 0.375 filled, void 11, chamfer `chamfer`.
Pile_Section_Record& Record(int type, double chamfer) {
    Pile_Section_Record& r = Us_Concrete_Outline(type);
    r.Section_Width = 24.0;
    r.Corner_Chamfer = chamfer;
    r.Concrete_Strength = 6000.0;
    const bool prestressed = type >= Type_Round_Prestressed;
    if (prestressed) {
        r.i_Strand_Grade = 1;
        r.i_Number_of_Strands = 2;
        r.Strand_Area = 0.153;
        r.b_Autoposition_Strands = true;
        r.Strand_Ultimate_Strength = 270000.0;
        r.Reinforcement_Elastic_Modulus = 28500.0;
    } else if (type != Type_Steel_Pipe) {
        r.i_Number_of_Bars = 2;
    }
    for (int i = 1; i <= 2; ++i) {
        r.i_Bar_Size[i] = 3;
        r.Bar_Diameter[i] = 0.44;
        r.Bar_Area[i] = 0.153;
        r.Bar_X[i] = i;
        r.Bar_Y[i] = -i;
    }
    return r;
}

struct Sliced_Case {
    int type;
    double chamfer;
    double concrete, steel, casing, core, fill;
    const char* what;
};

TEST(Sliced_Sections, AreasOfEveryTypeAsTheDriverSetsThemUp) {
    const double bars = 0.306;
    const double casing = A(24.0) - A(23.0);
    const double octagon_c = 24.0 * (0.5 - 0.2071);
    const double octagon = 576.0 - 2.0 * octagon_c * octagon_c;
    const Sliced_Case cases[] = {
        {Type_Rectangular_Concrete, 0.0, 576.0 - bars, bars, 0.0, 0.0, 0.0, "rectangle 24 x 24"},
        {Type_Drilled_Shaft, 0.0, A(24.0) - bars, bars, 0.0, 0.0, 0.0, "drilled shaft"},
        {Type_Cased_Shaft, 0.0, A(23.0) - bars, bars, casing, 0.0, 0.0, "concrete inside the casing"},
        {Type_Cased_Shaft_With_Core, 0.0, A(23.0) - A(10.0) - bars, bars, casing, A(10.0) - A(9.25), A(9.25),
         "filled core: the wall ring and the fill"},
        {Type_Steel_Pipe, 0.0, 0.0, 0.0, casing, 0.0, 0.0, "pipe wall only"},
        {Type_Round_Prestressed, 0.0, A(24.0) - bars, bars, 0.0, 0.0, 0.0, "round prestressed"},
        {Type_Round_Prestressed_Void, 0.0, A(24.0) - A(11.0) - bars, bars, 0.0, A(11.0), 0.0, "void keeps its area"},
        {Type_Square_Prestressed, 0.0, 576.0 - bars, bars, 0.0, 0.0, 0.0, "square without chamfer"},
        {Type_Square_Prestressed, 1.0, 574.0 - bars, bars, 0.0, 0.0, 0.0, "square with chamfer 1"},
        {Type_Square_Prestressed_Void, 1.0, 574.0 - A(11.0) - bars, bars, 0.0, A(11.0), 0.0, "chamfered with void"},
        {Type_Square_Prestressed_Void, 0.0, 576.0 - A(11.0) - bars, bars, 0.0, A(11.0), 0.0, "square with void"},
        {Type_Octagonal_Prestressed, 0.0, octagon - bars, bars, 0.0, 0.0, 0.0, "octagon"},
        {Type_Octagonal_Prestressed_Void, 0.0, octagon - A(11.0) - bars, bars, 0.0, A(11.0), 0.0, "octagon with void"},
    };
    for (const Sliced_Case& c : cases) {
        Section_Stage stage(1, 3);
        Set_Unit_Labels(1);
        stage.Thrusts({0.0});
        Record(c.type, c.chamfer);
        stage.Run();
        // Rebuild the sliced model from what the driver left in the working section.
        Error_Word = 0;
        Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
        w.Prestress_Report_Written = true;  // the run's files are closed
        Initialize_EI_Vars(0.0, w.Concrete_Model_Code);
        ASSERT_EQ(Error_Word, 0) << c.what;
        EXPECT_NEAR(w.Working_Depth, 24.0, 1e-12) << c.what;
        EXPECT_NEAR(Sum(w.Concrete_Slice_Area), c.concrete, 1e-9) << c.what;
        EXPECT_NEAR(Sum(w.Steel_Slice_Area), c.steel, 1e-12) << c.what;
        EXPECT_NEAR(Sum(w.Casing_Slice_Area), c.casing, 1e-9) << c.what;
        EXPECT_NEAR(Sum(w.Core_Slice_Area), c.core, 1e-9) << c.what;
        EXPECT_NEAR(Sum(w.Core_Concrete_Slice_Area), c.fill, 1e-9) << c.what;
    }
}

}  // namespace
