// SECTIONS section: the pile sections, the total pile length and the pile property profile; and the
// readers of elastic (type 11) and elastic-plastic (type 12) sections.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "base/report_io.h"
#include "base/units.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_codes.h"

namespace {

using Field = double Pile_Section_Record::*;
using R = Pile_Section_Record;

enum Sub_Readers { No_Sub_Reader, Concrete_And_Bars, Concrete_And_Strands, Elastic, Elastic_Plastic, User_Curves };

// The value lines of one section type, one value per line, each with its unit: SI dimensions are
// read in millimetres.
struct Value_Line {
    Field field;
    Value_Unit unit;
};
constexpr Value_Unit kLength = Value_Unit::Length, kForce = Value_Unit::Force, kDimension = Value_Unit::Dimension,
                     kStress = Value_Unit::Stress, kMoment = Value_Unit::Moment, kArea = Value_Unit::Area,
                     kInertia = Value_Unit::Inertia;

struct Section_Layout {
    int line_count;
    Value_Line lines[10];
    Sub_Readers then;
};

// Indexed by the stored type code 0..13 (input -3 and -13 read as 3 and 13).
const Section_Layout kLayouts[14] = {
    // 0 rectangular concrete pile: the depth is copied into Section_Diameter before the SI division
    {4,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Depth, kDimension},
      {&R::Section_Width, kDimension}},
     Concrete_And_Bars},
    // 1 round drilled shaft
    {3,
     {{&R::Section_Length, kLength}, {&R::Shear_Capacity, kForce}, {&R::Section_Diameter, kDimension}},
     Concrete_And_Bars},
    // 2 drilled shaft with permanent casing
    {6,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Casing_Wall_Thickness, kDimension},
      {&R::Casing_Yield_Stress, kStress},
      {&R::Casing_Elastic_Modulus, kStress}},
     Concrete_And_Bars},
    // 3 drilled shaft with casing and core
    {10,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Casing_Wall_Thickness, kDimension},
      {&R::Casing_Yield_Stress, kStress},
      {&R::Casing_Elastic_Modulus, kStress},
      {&R::Core_Outside_Diameter, kDimension},
      {&R::Core_Wall_Thickness, kDimension},
      {&R::Core_Yield_Stress, kStress},
      {&R::Core_Elastic_Modulus, kStress}},
     Concrete_And_Bars},
    // 4 steel pipe pile
    {6,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Casing_Wall_Thickness, kDimension},
      {&R::Casing_Yield_Stress, kStress},
      {&R::Casing_Elastic_Modulus, kStress}},
     No_Sub_Reader},
    // 5 round prestressed concrete pile
    {3,
     {{&R::Section_Length, kLength}, {&R::Shear_Capacity, kForce}, {&R::Section_Diameter, kDimension}},
     Concrete_And_Strands},
    // 6 circular prestressed pile with void
    {4,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Void_Diameter, kDimension}},
     Concrete_And_Strands},
    // 7 square prestressed pile
    {4,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Corner_Chamfer, kDimension}},
     Concrete_And_Strands},
    // 8 square prestressed pile with void
    {5,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Void_Diameter, kDimension},
      {&R::Corner_Chamfer, kDimension}},
     Concrete_And_Strands},
    // 9 octagonal prestressed pile
    {3,
     {{&R::Section_Length, kLength}, {&R::Shear_Capacity, kForce}, {&R::Section_Diameter, kDimension}},
     Concrete_And_Strands},
    // 10 octagonal prestressed pile with void
    {4,
     {{&R::Section_Length, kLength},
      {&R::Shear_Capacity, kForce},
      {&R::Section_Diameter, kDimension},
      {&R::Void_Diameter, kDimension}},
     Concrete_And_Strands},
    // 11 elastic pile
    {1, {{&R::Section_Length, kLength}}, Elastic},
    // 12 elastic pile with a specified moment capacity: shear capacity at the top and the bottom
    {3,
     {{&R::Section_Length, kLength}, {&R::Shear_Capacity, kForce}, {&R::Shear_Capacity_Bottom, kForce}},
     Elastic_Plastic},
    // 13 pile with user-defined bending curves
    {3, {{&R::Section_Length, kLength}, {&R::Shear_Capacity, kForce}, {&R::Section_Diameter, kDimension}}, User_Curves},
};

std::string Of_Section(int s) { return " of section " + std::to_string(s); }

