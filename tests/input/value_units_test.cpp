// Unit words read from their symbols: every spelling of a value's own unit agrees, and a unit of
// another size or dimension does not, whatever symbols it is written in.
#include <gtest/gtest.h>

#include <string>

#include "input/value_units.h"
#include "model/blocks.h"
#include "model/codes.h"

namespace {

// Superscript 2, 3 and 4, the middle dot and the degree sign, as UTF-8.
const std::string kSq = "\xC2\xB2";
// The table below joins these strings onto other text while it is being built. Initialization
// within one source file runs from top to bottom, so they must stay defined above it.
const std::string kCube = "\xC2\xB3";
// This symbol takes three bytes in UTF-8 where the others here take two, so the rows that use it
// also cover a symbol of another length.
const std::string kFourth = "\xE2\x81\xB4";
const std::string kDot = "\xC2\xB7";
const std::string kDegreeSign = "\xC2\xB0";

// One row of the table: a text, the kind of value it is written for, the unit system in force, and
// the answer expected. The same text can appear in several rows with different answers: "mm" is
// right for an SI Dimension and wrong for an SI Deflection.
struct Spelling {
    Unit_System system;
    // The kind of value, not a unit by itself. Its unit follows from the system too: Length takes
    // "ft" under US_Customary and "m" under SI.
    Value_Unit unit;
    // Passed on exactly as written, because case and separators are part of what is tested: "M"
    // names the SI Length, and "lb in" needs no sign between its symbols.
    std::string text;
    // False covers both a wrong size ("yd" for a Length in feet) and a wrong dimension ("in^3" for
    // an Inertia).
    bool names_it;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Spelling. Without it, a failing row would be printed as raw bytes.
void PrintTo(const Spelling& s, std::ostream* os) { *os << s.text; }

constexpr Unit_System kUS = Unit_System::US_Customary;
constexpr Unit_System kSI = Unit_System::SI;

// The sizes are those of the definitions: 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 lbf = 4.4482 N,
// 1 kip = 1000 lbf, 1 kgf = 9.80665 N; so 1 N/mm = 1 kN/m, and a tf is 9.8 kN, no kN.
const Spelling kSpellings[] = {
    {kUS, Value_Unit::Length, "ft", true},
    {kUS, Value_Unit::Length, "feet", true},
    {kUS, Value_Unit::Length, "FT", true},
    {kUS, Value_Unit::Length, "m", false},
    {kUS, Value_Unit::Length, "M", false},
    {kUS, Value_Unit::Length, "in", false},
    {kUS, Value_Unit::Length, "yd", false},
    {kUS, Value_Unit::Dimension, "inches", true},
    {kUS, Value_Unit::Dimension, "mm", false},
    {kUS, Value_Unit::Area, "in^2", true},
    {kUS, Value_Unit::Area, "in2", true},
    {kUS, Value_Unit::Area, "in" + kSq, true},
    {kUS, Value_Unit::Area, "sq.in", true},
    {kUS, Value_Unit::Area, "ft^2", false},
    {kUS, Value_Unit::Inertia, "in" + kFourth, true},
    {kUS, Value_Unit::Inertia, "in^3", false},
    {kUS, Value_Unit::Stress, "psi", true},
    {kUS, Value_Unit::Stress, "lbf/in2", true},
    {kUS, Value_Unit::Stress, "lb/in" + kSq, true},
    {kUS, Value_Unit::Stress, "lb*in^-2", true},
    {kUS, Value_Unit::Stress, "ksi", false},
    {kUS, Value_Unit::Stress, "kpsi", false},
    {kUS, Value_Unit::Stress, "Msi", false},
    {kUS, Value_Unit::Stress, "kip/in^2", false},
    {kUS, Value_Unit::Stress, "psf", false},
    {kUS, Value_Unit::Soil_Stress, "lb/ft^2", true},
    {kUS, Value_Unit::Soil_Stress, "tsf", false},
    {kUS, Value_Unit::Unit_Weight, "lbs/ft3", true},
    {kUS, Value_Unit::Unit_Weight, "pci", false},
    {kUS, Value_Unit::Unit_Weight, "kcf", false},
    {kUS, Value_Unit::Subgrade, "lb/in^3", true},
    {kUS, Value_Unit::Subgrade, "pcf", false},
    {kUS, Value_Unit::Force, "LBS", true},
    {kUS, Value_Unit::Force, "pounds", true},
    {kUS, Value_Unit::Force, "k", false},
    {kUS, Value_Unit::Force, "K", false},
    {kUS, Value_Unit::Force, "kips", false},
    {kUS, Value_Unit::Force, "N", false},
    {kUS, Value_Unit::Force, "ton", false},
    {kUS, Value_Unit::Moment, "lb-in", true},
    {kUS, Value_Unit::Moment, "lb" + kDot + "in", true},
    {kUS, Value_Unit::Moment, "lb in", true},
    {kUS, Value_Unit::Moment, "lb.in", true},
    {kUS, Value_Unit::Moment, "ft.lb", false},
    {kUS, Value_Unit::Moment, "in-lbs", true},
    {kUS, Value_Unit::Moment, "ft-lb", false},
    {kUS, Value_Unit::Moment, "k-in", false},
    {kUS, Value_Unit::Moment, "ft-k", false},
    {kUS, Value_Unit::Moment, "kip ft", false},
    {kUS, Value_Unit::Line_Load, "pli", true},
    {kUS, Value_Unit::Line_Load, "plf", false},
    {kUS, Value_Unit::Line_Load, "klf", false},
    {kUS, Value_Unit::Bending_Stiffness, "kip-in^2", false},
    {kUS, Value_Unit::Curvature, "rad/ft", false},
    {kUS, Value_Unit::Rotational_Stiffness, "lb-in/rad", true},
    {kUS, Value_Unit::Rotational_Stiffness, "kip-ft/rad", false},
    {kUS, Value_Unit::Radians, "rad", true},
    {kUS, Value_Unit::Radians, "deg", false},
    {kUS, Value_Unit::Degrees, kDegreeSign, true},
    {kUS, Value_Unit::Degrees, "radians", false},
    {kUS, Value_Unit::Blow_Count, "blows/ft", true},
    {kUS, Value_Unit::Blow_Count, "blows/0.3 m", false},
    {kUS, Value_Unit::None, "ft", false},
    {kSI, Value_Unit::Length, "metres", true},
    {kSI, Value_Unit::Length, "M", true},
    {kSI, Value_Unit::Length, "mtr", true},
    {kSI, Value_Unit::Length, "cm", false},
    {kSI, Value_Unit::Dimension, "MM", true},
    {kSI, Value_Unit::Dimension, "m", false},
    {kSI, Value_Unit::Deflection, "m", true},
    {kSI, Value_Unit::Deflection, "mm", false},
    {kSI, Value_Unit::Soil_Movement, "mm", true},
    {kSI, Value_Unit::Area, "mm" + kSq, true},
    {kSI, Value_Unit::Area, "cm^2", false},
    {kSI, Value_Unit::Inertia, "m" + kFourth, false},
    {kSI, Value_Unit::Stress, "kN/m" + kSq, true},
    {kSI, Value_Unit::Stress, "KPA", true},
    {kSI, Value_Unit::Stress, "MPa", false},
    {kSI, Value_Unit::Stress, "N/mm" + kSq, false},
    {kSI, Value_Unit::Unit_Weight, "kN/m" + kCube, true},
    {kSI, Value_Unit::Unit_Weight, "MN/m" + kCube, false},
    {kSI, Value_Unit::Force, "KN", true},
    {kSI, Value_Unit::Force, "N", false},
    {kSI, Value_Unit::Force, "kgf", false},
    {kSI, Value_Unit::Force, "tf", false},
    {kSI, Value_Unit::Moment, "kNm", true},
    {kSI, Value_Unit::Moment, "kN.m", true},
    {kSI, Value_Unit::Moment, "N.mm", false},
    {kSI, Value_Unit::Moment, "m-kN", true},
    {kSI, Value_Unit::Moment, "kN m", true},
    {kSI, Value_Unit::Moment, "kN-mm", false},
    {kSI, Value_Unit::Line_Load, "N/mm", true},
    {kSI, Value_Unit::Line_Load, "kN/mm", false},
    {kSI, Value_Unit::Blow_Count, "blows/0.3m", true},
    {kSI, Value_Unit::Blow_Count, "blows/30cm", true},
    {kSI, Value_Unit::Blow_Count, "blows/ft", false},
};

class Unit_Spellings : public ::testing::TestWithParam<Spelling> {};

// Runs once per row, and the rows share the global Run_Options.
TEST_P(Unit_Spellings, NameTheValuesUnitByDimensionAndSize) {
    const Spelling& s = GetParam();
    // Names_Value_Unit takes no system argument, so the row's system has to be stored in the
    // global options before the call.
    Run_Options.IUNITS = Code_Of(s.system);
    // EXPECT rather than ASSERT: a fatal failure would return here and skip the reset below,
    // leaving this row's system set for later tests.
    EXPECT_EQ(Names_Value_Unit(s.unit, s.text), s.names_it) << s.text;
    Run_Options.IUNITS = 0;
}

// No name generator is given, so rows are numbered from 0 in table order, and inserting one
// renumbers those after it. The texts could not serve as test names, since they hold characters
// such as "/" and "^".
INSTANTIATE_TEST_SUITE_P(Table, Unit_Spellings, ::testing::ValuesIn(kSpellings));

// Before the file has chosen its system, either system's unit is the value's own.
TEST(Unit_Words, EitherSystemBeforeTheChoice) {
    // Set here as well, so that this test does not depend on which test ran before it.
    Run_Options.IUNITS = 0;
    EXPECT_TRUE(Names_Value_Unit(Value_Unit::Length, "ft"));
    EXPECT_TRUE(Names_Value_Unit(Value_Unit::Length, "m"));
    // Leaving the system open widens the choice of system, not of size: an inch is neither the
    // foot nor the metre that a Length takes.
    EXPECT_FALSE(Names_Value_Unit(Value_Unit::Length, "in"));
}

// A word is a unit word by its form alone; words of other letters, names with digits and a lone
// dash are not.
TEST(Unit_Words, WordsOfUnitSymbols) {
    // Brackets and closing punctuation around a symbol are accepted. No kind of value is passed,
    // so "Msi" counts here although the table refuses it for a Stress.
    for (const char* word : {"(m)", "[kN/m^3]", "m;", "in.", "kip/in^2", "ft-k", "Msi", "kgf"})
        EXPECT_TRUE(Is_Unit_Word(word)) << word;
    // Several of these are near misses: "min" is spelled with the letters of "m" and "in", "Kelly"
    // starts with a letter that is a force symbol elsewhere, and "in22" is one digit longer than
    // the area unit "in2".
    for (const char* word : {"sand", "min", "medium", "N60", "e50", "-", "x", "Kelly", "m/s", "in22"})
        EXPECT_FALSE(Is_Unit_Word(word)) << word;
}

}  // namespace
