// Shape and elastic-property lines of elastic sections (type 11) and elastic sections with a
// specified moment capacity (type 12): one table row per shape, one list of value lines per row.
#include "model/blocks.h"
#include "model/codes.h"
#include "model/section_codes.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"

namespace {

// Prints the property lines of one elastic section from a table instead of from code per shape.
// Echo_Elastic_Section finds the kShapes entry for the section's type and shape and walks its
// rows; each row pairs a label with a Field, which Field_Value reads from the section record, and
// a Unit, which Unit_Text turns into text for the run's unit system. A new shape therefore needs
// only a table entry, while a new quantity also needs an enumerator and its case. The section
// record is only read.
enum class Field {
    Length,
    Hole_Diameter,
    Width_Top,
    Width_Bottom,
    Depth_Top,
    Depth_Bottom,
    Flange,
    Web,
    Area_Top,
    Area_Bottom,
    Inertia_Top,
    Inertia_Bottom,
    Modulus,
    EI_Top,
    EI_Bottom,
    Plastic_Top,
    Plastic_Bottom
};

// L long length, l length, A area, I inertia, E stress, Ep force per area, K bending stiffness,
// M moment.
enum class Unit { L, l, A, I, E, Ep, K, M };

// A row with a null label marks the end of a shape's list.
struct Value_Row {
    const char* label;
    Field field;
    Unit unit;
};

// The longest lists, the type 12 rectangle and pipe, have 10 shape rows plus 4 capacity and EI
// rows, 14 in all, which leaves one empty row. More than 15 rows in an entry would not compile.
constexpr int kMaxRows = 15;

// One table entry, keyed by type and shape together. Rows that an initializer leaves out are
// zero-initialized, so their labels are null and end the list.
struct Shape_Lines {
    int type;   // 11 or 12
    int shape;  // 1..6
    const char* shape_label;
    // Holds its own "= " and the blanks that position the name, because Text_At_56 prints the text
    // as it stands.
    const char* shape_text;
    Value_Row rows[kMaxRows];
};

// Lines shared by several shapes.
#define LEN \
    { "   Length of section", Field::Length, Unit::L }
#define WT \
    { "   Width of top of section", Field::Width_Top, Unit::l }
#define WB \
    { "   Width of bottom of section", Field::Width_Bottom, Unit::l }
#define AT \
    { "   Top Area", Field::Area_Top, Unit::A }
#define AB \
    { "   Bottom Area", Field::Area_Bottom, Unit::A }
#define IT \
    { "   Moment of Inertia at Top", Field::Inertia_Top, Unit::I }
#define IB \
    { "   Moment of Inertia at Bottom", Field::Inertia_Bottom, Unit::I }
#define EM \
    { "   Elastic Modulus", Field::Modulus, Unit::E }
// Reads the same two record fields as PIPE_WALLS; for a rectangle they hold section depths, for a
// pipe wall thicknesses.
#define RECT_DEPTHS \
    {"   Top Section Depth", Field::Depth_Top, Unit::l}, { "   Bottom Section Depth", Field::Depth_Bottom, Unit::l }
#define PIPE_WALLS                                                  \
    {"   Wall Thickness at Top", Field::Depth_Top, Unit::l}, {      \
        "   Wall Thickness at Bottom", Field::Depth_Bottom, Unit::l \
    }
// An H-pile is described by the top fields alone: Width_Top is the flange width, Depth_Top the
// section depth, and one area and one moment of inertia stand for the whole section.
#define H_PILE                                                                                            \
    LEN, {"   Flange Width", Field::Width_Top, Unit::l}, {"   Section Depth", Field::Depth_Top, Unit::l}, \
        {"   Flange Thickness", Field::Flange, Unit::l}, {"   Web Thickness", Field::Web, Unit::l},       \
        {"   Section Area", Field::Area_Top, Unit::A}, {"   Moment of Inertia", Field::Inertia_Top, Unit::I}, EM
// Includes the two EI rows itself, so the type 12 pole adds just its plastic moments; appending
// CAPACITY_AND_EI would print EI twice. The parameter changes only the unit text of the modulus:
// lbs/in^2 or kN/m^2 for type 11, psi or kPa for type 12.
#define POLE(modulus_unit)                                                                     \
    LEN, {"   Diameter of drilled hole", Field::Hole_Diameter, Unit::l},                       \
        {"   Diameter of pole at top of section", Field::Width_Top, Unit::l},                  \
        {"   Diameter of pole at bottom of section", Field::Width_Bottom, Unit::l},            \
        {"   Area of pole at top of section", Field::Area_Top, Unit::A},                       \
        {"   Area of pole area at bottom of section", Field::Area_Bottom, Unit::A},            \
        {"   Moment of inertia of pole at top of section", Field::Inertia_Top, Unit::I},       \
        {"   Moment of inertia of pole at bottom of section", Field::Inertia_Bottom, Unit::I}, \
        {"   Elastic modulus of pole", Field::Modulus, modulus_unit},                          \
        {"   Computed EI at top of section", Field::EI_Top, Unit::K}, {                        \
        "   Computed EI at bottom of section", Field::EI_Bottom, Unit::K                       \
    }
// Follows the shape rows of type 12 sections whose top and bottom can differ, giving both plastic
// moments and both stiffnesses.
#define CAPACITY_AND_EI                                                           \
    {"   Plastic Moment Capacity at Top", Field::Plastic_Top, Unit::M},           \
        {"   Plastic Moment Capacity at Bottom", Field::Plastic_Bottom, Unit::M}, \
        {"   Top Elastic Bending Stiffness", Field::EI_Top, Unit::K}, {           \
        "   Bot Elastic Bending Stiffness", Field::EI_Bottom, Unit::K             \
    }
// The H-pile variant prints one plastic moment, taken from the top field, but still both
// stiffnesses; the bottom one uses Inertia_Bottom, which the H_PILE rows do not show.
#define H_CAPACITY_AND_EI                                               \
    {"   Plastic Moment Capacity", Field::Plastic_Top, Unit::M},        \
        {"   Top Elastic Bending Stiffness", Field::EI_Top, Unit::K}, { \
        "   Bot Elastic Bending Stiffness", Field::EI_Bottom, Unit::K   \
    }

// Each pair of type and shape occurs once, so the order of entries does not affect the lookup.
// Labels and texts differ in case and spacing between entries, which is why each entry spells out
// its own.
const Shape_Lines kShapes[] = {
    {11, 1, "   Cross-sectional shape", "=     rectangular", {LEN, WT, WB, RECT_DEPTHS, AT, AB, IT, IB, EM}},
    {11, 2, "   Cross-sectional Shape", "=   Circular Pile", {LEN, WT, WB, AT, AB, IT, IB, EM}},
    {11, 3, "   Cross-sectional Shape", "=   Circular Pipe", {LEN, WT, WB, PIPE_WALLS, AT, AB, IT, IB, EM}},
    {11, 4, "   Cross-sectional Shape", "= Strong H-Pile", {H_PILE}},
    {11, 5, "   Cross-sectional Shape", "=   Weak H-Pile", {H_PILE}},
    {11, 6, "   Cross-sectional Shape", "= Embedded Pole", {POLE(Unit::Ep)}},
    {12,
     1,
     "   Cross-sectional Shape",
     "=     rectangular",
     {LEN, WT, WB, RECT_DEPTHS, AT, AB, IT, IB, EM, CAPACITY_AND_EI}},
    {12, 2, "   Cross-sectional Shape", "=        Circular", {LEN, WT, WB, AT, AB, IT, IB, EM, CAPACITY_AND_EI}},
    {12,
     3,
     "   Cross-sectional Shape",
     "=   Circular Pipe",
     {LEN, WT, WB, PIPE_WALLS, AT, AB, IT, IB, EM, CAPACITY_AND_EI}},
    {12, 4, "   Cross-sectional Shape", "=   Strong H-Pile", {H_PILE, H_CAPACITY_AND_EI}},
    {12, 5, "   Cross-sectional Shape", "=     Weak H-Pile", {H_PILE, H_CAPACITY_AND_EI}},
    {12,
     6,
     "   Cross-sectional Shape",
     "=   Embedded Pole",
     {POLE(Unit::E),
      {"   Plastic moment capacity at top of section", Field::Plastic_Top, Unit::M},
      {"   Plastic moment capacity at bottom of section", Field::Plastic_Bottom, Unit::M}}},
};

#undef LEN
#undef WT
#undef WB
#undef AT
#undef AB
#undef IT
#undef IB
#undef EM
#undef RECT_DEPTHS
#undef PIPE_WALLS
#undef H_PILE
#undef POLE
#undef CAPACITY_AND_EI
#undef H_CAPACITY_AND_EI

// Returns the value in the units of the section record without conversion; the unit named in the
// table row must match it.
double Field_Value(const Pile_Section_Record& s, Field f) {
    switch (f) {
        case Field::Length:
            return s.Section_Length;
        case Field::Hole_Diameter:
            // The drilled hole of an embedded pole is stored as the section diameter, while the
            // pole's own diameters are in the width fields.
            return s.Section_Diameter;
        case Field::Width_Top:
            return s.Width_Top;
        case Field::Width_Bottom:
            return s.Width_Bottom;
        case Field::Depth_Top:
            return s.Depth_Or_Wall_Top;
        case Field::Depth_Bottom:
            return s.Depth_Or_Wall_Bottom;
        case Field::Flange:
            return s.Flange_Thickness;
        case Field::Web:
            return s.Web_Thickness;
        case Field::Area_Top:
            return s.Area_Top;
        case Field::Area_Bottom:
            return s.Area_Bottom;
        case Field::Inertia_Top:
            return s.Inertia_Top;
        case Field::Inertia_Bottom:
            return s.Inertia_Bottom;
        case Field::Modulus:
            return s.Elastic_Modulus;
        case Field::EI_Top:
            // Bending stiffness is computed here from the printed inertia and modulus: 1000 in^4
            // times 29,000,000 psi gives 2.9E10 lbs-in^2.
            return s.Inertia_Top * s.Elastic_Modulus;
        case Field::EI_Bottom:
            return s.Inertia_Bottom * s.Elastic_Modulus;
        case Field::Plastic_Top:
            return s.Plastic_Moment_Top;
        case Field::Plastic_Bottom:
            return s.Plastic_Moment_Bottom;
    }
    // Reached only by a value outside the enumerators. Since the switch has no default, a compiler
    // can warn when a new Field lacks its case.
    return 0.0;
}

// Returns an owning string because some of the unit helpers give views and others temporary
// strings; one return type serves both.
std::string Unit_Text(Unit u) {
    switch (u) {
        case Unit::L:
            return std::string(echo::Long_Length());
        case Unit::l:
            return std::string(echo::Length());
        case Unit::A:
            return echo::Area_Unit();
        case Unit::I:
            return echo::Inertia_Unit();
        case Unit::E:
            return std::string(echo::Stress());
        case Unit::Ep:
            return echo::Force_Per_Area_Unit();
        case Unit::K:
            return echo::Stiffness_Unit();
        case Unit::M:
            return std::string(echo::Moment());
    }
    return std::string();
}

// The result points into the static table, so it stays valid for the whole run; null means that
// the type and shape have no entry.
const Shape_Lines* Find_Shape(int type, int shape) {
    for (const Shape_Lines& s : kShapes)
        if (s.type == type && s.shape == shape) return &s;
    return nullptr;
}

}  // namespace

