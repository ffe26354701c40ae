// TITLE, PILE BATTER AND SLOPE, GROUPEFF, DEPTHS OF PRINTED P-Y CURVES and the control data of
// the optional analyses.
#include <cmath>
#include <string>

#include <limits>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/sorted_values.h"
#include "base/units.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "model/text_field.h"

namespace {

constexpr double kSameDepth = 1e-6;  // depths closer than this (ft or m) print one curve

// The notice for a driver point count above 101; the reading goes on with the count limited to 101.
// The report is rewound after the reader, so the run-message file keeps the notice too.
void Point_Count_Notice(std::string_view problem) {
    Write_Block(To_Message_Then_Report, {"**** INPUT ERROR ****", "", problem});
}

}  // namespace

void Read_Title() {
    Out_Line(Message_File, "Reading title data");
    const int keyword_line = Input_Line_Number();
    std::string line;
    for (int k = 1; k <= kTitleLines; ++k) {
        if (!Read_Text_Line(line)) return;
        // A keyword here means the title is short: taken as a title line, it would leave its
        // section's lines to the keyword loop, which would then name an innocent line.
        if (Is_Keyword_Line(line)) {
            Input_Error(
                90, {"Problem:  The TITLE section of " + Line_Of_File(keyword_line) + " has " + std::to_string(k - 1) +
                         " lines of its five:",
                     "          " + Line_Of_File(Input_Line_Number()) + " is the keyword line " + Quoted(line) + ".",
                     "Solution: Give the TITLE section five lines after its keyword, empty lines for the "
                     "ones not used."});
            return;
        }
        Set_Field(Problem_Title.Title_Line[k], line);
    }
}

void Read_Batter_And_Slope() {
    Out_Line(Message_File, "Reading pile batter and ground slope angles");
    double slope = 0.0;
    double batter = 0.0;
    // Each angle is checked at its own line.
    if (!Read_Real(slope, Value_Unit::Degrees) || !Check_Field(Field_Kind::Ground_Slope, slope) ||
        !Read_Real(batter, Value_Unit::Degrees))
        return;
    Batter_And_Slope.Ground_Slope_Angle = slope * kPi / 180.0;
    Batter_And_Slope.Pile_Batter_Angle = batter * kPi / 180.0;
    Batter_And_Slope.Effective_Slope_Angle = Batter_And_Slope.Ground_Slope_Angle - Batter_And_Slope.Pile_Batter_Angle;
    Check_Field(Field_Kind::Effective_Slope, slope - batter);
}

void Read_PY_Multipliers() {
    PY_Modifier_Table_Block& M = PY_Modifier_Table;
    // The count is read whatever the option says; the points only when the option is on.
    // With the option on, a table without points would leave every curve unscaled, or scaled by
    // factors of 0, while the echo names the option.
    const bool used = Run_Options.ib_UsePYModifiers;
    if (!Read_Int(M.PY_Modifier_Count)) return;
    if (!Check_Count("p-multiplier points", M.PY_Modifier_Count, kMaxPYModifierPoints, used ? 1 : 0)) return;
    if (!used) return;
    Out_Line(Message_File, "Reading p-y multiplier data");
    for (int k = 1; k <= M.PY_Modifier_Count; ++k) {
        int number = 0;
        if (!Read_Group({number, {M.PY_Modifier_Depth[k], Value_Unit::Length}, M.P_Multiplier[k], M.Y_Multiplier[k]}))
            return;
        const std::string of_point = " of p-y modifier point " + std::to_string(k);
        if (!Check_Field_Order(Field_Kind::PY_Modifier_Depth, M.PY_Modifier_Depth, k, " of the p-y modifiers",
                               Group_Value_Line(1)) ||
            !Check_Field(Field_Kind::P_Multiplier, M.P_Multiplier[k], of_point, Group_Value_Line(2)) ||
            !Check_Field(Field_Kind::Y_Multiplier, M.Y_Multiplier[k], of_point, Group_Value_Line(3))) {
            return;
        }
        Warn_Implausible_Field(Field_Kind::P_Multiplier, M.P_Multiplier[k], of_point, Group_Value_Line(2));
    }
}

void Read_PY_Output_Depths() {
    PY_Output_Depths_Block& P = PY_Output_Depths;
    int n = P.PY_Output_Count;
    if (Run_Options.i_PrintPYCurves > 0) {
        Out_Line(Message_File, "Reading p-y output depths and optional y-values data");
        if (!Read_Int(P.PY_Output_Count)) return;
        // With no depth the options echo would promise curves that are never printed.
        if (!Check_Count("p-y output depths", P.PY_Output_Count, kMaxPYOutputDepths, 1)) return;
        n = P.PY_Output_Count;
        for (int o = 1; o <= n; ++o) {
            int number = 0;
            // One depth per line: a further number (a depth more than the count says) is refused.
            if (!Read_Group({number, {P.PY_Output_Depth[o], Value_Unit::Length}})) return;
            P.PY_Output_Line[o] = Group_Value_Line(1);
        }
    }
    if (n > kMaxPYOutputDepths) n = kMaxPYOutputDepths;  // a count left by no read of this file
    // The depths are kept sorted; each kept depth is one the file wrote, so its line is that of the
    // first depth read with exactly its value, for the echo's refusal of it.
    const PY_Output_Depths_Block as_read = P;
    P.PY_Output_Count = Sort_Distinct(P.PY_Output_Depth, n, kSameDepth);
    for (int j = 1; j <= P.PY_Output_Count; ++j) {
        P.PY_Output_Line[j] = 0;
        for (int o = 1; o <= n && P.PY_Output_Line[j] == 0; ++o)
            if (as_read.PY_Output_Depth[o] == P.PY_Output_Depth[j]) P.PY_Output_Line[j] = as_read.PY_Output_Line[o];
    }
}

