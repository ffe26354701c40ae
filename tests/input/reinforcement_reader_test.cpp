// The concrete, bar and strand lines of the concrete sections (types 0..3 and 5..10), read into the
// section record, US and SI, and every refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/reader.h"
#include "model/blocks.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

constexpr double kPi = 3.141592653589793;

// A file limited to bending properties with one section of the given type and lines.
std::string One_Section(const char* units, const std::string& section_lines) {
    return std::string("VARNOP8\nOPTIONS\n") + units + "\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           section_lines + "END\n";
}

std::string Us(const std::string& lines) { return One_Section("Units USCS", lines); }
// Only the units line differs from Us. The caller must give section dimensions in mm and strengths
// in kPa, since no number is converted here.
std::string Si(const std::string& lines) { return One_Section("Units SI", lines); }

const std::string kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";
const std::string kSiConcrete =
    "27600.0\n19.0\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";

// Drilled shaft 36 in (or 900 mm), 40 ft long.
std::string Shaft(const std::string& concrete, const std::string& bars, const std::string& diameter = "36.0") {
    return "1\n40.0\n0.0\n" + diameter + "\n" + concrete + bars;
}

const std::string kCircle = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n";

// Joins the lines of a circular cage in reading order: yield stress, modulus, bundles, bars per
// bundle, then in rest the bar diameter, bar area, cover and cage offset. Each value in rest needs
// its own newline. The counts are strings, so a test can pass refused values such as 0 or 301
// unchanged.
std::string Circle(const std::string& bundles, const std::string& per_bundle, const std::string& rest) {
    return kCircle + "60000.0\n29000000.0\n" + bundles + "\n" + per_bundle + "\n" + rest;
}

// Sections are numbered from 1. The result refers to the global table itself, so a reference held
// by a test shows the values of whichever file was read last.
const Pile_Section_Record& Record() { return Pile_Section_Table.Section[1]; }

TEST(Reinforcement_Reader, BarCircleUS) {
    // 4 bundles of 2 bars of 1 in, cover 3, cage offset 2: 8 bars on R = (36 - 1)/2 - 3 = 14.5,
    // alpha = 1/14.5; every y ends 2 above the placement.
    Run_Output run = Read_Text(Us(Shaft(kConcrete, Circle("4", "2", "1.0\n0.79\n3.0\n2.0\n"))));
    // ASSERT rather than EXPECT: after a refused file the record is not filled, and the checks
    // below would only add misleading failures.
    ASSERT_EQ(run.result, 0);
    const Pile_Section_Record& r = Record();
    EXPECT_EQ(r.Concrete_Strength, 4000.0);
    EXPECT_EQ(r.Max_Aggregate_Size, 0.75);
    EXPECT_TRUE(r.b_Rebar_In_Circle);
    EXPECT_EQ(r.Rebar_Yield_Stress, 60000.0);
    EXPECT_EQ(r.Reinforcement_Elastic_Modulus, 29.0e6);
    EXPECT_EQ(r.i_Number_of_Bundles, 4);
    EXPECT_EQ(r.i_Bars_per_Bundle, 2);
    EXPECT_EQ(r.i_Number_of_Bars, 8);
    EXPECT_EQ(r.Rebar_Cover, 3.0);
    EXPECT_EQ(r.Cage_Offset, 2.0);
    // The two bars of a bundle sit half of alpha, 0.0345 rad, on either side of the bundle's
    // centre. Bundle 1 is centred at 0, so bar 1 is at -half, about (14.4914, 1.5001) with the
    // offset. Bar 4 is the second bar of bundle 2, centred at 90 degrees, hence pi/2 + half.
    const double half = 0.5 / 14.5;
    EXPECT_NEAR(r.Bar_X[1], 14.5 * std::cos(-half), 1e-12);
    EXPECT_NEAR(r.Bar_Y[1], 14.5 * std::sin(-half) + 2.0, 1e-12);
    EXPECT_NEAR(r.Bar_X[4], 14.5 * std::cos(kPi / 2 + half), 1e-12);
    EXPECT_NEAR(r.Bar_Y[4], 14.5 * std::sin(kPi / 2 + half) + 2.0, 1e-12);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.Bar_Diameter[i], 1.0);
        EXPECT_EQ(r.Bar_Area[i], 0.79);
    }
    // The cage offset goes to the placed bars only. Had it been added to the whole array, the
    // empty slot 9 would read 2.0.
    EXPECT_EQ(r.Bar_Y[9], 0.0);
    // The length is added to the pile once the section has been accepted, so 40.0 here also shows
    // that the reading reached the end of the section.
    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 40.0);
    EXPECT_TRUE(Has_Block(run.message,
                          {"Reading section properties for Section 1", "Reading concrete property data for Section 1",
                           "Reading rebar property data for Section 1"}));
}

