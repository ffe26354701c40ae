// The list of distinct axial thrusts, and the one-time conversion of US customary input to inches.
#include <string>

#include "base/sorted_values.h"
#include "base/units.h"
#include "input/input_checks.h"
#include "input/reader.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"

namespace {

constexpr int kWeakRock = 8;
constexpr int kVuggyLimestone = 9;

// Fills the list with values 1..n, sorted, repeated values (exact equality) kept once.
void Set_Distinct_Thrusts(const double* values, int n, bool pounds_to_kips) {
    Axial_Thrust_List_Block& A = Axial_Thrust_List;
    for (int k = 1; k <= kMaxThrusts; ++k) A.Axial_Thrust_Values[k] = 0.0;
    double* v = A.Axial_Thrust_Values;
    for (int k = 1; k <= n; ++k) v[k] = pounds_to_kips ? values[k] / kPoundsPerKip : values[k];
    const int distinct = Sort_Distinct(v, n, 0.0);
    for (int k = distinct + 1; k <= n; ++k) v[k] = 0.0;
    A.Axial_Thrust_Count = distinct;
}

template <int N>
void Scale(double (&column)[N], double factor) {
    for (int k = 1; k < N; ++k) column[k] *= factor;
}

// The first `count` points of a profile (the rest hold zeros: a fresh process need not touch them).
template <int N>
void Scale_Points(double (&column)[N], int count, double factor) {
    for (int k = 1; k <= count && k < N; ++k) column[k] *= factor;
}

template <int N>
void Divide(double (&column)[N], double divisor) {
    for (int k = 1; k < N; ++k) column[k] /= divisor;
}

}  // namespace

// The list is formed whatever "ComputeInteraction" says: a list left empty would leave the
// sections without curves and the pile without its nonlinear stiffness.
void Build_Axial_Load_List() {
    if (Pile_Section_Table.i_Number_of_Sections < 1) return;
    const bool kips = US_Run();
    if (Run_Options.ib_UseLRFD) {
        // Replaced by the factored thrusts of the load combinations when the completion forms them.
        const int n = LRFD_Loading_Groups.LRFD_Group_Count;
        if (!Check_Count("LRFD loading groups", n, kMaxLRFDGroups)) return;
        Set_Distinct_Thrusts(LRFD_Loading_Groups.LRFD_Axial_Force, n, kips);
    } else {
        const int n = Load_Case_Table.Number_Of_Load_Cases;
        if (!Check_Count("load cases", n, kMaxThrusts)) return;
        Set_Distinct_Thrusts(Load_Case_Table.Case_Axial_Thrust, n, kips);
    }
}

void Scale_Input_US_Units() {
    if (Run_State.ib_Units_Converted) return;
    if (!US_Run()) {
        Run_State.ib_Units_Converted = true;
        return;
    }
    Pile_Section_Table_Block& T = Pile_Section_Table;
    Soil_Layer_Table_Block& L = Soil_Layer_Table;
    Soil_Property_Profile_Block& S = Soil_Property_Profile;
    // Whole columns, used slots or not: depths and lengths from feet to inches.
    T.Total_Pile_Length *= kInchesPerFoot;
    L.Ground_Surface_Depth *= kInchesPerFoot;
    Scale(L.XLayerTop, kInchesPerFoot);
    Scale(L.XLayerBottom, kInchesPerFoot);
    Scale(S.Strength_Depth, kInchesPerFoot);
    Scale(S.Unit_Weight_Depth, kInchesPerFoot);
    for (int p = 0; p <= kMaxLoadProfiles; ++p)
        Scale_Points(Soil_Movement_Profile.Soil_Movement_Depth[p], Soil_Movement_Profile.Soil_Movement_Count[p],
                     kInchesPerFoot);
    // The LRFD group depths were echoed in feet; the node loads compare them with node positions.
    for (int g = 0; g <= kMaxLRFDGroups; ++g)
        Scale_Points(LRFD_Loading_Groups.LRFD_Dist_Depth[g], LRFD_Loading_Groups.LRFD_Dist_Count[g], kInchesPerFoot);
    Scale(Pile_Property_Profile.Profile_Depth, kInchesPerFoot);
    for (int k = 1; k <= PY_Output_Depths.PY_Output_Count && k <= kMaxPYOutputDepths; ++k) {
        PY_Output_Depths.PY_Output_Depth[k] *= kInchesPerFoot;
    }
    Scale(PY_Modifier_Table.PY_Modifier_Depth, kInchesPerFoot);
    Scale(User_PY_Curves.User_PY_Depth, kInchesPerFoot);
    // The sections the input gave; the other records hold zeros (each record is 0.4 MB: touching
    // all twenty would cost a fresh process twenty pages for nothing).
    const int sections = T.i_Number_of_Sections < kMaxSections ? T.i_Number_of_Sections : kMaxSections;
    for (int s = 1; s <= sections; ++s) {
        T.Section[s].Section_Length *= kInchesPerFoot;
        T.Section[s].Section_Top_Depth *= kInchesPerFoot;
        T.Section[s].Section_Bottom_Depth *= kInchesPerFoot;
    }
    // psf to psi and pcf to pci.
    Divide(S.Cohesion, kSquareInchesPerSquareFoot);
    Divide(S.Residual_Strength, kSquareInchesPerSquareFoot);
    Divide(S.Effective_Unit_Weight, kCubicInchesPerCubicFoot);
    // The rock layers hold qu in psi in the cohesion column: undo the division there.
    for (int c = 1; c <= L.i_Number_of_Layers && c <= kMaxLayers; ++c) {
        if (L.i_SoilLayer_py_Type[c] == kWeakRock || L.i_SoilLayer_py_Type[c] == kVuggyLimestone) {
            S.Cohesion[2 * c - 1] *= kSquareInchesPerSquareFoot;
            S.Cohesion[2 * c] *= kSquareInchesPerSquareFoot;
        }
    }
    Pile_Property_Profile.Profile_Point_Count = 2 * T.i_Number_of_Sections;
    Run_State.ib_Units_Converted = true;
}
