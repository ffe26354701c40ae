// One table of mistakes, a row for each kind of field: every line is read as written or refused
// naming the line that holds the value. Line numbers are those of the base file (input_fixture.cpp):
// line 12 the pile increments, 16 the tolerance, 24 the section length, 36 and 37 the sand's two
// ends, 40 the load case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

const std::string kSandTop = "62.6 32.0 90.0\n";
const std::string kLoad = "1 1 10000.0 0.0 0.0 1\n";
const std::string kSectionsStart = "SECTIONS\n1\n1\n";
const std::string kElastic40 = "11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n";
const std::string kOptions =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "ConvergenceTolerance\n1.0E-5\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n";

// The base file with its one elastic section replaced by `body` (the lines after the section number).
std::string With_Section(const std::string& body) {
    return Base_With(kSectionsStart + kElastic40, kSectionsStart + body);
}

const std::string kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// A 36 in drilled shaft, 40 ft: "Rebar in circle" with the given eight value lines.
std::string Shaft_Circle(const std::string& yield, const std::string& diameter, const std::string& area,
                         const std::string& cover, const std::string& offset) {
    return With_Section("1\n40.0\n0.0\n36.0\n" + kConcrete +
                        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + yield +
                        "\n29000000.0\n12\n1\n" + diameter + "\n" + area + "\n" + cover + "\n" + offset + "\n");
}
// The same shaft with the given bundle count and bars per bundle.
std::string Shaft_Circle_Counts(const std::string& bundles, const std::string& per_bundle) {
    return With_Section("1\n40.0\n0.0\n36.0\n" + kConcrete +
                        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" +
                        bundles + "\n" + per_bundle + "\n1.128\n1.0\n3.0\n0.0\n");
}
// Line of the first value line of Shaft_Circle (the yield stress): the section starts on line 23.
constexpr int kCircleYieldLine = 23 + 4 + 4 + 2;

// The 36 in shaft with bars placed one by one.
std::string Shaft_Bars(const std::string& bar_lines, int count) {
    return With_Section("1\n40.0\n0.0\n36.0\n" + kConcrete +
                        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                        "29000000.0\n" +
                        std::to_string(count) + "\n" + bar_lines);
}
constexpr int kFirstBarLine = 23 + 4 + 4 + 2 + 3;

// A 36 in shaft in a 1 in casing around a 12 in steel core (type 3), bars one by one.
std::string Cored_Shaft_Bars(const std::string& bar_lines, int count) {
    return With_Section("3\n40.0\n0.0\n36.0\n1.0\n36000.0\n29000000.0\n12.0\n0.5\n36000.0\n29000000.0\n" + kConcrete +
                        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                        "29000000.0\n" +
                        std::to_string(count) + "\n" + bar_lines);
}

// A 24 in round prestressed pile with a 12 in void (type 6), strands placed one by one.
std::string Void_Pile_Strands(const std::string& strand_lines, int count) {
    return With_Section(
        "6\n40.0\n0.0\n24.0\n12.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n" +
        std::to_string(count) + "\n347000.0\n0.2\n" + strand_lines);
}

// A steel pipe of the given yield stress.
std::string Pipe(const std::string& yield) {
    return With_Section("4\n40.0\n0.0\n24.0\n0.5\n" + yield + "\n29000000.0\n");
}

// A 24 in square pile with autopositioned strands and the given loss.
std::string Square_Strands(const std::string& loss) {
    return With_Section(
        "7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n347000.0\n" +
        loss + "\n2.0\n1\n");
}

// The same pile with loss 0.2, the given strand cover (line 38) and pattern.
std::string Strands_Covered(const std::string& cover, int pattern) {
    return With_Section(
        "7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n347000.0\n0.2\n" +
        cover + "\n" + std::to_string(pattern) + "\n");
}

// A type-11 24 in pipe of the given walls (lines 29, 30) and inertias (lines 33, 34), with the areas
// of a 0.5 in wall.
std::string Elastic_Pipe(const std::string& wall_top, const std::string& wall_bottom, const std::string& top,
                         const std::string& bottom) {
    return With_Section("11\n40.0\n3\n29000000.0\n24.0\n24.0\n" + wall_top + "\n" + wall_bottom + "\n36.91\n" +
                        (wall_bottom == "0.5" ? "36.91" : "27.83") + "\n" + top + "\n" + bottom + "\n");
}