TEST(Reinforcement_Reader, BarCircleSI) {
    // mm and mm2 are stored as m and m2: 25 mm bars of 491 mm2, cover 75, aggregate 19 mm.
    Run_Output run = Read_Text(Si(Shaft(kSiConcrete, Circle("6", "1", "25.0\n491.0\n75.0\n0.0\n"), "900.0")));
    ASSERT_EQ(run.result, 0);
    const Pile_Section_Record& r = Record();
    // The comparison is exact, so the conversion must give the same double as the literal. 900.0 /
    // 1000.0 does, because IEEE division rounds correctly; multiplying by 0.001 may differ in the
    // last bit.
    EXPECT_EQ(r.Section_Diameter, 0.9);
    // Strength in kPa is stored as read. Only lengths and areas are scaled, by 1000 and 1000000.
    EXPECT_EQ(r.Concrete_Strength, 27600.0);
    EXPECT_EQ(r.Max_Aggregate_Size, 0.019);
    EXPECT_EQ(r.Rebar_Diameter, 0.025);
    EXPECT_EQ(r.Rebar_Area, 0.000491);
    EXPECT_EQ(r.Rebar_Cover, 0.075);
    EXPECT_EQ(r.Bar_Diameter[6], 0.025);
    // R = (0.9 - 0.025)/2 - 0.075 = 0.3625; bar 4 at 180 degrees.
    EXPECT_NEAR(r.Bar_X[1], 0.3625, 1e-12);
    EXPECT_NEAR(r.Bar_X[4], -0.3625, 1e-12);
    EXPECT_NEAR(r.Bar_Y[4], 0.0, 1e-12);
}

// 100 bars of 25 mm under 75 mm cover on the 900 mm shaft: R = 362.5 mm, neighbouring centres
// 2 R sin(pi / 100) = 22.77 mm apart, a clear spacing of 22.77 - 25 = -2.23 mm; 90 bars: +0.30 mm.
TEST(Reinforcement_Reader, OverlappingBarCircleSIIsRefusedInMillimetres) {
    const Run_Output overlapping =
        Read_Text(Si(Shaft(kSiConcrete, Circle("100", "1", "25.0\n491.0\n75.0\n0.0\n"), "900.0")));
    // The refusal depends on the clear spacing turning negative, not on a bar count limit: 100
    // bars are well under the 300 that fit in the arrays, and the 90 bars below pass with the same
    // cover and diameter.
    EXPECT_EQ(overlapping.result, 192);
    EXPECT_TRUE(Contains(overlapping.report, " of section 1 is -2.23 mm, which is not valid"));
    EXPECT_EQ(Read_Text(Si(Shaft(kSiConcrete, Circle("90", "1", "25.0\n491.0\n75.0\n0.0\n"), "900.0"))).result, 0);
}

TEST(Reinforcement_Reader, BarsOneByOneUSAndSI) {
    // Each bar line holds the bar number, size, diameter, area, x and y. The first line says the
    // bars are the same as above, yet the full list still follows and is read, so that choice does
    // not shorten the input.
    const std::string us_bars =
        "Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n"
        "60000.0\n29000000.0\n2\n1 8 1.0 0.79 -15.0 9.0\n2 9 1.128 1.0 15.0 -9.0\n";
    // Rectangular, 24 in deep (y, the direction of the load) and 36 in wide (x): the depth is also
    // the section diameter.
    Run_Output run = Read_Text(Us("0\n40.0\n0.0\n24.0\n36.0\n" + kConcrete + us_bars));
    ASSERT_EQ(run.result, 0);
    const Pile_Section_Record& r = Record();
    EXPECT_EQ(r.Section_Depth, 24.0);
    EXPECT_EQ(r.Section_Width, 36.0);
    EXPECT_EQ(r.Section_Diameter, 24.0);
    EXPECT_FALSE(r.b_Rebar_In_Circle);
    EXPECT_EQ(r.i_Number_of_Bars, 2);
    EXPECT_EQ(r.i_Bar_Size[2], 9);
    EXPECT_EQ(r.Bar_Diameter[2], 1.128);
    EXPECT_EQ(r.Bar_Area[2], 1.0);
    EXPECT_EQ(r.Bar_X[1], -15.0);
    EXPECT_EQ(r.Bar_Y[2], -9.0);

    const std::string si_bars =
        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
        "414000.0\n200000000.0\n1\n1 25 25.0 491.0 -175.0 275.0\n";
    // The reference r still points at section 1 of the global table, so the checks below see this
    // second file without fetching the record again. Depth comes before width: 600 becomes
    // Section_Depth and Section_Diameter.
    run = Read_Text(Si("0\n12.0\n0.0\n600.0\n400.0\n" + kSiConcrete + si_bars));
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(r.Section_Depth, 0.6);
    EXPECT_EQ(r.Section_Diameter, 0.6);
    EXPECT_EQ(r.Bar_Diameter[1], 0.025);
    EXPECT_EQ(r.Bar_Area[1], 0.000491);
    EXPECT_EQ(r.Bar_X[1], -0.175);
    EXPECT_EQ(r.Bar_Y[1], 0.275);
    EXPECT_EQ(r.Reinforcement_Elastic_Modulus, 2.0e8);
}

