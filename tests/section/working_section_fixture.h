// A working section filled directly, as the section driver leaves it, for the tests of the sliced
// model (geometry, slicing, concrete parameters, material laws, section forces, prestress block).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/section_codes.h"
#include "section/initialize_section.h"
#include "testkit/run_support.h"

namespace working_section_test {

constexpr double kPi = 3.141592653589793;
constexpr double kKpaPerKsiByHand = 6894.757291;

inline double Circle_Area(double d) { return kPi * d * d / 4.0; }

// Adds elements 1 to kMaxSlices, because the slice arrays count from 1. Element 0 is skipped, but
// entries past Slice_Count are included, so anything left there enters the total.
inline double Sum(const double* a) { return std::accumulate(a + 1, a + kMaxSlices + 1, 0.0); }

struct Working_Section : ::testing::Test {
    // Refers to the global block, not a copy, so what a test sets here is what the section
    // routines see.
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    varno_test::Output_Files files;

    void SetUp() override {
        // Must come first: the values set below would otherwise be reset.
        Reset_All_Blocks();
        varno_test::Set_Run_Codes();
        Run_State.Current_Section = 1;
        Pile_Section_Table.i_Number_of_Sections = 1;
        w.Slice_Count = 100;
        w.Slice_Count_Real = 100.0;
        w.Pi = kPi;
        w.Unit_System = 1;
        w.Concrete_Model_Code = Concrete_Plain;
        w.Core_Concrete_Model_Code = Concrete_None;
        w.Steel_Model_Code = Steel_Mild_Bars;
        ASSERT_TRUE(files.Open());
    }
    void TearDown() override {
        // Report() may already have closed the files during the test.
        if (varno_test::Output_Files_Open()) files.Close();
    }
    // Closes the output before handing over the lines, so call it after the code under test has
    // finished writing. The reference lives only as long as the fixture.
    std::vector<std::string>& Report() {
        files.Close();
        return files.report;
    }

    void Concrete(double fc) { w.Concrete_Strength = fc; }
    void Rectangle(double depth, double width) {
        w.Section_Shape_Code = Shape_Rectangle;
        w.Section_Depth_D1 = depth;
        w.Section_Width_W1 = width;
    }
    void Circle(int shape, double d) {
        w.Section_Shape_Code = shape;
        w.Section_Depth_D1 = d;
    }
    // Outline of a square of width b with chamfer c, counter-clockwise from the bottom right.
    void Chamfered_Square(int shape, double b, double c) {
        w.Section_Shape_Code = shape;
        w.Section_Depth_D1 = w.Section_Width_W1 = b;
        const double h = b / 2.0;
        // With b = 20 and c = 2, h is 10 and the outline starts (8, -10), (10, -8), (10, 8). The
        // first point is not repeated at the end.
        const double x[] = {h - c, h, h, h - c, -h + c, -h, -h, -h + c};
        const double y[] = {-h, -h + c, h - c, h, h, h - c, -h + c, -h};
        w.Polygon_Count = 8;
        for (int i = 1; i <= 8; ++i) {
            w.Polygon_X[i] = x[i - 1];
            w.Polygon_Y[i] = y[i - 1];
        }
    }
    void Void(double d, double wall = 0.0) {
        w.Void_Count = 1;
        w.Void_Diameter = d;
        w.Core_Wall_Thickness = wall;
    }
    int Bar(double x, double y, double d, double area) {
        // Incremented before use, so the first bar gets index 1.
        const int b = ++w.Bar_Count;
        w.Bar_X[b] = x;
        w.Bar_Y[b] = y;
        w.Bar_Diameter[b] = d;
        w.Bar_Area[b] = area;
        return b;
    }
    // Reads the concrete model code when called, so set the model, shape and bars before it.
    void Init(double angle = 0.0) { Initialize_EI_Vars(angle, w.Concrete_Model_Code); }
};

}  // namespace working_section_test
