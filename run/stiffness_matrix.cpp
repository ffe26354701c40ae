// The pile-head stiffness matrix: the pile solved for a series of head displacements without
// rotation and head rotations without displacement; the report writer turns the responses into
// K22, K32, K23 and K33 at the last step.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "report/results_report.h"
#include "run/optional_analyses.h"
#include "run/solution_step.h"

namespace {

constexpr int kShearAndSlope = Code_Of(Load_Type::Shear_Slope);              // sideways steps (method 0)
constexpr int kDeflectionAndMoment = Code_Of(Load_Type::Deflection_Moment);  // rotation steps (method 0)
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

// Rows 1..K (sideways, no rotation) and K + 1..2K (rotation, no sideways movement).
void Write_Step_Rows(int count) {
    const Stiffness_Control_Block& K = Stiffness_Control;
    const bool si = SI_Run();
    double shear, moment, thrust;
    if (Run_Options.ib_UseLRFD) {
        shear = LRFD_Combinations.Factored_Horizontal_Force[kFirstCombination];
        moment = LRFD_Combinations.Factored_Moment[kFirstCombination];
        thrust = LRFD_Combinations.Factored_Vertical_Force[kFirstCombination];
    } else {
        shear = Load_Case_Table.Load_1[1];
        moment = Load_Case_Table.Load_2[1];
        thrust = Load_Case_Table.Case_Axial_Thrust[1];
    }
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
            for (int k = 1; k <= count; ++k) {
                Set_Row(k, kDeflectionAndSlope, side[k], 0.0, thrust);
                Set_Row(count + k, kDeflectionAndSlope, 0.0, turn[k], thrust);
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

void Excess_Deflection_Stop(int step, int passes) {
    Computational_Error_Block(step, passes);
    Out_Text(Report_File, "Shear Force = ");
    Out_F(Report_File, Load_Case_Table.Load_1[step], 15, 2);
    Out_End_Line(Report_File);
    Out_Text(Report_File, "Moment      = ");
    Out_F(Report_File, Load_Case_Table.Load_2[step], 15, 2);
    Out_End_Line(Report_File);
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

// Solves step s; false when the analysis stops (an error, or a step it cannot solve).
bool Solve_Stiffness_Step(int s) {
    Step_Data step = Step_Of_Row(s, Pile_Section_Table.Total_Pile_Length, Soil_Movement_Profile_Of_Case(kBaseLoadCase),
                                 kFirstCombination);
    step.line = "Computing pile response for pile-head stiffness case " + Fmt_I0(s);
    int passes = 0;
    switch (Solve_Step(step, kAnalysisStepOptions, passes)) {
        case Step_End::Converged:
            Run_State.ib_Stiffness_Step = true;
            Write_Load_Case_Results(s, passes);
            return true;
        case Step_End::Not_A_Number:
            Not_A_Number_Error(passes);
            return false;
        case Step_End::Excessive_Deflection:
            Excess_Deflection_Stop(s, passes);
            return false;
        case Step_End::Limit_Reached:
            Iterations_Limit_Stop(s, passes);
            return false;
        case Step_End::Run_Error:
            break;
    }
    return false;
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
    if (!Run_Options.ib_ComputeKmatrix) return;
    int count = Stiffness_Control.Kmatrix_Points;
    if (count > kMaxDriverPoints) count = kMaxDriverPoints;
    if (count < 0) count = 0;
    Write_Step_Rows(count);

    const int kept_cases = Load_Case_Table.Number_Of_Load_Cases;
    Load_Case_Table.Number_Of_Load_Cases = 2 * count;
    Run_Options.ib_PrintPYCurves = false;
    Run_Options.ib_PrintSummaryOnly = true;
    for (int s = 1; s <= 2 * count; ++s)
        if (!Solve_Stiffness_Step(s)) break;
    Load_Case_Table.Number_Of_Load_Cases = kept_cases;
}