// The base file with "UsePYModifiers YES" and one point of p- and y-multipliers (line 44).
std::string With_Multipliers(const std::string& point) {
    std::string file = Base_With("END OPTIONS\n", "UsePYModifiers YES\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, "GROUP EFFECT FACTORS\n1\n" + point + "END\n");
    return file;
}

// The base file with "UsePYModifiers YES" and a table of p- and y-multipliers (its points from line 44).
std::string With_Modifier_Points(const std::string& points, int count) {
    std::string file = Base_With("END OPTIONS\n", "UsePYModifiers YES\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, "GROUP EFFECT FACTORS\n" + std::to_string(count) + "\n" + points + "END\n");
    return file;
}

// The base file with one LRFD loading group of the given distributed-load points (from line 44).
std::string With_LRFD_Points(const std::string& points, int count) {
    std::string file = Base_File();
    file.replace(file.rfind("END\n"), 4,
                 "LRFD LOADS\n1\n1 1 5000.0 0.0 0.0 " + std::to_string(count) + "\n" + points + "END\n");
    return file;
}

// The base file with a user p-y layer: top curve count on line 36, its points from line 37.
std::string With_User_Curves(const std::string& top, const std::string& bottom) {
    return Base_With("5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n", "14 0.0 40.0\n" + top + bottom);
}

// The base file with one distributed-load profile (its points from line 43) or one soil-movement
// profile (its points from line 44).
std::string With_Distributed_Load(const std::string& points, int count) {
    std::string file = Base_With("END OPTIONS\n", "UseDistributedLoading ONE\nEND OPTIONS\n");
    file.replace(file.find(kLoad), kLoad.size(), kLoad + std::to_string(count) + "\n" + points);
    return file;
}
std::string With_Soil_Movement(const std::string& points, int count) {
    std::string file = Base_With("END OPTIONS\n", "UseSoilMovement ONE\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, "SOIL MOVEMENTS\n" + std::to_string(count) + "\n" + points + "END\n");
    return file;
}

// The base file with a buckling analysis of 10 loads up to `compression` (its line 49).
std::string With_Buckling(const std::string& compression) {
    std::string file = Base_With("END OPTIONS\n", "ComputePileBuckling YES\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4,
                 "PILE BUCKLING ANALYSIS DATA\n0\n10\n0.0\n0.0\n0.0\n0.0\n" + compression + "\nEND\n");
    return file;
}

// The base file with an option line added (the lines after it move down by one) and `section` before
// the final END (its first line is line 42).
std::string With_Option_Section(const std::string& option, const std::string& section) {
    std::string file = Base_With("END OPTIONS\n", option + "\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, section + "END\n");
    return file;
}

// The base file with the section PILE BATTER AND SLOPE (slope on line 42, batter on line 43).
std::string With_Slope(const std::string& slope, const std::string& batter) {
    std::string file = Base_File();
    file.replace(file.rfind("END\n"), 4, "PILE BATTER AND SLOPE\n" + slope + "\n" + batter + "\nEND\n");
    return file;
}

// Two elastic sections, the first of the given length (line 24).
std::string Two_Sections(const std::string& length) {
    return Base_With(kSectionsStart + kElastic40, "SECTIONS\n2\n1\n11\n" + length +
                                                      "\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n2\n" +
                                                      kElastic40);
}

// The base file with option lines added before END OPTIONS (line 19): a value line after an option
// keyword is line 20. Each option comes once: one the base file gives (the increments, iterations,
// tolerance and deflection limit) is taken from its place first, and its value line is then 18.
std::string With_Options(const std::string& lines) {
    std::string file = Base_File();
    for (const std::string given :
         {"NumberPileIncrements\n100\n", "IterationsLimit\n100\n", "ConvergenceTolerance\n1.0E-5\n",
          "MaxDeflectionLimit\n100.0\n"}) {
        if (lines.find(given.substr(0, given.find('\n') + 1)) != std::string::npos)
            file.erase(file.find(given), given.size());
    }
    file.replace(file.find("END OPTIONS\n"), 12, lines + "END OPTIONS\n");
    return file;
}

// The same file in SI units: its values are read as the same numbers in metres, millimetres, kN.
std::string SI(std::string file) {
    file.replace(file.find("Units USCS\n"), 11, "Units SI\n");
    return file;
}

// ---- the section, reinforcement and LRFD lines: the section's type code is on line 23 ----------

// A type-2 cased shaft: 36 in casing of the given wall (line 27), no bars.
std::string Cased_Shaft(const std::string& wall) {
    return With_Section("2\n40.0\n0.0\n36.0\n" + wall + "\n36000.0\n29000000.0\n" + kConcrete + "No rebar\n");
}

// A type-3 shaft: 36 in casing of 1 in wall around a core of the given outside diameter (line 30)
// and wall (line 31), no bars.
std::string Cored_Shaft(const std::string& core, const std::string& wall) {
    return With_Section("3\n40.0\n0.0\n36.0\n1.0\n36000.0\n29000000.0\n" + core + "\n" + wall +
                        "\n36000.0\n29000000.0\n" + kConcrete + "No rebar\n");
}

// A 24 in square prestressed pile with a void of the given diameter (line 27) and a chamfer of 0
// (line 28), four strands on a square ring.
std::string Square_Void(const std::string& void_diameter) {
    return With_Section("8\n40.0\n0.0\n24.0\n" + void_diameter +
                        "\n0.0\n6000.0\n0.75\n"
                        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                        "Autoposition strands\n1\n3\n4\n347000.0\n0.2\n2.0\n1\n");
}

// The 24 in square pile of Square_Strands with the given strand type (line 33), size (34), cover
// (38) and pattern (39) codes.
std::string Square_Strand_Codes(const std::string& type, const std::string& size, const std::string& cover,
                                const std::string& pattern) {
    return With_Section(
        "7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nAutoposition strands\n" +
        type + "\n" + size + "\n4\n347000.0\n0.2\n" + cover + "\n" + pattern + "\n");
}

// A type-12 strong-axis H-pile: E (line 28), Mp (29), flange width (30), depth (31), flange (32) and
// web thickness (33), area (34), inertia (35).
std::string H_Pile(const std::string& mp, const std::string& depth, const std::string& flange, const std::string& web) {
    return With_Section("12\n40.0\n0.0\n0.0\n4\n29000000.0\n" + mp + "\n12.0\n" + depth + "\n" + flange + "\n" + web +
                        "\n15.0\n400.0\n");
}

// A type-13 (or -13) section of 24 in: the curve count on line 27, then every curve's thrust, point
// count and two lines per point (the first thrust on line 28, its first point on lines 30 and 31).
std::string User_Bending(const std::string& type, const std::string& curves) {
    return With_Section(type + "\n40.0\n0.0\n24.0\n" + curves);
}

// The base file with one LRFD loading group of the given load type (line 43) and no distributed load.
std::string With_LRFD_Type(const std::string& type) {
    std::string file = Base_File();
    file.replace(file.rfind("END\n"), 4, "LRFD LOADS\n1\n1 " + type + " 5000.0 0.0 0.0 0\nEND\n");
    return file;
}

// The base file with `lines` before its END (line 41).
std::string Before_End(const std::string& lines) {
    std::string file = Base_File();
    file.replace(file.rfind("END\n"), 4, lines + "END\n");
    return file;
}

// The base file with one LRFD combination of the given resistance factors (its values on line 43).
std::string With_Resistance_Factors(const std::string& moment, const std::string& shear) {
    return Before_End("LRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 " + moment + " " + shear +
                      "\nStrength I\n");
}

// The base file with its sand layer replaced by a massive rock of the given GSI (lines 36 and 37).
std::string Massive_Rock(const std::string& gsi) {
    const std::string end = "62.6 5000.0 10 0.25 " + gsi + " 1000000.0 0.0\n";
    return Base_With("5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n", "16 0.0 40.0\n" + end + end);
}

struct Mistake {
    const char* name;
    std::string file;
    int line;             // the line the refusal names; 0 when the file is read without error
    std::string problem;  // a part of the refusal's text
    int code = 192;       // the error the refusal records: a quoted block keeps its own number
};

void PrintTo(const Mistake& m, std::ostream* os) { *os << m.name; }

const std::string kIn = "Problem:  In section ";

// Both readings of "a,b", as the refusal offers them.
std::string Comma_Readings(const std::string& a, const std::string& b) {
    return "holds \"" + a + "," + b + "\": a decimal comma? write " + a + "." + b + "; two values? write " + a + ", " +
           b + ".";
}

// Both readings of "n/d", as the refusal offers them.
std::string Fraction_Readings(const std::string& n, const std::string& d, const std::string& decimal) {
    return "holds \"" + n + "/" + d + "\": a fraction? write " + decimal + "; a slash that ends the read? write " + n +
           " /.";
}

const std::string kSandLayer = "5 0.0 40.0\n" + kSandTop + kSandTop;

// The base file with a soft-clay layer, its top line (line 36) given.
std::string Soft_Clay(const std::string& top) {
    return Base_With(kSandLayer, "1 0.0 40.0\n" + top + "50.0 400.0 0.02\n");
}

// The base file with one axial thrust line (line 43) in AXIAL THRUST LOADS.
std::string With_Thrusts(const std::string& line) {
    std::string file = Base_File();
    file.replace(file.rfind("END\n"), 4, "AXIAL THRUST LOADS\n1\n" + line + "END\n");
    return file;
}

// Superscript digits and the multiplication sign, as UTF-8.
const std::string kSuperscript2 = "\xC2\xB2";
const std::string kSuperscript3 = "\xC2\xB3";
const std::string kSuperscript4 = "\xE2\x81\xB4";
const std::string kSuperscript7 = "\xE2\x81\xB7";
const std::string kTimes = "\xC3\x97";

const Mistake kMistakes[] = {
    // 1. A decimal comma in a line of several values turned one value into two and shifted the rest.
    {"sand k 32,5", Base_With(kSandTop, "57.6 32,5 60.0\n"), 36, Comma_Readings("32", "5")},
    {"load 10000,5", Base_With(kLoad, "1 1 10000,5 0.0 0.0 1\n"), 40, Comma_Readings("10000", "5")},
    {"last value 90,5", Base_With(kSandTop, "62.6 32.0 90,5\n"), 36, Comma_Readings("90", "5")},
    {"one value 40,5", With_Section("11\n40,5\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     Comma_Readings("40", "5")},
    {"bar 1,0", Shaft_Bars("1 8 1.0 1,0 10.0 0.0\n", 1), kFirstBarLine, Comma_Readings("1", "0")},
    // Commas between values that cannot be decimals stay separators.
    {"commas between reals", Base_With("5 0.0 40.0\n", "5,0.0,40.0\n"), 0, ""},
    {"comma and blank", Base_With(kSandTop, "62.6, 32, 90.0\n"), 0, ""},
    // More numbers than the read takes: a value too many, or one split by a blank.
    {"increments 100 200", Base_With("NumberPileIncrements\n100\n", "NumberPileIncrements\n100 200\n"), 12,
     "holds more numbers than its read takes (1 value):"},
    {"length 50.0 5.0", With_Section("11\n50.0 5.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "\"5.0\" follows them."},
    {"load 7 values", Base_With(kLoad, "1 1 10000.0 0.0 0.0 1 0\n"), 40,
     "holds more numbers than its read takes (6 values):"},
    {"words after the values", Base_With(kSandTop, "62.6 32.0 90.0 sand, 2 ft below\n"), 0, ""},
    // Fewer values: the read goes on to the next line, and the refusal names the short line too.
    {"load one short", Base_With("LOADING\n1\n" + kLoad, "LOADING\n2\n1 1 10000.0 0.0 0.0\n2 1 5000.0 0.0 0.0 1\n"), 41,
     "Line 40 holds 5 of the 6 values its read takes: \"1 1 10000.0 0.0 0.0\";"},
    {"group over two lines", Base_With(kLoad, "1 1 10000.0\n0.0 0.0 1\n"), 0, ""},
    // A repeat r*v with more copies than values left: the copies past the read's last value vanished,
    // so a product typed as a repeat took its second factor (E "29*1E6" as 1E6 psi, a plastic
    // moment "9942*1000" as 1000 in-lb, "2*30.0" as the last of three values as 30).
    {"E 29*1E6", With_Section("11\n40.0\n2\n29*1E6\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "\"29*1E6\" stands for 29 values 1E6, and 1 is left to fill."},
    {"plastic moment 9942*1000", H_Pile("9942*1000", "12.0", "0.5", "0.5"), 29,
     "as one number (9.942e+06 for 9942*1000)."},
    {"last of three 2*30.0", Base_With(kSandTop, "62.6 32.0 2*30.0\n"), 36,
     "holds more values than its read takes (3 values):"},
    {"empty values 2* for one", Soft_Clay("50.0 400.0 2*\n"), 36, "\"2*\" stands for 2 empty values, and 1 is left"},
    {"repeat past a line that held too few", Base_With(kLoad, "1 1 10000.0\n4*0.0\n"), 41,
     "Line 40 holds 3 of the 6 values its read takes: \"1 1 10000.0\";"},
    {"repeat that fills the read", Base_With(kLoad, "1 1 10000.0 2*0.0 1\n"), 0, ""},
    {"empty values that fill the read", Soft_Clay("50.0 400.0 1*\n"), 0, ""},
    // 2. The unit system holds for the whole file.
    {"sections before options",
     Base_With(kOptions + kSectionsStart + kElastic40, kSectionsStart + kElastic40 + kOptions), 22,
     "Problem:  The line \"Units\" on line 22 of the input data file sets the unit system of the whole file, yet "
     "section \"SECTIONS\" on line 8 of the input data file comes before it"},
    {"soil before options",
     Base_With(kOptions, "SOIL LAYERS\n1\n5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n" + kOptions), 14,
     "yet section \"SOIL LAYERS\" on line 8 of the input data file comes before it"},
    {"tolerance before units",
     Base_With("Units USCS\nComputeEIOnly NO\n", "ComputeEIOnly NO\nConvergenceTolerance\n0.5\nUnits USCS\n"), 12,
     "yet option line \"ConvergenceTolerance\" on line 10 of the input data file comes before it"},
    {"units twice after values", Base_With("END OPTIONS\n", "Units USCS\nEND OPTIONS\n"), 19,
     "yet option line \"ConvergenceTolerance\" on line 15 of the input data file comes before it"},
    // The option fields: every refusal names the line of its value, a quoted block in a line of its
    // own after its problem; each limit itself is accepted.
    {"increments 39", With_Options("NumberPileIncrements\n39\n"), 18,
     "Problem:  The number of pile increments is less than 40.", 155},
    {"increments 40", With_Options("NumberPileIncrements\n40\n"), 0, ""},
    {"increments 501", With_Options("NumberPileIncrements\n501\n"), 18,
     "Problem:  The number of pile increments is more than 500.", 156},
    {"increments 500", With_Options("NumberPileIncrements\n500\n"), 0, ""},
    {"iterations 29", With_Options("IterationsLimit\n29\n"), 18,
     "Problem: Input value for iterations limit = 29 and is less than 30 iteractions", 181},
    {"iterations 30", With_Options("IterationsLimit\n30\n"), 0, ""},
    {"iterations 1001", With_Options("IterationsLimit\n1001\n"), 18,
     "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions", 181},
    {"iterations 1000", With_Options("IterationsLimit\n1000\n"), 0, ""},
    {"deflection limit 0", With_Options("MaxDeflectionLimit\n0.0\n"), 18,
     "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.", 175},
    {"deflection limit 0.001", With_Options("MaxDeflectionLimit\n0.001\n"), 0, ""},
    // The tolerance's bounds are lengths: 1E-20 to 0.1 in, and the same in metres, 2.54E-22 to
    // 0.00254 m (x 0.0254 m/in). 0.003 passes in inches and not in metres, 0.1 the other way round.
    {"US tolerance 0", With_Options("ConvergenceTolerance\n0.0\n"), 18, "is too small (less than 1E-20 inches).", 165},
    {"US tolerance 1E-21", With_Options("ConvergenceTolerance\n1.0E-21\n"), 18, "too small", 165},
    {"US tolerance 1E-20", With_Options("ConvergenceTolerance\n1.0E-20\n"), 0, ""},
    {"US tolerance 0.1", With_Options("ConvergenceTolerance\n0.1\n"), 0, ""},
    {"US tolerance 0.2", With_Options("ConvergenceTolerance\n0.2\n"), 18, "is too large (more than 0.1 inches).", 166},
    {"US tolerance 0.003", With_Options("ConvergenceTolerance\n0.003\n"), 0, ""},
    {"SI tolerance 0.003", SI(With_Options("ConvergenceTolerance\n0.003\n")), 18,
     "too large (more than 2.54E-3 meters).", 168},
    {"SI tolerance 0.1", SI(With_Options("ConvergenceTolerance\n0.1\n")), 18, "(more than 2.54E-3 meters).", 168},
    {"SI tolerance 0.00254", SI(With_Options("ConvergenceTolerance\n0.00254\n")), 0, ""},
    {"SI tolerance 2.54E-22", SI(With_Options("ConvergenceTolerance\n2.54E-22\n")), 0, ""},
    {"SI tolerance 1E-22", SI(With_Options("ConvergenceTolerance\n1.0E-22\n")), 18,
     "too small (less than 2.54E-22 meters).", 167},
    // Cycles are counted; their range is checked by the echo, once static or cyclic is settled.
    {"cycles 2.5", With_Options("Loading CYCLIC\n2.5\n"), 20,
     "the number of cycles of loading is 2.5, which is not valid"},
    {"cycles 100", With_Options("Loading CYCLIC\n100\n"), 0, ""},
    // A refusal shows the value in the unit the file gives it in: millimetres, metres, kN in SI.
    {"SI bar diameter -25 mm", SI(Shaft_Circle("420000.0", "-25.0", "491.0", "75.0", "0.0")), kCircleYieldLine + 4,
     "the bar diameter of the bars of section 1 is -25 mm, which is not valid"},
    {"SI bar area -491 mm^2", SI(Shaft_Circle("420000.0", "25.0", "-491.0", "75.0", "0.0")), kCircleYieldLine + 5,
     "the bar area of the bars of section 1 is -491 mm^2, which is not valid"},
    {"SI bar yield 0 kPa", SI(Shaft_Circle("0.0", "25.0", "491.0", "75.0", "0.0")), kCircleYieldLine,
     "the yield stress of the bars of section 1 is 0 kPa, which is not valid"},
    {"SI strand cover 0 mm", SI(Strands_Covered("0.0", 0)), 38, "the strand cover of section 1 is 0 mm,"},
    {"SI section length 0 m", SI(Two_Sections("0.0")), 24, "the length of section 1 is 0 m, which is not valid"},
    {"SI shear capacity -5 kN", SI(With_Section("4\n12.0\n-5.0\n610.0\n12.7\n248000.0\n200000000.0\n")), 25,
     "the shear capacity of section 1 is -5 kN, which is not valid"},
    {"SI buckling compression 0 kN", SI(With_Buckling("0.0")), 49,
     "the maximum compression of the buckling analysis is 0 kN,"},
    {"SI p-y modifiers out of order", SI(With_Modifier_Points("1 10.0 0.5 1.0\n2 5.0 0.8 1.0\n", 2)), 45,
     "the depth of point 2 of the p-y modifiers is 5 m, above point 1 at 10 m, which is not valid"},
    // The one place that says what 0 means says it in the refusal too.
    {"shear capacity -5 says what 0 means", With_Section("4\n40.0\n-5.0\n24.0\n0.5\n36000.0\n29000000.0\n"), 25,
     "Solution: Give a shear capacity of 0 or more. 0 means not given."},
    // 3. Values no material, soil or load can have.
    {"bar yield -60 ksi", Shaft_Circle("-60000.0", "1.128", "1.0", "3.0", "0.0"), kCircleYieldLine,
     "the yield stress of the bars of section 1 is -60000 psi, which is not valid"},
    {"bar yield 0", Shaft_Circle("0.0", "1.128", "1.0", "3.0", "0.0"), kCircleYieldLine,
     "the yield stress of the bars of section 1 is 0 psi, which is not valid"},
    {"pipe yield 0", Pipe("0.0"), 28, "the yield stress of the pipe of section 1 is 0 psi, which is not valid"},
    {"bar diameter -1.128", Shaft_Circle("60000.0", "-1.128", "1.0", "3.0", "0.0"), kCircleYieldLine + 4,
     "the bar diameter of the bars of section 1 is -1.128 in, which is not valid"},
    {"bar area -0.79", Shaft_Bars("1 8 1.0 -0.79 10.0 0.0\n", 1), kFirstBarLine,
     "the bar area of bar 1 of section 1 is -0.79 in^2, which is not valid"},
    {"prestress loss 1.5", Square_Strands("1.5"), 23 + 14,
     "the prestress loss of section 1 is 1.5, which is not valid"},
    {"prestress loss 1", Square_Strands("1.0"), 0, ""},
    // A p-multiplier of 0 at every depth took all resistance from the soil.
    {"p-multiplier 0", With_Multipliers("1 0.0 0.0 1.0\n"), 44,
     "the p-multiplier of p-y modifier point 1 is 0, which is not valid"},
    {"y-multiplier 0", With_Multipliers("1 0.0 1.0 0.0\n"), 44,
     "the y-multiplier of p-y modifier point 1 is 0, which is not valid"},
    {"p-multiplier 0.5", With_Multipliers("1 0.0 0.5 1.0\n"), 0, ""},
    // A largest compression of -5000 kN gave a printed buckling capacity of -5000 kN.
    {"buckling compression -5000", With_Buckling("-5000.0"), 49,
     "the maximum compression of the buckling analysis is -5000 lb, which is not valid"},
    {"buckling compression 0", With_Buckling("0.0"), 49, "the maximum compression of the buckling analysis is 0 lb,"},
    {"buckling compression 5000", With_Buckling("5000.0"), 0, ""},
    {"sand k -60", Base_With(kSandTop, "62.6 32.0 -60.0\n"), 36,
     "the p-y modulus k at the top of soil layer 1 is -60 pci, which is not valid"},
    {"sand k 0 is the default", Base_With(kSandTop, "62.6 32.0 0.0\n"), 0, ""},
    // 8. The depths of a profile run downward: a point above the one before was passed over.
    {"load profile out of order", With_Distributed_Load("1 0.0 10.0\n2 20.0 10.0\n3 10.0 0.0\n", 3), 45,
     "the depth of point 3 of the distributed-load profile is 10 ft, above point 2 at 20 ft, which is not valid"},
    {"load profile with a step", With_Distributed_Load("1 0.0 10.0\n2 20.0 10.0\n3 20.0 0.0\n", 3), 0, ""},
    {"movement profile out of order", With_Soil_Movement("1 10.0 1.0\n2 5.0 0.0\n", 2), 45,
     "the depth of point 2 of the soil-movement profile is 5 ft, above point 1 at 10 ft, which is not valid"},
    // The multipliers between two points were taken from a table walked downward.
    {"p-y modifiers out of order", With_Modifier_Points("1 10.0 0.5 1.0\n2 5.0 0.8 1.0\n3 20.0 1.0 1.0\n", 3), 45,
     "the depth of point 2 of the p-y modifiers is 5 ft, above point 1 at 10 ft, which is not valid"},
    {"p-y modifiers with a step", With_Modifier_Points("1 0.0 0.5 1.0\n2 10.0 0.5 1.0\n3 10.0 1.0 1.0\n", 3), 0, ""},
    // The integration of an LRFD distributed load skipped a point above the one before.
    {"LRFD load out of order", With_LRFD_Points("1 0.0 50.0\n2 20.0 50.0\n3 10.0 0.0\n", 3), 46,
     "the depth of point 3 of LRFD loading group 1 is 10 ft, above point 2 at 20 ft, which is not valid"},
    {"LRFD load in order", With_LRFD_Points("1 0.0 50.0\n2 10.0 50.0\n3 20.0 0.0\n", 3), 0, ""},
    // A user p-y curve was checked after its last point, and the refusal named that line.
    {"user p-y first y 0.1", With_User_Curves("62.6 2\n0.1 0.0\n1.0 100.0\n", "62.6 2\n0.0 0.0\n1.0 100.0\n"), 37,
     "the first deflection of the user p-y curve at the top of soil layer 1 is 0.1 in, which is not valid"},
    {"user p-y y repeated", With_User_Curves("62.6 3\n0.0 0.0\n1.0 100.0\n1.0 120.0\n", "62.6 2\n0.0 0.0\n1.0 100.0\n"),
     39,
     "the deflection of point 3 of the user p-y curve at the top of soil layer 1 is 1 in, not beyond point 2 at 1 in"},
    {"user p-y p -100", With_User_Curves("62.6 2\n0.0 0.0\n1.0 -100.0\n", "62.6 2\n0.0 0.0\n1.0 100.0\n"), 38,
     "the resistance p of point 2 of the user p-y curve at the top of soil layer 1 is -100 lb/in, which is not valid"},
    {"user p-y in order", With_User_Curves("62.6 2\n0.0 0.0\n1.0 100.0\n", "62.6 2\n0.0 0.0\n1.0 100.0\n"), 0, ""},
    // 4. Sections that cannot be built.
    // 12 bars of 1.128 in, 3 in cover, on the circle of radius 18 - 3 - 0.564 = 14.436 in; an offset
    // of 6 in moves bar 2 (at 30 degrees) to (12.5019, 7.218 + 6) in, 18.19 in from the centre: its
    // edge lies past the 18 in face. With 2 in, bar 4 (at 90 degrees) reaches 16.436 + 0.564 = 17 in.
    {"cage offset 6 in", Shaft_Circle("60000.0", "1.128", "1.0", "3.0", "6.0"), kCircleYieldLine + 7,
     "the position of bar 2 of section 1 is x = 12.5019 in, y = 13.218 in (diameter 1.128 in)"},
    {"cage offset 2 in", Shaft_Circle("60000.0", "1.128", "1.0", "3.0", "2.0"), 0, ""},
    {"two bars at one point", Shaft_Bars("1 8 1.0 0.79 10.0 0.0\n2 8 1.0 0.79 10.0 0.0\n", 2), kFirstBarLine + 1,
     "the clear spacing between bars 1 and 2 of section 1 is -1 in, which is not valid"},
    {"bars touching", Shaft_Bars("1 8 1.0 0.79 10.0 0.0\n2 8 1.0 0.79 11.0 0.0\n", 2), 0, ""},
    {"two strands at one point", Void_Pile_Strands("1 3 8.0 0.0\n2 3 8.0 0.0\n", 2), 23 + 14 + 1,
     "the clear spacing between strands 1 and 2 of section 1 is -0.5 in, which is not valid"},
    // The 12 in void reaches 6 in from the centre: a 0.5 in strand at 6.1 in crosses its edge.
    {"strand in the void", Void_Pile_Strands("1 3 0.0 6.1\n", 1), 23 + 14,
     "the position of strand 1 of section 1 is x = 0 in, y = 6.1 in (diameter 0.5 in), which is not valid"},
    {"strand clear of the void", Void_Pile_Strands("1 3 0.0 6.25\n", 1), 0, ""},
    // The 12 in core reaches 6 in from the centre.
    {"bar inside the core", Cored_Shaft_Bars("1 8 1.0 0.79 0.0 0.0\n", 1), 23 + 11 + 4 + 2 + 3,
     "the position of bar 1 of section 1 is x = 0 in, y = 0 in (diameter 1 in), which is not valid"},
    {"bar across the core", Cored_Shaft_Bars("1 8 1.0 0.79 6.4 0.0\n", 1), 23 + 11 + 4 + 2 + 3,
     "the position of bar 1 of section 1 is x = 6.4 in, y = 0 in"},
    {"bar beside the core", Cored_Shaft_Bars("1 8 1.0 0.79 6.5 0.0\n", 1), 0, ""},
    // 6. Messages: a cover of 0 named with its section and line.
    {"cover 0", Shaft_Circle("60000.0", "1.128", "1.0", "0.0", "0.0"), kCircleYieldLine + 6,
     "the clear cover of the bars of section 1 is 0 in, which is not valid"},
    // A strand cover of 0 on a circle ended the run with a placement error that named no line.
    {"strand cover 0 on a circle", Strands_Covered("0.0", 0), 38,
     "the strand cover of section 1 is 0 in, which is not valid"},
    {"strand cover -1 on a square", Strands_Covered("-1.0", 1), 38,
     "the strand cover of section 1 is -1 in, which is not valid"},
    {"strand cover 2 on a circle", Strands_Covered("2.0", 0), 0, ""},
    {"concrete f'c 0", With_Section("1\n40.0\n0.0\n36.0\n0.0\n0.75\nUse default concrete tensile strength\n"), 27,
     "the compressive strength of the concrete of section 1 is 0 psi, which is not valid"},
    {"shear capacity -5", With_Section("4\n40.0\n-5.0\n24.0\n0.5\n36000.0\n29000000.0\n"), 25,
     "the shear capacity of section 1 is -5 lb, which is not valid"},
    {"shear capacity 0 is not given", With_Section("4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"), 0, ""},
    {"section length 0 of two", Two_Sections("0.0"), 24, "the length of section 1 is 0 ft, which is not valid"},
    {"section length 20 of two", Two_Sections("20.0"), 0, ""},
    // Codes of the head conditions and of the optional analyses, each at its own line.
    // A group continued over two lines: the refusal names the line that holds the value (old: the
    // group's last line).
    {"load type 6, line continued", Base_With(kLoad, "1 6 10000.0\n0.0 0.0 1\n"), 40,
     "the pile-head loading type of load case 1 is 6, which is not valid"},
    {"p-multiplier 0, line continued", With_Multipliers("1 0.0 0.0\n1.0\n"), 44,
     "the p-multiplier of p-y modifier point 1 is 0, which is not valid"},
    {"load profile out of order, line continued", With_Distributed_Load("1 0.0 10.0\n2 20.0 10.0\n3 10.0\n0.0\n", 3),
     45, "the depth of point 3 of the distributed-load profile is 10 ft, above point 2 at 20 ft"},
    {"user p-y y repeated, line continued",
     With_User_Curves("62.6 3\n0.0 0.0\n1.0 100.0\n1.0\n120.0\n", "62.6 2\n0.0 0.0\n1.0 100.0\n"), 39,
     "the deflection of point 3 of the user p-y curve at the top of soil layer 1 is 1 in, not beyond point 2"},
    {"load type 6", Base_With(kLoad, "1 6 10000.0 0.0 0.0 1\n"), 40,
     "the pile-head loading type of load case 1 is 6, which is not valid"},
    {"load type 0", Base_With(kLoad, "1 0 10000.0 0.0 0.0 1\n"), 40,
     "the pile-head loading type of load case 1 is 0, which is not valid"},
    // The method was refused naming the distribution line, two lines below it.
    {"stiffness method 3", With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n3\n10\n0\n"), 43,
     "the stiffness matrix method is 3, which is not valid"},
    {"stiffness distribution 2", With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n0\n10\n2\n"), 45,
     "the stiffness matrix point distribution is 2, which is not valid"},
    {"stiffness method 3 unused", With_Option_Section("ComputeKmatrix NO", "FOUNDATION STIFFNESS\n3\n10\n0\n"), 0, ""},
    {"push-over fixity 3",
     With_Option_Section("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n3\n1\n4\n1.0\n0.1\n0.0\n"), 43,
     "the push-over pile-head fixity is 3, which is not valid"},
    {"push-over method -1",
     With_Option_Section("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n0\n-1\n4\n1.0\n0.1\n0.0\n"), 44,
     "the push-over deflection distribution is -1, which is not valid"},
    {"buckling condition 3",
     With_Option_Section("ComputePileBuckling YES", "PILE BUCKLING ANALYSIS DATA\n3\n10\n0.0\n0.0\n0.0\n0.0\n5000.0\n"),
     43, "the buckling pile-head condition is 3, which is not valid"},
    // An analysis asked for with no step, or with a maximum of 0 to divide its steps by (old: the
    // push-over and stiffness runs ended normally on empty tables, the buckling run in runtime error
    // 47, "no computations were successful", and given maxima of 0 in runtime error 64).
    {"stiffness points 0", With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n0\n0\n0\n"), 44,
     "the number of stiffness matrix points is 0, which is not valid"},
    {"stiffness points 0 unused", With_Option_Section("ComputeKmatrix NO", "FOUNDATION STIFFNESS\n0\n0\n0\n"), 0, ""},
    {"stiffness maximum deflection 0",
     With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.001\n"), 46,
     "the maximum pile-head deflection of the stiffness matrix is 0 in, which is not valid"},
    {"stiffness maximum rotation 0",
     With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.0\n"), 47,
     "the maximum pile-head rotation of the stiffness matrix is 0 radians, which is not valid"},
    {"stiffness maxima given", With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.001\n"),
     0, ""},
    {"push-over steps 0",
     With_Option_Section("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n0\n1.0\n0.1\n0.0\n"), 45,
     "the number of push-over points is 0, which is not valid"},
    {"buckling loads 0",
     With_Option_Section("ComputePileBuckling YES", "PILE BUCKLING ANALYSIS DATA\n0\n0\n0.0\n0.0\n0.0\n0.0\n5000.0\n"),
     44, "the number of buckling axial loads is 0, which is not valid"},
    // The wedge factors of sloping ground turn infinite at 45 degrees.
    {"ground slope 50", With_Slope("50.0", "0.0"), 42, "the ground slope angle is 50 degrees, which is not valid"},
    {"effective slope 50", With_Slope("30.0", "-20.0"), 43,
     "the effective slope angle (ground slope minus pile batter) is 50 degrees, which is not valid"},
    {"slope 30 batter 20", With_Slope("30.0", "20.0"), 0, ""},
    // ---- the section, reinforcement and LRFD lines --------------------------------------------
    // A negative wall was taken as a casing outside the shaft; a wall of half the diameter was
    // refused naming the modulus line, two lines below it.
    {"casing wall -0.5", Cased_Shaft("-0.5"), 27,
     "the casing wall thickness of section 1 is -0.5 in, which is not valid"},
    {"casing wall 18 of 36", Cased_Shaft("18.0"), 27,
     "the casing wall thickness of section 1 is 18 in, which is not valid"},
    {"casing wall 0", Cased_Shaft("0.0"), 0, ""},
    // A pipe of wall 0 has no area and no stiffness.
    {"pipe wall 0", With_Section("4\n40.0\n0.0\n24.0\n0.0\n36000.0\n29000000.0\n"), 27,
     "the wall thickness of the pipe of section 1 is 0 in, which is not valid"},
    // A negative core was refused by its wall rule, naming the core's modulus line; a negative core
    // wall was taken as a core larger than its outside.
    {"core -12", Cored_Shaft("-12.0", "0.5"), 30,
     "the outside diameter of the core of section 1 is -12 in, which is not"},
    {"core 40 in a 34 in casing", Cored_Shaft("40.0", "0.5"), 30,
     "the outside diameter of the core of section 1 is 40 in, which is not valid"},
    {"core wall -0.5", Cored_Shaft("12.0", "-0.5"), 31,
     "the core wall thickness of section 1 is -0.5 in, which is not"},
    {"core wall 7 of 12", Cored_Shaft("12.0", "7.0"), 31, "the core wall thickness of section 1 is 7 in, which is not"},
    {"core 0 wall 0", Cored_Shaft("0.0", "0.0"), 0, ""},
    // A negative void was taken as solid concrete; one as wide as the pile was refused naming the
    // chamfer line.
    {"void -12", Square_Void("-12.0"), 27, "the void diameter of section 1 is -12 in, which is not valid"},
    {"void 24 of 24", Square_Void("24.0"), 27, "the void diameter of section 1 is 24 in, which is not valid"},
    {"void 0", Square_Void("0.0"), 0, ""},
    // The values of an elastic section, each at its line.
    {"elastic modulus 0", With_Section("11\n40.0\n2\n0.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "the elastic modulus of section 1 is 0 psi, which is not valid"},
    {"width at the bottom -24", With_Section("11\n40.0\n2\n29000000.0\n24.0\n-24.0\n113.1\n113.1\n1017.9\n1017.9\n"),
     28, "the width or diameter at the bottom of section 1 is -24 in, which is not valid"},
    {"area at the top 0", With_Section("11\n40.0\n2\n29000000.0\n24.0\n24.0\n0.0\n113.1\n1017.9\n1017.9\n"), 29,
     "the cross-section area at the top of section 1 is 0 in^2, which is not valid"},
    {"inertia at the bottom 0", With_Section("11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n0.0\n"), 32,
     "the moment of inertia at the bottom of section 1 is 0 in^4, which is not valid"},
    {"pipe wall 13 of 24", With_Section("11\n40.0\n3\n29000000.0\n24.0\n24.0\n13.0\n0.5\n36.9\n36.9\n2549.0\n2549.0\n"),
     29, "the wall thickness at the top of section 1 is 13 in, which is not valid"},
    {"drilled hole 0", With_Section("11\n40.0\n6\n2000000.0\n12.0\n12.0\n113.1\n113.1\n1017.9\n1017.9\n0.0\n"), 33,
     "the diameter of the drilled hole of section 1 is 0 in, which is not valid"},
    {"plastic moment 0", H_Pile("0.0", "12.0", "0.5", "0.5"), 29,
     "the plastic moment capacity at the top of section 1 is 0 in-lb, which is not valid"},
    {"H-pile depth 0", H_Pile("5000000.0", "0.0", "0.5", "0.5"), 31,
     "the depth or wall thickness at the top of section 1 is 0 in, which is not valid"},
    {"flange thickness 0", H_Pile("5000000.0", "12.0", "0.0", "0.5"), 32,
     "the flange thickness of section 1 is 0 in, which is not valid"},
    {"web thickness -0.5", H_Pile("5000000.0", "12.0", "0.5", "-0.5"), 33,
     "the web thickness of section 1 is -0.5 in, which is not valid"},
    {"H-pile", H_Pile("5000000.0", "12.0", "0.5", "0.5"), 0, ""},
    // A section whose moments of inertia (or dimensions) differ from top to bottom takes its inertia
    // and area along it from its shape, so values given that are not the shape's were replaced
    // without a word: a 24 in x 0.5 in pipe with 1274.7 in^4 at the bottom ran as with 2549.4 in^4
    // throughout. Its shape's are pi/64 (24^4 - 23^4) = 2549.35 in^4 and pi/4 (24^2 - 23^2) =
    // 36.9137 in^2; SI, 609.6 mm x 12.7 mm: 1.06112E9 mm^4 and 23815.3 mm^2. Values within 1 % of the
    // shape's (a table's rounding) are taken.
    {"tapered pipe, inertia 1274.7 at the bottom", Elastic_Pipe("0.5", "0.5", "2549.4", "1274.7"), 34,
     "          is not the pipe's, 2549.35 in^4 (from lines 28 and 30 of the input data file)."},
    {"tapered pipe, inertia 1274.7 given", Elastic_Pipe("0.5", "0.5", "2549.4", "1274.7"), 34,
     "          The moment of inertia given at the bottom, 1274.7 in^4 (line 34 of the input data file),"},
    {"SI top inertia 0.032209 mm^4",
     SI(With_Section("11\n40.0\n3\n200000000.0\n609.6\n609.6\n12.7\n12.7\n23815.0\n23815.0\n0.032209\n"
                     "1.0611E9\n")),
     33, "The moment of inertia given at the top, 0.032209 mm^4 (line 33 of the input data file),"},
    {"pipe wall tapered, inertia unchanged", Elastic_Pipe("0.5", "0.375", "2549.4", "2549.4"), 34,
     "Problem:  Section 1 is a circular pipe whose dimensions change from the top to the bottom, so"},
    {"tapered circle, area of the top at the bottom",
     With_Section("11\n40.0\n2\n3600000.0\n24.0\n18.0\n452.39\n452.39\n16286.0\n5153.0\n"), 30,
     "is not the circle's, 254.469 in^2 (from line 28 of the input data file)."},
    {"tapered circle of its shape's values",
     With_Section("11\n40.0\n2\n3600000.0\n24.0\n18.0\n452.39\n254.47\n16286.0\n5153.0\n"), 0, ""},
    {"tapered pipe of a table's values", Elastic_Pipe("0.5", "0.375", "2549", "1942"), 0, ""},
    {"uniform pipe of a reduced inertia", Elastic_Pipe("0.5", "0.5", "1274.7", "1274.7"), 0, ""},
    // The codes of the section lines.
    {"section type 15", With_Section("15\n40.0\n"), 23, "the section type code of section 1 is 15, which is not"},
    {"section type 14", With_Section("14\n40.0\n0.0\n"), 23, "the section type code of section 1 is 14, which is not"},
    {"shape 0", With_Section("11\n40.0\n0\n"), 25, "the shape code of section 1 is 0, which is not valid"},
    {"strand type 6", Square_Strand_Codes("6", "3", "2.0", "1"), 33,
     "the strand type code of section 1 is 6, which is not valid"},
    {"strand size -1", Square_Strand_Codes("1", "-1", "2.0", "1"), 34,
     "the strand size code of section 1 is -1, which is not valid"},
    {"strand size 8 of type 1", Square_Strand_Codes("1", "8", "2.0", "1"), 34,
     "the strand size code of section 1 is 8, which is not valid"},
    // Type 2 has sizes 0 to 4.
    {"strand size 5 of type 2", Square_Strand_Codes("2", "5", "2.0", "1"), 34,
     "the strand size code of section 1 is 5, which is not valid"},
    {"strand size 4 of type 2", Square_Strand_Codes("2", "4", "2.0", "1"), 0, ""},
    {"manual strand size 9", Void_Pile_Strands("1 9 0.0 8.0\n", 1), 23 + 14,
     "the strand size code of strand 1 of section 1 is 9, which is not valid"},
    {"strand pattern 3", Square_Strand_Codes("1", "3", "2.0", "3"), 39,
     "the strand pattern code of section 1 is 3, which is not valid"},
    // The ring's half-size is (24 - 0.5) / 2 - cover: 11.75 in leaves none. The rule needs the
    // pattern, on the line after the cover, which the refusal named.
    {"strand cover 11.75 on a ring", Square_Strand_Codes("1", "3", "11.75", "1"), 38,
     "the strand cover of section 1 is 11.75 in, which is not valid"},
    {"strand cover 2 on a ring", Square_Strand_Codes("1", "3", "2.0", "1"), 0, ""},
    // The concrete law takes f'c of at least (7.5)^2 = 56.25 psi.
    {"concrete f'c 50", With_Section("1\n40.0\n0.0\n36.0\n50.0\n0.75\n"), 27,
     "the compressive strength of the concrete of section 1 is 50 psi, which is not valid"},
    {"concrete f'c 56.25",
     With_Section("1\n40.0\n0.0\n36.0\n56.25\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nNo rebar\n"),
     0, ""},
    {"LRFD load type 14", With_LRFD_Type("14"), 43, "the load type of LRFD loading group 1 is 14, which is not valid"},
    {"LRFD load type 0", With_LRFD_Type("0"), 43, "the load type of LRFD loading group 1 is 0, which is not valid"},
    {"LRFD load type 13", With_LRFD_Type("13"), 0, ""},
    // The bending stiffness is looked up along a curve by its curvature M / EI from the first point
    // on: a curvature that falls back was read and used as written. Type 13: (0, 1E10), (1E6, 1E9)
    // and (2E6, 4E9) lb-in^2 give 0, 0.001 and 0.0005 rad/in.
    {"EI 0", User_Bending("13", "1\n0.0\n2\n0.0\n1.0E10\n1.0E6\n0.0\n"), 33,
     "the EI of point 2 of user bending curve 1 of section 1 is 0 lb-in^2, which is not valid"},
    {"curvature falls back", User_Bending("13", "1\n0.0\n3\n0.0\n1.0E10\n1.0E6\n1.0E9\n2.0E6\n4.0E9\n"), 35,
     "the curvature of point 3 of user bending curve 1 of section 1 is 0.0005 rad/in, not beyond point 2 at 0.001 "
     "rad/in"},
    // Moment and curvature: the EI of a point of zero moment was 0, refused by the section stage
    // naming no line.
    {"moment 0 at a curvature", User_Bending("-13", "1\n0.0\n2\n0.0\n0.0\n0.0\n0.001\n"), 33,
     "the EI of point 2 of user bending curve 1 of section 1 is 0 lb-in^2, which is not valid"},
    {"curvature repeated", User_Bending("-13", "1\n0.0\n3\n0.0\n0.0\n1.0E6\n0.001\n1.5E6\n0.001\n"), 35,
     "the curvature of point 3 of user bending curve 1 of section 1 is 0.001 rad/in, not beyond point 2 at 0.001 "
     "rad/in"},
    // A first moment of -1E6 in-lb: a point of zero moment is put before it, and the curve turns back.
    {"negative first curvature", User_Bending("13", "1\n0.0\n2\n-1.0E6\n1.0E10\n1.0E6\n1.0E9\n"), 31,
     "the curvature of point 1 of user bending curve 1 of section 1 is -0.0001 rad/in, which is not valid"},
    {"curvature rising", User_Bending("13", "1\n0.0\n3\n0.0\n1.0E10\n1.0E6\n1.0E9\n1.5E6\n1.0E9\n"), 0, ""},
    // The curves around a load case's thrust were found walking the thrusts upward; the order was
    // refused only by the section stage, naming no line.
    {"curve thrusts falling",
     User_Bending("13", "2\n100000.0\n2\n0.0\n1.0E10\n1.0E6\n1.0E9\n0.0\n2\n0.0\n1.0E10\n1.0E6\n1.0E9\n"), 34,
     "the axial thrust of curve 2 of the user bending curves of section 1 is 0 lb, not beyond curve 1 at 100000 lb"},
    {"curve thrusts rising",
     User_Bending("13", "2\n0.0\n2\n0.0\n1.0E10\n1.0E6\n1.0E9\n100000.0\n2\n0.0\n1.0E10\n1.0E6\n1.0E9\n"), 0, ""},
    // The other section values no material can have, each at its line (old: a shaft of diameter 0
    // ended in runtime error 39, "rebar diameter is greater than pile diameter", naming no line; a bar
    // modulus of 0 in runtime error 9 at the first load case; the rest ended normally).
    {"shaft diameter 0", With_Section("1\n40.0\n0.0\n0.0\n" + kConcrete + "No rebar\n"), 26,
     "the width or diameter of section 1 is 0 in, which is not valid"},
    {"rectangle depth 0", With_Section("0\n40.0\n0.0\n0.0\n24.0\n" + kConcrete + "No rebar\n"), 26,
     "the depth or wall thickness of section 1 is 0 in, which is not valid"},
    {"casing modulus 0", With_Section("2\n40.0\n0.0\n36.0\n1.0\n36000.0\n0.0\n" + kConcrete + "No rebar\n"), 29,
     "the elastic modulus of the casing of section 1 is 0 psi, which is not valid"},
    {"pipe modulus 0", With_Section("4\n40.0\n0.0\n24.0\n0.5\n36000.0\n0.0\n"), 29,
     "the elastic modulus of the pipe of section 1 is 0 psi, which is not valid"},
    {"core modulus -1",
     With_Section("3\n40.0\n0.0\n36.0\n1.0\n36000.0\n29000000.0\n12.0\n0.5\n36000.0\n-1.0\n" + kConcrete +
                  "No rebar\n"),
     33, "the elastic modulus of the core of section 1 is -1 psi, which is not valid"},
    {"chamfer -1",
     With_Section("7\n40.0\n0.0\n24.0\n-1.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n347000.0\n0.2\n"
                  "2.0\n1\n"),
     27, "the corner chamfer of section 1 is -1 in, which is not valid"},
    {"aggregate size -0.75",
     With_Section("1\n40.0\n0.0\n36.0\n4000.0\n-0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nNo rebar\n"),
     28, "the maximum aggregate size of section 1 is -0.75 in, which is not valid"},
    {"aggregate size 0 is not given",
     With_Section("1\n40.0\n0.0\n36.0\n4000.0\n0.0\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nNo rebar\n"),
     0, ""},
    {"prestressing force -347000",
     With_Section("7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n-347000.0\n0.2\n"
                  "2.0\n1\n"),
     36, "the prestressing force of the strands of section 1 is -347000 lb, which is not valid"},
    {"bar modulus 0",
     With_Section("1\n40.0\n0.0\n36.0\n" + kConcrete +
                  "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n0.0\n12\n1\n1.128\n1.0\n"
                  "3.0\n0.0\n"),
     kCircleYieldLine + 1, "the elastic modulus of the bars of section 1 is 0 psi, which is not valid"},
    // The bar circle's own runtime errors keep their numbers and name the line of the value.
    {"no bundle", Shaft_Circle_Counts("0", "1"), kCircleYieldLine + 2,
     "Problem:  Number of bar bundles is less than zero or greater than 300.", 242},
    {"four bars per bundle", Shaft_Circle_Counts("12", "4"), kCircleYieldLine + 3,
     "Problem:  Number of bars per bundle is less than zero or greater than 3.", 243},
    // Sections, options and codes
    // A section or an option given twice: the second replaced the first without a word (a second
    // LOADING took its cases from the report, a second SOIL LAYERS kept only its own layers).
    {"LOADING twice", Before_End("LOADING\n1\n1 1 5000.0 0.0 0.0 1\n"), 41,
     "\"LOADING\" on line 38 of the input data file began it."},
    {"SOIL LAYERS twice", Before_End("SOIL LAYERS\n1\n5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n"), 41,
     "\"SOIL LAYERS\" on line 33 of the input data file began it."},
    {"GROUPEFF after GROUP EFFECT FACTORS",
     With_Multipliers("1 0.0 0.5 1.0\nGROUPEFF\n1\n1 0.0 0.8 1.0\n"), 45,
     "\"GROUP EFFECT FACTORS\" on line 42 of the input data file began it."},
    {"OPTIONS twice", Before_End("OPTIONS\nPrintNarrowReport YES\nEND OPTIONS\n"), 41,
     "\"OPTIONS\" on line 8 of the input data file began it."},
    {"option twice with another word", With_Options("UseLRFD YES\nUseLRFD NO\n"), 20,
     "\"UseLRFD NO\" after \"UseLRFD YES\" on line 19 of the input data file:"},
    {"value option twice", Base_With("END OPTIONS\n", "IterationsLimit\n200\nEND OPTIONS\n"), 19,
     "\"IterationsLimit\" after \"IterationsLimit\" on line 13 of the input data file:"},
    {"option once", With_Options("UseLRFD NO\n"), 0, ""},
    // An option whose section is missing ran with nothing ("Number of K-matrix points to generate =
    // 0"; p-y curves promised and none printed): refused at END, naming the option's line.
    {"ComputeKmatrix without its section", With_Options("ComputeKmatrix YES\n"), 19,
     "\"ComputeKmatrix YES\" (line 19 of the input data file) asks for"},
    {"ComputePushover without its section", With_Options("ComputePushover YES\n"), 19,
     "\"ComputePushover YES\" (line 19 of the input data file) asks for"},
    {"ComputePileBuckling without its section", With_Options("ComputePileBuckling YES\n"), 19,
     "\"ComputePileBuckling YES\" (line 19 of the input data file) asks for"},
    {"PrintPYCurves without its section", With_Options("PrintPYCurves YES\n"), 19,
     "\"PrintPYCurves YES\" (line 19 of the input data file) asks for"},
    {"UseTipShear without its section", With_Options("UseTipShear YES\n"), 19,
     "\"UseTipShear YES\" (line 19 of the input data file) asks for"},
    {"UseSoilMovement without its section", With_Options("UseSoilMovement ONE\n"), 19,
     "\"UseSoilMovement ONE\" (line 19 of the input data file) asks for"},
    {"ComputeKmatrix with its section", With_Option_Section("ComputeKmatrix YES", "FOUNDATION STIFFNESS\n0\n10\n0\n"),
     0, ""},
    // A section given with its option on and nothing in it does no more.
    {"p-y depths count 0", With_Option_Section("PrintPYCurves YES", "DEPTHS OF PRINTED P-Y CURVES\n0\n"), 43,
     "the number of p-y output depths is 0, which is not valid"},
    {"tip shear count 1", With_Option_Section("UseTipShear YES", "TIP SHEAR\n1\n1 0.0 0.0\n"), 43,
     "the number of tip shear points is 1, which is not valid"},
    {"p-multiplier count 0", With_Option_Section("UsePYModifiers YES", "GROUP EFFECT FACTORS\n0\n"), 43,
     "the number of p-multiplier points is 0, which is not valid"},
    // Depths beyond the count on a depth line passed silently, the one line kind that let them.
    {"p-y depth line with three depths",
     With_Option_Section("PrintPYCurves YES", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 1.0 3.0 8.0\n"), 44,
     "holds more numbers than its read takes (2 values):"},
    {"p-y depths one per line",
     With_Option_Section("PrintPYCurves YES", "DEPTHS OF PRINTED P-Y CURVES\n3\n1 1.0\n2 3.0\n3 8.0\n"), 0, ""},
    // A moment at zero curvature stood beside the point of zero moment the curve gains there: it was
    // echoed and changed no result.
    {"moment at zero curvature", User_Bending("-13", "1\n0.0\n2\n2.0E7\n0.0\n3.0E7\n0.001\n"), 31,
     "the curvature of point 1 of user bending curve 1 of section 1 is 0 rad/in at a moment of 2e+07 in-lb"},
    {"curve from the origin", User_Bending("-13", "1\n0.0\n2\n0.0\n0.0\n3.0E7\n0.001\n"), 0, ""},
    // A length-study code outside 1 (no) and 0 or 2 (yes) was taken as yes.
    {"length study 3", Base_With(kLoad, "1 1 10000.0 0.0 0.0 3\n"), 40,
     "the code of the length study of load case 1 is 3, which is not valid"},
    {"length study -1", Base_With(kLoad, "1 1 10000.0 0.0 0.0 -1\n"), 40,
     "the code of the length study of load case 1 is -1, which is not valid"},
    {"length study 2", Base_With(kLoad, "1 1 10000.0 0.0 0.0 2\n"), 0, ""},
    // 90 for 0.90 gave a factored capacity of 90 Mp, and "Pass".
    {"resistance factor 90", With_Resistance_Factors("90", "0.9"), 43,
     "the resistance factor for moment of LRFD load combination 1 is 90, which is not valid"},
    {"shear resistance factor 1.5", With_Resistance_Factors("0.9", "1.5"), 43,
     "the resistance factor for shear of LRFD load combination 1 is 1.5, which is not valid"},
    {"resistance factors 1", With_Resistance_Factors("1.0", "1.0"), 0, ""},
    // A GSI of 150 gave m_b = 190.8 for a rock of m_i 5.37 (m_i exp((GSI - 100) / 28)).
    {"GSI 150", Massive_Rock("150.0"), 36,
     "the Geologic Strength Index at the top of soil layer 1 is 150, which is not valid"},
    {"GSI 100", Massive_Rock("100.0"), 0, ""},
    // A negative rotational stiffness turned the head's moment with its rotation: the head deflected
    // against the shear.
    {"head rotational stiffness -1E9", Base_With(kLoad, "1 3 10000.0 -1.0E9 0.0 1\n"), 40,
     "the rotational stiffness of load case 1 is -1e+09 in-lb/rad, which is not valid"},
    {"head rotational stiffness 0", Base_With(kLoad, "1 3 10000.0 0.0 0.0 1\n"), 0, ""},
    {"buckling rotational stiffness -1E9",
     With_Option_Section("ComputePileBuckling YES",
                         "PILE BUCKLING ANALYSIS DATA\n2\n10\n0.0\n0.0\n0.0\n-1.0E9\n5000.0\n"),
     48, "the rotational stiffness of the buckling pile-head condition is -1e+09 in-lb/rad, which is not valid"},
    // A layer of no thickness disappeared; only the layer below it was noted, for a gap.
    {"layer without thickness",
     Base_With("1\n5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n",
               "3\n5 0.0 20.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n5 20.0 20.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n"
               "5 20.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n"),
     38, "Problem:  The bottom of soil layer 2 (20 ft) lies at its top (20 ft)"},
    // Characters of a line: fractions, slashes, unit words
    // A slash ended the read, so a fraction was read as its numerator (a pipe wall of 1/2 in as
    // 1 in, an e50 of 1/50 as 1). The decimals offered are the fractions' own: 1/2 = 0.5,
    // 3/8 = 0.375, 3/4 = 0.75, 1/50 = 0.02, 9/8 = 1.125.
    {"pipe wall 1/2", With_Section("4\n40.0\n0.0\n24.0\n1/2\n36000.0\n29000000.0\n"), 27,
     Fraction_Readings("1", "2", "0.5")},
    {"casing wall 3/8", Cased_Shaft("3/8"), 27, Fraction_Readings("3", "8", "0.375")},
    {"chamfer 3/4",
     With_Section("7\n40.0\n0.0\n24.0\n3/4\n6000.0\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n347000.0\n0.2\n"
                  "2.0\n1\n"),
     27, Fraction_Readings("3", "4", "0.75")},
    {"aggregate size 3/4",
     With_Section("1\n40.0\n0.0\n36.0\n4000.0\n3/4\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nNo rebar\n"),
     28, Fraction_Readings("3", "4", "0.75")},
    {"e50 1/50", Soft_Clay("50.0 400.0 1/50\n"), 36, Fraction_Readings("1", "50", "0.02")},
    {"bar diameter 9/8", Shaft_Circle("60000.0", "9/8", "1.0", "3.0", "0.0"), kCircleYieldLine + 4,
     Fraction_Readings("9", "8", "1.125")},
    {"fraction in a group", Base_With(kLoad, "1 1 10000 +1/2 0.0 1\n"), 40, Fraction_Readings("+1", "2", "0.5")},
    // A zero denominator makes no number: only the slash reading is offered.
    {"fraction 1/0", Soft_Clay("50.0 400.0 1/0\n"), 36, "holds \"1/0\": a slash that ends the read? write 1 /."},
    // Numbers after a slash were passed over: "400.0/600.0 0.02" took 50 and 400 and left e50 to the
    // default.
    {"numbers after a slash", Soft_Clay("50.0 400.0/600.0 0.02\n"), 36,
     "holds numbers after the slash that ends its read:"},
    {"number after a slash after the last value", With_Section("4\n40.0\n0.0\n24.0\n0.5/0.6\n36000.0\n29000000.0\n"),
     27, "holds numbers after the slash that ends its read:"},
    {"slash at the end of a line", Soft_Clay("50.0 400.0 /\n"), 0, ""},
    {"slash and words", Soft_Clay("50.0 400.0 / e50 from the default\n"), 0, ""},
    // A unit word other than the file's was read as a comment: 347 kips as 347 lb, 6.096 m as
    // 6.096 ft, 120 lb/ft as 120 lb/in, "2 200 kips" (a thousands blank) as 200 lb.
    {"prestressing force 347 kips",
     With_Section("7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n347 kips\n0.2\n"
                  "2.0\n1\n"),
     36, "the value is read in lb, the unit of this file, not in kips."},
    {"section length 6.096 m", With_Section("11\n6.096 m\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"),
     24, "the value is read in ft, the unit of this file, not in m."},
    {"distributed load 120.0 lb/ft", With_Distributed_Load("1 0.0 120.0 lb/ft\n2 40.0 120.0\n", 2), 43,
     "the value is read in lb/in, the unit of this file, not in lb/ft."},
    {"elastic modulus 29000 ksi", With_Section("11\n40.0\n2\n29000 ksi\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"),
     26, "the value is read in psi, the unit of this file, not in ksi."},
    {"yield stress 60 ksi", Pipe("60 ksi"), 28, "the value is read in psi, the unit of this file, not in ksi."},
    {"SI yield stress 248 MPa", SI(Pipe("248 MPa")), 28,
     "the value is read in kPa, the unit of this file, not in MPa."},
    {"thrust 2 200 kips", With_Thrusts("2 200 kips\n"), 43,
     "the value is read in lb, the unit of this file, not in kips."},
    // Another unit of the same system: a sand's k in pcf (it is pci), a rock strength in psf (the
    // cohesion column of a rock holds qu in psi).
    {"sand k in pcf", Base_With(kSandTop, "62.6 32.0 90.0 pcf\n"), 36,
     "the value is read in pci, the unit of this file, not in pcf."},
    {"vuggy limestone qu in psf", Base_With(kSandLayer, "9 0.0 40.0\n62.6 1000.0 psf\n62.6 1000.0\n"), 36,
     "the value is read in psi, the unit of this file, not in psf."},
    // A unit after a value that has none.
    {"e50 0.02 psf", Soft_Clay("50.0 400.0 0.02 psf\n"), 36, "the value has no unit, and \"psf\" names one."},
    // Unit words that agree with the file, and words that name no unit, are a comment.
    {"length 40.0 ft",
     With_Section("11\n40.0 ft\n2\n29000000.0 psi\n24.0\n24.0\n113.1 in^2\n113.1\n1017.9 in^4\n1017.9\n"), 0, ""},
    {"pipe wall 0.5 in.", With_Section("4\n40.0\n0.0\n24.0\n0.5 in.\n36000.0\n29000000.0\n"), 0, ""},
    {"vuggy limestone qu in psi", Base_With(kSandLayer, "9 0.0 40.0\n62.6 1000.0 psi\n62.6 1000.0\n"), 0, ""},
    {"SI yield stress in kPa", SI(Pipe("248000 kPa")), 0, ""},
    {"words naming no unit", Soft_Clay("50.0 400.0 0.02 soft grey clay\n"), 0, ""},
    // A word after the last value that continues its number was a comment: the read took 6 pci for
    // 60, 2.9 or 29 psi for E, 1.0 in for a deflection limit of 100.
    {"sand k 6.0 E+01", Base_With(kSandTop, "57.6 32.0 6.0 E+01\n"), 36,
     "\"E+01\" continues the number, and the read would take 6.0 alone."},
    {"modulus 2.9 E+07", With_Section("11\n40.0\n2\n2.9 E+07\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "holds \"2.9 E+07\":"},
    {"modulus 2.9 x 10^7", With_Section("11\n40.0\n2\n2.9 x 10^7\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "\"x 10^7\" continues the number"},
    {"modulus 2.9 times 10 to the 7 in signs",
     With_Section("11\n40.0\n2\n2.9 " + kTimes + "10" + kSuperscript7 + "\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"),
     26, "continues the number, and the read would take 2.9 alone."},
    {"modulus 29 million", With_Section("11\n40.0\n2\n29 million\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "\"million\" continues the number"},
    {"deflection limit 1.0 E+2", With_Options("MaxDeflectionLimit\n1.0 E+2\n"), 18,
     "\"E+2\" continues the number, and the read would take 1.0 alone."},
    {"modulus 2.9 D 07", With_Section("11\n40.0\n2\n2.9 D 07\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "\"D 07\" continues the number"},
    // An exponent without its sign continues the number where the two make a value a read takes
    // (6.0 E1 is 60 pci); e50 after epsilon-50 (0.02E50, past every value) is its name. An x
    // without a number is a word.
    {"sand k 6.0 E1", Base_With(kSandTop, "57.6 32.0 6.0 E1\n"), 36,
     "\"E1\" continues the number, and the read would take 6.0 alone."},
    {"modulus 2.9 e7", With_Section("11\n40.0\n2\n2.9 e7\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "\"e7\" continues the number"},
    {"e50 named after its value", Soft_Clay("50.0 400.0 0.02 e50\n"), 0, ""},
    {"load line flag then E1", Base_With(kLoad, "1 1 10000.0 0.0 0.0 1 E1 (extreme event)\n"), 0, ""},
    {"e50 named after a small value", Soft_Clay("50.0 400.0 0.005 e50 (stiff)\n"), 0, ""},
    {"x and words", Base_With(kSandTop, "62.6 32.0 90.0 x marks the boring\n"), 0, ""},
    // Unit words are judged by their form: kips as k or K, moments in kip and ft, stresses in Msi,
    // kpsi or kip/in^2, superscripts, a unit in brackets or before a stop, M and mtr for metres, and
    // N, kgf and tf where kN are read were comments, the number taken in the file's unit.
    {"thrust 347 k", With_Thrusts("1 347 k\n"), 43, "the value is read in lb, the unit of this file, not in k."},
    {"thrust 347 K", With_Thrusts("1 347 K\n"), 43, "the value is read in lb, the unit of this file, not in K."},
    {"plastic moment k-in", H_Pile("5000 k-in", "12.0", "0.5", "0.5"), 29,
     "the value is read in in-lb, the unit of this file, not in k-in."},
    {"plastic moment ft-k", H_Pile("420 ft-k", "12.0", "0.5", "0.5"), 29,
     "the value is read in in-lb, the unit of this file, not in ft-k."},
    {"plastic moment kip ft", H_Pile("420 kip ft", "12.0", "0.5", "0.5"), 29,
     "the value is read in in-lb, the unit of this file, not in kip ft."},
    {"modulus 29 Msi", With_Section("11\n40.0\n2\n29 Msi\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "the value is read in psi, the unit of this file, not in Msi."},
    {"modulus 29000 kpsi", With_Section("11\n40.0\n2\n29000 kpsi\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 26,
     "the value is read in psi, the unit of this file, not in kpsi."},
    {"yield 36 kip/in^2", Pipe("36 kip/in^2"), 28, "the value is read in psi, the unit of this file, not in kip/in^2."},
    {"yield 36 kip/in2 superscript", Pipe("36 kip/in" + kSuperscript2), 28,
     "the value is read in psi, the unit of this file, not in kip/in" + kSuperscript2 + "."},
    {"SI yield 248 N/mm2 superscript", SI(Pipe("248 N/mm" + kSuperscript2)), 28,
     "the value is read in kPa, the unit of this file, not in N/mm" + kSuperscript2 + "."},
    {"SI sand k 16.3 MN/m3 superscript", SI(Base_With(kSandTop, "9.8 32.0 16.3 MN/m" + kSuperscript3 + "\n")), 36,
     "the value is read in kN/m^3, the unit of this file, not in MN/m" + kSuperscript3 + "."},
    {"SI inertia 0.00106 m4 superscript",
     SI(With_Section("11\n12.0\n2\n200000000.0\n610.0\n610.0\n73000.0\n73000.0\n0.00106 m" + kSuperscript4 +
                     "\n424000000.0\n")),
     31, "the value is read in mm^4, the unit of this file, not in m" + kSuperscript4 + "."},
    {"length 6.096 in round brackets",
     With_Section("11\n6.096 (m)\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "the value is read in ft, the unit of this file, not in m."},
    {"length 6.096 in square brackets",
     With_Section("11\n6.096 [m]\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24, "not in m."},
    {"length 6.096 m and a semicolon",
     With_Section("11\n6.096 m; top part\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24, "not in m."},
    {"length 6.096 metres,",
     With_Section("11\n6.096 metres, top part\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "not in metres."},
    {"length 6.096 M", With_Section("11\n6.096 M\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "the value is read in ft, the unit of this file, not in M."},
    {"length 6.096 mtr", With_Section("11\n6.096 mtr\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "not in mtr."},
    {"SI thrust 500.0 N", SI(With_Thrusts("1 500.0 N\n")), 43,
     "the value is read in kN, the unit of this file, not in N."},
    {"SI thrust 50.0 kgf", SI(With_Thrusts("1 50.0 kgf\n")), 43, "not in kgf."},
    {"SI thrust 50.0 tf", SI(With_Thrusts("1 50.0 tf\n")), 43, "not in tf."},
    // The same words where they name the value's unit, and words made of no unit symbols.
    {"SI length 6.096 (m)",
     SI(With_Section("11\n6.096 (m)\n2\n200000000.0\n610.0\n610.0\n73000.0\n73000.0\n"
                     "424000000.0\n424000000.0\n")),
     0, ""},
    {"thrust 347000 lbf;", With_Thrusts("1 347000 lbf; from the column\n"), 0, ""},
    {"words of no unit symbols", Base_With(kSandTop, "62.6 32.0 90.0 min. k, mild Kelly pit\n"), 0, ""},
    // A number after the value's unit word was passed over: 19 ft 6 in read as 19 ft.
    {"length 19 ft 6 in", With_Section("11\n19 ft 6 in\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "holds \"19 ft 6\":"},
    {"length 40 ft 0.5 in", With_Section("11\n40 ft 0.5 in\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"),
     24, "a number after the unit, which the read would pass over: it takes 40 ft."},
    {"length 19 ft 6in glued", With_Section("11\n19 ft 6in\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"),
     24, "holds \"19 ft 6in\":"},
    {"length 19 ft 6 alone", With_Section("11\n19 ft 6\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "holds \"19 ft 6\":"},
    // Words after the unit that start with digits but are no part of the value: an ordinal, a
    // count of something else, the value stated again in another unit (36 in = 914 mm = 3 ft).
    {"length 40 ft 1st section",
     With_Section("11\n40 ft 1st section\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 0, ""},
    {"diameter 24.0 in 610 mm",
     With_Section("11\n40.0\n2\n29000000.0\n24.0 in 610 mm\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 0, ""},
    {"diameter 24.0 in, 2ft",
     With_Section("11\n40.0\n2\n29000000.0\n24.0 in, 2ft\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 0, ""},
    {"modulus psi 28-day",
     With_Section("11\n40.0\n2\n29000000.0 psi 28-day\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 0, ""},
    {"modulus psi 28 day value",
     With_Section("11\n40.0\n2\n29000000.0 psi 28 day value\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 0, ""},
    {"modulus 29000000.0 psi 29000 ksi",
     With_Section("11\n40.0\n2\n29000000.0 psi 29000 ksi\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 0, ""},
    {"length 40 ft 20 m", With_Section("11\n40 ft 20 m\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"), 24,
     "holds \"40 ft 20\":"},
    // Units that agree are read as written: one per value that has one, in order, or the units of
    // the last values with "-" for a value without one; a moment in two words.
    {"sand top pcf deg pci", Base_With(kSandTop, "57.6 32.0 60.0 pcf deg pci\n"), 0, ""},
    {"load line lb in-lb lb", Base_With(kLoad, "1 1 20000.0 0.0 100000.0 1 lb in-lb lb\n"), 0, ""},
    {"soft clay pcf psf -", Soft_Clay("50.0 400.0 0.02 pcf psf -\n"), 0, ""},
    {"plastic moment lb in", H_Pile("9942000.0 lb in", "12.0", "0.5", "0.5"), 0, ""},
    {"load of type 2 lb rad lb", Base_With(kLoad, "1 2 20000.0 0.0 100000.0 1 lb rad lb\n"), 0, ""},
    {"LRFD load lb in-lb lb", Before_End("LRFD LOADS\n1\n1 1 5000.0 0.0 0.0 0 lb in-lb lb\n"), 0, ""},
    {"SI sand k kN/m3 superscript", SI(Base_With(kSandTop, "9.8 32.0 22000.0 kN/m" + kSuperscript3 + "\n")), 0, ""},
    {"SI sand k (kN/m^3)", SI(Base_With(kSandTop, "9.8 32.0 22000.0 (kN/m^3)\n")), 0, ""},
    // A word before "=" names a quantity; it is no unit of the value before it.
    {"sand k labelled k = 90 pci", Base_With(kSandTop, "62.6 32.0 90.0 k = 90 pci\n"), 0, ""},
    {"sand k pci (k = 90)", Base_With(kSandTop, "62.6 32.0 90.0 pci (k = 90)\n"), 0, ""},
    {"load line units, then N = 1", Base_With(kLoad, "1 1 20000.0 0.0 100000.0 1 lb in-lb lb N = 1\n"), 0, ""},
    // Units that do not agree with the values they are read for, in either reading.
    {"load line lb lb lb", Base_With(kLoad, "1 1 20000.0 0.0 100000.0 1 lb lb lb\n"), 40,
     "the unit \"lb\" for the value 0.0:"},
    {"load of type 4 lb in-lb lb", Base_With(kLoad, "1 4 0.5 0.0 100000.0 1 lb in-lb lb\n"), 40,
     "the value is read in in, the unit of this file, not in lb."},
    {"sand top pcf deg pcf", Base_With(kSandTop, "57.6 32.0 60.0 pcf deg pcf\n"), 36,
     "the value is read in pci, the unit of this file, not in pcf."},
    {"soft clay pcf - psf", Soft_Clay("50.0 400.0 0.02 pcf - psf\n"), 36,
     "the value is read in psf, and \"-\" marks a value without a unit."},
    // The SI deflection is in metres: 30 mm for a push-over deflection of 0.03 m is refused.
    {"SI push-over deflection 0.03 m",
     SI(With_Option_Section("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n4\n0.03 m\n0.001 m\n0.0\n")), 0,
     ""},
    {"SI push-over deflection 30 mm",
     SI(With_Option_Section("ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n4\n30 mm\n0.001\n0.0\n")), 46,
     "the value is read in m, the unit of this file, not in mm."},
    // A fraction is refused whatever follows it: 1/2kN is no 1 kN.
    {"SI thrust 1/2kN", SI(With_Thrusts("1 1/2kN\n")), 43, Fraction_Readings("1", "2", "0.5")},
    {"units past the values", H_Pile("9942000.0 lb - lb in", "12.0", "0.5", "0.5"), 29,
     "more units than the 1 value of the line."},
};

class Field_Table : public ::testing::TestWithParam<Mistake> {};

TEST_P(Field_Table, ReadAsWrittenOrRefusedNamingTheLine) {
    const Mistake& m = GetParam();
    const Run_Output run = Read_Text(m.file);
    if (m.line == 0) {
        EXPECT_EQ(run.result, 0);
        return;
    }
    EXPECT_EQ(run.result, m.code);
    EXPECT_TRUE(Contains(run.report, m.problem)) << m.problem;
    const std::string line = "line " + std::to_string(m.line) + " of the input data file";
    const std::string short_line = "Line " + std::to_string(m.line) + ": ";
    EXPECT_TRUE(Contains(run.report, line) || Contains(run.report, short_line)) << line;
}

std::string Row_Name(const ::testing::TestParamInfo<Mistake>& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, Field_Table, ::testing::ValuesIn(kMistakes), Row_Name);

}  // namespace

// Messages that say what is wrong and where.
TEST(Field_Table_Messages, NameTheLineAndWhatIsMissing) {
    // A trailing tab on a keyword line reads as a trailing blank does.
    EXPECT_EQ(Read_Text(Base_With("SOIL LAYERS\n", "SOIL LAYERS\t\n")).result, 0);
    EXPECT_EQ(Read_Text(Base_With("END OPTIONS\n", "END OPTIONS \t\n")).result, 0);

    // "Same As Section Above" still takes the whole arrangement: the line after it says what is missing.
    const std::string same =
        With_Section("1\n40.0\n0.0\n36.0\n" + kConcrete + "Rebar Arrangement Same As Section Above\n");
    const Run_Output run = Read_Text(same);
    EXPECT_EQ(run.result, 199);
    EXPECT_TRUE(Has_Block(run.report,
                          {"Problem:  Section 1 gives \"Rebar Arrangement Same As Section Above\" on line 31 of the "
                           "input data file,",
                           "          and line 32 of the input data file holds \"SOIL LAYERS\" where its bar "
                           "arrangement is expected."}));

    // One soil-movement profile per load case, and none read yet.
    const std::string movement = Base_With("END OPTIONS\n", "UseSoilMovement ALL\nEND OPTIONS\n");
    std::string moved = movement;
    moved.replace(moved.find("LOADING\n"), 8, "SOIL MOVEMENTS\n2\n0.0 1.0\n40.0 0.0\nLOADING\n");
    const Run_Output before = Read_Text(moved);
    EXPECT_EQ(before.result, 192);
    EXPECT_TRUE(Has_Block(before.report,
                          {"Problem:  \"UseSoilMovement ALL\" (line 19 of the input data file) gives one",
                           "          soil-movement profile per load case of \"LOADING\", and no load case was read",
                           "          before the section \"SOIL MOVEMENTS\" (line 39 of the input data file):",
                           "          no profile would be read, and no soil movement would act."}));
    // A run that computes only the sections would take the profile lines for other lines all the same.
    std::string ei_only = moved;
    ei_only.replace(ei_only.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    EXPECT_EQ(Read_Text(ei_only).result, 192);
}

// Concrete input that is read and not used is named in the section's report, under its dimensions,
// and the warning summary counts it once.
TEST(Field_Table_Messages, UnusedConcreteInputIsWarned) {
    std::string file = Shaft_Circle("60000.0", "1.128", "1.0", "3.0", "0.0");
    file.replace(file.find("Use default concrete tensile strength\n"), 38,
                 "Override concrete tensile strength\n500.0\n");
    const Run_Output run = Run_Engine(file);
    EXPECT_EQ(run.result, -386);  // the one warning of the run
    EXPECT_TRUE(
        Has_Block(run.report, {"Warning: Concrete input of pile section 1 is read and not used:",
                               "         - the tensile strength given on line 30 of the input data file,",
                               "           500.000000 psi: the analysis takes the modulus of rupture of f'c,"}));
    EXPECT_FALSE(Contains(run.report, "         - the stress-strain curve given"));
    EXPECT_TRUE(Contains(run.report, "The following warning was reported 1 times"));

    std::string curve = Shaft_Circle("60000.0", "1.128", "1.0", "3.0", "0.0");
    curve.replace(curve.find("Use internal stress-strain curve for concrete\n"), 46,
                  "Input stress-strain curve for concrete\n2\n1 0.0 0.0\n2 0.003 4000.0\n");
    const Run_Output points = Run_Engine(curve);
    EXPECT_EQ(points.result, -386);
    EXPECT_TRUE(
        Has_Block(points.report, {"Warning: Concrete input of pile section 1 is read and not used:",
                                  "         - the stress-strain curve given on lines 30 to 33 of the input data",
                                  "           file, of 2 points: the analysis takes its own concrete law, a"}));
    EXPECT_FALSE(Contains(points.report, "         - the tensile strength given"));
}

// An e50 of 2.0 (for 0.02) gave y50 = 120 in: the layer is warned of, naming its end and line.
TEST(Field_Table_Messages, ImplausibleE50IsWarned) {
    const std::string sand = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
    const Run_Output run = Read_Text(Base_With(sand, "1 0.0 40.0\n50.0 400.0 2.0\n50.0 400.0 0.02\n"));
    ASSERT_EQ(run.result, 0);
    EXPECT_TRUE(
        Contains(run.message, "The strain e50 at the top of soil layer 1 is 2 (line 36 of the input data file),"));
    const Run_Output usual = Read_Text(Base_With(sand, "1 0.0 40.0\n50.0 400.0 0.02\n50.0 400.0 0.0\n"));
    ASSERT_EQ(usual.result, 0);
    EXPECT_FALSE(Contains(usual.message, "The strain e50"));
}

// A gap between layers is closed by taking the lower layer from the bottom of the one above: the
// echo shows the layer from where the analysis takes it, and notes where the file gave it.
TEST(Field_Table_Messages, ClosedGapIsShownInTheEcho) {
    const std::string sand = "1\n5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
    const Run_Output run =
        Run_Engine(Base_With(sand,
                             "2\n5 0.0 20.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n5 22.0 40.0\n62.6 32.0 90.0\n"
                             "62.6 32.0 90.0\n"));
    ASSERT_EQ(run.result, 0);
    EXPECT_TRUE(
        Has_Block(run.report, {"   NOTE: The top of this layer is given at 22.0000 ft, below the bottom of layer 1.",
                               "         The gap is closed: the layer is taken from the bottom of layer 1,"}));
    EXPECT_EQ(std::count_if(run.report.begin(), run.report.end(),
                            [](const std::string& line) { return line.find("NOTE: The top of this layer") == 3; }),
              1);
}

// A bar area far from its diameter's circle: 5.0 in^2 for a 1 in bar is 5.0 / (pi / 4) = 6.37
// times the circle's 0.785 in^2. A #8 bar, 0.79 in^2 for 1 in, is not warned of.
TEST(Field_Table_Messages, BarAreaFarFromItsCircleIsWarned) {
    const Run_Output run = Read_Text(Shaft_Bars("1 8 1.0 5.0 10.0 0.0\n", 1));
    ASSERT_EQ(run.result, 0);
    EXPECT_TRUE(Contains(run.message,
                         "The area of bar 1 of section 1 is 6.37 times that of a circle of its diameter "
                         "(line 36 of the input data file)."));
    const Run_Output circle = Read_Text(Shaft_Circle("60000.0", "1.0", "5.0", "3.0", "0.0"));
    ASSERT_EQ(circle.result, 0);
    EXPECT_TRUE(Contains(circle.message,
                         "The area of the bars of section 1 is 6.37 times that of a circle of its "
                         "diameter (line 38 of the input data file)."));
    EXPECT_FALSE(Contains(Read_Text(Shaft_Bars("1 8 1.0 0.79 10.0 0.0\n", 1)).message, "The area of bar"));
}

// A Reese sand of 50 degrees is warned of once for its layer, not once for every node and pass of
// every load case (thousands of copies in the run-message file).
TEST(Field_Table_Messages, OneWarningBlockPerLayer) {
    const Run_Output run = Run_Engine(Base_With(kSandTop + kSandTop, "62.6 50.0 90.0\n62.6 50.0 90.0\n"));
    ASSERT_EQ(run.result, -302);
    EXPECT_EQ(std::count(run.message.begin(), run.message.end(),
                         "An unreasonable value for friction angle was input for a Reese sand layer. "),
              1);
}

// A friction angle of 0 is refused by the criterion, long after the reading: its block names the
// layer's end and the line that gave the value.
TEST(Field_Table_Messages, CriterionErrorNamesTheLine) {
    struct Case {
        const char* name;
        std::string layer;  // the SOIL LAYERS lines from the layer's type line
        int result;
        std::string where;
    };
    const Case cases[] = {
        {"Reese sand, top 0", "5 0.0 40.0\n62.6 0.0 90.0\n62.6 32.0 90.0\n", 108,
         "          (soil layer 1 gives the friction angle 0 at its top, line 36 of the input data file)"},
        {"API sand, bottom 0", "6 0.0 40.0\n62.6 32.0 90.0\n62.6 0.0 90.0\n", 101,
         "          (soil layer 1 gives the friction angle 0 at its bottom, line 37 of the input data file)"},
    };
    for (const Case& c : cases) {
        const Run_Output run = Run_Engine(Base_With("5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n", c.layer));
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_TRUE(Contains(run.message, c.where)) << c.name;
    }
}

// A sand k of 0 asks for the default: the echo shows the k the criterion takes. Friction angle 32
// degrees, 62.6 pcf = 0.0362 pci (at or below 0.045 pci: submerged), so the submerged polynomial
// 0.0166 f^3 - 1.55262 f^2 + 58.42955 f - 769.18353 at f = 32: 54.62799 pci at both ends.
TEST(Field_Table_Messages, DefaultSandKIsEchoed) {
    const Run_Output run = Run_Engine(Base_With(kSandTop + kSandTop, "62.6 32.0 0.0\n62.6 32.0 0.0\n"));
    ASSERT_EQ(run.result, 0);
    EXPECT_TRUE(Contains(run.report, "   NOTE: Default values for subgrade k will be computed for this layer."));
    EXPECT_TRUE(Contains(run.report, "   Default subgrade k at top of layer                  =    54.627990 pci"));
    EXPECT_TRUE(Contains(run.report, "   Default subgrade k at bottom of layer               =    54.627990 pci"));
    const Run_Output given = Run_Engine(Base_File());
    ASSERT_EQ(given.result, 0);
    EXPECT_FALSE(Contains(given.report, "Default subgrade k"));
}
