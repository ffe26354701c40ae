// Section analysis driver: working constants, unit texts, thrust rows and the dispatch by type.
#include "section/section_driver.h"

#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "section/curve_output.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/section_units.h"
#include "section/thrust_lists.h"
#include "section/user_curves.h"

namespace {

constexpr int kSlices = 100;
constexpr int kMaxSteps = 150;
constexpr double kPi = 3.141592653589793;

enum Section_Type {
    Elastic = 11,
    Elastic_Plastic = 12,
    User_Curves = 13,
    Micropile = 14,
};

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
    return type >= 0 && type <= User_Curves ? kVariant[type] : previous;
}

// A micropile's cross-section is not described by the input, so there is nothing to slice.
void Refuse_Micropile(int s) {
    Input_Error(92, {"Problem:  Pile section " + Fmt_I0(s) + " is of section type " + Fmt_I0(Micropile) +
                         ", whose moment-curvature analysis is not available.",
                     "Solution: Model the section as an elastic pile, an elastic pile with a specified",
                     "          moment capacity, or a pile with user-defined nonlinear bending properties."});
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
    Use_Stage_Thrusts(s);

    // The argument block of the moment-curvature analysis: the section's thrust rows.
    Moment_Curvature_Work_Block& args = Moment_Curvature_Work;
    args.MC_Mode = 1;
    args.MC_Thrust_Count = Moment_EI_Tables.Section_Thrust_Count[s];
    for (int t = 1; t <= kMaxThrusts; ++t) args.MC_Thrust[t] = Moment_EI_Tables.Section_Thrust[s][t];

    const int type = Pile_Section_Table.Section[s].i_Section_Type;
    switch (type) {
        case Elastic:
            Elastic_Section_Moment_Curvature(s);
            break;
        case Elastic_Plastic:
            Calc_Elastic_Plastic_Section(s);
            break;
        case User_Curves:
            User_Bending_Curves(s);
            break;
        default:
            if (type == Micropile) {
                Refuse_Micropile(s);
            } else if (type >= 0 && type <= 10) {
                Section_Moment_Curvature(s);
            } else {
                // A section without curves would leave the solver nothing to read.
                Input_Error(92, {"Problem:  Pile section " + Fmt_I0(s) + " has the unknown section type " +
                                     Fmt_I0(type) + ".",
                                 "Solution: Enter a section type from 0 to 14."});
            }
            break;
    }
    if (Error_Word > 0) return;
    // Every section kind, elastic ones included, leaves the front end one file per thrust row.
    Write_Moment_Curvature_Files(s);
}