TEST(Reinforcement_Reader, CasedShaftsAndNoRebar) {
    // Type 2 and type -3 (void core) read their casing and core lines, then concrete and bars.
    const std::string casing = "40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n";
    // "No rebar" takes the place of the continuation line and ends the section: no arrangement,
    // stress or count lines follow it.
    Run_Output run = Read_Text(Us("2\n" + casing + kConcrete + "No rebar\n"));
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(Record().i_Section_Type, 2);
    EXPECT_EQ(Record().Casing_Wall_Thickness, 0.5);
    EXPECT_EQ(Record().i_Number_of_Bars, 0);
    // The core adds four lines after the casing: outside diameter, wall thickness, yield stress
    // and modulus. The minus sign of the type is not stored in i_Section_Type, which becomes 3; it
    // survives as b_FillCoreWithConcrete being false.
    run = Read_Text(Us("-3\n" + casing + "12.0\n0.375\n50000.0\n29000000.0\n" + kConcrete + "No rebar\n"));
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(Record().i_Section_Type, 3);
    EXPECT_FALSE(Record().b_FillCoreWithConcrete);
    EXPECT_EQ(Record().Core_Outside_Diameter, 12.0);
    EXPECT_EQ(Record().Core_Elastic_Modulus, 29.0e6);
    // This also checks the number of casing and core lines consumed. One line too many or too few
    // would put another number into the strength.
    EXPECT_EQ(Record().Concrete_Strength, 4000.0);
}

TEST(Reinforcement_Reader, ConcreteOptionLinesReadAndNotKept) {
    // The given tensile strength and a three-point curve are read past; the next lines are the bars.
    const std::string concrete =
        "5000.0\n1.0\nOverride concrete tensile strength\n600.0\n"
        "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.001 3000.0\n"
        "3 0.003 5000.0\n";
    Run_Output run = Read_Text(Us(Shaft(concrete, "No rebar\n")));
    // Success depends on every optional line having been consumed. If one were left over, it would
    // be taken for the rebar continuation line and refused with 195.
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(Record().Concrete_Strength, 5000.0);
    EXPECT_EQ(Record().Max_Aggregate_Size, 1.0);
}

// Square pile 24 in with chamfer 1, concrete, then the strand lines.
std::string Square(const std::string& concrete, const std::string& strands, const std::string& width = "24.0",
                   const std::string& chamfer = "1.0") {
    return "7\n40.0\n0.0\n" + width + "\n" + chamfer + "\n" + concrete + strands;
}

TEST(Reinforcement_Reader, AutopositionedStrandsUS) {
    // 12 PCI 270 strands of size 3 (0.5 in, 0.153 sq. in.), cover 2, pattern 1 on a 24 in square:
    // a = (24 - 0.5)/2 - 2 = 9.75, rows of four at x = -9.75, -3.25, 3.25, 9.75.
    Run_Output run = Read_Text(Us(Square(kConcrete, "Autoposition strands\n1\n3\n12\n300000.0\n0.2\n2.0\n1\n")));
    ASSERT_EQ(run.result, 0);
    const Pile_Section_Record& r = Record();
    EXPECT_TRUE(r.b_Autoposition_Strands);
    EXPECT_EQ(r.i_Strand_Grade, 1);
    EXPECT_EQ(r.i_Strand_Size, 3);
    EXPECT_EQ(r.i_Number_of_Strands, 12);
    EXPECT_EQ(r.Prestress_Force, 300000.0);
    EXPECT_EQ(r.Prestress_Loss_Fraction, 0.2);
    EXPECT_EQ(r.Strand_Cover, 2.0);
    EXPECT_EQ(r.i_Strand_Pattern, 1);
    EXPECT_EQ(r.Strand_Diameter, 0.5);
    EXPECT_EQ(r.Strand_Area, 0.153);
    EXPECT_EQ(r.Strand_Ultimate_Strength, 270000.0);
    // The strand modulus is in ksi for US input, while rebar input leaves psi in this same field
    // (29.0e6 in BarCircleUS). Code that uses the field must know which kind of reinforcement the
    // section has.
    EXPECT_EQ(r.Reinforcement_Elastic_Modulus, 28000.0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(r.i_Strand_Sizes[i], 3);
        EXPECT_EQ(r.Bar_Diameter[i], 0.5);
        EXPECT_EQ(r.Bar_Area[i], 0.153);
    }
    // The side of the ring is 2 x 9.75 = 19.5, and four strands on it leave three gaps of 6.5.
    // Strand 2 is thus at -9.75 + 6.5 = -3.25 on the bottom row, and strand 5 is the first one
    // above that row, at y = -3.25.
    EXPECT_NEAR(r.Bar_X[2], -3.25, 1e-12);
    EXPECT_NEAR(r.Bar_Y[2], -9.75, 1e-12);
    EXPECT_NEAR(r.Bar_Y[5], -3.25, 1e-12);
    EXPECT_TRUE(Contains(run.message, "Reading prestressing strand data for Section 1"));
}

