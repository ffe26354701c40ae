// The prestress block of a square prestressed pile by hand: prestrains, PCI capacities and the
// loss-of-prestress report, once per section; its two area errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/section/working_section_fixture.h"

namespace {

using namespace working_section_test;

// "<label>" up to column 55, "= " and the value text, then one blank and the unit text.
std::string Value_Line(const std::string& label, const std::string& value, const std::string& unit = "") {
    // The subtraction is unsigned, so a label must not exceed 55 characters or the padding count
    // wraps to a huge value. The longest label used here has 53.
    std::string line = label + std::string(55 - label.size(), ' ') + "= " + value;
    // A value without a unit ends at its last digit. The tests compare lines exactly, so a
    // trailing blank would count as a mismatch.
    return unit.empty() ? line : line + " " + unit;
}

// Each test fills the working section first, changes single fields where its case differs, and
// only then calls Init, which computes from what it finds there.
class Prestress : public Working_Section {
protected:
    // Type 7 square pile 24 x 24 without chamfer, f'c 6 ksi, four 0.6-inch PCI 270 strands
    // (0.217 sq. in.) at (+-9, +-9), P0 = 150 kips, 20 % loss.
    void Square_Pile(int units = 1) {
        Pile_Section_Table.Section[1].i_Section_Type = Type_Square_Prestressed;
        w.Unit_System = units;
        Rectangle(24.0, 24.0);
        // Only the stresses scale with k. Dimensions, strands and the prestress force keep their
        // US numbers, so an SI test has to overwrite them after this call.
        const double k = units == 1 ? 1.0 : kKpaPerKsiByHand;
        Concrete(6.0 * k);
        w.Steel_Model_Code = Steel_PCI_270_Strand;
        w.Steel_Modulus = 28500.0 * k;
        w.Steel_Yield_Stress = 270.0 * k;
        // Each Bar call adds to the strands already placed, here 4 x 0.217 = 0.868 sq. in. A test
        // wanting its own strands sets Bar_Count to 0 first.
        for (double x : {-9.0, 9.0})
            for (double y : {-9.0, 9.0}) Bar(x, y, 0.6, 0.217);
        // In US units the force is in lb while the report prints kips: 150000 lb less 20 % leaves
        // 120000 lb, printed as 120.000. In SI the field is in kN and is printed as it stands.
        w.Prestress_Force = 150000.0;
        w.Prestress_Loss_Fraction = 0.2;
        if (units == 1) {
            Set_Blank_Padded("in", "ksi", "kips", "in-kip");
        } else {
            Set_Blank_Padded("m", "kPa", "kN", "kN-m");
        }
    }
    // Fills the unit labels to their full fixed width, because the report prints them with their
    // trailing blanks and the expected lines include those.
    void Set_Blank_Padded(const char* length, const char* stress, const char* force, const char* moment) {
        // Taking the array by reference fixes its size in the type, so a label buffer of another
        // length does not compile.
        auto pad = [](char(&dst)[kSectionUnitWidth + 1], const char* text) {
            std::string s = text;
            s.resize(kSectionUnitWidth, ' ');
            std::copy(s.begin(), s.end(), dst);
            dst[kSectionUnitWidth] = '\0';
        };
        pad(Section_Unit_Labels.Length, length);
        pad(Section_Unit_Labels.Stress, stress);
        pad(Section_Unit_Labels.Force, force);
        pad(Section_Unit_Labels.Moment, moment);
    }
};

TEST_F(Prestress, SquarePileByHand) {
    Square_Pile();
    Init();
    ASSERT_EQ(Error_Word, 0);
    // Hand values: Ec = 57 sqrt(6000) = 4415.201 ksi; ft = -0.004 sqrt(6000); e0 = 1.7 f'c / Ec;
    // ecr = -(1 - sqrt(1 + ft / f'c)) e0 = -6.04397e-5. Ac = 576 - 0.868 = 575.132, As = 0.868.
    const double ec_modulus = 57.0 * std::sqrt(6000.0);
    const double ac = 576.0 - 0.868, as = 0.868;
    // Compression is positive and tension negative, hence the minus sign on the strand strain
    // below. The factor 1000 turns ksi into psi to match a force in lb.
    const double ec = 120000.0 / (ac * ec_modulus * 1000.0);  // Pe / (Ac Ec 1000) = 4.72567e-5
    const double eps = -120000.0 / (as * 28500.0 * 1000.0);   // -Pe / (As Eps 1000) = -0.00485084
    const double f_pc = ec * ec_modulus;                      // 120 / 575.132 = 0.208648 ksi
    EXPECT_NEAR(w.Concrete_Prestrain, ec, 1e-15);
    EXPECT_NEAR(w.Strand_Prestrain, eps, 1e-13);
    EXPECT_NEAR(w.Total_Steel_Area, as, 1e-12);
    // The PCI capacities use the gross area of 576 sq. in., while the prestrain above uses the net
    // concrete area of 575.132.
    EXPECT_NEAR(w.Nominal_Compression_Capacity, (0.85 * 6.0 - 0.6 * f_pc) * 576.0, 1e-9);  // 2865.491
    EXPECT_NEAR(w.Nominal_Tension_Capacity, -234.36, 1e-9);                                // -As fpu
    // The concrete gives 575.132 x 4415.201 x -6.04397e-5 = -153.476 kips and the strands give
    // -0.00491128 x 0.868 x 28500 = -121.495 kips.
    EXPECT_NEAR(w.Cracking_Tension_Load, -274.971200, 1e-6);  // Ac Ec ecr + (ecr + eps) As Eps
    // The prestrains stay in their own fields, so the slice strains are still zero before any
    // curvature is applied.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(w.Slice_Strain[i], 0.0);

    // The two area lines append their unit outside Value_Line, since it is padded to 11 characters
    // rather than the 8 of the other labels.
    const std::vector<std::string> expected = {
        "",
        "Computation of Loss of Prestress:",
        "---------------------------------",
        "",
        Value_Line("Initial Prestressing Force", "     150.000", "kips    "),
        Value_Line("Fraction of Loss of Prestress", "       0.200"),
        Value_Line("Effective Prestressing Force After Losses", "     120.000", "kips    "),
        Value_Line("Area of Concrete, Ac", "     575.132") + " sq.in      ",
        Value_Line("Area of Steel, As", "       0.868") + " sq.in      ",
        Value_Line("Stress in Concrete After Losses, f_pc", "       0.209", "ksi     "),
        Value_Line("Stress in Steel After Losses", "    -138.249", "ksi     "),  // eps Eps
        Value_Line("Compressive Strain in Concrete After Losses", "   0.0000473"),
        Value_Line("Tensile Strain in Steel After Losses", "  -0.0048508"),
        Value_Line("Axial Tension Load for Cracking of Concrete", "    -274.971", "kips    "),
        "",
        "Estimated Structural Capacities Computed Using PCI Equations:",
        std::string(61, '-'),
        "",
        Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "    2865.491", "kips    "),
        Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "    1108.031", "kips    "),
        Value_Line("Axial Capacity in Tension, Nt = As fpu", "    -234.360", "kips    "),
        Value_Line("Nom. Moment Capacity, Mn = 0.37 D As fpu", "    2081.117", "in-kip  "),  // 0.37 24 0.868 270
        "",
        "Note:  The estimate of nominal moment capacity is based on equations that    ",
        "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
        "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
        "zero. When input values for these factors are different, the estimated value ",
        "of nominal moment capacity will differ from the capacity computed by Varno   ",
        "and should be considered only as an approximate check.",
        "",
    };
    // A second thrust rebuilds the section but writes the block once.
    Init();
    // Comparing whole vectors also checks the number of lines, so a block written twice would fail
    // here.
    EXPECT_EQ(Report(), expected);
}

