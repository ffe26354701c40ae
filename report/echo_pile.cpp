// "Pile Structural Properties and Geometry": the pile's overall data, the diameter profile, one
// block per section, the completion of user bending curves, and the pile-diameter check.
#include <cmath>

#include "base/errors.h"
#include "base/units.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "model/section_codes.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"

namespace {

// Writes the pile part of the report from the section table and the diameter profile: overall
// lengths first, then diameter against depth, then one block per section, and last the check of
// the diameters. A section's type code picks its path: elastic types and micropiles have their own
// short branches, and the others take their text and dimension lines from a constant table.
// Sections with user curves add one table per axial thrust. The loop also moves the shared current
// section number, which keeps its last value after the echo. A failed check sets an error code but
// removes nothing already written.
constexpr int kCurveCellWidth = 20;

// Which dimension a value line of a concrete or steel section shows.
enum class Dimension { Diameter, Void, Chamfer };

// Pairs a printed label with the record field to read. The label's leading blanks are part of the
// layout.
struct Dimension_Line {
    const char* label;
    Dimension field;
};

// Section types 0..10 and 13: type text and the dimension lines between the length and the shear
// lines (at most three).
struct Section_Kind {
    int type;
    const char* text;
    Dimension_Line lines[3];
    // Gives how many entries of lines are in use. The unused ones hold a null label and must not
    // be printed, so this count has to be raised together with a new entry.
    int line_count;
};

// Adding a type that needs only a length, dimensions and a shear line takes one row here and no
// new code. The rows are searched by type, so their order does not matter.
const Section_Kind kSectionKinds[] = {
    {0, " is a rectangular concrete pile", {}, 0},
    {1, " is a round drilled shaft, bored pile, or CIDH pile", {{"   Shaft Diameter", Dimension::Diameter}}, 1},
    {2, " is a drilled shaft with permanent casing", {{"   Casing outside diameter", Dimension::Diameter}}, 1},
    {3, nullptr, {{"   Section Diameter", Dimension::Diameter}}, 1},  // text by the core switch
    {4, " is a steel pipe pile", {{"   Pile diameter", Dimension::Diameter}}, 1},
    {5, " is a round prestressed concrete pile", {{"   Pile Diameter", Dimension::Diameter}}, 1},
    {6,
     " is a circular prestressed concrete pile with void",
     {{"   Pile Diameter", Dimension::Diameter}, {"   Void Diameter", Dimension::Void}},
     2},
    {7,
     " is a square prestressed concrete pile",
     {{"   Pile Width", Dimension::Diameter}, {"   Corner Chamfer", Dimension::Chamfer}},
     2},
    {8,
     " is a square prestressed concrete pile with void",
     {{"   Pile Width", Dimension::Diameter},
      {"   Void Diameter", Dimension::Void},
      {"   Corner Chamfer", Dimension::Chamfer}},
     3},
    {9, " is an octagonal prestressed concrete pile", {{"   Pile Width", Dimension::Diameter}}, 1},
    {10,
     " is an octagonal prestressed concrete pile with void",
     {{"   Pile Width", Dimension::Diameter}, {"   Void Diameter", Dimension::Void}},
     2},
    {13,
     " is a pile with user-defined nonlinear bending properties",
     {{"   Section diameter", Dimension::Diameter}},
     1},
};

// A linear search that returns a pointer into the constant table, so the caller neither copies nor
// frees it. Null means that the type has no row.
const Section_Kind* Find_Section_Kind(int type) {
    for (const Section_Kind& kind : kSectionKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

double Dimension_Value(const Pile_Section_Record& s, Dimension d) {
    switch (d) {
        case Dimension::Diameter:
            return s.Section_Diameter;
        case Dimension::Void:
            return s.Void_Diameter;
        case Dimension::Chamfer:
            return s.Corner_Chamfer;
    }
    // Reached only by a value outside the three named dimensions. It keeps the function returning
    // a defined number in that case.
    return 0.0;
}

// The text must bring its own leading blank: number 2 with the steel pipe text gives "   Section 2
// is a steel pipe pile".
void Section_Headline(int k, std::string_view text) {
    Out_Text(Report_File, "   Section ");
    Out_Text(Report_File, Fmt_I0(k));
    Out_Line(Report_File, text);
}

// The widths follow the dashed rule of both curve headings. The indents and the number take 3 + 4
// + 7 = 14 characters, which is where the first group of 20 dashes starts, and each gap of 5 leads
// to the next group. Change a width here and both headings must change too.
void Curve_Row(int i, double a, double b, double c) {
    Write_Indent(3);
    Write_Integer_Width(i, 4);
    Write_Indent(7);
    Write_Real_Adaptive(a, kCurveCellWidth);
    Write_Indent(5);
    Write_Real_Adaptive(b, kCurveCellWidth);
    Write_Indent(5);
    Write_Real_Adaptive(c, kCurveCellWidth);
    Write_Blank_Line();
}

// Takes the bounded count, so the number shown agrees with the rows that follow it.
void Curve_Count_Line(std::string_view label, int j, int m) {
    Out_Text(Report_File, label);
    Out_Text(Report_File, Fmt_I0(j));
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
    Out_I(Report_File, m, 15);
    Out_End_Line(Report_File);
    echo::Empty_Lines(1);
}

// Moment-versus-EI input with the curvature the input completion computed.
void Echo_Moment_EI_Curve(const Pile_Section_Record& s, int j, int m) {
    Curve_Count_Line("   Number of Moment-vs.-EI Points on Curve ", j, m);
    echo::Report_Lines({"   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
                        SI_Run()
                            ? "    No.            kN-meters                 kN-m2                  radians/meter   "
                            : "    No.              in-lbs                  lb-in2                  radians/inch   ",
                        "   -----      --------------------     --------------------     --------------------"});
    // The first index is the point and the second the curve, both counted from 1. Swapping them
    // would read across curves at one point.
    for (int i = 1; i <= m; ++i)
        Curve_Row(i, s.User_Curve_Moment[i][j], s.User_Curve_EI[i][j], s.User_Curve_Curvature[i][j]);
}

// Moment-versus-curvature input with the EI the input completion computed.
void Echo_Moment_Curvature_Curve(const Pile_Section_Record& s, int j, int m) {
    Curve_Count_Line("   Number of Moment-vs.-Curvature Points on Curve ", j, m);
    echo::Report_Lines({"   Point         Bending Moment            Computed EI            Bending Curvature ",
                        SI_Run()
                            ? "    No.            kN-meters                  kN-m2                 radians/meter   "
                            : "    No.              in-lbs                   lb-in2                 radians/inch   ",
                        "   -----      --------------------     --------------------     --------------------"});
    for (int i = 1; i <= m; ++i)
        Curve_Row(i, s.User_Curve_Moment[i][j], s.User_Curve_EI[i][j], s.User_Curve_Curvature[i][j]);
}

// One curve belongs to each axial thrust, so j selects the thrust, its point count and its column
// in the curve arrays alike.
void Echo_User_Curves(const Pile_Section_Record& s) {
    const int n = echo::Bounded_Count(s.i_Number_of_Thrusts, kMaxThrusts);
    // The line shows the count as entered, while the loop runs to the bounded n, which keeps the
    // array index within kMaxThrusts.
    echo::Integer_Line("   Number of axial thrust force values", s.i_Number_of_Thrusts, 12);
    for (int j = 1; j <= n; ++j) {
        echo::Empty_Lines(1);
        Out_Text(Report_File, "   Axial Thrust Force No. (");
        Out_Text(Report_File, Fmt_I0(j));
        Out_Text(Report_File, ")");
        Out_Tab(Report_File, kReportValueColumn);
        Out_Text(Report_File, "= ");
        Write_Real_Adaptive(s.User_Curve_Thrust[j], echo::kCellWidth);
        Out_Text(Report_File, " ");
        Out_Line(Report_File, echo::Force());
        const int m = echo::Bounded_Count(s.i_Number_of_Points[j], kMaxCurvePoints);
        // The two input forms are tested independently. Each prints the same three arrays; they
        // differ in the headings, which tell the reader which column was entered and which was
        // computed.
        if (s.b_Moment_EI_Input) Echo_Moment_EI_Curve(s, j, m);
        if (s.b_Moment_Curvature_Input) Echo_Moment_Curvature_Curve(s, j, m);
    }
    echo::Empty_Lines(2);
}

// Handles the types with their own layout first and returns from each, so what follows the table
// lookup can rely on a row of the common form.
void Echo_Section_Block(int k) {
    Pile_Section_Record& s = Pile_Section_Table.Section[k];
    const int type = s.i_Section_Type;
    // Only the headline is written here. The remaining lines of both elastic types come from
    // Echo_Elastic_Section, so returning at once keeps the common length and shear lines from
    // being added.
    if (type == Type_Elastic || type == Type_Elastic_Plastic) {
        Section_Headline(
            k, type == Type_Elastic ? " is an elastic pile" : " is an elastic pile with a specified moment capacity");
        Echo_Elastic_Section(k);
        return;
    }
    // A micropile gets no numbered headline and no shear capacity line; its width is taken from
    // the diameter field.
    if (type == Type_Micropile) {
        echo::Text_At_56("   Section type", "= Micropile");
        echo::Value_Line("   Length of section", s.Section_Length, echo::Long_Length());
        echo::Value_Line("   Section Width", s.Section_Diameter, echo::Length());
        return;
    }
    const Section_Kind* kind = Find_Section_Kind(type);
    if (kind == nullptr) return;  // unknown type code: no block
    const char* text = kind->text;
    // The row of type 3 holds a null text because the wording depends on the core. It must be
    // replaced before the headline call, since a string view cannot be built from a null pointer.
    if (type == 3)
        text = s.b_FillCoreWithConcrete ? " is a drilled shaft with casing and concrete-filled core"
                                        : " is a drilled shaft with casing and void core";
    Section_Headline(k, text);
    echo::Value_Line("   Length of section", s.Section_Length, echo::Long_Length());
    for (int i = 0; i < kind->line_count; ++i)
        echo::Value_Line(kind->lines[i].label, Dimension_Value(s, kind->lines[i].field), echo::Length());
    // The flag tells the line writer whether a capacity was given. Zero and negative values both
    // count as not given.
    echo::Shear_Capacity_Line("   Shear capacity of section", s.Shear_Capacity > 0.0, s.Shear_Capacity);
    // The curves come after the shear line because they form a long table of their own. Type 13
    // therefore uses the common lines and then goes on here.
    if (type == Type_User_Curves) Echo_User_Curves(s);
}

void Diameter_Table() {
    const Pile_Property_Profile_Block& p = Pile_Property_Profile;
    const bool si = SI_Run();
    echo::Report_Lines(
        {"            Depth Below           Pile    ", "Point        Pile Head          Diameter  ",
         si ? "               meters         millimeters " : " No.            feet             inches   ",
         "-----      -------------     -------------"});
    // The bound keeps the index within the profile arrays. A count of zero leaves the heading
    // without rows.
    const int n = echo::Bounded_Count(p.Profile_Point_Count, kMaxPropertyPoints);
    for (int i = 1; i <= n; ++i) {
        Out_I(Report_File, i, 3);
        Write_Indent(8);
        Out_F(Report_File, p.Profile_Depth[i], 10, 3);
        Write_Indent(5);
        // The profile width is the one column converted for display. A width of 0.6 m appears as
        // 600.00, so two decimals suffice, while a width in inches keeps four.
        if (si)
            Out_F(Report_File, p.Profile_Width[i] * kMillimetresPerMetre, 13, 2);  // held in m, shown in mm
        else
            Out_F(Report_File, p.Profile_Width[i], 13, 4);
        Out_End_Line(Report_File);
    }
}

// Every diameter of the profile must be positive: the p-y curves scale with it.
bool Diameters_Valid() {
    const Pile_Property_Profile_Block& p = Pile_Property_Profile;
    const int n = echo::Bounded_Count(p.Profile_Point_Count, kMaxPropertyPoints);
    // The comparison is negated on purpose: a value that is not a number fails it as well, which a
    // test for zero or less would let pass. An empty profile has nothing to fail and counts as
    // valid.
    for (int i = 1; i <= n; ++i)
        if (!(p.Profile_Width[i] > 0.0)) return false;
    return true;
}

}  // namespace

void Echo_Pile_Sections() {
    const Pile_Section_Table_Block& t = Pile_Section_Table;
    Write_Section_Title("Pile Structural Properties and Geometry");
    echo::Integer_Line("Number of pile sections defined ", t.i_Number_of_Sections, 12);
    echo::Open_Value("Total length of pile ");
    Out_F(Report_File, t.Total_Pile_Length, 12, 3);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, Unit_Labels.Label_Long_Length);  // full width
    echo::Open_Value("Depth of ground surface below top of pile");
    Out_F(Report_File, Soil_Layer_Table.Ground_Surface_Depth, 12, 4);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, echo::Long_Length());
    echo::Empty_Lines(1);

