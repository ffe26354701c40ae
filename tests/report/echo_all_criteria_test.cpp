// One input file with a layer of every soil criterion the reader accepts, run through the run
// entry: each layer's block shows the values the reader stored for its criterion, the summary shows
// every optional column, and the massive-rock layer leaves its mi for the criterion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/blocks.h"
#include "tests/report/echo_fixture.h"
#include "testkit/run_support.h"

namespace {

using echo_test::At56;
using echo_test::Find;
using echo_test::Lines;

// A 24-inch pipe of 170 ft in 17 layers of 10 ft, soil type number L in layer L; layer 3 is read with
// its top at 21 ft, 1 ft below the bottom of layer 2.
const char kInput[] = R"(VARNOP8
TITLE
Every soil criterion the reader accepts, one 10 ft layer each




OPTIONS
Units USCS
ComputeEIOnly NO
UseLRFD NO
Loading STATIC
UsePYModifiers NO
UseTipShear NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
NumberPileIncrements
68
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves NO
PrintSummaryOnly YES
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
11
170.0
3
29000000.0
24.0
24.0
0.5
0.5
36.91
36.91
2843.2
2843.2
SOIL LAYERS
17
1 0.0 10.0
60 500 0.01
60 600 0
2 10.0 20.0
60 1000 0 0
60 1200 0.005 0
3 21.0 30.0
60 1000 0.005
60 1200 0.005
4 30.0 40.0
60 1000 0.005 500
60 1200 0.005 600
5 40.0 50.0
60 30 0
60 32 100
6 50.0 60.0
60 33 90
60 34 90
7 60.0 70.0
60
60
8 70.0 80.0
60 5000 100000 50 0.0005
60 6000 120000 60 0.0005
9 80.0 90.0
60 8000
60 9000
10 90.0 100.0
60 2 10 200 300 400
60 2 12 220 320 420
11 100.0 110.0
60 300 30 0.01 0
60 400 31 0.01 0
12 110.0 120.0
60 150
60 160
13 120.0 130.0
60 800
60 900
14 130.0 140.0
60 3
0 0
0.5 100
1 150
60 2
0 0
1 200
15 140.0 150.0
60 500 0.01 0.5
60 600 0.01 0.5
16 150.0 160.0
60 5000 35 0.25 50 2000000 0
60 6000 35 0.25 50 2000000 0
17 160.0 170.0
60 0 0 0
60 0 30 0
LOADING
1
1 1 20000.0 0.0 0.0 1
END
)";

// The whole suite shares one run, made before its first test, so the tests compare different parts
// of the same report. They also read the global input blocks as that run left them. A test added
// here must therefore neither start another run nor reset or change a block:
// CompletesTheInputForTheAnalysis, for one, expects the layer table and soil profile still to hold
// the values of kInput after the run.
class All_Criteria_Echo : public testing::Test {
protected:
    // Runs once for the suite, before its first test. The result of the run is not checked here: a
    // run that stopped early shows up in the tests as a missing headline, or as a missing
    // completion line in the run messages.
    static void SetUpTestSuite() { run_ = new varno_test::Run_Output(varno_test::Run_Input_Text(kInput)); }
    // The pointer goes back to null after the delete, so nothing is left pointing at freed memory
    // between two passes of the suite; a repeated pass starts with SetUpTestSuite, which makes a
    // new run.
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    // Splits the report text anew on each call and hands back a copy of the caller's own. A test
    // that indexes into the lines keeps that copy in a local, so that the index from Find and the
    // later iterators refer to the same container.
    static Lines Report() { return varno_test::Split_Lines(run_->report); }
    // Static because GoogleTest builds a new fixture object for each test and calls the suite
    // hooks without one. The suite owns the object; it is valid from SetUpTestSuite to
    // TearDownTestSuite.
    static varno_test::Run_Output* run_;
};
// A static data member that is not inline needs this one definition outside the class; it starts
// as null until the suite is set up.
varno_test::Run_Output* All_Criteria_Echo::run_ = nullptr;

