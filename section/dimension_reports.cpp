// Section dimension reports: one table of lines per section type, each line naming its label, the
// quantity it prints, its cell and unit, and when it is printed.
#include "section/dimension_reports.h"

#include <cmath>
#include <string>

#include "base/report_io.h"
#include "base/units.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/capacities.h"
#include "section/section_units.h"

namespace {

// Prints a section's dimensions and properties from tables of lines, one table per section type,
// and its reinforcing bars as a list. The writer finds the block for the section's type, computes
// the full set of quantities into an array, then walks the block's lines; each line picks its
// value by index and names its cell, its unit and the condition for printing it. Values come
// mainly from the working section and a few from the section record, so both must describe the
// same section. A new quantity needs an enumerator and an assignment in Quantities before a line
// can use it.
constexpr double kUsRupture = -7.5;            // modulus of rupture, -7.5 sqrt(f'c) in psi
constexpr double kSiRupture = -51.7106796825;  // the same in kPa, f'c converted to psi
constexpr double kPercent = 100.0;

// What a line prints.
enum Quantity {
    // The enumerators index the array filled by Quantities, and the table lines refer to them by
    // name, so their order is free as long as Q_Count stays last.
    Q_D1,
    Q_W1,
    Q_Bars,
    Q_Fy,
    Q_Es,
    Q_Fc,
    Q_Rupture,
    Q_Rect_Area,
    Q_As,
    Q_Rect_Ratio,
    Q_Cover,
    Q_Gross,
    Q_Round_Ratio,
    Q_Spacing,
    Q_Aggregate,
    Q_Spacing_Ratio,
    Q_Cage_Offset,
    Q_Wall,
    Q_Casing_Inertia,
    Q_Casing_Fy,
    Q_Casing_E,
    Q_Single_Bar_Area,
    Q_Cased_Concrete,
    Q_Casing_Area,
    Q_Cased_Steel,
    Q_Cased_Steel_Ratio,
    Q_Core_D,
    Q_Core_Wall,
    Q_Core_Inertia,
    Q_Core_Fy,
    Q_Core_E,
    Q_Core_Concrete,
    Q_Core_Area,
    Q_Core_Steel,
    Q_Core_Steel_Ratio,
    Q_Pipe_Inertia,
    Q_Pipe_EI,
    Q_Pipe_Z,
    Q_Pipe_Mp,
    Q_Width,
    Q_Chamfer,
    Q_Void,
    // For blank lines, which need an entry in the table but print no value.
    Q_None,
    // Not a quantity: it gives the size of the value array.
    Q_Count
};

// How the value is written.
enum Cell {
    // Has no case of its own in Write_Line; the default branch writes it.
    Cell_R12,    // the adaptive cell of 12 columns
    // Ends the line with its own word, so the line's unit is not consulted.
    Cell_Bars,   // I12 and " bar" or " bars"
    Cell_F12_2,  // F12.2
    Cell_F10_3,  // F10.3
    Cell_Blank   // an empty line, no label
};

// The unit after the value.
enum Unit {
    U_None,
    U_Length,  // section length text
    U_Area,
    U_Inertia,
    U_Stiffness,
    U_Stress,        // working stress text (ksi, kPa)
    // Carries a conversion as well as a text: Write_Line multiplies the value by 1000 in US runs.
    U_Stress_Psi,    // psi in US runs (the value x 1000), kPa in SI runs
    // Shares its text with U_Stress_Psi but is not scaled. The rupture modulus is computed in psi
    // already, and the other unit would multiply it by 1000 once more.
    U_Rupture,       // psi or kPa, the value as computed
    U_Percent,       // " percent" after the cell
    U_Percent_Word,  // the unit text "percent"
    U_Cubed,         // length text and "^3" right after the cell
    U_Moment_Tight,  // moment text right after the cell
    U_Run_Length,    // the report's length text ("in", "m")
};

// When the line is printed.
enum When { Always, Circle, Circle_Aggregate, Has_Bars, Bars_Circle, Bars_Circle_Aggregate };

// One row of a report table. Rows are printed in table order, so moving a row moves the line in
// the report.
struct Line {
    const char* label;
    Quantity q;
    Cell cell;
    Unit unit;
    When when;
};

// Joins a section type to its title and its table.
struct Block {
    int type;
    // Null where the title depends on whether the core is filled; Write_Section_Dimensions then
    // chooses it.
    const char* title;
    int length_cell;  // width of the Length of Section cell
    const Line* lines;
    // Must equal the number of rows in lines, since a pointer does not carry the length; the table
    // below takes it from Count.
    int count;
};

// These lines have no condition, so bar data is listed here even for a section with no bars.
const Line kRectangular[] = {
    {"Depth of Section", Q_D1, Cell_R12, U_Length, Always},
    {"Width of Section", Q_W1, Cell_R12, U_Length, Always},
    {"Number of Reinforcing Bars", Q_Bars, Cell_Bars, U_None, Always},
    {"Yield Stress of Reinforcing Bars", Q_Fy, Cell_R12, U_Stress_Psi, Always},
    {"Modulus of Elasticity of Reinforcing Bars", Q_Es, Cell_R12, U_Stress_Psi, Always},
    {"Compressive Strength of Concrete", Q_Fc, Cell_R12, U_Stress_Psi, Always},
    {"Modulus of Rupture of Concrete", Q_Rupture, Cell_R12, U_Rupture, Always},
    {"Gross Area of Pile", Q_Rect_Area, Cell_R12, U_Area, Always},
    {"Total Area of Reinforcing Steel", Q_As, Cell_R12, U_Area, Always},
    {"Area Ratio of Steel Reinforcement", Q_Rect_Ratio, Cell_R12, U_Percent_Word, Always},
};

// Cover, spacing and aggregate size depend on bars placed in a circle, so they are left out for
// bars placed one by one. The ratio further needs an aggregate size above zero.
const Line kDrilledShaft[] = {
    {"Shaft Diameter ", Q_D1, Cell_R12, U_Length, Always},
    {"Concrete Cover Thickness", Q_Cover, Cell_R12, U_Length, Circle},
    {"Number of Reinforcing Bars", Q_Bars, Cell_Bars, U_None, Always},
    {"Yield Stress of Reinforcing Bars", Q_Fy, Cell_R12, U_Stress_Psi, Always},
    {"Modulus of Elasticity of Reinforcing Bars", Q_Es, Cell_R12, U_Stress_Psi, Always},
    {"Gross Area of Shaft", Q_Gross, Cell_R12, U_Area, Always},
    {"Total Area of Reinforcing Steel", Q_As, Cell_R12, U_Area, Always},
    {"Area Ratio of Steel Reinforcement ", Q_Round_Ratio, Cell_F12_2, U_Percent, Always},
    {"Edge-to-Edge Bar Spacing", Q_Spacing, Cell_R12, U_Length, Circle},
    {"Maximum Concrete Aggregate Size", Q_Aggregate, Cell_R12, U_Length, Circle},
    {"Ratio of Bar Spacing to Aggregate Size", Q_Spacing_Ratio, Cell_F12_2, U_None, Circle_Aggregate},
    {"Offset of Center of Rebar Cage from Center of Pile", Q_Cage_Offset, Cell_R12, U_Length, Always},
};

// Follows the drilled shaft's conditions for the circle lines and adds the casing. The steel
// totals here count the casing and the bars together.
const Line kCasedShaft[] = {
    {"Outer Diameter of Casing", Q_D1, Cell_R12, U_Length, Always},
    {"Concrete Cover Thickness Inside Casing", Q_Cover, Cell_R12, U_Length, Circle},
    {"Casing Wall Thickness", Q_Wall, Cell_R12, U_Length, Always},
    {"Moment of Inertia of Steel Casing", Q_Casing_Inertia, Cell_R12, U_Inertia, Always},
    {"Yield Stress of Casing", Q_Casing_Fy, Cell_R12, U_Stress_Psi, Always},
    {"Elastic Modulus of Casing", Q_Casing_E, Cell_R12, U_Stress_Psi, Always},
    {"Number of Reinforcing Bars", Q_Bars, Cell_Bars, U_None, Always},
    {"Area of Single Reinforcing Bar", Q_Single_Bar_Area, Cell_R12, U_Area, Always},
    {"Edge-to-Edge Bar Spacing", Q_Spacing, Cell_R12, U_Length, Circle},
    {"Maximum Concrete Aggregate Size", Q_Aggregate, Cell_R12, U_Length, Circle},
    {"Ratio of Bar Spacing to Aggregate Size", Q_Spacing_Ratio, Cell_F12_2, U_None, Circle_Aggregate},
    {"Offset of Center of Rebar Cage from Center of Pile", Q_Cage_Offset, Cell_R12, U_Length, Always},
    {"Yield Stress of Reinforcing Bars", Q_Fy, Cell_R12, U_Stress_Psi, Always},
    {"Modulus of Elasticity of Reinforcing Bars", Q_Es, Cell_R12, U_Stress_Psi, Always},
    {"Gross Area of Pile", Q_Gross, Cell_R12, U_Area, Always},
    {"Area of Concrete", Q_Cased_Concrete, Cell_R12, U_Area, Always},
    {"Cross-sectional Area of Steel Casing", Q_Casing_Area, Cell_R12, U_Area, Always},
    {"Area of All Steel (Casing and Bars)", Q_Cased_Steel, Cell_R12, U_Area, Always},
    {"Area Ratio of All Steel to Gross Area of Pile", Q_Cased_Steel_Ratio, Cell_F12_2, U_Percent, Always},
};

// The lines that describe bars, other than their number, depend on there being some, so a shaft
// with a casing and a core but no bars gets a shorter report.
const Line kShaftWithCore[] = {
    {"Outside Diameter of Casing", Q_D1, Cell_R12, U_Length, Always},
    {"Concrete Cover Thickness Inside Casing", Q_Cover, Cell_R12, U_Length, Circle},
    {"Casing Wall Thickness", Q_Wall, Cell_R12, U_Length, Always},
    {"Moment of Inertia of Steel Casing", Q_Casing_Inertia, Cell_R12, U_Inertia, Always},
    {"Outside Diameter of Core", Q_Core_D, Cell_R12, U_Length, Always},
    {"Core Wall Thickness", Q_Core_Wall, Cell_R12, U_Length, Always},
    {"Moment of Inertia of Steel Core", Q_Core_Inertia, Cell_R12, U_Inertia, Always},
    {"Yield Stress of Casing", Q_Casing_Fy, Cell_R12, U_Stress_Psi, Always},
    {"Elastic Modulus of Casing", Q_Casing_E, Cell_R12, U_Stress_Psi, Always},
    {"Yield Stress of Core", Q_Core_Fy, Cell_R12, U_Stress_Psi, Always},
    {"Elastic Modulus of Core", Q_Core_E, Cell_R12, U_Stress_Psi, Always},
    {"Number of Reinforcing Bars", Q_Bars, Cell_Bars, U_None, Always},
    {"Area of Single Reinforcing Bar", Q_Single_Bar_Area, Cell_R12, U_Area, Has_Bars},
    {"Area of All Reinforcing Bars", Q_As, Cell_R12, U_Area, Has_Bars},
    {"Edge-to-Edge Bar Spacing", Q_Spacing, Cell_R12, U_Length, Bars_Circle},
    {"Maximum Concrete Aggregate Size", Q_Aggregate, Cell_R12, U_Length, Bars_Circle},
    {"Ratio of Bar Spacing to Aggregate Size", Q_Spacing_Ratio, Cell_F12_2, U_None, Bars_Circle_Aggregate},
    {"Offset of Center of Rebar Cage from Center of Pile", Q_Cage_Offset, Cell_R12, U_Length, Has_Bars},
    {"Yield Stress of Reinforcing Bars", Q_Fy, Cell_R12, U_Stress_Psi, Has_Bars},
    {"Modulus of Elasticity of Reinforcing Bars", Q_Es, Cell_R12, U_Stress_Psi, Has_Bars},
    {"Gross Area of Pile", Q_Gross, Cell_R12, U_Area, Always},
    {"Area of Concrete", Q_Core_Concrete, Cell_R12, U_Area, Always},
    {"Cross-sectional Area of Steel Casing", Q_Casing_Area, Cell_R12, U_Area, Always},
    {"Cross-sectional Area of Steel Core", Q_Core_Area, Cell_R12, U_Area, Always},
    {"Area of All Steel (Casing, Core, and Bars)", Q_Core_Steel, Cell_R12, U_Area, Always},
    {"Area Ratio of All Steel to Gross Area", Q_Core_Steel_Ratio, Cell_F12_2, U_Percent, Always},
};

// Stresses stay in the working unit (ksi or kPa) here, while the concrete sections' tables show
// psi in US runs. The pipe's wall and steel are read from the casing quantities.
const Line kSteelPipe[] = {
    {"Outer Diameter of Pipe", Q_D1, Cell_R12, U_Length, Always},
    {"Pipe Wall Thickness", Q_Wall, Cell_R12, U_Length, Always},
    {"Yield Stress of Pipe", Q_Casing_Fy, Cell_R12, U_Stress, Always},
    {"Elastic Modulus", Q_Casing_E, Cell_R12, U_Stress, Always},
    {"Cross-sectional Area", Q_Casing_Area, Cell_R12, U_Area, Always},
    {"Moment of Inertia", Q_Pipe_Inertia, Cell_R12, U_Inertia, Always},
    {"Elastic Bending Stiffness", Q_Pipe_EI, Cell_R12, U_Stiffness, Always},
    {"Plastic Modulus, Z", Q_Pipe_Z, Cell_R12, U_Cubed, Always},
    {"Plastic Moment Capacity = Fy Z", Q_Pipe_Mp, Cell_R12, U_Moment_Tight, Always},
};

const Line kRoundPrestressed[] = {
    {"Diameter", Q_D1, Cell_R12, U_Run_Length, Always},
};

// The closing blank row separates these dimensions from whatever the report prints next.
const Line kRoundWithVoid[] = {
    {"Outside Diameter", Q_D1, Cell_F10_3, U_Run_Length, Always},
    {"Inside Diameter ", Q_Void, Cell_F10_3, U_Run_Length, Always},
    {"", Q_None, Cell_Blank, U_None, Always},
};

const Line kSquare[] = {
    {"Pile Width    ", Q_Width, Cell_F10_3, U_Run_Length, Always},
    {"Corner Chamfer", Q_Chamfer, Cell_F10_3, U_Run_Length, Always},
    {"", Q_None, Cell_Blank, U_None, Always},
};

// The blank row stands before the void diameter, setting it apart from the outline's dimensions.
const Line kSquareWithVoid[] = {
    {"Pile Width", Q_Width, Cell_F10_3, U_Run_Length, Always},
    {"Corner Chamfer", Q_Chamfer, Cell_F10_3, U_Run_Length, Always},
    {"", Q_None, Cell_Blank, U_None, Always},
    {"Inside Void Diameter", Q_Void, Cell_F10_3, U_Run_Length, Always},
};

const Line kOctagonal[] = {
    {"Pile Width", Q_Width, Cell_F10_3, U_Run_Length, Always},
};

const Line kOctagonalWithVoid[] = {
    {"Pile Width", Q_Width, Cell_F10_3, U_Run_Length, Always},
    {"Inside Void Diameter", Q_Void, Cell_F10_3, U_Run_Length, Always},
};

// Takes the length from the array's type, so adding a row to a table updates its block without a
// hand-kept number. It accepts arrays but not pointers.
template <int N>
constexpr int Count(const Line (&)[N]) {
    return N;
}

const char* const kFilledCoreTitle =
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:";
const char* const kHollowCoreTitle =
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:";

// Write_Section_Dimensions searches this list by type. A type without an entry gets no dimension
// report, and if a type were entered twice the later entry would be used.
const Block kBlocks[] = {
    {Type_Rectangular_Concrete, "Dimensions and Properties of Rectangular Concrete Pile:", 12, kRectangular,
     Count(kRectangular)},
    {Type_Drilled_Shaft, "Dimensions and Properties of Drilled Shaft (Bored Pile):", 12, kDrilledShaft,
     Count(kDrilledShaft)},
    {Type_Cased_Shaft, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 12,
     kCasedShaft, Count(kCasedShaft)},
    {Type_Cased_Shaft_With_Core, nullptr, 12, kShaftWithCore, Count(kShaftWithCore)},  // title by the core
    {Type_Steel_Pipe, "Dimensions and Properties of Steel Pipe Pile:", 12, kSteelPipe, Count(kSteelPipe)},
    {Type_Round_Prestressed, "Dimensions and Properties of Circular Prestressed Pile:", 12, kRoundPrestressed,
     Count(kRoundPrestressed)},
    {Type_Round_Prestressed_Void, "Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 12,
     kRoundWithVoid, Count(kRoundWithVoid)},
    {Type_Square_Prestressed, "Dimensions of Square Prestressed Pile Section:", 10, kSquare, Count(kSquare)},
    {Type_Square_Prestressed_Void, "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 10,
     kSquareWithVoid, Count(kSquareWithVoid)},
    {Type_Octagonal_Prestressed, "Dimensions and Properties of Octagonal Prestressed Pile:", 10, kOctagonal,
     Count(kOctagonal)},
    {Type_Octagonal_Prestressed_Void,
     "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 10, kOctagonalWithVoid,
     Count(kOctagonalWithVoid)},
};

// Fills the whole array whatever the section type, including values that have no meaning for that
// type; the tables decide which are shown. The caller's array starts uninitialised, so an
// enumerator without an assignment here would print an undefined value. The argument s selects the
// record alone; the working section is taken as it stands.
void Quantities(int s, double (&q)[Q_Count]) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const Pile_Section_Record& rec = Pile_Section_Table.Section[s];
    const Section_Areas a = Working_Section_Areas();
    const double d1 = w.Section_Depth_D1;
    const double t = w.Casing_Wall_Thickness;
    const double di = d1 - 2.0 * t;
    const double fc = w.Concrete_Strength;
    q[Q_D1] = d1;
    q[Q_W1] = w.Section_Width_W1;
    q[Q_Bars] = w.Bar_Count;
    q[Q_Fy] = w.Steel_Yield_Stress;
    q[Q_Es] = w.Steel_Modulus;
    q[Q_Fc] = fc;
    // The root takes f'c in psi in both systems. For 4 ksi the US result is -7.5 x sqrt(4000) =
    // -474.3 psi; the same concrete in SI, 27579 kPa, gives -3270 kPa.
    q[Q_Rupture] = US_Run() ? kUsRupture * std::sqrt(kPoundsPerKip * fc) : kSiRupture * std::sqrt(fc / kKpaPerPsi);
    q[Q_Rect_Area] = d1 * w.Section_Width_W1;
    q[Q_As] = a.bars;
    // Dividing by a hundredth of the gross area gives percent directly: 4 sq. in of bars in a 12
    // by 12 in section is 4 / 1.44 = 2.78.
    q[Q_Rect_Ratio] = a.bars / (0.01 * d1 * w.Section_Width_W1);
    q[Q_Cover] = w.Concrete_Cover;
    q[Q_Gross] = a.gross;
    q[Q_Round_Ratio] = kPercent * a.bars / a.gross;
    q[Q_Spacing] = w.Bar_Edge_Spacing;
    q[Q_Aggregate] = w.Max_Aggregate_Size;
    // The aggregate size may be zero here. The lines that print this ratio use conditions that
    // require a size above zero, so keep such a condition on any new line for it.
    q[Q_Spacing_Ratio] = w.Bar_Edge_Spacing / w.Max_Aggregate_Size;
    // Read from the section record, like the width and the chamfer below.
    q[Q_Cage_Offset] = rec.Cage_Offset;
    q[Q_Wall] = t;
    q[Q_Casing_Inertia] = Ring_Inertia(d1, t);
    q[Q_Casing_Fy] = w.Casing_Yield_Stress;
    q[Q_Casing_E] = w.Casing_Modulus;
    q[Q_Single_Bar_Area] = w.Single_Bar_Area;
    // Gross area less casing and bars, which is the area inside the casing less the bars.
    q[Q_Cased_Concrete] = a.gross - a.casing - a.bars;
    q[Q_Casing_Area] = a.casing;
    q[Q_Cased_Steel] = a.bars + a.casing;
    q[Q_Cased_Steel_Ratio] = kPercent * (a.bars + a.casing) / a.gross;
    q[Q_Core_D] = w.Void_Diameter;
    q[Q_Core_Wall] = w.Core_Wall_Thickness;
    q[Q_Core_Inertia] = Ring_Inertia(w.Void_Diameter, w.Core_Wall_Thickness);
    q[Q_Core_Fy] = w.Core_Yield_Stress;
    q[Q_Core_E] = w.Core_Modulus;
    // A filled core gives up just its wall to steel, while a hollow one takes its whole outside
    // circle out of the concrete. Compute_Axial_Capacity makes the same choice.
    q[Q_Core_Concrete] =
        w.b_Core_Filled ? a.gross - a.bars - a.casing - a.core : a.gross - a.bars - a.core_outside - a.casing;
    q[Q_Core_Area] = a.core;
    q[Q_Core_Steel] = a.bars + a.casing + a.core;
    q[Q_Core_Steel_Ratio] = kPercent * (a.bars + a.casing + a.core) / a.gross;
    q[Q_Pipe_Inertia] = Ring_Inertia(d1, t);
    // Uses the inertia stored on the line above, so that assignment must come first. The plastic
    // moment depends on the plastic modulus in the same way.
    q[Q_Pipe_EI] = w.Casing_Modulus * q[Q_Pipe_Inertia];
    // Plastic modulus of a ring, (d^3 - di^3) / 6. For a pipe 10 in across with a 0.5 in wall it
    // is (1000 - 729) / 6 = 45.17 cubic in, and 50 ksi steel then gives a plastic moment of 2258
    // in-kips.
    q[Q_Pipe_Z] = (d1 * d1 * d1 - di * di * di) / 6.0;
    q[Q_Pipe_Mp] = w.Casing_Yield_Stress * q[Q_Pipe_Z];
    // Square and octagonal sections keep their width in the record's diameter field.
    q[Q_Width] = rec.Section_Diameter;
    q[Q_Chamfer] = rec.Corner_Chamfer;
    q[Q_Void] = w.Void_Diameter;
    q[Q_None] = 0.0;
}