// The rule of a value line: its field kind and where in the section the value stands (" at the
// top", " of the casing").
struct Line_Rule {
    int type;  // the section type the rule is for, or kAnyType
    Field field;
    Field_Kind kind;
    const char* where;
};
constexpr int kAnyType = -1;

// The value lines of the concrete and steel sections that keep a rule; the first row that matches
// the type and the field holds.
const Line_Rule kSectionLineRules[] = {
    {kAnyType, &R::Section_Diameter, Field_Kind::Section_Width, ""},
    {kAnyType, &R::Section_Width, Field_Kind::Section_Width, ""},
    {kAnyType, &R::Section_Depth, Field_Kind::Depth_Or_Wall, ""},
    {kAnyType, &R::Corner_Chamfer, Field_Kind::Corner_Chamfer, ""},
    {kAnyType, &R::Shear_Capacity, Field_Kind::Shear_Capacity, ""},
    {kAnyType, &R::Shear_Capacity_Bottom, Field_Kind::Shear_Capacity, " at the bottom"},
    {Type_Steel_Pipe, &R::Casing_Wall_Thickness, Field_Kind::Pipe_Wall_Thickness, " of the pipe"},
    {Type_Steel_Pipe, &R::Casing_Yield_Stress, Field_Kind::Steel_Yield_Stress, " of the pipe"},
    {Type_Steel_Pipe, &R::Casing_Elastic_Modulus, Field_Kind::Elastic_Modulus, " of the pipe"},
    {kAnyType, &R::Casing_Wall_Thickness, Field_Kind::Casing_Wall_Thickness, ""},
    {kAnyType, &R::Casing_Yield_Stress, Field_Kind::Steel_Yield_Stress, " of the casing"},
    {kAnyType, &R::Casing_Elastic_Modulus, Field_Kind::Elastic_Modulus, " of the casing"},
    {kAnyType, &R::Core_Outside_Diameter, Field_Kind::Core_Outside_Diameter, ""},
    {kAnyType, &R::Core_Wall_Thickness, Field_Kind::Core_Wall_Thickness, ""},
    {kAnyType, &R::Core_Yield_Stress, Field_Kind::Steel_Yield_Stress, " of the core"},
    {kAnyType, &R::Core_Elastic_Modulus, Field_Kind::Elastic_Modulus, " of the core"},
    {kAnyType, &R::Void_Diameter, Field_Kind::Void_Diameter, ""},
};

// The value lines of the elastic sections: the top and the bottom of a section by one rule.
const Line_Rule kElasticLineRules[] = {
    {kAnyType, &R::Elastic_Modulus, Field_Kind::Elastic_Modulus, ""},
    {kAnyType, &R::Plastic_Moment_Top, Field_Kind::Plastic_Moment, " at the top"},
    {kAnyType, &R::Plastic_Moment_Bottom, Field_Kind::Plastic_Moment, " at the bottom"},
    {kAnyType, &R::Area_Top, Field_Kind::Section_Area, " at the top"},
    {kAnyType, &R::Area_Bottom, Field_Kind::Section_Area, " at the bottom"},
    {kAnyType, &R::Inertia_Top, Field_Kind::Section_Inertia, " at the top"},
    {kAnyType, &R::Inertia_Bottom, Field_Kind::Section_Inertia, " at the bottom"},
    {kAnyType, &R::Width_Top, Field_Kind::Section_Width, " at the top"},
    {kAnyType, &R::Width_Bottom, Field_Kind::Section_Width, " at the bottom"},
    {kAnyType, &R::Depth_Or_Wall_Top, Field_Kind::Depth_Or_Wall, " at the top"},
    {kAnyType, &R::Depth_Or_Wall_Bottom, Field_Kind::Depth_Or_Wall, " at the bottom"},
    {kAnyType, &R::Flange_Thickness, Field_Kind::Flange_Thickness, ""},
    {kAnyType, &R::Web_Thickness, Field_Kind::Web_Thickness, ""},
    {kAnyType, &R::Section_Diameter, Field_Kind::Hole_Diameter, ""},
};

// Checks the value of field `f` of section s, just read, by the first rule of `rules` for it.
template <std::size_t N>
bool Check_Line(const Line_Rule (&rules)[N], int s, int type, Field f) {
    const R& rec = Pile_Section_Table.Section[s];
    for (const Line_Rule& rule : rules) {
        if (rule.field != f || (rule.type != kAnyType && rule.type != type)) continue;
        return Check_Field(rule.kind, rec.*f, rule.where + Of_Section(s));
    }
    return true;
}