TEST(Reinforcement_Reader, AutopositionedStrandsSI) {
    // The same strands in SI: 0.0127 m, 0.153 x 0.00064516 m2, E 193053204 kPa; cover 50 mm.
    Run_Output run =
        Read_Text(Si(Square(kSiConcrete, "Autoposition strands\n1\n3\n12\n1300.0\n0.2\n50.0\n2\n", "600.0", "0.0")));
    ASSERT_EQ(run.result, 0);
    const Pile_Section_Record& r = Record();
    EXPECT_EQ(r.Strand_Cover, 0.05);
    EXPECT_NEAR(r.Strand_Diameter, 0.0127, 1e-15);
    EXPECT_NEAR(r.Bar_Area[12], 0.153 * 0.00064516, 1e-18);
    // This is 28000 ksi times 6894.757 kPa per ksi. In SI the modulus is converted, whereas the
    // ultimate strength below is not.
    EXPECT_EQ(r.Reinforcement_Elastic_Modulus, 193053204.0);
    EXPECT_EQ(r.Strand_Ultimate_Strength, 270000.0);  // psi in both systems
    // Pattern 2 on a = (0.6 - 0.0127)/2 - 0.05 = 0.24365: 12 strands, rows of four as pattern 1.
    EXPECT_NEAR(r.Bar_X[1], -0.24365, 1e-12);
    // Strand 12 is expected at -0.0812, one gap above the bottom row. Numbering row by row from
    // the bottom would put it in the top row at +0.24365, so this value fits a numbering that goes
    // round the ring.
    EXPECT_NEAR(r.Bar_Y[12], -0.24365 / 3.0, 1e-12);
}

TEST(Reinforcement_Reader, AutopositionedStrandsOnACircle) {
    // Round pile 24 in, 6 strands of 0.6 in (grade 1 size 6), cover 2: R = (24 - 0.6)/2 - 2 = 9.7.
    Run_Output run =
        Read_Text(Us("5\n40.0\n0.0\n24.0\n" + kConcrete + "Autoposition strands\n1\n6\n6\n0.0\n0.0\n2.0\n0\n"));
    ASSERT_EQ(run.result, 0);
    // Six strands are 60 degrees apart with the first at 0, so strand 4 is at 180 degrees,
    // opposite strand 1.
    EXPECT_NEAR(Record().Bar_X[1], 9.7, 1e-12);
    EXPECT_NEAR(Record().Bar_X[4], -9.7, 1e-12);
    EXPECT_EQ(Record().Bar_Area[6], 0.217);
}

TEST(Reinforcement_Reader, ManualStrandsTakeTheirOwnSizes) {
    // Deformed bars (grade 5): size 0 is 5/8 in at 157 ksi, size 5 is 1-3/8 in at 150 ksi; the
    // strength of the last strand read stays. SI positions are given in mm.
    const std::string strands = "Manually-positioned strands\n5\n2\n500.0\n0.15\n1 0 -100.0 100.0\n2 5 100.0 -100.0\n";
    Run_Output run = Read_Text(Si("9\n12.0\n0.0\n450.0\n" + kSiConcrete + strands));
    ASSERT_EQ(run.result, 0);
    const Pile_Section_Record& r = Record();
    EXPECT_FALSE(r.b_Autoposition_Strands);
    EXPECT_EQ(r.i_Strand_Sizes[1], 0);
    EXPECT_EQ(r.i_Strand_Sizes[2], 5);
    EXPECT_NEAR(r.Bar_Diameter[1], 0.625 * 0.0254, 1e-15);
    EXPECT_NEAR(r.Bar_Area[2], 1.58 * 0.00064516, 1e-15);
    EXPECT_EQ(r.Bar_X[1], -0.1);
    EXPECT_EQ(r.Bar_Y[2], -0.1);
    // Strand 2 was read last, and its 150 ksi replaces the 157 ksi of strand 1. The field holds
    // one strength for the whole section, in psi even for SI input.
    EXPECT_EQ(r.Strand_Ultimate_Strength, 150000.0);
    // Grade 5 has a modulus of 29000 ksi, times 6894.757 for kPa.
    EXPECT_EQ(r.Reinforcement_Elastic_Modulus, 199947961.5);
    EXPECT_EQ(r.Strand_Diameter, 0.0);  // only autopositioned strands copy strand 1
}