// Each block: its headline, then (after the empty line and the four common lines) the lines that
// show what the reader stored in the criterion's own columns, with the values of the input above.
TEST_F(All_Criteria_Echo, EveryLayerShowsItsCriterionValues) {
    // The lines may be just the beginning of what follows the four common lines, because the loop
    // below compares as many report lines as a case lists. Layers 3, 6, 7 and 17 use this and stop
    // early. The empty strings that end many of the other cases are real report lines, and they
    // also show that no further value or note follows at that place: layer 1, for instance,
    // expects none although its Epsilon-50 is 0 at the bottom, while layer 2, with 0 at the top,
    // expects one.
    struct Case {
        std::string headline;
        Lines lines;
    } const cases[] = {
        {"Layer 1 is soft clay, p-y criteria by Matlock, 1970",
         {At56("   Undrained cohesion at top of layer", "=   500.000000 psf"),
          At56("   Undrained cohesion at bottom of layer", "=   600.000000 psf"),
          At56("   Epsilon-50 at top of layer", "=     0.010000 "),
          At56("   Epsilon-50 at bottom of layer", "=       0.0000 "), "", ""}},
        {"Layer 2 is stiff clay with water-induced erosion",
         {At56("   Undrained cohesion at top of layer", "=  1000.000000 psf"),  // 1000: still 6 decimals
          At56("   Undrained cohesion at bottom of layer", "=        1200. psf"),
          At56("   Epsilon-50 at top of layer", "=       0.0000 "),
          At56("   Epsilon-50 at bottom of layer", "=     0.005000 "),
          At56("   Subgrade k at top of layer", "=       0.0000 pci"),
          At56("   Subgrade k at bottom of layer", "=       0.0000 pci"), "",
          "   NOTE: Default values for Epsilon-50 will be computed for this layer.", "",
          "   NOTE: Default values for subgrade k will be computed for this layer.", ""}},
        {"Layer 3 is stiff clay without free water",
         {At56("   Undrained cohesion at top of layer", "=  1000.000000 psf")}},
        {"Layer 4 is stiff clay with user-defined k-value",
         {At56("   Undrained cohesion at top of layer", "=  1000.000000 psf"),
          At56("   Undrained cohesion at bottom of layer", "=        1200. psf"),
          At56("   Epsilon-50 at top of layer", "=     0.005000 "),
          At56("   Epsilon-50 at bottom of layer", "=     0.005000 "),
          At56("   Subgrade k at top of layer", "=   500.000000 pci"),
          At56("   Subgrade k at bottom of layer", "=   600.000000 pci"), "", ""}},
        {"Layer 5 is sand, p-y criteria by Reese et al., 1974",
         {At56("   Friction angle at top of layer", "=    30.000000 deg."),
          At56("   Friction angle at bottom of layer", "=    32.000000 deg."),
          At56("   Subgrade k at top of layer", "=       0.0000 pci"),
          At56("   Subgrade k at bottom of layer", "=   100.000000 pci"), "", ""}},
        {"Layer 6 is sand, p-y criteria by API RP-2A, 1987",
         {At56("   Friction angle at top of layer", "=    33.000000 deg."),
          At56("   Friction angle at bottom of layer", "=    34.000000 deg."),
          At56("   Subgrade k at top of layer", "=    90.000000 pci")}},
        // Its bottom lies 70 ft below the ground surface, beyond 6 m.
        {"Layer 7 is liquefiable sand, by Rollins et al., 2004",
         {"", "   Warning : The depth of this layer is deeper than the recommended depth limit "}},
        {"Layer 8 is weak rock, p-y criteria by Reese, 1997",
         {At56("   Uniaxial compressive strength at top of layer", "=        5000. psi"),
          At56("   Uniaxial compressive strength at bottom of layer", "=        6000. psi"),
          At56("   Initial modulus of rock at top of layer", "=      100000. psi"),
          At56("   Initial modulus of rock at bottom of layer", "=      120000. psi"),
          At56("   RQD of rock at top of layer", "=    50.000000 %"),
          At56("   RQD of rock at bottom of layer", "=    60.000000 %"),
          At56("   k rm of rock at top of layer", "=    0.0005000"),
          At56("   k rm of rock at bottom of layer", "=    0.0005000"), "", ""}},
        {"Layer 9 is strong rock (vuggy limestone)",
         {At56("   Uniaxial compressive strength at top of layer", "=        8000. psi"),
          At56("   Uniaxial compressive strength at bottom of layer", "=        9000. psi"), "", ""}},
        {"Layer 10 is Piedmont residual soil",
         {"   The type of field test is the Cone Penetration Test (CPT)",
          At56("   Cone tip resistance at top of layer", "=   200.000000 psi"),
          At56("   Cone tip resistance at bottom of layer", "=   220.000000 psi"), "", ""}},
        {"Layer 11 is cemented silt with cohesion and friction",
         {At56("   Undrained cohesion at top of layer", "=   300.000000 psf"),
          At56("   Undrained cohesion at bottom of layer", "=   400.000000 psf"),
          At56("   Friction angle at top of layer", "=    30.000000 deg."),
          At56("   Friction angle at bottom of layer", "=    31.000000 deg."),
          At56("   Epsilon-50 at top of layer", "=     0.010000 "),
          At56("   Epsilon-50 at bottom of layer", "=     0.010000 "),
          At56("   Subgrade k at top of layer", "=       0.0000 pci"),
          At56("   Subgrade k at bottom of layer", "=       0.0000 pci"), "",
          "   NOTE: Default values for subgrade k will be computed for this layer.", ""}},
        {"Layer 12 is loess silt",
         {At56("   Cone tip resistance at top of layer", "=   150.000000 psi"),
          At56("   Cone tip resistance at bottom of layer", "=   160.000000 psi"), "", ""}},
        {"Layer 13 is modelled using an elastic subgrade modulus",
         {At56("   Elastic subgrade at top of layer", "=   800.000000 pci"),
          At56("   Elastic subgrade at bottom of layer", "=   900.000000 pci"), "", ""}},
        {"Layer 14 is modelled using user-specified p-y curves",
         {"",
          "",
          "",
          "User-specified p-y curve at top of layer 14 at depth = 130.0000 ft",
          "",
          "Point                y                     p     ",
          " No.              inches                lb/inch  ",
          "-----          ------------          ------------",
          "  1" + std::string(12, ' ') + "      0.0000" + std::string(10, ' ') + "      0.0000",
          "  2" + std::string(12, ' ') + "    0.500000" + std::string(10, ' ') + "  100.000000",
          "  3" + std::string(12, ' ') + "    1.000000" + std::string(10, ' ') + "  150.000000",
          "",
          "User-specified p-y curve at bottom of layer 14 at depth = 140.0000 ft",
          "",
          "Point                y                     p     ",
          " No.              inches                lb/inch  ",
          "-----          ------------          ------------",
          "  1" + std::string(12, ' ') + "      0.0000" + std::string(10, ' ') + "      0.0000",
          "  2" + std::string(12, ' ') + "    1.000000" + std::string(10, ' ') + "  200.000000",
          "",
          ""}},
        {"Layer 15 is soft clay with user-defined J, p-y criteria by Matlock, 1970",
         {At56("   Undrained cohesion at top of layer", "=   500.000000 psf"),
          At56("   Undrained cohesion at bottom of layer", "=   600.000000 psf"),
          At56("   Epsilon-50 at top of layer", "=     0.010000 "),
          At56("   Epsilon-50 at bottom of layer", "=     0.010000 "),
          At56("   p-y J factor at top of layer", "=     0.500000 "),
          At56("   p-y J factor at bottom of layer", "=     0.500000 "), "", ""}},
        {"Layer 16 is massive rock, p-y criteria by Liang et al., 2009",
         {At56("   Uniaxial compressive strength at top of layer", "=        5000. psi"),
          At56("   Uniaxial compressive strength at bottom of layer", "=        6000. psi"),
          At56("   Poisson's ratio at top of layer", "=     0.250000"),
          At56("   Poisson's ratio at bottom of layer", "=     0.250000"),
          At56("   Option 1: Intact rock modulus at top of layer", "=     2000000. psi"),
          At56("             Intact rock modulus at bottom of layer", "=     2000000. psi"),
          At56("   Option 1: Geologic Strength Index for layer ", "=    50.000000"),
          At56("   Option 2: Rock mass modulus at top of layer", "=       0.0000 psi"),
          At56("             Rock mass modulus at bottom of layer", "=       0.0000 psi"),
          "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
          "            in massive rock.", "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32",
          "", ""}},
        // Residual strength 0 at the top and 30 at the bottom: the residual lines; SPT 0 at both
        // ends: note N3; 70 ft below the ground: the depth warning first.
        {"Layer 17 is hybrid liquefied sand, by Franke & Rollins, 2013",
         {At56("   Residual Strength at top of layer   ", "=       0.0000 psf"),
          At56("   Residual Strength at bottom of layer", "=    30.000000 psf"),
          At56("   Epsilon-50 at top of layer", "=       0.0000 "),
          At56("   Epsilon-50 at bottom of layer", "=       0.0000 "), "",
          "   Warning: The depth of this layer is deeper than the recommended depth "}},
    };
    // Split once for all cases, since positions from different cases are compared with each other.
    const Lines report = Report();
    // Starting at 0 also means that the first layer's headline may not be the very first line of
    // the report.
    std::size_t previous = 0;
    for (const Case& c : cases) {
        // The search begins at the top of the report for each case, not at the previous match. The
        // layer number in each headline keeps the matches apart, and a layer printed too early is
        // still found and then reported by the order check.
        const std::size_t at = Find(report, {c.headline});
        // Fatal, because the position is used as an index right below; with npos the reads would
        // fall outside the report. The first missing headline thus ends the test, and later cases
        // are not looked at.
        ASSERT_NE(at, std::string::npos) << c.headline;
        EXPECT_GT(at, previous) << c.headline;  // layers in input order
        previous = at;
        // Headline, empty line, the note of a closed gap (layer 3, four lines), four common lines.
        const std::size_t gap_note = report[at + 2].rfind("   NOTE: The top of this layer", 0) == 0 ? 4 : 0;
        // With the headline at index 100, the empty line is 101, the common lines are 102 to 105
        // and the criterion's lines begin at 106. For layer 3 the note takes 102 to 105, the
        // common lines move to 106 to 109 and the start becomes 110.
        const std::size_t first = at + 6 + gap_note;
        // Guards the iterator range built next. Equality is allowed, because the end iterator may
        // be the end of the report.
        ASSERT_LE(first + c.lines.size(), report.size()) << c.headline;
        // Copies exactly as many lines as the case expects, so a difference in content fails the
        // comparison, never a difference in length.
        const Lines shown(report.begin() + static_cast<long>(first),
                          report.begin() + static_cast<long>(first + c.lines.size()));
        // Comparing whole vectors makes a failure print the shown and the expected block together;
        // the loop then goes on with the next layer.
        EXPECT_EQ(shown, c.lines) << c.headline;
    }
}

