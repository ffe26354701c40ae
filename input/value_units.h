// The unit each value of the input data file is written in, in each unit system, and the words that
// name units. A word right after a value that names a unit must name the value's own unit: a value
// written in another one ("347 kips" where pounds are read, "6.096 m" in a file of feet) would be
// taken in the file's unit without a word.
#pragma once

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

// What a word right after a value says of the value's unit.
enum class Unit_Word {
    No_Unit,    // names no unit: a comment
    Same_Unit,  // names the value's unit in the file's system
    Other_Unit  // names another unit: another system, or another unit of the quantity
};
Unit_Word Judge_Unit_Word(Value_Unit unit, std::string_view word);