    Out_Text(Report_File, "Pile diameters used for p-y curve computations are defined using ");
    Out_Text(Report_File, Fmt_I0(Pile_Property_Profile.Profile_Point_Count));
    Out_Line(Report_File, " points.");
    echo::Empty_Lines(1);
    echo::Report_Lines({"p-y curves are computed using pile diameter values interpolated with depth over ",
                        "the length of the pile. A summary of values of pile diameter vs. depth follows.", ""});
    Diameter_Table();

    echo::Empty_Lines(2);
    // The rule has 46 dashes, the length of the heading above it. The temporary string lives until
    // the end of this statement, so the view to it is good only during the call and must not be
    // kept.
    echo::Report_Lines({"Input Structural Properties for Pile Sections:", std::string(46, '-')});
    const int n = echo::Bounded_Count(t.i_Number_of_Sections, kMaxSections);
    // Set before the loop so that a table without sections leaves the number at 1.
    Run_State.Current_Section = 1;
    for (int k = 1; k <= n; ++k) {
        // The shared number follows the loop, so code called for this section can tell which one
        // is being written.
        Run_State.Current_Section = k;
        echo::Empty_Lines(1);
        Out_Text(Report_File, "Pile Section No. ");
        Out_Text(Report_File, Fmt_I0(k));
        Out_Line(Report_File, ":");
        echo::Empty_Lines(1);
        Echo_Section_Block(k);
    }
    // Leaves the number one past the last section, as a counting loop would: three sections end at
    // 4. It is then no index of an echoed section, so later code has to set it again before using
    // it as one.
    if (n > 0) Run_State.Current_Section = n + 1;

    // The check comes after the tables, so the report already shows the diameters that caused the
    // error.
    if (!Diameters_Valid()) {
        const std::initializer_list<std::string_view> block = {
            "",
            "**** Input Data Error No. 27 ****",
            "",
            "Problem:  Zero values for one of the following values were entered for ",
            "          one or more values of pile diameter.",
            "",
            "Solution: NONE of these values may be zero. Correct the pile property ",
            "          data in your input data.",
            ""};
        Write_Block(To_Report, block);  // this block goes to the report first
        Write_Block(To_Message, block);
        // The return skips only the closing blank lines. Whether the run goes on is for the caller
        // to decide from the code set here.
        Set_Error_Code("INP00027", 127);
        return;
    }
    echo::Empty_Lines(3);
}