TEST_F(Prestress, SIAreasCarrySixDecimalsAndForcesStayInKN) {
    Square_Pile(2);
    w.Section_Depth_D1 = w.Section_Width_W1 = 0.6;
    w.Bar_Count = 0;
    for (double x : {-0.2, 0.2})
        for (double y : {-0.2, 0.2}) Bar(x, y, 0.0152, 0.00014);
    w.Prestress_Force = 600.0;  // kN
    Init();
    ASSERT_EQ(Error_Word, 0);
    // Ac = 0.36 - 0.00056, As = 0.00056; Pe = 480 kN; ec = Pe / (Ac Ec) with Ec in kPa.
    const double ec_modulus = 57.0 * std::sqrt(6000.0) * kKpaPerKsiByHand;
    // No factor 1000 is needed here: kN over sq. m is already kPa.
    EXPECT_NEAR(w.Concrete_Prestrain, 480.0 / (0.35944 * ec_modulus), 1e-15);
    const std::vector<std::string>& lines = Report();
    EXPECT_EQ(lines[4], Value_Line("Initial Prestressing Force", "     600.000", "kN      "));
    // With the three decimals of the US report, a steel area of 0.00056 would print as 0.001.
    EXPECT_EQ(lines[7], Value_Line("Area of Concrete, Ac", "    0.359440") + " sq.m       ");
    EXPECT_EQ(lines[8], Value_Line("Area of Steel, As", "    0.000560") + " sq.m       ");
}