// Decides from the working section, not from the record, whether a line belongs in the report. The
// circle conditions differ: Circle looks at the placement flag alone, while Bars_Circle also asks
// for at least one bar.
bool Printed(When when) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const bool circle = w.b_Rebar_In_Circle;
    const bool aggregate = w.Max_Aggregate_Size > 0.0;
    const bool bars = w.Bar_Count >= 1;
    switch (when) {
        case Always:
            return true;
        case Circle:
            return circle;
        case Circle_Aggregate:
            return circle && aggregate;
        case Has_Bars:
            return bars;
        case Bars_Circle:
            return bars && circle;
        case Bars_Circle_Aggregate:
            return bars && circle && aggregate;
    }
    // Reached only by a value outside the enumeration; such a line is not printed.
    return false;
}

std::string Trim(const char* field) { return std::string(Trimmed(field)); }

// Writes label, value and unit as one report line. The value is a copy, so scaling it here leaves
// the caller's array unchanged.
void Write_Line(const Line& line, double value) {
    // Handled before the label is opened, so that the row comes out empty.
    if (line.cell == Cell_Blank) {
        Write_Blank_Line();
        return;
    }
    const bool us = US_Run();
    // Working stresses are in ksi in US runs while this unit's text is psi, so 60 becomes 60000.
    // SI values are already in kPa and pass unchanged.
    if (line.unit == U_Stress_Psi && us) value *= kPoundsPerKip;
    Open_Value_Line(line.label);
    switch (line.cell) {
        case Cell_Bars: {
            // The count travels through the array of doubles and is turned back into a whole
            // number, which also lets the singular be chosen for exactly one bar.
            const long long bars = static_cast<long long>(value);
            Write_Integer_Width(bars, 12);
            Write_Text_Line(bars == 1 ? " bar" : " bars");
            return;
        }
        case Cell_F12_2:
            Out_F(Report_File, value, 12, 2);
            break;
        case Cell_F10_3:
            Out_F(Report_File, value, 10, 3);
            break;
        // Covers Cell_R12; a newly added cell kind would also land here until it gets a case.
        default:
            Write_Real_Adaptive(value, 12);
            break;
    }
    const Section_Unit_Labels_Block& u = Section_Unit_Labels;
    switch (line.unit) {
        case U_None:
            Out_End_Line(Report_File);
            break;
        case U_Percent_Word:
            Write_Indented_Text("percent");
            break;
        case U_Length:
            Write_Indented_Text(u.Length);
            break;
        case U_Area:
            Write_Indented_Text(u.Area);
            break;
        case U_Inertia:
            Write_Indented_Text(u.Inertia);
            break;
        case U_Stiffness:
            Write_Indented_Text(u.Bending_Stiffness);
            break;
        case U_Stress:
            Write_Indented_Text(u.Stress);
            break;
        // Both units take the report's stress text, because by this point both values are in psi
        // in US runs. The working stress text would say ksi.
        case U_Stress_Psi:
        case U_Rupture:
            Write_Indented_Text(Unit_Labels.Label_Stress);
            break;
        case U_Percent:
            Out_Line(Report_File, " percent");
            break;
        // The exponent must touch the length text, so the text is trimmed first; "in" gives
        // "in^3".
        case U_Cubed:
            Out_Line(Report_File, Trim(u.Length) + "^3");
            break;
        case U_Moment_Tight:
            Out_Line(Report_File, Trim(u.Moment));
            break;
        case U_Run_Length:
            Out_Line(Report_File, " " + Trim(Unit_Labels.Label_Length));
            break;
    }
}

}  // namespace

