#include "input/complete_input.h"

#include <string>

#include "base/report_io.h"
#include "input/field_rules.h"
#include "input/lrfd_loads.h"

#include "model/capacities.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_codes.h"
#include "model/soil_blocks.h"
#include "model/text_field.h"
#include "soil/criteria.h"
#include "soil/hoek_brown_rock_types.h"

namespace {

constexpr int kMinProfilePoints = 2;
constexpr int kMaxProfilePointsChecked = 40;
constexpr double kMinCycles = 2.0;

// Every layer starts at the bottom of the layer above. A layer given below that bottom (a gap) is
// taken from it: its top values move up with its top in the soil profile too, so the profile and
// the layer table agree on every interface (the property queries look an interface up by both),
// and the run-message file says so; the top as read is kept for the echo, which says so too.
void Set_Layer_Tops() {
    Soil_Layer_Table_Block& s = Soil_Layer_Table;
    Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int n = s.i_Number_of_Layers < kMaxLayers ? s.i_Number_of_Layers : kMaxLayers;
    for (int k = 1; k <= n; ++k) {
        s.XLayerTop[k + 1] = s.XLayerBottom[k];
        const int top_point = 2 * k + 1;
        if (k == n || top_point > p.Strength_Point_Count || p.Strength_Depth[top_point] == s.XLayerBottom[k]) continue;
        const std::string unit = " " + std::string(Trimmed(Unit_Labels.Label_Long_Length));
        Out_Line(Message_File, "Soil layer " + Fmt_I0(k + 1) + " is given from " +
                                   Fmt_F_Trimmed(p.Strength_Depth[top_point], 15, 4) + unit +
                                   "; the analysis takes it from the bottom of layer " + Fmt_I0(k) + ", " +
                                   Fmt_F_Trimmed(s.XLayerBottom[k], 15, 4) + unit + ".");
        s.b_Gap_Closed[k + 1] = true;
        s.XLayerTop_Given[k + 1] = p.Strength_Depth[top_point];
        p.Strength_Depth[top_point] = p.Unit_Weight_Depth[top_point] = s.XLayerBottom[k];
        User_PY_Curves.User_PY_Depth[top_point] = s.XLayerBottom[k];
    }
    s.XLayerTop[1] = s.Ground_Surface_Depth;
}

// Moment-versus-EI input: the curvature of each point is M / EI. An EI of 0 has no finite
// curvature; 0 is stored so that no infinity reaches the moment-EI tables.
// Moment-versus-curvature input: EI = M / curvature, 0 where the curvature is 0; a first point at
// the origin takes the EI of the second point, since the curve's initial stiffness is its tangent.
void Fill_User_Curve_Columns() {
    Pile_Section_Table_Block& t = Pile_Section_Table;
    const int sections = Bounded_Count(t.i_Number_of_Sections, kMaxSections);
    for (int k = 1; k <= sections; ++k) {
        Pile_Section_Record& s = t.Section[k];
        if (s.i_Section_Type != Type_User_Curves) continue;
        const int thrusts = Bounded_Count(s.i_Number_of_Thrusts, kMaxThrusts);
        for (int j = 1; j <= thrusts; ++j) {
            const int m = Bounded_Count(s.i_Number_of_Points[j], kMaxCurvePoints);
            if (s.b_Moment_EI_Input) {
                for (int i = 1; i <= m; ++i) {
                    const double ei = s.User_Curve_EI[i][j];
                    s.User_Curve_Curvature[i][j] = ei != 0.0 ? s.User_Curve_Moment[i][j] / ei : 0.0;
                }
            }
            if (s.b_Moment_Curvature_Input) {
                for (int i = 1; i <= m; ++i) {
                    const double phi = s.User_Curve_Curvature[i][j];
                    s.User_Curve_EI[i][j] = phi != 0.0 ? s.User_Curve_Moment[i][j] / phi : 0.0;
                }
                if (m >= 2 && s.User_Curve_EI[1][j] == 0.0) s.User_Curve_EI[1][j] = s.User_Curve_EI[2][j];
            }
        }
    }
}

bool Full_Analysis() { return Run_Options.i_Analysis_Type != Run_State.EI_Only_Code; }

void Default_Tolerance() {
    Run_Options_Block& o = Run_Options;
    // A tolerance of 0 or less could never be met; NaN is caught by the same test.
    if (o.Convergence_Tolerance > 0.0) return;
    o.Tolerance_As_Read = o.Convergence_Tolerance;
    o.Convergence_Tolerance = Value_In_Place_Of_Zero(Field_Kind::Convergence_Tolerance);
    o.ib_Tolerance_Reset = true;
}

// The number of load cycles that every criterion, the layering correction and the reports use,
// decided once: static loading is one cycle, whatever an earlier "Loading CYCLIC" line gave. A
// cyclic count stays as read: the reader takes whole counts only, and the echo refuses any outside
// 2 to 5000, so no criterion needs a default of its own.
void Decide_Number_Of_Cycles() {
    if (!Run_Options.ib_Cyclic_Loading) Run_Options.Number_Of_Cycles = 1.0;
}

// The massive-rock criterion reads mi from the profile; an invalid rock type is the echo's error.
void Store_Hoek_Brown_Constants() {
    Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int n = Bounded_Count(Soil_Layer_Table.i_Number_of_Layers, kMaxProfilePoints / 2);
    for (int L = 1; L <= n; ++L) {
        const Soil_Criterion* row = Soil_Criterion_Of_Layer(L);
        if (row == nullptr || row->type != Soil_Type::Massive_Rock) continue;
        const Hoek_Brown_Rock_Type* rock = Find_Hoek_Brown_Rock_Type(p.i_Rock_Type[2 * L - 1]);
        if (rock == nullptr) continue;
        p.Hoek_Brown_mi[2 * L - 1] = rock->mi;
        p.Hoek_Brown_mi[2 * L] = rock->mi;
    }
}

// Curves are printed only when at least one depth is requested and every one is accepted (a
// rejected depth is an input error of the echo).
void Set_PY_Print_Switch() {
    if (Run_Options.i_PrintPYCurves != 1) return;
    const PY_Output_Depths_Block& d = PY_Output_Depths;
    const int n = Bounded_Count(d.PY_Output_Count, kMaxPYOutputDepths);
    bool accepted = n >= 1;
    for (int j = 1; j <= n && accepted; ++j) accepted = PY_Output_Depth_Accepted(d.PY_Output_Depth[j]);
    Run_Options.ib_PrintPYCurves = accepted;
}

void Record_Failed_Check(Cross_Check check, double first, double second) {
    Input_Cross_Check.Failed_Check = check;
    Input_Cross_Check.First_Value = first;
    Input_Cross_Check.Second_Value = second;
}

// The checks that compare input blocks with each other, in their order; the first that fails is
// recorded and ends the checks.
void Check_Across_Blocks() {
    Input_Cross_Check = Input_Cross_Check_Block{};
    const int points = Pile_Property_Profile.Profile_Point_Count;
    if (points < kMinProfilePoints || points > kMaxProfilePointsChecked) {
        Input_Cross_Check.Failed_Check = Cross_Check::Pile_Profile_Points;
        return;
    }
    if (!Full_Analysis()) return;

    const int layers = Soil_Layer_Table.i_Number_of_Layers;
    const double soil_bottom = layers >= 1 && layers <= kLayerSlots ? Soil_Layer_Table.XLayerBottom[layers] : 0.0;
    const double pile_length = Pile_Section_Table.Total_Pile_Length;
    if (pile_length > soil_bottom)
        return Record_Failed_Check(Cross_Check::Soil_Above_Pile_Tip, soil_bottom, pile_length);

    const double first_depth = Soil_Property_Profile.Unit_Weight_Depth[1];
    const double ground = Soil_Layer_Table.Ground_Surface_Depth;
    if (first_depth > ground) return Record_Failed_Check(Cross_Check::Unit_Weight_Below_Ground, first_depth, ground);
    if (first_depth != ground) return Record_Failed_Check(Cross_Check::Unit_Weight_Off_Ground, first_depth, ground);

    const double first_multiplier = PY_Modifier_Table.PY_Modifier_Depth[1];
    if (Run_Options.ib_UsePYModifiers && ground > first_multiplier)
        return Record_Failed_Check(Cross_Check::Multipliers_Above_Ground, first_multiplier, ground);

    const double cycles = Run_Options.Number_Of_Cycles;
    if (Run_Options.ib_Cyclic_Loading && cycles < kMinCycles)
        return Record_Failed_Check(Cross_Check::Too_Few_Cycles, cycles, 0.0);
}

}  // namespace

bool PY_Output_Depth_Accepted(double depth) {
    return Soil_Layer_Table.Ground_Surface_Depth <= depth && depth >= 0.0 &&
           depth <= Pile_Section_Table.Total_Pile_Length;
}

void Complete_Input() {
    Set_Layer_Tops();
    Default_Tolerance();
    Decide_Number_Of_Cycles();
    Fill_User_Curve_Columns();
    if (Full_Analysis()) {
        Store_Hoek_Brown_Constants();
        Set_PY_Print_Switch();
        if (Run_Options.ib_UseLRFD) Form_LRFD_Load_Combinations();
    }
    Check_Across_Blocks();
}
