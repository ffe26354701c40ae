// The pile-head stiffness matrix: the pile solved for a series of head displacements without
// rotation and head rotations without displacement; the report writer turns the responses into
// K22, K32, K23 and K33 at the last step. Where load case 1 also loads the pile along its length
// (a distributed load, a soil movement), the responses are measured from the state that load gives
// without head loads, so that the terms are those of the head alone.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/runtime_errors.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "pile/node_response.h"
#include "report/results_report.h"
#include "run/optional_analyses.h"
#include "run/solution_step.h"

namespace {

constexpr int kShearAndSlope = Code_Of(Load_Type::Shear_Slope);              // sideways steps (method 0), reference
constexpr int kDeflectionAndMoment = Code_Of(Load_Type::Deflection_Moment);  // rotation steps (method 0), reference
constexpr int kDeflectionAndSlope = Code_Of(Load_Type::Deflection_Slope);    // methods 1 and 2
constexpr double kNegligibleLoad = 1e-7;
constexpr double kDefaultShearUS = 10.0;           // lb, when load case 1 has no shear
constexpr double kDefaultShearSI = 0.0444822;      // kN, the same 10 lb
constexpr double kDefaultMomentUS = 1.0;           // in-lb, when load case 1 has no moment
constexpr double kDefaultMomentSI = 0.0001129848;  // kN-m, the same 1 in-lb
constexpr int kStiffnessExcessWarning = 358;
constexpr int kBaseLoadCase = 1;  // the steps are built on load case 1: its loads, thrust and soil movements
constexpr int kFirstCombination = kBaseLoadCase;  // under LRFD the first combination stands for load case 1

enum Kmatrix_Method { Loads_Of_Case_1 = 0, Displacements_Of_Case_1 = 1, Given_Maxima = 2 };
enum Step_Distribution { Logarithmic = 0, Arithmetic = 1 };

// The K values rising from vmax / K to vmax; false for an unknown distribution code.
bool Step_Values(double vmax, int count, int distribution, double (&v)[kMaxDriverPoints + 1]) {
    if (count < 1) return true;
    if (distribution != Logarithmic && distribution != Arithmetic) return false;
    v[1] = vmax / count;
    for (int k = 2; k <= count; ++k) {
        if (distribution == Logarithmic)
            v[k] = v[1] + (vmax - v[1]) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(count));
        else
            v[k] = v[k - 1] + vmax / count;
    }
    return true;
}

void Set_Row(int row, int type, double load_1, double load_2, double thrust) {
    Load_Case_Table.Load_Type[row] = type;
    Load_Case_Table.Load_1[row] = load_1;
    Load_Case_Table.Load_2[row] = load_2;
    Load_Case_Table.Case_Axial_Thrust[row] = thrust;
}

// The pile-head loads and thrust of load case 1 (under LRFD, of the first combination).
struct Base_Loads {
    double shear, moment, thrust;
};
Base_Loads Case_1_Head_Loads() {
    if (Run_Options.ib_UseLRFD)
        return {LRFD_Combinations.Factored_Horizontal_Force[kFirstCombination],
                LRFD_Combinations.Factored_Moment[kFirstCombination],
                LRFD_Combinations.Factored_Vertical_Force[kFirstCombination]};
    return {Load_Case_Table.Load_1[kBaseLoadCase], Load_Case_Table.Load_2[kBaseLoadCase],
            Load_Case_Table.Case_Axial_Thrust[kBaseLoadCase]};
}

// Rows 1..K (sideways, no rotation) and K + 1..2K (rotation, no sideways movement). Imposed
// displacements are measured from the reference states, as the terms are.
void Write_Step_Rows(int count, const Base_Loads& base) {
    const Stiffness_Control_Block& K = Stiffness_Control;
    const Stiffness_Reference_Block& ref = Stiffness_Reference;
    const bool si = SI_Run();
    double shear = base.shear, moment = base.moment;
    const double thrust = base.thrust;
    double side[kMaxDriverPoints + 1] = {};
    double turn[kMaxDriverPoints + 1] = {};
    switch (K.Kmatrix_Method) {
        case Loads_Of_Case_1:
            if (std::fabs(shear) < kNegligibleLoad) shear = si ? kDefaultShearSI : kDefaultShearUS;
            if (std::fabs(moment) < kNegligibleLoad) moment = si ? kDefaultMomentSI : kDefaultMomentUS;
            if (!Step_Values(shear, count, K.Kmatrix_Distribution, side)) return;
            Step_Values(moment, count, K.Kmatrix_Distribution, turn);
            for (int k = 1; k <= count; ++k) {
                Set_Row(k, kShearAndSlope, side[k], 0.0, thrust);
                Set_Row(count + k, kDeflectionAndMoment, 0.0, turn[k], thrust);
            }
            return;
        case Displacements_Of_Case_1:
        case Given_Maxima: {
            const bool given = K.Kmatrix_Method == Given_Maxima;
            const double y_max = given ? K.Kmatrix_Max_Displacement : Load_Case_Results.LC_Head_Deflection[1];
            const double rotation_max = given ? K.Kmatrix_Max_Rotation : Load_Case_Results.LC_Head_Rotation[1];
            if (!Step_Values(y_max, count, K.Kmatrix_Distribution, side)) return;
            Step_Values(rotation_max, count, K.Kmatrix_Distribution, turn);
            const double y0 = ref.Ref_Head_Deflection[kSidewaysReference];
            const double theta0 = ref.Ref_Head_Rotation[kRotationReference];
            for (int k = 1; k <= count; ++k) {
                Set_Row(k, kDeflectionAndSlope, y0 + side[k], 0.0, thrust);
                Set_Row(count + k, kDeflectionAndSlope, 0.0, theta0 + turn[k], thrust);
            }
            return;
        }
        default:
            return;
    }
}

