// Slicing of the working section through its initialisation: outlines, bars, casing, voids and
// cores into 100 slices.
#include <gtest/gtest.h>

#include <cmath>

#include "section/geometry.h"
#include "tests/section/working_section_fixture.h"

namespace {

using namespace working_section_test;

class Slicing : public Working_Section {};

TEST_F(Slicing, RectangleSlicesUniformFromTheCompressionEdge) {
    Concrete(4.0);
    Rectangle(20.0, 10.0);
    Init();
    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(w.Working_Depth, 20.0);
    EXPECT_EQ(w.Y_Max, 10.0);
    EXPECT_DOUBLE_EQ(w.Slice_Thickness, 0.2);
    for (int i = 0; i <= 100; ++i) EXPECT_NEAR(w.Slice_Boundary[i], 10.0 - 0.2 * i, 1e-12) << i;
    for (int i = 1; i <= 100; ++i) EXPECT_DOUBLE_EQ(w.Concrete_Slice_Area[i], 2.0) << i;  // D W / 100
    // Centres (i - 1/2) D / 100: slice 1 at D/200, slice 100 at 199 D/200.
    EXPECT_DOUBLE_EQ(w.Slice_Centre_Depth[1], 0.1);
    EXPECT_DOUBLE_EQ(w.Slice_Centre_Depth[100], 19.9);
}

TEST_F(Slicing, QuarterTurnSlicesTheWidth) {
    Concrete(4.0);
    Rectangle(20.0, 10.0);
    Init(kPi / 2.0);
    EXPECT_NEAR(w.Working_Depth, 10.0, 1e-12);
    EXPECT_NEAR(w.Y_Max, 5.0, 1e-12);
    EXPECT_NEAR(w.Slice_Boundary[100], -5.0, 1e-12);
}

TEST_F(Slicing, SolidCircleSumsAndIsSymmetric) {
    Concrete(4.0);
    Circle(Shape_Circle, 36.0);
    Init();
    EXPECT_NEAR(Sum(w.Concrete_Slice_Area), Circle_Area(36.0), 1e-9);
    for (int i = 1; i <= 50; ++i) EXPECT_NEAR(w.Concrete_Slice_Area[i], w.Concrete_Slice_Area[101 - i], 1e-9) << i;
    // Slice 1: the segment of depth 0.36 of a circle of radius 18 (closed form).
    const double r = 18.0, h = 0.36;
    EXPECT_NEAR(w.Concrete_Slice_Area[1], r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h),
                1e-9);
}

struct Polygon_Case {
    double width, chamfer;
    int shape;
};

TEST_F(Slicing, PolygonStripsSumToTheOutlineArea) {
    // Octagon: w/2 - c = 0.2071 w; chamfered square: c as given. Area w^2 - 2c^2.
    const Polygon_Case cases[] = {
        {24.0, 24.0 * (0.5 - 0.2071), Shape_Polygon}, {24.0, 2.0, Shape_Polygon}, {0.6, 0.05, Shape_Polygon}};
    for (const Polygon_Case& c : cases) {
        Chamfered_Square(c.shape, c.width, c.chamfer);
        Concrete(6.0);
        Init();
        ASSERT_EQ(Error_Word, 0);
        EXPECT_NEAR(w.Working_Depth, c.width, 1e-12);  // flat to flat
        const double area = c.width * c.width - 2.0 * c.chamfer * c.chamfer;
        EXPECT_NEAR(Sum(w.Concrete_Slice_Area), area, 1e-9 * area) << c.width << " " << c.chamfer;
        for (int i = 1; i <= 50; ++i)
            EXPECT_NEAR(w.Concrete_Slice_Area[i], w.Concrete_Slice_Area[101 - i], 1e-9 * area) << i;
        // The first slice of thickness t: the trapezoid (w - 2c + 2t... ) with the chamfer's slope 1.
        const double t = c.width / 100.0;
        const double top = c.width - 2.0 * c.chamfer;
        const double first = t < c.chamfer ? (top + t) * t : c.width * t - c.chamfer * c.chamfer;
        EXPECT_NEAR(w.Concrete_Slice_Area[1], first, 1e-9 * area);
    }
}

