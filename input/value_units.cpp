// The units of the input values, by unit system, and the words that name units.
#include "input/value_units.h"

#include <cctype>
#include <initializer_list>
#include <iterator>

#include "model/codes.h"

namespace {

// Up to this many spellings of one unit; the first is its name in messages.
constexpr int kMaxSpellings = 6;
using Spellings = const char* const[kMaxSpellings];

struct Unit_Row {
    Value_Unit unit;
    Spellings us;
    Spellings si;
};

constexpr Unit_Row kUnitRows[] = {
    {Value_Unit::None, {}, {}},
    {Value_Unit::Length, {"ft", "feet", "foot"}, {"m", "meter", "meters", "metre", "metres"}},
    {Value_Unit::Dimension, {"in", "inch", "inches"}, {"mm", "millimeter", "millimeters", "millimetre", "millimetres"}},
    {Value_Unit::Deflection, {"in", "inch", "inches"}, {"m", "meter", "meters", "metre", "metres"}},
    {Value_Unit::Soil_Movement,
     {"in", "inch", "inches"},
     {"mm", "millimeter", "millimeters", "millimetre", "millimetres"}},
    {Value_Unit::Area, {"in^2", "in2", "sq.in"}, {"mm^2", "mm2"}},
    {Value_Unit::Inertia, {"in^4", "in4"}, {"mm^4", "mm4"}},
    {Value_Unit::Stress, {"psi", "lb/in^2", "lb/in2"}, {"kPa", "kN/m^2", "kN/m2"}},
    {Value_Unit::Soil_Stress, {"psf", "lb/ft^2", "lb/ft2"}, {"kPa", "kN/m^2", "kN/m2"}},
    {Value_Unit::Unit_Weight, {"pcf", "lb/ft^3", "lb/ft3"}, {"kN/m^3", "kN/m3"}},
    {Value_Unit::Subgrade, {"pci", "lb/in^3", "lb/in3"}, {"kN/m^3", "kN/m3"}},
    {Value_Unit::Force, {"lb", "lbs", "lbf", "pound", "pounds"}, {"kN"}},
    {Value_Unit::Moment, {"in-lb", "lb-in", "in-lbs", "lbs-in"}, {"kN-m", "kNm", "m-kN"}},
    {Value_Unit::Line_Load, {"lb/in", "lbs/in", "pli"}, {"kN/m"}},
    {Value_Unit::Bending_Stiffness, {"lb-in^2", "lb-in2"}, {"kN-m^2", "kN-m2"}},
    {Value_Unit::Curvature, {"rad/in"}, {"rad/m"}},
    {Value_Unit::Rotational_Stiffness, {"in-lb/rad", "lb-in/rad"}, {"kN-m/rad"}},
    {Value_Unit::Radians, {"radians", "rad", "radian"}, {"radians", "rad", "radian"}},
    {Value_Unit::Degrees, {"degrees", "deg", "degree"}, {"degrees", "deg", "degree"}},
    // "blows/0.3 m" is two words, of which the first names the unit.
    {Value_Unit::Blow_Count, {"blows/ft"}, {"blows/0.3 m", "blows/0.3", "blows/0.3m"}},
};

constexpr bool Rows_In_Unit_Order() {
    for (std::size_t i = 0; i < std::size(kUnitRows); ++i)
        if (static_cast<std::size_t>(kUnitRows[i].unit) != i) return false;
    return std::size(kUnitRows) == static_cast<std::size_t>(Value_Unit::Blow_Count) + 1;
}
static_assert(Rows_In_Unit_Order(), "row i holds unit i, one row per unit");

// Units no value of the file is written in, beside those of the rows: a value followed by one of
// them was meant in a unit the run would not take.
constexpr const char* kOtherUnits[] = {
    "kip",     "kips",   "k-ft", "ksi",  "ksf",    "tsf",    "MPa",        "GPa",       "Pa",      "MN",      "N/mm^2",
    "N/mm2",   "kg",     "ton",  "tons", "tonne",  "tonnes", "cm",         "km",        "yd",      "yard",    "yards",
    "cm^2",    "cm2",    "cm^4", "cm4",  "m^2",    "m2",     "m^4",        "m4",        "ft^2",    "ft2",     "ft^4",
    "ft4",     "in^3",   "ft^3", "m^3",  "lb/ft",  "lbs/ft", "plf",        "kip/ft",    "kips/ft", "klf",     "kip/in",
    "kips/in", "kN/mm",  "N/m",  "N/mm", "kip-ft", "ft-kip", "ft-kips",    "kip-in",    "in-kip",  "in-kips", "lb-ft",
    "ft-lb",   "ft-lbs", "N-m",  "N-mm", "kN-mm",  "MN-m",   "kip-in^2",   "kip-in2",   "lb-ft^2", "kN-mm^2", "MN-m^2",
    "MN/m^3",  "MN/m3",  "kcf",  "kci",  "rad/ft", "rad/mm", "kip-ft/rad", "kN-mm/rad",
};

// Unit symbols keep their case ("m" is a metre, "M" a prefix); a word of two characters or more
// also matches in another case ("KPA", "Ft").
bool Same_Word(std::string_view word, std::string_view name) {
    if (word == name) return true;
    if (word.size() < 2 || word.size() != name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int a = std::tolower(static_cast<unsigned char>(word[i]));
        const int b = std::tolower(static_cast<unsigned char>(name[i]));
        if (a != b) return false;
    }
    return true;
}

bool Among(std::string_view word, const Spellings& names) {
    for (const char* name : names)
        if (name != nullptr && Same_Word(word, name)) return true;
    return false;
}

bool Names_Any_Unit(std::string_view word) {
    for (const Unit_Row& row : kUnitRows)
        if (Among(word, row.us) || Among(word, row.si)) return true;
    for (const char* name : kOtherUnits)
        if (Same_Word(word, name)) return true;
    return false;
}

const Unit_Row& Row_Of(Value_Unit unit) { return kUnitRows[static_cast<int>(unit)]; }

}  // namespace

const char* Unit_Name(Value_Unit unit) {
    const Unit_Row& row = Row_Of(unit);
    if (US_Run()) return row.us[0];
    if (SI_Run()) return row.si[0];
    const bool same = row.us[0] != nullptr && row.si[0] != nullptr && std::string_view(row.us[0]) == row.si[0];
    return same ? row.us[0] : nullptr;
}

std::string Unit_Text(Value_Unit unit) {
    if (const char* name = Unit_Name(unit)) return name;
    const Unit_Row& row = Row_Of(unit);
    if (row.us[0] == nullptr) return std::string();
    return std::string(row.us[0]) + " or " + row.si[0];
}

Unit_Word Judge_Unit_Word(Value_Unit unit, std::string_view word) {
    // "in." and "ft." are the same words as "in" and "ft".
    if (word.size() > 1 && word.back() == '.') word.remove_suffix(1);
    if (!Names_Any_Unit(word)) return Unit_Word::No_Unit;
    const Unit_Row& row = Row_Of(unit);
    // Before the file has chosen its system either system's unit is its own; the missing choice is
    // refused on its own.
    const bool us = US_Run() || !SI_Run();
    const bool si = SI_Run() || !US_Run();
    if ((us && Among(word, row.us)) || (si && Among(word, row.si))) return Unit_Word::Same_Unit;
    return Unit_Word::Other_Unit;
}
