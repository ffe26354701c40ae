// LOADING, SOIL MOVEMENTS, AXIAL THRUST LOADS and TIP SHEAR sections.
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/sorted_values.h"
#include "base/units.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"

namespace {

constexpr int kUnusedThrustLoadsWarning = -362;
constexpr int kNoLengthStudy = 1;  // the study code of a load case without it; 0 and 2 ask for it
// A curve of fewer points defines no tip shear.
constexpr int kLeastTipShearPoints = 2;

// The units of the two head conditions of each load type, in the order of the load line.
struct Head_Condition_Units {
    Load_Type type;
    Value_Unit first, second;
};
constexpr Head_Condition_Units kHeadConditionUnits[] = {
    {Load_Type::Shear_Moment, Value_Unit::Force, Value_Unit::Moment},
    {Load_Type::Shear_Slope, Value_Unit::Force, Value_Unit::Radians},
    {Load_Type::Shear_Rotational_Stiffness, Value_Unit::Force, Value_Unit::Rotational_Stiffness},
    {Load_Type::Deflection_Moment, Value_Unit::Deflection, Value_Unit::Moment},
    {Load_Type::Deflection_Slope, Value_Unit::Deflection, Value_Unit::Radians},
};

// A type outside the table gives its values no unit; the type itself is refused at its line.
const Head_Condition_Units* Head_Units_Of(int type) {
    for (const Head_Condition_Units& row : kHeadConditionUnits)
        if (Code_Of(row.type) == type) return &row;
    return nullptr;
}
Value_Unit First_Condition_Unit(int type) {
    const Head_Condition_Units* row = Head_Units_Of(type);
    return row != nullptr ? row->first : Value_Unit::None;
}
Value_Unit Second_Condition_Unit(int type) {
    const Head_Condition_Units* row = Head_Units_Of(type);
    return row != nullptr ? row->second : Value_Unit::None;
}

std::string Profile_Name(const char* what, int profile) {
    std::string name = std::string(what) + " profile";
    if (profile > 0) name += " of load case " + std::to_string(profile);
    return name;
}

std::string Profile_Item(const char* what, int profile) { return "points of the " + Profile_Name(what, profile); }

// Reads m point groups (number ignored, depth, value in `unit`) of one profile; the depths keep their
// order rule, each refused at its line.
template <int Points>
bool Read_Profile_Points(int m, double (&depth)[Points], double (&value)[Points], Value_Unit unit,
                         const std::string& profile) {
    for (int k = 1; k <= m; ++k) {
        int number = 0;
        if (!Read_Group({number, {depth[k], Value_Unit::Length}, {value[k], unit}})) return false;
        if (!Check_Field_Order(Field_Kind::Profile_Depth, depth, k, " of the " + profile, Group_Value_Line(1)))
            return false;
    }
    return true;
}

}  // namespace