// The block of a step that could not be solved (report only).
void Computational_Error_Block(int step, int passes) {
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("A computational error occurred when computing the pile-head stiffness matrix");
    Write_Blank_Line();
    Write_Text_Line("Loading step = " + Fmt_I0(step));
    Write_Text_Line("Iteration Count = " + Fmt_I0(passes));
    Write_Blank_Line();
}

void Excess_Deflection_Stop(int step, int passes, double load_1, double load_2) {
    Computational_Error_Block(step, passes);
    Out_Text(Report_File, "Shear Force = ");
    Out_F(Report_File, load_1, 15, 2);
    Out_End_Line(Report_File);
    Out_Text(Report_File, "Moment      = ");
    Out_F(Report_File, load_2, 15, 2);
    Out_End_Line(Report_File);
    Write_Blank_Line();
    // The block alone would not say why the step failed.
    Write_Text_Line("The pile-head deflection of this step, " +
                    Fmt_Real_Adaptive_Trimmed(Pile_Node_Arrays.Node_Y[1], 14) + " " +
                    std::string(Trimmed(Unit_Labels.Label_Length)) + ", passed the excess deflection limit.");
    Write_Blank_Line();
    // No matrix follows: the run must not read as a complete stiffness analysis.
    Add_Warning(-kStiffnessExcessWarning);
}

void Iterations_Limit_Stop(int step, int passes) {
    Computational_Error_Block(step, passes);
    Write_Text_Line(
        "The analysis has reached the iterations limit. Please increase the maximum "
        "iterations allowed and repeat the analysis.");
    Set_Error_Code("RUN00045", 245);
}

void Not_A_Number_Error(int pass) {
    Write_Text_Line("**** Runtime Error No. 28 has occured when computing pile-head stiffness matrix ****");
    Write_Blank_Line();
    Write_Text_Line("Either top deflection or maximum change in deflection is not a number ");
    Write_Text_Line("after iteration " + Fmt_I0(pass) + " in the pile-head stiffness computation.");
    Error_Word = 228;
}

// Solves one step of the analysis, numbered `s` in its blocks (0 for a reference state); false when
// the analysis stops (an error, or a step it cannot solve).
bool Solve_Stiffness_Step(const Step_Data& step, int s, int& passes) {
    switch (Solve_Step(step, kAnalysisStepOptions, passes)) {
        case Step_End::Converged:
            return true;
        case Step_End::Beyond_Critical:
            Thrust_Beyond_Critical_Error(s > 0 ? "pile-head stiffness step " + Fmt_I0(s)
                                               : std::string("the reference state of the pile-head stiffness"),
                                         "the pile-head stiffness matrix (ComputeKmatrix NO)");
            return false;
        case Step_End::Not_A_Number:
            Not_A_Number_Error(passes);
            return false;
        case Step_End::Excessive_Deflection:
        case Step_End::Settled_Past_Limit:
            Excess_Deflection_Stop(s, passes, step.head_load_1, step.head_load_2);
            return false;
        case Step_End::Limit_Reached:
            Iterations_Limit_Stop(s, passes);
            return false;
        case Step_End::Run_Error:
            break;
    }
    return false;
}

// A step on load case 1's pile: its distributed load (the current profile; under LRFD the first
// combination's) and its soil movement.
Step_Data Case_1_Step(int type, double load_1, double load_2, double thrust) {
    Step_Data step{};
    step.pile_length = Pile_Section_Table.Total_Pile_Length;
    step.soil_movement_profile = Soil_Movement_Profile_Of_Case(kBaseLoadCase);
    step.lrfd_combination = kFirstCombination;
    step.head_type = type;
    step.head_load_1 = load_1;
    step.head_load_2 = load_2;
    step.axial_thrust = thrust;
    return step;
}

