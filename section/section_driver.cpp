// Section analysis driver: working constants, unit texts, thrust rows and the dispatch by type.
#include "section/section_driver.h"

#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/bar_placement.h"
#include "section/capacities.h"
#include "section/concrete.h"
#include "section/curve_output.h"
#include "section/dimension_reports.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/section_units.h"
#include "section/thrust_lists.h"
#include "section/user_curves.h"

namespace {

constexpr int kSlices = 100;
constexpr int kMaxSteps = 150;

constexpr int kOutlineVertices = 8;

// Unit texts of the section reports, by unit system (US customary, SI).
struct Section_Unit_Row {
    char (Section_Unit_Labels_Block::*field)[kSectionUnitWidth + 1];
    const char* us;
    const char* si;
};
const Section_Unit_Row kSectionUnits[] = {
    {&Section_Unit_Labels_Block::Length, "in", "m"},
    {&Section_Unit_Labels_Block::Stress, "ksi", "kPa"},
    {&Section_Unit_Labels_Block::Force, "kips", "kN"},
    {&Section_Unit_Labels_Block::Curvature, "rad/in", "rad/m"},
    {&Section_Unit_Labels_Block::Area, "sq. in.", "sq. m"},
    {&Section_Unit_Labels_Block::Inertia, "in^4", "m^4"},
    {&Section_Unit_Labels_Block::Moment, "in-kip", "kN-m"},
    {&Section_Unit_Labels_Block::Bending_Stiffness, "kip-in^2", "kN-m^2"},
};

// The section reports print these texts at their full eight-character width.
void Set_Blank_Padded(char (&dst)[kSectionUnitWidth + 1], const char* text) {
    std::size_t n = std::strlen(text);
    if (n > kSectionUnitWidth) n = kSectionUnitWidth;
    std::memset(dst, ' ', kSectionUnitWidth);
    std::memcpy(dst, text, n);
    dst[kSectionUnitWidth] = '\0';
}

// Geometry variant code read by the prestress block: by section type 0..13.
int Geometry_Variant(int type, int previous) {
    static const int kVariant[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 12, 13, 14};
    return type >= 0 && type <= Type_User_Curves ? kVariant[type] : previous;
}

// US records hold stresses and moduli in psi; the section analysis works in ksi.
double Working_Stress(double psi_or_kpa) { return US_Run() ? psi_or_kpa / kPoundsPerKip : psi_or_kpa; }

// The eight-vertex outline of a chamfered square or an octagon of width 2h whose flat sides are 2a
// long, counter-clockwise from the bottom right.
void Store_Eight_Sided_Outline(double h, double a) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double x[kOutlineVertices] = {a, h, h, a, -a, -h, -h, -a};
    const double y[kOutlineVertices] = {-h, -a, a, h, h, a, -a, -h};
    w.Polygon_Count = kOutlineVertices;
    for (int i = 0; i < kOutlineVertices; ++i) {
        w.Polygon_X[i + 1] = x[i];
        w.Polygon_Y[i + 1] = y[i];
    }
}

// A void of the given diameter, or none; its centre is the section centre and it has no wall.
void Set_Void(bool present, double diameter) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Void_Count = present ? 1 : 0;
    w.Void_Diameter = present ? diameter : 0.0;
    w.Void_X = w.Void_Y = 0.0;
    w.Core_Wall_Thickness = 0.0;
}

void Set_Casing(double wall, double fy, double e) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Casing_Wall_Thickness = wall;
    w.Casing_Yield_Stress = fy;
    w.Casing_Modulus = e;
}

void Set_Concrete(const Pile_Section_Record& r, Concrete_Model core) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Concrete_Model_Code = Concrete_Plain;
    w.Core_Concrete_Model_Code = core;
    w.Concrete_Strength = Working_Stress(r.Concrete_Strength);
    w.Max_Aggregate_Size = r.Max_Aggregate_Size;
}

