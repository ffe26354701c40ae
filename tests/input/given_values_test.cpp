// Every value the input gives is used as given or refused with its line: the axial thrust loads of a
// full analysis, load cases, values no pile or soil can have, and decimal commas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/blocks.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

const std::string kOneCase = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n";

// Three load cases of 300, 100 and 200 kips of thrust, in that order.
const std::string kThreeCases =
    "LOADING\n3\n1 1 10000.0 0.0 300000.0 1\n2 1 20000.0 0.0 100000.0 1\n3 2 30000.0 0.0 200000.0 1\n";
const std::string kTwoThrusts = "AXIAL THRUST LOADS\n2\n1 50000.0\n2 0.0\n";

}  // namespace

// The section gives the thrusts of a run that computes only the sections; a full analysis keeps the
// count and the thrusts of its load cases whichever section comes first, and says it did not use it.
TEST(Axial_Thrust_Loads, FullAnalysisKeepsItsLoadCasesInEitherOrder) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"after LOADING", Base_With(kOneCase, kThreeCases + kTwoThrusts)},
        {"before LOADING", Base_With(kOneCase, kTwoThrusts + kThreeCases)},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Read_Text(c.file).result, 0) << c.name;
        const Load_Case_Table_Block& L = Load_Case_Table;
        EXPECT_EQ(L.Number_Of_Load_Cases, 3) << c.name;
        const double thrust[] = {0.0, 300000.0, 100000.0, 200000.0};
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(L.Case_Axial_Thrust[i], thrust[i]) << c.name << " case " << i;
        // The list of distinct thrusts in kips, from the load cases alone.
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 3) << c.name;
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], 100.0) << c.name;

        const Run_Output run = Run_Engine(c.file);
        EXPECT_TRUE(Contains(run.report, "The section \"AXIAL THRUST LOADS\" was not used. Its thrusts serve a run that"))
            << c.name;
        EXPECT_TRUE(Contains(run.message, "The section \"AXIAL THRUST LOADS\" was not used: its thrusts serve a run "
                                          "that computes"))
            << c.name;
    }
}

// A run that computes only the sections takes the thrusts of the section read later, as before.
TEST(Axial_Thrust_Loads, SectionsOnlyRunTakesTheSectionReadLater) {
    std::string ei_only = Base_With("ComputeEIOnly NO", "ComputeEIOnly YES");
    std::string after = ei_only;
    after.replace(after.find(kOneCase), kOneCase.size(), kThreeCases + kTwoThrusts);
    ASSERT_EQ(Read_Text(after).result, 0);
    EXPECT_EQ(Load_Case_Table.Number_Of_Load_Cases, 2);
    EXPECT_EQ(Load_Case_Table.Case_Axial_Thrust[1], 0.0);  // sorted: 0, 50000
    EXPECT_EQ(Load_Case_Table.Case_Axial_Thrust[2], 50000.0);

    std::string before = ei_only;
    before.replace(before.find(kOneCase), kOneCase.size(), kTwoThrusts + kThreeCases);
    ASSERT_EQ(Read_Text(before).result, 0);
    EXPECT_EQ(Load_Case_Table.Number_Of_Load_Cases, 3);
    EXPECT_EQ(Load_Case_Table.Case_Axial_Thrust[1], 300000.0);
}

namespace {

// Number (1-based) of the line of `file` that follows the first occurrence of `before`.
int Line_After(const std::string& file, const std::string& before) {
    const std::size_t end = file.find(before) + before.size();
    return 1 + static_cast<int>(std::count(file.begin(), file.begin() + static_cast<long>(end), '\n'));
}

}  // namespace

// A full analysis without a load case would end "normally" having analysed nothing.
TEST(Load_Cases, FullAnalysisNeedsALoadCase) {
    const std::string zero = Base_With(kOneCase, "LOADING\n0\n");
    const struct {
        const char* name;
        std::string file;
        std::string where;
    } cases[] = {
        {"count 0", zero, "(line " + std::to_string(Line_After(zero, "LOADING\n")) + " of the input data file)."},
        {"no LOADING", Base_With(kOneCase, ""), "(the input data file has no section \"LOADING\")."},
    };
    for (const auto& c : cases) {
        const Run_Output run = Read_Text(c.file);
        EXPECT_EQ(run.result, 192) << c.name;
        EXPECT_TRUE(Has_Block(run.report, {"Problem:  The number of load cases is 0: a full analysis would analyse nothing",
                                           "          " + c.where,
                                           "Solution: Give at least one load case in the section \"LOADING\"."}))
            << c.name;
    }
}