// A casing, core or void that does not fit inside the section leaves a negative concrete area,
// and not-a-number values through the whole section analysis: refused on the line of the value,
// after the values it is measured against.
bool Fits_In_Section(int s, int type, Field f) {
    const R& rec = Pile_Section_Table.Section[s];
    const double d = rec.Section_Diameter;
    if (f == &R::Casing_Wall_Thickness && !(2.0 * rec.Casing_Wall_Thickness < d)) {
        Invalid_Value_Error(
            (type == Type_Steel_Pipe ? "wall thickness of the pipe" : "casing wall thickness") + Of_Section(s),
            Field_Value_Text(Field_Kind::Casing_Wall_Thickness, rec.Casing_Wall_Thickness),
            "Give a wall thinner than half the outside diameter, " + Field_Value_Text(Field_Kind::Section_Width, d) +
                ".");
        return false;
    }
    if (f == &R::Core_Outside_Diameter && !(rec.Core_Outside_Diameter < d - 2.0 * rec.Casing_Wall_Thickness)) {
        Invalid_Value_Error("outside diameter of the core" + Of_Section(s),
                            Field_Value_Text(Field_Kind::Core_Outside_Diameter, rec.Core_Outside_Diameter),
                            "Give a core smaller than the inside diameter of the casing, " +
                                Field_Value_Text(Field_Kind::Section_Width, d - 2.0 * rec.Casing_Wall_Thickness) + ".");
        return false;
    }
    if (f == &R::Core_Wall_Thickness && !(2.0 * rec.Core_Wall_Thickness <= rec.Core_Outside_Diameter)) {
        Invalid_Value_Error("core wall thickness" + Of_Section(s),
                            Field_Value_Text(Field_Kind::Core_Wall_Thickness, rec.Core_Wall_Thickness),
                            "Give a core wall no thicker than half the outside diameter of the core.");
        return false;
    }
    if (f == &R::Void_Diameter && !(rec.Void_Diameter < d)) {
        Invalid_Value_Error(
            "void diameter" + Of_Section(s), Field_Value_Text(Field_Kind::Void_Diameter, rec.Void_Diameter),
            "Give a void smaller than the width of the pile, " + Field_Value_Text(Field_Kind::Section_Width, d) + ".");
        return false;
    }
    return true;
}

// The user bending curves of a type-13 section: thrust, point count, then moment and EI (or
// curvature) per point, one value per line. Every value is checked on its line: the thrusts of the
// curves and the curvatures of a curve's points in the order the lookups walk them.
bool Read_User_Curves(int s) {
    R& rec = Pile_Section_Table.Section[s];
    if (!Read_Int(rec.i_Number_of_Thrusts)) return false;
    // Negative curve and point counts are refused rather than stored for the later loops to meet.
    if (!Check_Count("user bending curves" + Of_Section(s), rec.i_Number_of_Thrusts, kMaxThrusts)) return false;
    for (int j = 1; j <= rec.i_Number_of_Thrusts; ++j) {
        if (!Read_Real(rec.User_Curve_Thrust[j], Field_Unit(Field_Kind::User_Curve_Thrust)) ||
            !Check_Field_Order(Field_Kind::User_Curve_Thrust, rec.User_Curve_Thrust, j,
                               " of the user bending curves" + Of_Section(s)) ||
            !Read_Int(rec.i_Number_of_Points[j])) {
            return false;
        }
        const std::string of_curve = " of user bending curve " + std::to_string(j) + Of_Section(s);
        if (!Check_Count("points" + of_curve, rec.i_Number_of_Points[j], kMaxCurvePoints)) return false;
        double curvature[kMaxCurvePoints + 1] = {};  // of this curve's points, in order
        for (int i = 1; i <= rec.i_Number_of_Points[j]; ++i) {
            if (!Read_Real(rec.User_Curve_Moment[i][j], Value_Unit::Moment)) return false;
            const double moment = rec.User_Curve_Moment[i][j];
            const std::string of_point = " of point " + std::to_string(i) + of_curve;
            if (rec.b_Moment_EI_Input) {
                if (!Read_Real(rec.User_Curve_EI[i][j], Field_Unit(Field_Kind::User_Curve_EI)) ||
                    !Check_Field(Field_Kind::User_Curve_EI, rec.User_Curve_EI[i][j], of_point)) {
                    return false;
                }
                rec.User_Curve_Curvature[i][j] = moment / rec.User_Curve_EI[i][j];
            } else {
                if (!Read_Real(rec.User_Curve_Curvature[i][j], Field_Unit(Field_Kind::User_Curve_Curvature)))
                    return false;
                // A point at zero curvature has no secant stiffness; the echo gives it one.
                const double phi = rec.User_Curve_Curvature[i][j];
                rec.User_Curve_EI[i][j] = phi == 0.0 ? 0.0 : moment / phi;
            }
            curvature[i] = rec.User_Curve_Curvature[i][j];
            // A curve whose first moment is not zero gains a point of zero moment at zero curvature
            // before it: a moment given at zero curvature would stand beside that point and never
            // be looked up.
            if (i == 1 && moment != 0.0 && curvature[i] == 0.0) {
                Invalid_Value_Error("curvature" + of_point,
                                    Field_Value_Text(Field_Kind::User_Curve_Curvature, curvature[i]) + " at a moment of " +
                                        Field_Value_Text(Field_Kind::Plastic_Moment, moment),  // its unit
                                    "Give a first point of zero curvature a moment of 0, or a first moment "
                                    "at a curvature above 0.");
                return false;
            }
            if (!Check_Field(Field_Kind::User_Curve_Curvature, curvature[i], of_point) ||
                !Check_Field_Order(Field_Kind::User_Curve_Curvature, curvature, i, of_curve)) {
                return false;
            }
            // Curvature input: a point away from the origin needs a moment, or its EI would be 0.
            if (!rec.b_Moment_EI_Input && curvature[i] > 0.0 &&
                !Check_Field(Field_Kind::User_Curve_EI, rec.User_Curve_EI[i][j], of_point)) {
                return false;
            }
        }
    }
    return true;
}

