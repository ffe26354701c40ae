// Pile-head value lines shared by the length-study and buckling reports.
#include "report/head_value_lines.h"

#include <string>

#include "base/report_io.h"
#include "model/blocks.h"

namespace {

// Turns a head loading type into the two quantities its loads stand for, and prints such a
// quantity as one labelled report line. Head_Values_Of_Type yields the pair of kinds;
// Write_Head_Value_Line takes one kind with its number and finds label, number format and unit in
// a table. The unit text is built from the shared Unit_Labels at each call, so those labels must
// be set before a line is written.
enum class Value_Form { F15_0, F15_5, ES15_7 };
enum class Value_Unit { None, Force, Length, Moment, Moment_Per_Radian };

struct Head_Value_Row {
    Head_Value what;
    const char* label;
    Value_Form form;
    Value_Unit unit;
};

// Rows are found by matching the kind, so their order is free, but a kind without a row prints
// nothing.
const Head_Value_Row kRows[] = {
    {Head_Value::Shear, "Shear      = ", Value_Form::F15_0, Value_Unit::Force},
    {Head_Value::Moment, "Moment     = ", Value_Form::F15_0, Value_Unit::Moment},
    {Head_Value::Slope, "Slope      = ", Value_Form::F15_5, Value_Unit::None},
    {Head_Value::Rotational_Restraint, "Rot. Rest. = ", Value_Form::ES15_7, Value_Unit::Moment_Per_Radian},
    {Head_Value::Deflection, "Deflection = ", Value_Form::F15_5, Value_Unit::Length},
    {Head_Value::Axial_Load, "Axial Load = ", Value_Form::F15_0, Value_Unit::Force},
};

// Loading types 1..5: what Load_1 and Load_2 hold.
constexpr int kHeadTypes = 5;
// Row 0 is filler that lets the type index directly: type 5 reads row 5, Deflection and Slope.
const Head_Value kTypeValues[kHeadTypes + 1][2] = {
    {Head_Value::Shear, Head_Value::Moment},      {Head_Value::Shear, Head_Value::Moment},
    {Head_Value::Shear, Head_Value::Slope},       {Head_Value::Shear, Head_Value::Rotational_Restraint},
    {Head_Value::Deflection, Head_Value::Moment}, {Head_Value::Deflection, Head_Value::Slope},
};

// Labels "in", "-" and "lb" give "in-lb" for a moment and "in-lb/Radian" for a rotational
// restraint.
std::string Unit_Text(Value_Unit unit) {
    const std::string length(Trimmed(Unit_Labels.Label_Length));
    const std::string force(Trimmed(Unit_Labels.Label_Force));
    const std::string moment = length + std::string(Trimmed(Unit_Labels.Label_Dash)) + force;
    switch (unit) {
        case Value_Unit::Force:
            return force;
        case Value_Unit::Length:
            return length;
        case Value_Unit::Moment:
            return moment;
        case Value_Unit::Moment_Per_Radian:
            return moment + "/Radian";
        case Value_Unit::None:
            break;
    }
    return "";
}

}  // namespace

// On false, first and second keep their old values, so test the result before using them.
bool Head_Values_Of_Type(int type, Head_Value& first, Head_Value& second) {
    if (type < 1 || type > kHeadTypes) return false;
    first = kTypeValues[type][0];
    second = kTypeValues[type][1];
    return true;
}

void Write_Head_Value_Line(Head_Value what, double value) {
    for (const Head_Value_Row& row : kRows) {
        if (row.what != what) continue;
        Out_Text(Report_File, row.label);
        switch (row.form) {
            case Value_Form::F15_0:
                Out_F(Report_File, value, 15, 0);
                break;
            case Value_Form::F15_5:
                Out_F(Report_File, value, 15, 5);
                break;
            case Value_Form::ES15_7:
                Out_ES(Report_File, value, 15, 7);
                break;
        }
        // A slope has no unit, so its line ends right after the number, without a trailing space.
        if (row.unit != Value_Unit::None) {
            Out_Text(Report_File, " ");
            Out_Text(Report_File, Unit_Text(row.unit));
        }
        Out_End_Line(Report_File);
        return;
    }
}
