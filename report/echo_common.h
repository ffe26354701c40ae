// Line builders shared by the input echo sections: label/value lines with "= " in column 56, unit
// texts of the run's unit system, minimal-width numbers and the soil code of a layer.
#pragma once

#include <string>
#include <string_view>

#include "base/report_io.h"
#include "model/capacities.h"

namespace echo {

constexpr int kCellWidth = 12;  // number cell of a label/value line

// Unit texts without their trailing blanks.
std::string_view Long_Length();     // ft / m
std::string_view Length();          // in / m
std::string_view Force();           // lbs / kN
std::string_view Stress();          // psi / kPa
std::string_view Moment();          // in-lb / kN-m
std::string Area_Unit();            // sq. in / sq. m
std::string Inertia_Unit();         // in^4 / m^4
std::string Force_Per_Area_Unit();  // lbs/in^2 / kN/m^2
std::string Stiffness_Unit();       // lbs-in^2 / kN-m^2

// Label, tab to column 56, "= ", a number cell of width 12, then " " and the unit; ends the line.
// For a value as the input gave it: only zero shows as 0 (Write_Real_Adaptive_As_Read).
void Value_Line(std::string_view label, double value, std::string_view unit);
// The same with a fixed suffix (" deg.", " radians", ...) in place of blank and unit.
void Value_Line_Suffix(std::string_view label, double value, std::string_view suffix);
// The same two lines for a value the run computed, whose magnitudes below 1E-12 are noise and show
// as 0 (Write_Real_Adaptive).
void Result_Line(std::string_view label, double value, std::string_view unit);
void Result_Line_Suffix(std::string_view label, double value, std::string_view suffix);
// Label, tab to column 56, "= " and an integer right-aligned in w columns; ends the line.
void Integer_Line(std::string_view label, long long value, int w);
// Label, tab to column 56, then a text ("= free head"); ends the line.
void Text_At_56(std::string_view label, std::string_view text);
// A shear capacity: its value line, or "= not given" where the input left it at 0 or below (no
// capacity is then checked), so that no 0 reads as a capacity.
void Shear_Capacity_Line(std::string_view label, bool given, double value);
// Label, tab to column 56 and "= ", left open for the caller's value.
void Open_Value(std::string_view label);

// n empty lines of the report.
void Empty_Lines(int n);
// Whole lines to the report.
void Report_Lines(std::initializer_list<std::string_view> lines);

// A number formatted into text first (Fw.d, stripped of blanks): always a decimal point.
std::string Stripped_F(double value, int w, int d);

// The whole part of a real (cycle counts), saturated so that any input prints.
long long Whole_Part(double value);
using ::Bounded_Count;

// "Layer L" and the block's headline text, then an empty line.
void Layer_Headline(int L, std::string_view text);
// The four lines every layer block starts with: top, bottom, unit weight at top and bottom;
// before them, for a layer given below the bottom of the layer above, the note that the gap is closed.
void Common_Layer_Lines(int L);

// The criterion code of layer L's soil type, or an empty text for an unknown type number.
std::string_view Layer_Code(int L);

// `lead` and "Computations use the soil movement profile of load case c" (or "... for all load
// cases") as one line, when a soil-movement profile acted on the nodes of the analysis's last
// step; false, writing nothing, when none did.
bool Movement_Profile_Line(std::string_view lead);

}  // namespace echo