namespace {

// The elastic section of Base_File, the one of 40 ft, and the same section `length` ft long.
const std::string kElastic40 = "11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n";
std::string Elastic(const std::string& length) {
    return "11\n" + length + "\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n";
}

// Base_File with its one section replaced by `body` (the lines after the section number).
std::string With_Section(const std::string& body) { return Base_With("SECTIONS\n1\n1\n" + kElastic40, "SECTIONS\n1\n1\n" + body); }

const std::string kConcrete = "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// A 36 in drilled shaft (type 1) or a cased shaft of 1 in wall (type 2), 40 ft, with n bundles of
// m bars of 1.128 in under 3 in of cover.
std::string Shaft(int type, int n, int m) {
    const std::string casing = type == 2 ? "1.0\n36000.0\n29000000.0\n" : "";
    return std::to_string(type) + "\n40.0\n0.0\n36.0\n" + casing + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" +
           std::to_string(n) + "\n" + std::to_string(m) + "\n1.128\n1.0\n3.0\n0.0\n";
}

// A 24 in square prestressed pile (type 7, no chamfer) with n PCI 270 strands of `size` on pattern 1.
std::string Square_Pile(int n, int size, const std::string& cover) {
    return "7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n" +
           std::to_string(size) + "\n" + std::to_string(n) + "\n347000.0\n0.2\n" + cover + "\n1\n";
}

// The 36 in shaft with bars placed one by one, and the 24 in square pile with manual strands.
std::string Shaft_Bars(const std::string& bar_lines, int count) {
    return "1\n40.0\n0.0\n36.0\n" + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n29000000.0\n" +
           std::to_string(count) + "\n" + bar_lines;
}
std::string Square_Manual(const std::string& strand_lines, int count) {
    return "7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n" +
           std::to_string(count) + "\n347000.0\n0.2\n" + strand_lines;
}

struct Refusal {
    const char* name;
    std::string file;
    std::string problem;  // "" when the file is accepted
};

void Expect_Refusals(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        const Run_Output run = Read_Text(c.file);
        if (c.problem.empty()) {
            EXPECT_EQ(run.result, 0) << c.name;
            continue;
        }
        EXPECT_EQ(run.result, 192) << c.name;
        EXPECT_TRUE(Contains(run.report, c.problem)) << c.name;
    }
}

}  // namespace

// A section without length in a pile of several sections; a single section of 0 is the pile's
// length, refused at the end with the whole pile.
TEST(Given_Values, SectionLengthsOfSeveralSections) {
    const std::string two = "SECTIONS\n2\n1\n" + kElastic40 + "2\n";
    Expect_Refusals({
        {"second 0", Base_With("SECTIONS\n1\n1\n" + kElastic40, two + Elastic("0.0")),
         "Problem:  In section \"SECTIONS\" the length of section 2 is 0 ft, which is not valid"},
        {"second negative", Base_With("SECTIONS\n1\n1\n" + kElastic40, two + Elastic("-5.0")),
         "Problem:  In section \"SECTIONS\" the length of section 2 is -5 ft, which is not valid"},
        {"second 0.5", Base_With("SECTIONS\n1\n1\n" + kElastic40, two + Elastic("0.5")), ""},
    });
}