void Read_Pile_Head_Loading() {
    Load_Case_Table_Block& L = Load_Case_Table;
    Distributed_Load_Table_Block& D = Distributed_Load_Table;
    Out_Line(Message_File, "Reading pile head loading data");
    L.ib_Thrust_Loads_Replaced = true;
    if (!Read_Int(L.Number_Of_Load_Cases)) return;
    L.Loading_Line = Input_Line_Number();
    if (!Check_Count("load cases", L.Number_Of_Load_Cases, kMaxLoadCases)) return;
    const int n = L.Number_Of_Load_Cases;
    for (int i = 1; i <= n; ++i) {
        int number = 0;
        int study = 0;
        if (!Read_Group({number,
                         L.Load_Type[i],
                         {L.Load_1[i], L.Load_Type[i], First_Condition_Unit},
                         {L.Load_2[i], L.Load_Type[i], Second_Condition_Unit},
                         {L.Case_Axial_Thrust[i], Value_Unit::Force},
                         study}))
            return;
        const std::string of_case = " of load case " + std::to_string(i);
        if (!Check_Field(Field_Kind::Load_Type, L.Load_Type[i], of_case, Group_Value_Line(1))) return;
        if (L.Load_Type[i] == Code_Of(Load_Type::Shear_Rotational_Stiffness) &&
            !Check_Field(Field_Kind::Rotational_Stiffness, L.Load_2[i], of_case, Group_Value_Line(3)))
            return;
        if (!Check_Field(Field_Kind::Length_Study_Code, study, of_case, Group_Value_Line(5))) return;
        L.ib_Top_Y_vs_Length[i] = study != kNoLengthStudy;
    }
    if (Run_Options.ib_DistLoad_One) {
        if (!Read_Int(D.Dist_Load_Count[0])) return;
        const int m = D.Dist_Load_Count[0];
        if (m > kMaxDistLoadPoints) {
            Capacity_Error(Profile_Item("distributed-load", 0), m, kMaxDistLoadPoints);
            return;
        }
        if (m < 1) {
            // No profile: every profile is cleared, not only profile 0.
            for (int p = 0; p <= kMaxLoadProfiles; ++p) {
                for (int k = 0; k <= kMaxDistLoadPoints; ++k) {
                    D.Dist_Load_Depth[p][k] = 0.0;
                    D.Dist_Load_Value[p][k] = 0.0;
                }
            }
        } else if (!Read_Profile_Points(m, D.Dist_Load_Depth[0], D.Dist_Load_Value[0], Value_Unit::Line_Load,
                                        Profile_Name("distributed-load", 0))) {
            return;
        }
        if (US_Run()) {
            for (int k = 1; k <= m; ++k) D.Dist_Load_Depth[0][k] *= kInchesPerFoot;
        }
    }
    if (Run_Options.ib_DistLoad_All) {
        for (int i = 1; i <= n; ++i) {
            if (!Read_Int(D.Dist_Load_Count[i])) return;
            const int m = D.Dist_Load_Count[i];
            if (m > kMaxDistLoadPoints) {
                Capacity_Error(Profile_Item("distributed-load", i), m, kMaxDistLoadPoints);
                return;
            }
            if (m > 0) {
                if (!Read_Profile_Points(m, D.Dist_Load_Depth[i], D.Dist_Load_Value[i], Value_Unit::Line_Load,
                                         Profile_Name("distributed-load", i)))
                    return;
                if (US_Run()) {
                    for (int k = 1; k <= m; ++k) D.Dist_Load_Depth[i][k] *= kInchesPerFoot;
                }
            } else {
                for (int k = 1; k <= 2; ++k) {
                    D.Dist_Load_Depth[i][k] = 0.0;
                    D.Dist_Load_Value[i][k] = 0.0;
                }
            }
        }
    }
}

namespace {

// Reads one soil-movement profile; false after an error (53 covers both a short and an oversized count).
bool Read_Movement_Profile(int p) {
    Soil_Movement_Profile_Block& S = Soil_Movement_Profile;
    if (!Read_Int(S.Soil_Movement_Count[p])) return false;
    const int m = S.Soil_Movement_Count[p];
    if (m < 2 || m > kMaxSoilMovementPoints) {
        std::string count = "Number of lines specified for soil movement data = " + Fmt_I0(m);
        Write_Block(
            To_Message_Then_Report,
            {"**** Input Data Error No. 53 ****", "", count,
             "The number of lines of soil movement data cannot be less than 2 or exceed 100.", Line_Detail(), ""});
        Set_Error_Code("INP00053", 153);
        return false;
    }
    if (!Read_Profile_Points(m, S.Soil_Movement_Depth[p], S.Soil_Movement_Value[p], Value_Unit::Soil_Movement,
                             Profile_Name("soil-movement", p)))
        return false;
    if (SI_Run()) {
        for (int k = 1; k <= m; ++k) S.Soil_Movement_Value[p][k] /= kMillimetresPerMetre;
    }
    return true;
}

// "UseSoilMovement ALL" reads one profile per load case of "LOADING". Without a case read before
// the profiles (or, under LRFD, without "LOADING" at all) it would read none, and the movement the
// option asks for would act on no case: input error 92. `where` names the section's line.
bool Movement_Profiles_Have_Cases(const std::string& where) {
    const Run_Options_Block& O = Run_Options;
    if (!O.ib_SoilMovement_All || Load_Case_Table.Number_Of_Load_Cases >= 1) return true;
    Input_Error(
        92, {"Problem:  \"UseSoilMovement ALL\" (" + Line_Of_File(O.Line_Soil_Movement) + ") gives one",
             "          soil-movement profile per load case of \"LOADING\", and no load case was read",
             "          before " + where + ":", "          no profile would be read, and no soil movement would act.",
             "Solution: Write \"LOADING\" before \"SOIL MOVEMENTS\", or give one profile for every load",
             "          case (every LRFD load combination) with \"UseSoilMovement ONE\"."});
    return false;
}

}  // namespace