// Needs the working section to hold section s already, because the quantities and print conditions
// are read from it. The section's length, type and a few dimensions come from the record.
void Write_Section_Dimensions(int s) {
    const Pile_Section_Record& rec = Pile_Section_Table.Section[s];
    const Block* block = nullptr;
    for (const Block& b : kBlocks) {
        if (b.type == rec.i_Section_Type) block = &b;
    }
    // Returns before anything is written, so a type with no table leaves no stray heading in the
    // report.
    if (block == nullptr) return;
    const bool filled = Section_Slice_Arrays.b_Core_Filled;
    // The block's own title wins where it has one. Otherwise the core decides between the filled
    // and the hollow wording, in step with the note at the end.
    const char* title = block->title != nullptr ? block->title : filled ? kFilledCoreTitle : kHollowCoreTitle;
    const std::string heading(title);
    Write_Blank_Line();
    Write_Text_Line(heading);
    // The underline takes its length from the heading, so it fits whichever title was chosen.
    Write_Text_Line(std::string(heading.size(), '-'));
    Write_Blank_Line();

    // The record holds the length in inches (US) or metres; US reports show feet.
    const bool us = US_Run();
    Open_Value_Line("Length of Section");
    // A US section of 480 in is shown as 40 ft. The cell width comes from the block, 10 or 12
    // columns by section type.
    Write_Real_Adaptive(us ? rec.Section_Length / kInchesPerFoot : rec.Section_Length, block->length_cell);
    Write_Indented_Text(Unit_Labels.Label_Long_Length);

    double q[Q_Count];
    Quantities(s, q);
    for (int k = 0; k < block->count; ++k) {
        const Line& line = block->lines[k];
        // The condition is tested before the value is used, which keeps meaningless quantities out
        // of the report.
        if (Printed(line.when)) Write_Line(line, q[line.q]);
    }
    if (rec.i_Section_Type == Type_Cased_Shaft_With_Core) {
        Write_Blank_Line();
        Write_Text_Line(filled ? "Note that the core is assumed to be filled with concrete."
                               : "Note that the core is assumed to be void of concrete.");
    }
}