// Values no soil can have, at the top or the bottom of a layer; the reader names layer, end and value.
TEST(Given_Values, SoilValuesOutsideTheirPhysicalRange) {
    const std::string sand = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
    auto layer = [&](const std::string& lines) { return Base_With(sand, lines); };
    const std::string in = "Problem:  In section \"SOIL LAYERS\" the ";
    Expect_Refusals({
        {"phi 340", layer("5 0.0 40.0\n62.6 340.0 90.0\n62.6 32.0 90.0\n"),
         in + "friction angle at the top of soil layer 1 is 340 degrees, which is not valid"},
        {"phi -5 bottom", layer("5 0.0 40.0\n62.6 32.0 90.0\n62.6 -5.0 90.0\n"),
         in + "friction angle at the bottom of soil layer 1 is -5 degrees, which is not valid"},
        {"phi 90", layer("6 0.0 40.0\n62.6 90.0 90.0\n62.6 32.0 90.0\n"),
         in + "friction angle at the top of soil layer 1 is 90 degrees, which is not valid"},
        {"unit weight", layer("5 0.0 40.0\n-62.6 32.0 90.0\n62.6 32.0 90.0\n"),
         in + "effective unit weight at the top of soil layer 1 is -62.6 pcf, which is not valid"},
        {"cohesion", layer("1 0.0 40.0\n50.0 -400.0 0.02\n50.0 600.0 0.02\n"),
         in + "cohesion (uniaxial compressive strength of rock) at the top of soil layer 1 is -400,"},
        {"e50", layer("3 0.0 40.0\n60.0 2000.0 0.005\n60.0 2000.0 -0.005\n"),
         in + "strain e50 at the bottom of soil layer 1 is -0.005, which is not valid"},
        {"weak rock qu", layer("8 0.0 40.0\n140.0 -500.0 10000.0 50.0 0.0005\n140.0 500.0 10000.0 50.0 0.0005\n"),
         in + "cohesion (uniaxial compressive strength of rock) at the top of soil layer 1 is -500,"},
        {"k_rm", layer("8 0.0 40.0\n140.0 500.0 10000.0 50.0 -0.0005\n140.0 500.0 10000.0 50.0 0.0005\n"),
         in + "strain factor k_rm at the top of soil layer 1 is -0.0005, which is not valid"},
        {"residual", layer("17 0.0 40.0\n60.0 10.0 -100.0 0.02\n60.0 10.0 100.0 0.02\n"),
         in + "residual shear strength at the top of soil layer 1 is -100 psf, which is not valid"},
        {"rock strength", layer("16 0.0 40.0\n150.0 -5000.0 1 0.25 50.0 1.0E6 0.0\n150.0 5000.0 1 0.25 50.0 1.0E6 0.0\n"),
         in + "uniaxial compressive strength at the top of soil layer 1 is -5000 psi, which is not valid"},
        // A negative field-test value or subgrade modulus (old: the run ended normally on it, or in
        // runtime error 10 naming no line).
        {"SPT", layer("10 0.0 40.0\n120.0 1 -20.0 0.0 0.0 0.0\n120.0 1 20.0 0.0 0.0 0.0\n"),
         in + "SPT blow count at the top of soil layer 1 is -20 blows/ft, which is not valid"},
        {"pressuremeter", layer("10 0.0 40.0\n120.0 4 0.0 0.0 0.0 500.0\n120.0 4 0.0 0.0 0.0 -500.0\n"),
         in + "pressuremeter modulus at the bottom of soil layer 1 is -500 psi, which is not valid"},
        {"subgrade", layer("13 0.0 40.0\n62.6 -100.0\n62.6 100.0\n"),
         in + "elastic subgrade modulus at the top of soil layer 1 is -100 pci, which is not valid"},
        {"Piedmont", layer("10 0.0 40.0\n120.0 1 20.0 0.0 0.0 0.0\n120.0 1 20.0 0.0 0.0 0.0\n"), ""},
        // A cemented silt without friction, and a sand at the edge of plausibility, are soils.
        {"silt phi 0", layer("11 0.0 40.0\n62.6 500.0 0.0 0.005 100.0\n62.6 500.0 0.0 0.005 100.0\n"), ""},
        {"sand phi 89.9", layer("5 0.0 40.0\n62.6 89.9 90.0\n62.6 32.0 90.0\n"), ""},
    });
    // The line of the value: the top group of the one layer, 2 lines after its count line.
    const Run_Output run = Read_Text(layer("5 0.0 40.0\n62.6 340.0 90.0\n62.6 32.0 90.0\n"));
    const std::string file = layer("");
    EXPECT_TRUE(Contains(run.report, "(line " + std::to_string(Line_After(file, "SOIL LAYERS\n1\n") + 1) +
                                         " of the input data file)."));
}

// Bars that overlap on their circle, on the circle the section analysis uses. Clear spacing of two
// neighbouring bundles of a 36 in shaft, 3 in cover, 1.128 in bars: R = (D - db) / 2 - cover and
//   single bars: 2 R sin(pi / n) - db;  pairs: 2 R sin((2 pi / n - db / R) / 2) - db.
TEST(Given_Values, BarsThatOverlapOnTheirCircle) {
    const std::string in = "Problem:  In section \"SECTIONS\" the clear spacing between bars ";
    Expect_Refusals({
        {"80 bars", With_Section(Shaft(1, 80, 1)), ""},  // R = 14.436: 2 R sin(2.25 deg) - db = +0.0055 in
        {"81 bars", With_Section(Shaft(1, 81, 1)), "of section 1 is -0.0085 in, which is not valid"},
        {"40 pairs", With_Section(Shaft(1, 40, 2)), ""},  // +0.0113 in
        {"41 pairs", With_Section(Shaft(1, 41, 2)), "of section 1 is -0.044 in, which is not valid"},
        // Inside a 1 in casing the circle is 34 in: R = 13.436, 2 R sin(2.25 deg) - db = -0.0730 in.
        {"80 bars in a casing", With_Section(Shaft(2, 80, 1)), "of section 1 is -0.073 in, which is not valid"},
    });
    EXPECT_TRUE(Contains(Read_Text(With_Section(Shaft(1, 81, 1))).report, in));
}

