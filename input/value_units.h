// The unit each value of the input data file is written in, in each unit system, and the words that
// name units. A word right after a value that names a unit must name the value's own unit: a value
// written in another one ("347 kips" where pounds are read, "6.096 m" in a file of feet) would be
// taken in the file's unit without a word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class Value_Unit {
    None,                  // counts, codes, ratios, strains, multipliers
    Length,                // ft | m: depths, section and layer lengths
    Dimension,             // in | mm: cross-section dimensions
    Deflection,            // in | m: pile-head deflections, tolerances, p-y deflections
    Soil_Movement,         // in | mm
    Area,                  // in^2 | mm^2
    Inertia,               // in^4 | mm^4
    Stress,                // psi | kPa: materials, rock, field tests
    Soil_Stress,           // psf | kPa: cohesion, residual strength
    Unit_Weight,           // pcf | kN/m^3
    Subgrade,              // pci | kN/m^3: modulus parameter k, subgrade modulus
    Force,                 // lb | kN
    Moment,                // in-lb | kN-m
    Line_Load,             // lb/in | kN/m: distributed load, soil resistance p
    Bending_Stiffness,     // lb-in^2 | kN-m^2
    Curvature,             // rad/in | rad/m
    Rotational_Stiffness,  // in-lb/rad | kN-m/rad
    Radians,
    Degrees,
    Blow_Count,  // blows/ft | blows/0.3 m
};

// The unit's name as the file's unit system writes it ("in", "mm"); nullptr for Value_Unit::None.
// Before the file has chosen a system, the name both systems share, else nullptr.
const char* Unit_Name(Value_Unit unit);

// The unit as a message names it: Unit_Name, or before the file has chosen its system the names of
// both ("ft or m"); empty for Value_Unit::None.
std::string Unit_Text(Value_Unit unit);

// Unit words are judged by their form: a word made of unit symbols with their decimal prefixes
// ("kN", "mm", "kpsi"), joined by "-", "*", "/", a middle dot or a blank, with powers written "^2",
// "2" or as superscripts ("in^4", "in4" or a superscript 4), in brackets or followed by a stop, comma, colon or
// semicolon, names a unit, whichever: "k-in", "kip/in^2", "(m)" and "N/mm" with a superscript 2 do, "sand" does not.
// Its dimension and scale are then compared with those of the value's unit.

// At most this many words after a line's last value are taken as its units; a line of 256
// characters holds few more.
constexpr std::size_t kMaxUnitWords = 16;

// The words right after a line's last value that state units: words of unit symbols, and "-" for a
// value without one, up to the first other word.
struct Unit_Words {
    std::size_t count = 0;
    std::string_view word[kMaxUnitWords];
    bool joined[kMaxUnitWords] = {};  // word i and word i + 1 are parted by blanks alone ("kip ft")
    bool any_unit = false;            // a word that is not "-"
    std::size_t end = 0;              // offset in the text after the words and the blanks or commas after them
};
Unit_Words Leading_Unit_Words(std::string_view text);

// How the unit words fit the values of their line, in order: the words are read either as the
// units of the last values, one each ("62.6 32.0 90.0 pcf deg pci", "0.02 -" for a value without
// unit), or as one unit per value that has one, the others left out ("1 1 20000.0 0.0 100000.0 1
// lb in-lb lb"). Words parted by blanks alone may form one unit ("9942000.0 lb in"). The words fit
// when one of these readings gives every value its own unit.
struct Unit_Fit {
    bool fits = true;
    // Else the reading shown: the value (index among the line's values) and the unit read for it,
    // as written without its brackets and stops; value == kNoValue when the words are more than
    // the values.
    std::size_t value = 0;
    std::string unit;
    std::size_t first_word = 0;  // the first of the words read as that unit
};
constexpr std::size_t kNoValue = static_cast<std::size_t>(-1);
Unit_Fit Fit_Unit_Words(const Value_Unit* values, std::size_t value_count, const Unit_Words& words);

// True when `text` (words parted by single blanks) names `unit` in the file's unit system, or,
// before the file has chosen its system, in either.
bool Names_Value_Unit(Value_Unit unit, std::string_view text);
// True when `word` is made of unit symbols.
bool Is_Unit_Word(std::string_view word);

// True when `number` in the unit `word` states again, to within a converted value's rounding, the
// quantity `value` gives in the file's unit of `unit`: "36.0 in (914 mm)", "60000 psi 60ksi".
bool Restates_Value(Value_Unit unit, double value, double number, std::string_view word);