// The bars of types 0..3 into the working section. A bar circle of a drilled shaft is placed again
// on the circle of diameter `circle` (inside the casing, where there is one). False when the
// placement failed; its error is in Error_Word.
bool Set_Bars(Pile_Section_Record& r, double circle) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int nb = r.i_Number_of_Bars;
    w.Bar_Count = nb;
    w.Concrete_Cover = r.Rebar_Cover;
    w.Single_Bar_Area = r.Rebar_Area;
    w.Steel_Yield_Stress = Working_Stress(r.Rebar_Yield_Stress);
    w.Steel_Modulus = Working_Stress(r.Reinforcement_Elastic_Modulus);
    w.b_Rebar_In_Circle = r.b_Rebar_In_Circle;
    w.Bar_Edge_Spacing = 0.0;
    if (!r.b_Rebar_In_Circle) {
        for (int i = 1; i <= nb; ++i) {
            w.Bar_Diameter[i] = r.Bar_Diameter[i];
            w.Bar_Area[i] = r.Bar_Area[i];
            w.Bar_X[i] = r.Bar_X[i];
            w.Bar_Y[i] = r.Bar_Y[i];
        }
    } else {
        for (int i = 1; i <= nb; ++i) {
            w.Bar_Diameter[i] = r.Rebar_Diameter;
            w.Bar_Area[i] = r.Rebar_Area;
        }
        double offset = 0.0;  // a rectangular section keeps the circle the reader placed and offset
        if (r.i_Section_Type != Type_Rectangular_Concrete) {
            const int per_bundle = r.i_Bars_per_Bundle;
            const int bundles = per_bundle > 0 ? nb / per_bundle : 0;  // the placement refuses a bad bundle
            bool placed = false;
            Compute_Rebar_Circle_Positions(r.Bar_X, r.Bar_Y, circle, r.Rebar_Cover, r.Rebar_Diameter, bundles,
                                           per_bundle, placed);
            if (!placed) return false;
            w.Bar_Edge_Spacing = Bundle_Edge_Spacing(r.Bar_X, r.Bar_Y, bundles, per_bundle, r.Rebar_Diameter);
            offset = r.Cage_Offset;
        }
        for (int i = 1; i <= nb; ++i) {
            w.Bar_X[i] = r.Bar_X[i];
            w.Bar_Y[i] = r.Bar_Y[i] + offset;
        }
    }
    double as = 0.0;
    for (int i = 1; i <= nb; ++i) as += w.Bar_Area[i];
    w.Total_Steel_Area = as;
    return true;
}