TEST_F(Prestress, AreaErrorsEndTheRun) {
    // A steel area of exactly zero is refused as well as a negative one. With zero width the
    // concrete area is 0 - 0.868 = -0.868.
    struct Case {
        double width;
        int strands;
        int code;
        std::string line;
    } cases[] = {
        {24.0, 0, 215, "The computed area of steel in the section is less than 0.0 =         0.00000"},
        {0.0, 4, 214, "The computed area of concrete in the section is less than 0.0 =        -0.86800"},
    };
    for (const Case& c : cases) {
        // Each pass sets the fixture up anew, so that the error code and the first report line
        // belong to this case alone.
        SetUp();
        Square_Pile();
        w.Section_Width_W1 = c.width;
        w.Bar_Count = c.strands;
        w.Concrete_Prestrain = 0.5;
        Init();
        EXPECT_EQ(Error_Word, c.code);
        EXPECT_EQ(w.Concrete_Prestrain, 0.5);  // stopped before any strain was set
        const std::vector<std::string>& lines = Report();
        // The report numbers these errors from 200, so code 215 is printed as No. 15.
        const std::string n = std::to_string(c.code - 200);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "**** Runtime Error No. " + n + " ****");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "An error occurred in prestressing computations");
        EXPECT_EQ(lines[3], c.line);
        TearDown();
    }
}

TEST_F(Prestress, ReinforcedSectionCarriesNoPrestrain) {
    Concrete(4.0);
    Rectangle(24.0, 24.0);
    // These stand for values left by an earlier prestressed section. Init has to clear both
    // prestrains, or they would shift the strains of a section that has no strands.
    w.Concrete_Prestrain = 0.001;
    w.Strand_Prestrain = -0.005;
    w.Nominal_Compression_Capacity = 1234.0;
    Init();
    EXPECT_EQ(w.Concrete_Prestrain, 0.0);
    EXPECT_EQ(w.Strand_Prestrain, 0.0);
    EXPECT_EQ(w.Nominal_Compression_Capacity, 1234.0);  // capacities of a reinforced section stay
}

TEST_F(Prestress, NonPositiveDepthOrStrengthIsRefused) {
    Concrete(0.0);
    Rectangle(24.0, 24.0);
    Init();
    EXPECT_EQ(Error_Word, 192);
    // Without a fresh setup, the 192 left by the first half would satisfy the second check
    // whatever Init did.
    SetUp();
    Concrete(4.0);
    // The zero here is the depth. A zero width passes this check and is only caught later, by the
    // concrete area error 214.
    Rectangle(0.0, 24.0);
    Init();
    EXPECT_EQ(Error_Word, 192);
}

}  // namespace
