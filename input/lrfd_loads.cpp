// The factored LRFD load combinations and the list of their distinct thrusts.
#include "input/lrfd_loads.h"

#include <cmath>

#include "base/sorted_values.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"

namespace {

constexpr double kMinBatterAngle = 1e-6;  // radians; a smaller batter leaves the loads as summed
constexpr double kSameThrust = 1e-15;     // factored thrusts closer than this are one thrust

void Sum_By_Load_Type() {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    const LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    for (int g = 1; g <= G.LRFD_Group_Count; ++g) {
        const int t = G.LRFD_Load_Type[g];
        if (t < 1 || t > kLRFDLoadTypes) continue;
        C.Type_Horizontal_Total[t] += G.LRFD_Horizontal_Force[g];
        C.Type_Moment_Total[t] += G.LRFD_Moment[g];
        C.Type_Axial_Total[t] += G.LRFD_Axial_Force[g];
        ++C.Type_Group_Count[t];
    }
}

// H, M and V of every combination: the sum over the load types of factor x type total.
void Form_Factored_Loads() {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    for (int c = 1; c <= C.LRFD_Combination_Count; ++c) {
        double h = 0.0, m = 0.0, v = 0.0;
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            const double factor = C.LRFD_Load_Factor[t][c];
            h += factor * C.Type_Horizontal_Total[t];
            m += factor * C.Type_Moment_Total[t];
            v += factor * C.Type_Axial_Total[t];
        }
        C.Summed_Horizontal_Force[c] = C.Factored_Horizontal_Force[c] = h;
        C.Factored_Moment[c] = m;
        C.Summed_Vertical_Force[c] = C.Factored_Vertical_Force[c] = v;
    }
}

// A battered pile carries the head loads as a shear across and a force along its axis.
void Transform_For_Batter() {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    const double angle = Batter_And_Slope.Pile_Batter_Angle;
    if (!(std::fabs(angle) > kMinBatterAngle)) return;
    C.Batter_Transformed = true;
    const double s = std::sin(angle), c = std::cos(angle);
    for (int k = 1; k <= C.LRFD_Combination_Count; ++k) {
        const double h = C.Factored_Horizontal_Force[k], v = C.Factored_Vertical_Force[k];
        C.Factored_Horizontal_Force[k] = c * h + s * v;
        C.Factored_Vertical_Force[k] = -s * h + c * v;
    }
}

void Form_Distinct_Thrusts() {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    const int n = C.LRFD_Combination_Count;
    double* u = C.LRFD_Unique_Thrusts;
    for (int k = 1; k <= n; ++k) u[k] = C.Factored_Vertical_Force[k];
    const int count = Sort_Distinct(u, n, kSameThrust);
    C.LRFD_Unique_Thrust_Count = count;
    for (int k = 1; k <= kMaxThrusts; ++k) C.Unique_Thrust_Forces[k] = u[k];

    // The last exact match names the combination's thrust.
    for (int c = 1; c <= n; ++c) {
        C.LRFD_Combination_Thrust_Index[c] = 0;
        for (int k = 1; k <= count; ++k) {
            if (u[k] == C.Factored_Vertical_Force[c]) C.LRFD_Combination_Thrust_Index[c] = k;
        }
    }

    // The section analysis works in kips in US runs.
    if (US_Run()) {
        for (int k = 1; k <= count; ++k) u[k] /= kPoundsPerKip;
    }
    for (int k = 1; k <= kMaxThrusts; ++k) Axial_Thrust_List.Axial_Thrust_Values[k] = u[k];
    Axial_Thrust_List.Axial_Thrust_Count = count;
}

}  // namespace

void Form_LRFD_Load_Combinations() {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    for (int c = 1; c <= kMaxLRFDCombinations; ++c) {
        C.Factored_Horizontal_Force[c] = 0.0;
        C.Factored_Moment[c] = 0.0;
        C.Factored_Vertical_Force[c] = 0.0;
        C.Summed_Horizontal_Force[c] = 0.0;
        C.Summed_Vertical_Force[c] = 0.0;
    }
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        C.Type_Horizontal_Total[t] = 0.0;
        C.Type_Moment_Total[t] = 0.0;
        C.Type_Axial_Total[t] = 0.0;
        C.Type_Group_Count[t] = 0;
    }
    C.Batter_Transformed = false;
    Sum_By_Load_Type();
    Form_Factored_Loads();
    Transform_For_Batter();
    Form_Distinct_Thrusts();
}
