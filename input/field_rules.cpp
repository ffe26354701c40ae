// The rules of the input fields and their one check.
#include "input/field_rules.h"

#include <iterator>

#include "input/input_checks.h"

namespace {

struct Field_Row {
    Field_Kind field;
    const char* name;
    Value_Rule rule;
    const char* allowed;  // the Solution line: what is valid, and what 0 means where it means something
};

constexpr Field_Row kFieldRows[] = {
    // A steel without strength carries nothing; a negative one turns the steel's part of Mn around.
    {Field_Kind::Steel_Yield_Stress, "yield stress", Value_Rule::Above_Zero, "Give a yield stress above 0."},
    {Field_Kind::Bar_Diameter, "bar diameter", Value_Rule::Above_Zero, "Give a bar diameter above 0."},
    {Field_Kind::Bar_Area, "bar area", Value_Rule::Above_Zero, "Give a bar area above 0."},
    // The bars sit on a circle the cover leaves inside the concrete.
    {Field_Kind::Bar_Cover, "clear cover", Value_Rule::Above_Zero, "Give a clear cover over the bars above 0."},
    // Beyond 1 the effective prestress turns to tension.
    {Field_Kind::Prestress_Loss, "prestress loss", Value_Rule::Fraction,
     "Give the prestress loss as a fraction from 0 (no loss) to 1 (all of it lost)."},
    // A p-multiplier of 0 takes all resistance from the soil; below 0 the soil pushes the pile on.
    {Field_Kind::P_Multiplier, "p-multiplier", Value_Rule::Above_Zero,
     "Give a p-multiplier above 0 (1 leaves the p-y curves as they are)."},
    // Every p-y curve divides its deflection by the y-multiplier.
    {Field_Kind::Y_Multiplier, "y-multiplier", Value_Rule::Above_Zero,
     "Give a y-multiplier above 0 (1 leaves the p-y curves as they are)."},
    {Field_Kind::Buckling_Max_Compression, "maximum compression of the buckling analysis", Value_Rule::Above_Zero,
     "Give the largest axial compression of the buckling analysis as a force above 0."},
};

constexpr bool Rows_In_Kind_Order() {
    for (std::size_t i = 0; i < std::size(kFieldRows); ++i)
        if (static_cast<std::size_t>(kFieldRows[i].field) != i) return false;
    return std::size(kFieldRows) == static_cast<std::size_t>(Field_Kind::Buckling_Max_Compression) + 1;
}
static_assert(Rows_In_Kind_Order(), "row i holds field kind i, one row per kind");

bool Keeps_Rule(Value_Rule rule, double v) {
    switch (rule) {
        case Value_Rule::Above_Zero:
            return v > 0.0;
        case Value_Rule::Zero_Or_Above:
            return v >= 0.0;
        case Value_Rule::Fraction:
            return v >= 0.0 && v <= 1.0;
    }
    return false;
}

}  // namespace

bool Check_Field(Field_Kind field, double value, const std::string& of) {
    const Field_Row& row = kFieldRows[static_cast<int>(field)];
    if (Keeps_Rule(row.rule, value)) return true;
    Invalid_Value_Error(row.name + of, Value_Text(value), row.allowed);
    return false;
}