// Whether load case 1 loads the pile besides its head: a distributed load or a soil movement.
bool Case_1_Loads_The_Pile() {
    const int m = Soil_Movement_Profile_Of_Case(kBaseLoadCase);
    if (m >= kCommonMovementProfile && m <= kMaxLoadProfiles && Soil_Movement_Profile.Soil_Movement_Count[m] > 1)
        return true;
    if (!Run_Options.ib_UseLRFD) {
        const int p = Run_State.Distributed_Load_Profile;
        return p >= 0 && p <= kMaxLoadProfiles && Distributed_Load_Table.Dist_Load_Count[p] > 0;
    }
    const int groups =
        LRFD_Loading_Groups.LRFD_Group_Count < kMaxLRFDGroups ? LRFD_Loading_Groups.LRFD_Group_Count : kMaxLRFDGroups;
    for (int g = 1; g <= groups; ++g) {
        const int type = LRFD_Loading_Groups.LRFD_Load_Type[g];
        if (LRFD_Loading_Groups.LRFD_Dist_Count[g] > 0 && type >= 1 && type <= kLRFDLoadTypes &&
            LRFD_Combinations.LRFD_Load_Factor[type][kFirstCombination] != 0.0)
            return true;
    }
    return false;
}

// The head values of the converged state into reference slot `slot`.
void Keep_Reference(int slot) {
    Stiffness_Reference_Block& ref = Stiffness_Reference;
    Compute_Node_Response(1);
    ref.Ref_Head_Deflection[slot] = Pile_Node_Arrays.Node_Y[1];
    ref.Ref_Head_Rotation[slot] = Pile_Solution_State.Current_Slope;
    ref.Ref_Head_Moment[slot] = Pile_Solution_State.Current_Moment;
    ref.Ref_Head_Shear[slot] = Pile_Solution_State.Current_Shear;
}

// The state each half of the series is measured from: load case 1 without head loads, the head held
// against rotation (zero shear and slope) and against deflection (zero deflection and moment). A
// linear pile then gives the same terms with or without the distributed load and soil movement.
// Steps that impose a deflection and a slope (methods 1 and 2) take their head shear from a
// one-sided moment gradient: their reference is the same state solved again as such a step, held
// where it stood, so that both sides of each difference are computed alike. False when the analysis
// stops.
bool Solve_Reference_States(double thrust, bool displacement_steps) {
    struct Reference {
        int slot, type;
        const char* condition;
    };
    const Reference references[] = {{kSidewaysReference, kShearAndSlope, "zero head shear and slope"},
                                    {kRotationReference, kDeflectionAndMoment, "zero head deflection and moment"}};
    const std::string line = "Computing pile response for pile-head stiffness reference, ";
    const Stiffness_Reference_Block& ref = Stiffness_Reference;
    for (const Reference& r : references) {
        Step_Data step = Case_1_Step(r.type, 0.0, 0.0, thrust);
        step.line = line + r.condition;
        int passes = 0;
        if (!Solve_Stiffness_Step(step, 0, passes)) return false;
        Keep_Reference(r.slot);
        if (!displacement_steps) continue;
        const bool sideways = r.slot == kSidewaysReference;
        Step_Data held = Case_1_Step(kDeflectionAndSlope, sideways ? ref.Ref_Head_Deflection[r.slot] : 0.0,
                                     sideways ? 0.0 : ref.Ref_Head_Rotation[r.slot], thrust);
        held.line = line + r.condition + ", held there";
        if (!Solve_Stiffness_Step(held, 0, passes)) return false;
        Keep_Reference(r.slot);
    }
    Stiffness_Reference.ib_Reference_Solved = true;
    return true;
}

// Runs the series; false when it stops.
bool Solve_Series(int count, const Base_Loads& base) {
    const int method = Stiffness_Control.Kmatrix_Method;
    const bool displacement_steps = method == Displacements_Of_Case_1 || method == Given_Maxima;
    if (Case_1_Loads_The_Pile() && !Solve_Reference_States(base.thrust, displacement_steps)) return false;
    Write_Step_Rows(count, base);
    for (int s = 1; s <= 2 * count; ++s) {
        const Load_Case_Table_Block& lc = Load_Case_Table;
        Step_Data step = Case_1_Step(lc.Load_Type[s], lc.Load_1[s], lc.Load_2[s], lc.Case_Axial_Thrust[s]);
        step.line = "Computing pile response for pile-head stiffness case " + Fmt_I0(s);
        int passes = 0;
        if (!Solve_Stiffness_Step(step, s, passes)) return false;
        Run_State.ib_Stiffness_Step = true;
        Write_Load_Case_Results(s, passes);
    }
    return true;
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
    if (!Run_Options.ib_ComputeKmatrix) return;
    int count = Stiffness_Control.Kmatrix_Points;
    if (count > kMaxDriverPoints) count = kMaxDriverPoints;
    if (count < 0) count = 0;

    const int kept_cases = Load_Case_Table.Number_Of_Load_Cases;
    const int kept_profile = Run_State.Distributed_Load_Profile;
    // The steps carry load case 1's distributed load, whichever case the loop solved last.
    Run_State.Distributed_Load_Profile = Run_Options.ib_DistLoad_All ? kBaseLoadCase : 0;
    Load_Case_Table.Number_Of_Load_Cases = 2 * count;
    Run_Options.ib_PrintPYCurves = false;
    Run_Options.ib_PrintSummaryOnly = true;
    Solve_Series(count, Case_1_Head_Loads());
    Load_Case_Table.Number_Of_Load_Cases = kept_cases;
    Run_State.Distributed_Load_Profile = kept_profile;
}