void Read_Soil_Movement_Data() {
    if (!Movement_Profiles_Have_Cases("the section \"SOIL MOVEMENTS\" (" + Line_Of_File(Input_Line_Number()) + ")"))
        return;
    if (Run_Options.ib_SoilMovement_One) {
        Out_Line(Message_File, "Reading soil movement data");
        if (!Read_Movement_Profile(0)) return;
    }
    if (Run_Options.ib_SoilMovement_All) {
        Out_Line(Message_File, "Reading multiple soil movement profile data");
        for (int i = 1; i <= Load_Case_Table.Number_Of_Load_Cases; ++i) {
            if (!Read_Movement_Profile(i)) return;
        }
    }
}

void Read_Axial_Thrust_Loads() {
    Load_Case_Table_Block& L = Load_Case_Table;
    for (int k = 1; k <= kMaxThrusts; ++k) Axial_Thrust_List.Axial_Thrust_Values[k] = 0.0;
    if (!Read_Int(L.Thrust_Load_Count)) return;
    if (!Check_Count("axial thrust loads", L.Thrust_Load_Count, kMaxLoadCases, -2147483647 - 1)) return;
    L.ib_Thrust_Loads_Given = true;
    L.ib_Thrust_Loads_Replaced = false;
    const int n = L.Thrust_Load_Count;
    if (n <= 0) return;
    Out_Line(Message_File, "Reading axial thrust force data for EI-only computations");
    for (int i = 1; i <= n; ++i) {
        int number = 0;
        if (!Read_Group({number, {L.Thrust_Load_Value[i], Value_Unit::Force}})) return;
    }
}

bool Settle_Load_Cases() {
    Load_Case_Table_Block& L = Load_Case_Table;
    const bool full = Run_Options.i_Analysis_Type == Code_Of(Analysis_Type::Full);
    if (L.ib_Thrust_Loads_Given && full) {
        // The section gives the thrusts of a run that computes only the sections; a file keeps it
        // when the analysis type is switched. The report is begun again after the reading: there
        // the warning summary says it.
        Write_Block(To_Message,
                    {"", "**** Warning ****", "",
                     "The section \"AXIAL THRUST LOADS\" was not used: its thrusts serve a run that computes",
                     "only the bending properties of the sections (\"ComputeEIOnly YES\"). In this full",
                     "analysis every load case keeps the axial thrust given for it in \"LOADING\".", ""});
        Add_Warning(kUnusedThrustLoadsWarning);
    } else if (L.ib_Thrust_Loads_Given && !L.ib_Thrust_Loads_Replaced) {
        const int n = L.Thrust_Load_Count;
        if (n > 0) {
            L.Number_Of_Load_Cases = n;
            for (int i = 1; i <= n; ++i) L.Case_Axial_Thrust[i] = L.Thrust_Load_Value[i];
        } else {
            L.Number_Of_Load_Cases = 1;  // the first thrust keeps what it held
        }
        // Only the thrusts move; the other fields of the rows stay.
        Sort_Ascending(L.Case_Axial_Thrust, n);
    }
    // The combinations are the load cases of an LRFD run, checked with the LRFD input.
    if (full && !Run_Options.ib_UseLRFD && L.Number_Of_Load_Cases < 1) {
        const std::string where = L.Loading_Line > 0
                                      ? "(line " + std::to_string(L.Loading_Line) + " of the input data file)."
                                      : "(the input data file has no section \"LOADING\").";
        Input_Error(92, {"Problem:  The number of load cases is " + std::to_string(L.Number_Of_Load_Cases) +
                             ": a full analysis would analyse nothing",
                         "          " + where, "Solution: Give at least one load case in the section \"LOADING\"."});
        return false;
    }
    // A full run with "UseSoilMovement ALL" and no SOIL MOVEMENTS was refused for the missing
    // section; one with the section had its load cases checked there.
    return true;
}

void Read_Tip_Shear() {
    Tip_Shear_Curve_Block& T = Tip_Shear_Curve;
    if (!Read_Int(T.Tip_Shear_Count)) return;
    // The section is read whatever the option says; with the option on, a curve without points
    // would add no shear while the echo names the option.
    const int lowest = Run_Options.ib_UseTipShear ? kLeastTipShearPoints : 0;
    if (!Check_Count("tip shear points", T.Tip_Shear_Count, kMaxTipShearPoints, lowest)) return;
    if (T.Tip_Shear_Count <= 0) return;
    Out_Line(Message_File, "Reading tip shear data");
    for (int k = 1; k <= T.Tip_Shear_Count; ++k) {
        int number = 0;
        if (!Read_Group(
                {number, {T.Tip_Displacement[k], Value_Unit::Deflection}, {T.Tip_Shear_Force[k], Value_Unit::Force}}))
            return;
        T.Tip_Shear_Line[k] = Group_Value_Line(1);
    }
}