// Stacks section s below the sections added before it.
void Add_Section_To_Pile(int s) {
    Pile_Section_Table_Block& T = Pile_Section_Table;
    Pile_Property_Profile_Block& P = Pile_Property_Profile;
    R& rec = T.Section[s];
    const int top = 2 * s - 1;
    const int bottom = 2 * s;
    const double length = rec.Section_Length;
    // The section starts where the one above ends, the same number: a top recomputed as
    // (T + L) - L can miss that depth by a few units in the last place and leave a sliver in
    // which a node would read the pile from a line through both sections' end points.
    const double top_depth = T.Total_Pile_Length;
    T.Total_Pile_Length = top_depth + length;
    P.Profile_Depth[top] = top_depth;
    P.Profile_Depth[bottom] = T.Total_Pile_Length;
    const int type = rec.i_Section_Type;
    const bool elastic = type == Type_Elastic || type == Type_Elastic_Plastic;
    if (type == Type_Rectangular_Concrete || elastic) {
        rec.Section_Top_Depth = P.Profile_Depth[top];
        rec.Section_Bottom_Depth = P.Profile_Depth[bottom];
    }
    if (type == Type_Rectangular_Concrete) {
        P.Profile_Width[top] = P.Profile_Width[bottom] = rec.Section_Width;
    } else if (type == Type_Steel_Pipe) {
        const double d = rec.Section_Diameter;
        const double di = d - 2.0 * rec.Casing_Wall_Thickness;
        P.Profile_Width[top] = P.Profile_Width[bottom] = d;
        P.Profile_Inertia[top] = P.Profile_Inertia[bottom] = kPi / 64.0 * (d * d * d * d - di * di * di * di);
        P.Profile_Area[top] = P.Profile_Area[bottom] = kPi / 4.0 * (d * d - di * di);
        P.Profile_Modulus[top] = P.Profile_Modulus[bottom] = rec.Casing_Elastic_Modulus;
    } else if (elastic) {
        switch (rec.i_Shape) {
            case Elastic_Rectangle:
            case Elastic_Solid_Circle:
            case Elastic_Pipe:
                P.Profile_Width[top] = rec.Width_Top;
                P.Profile_Width[bottom] = rec.Width_Bottom;
                break;
            case Elastic_H_Pile_Strong_Axis:
                P.Profile_Width[top] = P.Profile_Width[bottom] = rec.Width_Top;
                break;
            case Elastic_H_Pile_Weak_Axis:
                P.Profile_Width[top] = P.Profile_Width[bottom] = rec.Depth_Or_Wall_Top;
                break;
            case Elastic_Embedded_Pole:
                P.Profile_Width[top] = P.Profile_Width[bottom] = rec.Section_Diameter;
                break;
            default:
                break;
        }
        P.Profile_Area[top] = rec.Area_Top;
        const bool h_pile = rec.i_Shape == Elastic_H_Pile_Strong_Axis || rec.i_Shape == Elastic_H_Pile_Weak_Axis;
        P.Profile_Area[bottom] = type == Type_Elastic && h_pile ? rec.Area_Top : rec.Area_Bottom;
    } else {
        P.Profile_Width[top] = P.Profile_Width[bottom] = rec.Section_Diameter;
    }
}