TEST(Reinforcement_Reader, StrandTable) {
    // One row per grade: a size at each end of its list.
    struct Row {
        int grade, size;
        // Expected values in US units: inches, square inches, psi for the strength and ksi for the
        // modulus. Grade 5 lists the 1.0 in bar twice, as sizes 1 and 2, which differ only in
        // strength: 150 against 160 ksi.
        double diameter, area, fpu, e;
    } rows[] = {
        {0, 0, 0.34, 0.058, 250000.0, 28000.0},  {0, 6, 0.6, 0.216, 250000.0, 28000.0},
        {1, 0, 0.34, 0.058, 270000.0, 28000.0},  {1, 7, 0.7, 0.294, 270000.0, 28000.0},
        {2, 1, 0.438, 0.115, 300000.0, 28000.0}, {2, 4, 0.6, 0.217, 300000.0, 28000.0},
        {3, 0, 0.75, 0.442, 145000.0, 29000.0},  {3, 5, 1.375, 1.485, 145000.0, 29000.0},
        {4, 3, 1.125, 0.994, 160000.0, 29000.0}, {5, 1, 1.0, 0.85, 150000.0, 29000.0},
        {5, 2, 1.0, 0.85, 160000.0, 29000.0},    {5, 4, 1.25, 1.25, 160000.0, 29000.0},
    };
    for (const Row& row : rows) {
        // Clearing the blocks for each row keeps a value left by the previous row from passing.
        // Several neighbouring rows share a modulus or strength, so a call that stored nothing
        // could otherwise go unnoticed.
        Reset_All_Blocks();
        Run_Options.IUNITS = 1;
        // Set_Strand_Properties is called here without a file being read, so the test must set
        // what the reading would: the unit system (1 is US) and the section whose record receives
        // the values.
        Run_State.Current_Section = 1;
        // The first argument is the strand's slot. Using 3 rather than 1 shows that the diameter
        // and area go to the slot asked for.
        Set_Strand_Properties(3, row.grade, row.size);
        const Pile_Section_Record& r = Record();
        EXPECT_EQ(r.Bar_Diameter[3], row.diameter) << row.grade << "/" << row.size;
        EXPECT_EQ(r.Bar_Area[3], row.area) << row.grade << "/" << row.size;
        EXPECT_EQ(r.Strand_Ultimate_Strength, row.fpu) << row.grade << "/" << row.size;
        EXPECT_EQ(r.Reinforcement_Elastic_Modulus, row.e) << row.grade << "/" << row.size;
    }
}

struct Refusal {
    const char* name;
    std::string file;
    // Result of the run: 100 plus the number of an input error (No. 99 gives 199), or 200 plus the
    // number of a runtime error (No. 43 gives 243).
    int code;
    // When this is empty, only the code is checked.
    std::vector<std::string> report;  // consecutive lines of the report
};

// The quoted input line is expected padded with blanks to 256 characters. The line must not be
// longer than that: the unsigned subtraction would wrap to a huge count and the string constructor
// would throw.
std::string Block99(const std::string& line) { return line + std::string(256 - line.size(), ' '); }
// The block's line naming the quoted line by its number (the shaft's concrete starts on line 13).
std::string Named99(int line) {
    return "The following line, line " + std::to_string(line) +
           " of the input data file, is unrecognized or is out-of-order";
}

