// What a value of the input data file may be: one row per kind of field (its name in the messages,
// its unit in each unit system, the rule its values keep, the order a table's points keep, what 0
// means), checked by one routine right after the line that holds the value is read, so the refusal
// names that line.
#pragma once

#include <string>

#include "input/value_units.h"

// The rule a field's values keep, with the row's bounds. A value outside it is one no material,
// soil, load or code can have.
enum class Value_Rule {
    Above,            // > low
    At_Or_Above,      // >= low
    Within,           // low to high, both included: fractions and codes
    At_Or_Below,      // <= high
    Magnitude_Below,  // |v| < high
    Whole,            // a whole number: a count read as a real
    Not_Zero,         // any value but 0: a maximum that sets the size of every step
    Any,              // every value; the field keeps an order rule instead
};

// How the values of a table's points follow each other, point 1 first.
enum class Order_Rule {
    None,
    Not_Decreasing,  // each at or after the one before: two points at one depth make a step
    Increasing,      // each strictly after the one before
};

// The fields whose values the reader checks by their rule; each has one row in field_rules.cpp.
enum class Field_Kind {
    Pile_Increments,
    Iterations_Limit,
    Deflection_Limit,
    Convergence_Tolerance,
    Number_Of_Cycles,
    Steel_Yield_Stress,
    Bar_Diameter,
    Bar_Area,
    Bar_Cover,
    Strand_Cover,
    Prestress_Loss,
    Concrete_Strength,
    Section_Length,
    Shear_Capacity,
    P_Multiplier,
    Y_Multiplier,
    Buckling_Max_Compression,
    Load_Type,
    Kmatrix_Method,
    Kmatrix_Distribution,
    Pushover_Fixity,
    Pushover_Method,
    Buckling_Fixity,
    Ground_Slope,
    Effective_Slope,
    Profile_Depth,
    LRFD_Load_Depth,
    PY_Modifier_Depth,
    User_PY_Deflection,
    // The section, reinforcement and LRFD lines.
    Casing_Wall_Thickness,
    Pipe_Wall_Thickness,
    Core_Outside_Diameter,
    Core_Wall_Thickness,
    Void_Diameter,
    Elastic_Modulus,
    Plastic_Moment,
    Section_Area,
    Section_Inertia,
    Section_Width,
    Depth_Or_Wall,
    Flange_Thickness,
    Web_Thickness,
    Hole_Diameter,
    Section_Type,
    Elastic_Shape,
    Strand_Type,
    Strand_Size,
    Strand_Pattern,
    LRFD_Load_Type,
    User_Curve_EI,
    User_Curve_Curvature,
    User_Curve_Thrust,
    Kmatrix_Max_Deflection,
    Kmatrix_Max_Rotation,
    Corner_Chamfer,
    Aggregate_Size,
    Prestress_Force,
    User_PY_Resistance,
    // Sections, options and codes.
    Length_Study_Code,
    Rotational_Stiffness,
    Resistance_Factor,
};

// Input error 92 when `value` breaks the rule of its field (a field whose refusal has its own error
// number and words writes that block instead): names the field, `of` (" of section 2",
// " of bar 3 of section 1"), the value and the line that holds it: `line`, or, when 0, the line just
// read (a group continued over lines gives each value's line). False after the error.
bool Check_Field(Field_Kind field, double value, const std::string& of = std::string(), int line = 0);

// Input error 92 when `values[point]` breaks the order rule of its field against the point before:
// names the field, the point, `of` (" of the soil-movement profile"), both values and the line just
// read or `line`, as for Check_Field. Point 1 keeps every order. False after the error.
bool Check_Field_Order(Field_Kind field, const double* values, int point, const std::string& of, int line = 0);

// A warning, not a refusal, when `value` lies beyond the range its field usually holds by so much
// that it is more likely a slip than meant (50 typed for 0.5): the run-message file names the field,
// `of`, the value and its line (`line`, or the line just read), and the warning of the field is
// registered. Fields without such a range never warn.
void Warn_Implausible_Field(Field_Kind field, double value, const std::string& of = std::string(), int line = 0);

// The unit the file writes the field's values in.
Value_Unit Field_Unit(Field_Kind field);

// The value with the unit of its field in the file's unit system ("12.7 mm", "40 ft"), as the
// refusals show it; without a unit where the field has none.
std::string Field_Value_Text(Field_Kind field, double value);

// What 0 (or a value the file leaves out) stands for in a field where it means something of its own,
// in the run's unit system ("not given", "0.000001 inches"): the words the echo shows and the
// refusals use. nullptr where 0 means nothing of its own.
const char* Zero_Meaning(Field_Kind field);
// The value the analysis takes in place of 0 in such a field (the default), in the run's units.
double Value_In_Place_Of_Zero(Field_Kind field);