// The columns are optional, so this needs an input whose layers together call for each of them,
// which the shared run provides.
TEST_F(All_Criteria_Echo, SummaryShowsEveryOptionalColumn) {
    const std::string start = "Layer         Soil Type          Layer      Effective   ";
    // Each entry is ten characters wide. The blank ones are columns with nothing on this heading
    // line; they must stay, since they keep the headings after them in position.
    const char* const headings[] = {" Undrained", " Angle of ", " Uniaxial ", "          ", "    E50   ",
                                    "          ", "          ", " Rock Mass", " Geologic ", "  In-situ ",
                                    "  In-situ ", "  Elastic ", " Int. Rock", "Hoek-Brown", "          "};
    std::string expected = start;
    // Three blanks follow every column, the last one included, so the fifteen headings add 15 x 13
    // = 195 characters to the start.
    for (const char* h : headings) expected += std::string(h) + "   ";
    // One unbroken line is searched for, so a column that is missing, out of order or of another
    // width fails the test.
    EXPECT_NE(Find(Report(), {expected}), std::string::npos);
}

// After the run the massive-rock layer (points 31 and 32) still holds the mi of granite, and every
// layer starts where the one above ends: the echo shows layer 3, given from 21 ft, from 20 ft, and
// says so.
TEST_F(All_Criteria_Echo, CompletesTheInputForTheAnalysis) {
    // EveryLayerShowsItsCriterionValues only steps over the gap note by its line count; its
    // wording is checked here.
    const Lines report = Report();
    const std::size_t at = Find(report, {"Layer 3 is stiff clay without free water"});
    ASSERT_NE(at, std::string::npos);
    // Five lines, from index at + 2 up to but not including at + 7: the four lines of the note and
    // the first of the common lines, which carries the corrected depth.
    const Lines shown(report.begin() + static_cast<long>(at + 2), report.begin() + static_cast<long>(at + 7));
    // Both depths have to appear: 21 ft is the top as given in the input, 20 ft the bottom of
    // layer 2 that replaces it.
    EXPECT_EQ(shown, (Lines{"   NOTE: The top of this layer is given at 21.0000 ft, below the bottom of layer 2.",
                            "         The gap is closed: the layer is taken from the bottom of layer 2,",
                            "         with the values given at its top.", "",
                            At56("   Distance from top of pile to top of layer", "=    20.000000 ft")}));
    // The echo leaves this line out when it ends with an input error, so its presence shows that
    // the input passed the checks.
    EXPECT_NE(run_->message.find("Output of input data completed"), std::string::npos);
    // Layer L uses points 2L - 1 and 2L, so layer 16 has 31 at its top and 32 at its bottom. The
    // expected 32.0 is the constant that goes with rock type 35 of the input; that it equals the
    // second index is chance.
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[31], 32.0);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[32], 32.0);
    // Starts at 2 because layer 1 has no layer above it. Layer 3 is the one the input alone would
    // fail, with 21 against 20; the other layers are given without a gap and must have stayed so.
    for (int L = 2; L <= 17; ++L) EXPECT_EQ(Soil_Layer_Table.XLayerTop[L], Soil_Layer_Table.XLayerBottom[L - 1]) << L;
}

}  // namespace
