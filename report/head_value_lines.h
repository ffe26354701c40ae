// The pile-head value lines of the length-study and buckling reports: a fixed label, the value in
// a 15-column field and its unit ("Shear      =           1000. lbs").
#pragma once

enum class Head_Value { Shear, Moment, Slope, Rotational_Restraint, Deflection, Axial_Load };

// The two conditions of pile-head loading type 1..5, in the order of the case's Load_1 and Load_2;
// false for any other type.
bool Head_Values_Of_Type(int type, Head_Value& first, Head_Value& second);

// One line: label, value (F15.0, F15.5 or ES15.7 by kind) and the unit of the run.
void Write_Head_Value_Line(Head_Value what, double value);