// Reads one section after its number line; false after an error.
bool Read_One_Section(int s) {
    R& rec = Pile_Section_Table.Section[s];
    if (!Read_Int(rec.i_Section_Type)) return false;
    switch (rec.i_Section_Type) {
        case 3:
            rec.b_FillCoreWithConcrete = true;
            break;
        case -3:
            rec.b_FillCoreWithConcrete = false;
            rec.i_Section_Type = 3;
            break;
        case 13:
            rec.b_Moment_EI_Input = true;
            rec.b_Moment_Curvature_Input = false;
            break;
        case -13:
            rec.b_Moment_EI_Input = false;
            rec.b_Moment_Curvature_Input = true;
            rec.i_Section_Type = 13;
            break;
        default:
            break;
    }
    // Micropiles (14) are refused here too: no line gives one its width or stiffness.
    if (!Check_Field(Field_Kind::Section_Type, rec.i_Section_Type, Of_Section(s))) return false;
    const int type = rec.i_Section_Type;
    const Section_Layout& layout = kLayouts[type];
    for (int k = 0; k < layout.line_count; ++k) {
        const Field f = layout.lines[k].field;
        if (!Read_Real(rec.*f, layout.lines[k].unit)) return false;
        // A single section of length 0 is the pile of an EI-only run.
        if (f == &R::Section_Length && Pile_Section_Table.i_Number_of_Sections > 1 &&
            !Check_Field(Field_Kind::Section_Length, rec.Section_Length, Of_Section(s))) {
            return false;
        }
        if (!Check_Line(kSectionLineRules, s, type, f) || !Fits_In_Section(s, type, f)) return false;
    }
    if (type != Type_Elastic) rec.b_Shear_Capacity_Given = rec.Shear_Capacity > 0.0;
    if (type == 0) rec.Section_Diameter = rec.Section_Depth;
    if (SI_Run()) {
        for (int k = 0; k < layout.line_count; ++k) {
            if (layout.lines[k].unit == kDimension) rec.*(layout.lines[k].field) /= kMillimetresPerMetre;
        }
        if (type == 0) rec.Section_Diameter = rec.Section_Depth;
    }
    switch (layout.then) {
        case Concrete_And_Bars:
            Read_Concrete_Data();
            if (Error_Word > 0) return false;
            Read_Rebar_Data();
            break;
        case Concrete_And_Strands:
            Read_Concrete_Data();
            if (Error_Word > 0) return false;
            Read_Strand_Data();
            break;
        case Elastic:
            Read_Elastic_Section();
            break;
        case Elastic_Plastic:
            Read_Elastic_Plastic_Section();
            break;
        default:
            break;
    }
    if (Error_Word > 0) return false;
    Add_Section_To_Pile(s);
    if (layout.then == User_Curves && !Read_User_Curves(s)) return false;
    return true;
}

}  // namespace

void Read_Section_Data() {
    Pile_Section_Table_Block& T = Pile_Section_Table;
    if (!Read_Int(T.i_Number_of_Sections)) return;
    // A negative count would leave a negative profile point count behind: refused with the others.
    if (!Check_Count("pile sections", T.i_Number_of_Sections, kMaxSections)) return;
    const int n = T.i_Number_of_Sections;
    T.Total_Pile_Length = 0.0;
    Pile_Property_Profile.Profile_Depth[1] = 0.0;
    Pile_Property_Profile.Profile_Point_Count = 2 * n;
    Run_State.Current_Section = 1;
    for (int s = 1; s <= n; ++s) {
        Out_Line(Message_File, "Reading section properties for Section " + Fmt_I0(s));
        int number = 0;
        if (!Read_Int(number)) return;
        if (number != s) {
            const std::string found = "Expecting section number " + Fmt_I0(s) + ", but section number " +
                                      Fmt_I0(number) + " was found (" + Line_Of_File(Input_Line_Number()) + ")";
            for (Block_Target to : {To_Report, To_Message}) {
                Write_Block(to, {"SECTION DATA OUT-OF-ORDER", "", found, "", "", "***** Input Error No. 99 *****", "",
                                 "The input line was unrecognized or is out-of-order", "", ""});
            }
            Set_Error_Code("INP00099", 199);
            return;
        }
        if (!Read_One_Section(s)) return;
        Run_State.Current_Section = s + 1;
    }
}

