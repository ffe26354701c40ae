// Plane geometry of the working section: circle segments, polygon clipping, extents, rotation and
// the slice search.
#include <gtest/gtest.h>

#include <cmath>

#include "section/geometry.h"
#include "tests/section/working_section_fixture.h"

namespace {

using namespace working_section_test;

struct Segment_Case {
    double d, h, area;
    const char* why;
};
// Closed form: a segment of depth h of a circle of radius R has area R^2 acos((R - h)/R) - (R - h) sqrt(2Rh - h^2).
const Segment_Case kSegments[] = {
    {10.0, 0.0, 0.0, "line at the top: nothing above it"},
    {10.0, -3.0, 0.0, "line above the circle"},
    {10.0, 10.0, kPi * 25.0, "line at the bottom: the whole circle"},
    {10.0, 14.0, kPi * 25.0, "line below the circle"},
    {10.0, 5.0, kPi * 25.0 / 2.0, "line through the centre: half the circle"},
    {2.0, 0.5, kPi / 3.0 - 0.5 * std::sqrt(0.75), "R = 1, h = 0.5: acos(0.5) - 0.5 sqrt(0.75)"},
    {2.0, 1.5, kPi - (kPi / 3.0 - 0.5 * std::sqrt(0.75)), "the complement of the case above"},
    {10.0, 10.0 + 1e-13, kPi * 25.0, "b a rounding past -1 is clamped"},
    {0.0, 1.0, 0.0, "a circle without size has no area"},
};

TEST(Circle_Segment, AreaAboveALineByClosedForm) {
    for (const Segment_Case& c : kSegments)
        EXPECT_NEAR(Circle_Segment_Area(c.d, c.h), c.area, 1e-12 * (1 + c.area)) << c.why;
}

struct Clip_Case {
    double y0, area;
    const char* why;
};

class Polygon_Clip : public Working_Section {};

TEST_F(Polygon_Clip, SquareOfSide4BelowALine) {
    // Square of side 4 centred at the origin, counter-clockwise.
    Point_List x = {0, -2, 2, 2, -2}, y = {0, -2, -2, 2, 2};
    const Clip_Case cases[] = {
        {0.0, 8.0, "line through the centre: w^2/2"},
        {2.0, 16.0, "line at the top: w^2"},
        {5.0, 16.0, "line above the top"},
        {-2.0, 0.0, "line along the bottom edge"},
        {-7.0, 0.0, "line below the bottom"},
        {1.0, 12.0, "3/4 of the height"},
    };
    for (const Clip_Case& c : cases) EXPECT_NEAR(Polygon_Area_Below_Y(x, y, 4, c.y0), c.area, 1e-12) << c.why;
    EXPECT_NEAR(Polygon_Area_Between_Y(x, y, 4, -1.0, 1.5), 4.0 * 2.5, 1e-12);
}

TEST_F(Polygon_Clip, OctagonThroughItsVerticalSidesAndVertices) {
    // Width 10, chamfer 3: vertices at x or y = +-5 and +-2; area w^2 - 2c^2 = 82.
    Chamfered_Square(Shape_Polygon, 10.0, 3.0);
    Point_List& x = w.Polygon_X;
    Point_List& y = w.Polygon_Y;
    EXPECT_NEAR(Polygon_Area_Below_Y(x, y, 8, 0.0), 41.0, 1e-12);
    // The crossing points of y = 0 lie on the vertical sides x = +-5.
    bool left = false, right = false;
    for (int i = 1; i <= w.Clip_Count; ++i) {
        if (w.Clip_Y[i] == 0.0 && w.Clip_X[i] == 5.0) right = true;
        if (w.Clip_Y[i] == 0.0 && w.Clip_X[i] == -5.0) left = true;
    }
    EXPECT_TRUE(left && right);
    // Through the vertices at y = -2: the bottom trapezoid, (10 + 4) / 2 * 3 = 21; each vertex once.
    EXPECT_NEAR(Polygon_Area_Below_Y(x, y, 8, -2.0), 21.0, 1e-12);
    for (int i = 1; i <= w.Clip_Count; ++i)
        for (int j = i + 1; j <= w.Clip_Count; ++j)
            EXPECT_FALSE(w.Clip_X[i] == w.Clip_X[j] && w.Clip_Y[i] == w.Clip_Y[j]) << i << " " << j;
    EXPECT_NEAR(Polygon_Area_Below_Y(x, y, 8, 5.0), 82.0, 1e-12);
}

TEST_F(Polygon_Clip, RangeAndRotation) {
    Point_List x = {0, 1, 3, -2}, y = {0, -4, 2, 7};
    double lo = 0, hi = 0;
    Polygon_Y_Range(y, 3, lo, hi);
    EXPECT_EQ(lo, -4.0);
    EXPECT_EQ(hi, 7.0);
    Polygon_Y_Range(y, 1, lo, hi);
    EXPECT_EQ(lo, -4.0);
    EXPECT_EQ(hi, -4.0);

    // A quarter turn maps (x, y) to (-y, x); the destination is cleared beyond the n points.
    const double a = kPi / 2.0;
    w.Rotation_11 = std::cos(a);
    w.Rotation_21 = std::sin(a);
    w.Rotation_12 = -std::sin(a);
    w.Rotation_22 = std::cos(a);
    Point_List xo, yo;
    xo[3] = yo[3] = 99.0;
    Rotate_Polygon(x, y, xo, yo, 2);
    EXPECT_NEAR(xo[1], 4.0, 1e-12);
    EXPECT_NEAR(yo[1], 1.0, 1e-12);
    EXPECT_NEAR(xo[2], -2.0, 1e-12);
    EXPECT_NEAR(yo[2], 3.0, 1e-12);
    EXPECT_EQ(xo[3], 0.0);
    EXPECT_EQ(yo[3], 0.0);

    // Angle 0 leaves every point as it is.
    w.Rotation_11 = w.Rotation_22 = 1.0;
    w.Rotation_12 = w.Rotation_21 = 0.0;
    Rotate_Polygon(x, y, xo, yo, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(xo[i], x[i]);
        EXPECT_EQ(yo[i], y[i]);
    }
}

TEST_F(Polygon_Clip, SliceSearch) {
    // Boundaries 10 - 0.2 i: slice i holds boundary(i) < y <= boundary(i - 1).
    for (int i = 0; i <= 100; ++i) w.Slice_Boundary[i] = 10.0 - 0.2 * i;
    struct {
        double y;
        int slice;
    } cases[] = {
        {10.0, 1},   {9.9, 1},    {10.0 - 0.2 * 36 - 0.1, 37}, {10.0 - 0.2 * 37, 38}, {-9.95, 100}, {-10.0, 100},
        {12.0, 100}, {-12.0, 100}};
    for (const auto& c : cases) EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << c.y;
}

}  // namespace
