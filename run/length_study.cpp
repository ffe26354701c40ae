// The top-deflection-versus-pile-length study of one load case.
#include "run/length_study.h"

#include <cmath>

#include "base/report_io.h"
#include "base/runtime_errors.h"
#include "model/blocks.h"
#include "pile/node_response.h"
#include "report/length_study_report.h"
#include "run/solution_step.h"

namespace {

constexpr int kStudyLengths = kMaxLengthStudyPoints;  // 20 lengths: L0, 0.95 L0, ... 0.05 L0
constexpr double kLengthStep = 0.05;                  // each length 5 % of L0 shorter
constexpr double kSameLength = 1e-9;                  // lengths this close (x L0) are the same

// The point of a converged length, kept only when the head stayed within the deflection limit
// and the last change lies strictly inside the tolerance.
void Record_Point(int c) {
    const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    if (!(std::fabs(nd.Node_Y[1]) <= Run_Options.Max_Deflection_Limit &&
          Run_Options.Convergence_Tolerance > std::fabs(st.dYmax)))
        return;
    Length_Study_Points_Block& ls = Length_Study_Points;
    const int p = ++ls.LS_Point_Count[c];
    double max_moment = 0.0, max_shear = 0.0;
    for (int i = 1; i <= st.Node_Count; ++i) {
        Compute_Node_Response(i);
        if (std::fabs(st.Current_Moment) > std::fabs(max_moment)) max_moment = st.Current_Moment;
        if (std::fabs(st.Current_Shear) > std::fabs(max_shear)) max_shear = st.Current_Shear;
    }
    ls.LS_Max_Moment[p] = max_moment;
    ls.LS_Max_Shear[p] = max_shear;
    ls.LS_Length[p] = nd.Node_X[st.Node_Count];
    ls.LS_Top_Deflection[p] = nd.Node_Y[1];
}

// One length of the series; false when the series ends (`run_error` tells whether the run ends).
bool Solve_Length(int c, int b, double length, bool& run_error) {
    Step_Data step = Step_Of_Row(c, length, Soil_Movement_Profile_Of_Case(c), c);
    step.line = "Computing lateral response of pile for load case number " + Fmt_I0(c) + ", trial length " + Fmt_I0(b);
    int passes = 0;
    const Step_End end = Solve_Step(step, kSeriesTrialOptions, passes);
    // A shorter pile buckles under a smaller thrust: past it the run ends, as a load case would.
    if (end == Step_End::Beyond_Critical)
        Thrust_Beyond_Critical_Error("load case " + Fmt_I0(c) + " on the pile shortened to " +
                                     Fmt_F_Trimmed(length, 15, 3) + " " +
                                     std::string(Trimmed(Unit_Labels.Label_Length)) + " (trial length " +
                                     Fmt_I0(b) + ")");
    run_error = end == Step_End::Run_Error || end == Step_End::Beyond_Critical;
    // A length that does not converge or deflects too far ends the series quietly.
    if (end != Step_End::Converged) return false;
    Record_Point(c);
    return true;
}

}  // namespace

void Compute_Deflection_Vs_Pile_Length(int c) {
    if (c < 1 || c > kMaxLoadCases) return;
    const double full_length = Pile_Section_Table.Total_Pile_Length;
    const int kept_cases = Load_Case_Table.Number_Of_Load_Cases;
    const bool kept_print_py = Run_Options.ib_PrintPYCurves;
    const bool kept_summary_only = Run_Options.ib_PrintSummaryOnly;
    Load_Case_Table.Number_Of_Load_Cases = kStudyLengths;
    Run_Options.ib_PrintPYCurves = false;
    Run_Options.ib_PrintSummaryOnly = false;
    Length_Study_Points.LS_Point_Count[c] = 0;

    for (int b = 1; b <= kStudyLengths; ++b) {
        const double length = (1.0 - kLengthStep * (b - 1)) * full_length;
        // The lengths only shrink: once the tip is too close to the ground the series is over.
        // The step's rounding must not drop a length that lies exactly on that limit.
        if (Soil_Layer_Table.Ground_Surface_Depth + kLengthStep * full_length > length + kSameLength * full_length)
            break;
        bool run_error = false;
        if (!Solve_Length(c, b, length, run_error)) {
            if (run_error) return;
            break;
        }
    }
    Write_Length_Study_Report(c);

    Pile_Section_Table.Total_Pile_Length = full_length;
    Pile_Solution_State.Node_Spacing = full_length / Run_Options.i_Number_Pile_Increments;
    Run_Options.ib_PrintPYCurves = kept_print_py;
    Run_Options.ib_PrintSummaryOnly = kept_summary_only;
    Load_Case_Table.Number_Of_Load_Cases = kept_cases;
}