void Echo_Elastic_Section(int k) {
    if (k < 1 || k > kMaxSections) return;
    const Pile_Section_Record& s = Pile_Section_Table.Section[k];
    const Shape_Lines* lines = Find_Shape(s.i_Section_Type, s.i_Shape);
    // A shape without an entry prints no property rows, yet the shear capacity lines below are
    // still written if the type calls for them.
    if (lines != nullptr) {
        echo::Text_At_56(lines->shape_label, lines->shape_text);
        for (const Value_Row& row : lines->rows) {
            // Stops at the first unused row, whose null label must not reach Value_Line as text.
            if (row.label == nullptr) break;
            // The temporary unit string lives until the call returns, so passing it as a view is
            // valid here.
            echo::Value_Line(row.label, Field_Value(s, row.field), Unit_Text(row.unit));
        }
    }
    if (s.i_Section_Type == Type_Elastic_Plastic) {
        // The top capacity decides for both lines: with 0 at the top, the bottom line also reads
        // "= not given", whatever its own value.
        const bool given = s.Shear_Capacity > 0.0;
        echo::Shear_Capacity_Line("   Shear Capacity at top of section", given, s.Shear_Capacity);
        echo::Shear_Capacity_Line("   Shear Capacity at bottom of section", given, s.Shear_Capacity_Bottom);
    }
}
