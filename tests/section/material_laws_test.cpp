// Concrete parameters and the stress-strain laws of every material, on every branch and at the
// joints, against values worked by hand from the published formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "section/concrete.h"
#include "section/material_laws.h"
#include "tests/section/working_section_fixture.h"

namespace {

using namespace working_section_test;

class Concrete_Parameters : public Working_Section {};

TEST_F(Concrete_Parameters, WorkedValuesForFourKsi) {
    // f'c = 4 ksi: s = sqrt(4000) = 63.2456, Ec = 57 s, e0 = 1.7 f'c / Ec.
    const double s = std::sqrt(4000.0);
    struct {
        int steel_model;
        double ft, ecr;
    } cases[] = {
        {Steel_Mild_Bars, -0.474342, -0.000115370},        // 7.5 sqrt(f'c psi)
        {Steel_PCI_270_Strand, -0.252982, -0.0000606233},  // 4 sqrt(f'c psi)
    };
    for (const auto& c : cases) {
        w.Steel_Model_Code = c.steel_model;
        Concrete(4.0);
        w.Steel_Yield_Stress = 60.0;
        Compute_Concrete_Parameters(Concrete_Plain);
        EXPECT_NEAR(w.Concrete_Modulus, 57.0 * s, 1e-9);
        EXPECT_NEAR(w.Concrete_Tensile_Strength, c.ft, 1e-6);
        EXPECT_NEAR(w.Concrete_Peak_Strain, 0.00188627, 1e-8);
        EXPECT_NEAR(w.Concrete_Cracking_Strain, c.ecr, 1e-9);
        EXPECT_NEAR(w.Steel_Stress_Mark_Limit, 36.0, 1e-12);
    }
}

TEST_F(Concrete_Parameters, SIGivesTheSameStrainsAndConvertedStresses) {
    Concrete(4.0);
    w.Steel_Yield_Stress = 60.0;
    Compute_Concrete_Parameters(Concrete_Plain);
    const Section_Slice_Arrays_Block us = w;

    w.Unit_System = 2;
    Concrete(4.0 * kKpaPerKsiByHand);
    w.Steel_Yield_Stress = 60.0 * kKpaPerKsiByHand;
    Compute_Concrete_Parameters(Concrete_Plain);
    EXPECT_NEAR(w.Concrete_Modulus, us.Concrete_Modulus * kKpaPerKsiByHand, 1e-9 * w.Concrete_Modulus);
    EXPECT_NEAR(w.Concrete_Tensile_Strength, us.Concrete_Tensile_Strength * kKpaPerKsiByHand, 1e-9);
    EXPECT_NEAR(w.Steel_Stress_Mark_Limit, 36.0 * kKpaPerKsiByHand, 1e-9);
    EXPECT_NEAR(w.Concrete_Peak_Strain, us.Concrete_Peak_Strain, 1e-15);
    EXPECT_NEAR(w.Concrete_Cracking_Strain, us.Concrete_Cracking_Strain, 1e-15);
    EXPECT_EQ(w.Concrete_Strength, 4.0 * kKpaPerKsiByHand);  // the section keeps its kPa
}

TEST_F(Concrete_Parameters, NoConcreteHasNoModulus) {
    Concrete(4.0);
    w.Concrete_Modulus = 123.0;
    Compute_Concrete_Parameters(Concrete_None);
    EXPECT_EQ(w.Concrete_Modulus, 0.0);
}

class Concrete_Law : public Working_Section {
protected:
    void SetUp() override {
        Working_Section::SetUp();
        // f'c = 4 ksi, e0 = 0.002, ft = -0.474342 (7.5 sqrt(4000) psi).
        Concrete(4.0);
        w.Concrete_Peak_Strain = 0.002;
        w.Concrete_Tensile_Strength = -0.474342;
    }
};

struct Law_Case {
    double eps, e0, stress;
    const char* why;
};

TEST_F(Concrete_Law, CompressionBranchesAndJoints) {
    const Law_Case cases[] = {
        {0.001, 0.002, 3.0, "parabola: 4 (2 * 0.5 - 0.25)"},
        {0.002, 0.002, 4.0, "peak: both branches give f'c"},
        {0.003, 0.002, 4.0 - 0.6 * 0.001 / 0.0018, "descending line: 4 - 0.15 * 4 (0.001 / 0.0018)"},
        {0.0038, 0.002, 3.4, "end of the line: 0.85 f'c"},
        {0.0038 + 1e-9, 0.002, 0.001, "crushed: the residual stress"},
        {0.05, 0.002, 0.001, "crushed far beyond"},
        {0.003, 0.004, 4.0 * (1.5 - 0.5625), "peak strain past 0.0038: rising branch only, r = 0.75"},
        {0.0038, 0.004, 4.0 * (1.9 - 0.9025), "peak strain past 0.0038 at the crushing strain, r = 0.95"},
        {0.0038, 0.0038, 4.0, "peak strain at 0.0038: the parabola's top, no line to divide by"},
    };
    for (const Law_Case& c : cases) {
        w.Concrete_Peak_Strain = c.e0;
        bool cracked = false;
        EXPECT_NEAR(Concrete_Stress(c.eps, cracked, false), c.stress, 1e-12) << c.why;
        EXPECT_FALSE(cracked);
    }
}

TEST_F(Concrete_Law, TensionBranchCracksAtTheTensileStrength) {
    bool cracked = false;
    // Mirrored parabola: -4 (2 * 0.05 - 0.0025) = -0.39, above ft.
    EXPECT_NEAR(Concrete_Stress(-0.0001, cracked, false), -0.39, 1e-12);
    EXPECT_FALSE(cracked);
    EXPECT_EQ(Concrete_Stress(0.0, cracked, false), 0.0);
    // -4 (0.2 - 0.01) = -0.76 < ft: the slice cracks, and so does every later one.
    EXPECT_EQ(Concrete_Stress(-0.0002, cracked, false), 0.0);
    EXPECT_TRUE(cracked);
    EXPECT_EQ(Concrete_Stress(-0.0001, cracked, false), 0.0);
    EXPECT_NEAR(Concrete_Stress(0.001, cracked, false), 3.0, 1e-12);  // compression unaffected
    // A section cracked by axial tension carries no tension at all.
    bool fresh = false;
    EXPECT_EQ(Concrete_Stress(-0.00001, fresh, true), 0.0);
    EXPECT_TRUE(fresh);
}

TEST_F(Concrete_Law, SliceWalkCarriesTheCrackDownwards) {
    // Rectangle of depth 10: centres (i - 1/2) 0.1. ft and ecr of f'c = 4 ksi with mild bars.
    Rectangle(10.0, 10.0);
    w.Working_Depth = 10.0;
    for (int i = 1; i <= 100; ++i) w.Slice_Centre_Depth[i] = (i - 0.5) * 0.1;
    w.Concrete_Peak_Strain = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
    w.Concrete_Tensile_Strength = -0.0075 * std::sqrt(4000.0);
    w.Concrete_Cracking_Strain = -0.000115370;
    // Estimate x = 8: extreme fibre (8 - 10) 2e-5 = -4e-5 > ecr, so the walk starts uncracked. Trial
    // depth c = 2: slice strains (2 - y) 2e-5 pass ecr below y = 7.7685, first at slice 79 (y = 7.85).
    const double phi = 2e-5;
    Slice_Strains_From_Curvature(phi, 2.0);
    Concrete_Slice_Stresses(phi, 8.0);
    EXPECT_TRUE(w.Concrete_Cracked);
    const double r78 = (2.0 - 7.75) * phi / w.Concrete_Peak_Strain;
    EXPECT_NEAR(w.Concrete_Slice_Stress[78], -4.0 * (2.0 * std::fabs(r78) - r78 * r78), 1e-12);
    for (int i = 79; i <= 100; ++i) EXPECT_EQ(w.Concrete_Slice_Stress[i], 0.0) << i;
    const double r1 = (2.0 - 0.05) * phi / w.Concrete_Peak_Strain;
    EXPECT_NEAR(w.Concrete_Slice_Stress[1], 4.0 * (2.0 * r1 - r1 * r1), 1e-12);

    // An extreme-fibre strain below ecr silences every tension slice from the first one on.
    Concrete_Slice_Stresses(phi, 2.0);  // (2 - 10) 2e-5 = -1.6e-4 < ecr
    EXPECT_TRUE(w.Concrete_Cracked);
    for (int i = 21; i <= 100; ++i) EXPECT_EQ(w.Concrete_Slice_Stress[i], 0.0) << i;
    EXPECT_GT(w.Concrete_Slice_Stress[19], 0.0);

    // Small curvature: nothing cracks, the previous state is not carried.
    Slice_Strains_From_Curvature(1e-6, 5.0);
    Concrete_Slice_Stresses(1e-6, 5.0);
    EXPECT_FALSE(w.Concrete_Cracked);
    EXPECT_LT(w.Concrete_Slice_Stress[100], 0.0);

    // The core fill starts from the outer concrete's state and may set it.
    w.Core_Concrete_Model_Code = Concrete_Plain;
    Slice_Strains_From_Curvature(phi, 2.0);
    Concrete_Slice_Stresses_Second_Group(phi, 8.0);
    EXPECT_TRUE(w.Concrete_Cracked);
    EXPECT_EQ(w.Core_Concrete_Slice_Stress[79], 0.0);
    EXPECT_LT(w.Core_Concrete_Slice_Stress[78], 0.0);
}

struct Strand_Case {
    int model;
    double eps;
    int size;
    double ksi;
    const char* why;
};

TEST(Strand_Laws, EveryBranchAndKneeByHand) {
    const Strand_Case cases[] = {
        {Steel_PCI_270_Strand, -0.01, 0, -(270.0 - 0.04 / 0.003), "beyond the knee in tension"},
        {Steel_PCI_270_Strand, -0.0086, 0, 28500.0 * -0.0086, "knee in tension stays on the line: -245.1"},
        {Steel_PCI_270_Strand, 0.0086, 0, 245.1, "knee in compression on the line"},
        {Steel_PCI_270_Strand, 0.0087, 0, 270.0 - 0.04 / 0.0017, "just past the knee"},
        {Steel_PCI_270_Strand, 0.01, 0, 270.0 - 0.04 / 0.003, "beyond the knee"},
        {Steel_PCI_250_Strand, 0.01, 0, 250.0 - 0.04 / 0.0036, "238.889"},
        {Steel_PCI_250_Strand, 0.0076, 0, 28500.0 * 0.0076, "knee on the line"},
        {Steel_PCI_250_Strand, -0.0076, 0, -250.0 + 0.04 / 0.0012, "knee in tension on the curve"},
        {Steel_PCI_250_Strand, 0.0065, 0, 28500.0 * 0.0065, "linear range"},
        {Steel_PCI_250_Strand, 1.0, 0, 250.0 - 0.04 / 0.9936, "never above 250"},
        {Steel_Grade_300_Strand, 0.0088846, 0, 28500.0 * 0.0088846, "knee on the line"},
        {Steel_Grade_300_Strand, 0.01, 0, 300.0 - 0.0835 / 0.0029, "beyond the knee"},
        {Steel_Grade_300_Strand, -0.0088846, 0, -300.0 + 0.0835 / (0.0088846 - 0.0071), "knee in tension on the curve"},
        {Steel_Smooth_145_Bars, 0.004, 0, 116.0, "elastic 29000 eps"},
        {Steel_Smooth_145_Bars, 0.006, 0, 145.0, "yield"},
        {Steel_Smooth_145_Bars, -0.006, 0, -145.0, "yield in tension"},
        {Steel_Smooth_160_Bars, 0.005, 0, 145.0, "elastic below 160 / 29000"},
        {Steel_Smooth_160_Bars, -0.01, 0, -160.0, "yield in tension"},
        {Steel_Deformed_Bars, 0.01, 0, 157.0, "5/8 inch bar"},
        {Steel_Deformed_Bars, 0.01, 1, 150.0, "1 inch bar"},
        {Steel_Deformed_Bars, 0.01, 2, 160.0, "1 inch bar, higher grade"},
        {Steel_Deformed_Bars, -0.01, 3, -150.0, "1-1/4 inch bar"},
        {Steel_Deformed_Bars, 0.01, 4, 160.0, "1-1/4 inch bar, higher grade"},
        {Steel_Deformed_Bars, 0.01, 5, 150.0, "1-3/8 inch bar"},
        {Steel_Deformed_Bars, 0.01, 9, 150.0, "any other size code"},
        {Steel_Deformed_Bars, 0.002, 0, 58.0, "elastic"},
        {Steel_Mild_Bars, 0.01, 0, 0.0, "not a high-strength law"},
    };
    for (const Strand_Case& c : cases) EXPECT_NEAR(Strand_Stress_Ksi(c.model, c.eps, c.size), c.ksi, 1e-9) << c.why;
}

class Steel_Laws : public Working_Section {
protected:
    void Uniform_Strain(double eps) {
        for (int i = 1; i <= 100; ++i) w.Slice_Strain[i] = eps;
    }
};

TEST_F(Steel_Laws, StrandsTakeThePrestrainAndSIStresses) {
    w.Steel_Model_Code = Steel_PCI_270_Strand;
    w.Strand_Prestrain = -0.0066;
    Uniform_Strain(-0.002);  // eps' = -0.0086
    Reinforcement_Slice_Stresses();
    EXPECT_NEAR(w.Steel_Slice_Stress[37], -245.1, 1e-9);
    EXPECT_FALSE(w.Steel_Yielded);  // strand laws never mark yield
    w.Unit_System = 2;
    w.Strand_Prestrain = 0.0;
    Uniform_Strain(0.0086);
    Reinforcement_Slice_Stresses();
    EXPECT_NEAR(w.Steel_Slice_Stress[1], 1689905.012, 1e-3);  // 245.1 x 6894.757291 kPa
}

TEST_F(Steel_Laws, MildBarsYieldOnlyInSlicesThatHoldBars) {
    w.Steel_Model_Code = Steel_Mild_Bars;
    w.Steel_Modulus = 29000.0;
    w.Steel_Yield_Stress = 60.0;
    w.Strand_Prestrain = -0.5;  // mild bars take no prestrain
    Uniform_Strain(0.001);
    Reinforcement_Slice_Stresses();
    EXPECT_NEAR(w.Steel_Slice_Stress[5], 29.0, 1e-12);
    EXPECT_FALSE(w.Steel_Yielded);
    w.Slice_Strain[100] = -2.0 * 60.0 / 29000.0;
    Reinforcement_Slice_Stresses();
    EXPECT_EQ(w.Steel_Slice_Stress[100], -60.0);  // the law runs on every slice
    EXPECT_FALSE(w.Steel_Yielded);                // no bars
    // A bar in slice 50, at 0.001: the edge slice beyond yield holds no steel, so nothing yielded.
    w.Bar_Count = 1;
    w.Steel_Slice_Area[50] = 0.79;
    Reinforcement_Slice_Stresses();
    EXPECT_FALSE(w.Steel_Yielded);
    w.Steel_Slice_Area[100] = 0.79;
    Reinforcement_Slice_Stresses();
    EXPECT_TRUE(w.Steel_Yielded);
    // Any other code leaves every stress 0.
    w.Steel_Model_Code = 3;
    Reinforcement_Slice_Stresses();
    EXPECT_EQ(w.Steel_Slice_Stress[5], 0.0);
}

TEST_F(Steel_Laws, CasingAndCoreAreElasticPerfectlyPlastic) {
    w.Casing_Modulus = 29000.0;
    w.Casing_Yield_Stress = 36.0;
    w.Core_Modulus = 29000.0;
    w.Core_Yield_Stress = 50.0;
    Uniform_Strain(0.001);
    w.Slice_Strain[100] = -0.002;
    Steel_Slice_Stresses_All();
    EXPECT_NEAR(w.Casing_Slice_Stress[1], 29.0, 1e-12);
    EXPECT_EQ(w.Casing_Slice_Stress[100], -36.0);
    EXPECT_TRUE(w.Steel_Yielded);

    // A core without wall is left alone; with a wall only its slice range is written.
    w.Steel_Yielded = false;
    w.Core_First_Slice = 40;
    w.Core_Last_Slice = 60;
    w.Core_Slice_Stress[50] = 7.0;
    Steel_Slice_Stresses_Range();
    EXPECT_EQ(w.Core_Slice_Stress[50], 7.0);
    w.Core_Wall_Thickness = 0.5;
    Uniform_Strain(0.002);
    Steel_Slice_Stresses_Range();
    EXPECT_NEAR(w.Core_Slice_Stress[50], 50.0, 1e-12);
    EXPECT_NEAR(w.Core_Slice_Stress[40], 50.0, 1e-12);
    EXPECT_EQ(w.Core_Slice_Stress[39], 0.0);
    EXPECT_EQ(w.Core_Slice_Stress[61], 0.0);
    EXPECT_TRUE(w.Steel_Yielded);
}

}  // namespace
