// What a value of the input data file may be: one row per kind of field (its name in the messages,
// the rule its values keep, what 0 means), checked by one routine right after the line that holds
// the value is read, so the refusal names that line.
#pragma once

#include <string>

// The rule a field's values keep. A value outside it is one no material, soil or load can have.
enum class Value_Rule {
    Above_Zero,     // > 0
    Zero_Or_Above,  // >= 0
    Fraction,       // 0 to 1, both included
};

// The fields whose values the reader checks by their rule; each has one row in field_rules.cpp.
enum class Field_Kind {
    Steel_Yield_Stress,
    Bar_Diameter,
    Bar_Area,
    Bar_Cover,
    Prestress_Loss,
    P_Multiplier,
    Y_Multiplier,
    Buckling_Max_Compression,
};

// Input error 92 when `value` breaks the rule of its field: names the field, `of` (" of section 2",
// " of bar 3 of section 1"), the value and the line just read. False after the error.
bool Check_Field(Field_Kind field, double value, const std::string& of = std::string());