// ---- elastic and elastic-plastic sections ------------------------------------------------------

namespace {

struct Shape_Line {
    Field field;
    Value_Unit unit;
    bool plastic_only;  // the plastic moments are read by the type-12 reader alone
};

constexpr int kMaxShapeLines = 11;  // a rectangle or pipe of type 12

struct Shape_Layout {
    int line_count;
    Shape_Line lines[kMaxShapeLines];
};

// The value lines of the shapes, in input order. Lengths, areas and inertias are converted in SI
// after all lines.
// Rectangle and circular pipe: widths, depths or walls, areas and inertias at top and bottom.
constexpr Shape_Layout kTopAndBottomWithDepth = {11,
                                                 {{&R::Elastic_Modulus, kStress, false},
                                                  {&R::Plastic_Moment_Top, kMoment, true},
                                                  {&R::Plastic_Moment_Bottom, kMoment, true},
                                                  {&R::Width_Top, kDimension, false},
                                                  {&R::Width_Bottom, kDimension, false},
                                                  {&R::Depth_Or_Wall_Top, kDimension, false},
                                                  {&R::Depth_Or_Wall_Bottom, kDimension, false},
                                                  {&R::Area_Top, kArea, false},
                                                  {&R::Area_Bottom, kArea, false},
                                                  {&R::Inertia_Top, kInertia, false},
                                                  {&R::Inertia_Bottom, kInertia, false}}};
// Circular pile: the same without depths.
constexpr Shape_Layout kTopAndBottom = {9,
                                        {{&R::Elastic_Modulus, kStress, false},
                                         {&R::Plastic_Moment_Top, kMoment, true},
                                         {&R::Plastic_Moment_Bottom, kMoment, true},
                                         {&R::Width_Top, kDimension, false},
                                         {&R::Width_Bottom, kDimension, false},
                                         {&R::Area_Top, kArea, false},
                                         {&R::Area_Bottom, kArea, false},
                                         {&R::Inertia_Top, kInertia, false},
                                         {&R::Inertia_Bottom, kInertia, false}}};
// H-piles about either axis: uniform, top values only.
constexpr Shape_Layout kHPile = {8,
                                 {{&R::Elastic_Modulus, kStress, false},
                                  {&R::Plastic_Moment_Top, kMoment, true},
                                  {&R::Width_Top, kDimension, false},
                                  {&R::Depth_Or_Wall_Top, kDimension, false},
                                  {&R::Flange_Thickness, kDimension, false},
                                  {&R::Web_Thickness, kDimension, false},
                                  {&R::Area_Top, kArea, false},
                                  {&R::Inertia_Top, kInertia, false}}};
// Embedded pole: the circular pile's lines and the drilled-hole diameter last.
constexpr Shape_Layout With_Line_After(Shape_Layout layout, Shape_Line line) {
    layout.lines[layout.line_count++] = line;
    return layout;
}
constexpr Shape_Layout kEmbeddedPole = With_Line_After(kTopAndBottom, {&R::Section_Diameter, kDimension, false});

// Indexed by shape code 1..6.
const Shape_Layout kShapes[7] = {
    {0, {}}, kTopAndBottomWithDepth, kTopAndBottom, kTopAndBottomWithDepth, kHPile, kHPile, kEmbeddedPole,
};

// A pipe's wall is at most half its diameter at either end (half: a solid bar); a thicker one
// gives a tapered pipe a negative inertia along its length.
bool Check_Pipe_Wall(const R& rec, Field f, int s) {
    if (rec.i_Shape != Elastic_Pipe) return true;
    const bool top = f == &R::Depth_Or_Wall_Top;
    if (!top && f != &R::Depth_Or_Wall_Bottom) return true;
    const double wall = rec.*f;
    if (2.0 * wall <= (top ? rec.Width_Top : rec.Width_Bottom)) return true;
    Invalid_Value_Error(std::string(top ? "wall thickness at the top" : "wall thickness at the bottom") + Of_Section(s),
                        Field_Value_Text(Field_Kind::Depth_Or_Wall, wall),
                        "Give a pipe wall no thicker than half the diameter at that end.");
    return false;
}

// The line of the input data file that gave each value line of a shape, by its place in the layout.
struct Shape_Value_Lines {
    const Shape_Layout* layout;
    int line[kMaxShapeLines];

