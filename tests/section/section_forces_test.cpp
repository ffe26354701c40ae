// Axial force and moment of the working section: an elastic steel pipe against E phi I and
// E phi A (c - D/2) by hand, and which materials each outline sums.
#include <gtest/gtest.h>

#include <cmath>

#include "section/material_laws.h"
#include "section/section_forces.h"
#include "tests/section/working_section_fixture.h"

namespace {

using namespace working_section_test;

class Section_Forces : public Working_Section {
protected:
    // A 36 in shaft of f'c 4 ksi with eight 1.0 sq. in. bars on a 15 in radius (fy 60 ksi).
    void Eight_Bar_Shaft() {
        Concrete(4.0);
        Circle(Shape_Circle, 36.0);
        w.Steel_Modulus = 29000.0;
        w.Steel_Yield_Stress = 60.0;
        for (int j = 0; j < 8; ++j) Bar(15.0 * std::cos(j * kPi / 4.0), 15.0 * std::sin(j * kPi / 4.0), 1.128, 1.0);
        Init();
        ASSERT_EQ(Error_Word, 0);
    }
    // A steel pipe 24 x 0.5 that stays elastic (yield far away).
    void Elastic_Pipe() {
        w.Concrete_Model_Code = Concrete_None;
        w.Steel_Model_Code = Steel_Structural_Pipe;
        Circle(Shape_Steel_Pipe, 24.0);
        w.Casing_Wall_Thickness = 0.5;
        w.Casing_Modulus = 29000.0;
        w.Casing_Yield_Stress = 1e9;
        Init();
        ASSERT_EQ(Error_Word, 0);
    }
    void Step(int k, int t, double phi, double na) {
        Moment_Curvature_Work.Step_Index = k;
        Moment_Curvature_Work.Thrust_Index = t;
        Moment_Curvature_Work.Phi[k][t] = phi;
        Moment_Curvature_Work.NA[k][t] = na;
        Moment_Curvature_Work.NA_Estimate = na;
    }
};

TEST_F(Section_Forces, ElasticPipeAgainstBeamTheory) {
    Elastic_Pipe();
    const double d = 24.0, di = 23.0, e = 29000.0, phi = 1e-5;
    const double area = Circle_Area(d) - Circle_Area(di);
    const double inertia = kPi * (std::pow(d, 4) - std::pow(di, 4)) / 64.0;  // 1,331.7 in^4
    // Neutral axis at mid-depth: no axial force, M = E phi I (the slicing of 100 strips differs from
    // the exact I by about t^2 / (6 R^2) = 7e-5).
    Step(3, 2, phi, 12.0);
    Compute_Axial_Thrust_Force(12.0);
    EXPECT_NEAR(w.Total_Axial_Force, 0.0, 1e-9);
    EXPECT_EQ(w.Total_Axial_Force, w.Casing_Force);
    Compute_Section_Moment(2);
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    EXPECT_NEAR(m.M[3][2], e * phi * inertia, 2e-4 * e * phi * inertia);
    EXPECT_NEAR(m.EI[3][2], e * inertia, 2e-4 * e * inertia);
    EXPECT_NEAR(m.Eps_Comp[3][2], phi * 12.0, 1e-18);
    EXPECT_NEAR(m.Eps_Tens[3][2], phi * (12.0 - 24.0), 1e-18);

    // Neutral axis 100 below the top: N = E phi A (c - D/2) exactly, the strips being symmetric.
    Compute_Axial_Thrust_Force(100.0);
    EXPECT_NEAR(w.Total_Axial_Force, e * phi * area * (100.0 - 12.0), 1e-9 * e * phi * area * 88.0);
}

TEST_F(Section_Forces, PipeWithoutWallCarriesNothing) {
    Elastic_Pipe();
    w.Casing_Wall_Thickness = 0.0;
    Step(1, 1, 1e-5, 20.0);
    Compute_Axial_Thrust_Force(20.0);
    EXPECT_EQ(w.Total_Axial_Force, 0.0);
}

TEST_F(Section_Forces, MomentOfAConcreteSectionNeverFalls) {
    // Step 2 computes less than step 1 stored: a concrete section keeps the larger moment, the pipe not.
    Elastic_Pipe();
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    Step(2, 1, 1e-5, 12.0);
    m.M[1][1] = 1e9;
    Compute_Axial_Thrust_Force(12.0);
    Compute_Section_Moment(1);
    EXPECT_LT(m.M[2][1], 1e6);

    w.Section_Shape_Code = Shape_Rectangle;  // the same strips read as a concrete outline
    w.Concrete_Model_Code = Concrete_None;
    Compute_Axial_Thrust_Force(12.0);
    Compute_Section_Moment(1);
    EXPECT_EQ(m.M[2][1], 1e9);
    EXPECT_EQ(m.EI[2][1], 1e9 / 1e-5);

    // The compressive edge strain is phi x NA: the slice strains already hold any prestress.
    w.Concrete_Prestrain = 0.0002;
    Compute_Section_Moment(1);
    EXPECT_NEAR(m.Eps_Comp[2][1], 1e-5 * 12.0, 1e-18);
    w.Section_Shape_Code = Shape_Steel_Pipe;
    Compute_Section_Moment(1);
    EXPECT_NEAR(m.Eps_Comp[2][1], 1e-5 * 12.0, 1e-18);
}

TEST_F(Section_Forces, CoresAndFillsByOutline) {
    // Casing 48 x 0.5, steel core 12 x 0.5, elastic steel; f'c 5 ksi; compression everywhere
    // (neutral axis far below), so the core wall and the fill both carry force.
    struct Case {
        int shape;
        bool filled;
        bool core_force, fill_force;
    } cases[] = {
        {Shape_Casing_With_Core, true, true, true},
        {Shape_Casing_With_Core, false, true, false},   // void core: its wall works, no fill
        {Shape_Circle_With_Void, false, false, false},  // a void of a prestressed pile: nothing
    };
    for (const Case& c : cases) {
        Concrete(5.0);
        Circle(c.shape, 48.0);
        w.Core_Concrete_Model_Code = c.shape == Shape_Casing_With_Core ? Concrete_Plain : Concrete_None;
        w.Casing_Wall_Thickness = c.shape == Shape_Casing_With_Core ? 0.5 : 0.0;
        w.Casing_Modulus = w.Core_Modulus = 29000.0;
        w.Casing_Yield_Stress = w.Core_Yield_Stress = 1e9;
        Void(12.0, c.shape == Shape_Casing_With_Core ? 0.5 : 0.0);
        w.b_Core_Filled = c.filled;
        Init();
        ASSERT_EQ(Error_Word, 0);
        Step(1, 1, 1e-6, 200.0);
        Compute_Axial_Thrust_Force(200.0);
        EXPECT_EQ(w.Core_Force != 0.0, c.core_force) << c.shape << c.filled;
        EXPECT_EQ(w.Concrete_Core_Force != 0.0, c.fill_force) << c.shape << c.filled;
        const double casing = c.shape == Shape_Casing_With_Core ? w.Casing_Force : 0.0;
        EXPECT_NEAR(w.Total_Axial_Force,
                    w.Concrete_Force + w.Rebar_Force + casing + w.Core_Force + w.Concrete_Core_Force, 1e-9);
        Compute_Section_Moment(1);
        EXPECT_EQ(w.Core_Moment != 0.0, c.core_force);
        EXPECT_EQ(w.Core_Concrete_Moment != 0.0, c.fill_force);
    }
}

TEST_F(Section_Forces, CasedShaftSumsConcreteBarsAndCasing) {
    // Uniform strain 0.0005 over a cased shaft 36 x 0.5 with one bar: each material's force is its
    // stress times its area (concrete by the parabola, r = 0.25 at e0 = 0.002).
    Concrete(4.0);
    Circle(Shape_Cased_Circle, 36.0);
    w.Casing_Wall_Thickness = 0.5;
    w.Casing_Modulus = w.Steel_Modulus = 29000.0;
    w.Casing_Yield_Stress = 36.0;
    w.Steel_Yield_Stress = 60.0;
    Bar(0.0, 0.0, 1.0, 0.79);
    Init();
    w.Concrete_Peak_Strain = 0.002;
    Step(1, 1, 0.0, 0.0);
    Compute_Axial_Thrust_Force(0.0);  // zero curvature: every strain 0
    EXPECT_EQ(w.Total_Axial_Force, 0.0);
    Moment_Curvature_Work.Phi[1][1] = 1e-9;
    Compute_Axial_Thrust_Force(0.0005 / 1e-9 + 18.0);  // strain 0.0005 at mid-depth
    const double concrete = 4.0 * (0.5 - 0.0625) * (Circle_Area(35.0) - 0.79);
    EXPECT_NEAR(w.Concrete_Force, concrete, 1e-3 * concrete);
    EXPECT_NEAR(w.Casing_Force, 14.5 * (Circle_Area(36.0) - Circle_Area(35.0)), 1e-3 * 14.5 * 56);
    EXPECT_NEAR(w.Rebar_Force, 14.5 * 0.79, 1e-6);
    EXPECT_NEAR(w.Total_Axial_Force, w.Concrete_Force + w.Casing_Force + w.Rebar_Force, 1e-9);
}

TEST_F(Section_Forces, ConcreteWithBarsAgreesWithTheSeparateWalks) {
    // A 36 in shaft of f'c 4 ksi with eight bars (fy 60 ksi): its force evaluation takes one walk for
    // strains, both laws and both force sums. Each slice value, sum and mark must be the very bits the
    // separate walks give, over uncracked, cracked, yielded, crushed, all-compression and all-tension
    // states.
    Eight_Bar_Shaft();
    struct Case {
        double phi, c;
        bool cracked_by_tension;
        // By hand: the edge strain (c - y) phi against e_cr; against fy / Es the strains of the outer
        // slices holding bars, centres 2.34 and 33.66 in (the circles of the top and bottom bars,
        // radius 0.564 in about 3 and 33 in, reach into slices 7 and 94).
        bool expect_cracked, expect_yielded;
        const char* why;
    } cases[] = {
        {1e-6, 18.0, false, false, false, "small curvature: concrete uncracked, bars elastic"},
        {2e-5, 14.0, false, true, false, "cracked tension side (edge -4.4e-4)"},
        {2e-4, 8.0, false, true, true, "bars yielded in tension (edge -5.6e-3)"},
        {4e-4, 12.0, false, true, true, "top slices beyond the crushing strain (4.8e-3)"},
        {1.5e-4, 18.0, false, true, true, "top slices past the peak strain e0 = 1.89e-3 (2.7e-3)"},
        {1e-5, 60.0, false, false, false, "every slice in compression (2.4e-4 to 6.0e-4)"},
        {1e-5, -40.0, false, true, false, "every slice in tension, steel at most 22 ksi"},
        {1e-6, 18.0, true, true, false, "cracked by axial tension from the start"},
        {6.5e-5, 2.0, false, true, false, "edge slice past yield (-2.20e-3), outer bar slice not (-2.06e-3)"},
    };
    const int n = w.Slice_Count;
    for (const Case& c : cases) {
        w.Cracked_By_Axial_Tension = c.cracked_by_tension;
        Step(1, 1, c.phi, c.c);
        // The separate walks first.
        w.Steel_Yielded = false;
        Slice_Strains_From_Curvature(c.phi, c.c);
        Concrete_Slice_Stresses(c.phi, c.c);
        Reinforcement_Slice_Stresses();
        Compute_Rebar_Force();
        double concrete = 0.0;
        for (int i = 1; i <= n; ++i) concrete += w.Concrete_Slice_Stress[i] * w.Concrete_Slice_Area[i];
        const double rebar = w.Rebar_Force;
        const bool cracked = w.Concrete_Cracked, yielded = w.Steel_Yielded;
        EXPECT_EQ(cracked, c.expect_cracked) << c.why;
        EXPECT_EQ(yielded, c.expect_yielded) << c.why;
        double strain[kMaxSlices + 1], stress_c[kMaxSlices + 1], stress_s[kMaxSlices + 1], force_s[kMaxSlices + 1];
        for (int i = 1; i <= kMaxSlices; ++i) {
            strain[i] = w.Slice_Strain[i];
            stress_c[i] = w.Concrete_Slice_Stress[i];
            stress_s[i] = w.Steel_Slice_Stress[i];
            force_s[i] = w.Steel_Slice_Force[i];
        }
        // Then the one walk of the force evaluation, from cleared slices and marks.
        for (int i = 1; i <= kMaxSlices; ++i)
            w.Slice_Strain[i] = w.Concrete_Slice_Stress[i] = w.Steel_Slice_Stress[i] = w.Steel_Slice_Force[i] = -1.0;
        w.Concrete_Cracked = !cracked;
        w.Steel_Yielded = false;
        Compute_Axial_Thrust_Force(c.c);
        EXPECT_EQ(w.Concrete_Force, concrete) << c.why;
        EXPECT_EQ(w.Rebar_Force, rebar) << c.why;
        EXPECT_EQ(w.Total_Axial_Force, concrete + rebar) << c.why;
        EXPECT_EQ(w.Concrete_Cracked, cracked) << c.why;
        EXPECT_EQ(w.Steel_Yielded, yielded) << c.why;
        for (int i = 1; i <= kMaxSlices; ++i) {
            ASSERT_EQ(w.Slice_Strain[i], i <= n ? strain[i] : -1.0) << c.why << " slice " << i;
            ASSERT_EQ(w.Concrete_Slice_Stress[i], i <= n ? stress_c[i] : -1.0) << c.why << " slice " << i;
            ASSERT_EQ(w.Steel_Slice_Stress[i], stress_s[i]) << c.why << " slice " << i;
            ASSERT_EQ(w.Steel_Slice_Force[i], i <= n ? force_s[i] : -1.0) << c.why << " slice " << i;
        }
        // The sums the neutral-axis search takes, which skip cracked slices and slices without
        // bars: the same bits and marks, the slice arrays untouched.
        for (int i = 1; i <= kMaxSlices; ++i) w.Concrete_Slice_Stress[i] = -1.0;
        w.Concrete_Cracked = !cracked;
        w.Steel_Yielded = false;
        bool slices_left = true;
        const double total = Axial_Force_At(Current_Step_Forces(), c.c, slices_left);
        EXPECT_FALSE(slices_left) << c.why;
        EXPECT_EQ(total, concrete + rebar) << c.why;
        EXPECT_EQ(w.Concrete_Force, concrete) << c.why;
        EXPECT_EQ(w.Rebar_Force, rebar) << c.why;
        EXPECT_EQ(w.Concrete_Cracked, cracked) << c.why;
        EXPECT_EQ(w.Steel_Yielded, yielded) << c.why;
        EXPECT_EQ(w.Concrete_Slice_Stress[1], -1.0) << c.why;
    }
}

TEST_F(Section_Forces, ReversedCurvatureMarksYieldOnlyWhereABarIs) {
    // The shaft above bent the other way (phi < 0: the strains rise downwards), which the walks
    // take slice by slice. At c = 34 in and phi = -6.5e-5 the top edge slice (centre 0.18 in) is
    // at -2.20e-3, past fy / Es = 2.07e-3, while the top bar's outer slice (centre 2.34 in) is at
    // -2.06e-3 and the bottom one (33.66 in) nearly unstrained: nothing yields. At phi = -7e-5 that slice
    // reaches -2.22e-3 and yields.
    Eight_Bar_Shaft();
    for (const double phi : {-6.5e-5, -7e-5}) {
        const bool yields = phi < -6.6e-5;
        Step(1, 1, phi, 34.0);
        w.Steel_Yielded = false;
        Compute_Axial_Thrust_Force(34.0);
        EXPECT_EQ(w.Steel_Slice_Stress[1], -60.0) << phi;  // the law itself runs on every slice
        EXPECT_EQ(w.Steel_Yielded, yields) << phi;
    }
}

TEST_F(Section_Forces, StrandSumsOfTheSearchAgreeWithTheFullEvaluation) {
    // An 18 in square pile of f'c 6 ksi with eight PCI 270 strands (0.153 sq. in.) prestressed to
    // 0.7 fpu with 20 % loss: the sums the neutral-axis search takes visit only the compressed and
    // uncracked slices and the slices holding strands, each strand at its strain plus the prestrain.
    // They must give the very bits of the full evaluation, over the same states as above and under a
    // tension that cracks the pile.
    Concrete(6.0);
    Rectangle(18.0, 18.0);
    w.Steel_Model_Code = Steel_PCI_270_Strand;
    w.Steel_Modulus = 28500.0;
    w.Steel_Yield_Stress = 270.0;
    for (int j = 0; j < 8; ++j) Bar(6.5 * std::cos(j * kPi / 4.0), 6.5 * std::sin(j * kPi / 4.0), 0.5, 0.153);
    w.Prestress_Force = 8 * 0.153 * 0.7 * 270000.0;
    w.Prestress_Loss_Fraction = 0.2;
    Init();
    ASSERT_EQ(Error_Word, 0);
    const double prestrain = w.Strand_Prestrain;
    struct Case {
        double phi, c;
        bool cracked_by_tension;
        const char* why;
    } cases[] = {
        {1e-6, 9.0, false, "small curvature, uncracked"},
        {3e-5, 6.0, false, "cracked tension side"},
        {5e-4, 8.0, false, "top slices crushed, strands beyond their knee"},
        {1e-5, 40.0, false, "every slice in compression"},
        {1e-6, 9.0, true, "cracked by axial tension"},
    };
    for (const Case& c : cases) {
        w.Cracked_By_Axial_Tension = c.cracked_by_tension;
        w.Strand_Prestrain = c.cracked_by_tension ? -0.004 : prestrain;
        Step(1, 1, c.phi, c.c);
        w.Steel_Yielded = false;
        Compute_Axial_Thrust_Force(c.c);
        const double concrete = w.Concrete_Force, rebar = w.Rebar_Force;
        const bool cracked = w.Concrete_Cracked;
        w.Concrete_Cracked = !cracked;
        w.Concrete_Force = w.Rebar_Force = -1.0;
        bool slices_left = true;
        const double total = Axial_Force_At(Current_Step_Forces(), c.c, slices_left);
        EXPECT_FALSE(slices_left) << c.why;
        EXPECT_EQ(total, 0.0 + concrete + rebar) << c.why;
        EXPECT_EQ(w.Concrete_Force, concrete) << c.why;
        EXPECT_EQ(w.Rebar_Force, rebar) << c.why;
        EXPECT_EQ(w.Concrete_Cracked, cracked) << c.why;
        EXPECT_FALSE(w.Steel_Yielded) << c.why;  // the strand laws leave no yield mark
    }
}

}  // namespace