// The working section of a concrete or steel section (types 0..10): outline, material codes and
// values, bars or void; then its dimension block and its capacities or strand details. False when
// the bar placement failed.
bool Set_Up_Concrete_Or_Steel_Section(int s) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Pile_Section_Record& r = Pile_Section_Table.Section[s];
    const int type = r.i_Section_Type;
    const double d = r.Section_Diameter;
    const double wall = r.Casing_Wall_Thickness;
    const bool prestressed = type >= Type_Round_Prestressed;
    if (!prestressed) w.Steel_Model_Code = Steel_Mild_Bars;  // prestressed: by the strand type, later
    if (prestressed) {
        Set_Concrete(r, Concrete_None);
        Set_Casing(0.0, 0.0, 0.0);
        w.Section_Depth_D1 = w.Section_Width_W1 = d;
    }
    bool bars_placed = true;
    switch (type) {
        case Type_Rectangular_Concrete:
            w.Section_Shape_Code = Shape_Rectangle;
            w.Section_Depth_D1 = r.Section_Depth;
            w.Section_Width_W1 = r.Section_Width;
            Set_Concrete(r, Concrete_None);
            Set_Casing(0.0, 0.0, 0.0);
            Set_Void(false, 0.0);
            bars_placed = Set_Bars(r, d);
            break;
        case Type_Drilled_Shaft:
            w.Section_Shape_Code = Shape_Circle;
            w.Section_Depth_D1 = d;
            Set_Concrete(r, Concrete_None);
            Set_Casing(0.0, 0.0, 0.0);
            Set_Void(false, 0.0);
            bars_placed = Set_Bars(r, d);
            break;
        case Type_Cased_Shaft:
            w.Section_Shape_Code = Shape_Cased_Circle;
            w.Section_Depth_D1 = d;
            Set_Concrete(r, Concrete_None);
            Set_Casing(wall, Working_Stress(r.Casing_Yield_Stress), Working_Stress(r.Casing_Elastic_Modulus));
            Set_Void(false, 0.0);
            bars_placed = Set_Bars(r, Bar_Circle_Diameter(r));
            break;
        case Type_Cased_Shaft_With_Core:
            w.Section_Shape_Code = Shape_Casing_With_Core;
            w.Section_Depth_D1 = d;
            Set_Concrete(r, Concrete_Plain);
            Set_Casing(wall, Working_Stress(r.Casing_Yield_Stress), Working_Stress(r.Casing_Elastic_Modulus));
            Set_Void(true, r.Core_Outside_Diameter);
            w.Core_Wall_Thickness = r.Core_Wall_Thickness;
            w.Core_Yield_Stress = Working_Stress(r.Core_Yield_Stress);
            w.Core_Modulus = Working_Stress(r.Core_Elastic_Modulus);
            w.b_Core_Filled = r.b_FillCoreWithConcrete;
            w.Core_Concrete_Strength = w.b_Core_Filled ? w.Concrete_Strength : 0.0;
            w.Casing_Area = Circle_Area(d) - Circle_Area(d - 2.0 * wall);
            w.Casing_Inertia = Ring_Inertia(d, wall);
            w.Core_Area = Circle_Area(r.Core_Outside_Diameter) -
                          Circle_Area(r.Core_Outside_Diameter - 2.0 * r.Core_Wall_Thickness);
            w.Core_Inertia = Ring_Inertia(r.Core_Outside_Diameter, r.Core_Wall_Thickness);
            bars_placed = Set_Bars(r, Bar_Circle_Diameter(r));
            break;
        case Type_Steel_Pipe:
            w.Section_Shape_Code = Shape_Steel_Pipe;
            w.Section_Depth_D1 = d;
            w.Steel_Model_Code = Steel_Structural_Pipe;
            w.Concrete_Model_Code = Concrete_None;
            w.Core_Concrete_Model_Code = Concrete_None;
            Set_Casing(wall, Working_Stress(r.Casing_Yield_Stress), Working_Stress(r.Casing_Elastic_Modulus));
            Set_Void(false, 0.0);
            w.Bar_Count = 0;  // a pipe has no bars; none of a section before may linger
            w.Pipe_Area = Circle_Area(d) - Circle_Area(d - 2.0 * wall);
            w.Pipe_Radius = d / 2.0;
            w.Pipe_Modulus = r.Casing_Elastic_Modulus;
            w.Pipe_Yield_Stress = r.Casing_Yield_Stress;
            break;
        case Type_Round_Prestressed:
            w.Section_Shape_Code = Shape_Circle;
            Set_Void(false, 0.0);
            break;
        case Type_Round_Prestressed_Void:
            w.Section_Shape_Code = Shape_Circle_With_Void;
            Set_Void(true, r.Void_Diameter);
            break;
        case Type_Square_Prestressed:
        case Type_Square_Prestressed_Void: {
            const bool hollow = type == Type_Square_Prestressed_Void;
            const double chamfer = r.Corner_Chamfer;
            if (chamfer == 0.0) {
                w.Section_Shape_Code = hollow ? Shape_Square_With_Void : Shape_Rectangle;
            } else {
                w.Section_Shape_Code = hollow ? Shape_Polygon_With_Void : Shape_Polygon;
                Store_Eight_Sided_Outline(d / 2.0, d / 2.0 - chamfer);
            }
            Set_Void(hollow, r.Void_Diameter);
            break;
        }
        case Type_Octagonal_Prestressed:
        case Type_Octagonal_Prestressed_Void: {
            const bool hollow = type == Type_Octagonal_Prestressed_Void;
            w.Section_Shape_Code = hollow ? Shape_Polygon_With_Void : Shape_Polygon;
            Store_Eight_Sided_Outline(d / 2.0, kOctagonFlat * d);
            Set_Void(hollow, r.Void_Diameter);
            break;
        }
        default:
            return true;
    }
    if (!bars_placed) return false;

    Write_Section_Dimensions(s);
    Warn_Unused_Concrete_Input(s);
    if (prestressed) {
        Report_Strand_Details();
        return true;
    }
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    const double to_record = US_Run() ? kPoundsPerKip : 1.0;  // the record holds pounds
    r.Axial_Compression_Capacity = w.Nominal_Compression_Capacity * to_record;
    r.Axial_Tension_Capacity = w.Nominal_Tension_Capacity * to_record;
    if (type == Type_Rectangular_Concrete) {
        if (!r.b_Rebar_In_Circle) Write_Bar_Details_Table(s);
    } else if (type != Type_Steel_Pipe) {
        Write_Rebar_Positions();
    }
    return true;
}

}  // namespace