    int Of(Field f) const {
        for (int k = 0; k < layout->line_count; ++k)
            if (layout->lines[k].field == f) return line[k];
        return 0;
    }
};

// What the check of a shape's values names: the shape, the dimensions that give its properties.
struct Shape_Words {
    int shape;
    const char* name;
    const char* noun;
    const char* dimensions;
};
constexpr Shape_Words kShapeWords[] = {
    {Elastic_Rectangle, "a rectangle", "rectangle", "its width and depth"},
    {Elastic_Solid_Circle, "a circular pile", "circle", "its diameter"},
    {Elastic_Pipe, "a circular pipe", "pipe", "its diameter and wall thickness"},
};

// Relative difference by which a value given may stand from its shape's and still count as the same
// value typed to fewer digits (a section table's 2549.4 in^4 for the 24 in x 0.5 in pipe's 2549.35).
constexpr double kShapeRounding = 0.01;

std::string Six_Digit_Text(double value, Value_Unit unit) {
    char buf[40];
    char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6).ptr;
    return std::string(buf, end) + " " + Unit_Text(unit);
}

std::string Lines_Text(int first, int second) {
    if (second == 0 || second == first) return Line_Of_File(first);
    return "lines " + std::to_string(first) + " and " + std::to_string(second) + " of the input data file";
}

// The dimensions, areas and inertias of a shape's two ends as the file gave them, in its units.
struct Ends_As_Read {
    double width[2], depth[2], area[2], inertia[2];  // [0] the top, [1] the bottom
};

Ends_As_Read Ends_Of(const R& rec) {
    return {{rec.Width_Top, rec.Width_Bottom},
            {rec.Depth_Or_Wall_Top, rec.Depth_Or_Wall_Bottom},
            {rec.Area_Top, rec.Area_Bottom},
            {rec.Inertia_Top, rec.Inertia_Bottom}};
}

// A section whose inertia and area the run takes from its shape (Properties_From_Shape) uses the
// values given at its ends only there: a value that is not the shape's (a reduced stiffness given at
// the bottom of a uniform pipe) would be replaced along the section without a word.
bool Check_Values_Of_Shape(int s, const Ends_As_Read& read, const Shape_Value_Lines& lines) {
    const R& rec = Pile_Section_Table.Section[s];
    if (!Properties_From_Shape(rec)) return true;
    const Shape_Words* words = nullptr;
    for (const Shape_Words& w : kShapeWords)
        if (w.shape == rec.i_Shape) words = &w;
    if (words == nullptr) return true;
    struct End {
        const char* name;
        Field width, depth, area, inertia;
    };
    const End ends[] = {{"top", &R::Width_Top, &R::Depth_Or_Wall_Top, &R::Area_Top, &R::Inertia_Top},
                        {"bottom", &R::Width_Bottom, &R::Depth_Or_Wall_Bottom, &R::Area_Bottom, &R::Inertia_Bottom}};
    for (int e = 0; e < 2; ++e) {
        const End& end = ends[e];
        const Shape_Properties shape = Properties_Of_Shape(rec.i_Shape, read.width[e], read.depth[e]);
        const struct {
            Field field;
            double given;
            double of_shape;
            const char* name;
            Value_Unit unit;
        } values[] = {{end.inertia, read.inertia[e], shape.inertia, "moment of inertia", kInertia},
                      {end.area, read.area[e], shape.area, "area", kArea}};
        for (const auto& v : values) {
            const double given = v.given;
            if (std::fabs(given - v.of_shape) <= kShapeRounding * std::fabs(v.of_shape)) continue;
            const bool stiffness_changes = !(rec.Inertia_Top == rec.Inertia_Bottom);
            const int depth_line = rec.i_Shape == Elastic_Solid_Circle ? 0 : lines.Of(end.depth);
            Input_Error(92, {"Problem:  Section " + std::to_string(s) + " is " + words->name + " whose " +
                                 (stiffness_changes ? "moments of inertia at the top and bottom differ, so"
                                                    : "dimensions change from the top to the bottom, so"),
                             "          the run takes its moment of inertia and area along it from " +
                                 std::string(words->dimensions) + ".",
                             "          The " + std::string(v.name) + " given at the " + end.name + ", " +
                                 Value_Text(given) + " " + Unit_Text(v.unit) + " (" + Line_Of_File(lines.Of(v.field)) +
                                 "),",
                             "          is not the " + std::string(words->noun) + "'s, " +
                                 Six_Digit_Text(v.of_shape, v.unit) + " (from " +
                                 Lines_Text(lines.Of(end.width), depth_line) + ").",
                             "Solution: Give the shape's values, or give a change of stiffness along the pile as",
                             "          sections of their own, each with equal values at its top and bottom."});
            return false;
        }
    }
    return true;
}