// The buckling pile-head condition of a shear and a rotational stiffness.
constexpr int kBucklingRotationalRestraint = 2;

// A count the analysis limits itself (to its 101 steps, after a notice) rather than refuses.
constexpr int kNoCountLimit = std::numeric_limits<int>::max();

void Read_Foundation_Stiffness_Data() {
    Stiffness_Control_Block& K = Stiffness_Control;
    // The section is read whatever the option says; its codes matter only when the analysis runs,
    // and each is checked at its own line.
    const bool used = Run_Options.ib_ComputeKmatrix;
    if (!Read_Int(K.Kmatrix_Method)) return;
    if (used && !Check_Field(Field_Kind::Kmatrix_Method, K.Kmatrix_Method)) return;
    if (!Read_Int(K.Kmatrix_Points)) return;
    // An analysis asked for with no step would report an empty table as a result.
    if (!Check_Count("stiffness matrix points", K.Kmatrix_Points, kNoCountLimit, used ? 1 : 0)) return;
    if (K.Kmatrix_Points > kMaxDriverPoints) {
        Point_Count_Notice("Problem:  The number of point for K matrix  = " + Fmt_I0(K.Kmatrix_Points) +
                           " and exceeds the maximum of 101");
        K.Kmatrix_Points = kMaxDriverPoints;
    }
    if (!Read_Int(K.Kmatrix_Distribution)) return;
    if (used && !Check_Field(Field_Kind::Kmatrix_Distribution, K.Kmatrix_Distribution)) return;
    if (K.Kmatrix_Method == 2) {
        if (!Read_Real(K.Kmatrix_Max_Displacement, Value_Unit::Deflection)) return;
        if (used && !Check_Field(Field_Kind::Kmatrix_Max_Deflection, K.Kmatrix_Max_Displacement)) return;
        if (!Read_Real(K.Kmatrix_Max_Rotation, Value_Unit::Radians)) return;
        if (used && !Check_Field(Field_Kind::Kmatrix_Max_Rotation, K.Kmatrix_Max_Rotation)) return;
    }
}

void Read_Pushover_Data() {
    Pushover_Control_Block& P = Pushover_Control;
    if (!Run_Options.ib_ComputePushover) return;
    if (!Read_Int(P.Pushover_Fixity)) return;
    if (!Check_Field(Field_Kind::Pushover_Fixity, P.Pushover_Fixity)) return;
    if (!Read_Int(P.Pushover_Method) || !Check_Field(Field_Kind::Pushover_Method, P.Pushover_Method)) return;
    if (!Read_Int(P.Pushover_Points)) return;
    if (!Check_Count("push-over points", P.Pushover_Points, kMaxDriverPoints, 1)) return;
    if (P.Pushover_Method == 2) {
        for (int k = 1; k <= P.Pushover_Points; ++k) {
            if (!Read_Real(P.Pushover_Deflections[k], Value_Unit::Deflection)) return;
        }
    } else {
        if (!Read_Real(P.Pushover_Max_Deflection, Value_Unit::Deflection) ||
            !Read_Real(P.Pushover_Min_Deflection, Value_Unit::Deflection))
            return;
    }
    Read_Real(P.Pushover_Axial_Thrust, Value_Unit::Force);
}

void Read_Buckling_Data() {
    Buckling_Control_Block& B = Buckling_Control;
    if (!Run_Options.ib_ComputePileBuckling) return;
    if (!Read_Int(B.Buckling_Fixity)) return;
    if (!Check_Field(Field_Kind::Buckling_Fixity, B.Buckling_Fixity)) return;
    if (!Read_Int(B.Buckling_Load_Count)) return;
    if (!Check_Count("buckling axial loads", B.Buckling_Load_Count, kNoCountLimit, 1)) return;
    if (B.Buckling_Load_Count > kMaxDriverPoints) {
        Point_Count_Notice("Problem:  The number of pile buckling steps = " + Fmt_I0(B.Buckling_Load_Count) +
                           " and exceeds the maximum of " + Fmt_I0(kMaxDriverPoints));
        B.Buckling_Load_Count = kMaxDriverPoints;
    }
    // All four head values are read whatever the condition; the stiffness is checked where the
    // condition uses it.
    if (!Read_Real(B.Buckling_Head_Shear, Value_Unit::Force) ||
        !Read_Real(B.Buckling_Head_Moment, Value_Unit::Moment) ||
        !Read_Real(B.Buckling_Head_Slope, Value_Unit::Radians) ||
        !Read_Real(B.Buckling_Head_Rot_Stiffness, Value_Unit::Rotational_Stiffness)) {
        return;
    }
    if (B.Buckling_Fixity == kBucklingRotationalRestraint &&
        !Check_Field(Field_Kind::Rotational_Stiffness, B.Buckling_Head_Rot_Stiffness,
                     " of the buckling pile-head condition")) {
        return;
    }
    if (!Read_Real(B.Buckling_Max_Compression, Value_Unit::Force)) return;
    Check_Field(Field_Kind::Buckling_Max_Compression, B.Buckling_Max_Compression);
}