void Set_Section_Working_Constants(int s) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Pile_Section_Record& r = Pile_Section_Table.Section[s];
    w.Slice_Count = kSlices;
    w.Slice_Count_Real = kSlices;
    w.Max_Curvature_Steps = kMaxSteps;
    w.Pi = kPi;
    w.Prestress_Report_Written = false;
    if (Pile_Section_Table.i_Number_of_Sections < 1) Pile_Section_Table.i_Number_of_Sections = 1;
    w.Geometry_Variant_Code = Geometry_Variant(r.i_Section_Type, w.Geometry_Variant_Code);
    w.b_Rebar_In_Circle = r.b_Rebar_In_Circle;

    // Any other unit system keeps the previous texts.
    const int units = Run_Options.IUNITS;
    if (units == kUnitsUS || units == kUnitsSI) {
        w.Unit_System = units;
        for (const Section_Unit_Row& row : kSectionUnits)
            Set_Blank_Padded(Section_Unit_Labels.*row.field, units == kUnitsUS ? row.us : row.si);
    }

    Moment_Curvature_Work.Loading_Angle[1] = 0.0;
    w.Concrete_Model_Code = 2;  // plain concrete until the type's set-up says otherwise
    w.Concrete_Strength = r.Concrete_Strength;
    r.Axial_Compression_Capacity = 0.0;
    r.Axial_Tension_Capacity = 0.0;
}

void Compute_Section_Properties() {
    const int s = Run_State.Current_Section;
    if (s < 1 || s > kMaxSections) {
        Input_Error(91, {"Problem:  Pile section " + Fmt_I0(s) + " is outside the " + Fmt_I0(kMaxSections) +
                             " sections a pile may have.",
                         "Solution: Reduce the number of pile sections."});
        return;
    }
    if (s == 1 && !Begin_Section_Stage()) return;

    Set_Section_Working_Constants(s);
    // The set-up's errors (the bar placement) end the run before the section is analysed.
    if (!Set_Up_Concrete_Or_Steel_Section(s) || Error_Word > 0) return;
    Use_Stage_Thrusts(s);

    // The argument block of the moment-curvature analysis: the section's thrust rows.
    Moment_Curvature_Work_Block& args = Moment_Curvature_Work;
    args.MC_Thrust_Count = Moment_EI_Tables.Section_Thrust_Count[s];
    for (int t = 1; t <= kMaxThrusts; ++t) args.MC_Thrust[t] = Moment_EI_Tables.Section_Thrust[s][t];

    const int type = Pile_Section_Table.Section[s].i_Section_Type;
    switch (type) {
        case Type_Elastic:
            Elastic_Section_Moment_Curvature(s);
            break;
        case Type_Elastic_Plastic:
            Calc_Elastic_Plastic_Section(s);
            break;
        case Type_User_Curves:
            User_Bending_Curves(s);
            break;
        default:
            // The concrete and steel kinds: the reader admits no other type (a micropile is refused there).
            Section_Moment_Curvature(s);
            break;
    }
    if (Error_Word > 0) return;
    // Every section kind, elastic ones included, leaves the front end one file per thrust row.
    Write_Moment_Curvature_Files(s);
}