TEST(Reinforcement_Reader, Refusals) {
    const std::string strands_of = "Autoposition strands\n";
    const Refusal cases[] = {
        {"f'c of zero",
         Us(Shaft("0.0\n0.75\n", "")),
         192,
         {"Problem:  In section \"SECTIONS\" the compressive strength of the concrete of section 1 is 0 psi, which is "
          "not valid"}},
        // Below 56.25 psi the rupture strength 7.5 sqrt(f'c) exceeds f'c: the cracking strain
        // would be the root of a negative number.
        {"f'c below its rupture strength",
         Us(Shaft("50.0\n0.75\n", "")),
         192,
         {"Problem:  In section \"SECTIONS\" the compressive strength of the concrete of section 1 is 50 psi, which is "
          "not valid",
          "          (line 13 of the input data file).",
          "Solution: Give a concrete compressive strength of at least 56.25 psi."}},
        {"f'c below its rupture strength, SI",
         Si(Shaft("387.8\n20.0\n", "")),
         192,
         {"Problem:  In section \"SECTIONS\" the compressive strength of the concrete of section 1 is 387.8 kPa, which "
          "is "
          "not valid",
          "          (line 13 of the input data file).",
          "Solution: Give a concrete compressive strength of at least 387.84 kPa."}},
        {"tensile option",
         Us(Shaft("4000.0\n0.75\nUse some tensile strength\n", "")),
         199,
         {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option", "", "",
          "***** Input Error No. 99 *****", "", Named99(15), "", Block99("Use some tensile strength"), "", ""}},
        {"stress-strain option",
         Us(Shaft("4000.0\n0.75\nUse default concrete tensile strength\nUse my curve\n", "")),
         199,
         {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option", "", "",
          "***** Input Error No. 99 *****"}},
        {"curve out of sequence",
         Us(Shaft("4000.0\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
                  "3\n1 0.0 0.0\n3 0.001 3000.0\n",
                  "")),
         199,
         {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
          "Expecting line no. 2 but line no. 3 was read (line 19 of the input data file)", "", "", "", "",
          "***** Input Error No. 99 *****", "", Named99(16), "", Block99("Input stress-strain curve for concrete")}},
        {"continuation option",
         Us(Shaft(kConcrete, "Rebar as before\n")),
         195,
         {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option",
          "          \"Rebar as before\"", "          (line 17 of the input data file).", "", "",
          "Varno ended prematurely due to input error number INP00095"}},
        {"arrangement line quoted",
         Us(Shaft(kConcrete, "Rebar Arrangement Same As Section Above\nRebar in a spiral\n")),
         199,
         {Named99(18), "", Block99("Rebar in a spiral")}},
        {"no bars per bundle",
         Us(Shaft(kConcrete, Circle("4", "0", "1.0\n0.79\n3.0\n0.0\n"))),
         243,
         {"**** RUNTIME ERROR NO. 43 ****", "",
          "Problem:  Number of bars per bundle is less than zero or greater than 3."}},
        {"no bundle",
         Us(Shaft(kConcrete, Circle("0", "1", "1.0\n0.79\n3.0\n0.0\n"))),
         242,
         {"**** RUNTIME ERROR NO. 42 ****"}},
        {"301 bundles",
         Us(Shaft(kConcrete, Circle("301", "1", "1.0\n0.79\n3.0\n0.0\n"))),
         242,
         {"**** RUNTIME ERROR NO. 42 ****"}},
        {"303 bars in a circle",
         Us(Shaft(kConcrete, Circle("101", "3", "1.0\n0.79\n3.0\n0.0\n"))),
         191,
         {"**** Input Data Error No. 91 ****"}},
        {"bar wider than the pile",
         Us(Shaft(kConcrete, Circle("4", "1", "40.0\n0.79\n3.0\n0.0\n"))),
         239,
         {"**** RUNTIME ERROR NO. 39 ****"}},
        {"301 bars one by one",
         Us(Shaft(kConcrete,
                  "Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                  "29000000.0\n301\n")),
         191,
         {"Problem:  In section \"SECTIONS\" the number of reinforcing bars of section 1 is 301,"}},
        {"negative bar count",
         Us(Shaft(kConcrete,
                  "Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                  "29000000.0\n-1\n")),
         192,
         {}},
        {"151 strands",
         Us(Square(kConcrete, strands_of + "1\n3\n151\n0.0\n0.0\n2.0\n1\n")),
         191,
         {"Problem:  In section \"SECTIONS\" the number of strands of section 1 is 151,"}},
        {"grade 6",
         Us(Square(kConcrete, strands_of + "6\n3\n12\n0.0\n0.0\n2.0\n1\n")),
         192,
         {"Problem:  In section \"SECTIONS\" the strand type code of section 1 is 6, which is not valid"}},
        {"size 8 of grade 1",
         Us(Square(kConcrete, strands_of + "1\n8\n12\n0.0\n0.0\n2.0\n1\n")),
         192,
         {"Problem:  In section \"SECTIONS\" the strand size code of section 1 is 8, which is not valid"}},
        {"size 5 of grade 2", Us(Square(kConcrete, strands_of + "2\n5\n12\n0.0\n0.0\n2.0\n1\n")), 192, {}},
        {"pattern 3",
         Us(Square(kConcrete, strands_of + "1\n3\n12\n0.0\n0.0\n2.0\n3\n")),
         192,
         {"Problem:  In section \"SECTIONS\" the strand pattern code of section 1 is 3, which is not valid"}},
        {"2 strands on a ring",
         Us(Square(kConcrete, strands_of + "1\n3\n2\n0.0\n0.0\n2.0\n1\n")),
         192,
         {"Problem:  In section \"SECTIONS\" the number of strands on the square ring of section 1 is 2, which is not "
          "valid"}},
        {"3 strands on the other ring", Us(Square(kConcrete, strands_of + "1\n3\n3\n0.0\n0.0\n2.0\n2\n")), 192, {}},
        {"manual size",
         Us(Square(kConcrete, "Manually-positioned strands\n0\n1\n0.0\n0.0\n1 7 0.0 0.0\n")),
         192,
         {"Problem:  In section \"SECTIONS\" the strand size code of strand 1 of section 1 is 7, which is not valid"}},
        {"manual order",
         Us(Square(kConcrete, "Manually-positioned strands\n1\n2\n0.0\n0.0\n1 3 0.0 0.0\n3 3 1.0 1.0\n")),
         195,
         {"INPUT ERROR - Input lines out-of-order for strand no. 2", "          (line 24 of the input data file).", "",
          "", "Varno ended prematurely due to input error number INP00095"}},
        {"placement option",
         Us(Square(kConcrete, "Strands placed by hand\n")),
         195,
         {"INPUT ERROR - Unrecognized input for strand no. 0",
          "          \"Strands placed by hand\" is neither \"Autoposition strands\" nor",
          "          \"Manually-positioned strands\"", "          (line 18 of the input data file).", "", ""}},
    };
    // The limits are tested one step past their edge: 301 bundles or bars, 151 strands, size 8 of
    // grade 1. 101 bundles of 3 pass the bundle limit but make 303 bars, so the product is checked
    // separately with its own code. The blocks are global and earlier tests leave a pile length in
    // them, so the 0.0 expected at the end of each pass also needs every reading to start from
    // cleared blocks.
    for (const Refusal& c : cases) {
        Run_Output run = Read_Text(c.file);
        // EXPECT lets the remaining cases run after a failure, and the name tells which one
        // failed.
        EXPECT_EQ(run.result, c.code) << c.name;
        if (!c.report.empty()) {
            EXPECT_TRUE(Has_Block(run.report, c.report)) << c.name;
        }
        // A refused section does not join the pile.
        EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 0.0) << c.name;
    }
}

TEST(Reinforcement_Reader, CountErrorsStoreNoBars) {
    Run_Output run = Read_Text(Us(Shaft(kConcrete, Circle("4", "0", "1.0\n0.79\n3.0\n0.0\n"))));
    EXPECT_EQ(run.result, 243);
    // Four bundles had already been read when the zero bars per bundle was refused. The count and
    // the bar arrays are still untouched, because they are filled only after both numbers have
    // been accepted.
    EXPECT_EQ(Record().i_Number_of_Bars, 0);
    EXPECT_EQ(Record().Bar_Diameter[1], 0.0);
}

TEST(Reinforcement_Reader, MessageFileCopiesOfTheOptionErrors) {
    // Tensile option: the message file gets block 99 alone; stress-strain option: its lead line too.
    Run_Output run = Read_Text(Us(Shaft("4000.0\n0.75\nUse some tensile strength\n", "")));
    // In the report the lead line stands above block 99, as the Refusals cases show. For this
    // option the message file has only the block, so the two outputs must be checked separately.
    EXPECT_TRUE(Has_Block(run.message, {"", "", "***** Input Error No. 99 *****"}));
    EXPECT_FALSE(Contains(run.message, "INPUT ERROR - Unrecognized command for concrete tensile strength option"));
    run = Read_Text(Us(Shaft("4000.0\n0.75\nUse default concrete tensile strength\nUse my curve\n", "")));
    EXPECT_TRUE(Contains(run.message, "INPUT ERROR - Unrecognized input for concrete stress-strain option"));
}

TEST(Reinforcement_Reader, CoverOfZeroIsRefusedAtItsLine) {
    // Cover 0 was runtime error 41, naming no section: it is input error 92 at the cover's line,
    // before any bar is placed, and the reading ends before the section joins the pile.
    Run_Output run = Read_Text(Us(Shaft(kConcrete, Circle("4", "1", "1.0\n0.79\n0.0\n1.0\n"))));
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Contains(run.report, "the clear cover of the bars of section 1 is 0 in, which is not valid"));
    // With a cover of 0 the first bar would stand at x = (36 - 1)/2 - 0 = 17.5, so 0.0 shows that
    // the refusal came before the placement.
    EXPECT_EQ(Record().Bar_X[1], 0.0);
    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 0.0);
}

TEST(Reinforcement_Reader, ConcreteSectionThroughTheWholeRun) {
    // A drilled shaft in a full analysis: read, echoed, and analysed by the section analysis.
    std::string file = Base_With("1\n11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n",
                                 "1\n1\n40.0\n0.0\n36.0\n" + kConcrete + Circle("8", "1", "1.0\n0.79\n3.0\n0.0\n"));
    Run_Output run = Run_Engine(file);
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(Contains(run.report, "Dimensions and Properties of Drilled Shaft (Bored Pile):"));
    EXPECT_TRUE(Contains(run.report, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"));
}

}  // namespace

namespace {

TEST(Reinforcement_Reader, PrestressedValueLinesInSI) {
    // Diameter or width, void and chamfer in mm are stored in m; no strand is needed to read them.
    const std::string no_strands = kSiConcrete + "Manually-positioned strands\n1\n0\n0.0\n0.0\n";
    struct Case {
        const char* values;  // type, length, shear capacity, then the dimensions
        // Expected values in m; 0.0 marks a dimension the type does not have. The order of the
        // input is width or diameter, then void, then chamfer: type 8 reads 600, 250, 25 and gives
        // 0.6, 0.25, 0.025.
        double width, void_diameter, chamfer;
    } cases[] = {
        {"5\n12.0\n0.0\n500.0\n", 0.5, 0.0, 0.0},          {"6\n12.0\n0.0\n600.0\n300.0\n", 0.6, 0.3, 0.0},
        {"7\n12.0\n0.0\n450.0\n25.0\n", 0.45, 0.0, 0.025}, {"8\n12.0\n0.0\n600.0\n250.0\n25.0\n", 0.6, 0.25, 0.025},
        {"9\n12.0\n0.0\n450.0\n", 0.45, 0.0, 0.0},         {"10\n12.0\n0.0\n600.0\n250.0\n", 0.6, 0.25, 0.0},
    };
    for (const Case& c : cases) {
        Run_Output run = Read_Text(Si(c.values + no_strands));
        ASSERT_EQ(run.result, 0) << c.values;
        EXPECT_EQ(Record().Section_Diameter, c.width) << c.values;
        EXPECT_EQ(Record().Void_Diameter, c.void_diameter) << c.values;
        EXPECT_EQ(Record().Corner_Chamfer, c.chamfer) << c.values;
        // The width is also copied to the pile profile, in m like the record. Checking the record
        // alone would miss a profile filled before the conversion.
        EXPECT_EQ(Pile_Property_Profile.Profile_Width[2], c.width) << c.values;
        EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 12.0) << c.values;
    }
}

TEST(Reinforcement_Reader, AnErrorInSectionTwoKeepsSectionOnesLength) {
    // Written out in full because One_Section fixes the section count at 1. Section 2 is valid up
    // to its rebar continuation line, so its length of 15.0 has been read by the time the error
    // occurs.
    const std::string file =
        std::string("VARNOP8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n2\n") +
        "1\n1\n10.0\n0.0\n36.0\n" + kConcrete + "No rebar\n" + "2\n1\n15.0\n0.0\n36.0\n" + kConcrete +
        "Rebar as before\nEND\n";
    Run_Output run = Read_Text(file);
    EXPECT_EQ(run.result, 195);
    // Section 1 was added when its own reading ended. A total of 25.0 would mean that section 2
    // was added before all its lines had been accepted.
    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 10.0);
}

}  // namespace