TEST_F(Slicing, BarsLandInTheirSlices) {
    // Rectangle 24 x 12: boundaries 12 - 0.24 i. A bar of 0.79 sq. in. centred at Y = 9 is sliced as
    // the circle of its area, de = sqrt(4 A / pi) = 1.00293, about its centre: from 9.50146 (slice
    // 11, 9.36 < y <= 9.6) to 8.49854 (slice 15, 8.4 < y <= 8.64).
    Concrete(4.0);
    Rectangle(24.0, 12.0);
    Bar(3.0, 9.0, 1.0, 0.79);
    // A bar inside slice 50 (boundaries 0.24 and 0): centre 0.12, diameter 0.2.
    Bar(-3.0, 0.12, 0.2, 0.03);
    Init();
    for (int i = 1; i <= 100; ++i) {
        const bool holds_bar = (i >= 11 && i <= 15) || i == 50;
        EXPECT_EQ(w.Steel_Slice_Area[i] > 0.0, holds_bar) << i;
        EXPECT_NEAR(w.Concrete_Slice_Area[i], 24.0 * 12.0 / 100.0 - w.Steel_Slice_Area[i], 1e-12);
    }
    EXPECT_DOUBLE_EQ(w.Steel_Slice_Area[50], 0.03);  // whole area in one slice
    EXPECT_NEAR(w.Steel_Slice_Area[11] + w.Steel_Slice_Area[12] + w.Steel_Slice_Area[13] + w.Steel_Slice_Area[14] +
                    w.Steel_Slice_Area[15],
                0.79, 1e-12);
    // Slice 11 holds the part of the equivalent circle above 9.36, from its top 9 + de / 2.
    const double de = std::sqrt(4 * 0.79 / kPi);
    EXPECT_NEAR(w.Steel_Slice_Area[11], Circle_Segment_Area(de, 9.0 + de / 2.0 - 9.36), 1e-12);
    EXPECT_NEAR(Sum(w.Concrete_Slice_Area), 288.0 - 0.82, 1e-9);
}

TEST_F(Slicing, BarOnABoundaryIsSplitInHalves) {
    // Centre on boundary 25 (Y = 6): the circle of the bar's area lies about the bar's centre, half
    // above and half below, whether or not the area fills the nominal circle.
    struct Case {
        double d, area;
        const char* why;
    } cases[] = {
        {1.0, Circle_Area(1.0), "area of the nominal circle"},
        {0.5, 0.153, "0.5 in strand, 0.153 sq. in. (equivalent diameter 0.441 in)"},
        {1.0, 1.0, "1.128 in circle of area in a 1 in nominal bar"},
    };
    Concrete(4.0);
    Rectangle(24.0, 12.0);
    for (const Case& c : cases) {
        w.Bar_Count = 0;
        Bar(0.0, 6.0, c.d, c.area);
        Init();
        double above = 0.0, below = 0.0;
        for (int i = 1; i <= 25; ++i) above += w.Steel_Slice_Area[i];
        for (int i = 26; i <= 100; ++i) below += w.Steel_Slice_Area[i];
        EXPECT_NEAR(above, c.area / 2.0, 1e-12) << c.why;
        EXPECT_NEAR(below, c.area / 2.0, 1e-12) << c.why;
        // The steel's first moment about the bar's centre vanishes: the slices mirror about it.
        double moment = 0.0;
        for (int i = 1; i <= 100; ++i) moment += w.Steel_Slice_Area[i] * ((12.0 - w.Slice_Centre_Depth[i]) - 6.0);
        EXPECT_NEAR(moment, 0.0, 1e-12) << c.why;
    }
}

TEST_F(Slicing, BarsOutsideTheOutlineStayInTheEdgeSlices) {
    Concrete(4.0);
    Rectangle(24.0, 12.0);
    Bar(0.0, 12.0, 1.0, 0.79);   // half above the compression edge
    Bar(0.0, 20.0, 1.0, 0.60);   // wholly above
    Bar(0.0, -30.0, 1.0, 0.44);  // wholly below
    Init();
    EXPECT_NEAR(Sum(w.Steel_Slice_Area), 0.79 + 0.60 + 0.44, 1e-12);
    EXPECT_NEAR(w.Steel_Slice_Area[1] + w.Steel_Slice_Area[2] + w.Steel_Slice_Area[3], 0.79 + 0.60, 1e-12);
    EXPECT_NEAR(w.Steel_Slice_Area[100], 0.44, 1e-12);
}

TEST_F(Slicing, CasingWallAndTheConcreteInside) {
    Concrete(4.0);
    Circle(Shape_Cased_Circle, 36.0);
    w.Casing_Wall_Thickness = 0.5;
    Init();
    EXPECT_NEAR(Sum(w.Casing_Slice_Area), Circle_Area(36.0) - Circle_Area(35.0), 1e-9);
    EXPECT_NEAR(Sum(w.Concrete_Slice_Area), Circle_Area(35.0), 1e-9);
    for (int i = 1; i <= 50; ++i) EXPECT_NEAR(w.Casing_Slice_Area[i], w.Casing_Slice_Area[101 - i], 1e-9) << i;

    // Without a wall: no casing, the full concrete circle.
    w.Casing_Wall_Thickness = 0.0;
    Init();
    EXPECT_EQ(Sum(w.Casing_Slice_Area), 0.0);
    EXPECT_NEAR(Sum(w.Concrete_Slice_Area), Circle_Area(36.0), 1e-9);
}