// Lists the bars from the section record, not from the working section, so it does not depend on
// what the working section holds. With no bars the headings are still printed, with no rows under
// them.
void Write_Bar_Details_Table(int s) {
    const Pile_Section_Record& rec = Pile_Section_Table.Section[s];
    const Section_Unit_Labels_Block& u = Section_Unit_Labels;
    Write_Text_Line("Reinforcing Bar Details:");
    Write_Blank_Line();
    Write_Text_Line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
    Out_Text(Report_File, "  Number           Index");
    Out_Tab(Report_File, 38);
    Out_Text(Report_File, u.Length);
    Out_Tab(Report_File, 53);
    Out_Text(Report_File, u.Area);
    Out_Tab(Report_File, 73);
    Out_Text(Report_File, u.Length);
    Out_Tab(Report_File, 89);
    Out_Line(Report_File, u.Length);
    Write_Text_Line("----------     ------------     ------------     ------------     ------------     ------------");
    // Bars are numbered from 1, and entry 0 of the arrays is not used.
    for (int i = 1; i <= rec.i_Number_of_Bars; ++i) {
        Out_I(Report_File, i, 5);
        Out_I(Report_File, rec.i_Bar_Size[i], 17);
        Out_Text(Report_File, "     ");
        // The order must match the headings: diameter, area, X, Y. Five blanks and a 12-column
        // cell end the values at columns 44, 61, 78 and 95, under the ends of the dashed rules;
        // changing a width means changing the heading lines too.
        for (double v : {rec.Bar_Diameter[i], rec.Bar_Area[i], rec.Bar_X[i], rec.Bar_Y[i]}) {
            Out_Text(Report_File, "     ");
            Out_F(Report_File, v, 12, 6);
        }
        Out_End_Line(Report_File);
    }
}