TEST(Reinforcement_Reader, CasingCoreAndVoidMustFitInsideTheSection) {
    // A part larger than the section left a negative concrete area and not-a-number capacities in a
    // run that ended normally; each is refused on the line that gives it.
    struct Case {
        // The lines from the type code to the last casing or core value. The loop appends valid
        // concrete and rebar lines, so the dimension under test is the only reason for a refusal.
        std::string section;
        const char* problem;
    };
    // Two of the cases sit exactly on the limit, which is itself refused: a 35 in core in a 35 in
    // opening, and an 18 in casing wall that leaves 36 - 2 x 18 = 0 in inside. The 7 in core wall
    // exceeds half of the 12 in core, which is 6 in.
    const Case cases[] = {
        // 36 in casing, 0.5 in wall: inside diameter 35 in.
        {"-3\n40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n120.0\n0.375\n50000.0\n29000000.0\n",
         "the outside diameter of the core of section 1 is 120 in, which is not valid"},
        {"-3\n40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n35.0\n0.375\n50000.0\n29000000.0\n",
         "the outside diameter of the core of section 1 is 35 in, which is not valid"},
        {"-3\n40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n7.0\n50000.0\n29000000.0\n",
         "the core wall thickness of section 1 is 7 in, which is not valid"},
        {"2\n40.0\n0.0\n36.0\n18.0\n36000.0\n29000000.0\n",
         "the casing wall thickness of section 1 is 18 in, which is not valid"},
    };
    for (const Case& c : cases) {
        const Run_Output run = Read_Text(Us(c.section + kConcrete + "No rebar\n"));
        EXPECT_EQ(run.result, 192) << c.problem;
        bool named = false;
        // Looks for the text anywhere within a line, since the expected problem is only the middle
        // part of the message.
        for (const std::string& line : run.report) named = named || line.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.problem;
    }
}