TEST_F(Slicing, SteelPipeHasOnlyItsWall) {
    w.Concrete_Model_Code = Concrete_None;
    w.Steel_Model_Code = Steel_Structural_Pipe;
    Circle(Shape_Steel_Pipe, 24.0);
    w.Casing_Wall_Thickness = 0.5;
    Init();
    ASSERT_EQ(Error_Word, 0);
    EXPECT_NEAR(Sum(w.Casing_Slice_Area), Circle_Area(24.0) - Circle_Area(23.0), 1e-9);
    EXPECT_EQ(Sum(w.Concrete_Slice_Area), 0.0);
    EXPECT_EQ(w.Concrete_Modulus, 0.0);
}

TEST_F(Slicing, VoidOfAPrestressedPile) {
    // Diameter 36, void 12: boundaries 18 - 0.36 i; the void spans 6 (slice 34) to -6 (slice 67).
    Concrete(6.0);
    w.Steel_Model_Code = Steel_PCI_270_Strand;
    w.Steel_Modulus = 28500.0;
    Circle(Shape_Circle_With_Void, 36.0);
    Void(12.0);
    Bar(0.0, 14.0, 0.5, 0.153);
    w.Prestress_Force = 20000.0;
    Init();
    ASSERT_EQ(Error_Word, 0);
    EXPECT_NEAR(Sum(w.Concrete_Slice_Area), Circle_Area(36.0) - Circle_Area(12.0) - 0.153, 1e-9);
    EXPECT_NEAR(Sum(w.Core_Slice_Area), Circle_Area(12.0), 1e-9);
    EXPECT_EQ(Sum(w.Core_Concrete_Slice_Area), 0.0);
    EXPECT_EQ(w.Core_First_Slice, 34);
    EXPECT_EQ(w.Core_Last_Slice, 67);
}

struct Core_Case {
    bool filled;
    double wall;
    double fill_area, core_area, concrete_area;
};

TEST_F(Slicing, CasedShaftWithFilledAndVoidCores) {
    // Casing 48 x 0.5, core 12 x 0.5, no bars; the outer concrete loses the core's whole outer circle.
    const double ring = Circle_Area(12.0) - Circle_Area(11.0);
    const double concrete = Circle_Area(47.0) - Circle_Area(12.0);
    const Core_Case cases[] = {
        {true, 0.5, Circle_Area(11.0), ring, concrete},
        {false, 0.5, 0.0, ring, concrete},
    };
    for (const Core_Case& c : cases) {
        Concrete(5.0);
        Circle(Shape_Casing_With_Core, 48.0);
        w.Core_Concrete_Model_Code = Concrete_Plain;
        w.Casing_Wall_Thickness = 0.5;
        Void(12.0, c.wall);
        w.b_Core_Filled = c.filled;
        Init();
        ASSERT_EQ(Error_Word, 0);
        EXPECT_NEAR(Sum(w.Core_Concrete_Slice_Area), c.fill_area, 1e-9) << c.filled;
        EXPECT_NEAR(Sum(w.Core_Slice_Area), c.core_area, 1e-9) << c.filled;
        EXPECT_NEAR(Sum(w.Concrete_Slice_Area), c.concrete_area, 1e-9) << c.filled;
        EXPECT_NEAR(Sum(w.Casing_Slice_Area), Circle_Area(48.0) - Circle_Area(47.0), 1e-9);
    }
}

TEST_F(Slicing, OutlinesWithAVoid) {
    // Square 24 (codes 2 and 11 with chamfer 2) and octagon 24 with a void of 10: outline minus pi 25.
    struct Case {
        int shape;
        double chamfer;
    } cases[] = {{Shape_Square_With_Void, 0.0},
                 {Shape_Polygon_With_Void, 2.0},
                 {Shape_Polygon_With_Void, 24.0 * (0.5 - 0.2071)}};
    for (const Case& c : cases) {
        Concrete(6.0);
        if (c.shape == Shape_Square_With_Void) {
            Rectangle(24.0, 24.0);
            w.Section_Shape_Code = c.shape;
        } else {
            Chamfered_Square(c.shape, 24.0, c.chamfer);
        }
        Void(10.0);
        Init();
        ASSERT_EQ(Error_Word, 0);
        const double outline = 576.0 - 2.0 * c.chamfer * c.chamfer;
        EXPECT_NEAR(Sum(w.Concrete_Slice_Area), outline - Circle_Area(10.0), 1e-9) << c.shape << " " << c.chamfer;
        EXPECT_NEAR(Sum(w.Core_Slice_Area), Circle_Area(10.0), 1e-9);
        for (int i = 1; i <= 50; ++i) EXPECT_NEAR(w.Concrete_Slice_Area[i], w.Concrete_Slice_Area[101 - i], 1e-9) << i;
    }
}

TEST_F(Slicing, MoreBarsThanTheArraysHoldEndTheRun) {
    Concrete(4.0);
    Rectangle(24.0, 12.0);
    w.Bar_Count = kMaxBars + 1;
    Init();
    EXPECT_EQ(Error_Word, 999);
    bool found = false;
    for (const std::string& line : Report())
        found = found ||
                line == "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)";
    EXPECT_TRUE(found);
}

}  // namespace