// Strands on a square ring of half-size a = (W - d) / 2 - cover: 24 in, 2 in cover, 0.6 in strands
// (size 6): a = 9.7 in; 128 strands have 33 to a row, spaced 19.4 / 32 = 0.60625 in (clear +0.006),
// 132 have 34, spaced 19.4 / 33 = 0.5879 in (clear -0.0121).
TEST(Given_Values, StrandsThatDoNotFitTheirSquare) {
    const std::string in = "Problem:  In section \"SECTIONS\" the ";
    Expect_Refusals({
        {"128 strands", With_Section(Square_Pile(128, 6, "2.0")), ""},
        {"132 strands", With_Section(Square_Pile(132, 6, "2.0")),
         "of section 1 is -0.0121 in, which is not valid"},
        // 0.5 in strands: (24 - 0.5) / 2 = 11.75 in is the largest cover a ring can have.
        {"cover 12", With_Section(Square_Pile(4, 3, "12.0")), in + "strand cover of section 1 is 12 in, which is not"},
        {"cover 11.75", With_Section(Square_Pile(4, 3, "11.75")), in + "strand cover of section 1 is 11.75 in,"},
    });
}

// Bars and strands placed one by one lie within the concrete: a bar of 1 in at 17.5 in from the
// centre of the 36 in shaft touches its face; at 17.6 in it pokes out. A 0.5 in strand of the 24 in
// square at x = 11.75 in touches the face.
TEST(Given_Values, BarsAndStrandsOutsideTheirSection) {
    const std::string in = "Problem:  In section \"SECTIONS\" the position of ";
    Expect_Refusals({
        {"bar touching", With_Section(Shaft_Bars("1 8 1.0 0.79 17.5 0.0\n2 8 1.0 0.79 -17.5 0.0\n", 2)), ""},
        {"bar outside", With_Section(Shaft_Bars("1 8 1.0 0.79 0.0 17.6\n2 8 1.0 0.79 -17.5 0.0\n", 2)),
         in + "bar 1 of section 1 is x = 0 in, y = 17.6 in (diameter 1 in), which is not valid"},
        {"bar far outside", With_Section(Shaft_Bars("1 8 1.0 0.79 0.0 0.0\n2 8 1.0 0.79 30.0 30.0\n", 2)),
         in + "bar 2 of section 1 is x = 30 in, y = 30 in"},
        {"strand touching", With_Section(Square_Manual("1 3 11.75 11.75\n2 3 -11.75 -11.75\n", 2)), ""},
        {"strand outside", With_Section(Square_Manual("1 3 11.75 11.75\n2 3 -11.8 0.0\n", 2)),
         in + "strand 2 of section 1 is x = -11.8 in, y = 0 in (diameter 0.5 in), which is not valid"},
    });
}

// "1,5" on a line of one value would be read as 1; a comma followed by other text stays ignored.
TEST(Given_Values, DecimalCommaAfterTheLastValue) {
    const Run_Output run = Read_Text(Base_With(kElastic40, Elastic("40,5")));
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Has_Block(run.report, {"Problem:  In section \"SECTIONS\", line " +
                                           std::to_string(Line_After(Base_File(), "SECTIONS\n1\n1\n11\n")) +
                                           " of the input data file holds \"40,5\": a decimal comma? write 40.5; "
                                           "two values? write 40, 5."}));
    EXPECT_TRUE(Contains(run.report, "Solution: Write numbers with a decimal point (1.5, not 1,5), and a blank after a comma that"));

    Expect_Refusals({
        {"last of three", Base_With("62.6 32.0 90.0\n", "62.6 32.0 90,5\n"), "holds \"90,5\": a decimal comma?"},
        {"comma then word", Base_With(kElastic40, Elastic("40.0,ft")), ""},
        // A second number on a line of one value is refused, whatever separates it.
        {"comma then blank", Base_With(kElastic40, Elastic("40.0, 5")), "holds more numbers than its read takes"},
        {"two values", Base_With("5 0.0 40.0\n", "5,0.0,40.0\n"), ""},
    });
}
