// A p-y criterion refuses a soil value long after the reading, at a node where it interpolates it;
// its error block names the layer, the end (top or bottom) and the line of the input data file that
// gave the value. The base file's SOIL LAYERS section (line 33) is replaced by a count (line 34) and
// two layers: layer 1 a sand from 0 to 10 ft (lines 35 to 37), layer 2 the soil under test from 10 to
// 40 ft, the pile tip (layer line 38, top group 39, bottom group 40 unless a group goes on).
#include <gtest/gtest.h>

#include <string>

#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

const std::string kBaseSoil = "SOIL LAYERS\n1\n5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
const std::string kSandOnTop = "SOIL LAYERS\n2\n5 0.0 10.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";

// The base file with layer 2 given by `layer` (its line, then its groups) and, after the soil,
// `after` (a PILE BATTER AND SLOPE section; it leaves the soil's line numbers as they are).
std::string With_Layer(const std::string& layer, const std::string& after = "") {
    return Base_With(kBaseSoil, kSandOnTop + layer + after);
}

// A ground slope of 30 degrees, pile vertical.
const std::string kSlope30 = "PILE BATTER AND SLOPE\n30.0\n0.0\n";

std::string Named(const std::string& where) { return "          (" + where + " of the input data file)"; }

struct Case {
    const char* name;
    std::string file;
    int result;         // the run's result: 100 + n for input error n
    std::string where;  // the line of the block that names the value
};

TEST(Criterion_Error_Lines, NameLayerEndAndLine) {
    const Case cases[] = {
        // Clays: a cohesion of 0 at the tip, where the profile's last point holds it.
        {"soft clay, error 12", With_Layer("1 10.0 40.0\n60.0 500.0 0.02\n60.0 0.0 0.02\n"), 112,
         Named("soil layer 2 gives the cohesion 0 at its bottom, line 40")},
        {"soft clay with J, error 71", With_Layer("15 10.0 40.0\n60.0 500.0 0.02 0.5\n60.0 0.0 0.02 0.5\n"), 171,
         Named("soil layer 2 gives the cohesion 0 at its bottom, line 40")},
        {"stiff clay with free water, error 14",
         With_Layer("2 10.0 40.0\n60.0 2000.0 0.005 500.0\n60.0 0.0 0.005 500.0\n"), 114,
         Named("soil layer 2 gives the cohesion 0 at its bottom, line 40")},
        {"stiff clay without free water, error 13", With_Layer("3 10.0 40.0\n60.0 2000.0 0.005\n60.0 0.0 0.005\n"), 113,
         Named("soil layer 2 gives the cohesion 0 at its bottom, line 40")},
        {"stiff clay without free water with k, error 13",
         With_Layer("4 10.0 40.0\n60.0 2000.0 0.005 500.0\n60.0 0.0 0.005 500.0\n"), 113,
         Named("soil layer 2 gives the cohesion 0 at its bottom, line 40")},
        // Sands under a 30 degree slope: the bottom's 25 degrees would slide; the top's 32 holds.
        {"Reese sand, error 9", With_Layer("5 10.0 40.0\n62.6 32.0 90.0\n62.6 25.0 90.0\n", kSlope30), 109,
         Named("soil layer 2 gives the friction angle 25 at its bottom, line 40")},
        {"API sand, error 2", With_Layer("6 10.0 40.0\n62.6 32.0 90.0\n62.6 25.0 90.0\n", kSlope30), 102,
         Named("soil layer 2 gives the friction angle 25 at its bottom, line 40")},
        // Cemented silt: g, c, phi, e50, k.
        {"cemented silt cohesion, error 48",
         With_Layer("11 10.0 40.0\n60.0 500.0 30.0 0.01 100.0\n"
                    "60.0 0.0 30.0 0.01 100.0\n"),
         148, "          (soil layer 2 gives the cohesion 0 at its bottom, line 40 of the input data file)"},
        {"cemented silt friction, error 10",
         With_Layer("11 10.0 40.0\n60.0 500.0 0.0 0.01 100.0\n"
                    "60.0 500.0 0.0 0.01 100.0\n"),
         110, Named("soil layer 2 gives the friction angle 0 at its top, line 39")},
        {"cemented silt under a slope, runtime error 23",
         With_Layer("11 10.0 40.0\n60.0 500.0 35.0 0.01 100.0\n60.0 500.0 25.0 0.01 100.0\n", kSlope30), 223,
         Named("soil layer 2 gives the friction angle 25 at its bottom, line 40")},
        // Weak rock: g, qu, Er, RQD, k_rm.
        {"weak rock strength inside the layer, error 62",
         With_Layer("8 10.0 40.0\n150.0 0.0 50000.0 50.0 0.0005\n150.0 0.0 50000.0 50.0 0.0005\n"), 162,
         Named("soil layer 2 gives the compressive strength 0 at its top, line 39")},
        {"weak rock RQD, error 49",
         With_Layer("8 10.0 40.0\n150.0 500.0 50000.0 50.0 0.0005\n150.0 500.0 50000.0 120.0 0.0005\n"), 149,
         Named("soil layer 2 gives the RQD 120 at its bottom, line 40")},
        {"weak rock k_rm, error 63",
         With_Layer("8 10.0 40.0\n150.0 500.0 50000.0 50.0 0.0005\n150.0 500.0 50000.0 50.0 0.05\n"), 163,
         Named("soil layer 2 gives the strain factor k_rm 0.05 at its bottom, line 40")},
        {"weak rock initial modulus, error 92",
         With_Layer("8 10.0 40.0\n150.0 500.0 50000.0 50.0 0.0005\n150.0 500.0 0.0 50.0 0.0005\n"), 192,
         Named("soil layer 2 gives the initial rock modulus 0 at its bottom, line 40")},
        {"vuggy limestone strength, error 62", With_Layer("9 10.0 40.0\n150.0 2000.0\n150.0 0.0\n"), 162,
         Named("soil layer 2 gives the compressive strength 0 at its bottom, line 40")},
        // Massive rock: g, qu, rock type, Poisson's ratio, GSI, intact modulus, rock mass modulus.
        {"massive rock strength, error 92",
         With_Layer("16 10.0 40.0\n150.0 5000.0 10 0.25 50.0 2000000.0 0.0\n"
                    "150.0 0.0 10 0.25 50.0 2000000.0 0.0\n"),
         192, Named("soil layer 2 gives the uniaxial compressive strength 0 at its bottom, line 40")},
        {"massive rock Poisson's ratio 0, error 85",
         With_Layer("16 10.0 40.0\n150.0 5000.0 10 0.25 50.0 2000000.0 0.0\n"
                    "150.0 5000.0 10 0.0 50.0 2000000.0 0.0\n"),
         185, Named("soil layer 2 gives the Poisson's ratio 0 at its bottom, line 40")},
        {"massive rock Poisson's ratio 0.5, error 86",
         With_Layer("16 10.0 40.0\n150.0 5000.0 10 0.25 50.0 2000000.0 0.0\n"
                    "150.0 5000.0 10 0.5 50.0 2000000.0 0.0\n"),
         186, Named("soil layer 2 gives the Poisson's ratio 0.5 at its bottom, line 40")},
        {"massive rock mass modulus, error 89",
         With_Layer("16 10.0 40.0\n150.0 5000.0 10 0.25 50.0 2000000.0 500000.0\n"
                    "150.0 5000.0 10 0.25 50.0 2000000.0 0.0\n"),
         189, Named("soil layer 2 gives the rock mass modulus 0 at its bottom, line 40")},
        {"massive rock intact modulus, error 92",
         With_Layer("16 10.0 40.0\n150.0 5000.0 10 0.25 50.0 2000000.0 0.0\n"
                    "150.0 5000.0 10 0.25 50.0 0.0 0.0\n"),
         192, Named("soil layer 2 gives the intact rock modulus 0 at its bottom, line 40")},
        // Piedmont: g, field test type, SPT N60, cone, dilatometer, pressuremeter.
        {"Piedmont field test type, error 92",
         With_Layer("10 10.0 40.0\n120.0 7 20.0 0.0 0.0 0.0\n120.0 7 20.0 0.0 0.0 0.0\n"), 192,
         Named("soil layer 2 gives the type of field test 7 at its top, line 39")},
    };
    for (const Case& c : cases) {
        const Run_Output run = Run_Engine(c.file);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_TRUE(Contains(run.message, c.where)) << c.name;
        EXPECT_TRUE(Contains(run.report, c.where)) << c.name;
    }
}