void Read_Elastic_Record(bool plastic) {
    const int s = Run_State.Current_Section;
    R& rec = Pile_Section_Table.Section[s];
    Out_Line(Message_File, std::string(plastic ? "Reading elastic-plastic section properties for Section "
                                               : "Reading elastic section properties for Section ") +
                               Fmt_I0(s));
    if (!Read_Int(rec.i_Shape)) return;
    if (!Check_Field(Field_Kind::Elastic_Shape, rec.i_Shape, Of_Section(s))) return;
    const Shape_Layout& layout = kShapes[rec.i_Shape];
    Shape_Value_Lines lines = {&layout, {}};
    for (int k = 0; k < layout.line_count; ++k) {
        if (layout.lines[k].plastic_only && !plastic) continue;
        if (!Read_Real(rec.*(layout.lines[k].field), layout.lines[k].unit)) return;
        lines.line[k] = Group_Value_Line(0);
        const Field f = layout.lines[k].field;
        if (!Check_Line(kElasticLineRules, s, rec.i_Section_Type, f) || !Check_Pipe_Wall(rec, f, s)) return;
    }
    const bool h_pile = rec.i_Shape == Elastic_H_Pile_Strong_Axis || rec.i_Shape == Elastic_H_Pile_Weak_Axis;
    if (h_pile) {
        rec.Width_Bottom = rec.Width_Top;
        rec.Depth_Or_Wall_Bottom = rec.Depth_Or_Wall_Top;
        rec.Area_Bottom = rec.Area_Top;
        rec.Inertia_Bottom = rec.Inertia_Top;
        if (plastic) rec.Plastic_Moment_Bottom = rec.Plastic_Moment_Top;
    }
    const Ends_As_Read read = Ends_Of(rec);  // in the file's units, for the check of the shape's values
    if (SI_Run()) {
        for (Field f : {&R::Width_Top, &R::Width_Bottom, &R::Depth_Or_Wall_Top, &R::Depth_Or_Wall_Bottom,
                        &R::Flange_Thickness, &R::Web_Thickness, &R::Section_Diameter}) {
            rec.*f /= kMillimetresPerMetre;
        }
        rec.Area_Top /= kSquareMillimetresPerSquareMetre;
        rec.Area_Bottom /= kSquareMillimetresPerSquareMetre;
        rec.Inertia_Top /= kMillimetres4PerMetre4;
        rec.Inertia_Bottom /= kMillimetres4PerMetre4;
    }
    Pile_Property_Profile_Block& P = Pile_Property_Profile;
    const int top = 2 * s - 1;
    const int bottom = 2 * s;
    P.Profile_Modulus[top] = P.Profile_Modulus[bottom] = rec.Elastic_Modulus;
    P.Profile_Inertia[top] = rec.Inertia_Top;
    P.Profile_Inertia[bottom] = rec.Inertia_Bottom;
    P.Profile_Area[top] = rec.Area_Top;
    P.Profile_Area[bottom] = rec.Area_Bottom;
    if (rec.i_Shape == Elastic_Embedded_Pole) {
        P.Profile_Width[top] = P.Profile_Width[bottom] = rec.Section_Diameter;
        P.Profile_Pole_Diameter[top] = rec.Width_Top;
        P.Profile_Pole_Diameter[bottom] = rec.Width_Bottom;
    } else {
        P.Profile_Width[top] = rec.Width_Top;
        P.Profile_Width[bottom] = rec.Width_Bottom;
    }
    // Only shapes whose top and bottom are given separately can taper.
    rec.b_Tapered = !h_pile && !(rec.Inertia_Top == rec.Inertia_Bottom);
    Check_Values_Of_Shape(s, read, lines);
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic_Record(false); }

void Read_Elastic_Plastic_Section() { Read_Elastic_Record(true); }