// A group that goes on over two lines: the value is named at the line that holds it, not at the
// line where the group ends, both by the criterion (a friction angle of 0 under Reese sand, error 8)
// and by the reader's own refusal (a friction angle of 95 degrees, error 92).
TEST(Criterion_Error_Lines, ContinuedGroupNamesTheLineOfTheValue) {
    const Run_Output criterion = Run_Engine(With_Layer("5 10.0 40.0\n62.6 0.0\n90.0\n62.6 0.0 90.0\n"));
    EXPECT_EQ(criterion.result, 108);
    EXPECT_TRUE(Contains(criterion.message, Named("soil layer 2 gives the friction angle 0 at its top, line 39")));

    const Run_Output reader = Run_Engine(With_Layer("5 10.0 40.0\n62.6 32.0 90.0\n62.6 95.0\n90.0\n"));
    EXPECT_EQ(reader.result, 192);
    EXPECT_TRUE(
        Contains(reader.report, "the friction angle at the bottom of soil layer 2 is 95 degrees, which is not valid"));
    EXPECT_TRUE(Contains(reader.report, "          (line 40 of the input data file)."));

    // A layer line that goes on: a top above the bottom of the layer before is named at its own line.
    const Run_Output depths = Run_Engine(With_Layer("5 5.0\n40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n"));
    EXPECT_EQ(depths.result, 192);
    EXPECT_TRUE(Contains(depths.report, "          (line 38 of the input data file)."));
}

}  // namespace
