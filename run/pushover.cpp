// The push-over analysis: the pile head pushed through a series of deflections, free to rotate,
// held against rotation, or both, under one axial thrust.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/runtime_errors.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "pile/node_response.h"
#include "report/pushover_report.h"
#include "run/optional_analyses.h"
#include "run/solution_step.h"

namespace {

constexpr int kFreeHead = Code_Of(Load_Type::Deflection_Moment);  // zero head moment
constexpr int kFixedHead = Code_Of(Load_Type::Deflection_Slope);  // zero head slope
constexpr int kAdviceLimitPasses = 999;                           // beyond this many passes the tolerance is the remedy
constexpr double kIterationsAllowed = 1000.0;                     // the largest iterations limit the input allows

enum Pushover_Fixity { Free_Head = 0, Fixed_Head = 1, Both_Heads = 2 };
enum Pushover_Method { Logarithmic = 0, Arithmetic = 1, User_List = 2 };

// Rows 1..t (and t + 1..2t with both heads); returns the number of steps.
int Write_Step_Rows(int t) {
    const Pushover_Control_Block& P = Pushover_Control;
    Load_Case_Table_Block& lc = Load_Case_Table;
    const int first_type = P.Pushover_Fixity == Fixed_Head ? kFixedHead : kFreeHead;
    if (P.Pushover_Fixity >= Free_Head && P.Pushover_Fixity <= Both_Heads) {
        for (int k = 1; k <= t; ++k) {
            lc.Load_Type[k] = first_type;
            lc.Load_2[k] = 0.0;
        }
    }
    const double d1 = P.Pushover_Min_Deflection;
    const double d_max = P.Pushover_Max_Deflection;
    for (int k = 1; k <= t; ++k) {
        switch (P.Pushover_Method) {
            case Logarithmic:
                lc.Load_1[k] =
                    k == 1 ? d1
                           : d1 + (d_max - d1) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(t));
                break;
            case Arithmetic:
                lc.Load_1[k] = k == 1 ? d1 : d1 + (k - 1) * (d_max - d1) / (t - 1);
                break;
            case User_List:
                lc.Load_1[k] = P.Pushover_Deflections[k];
                break;
            default:
                break;
        }
    }
    if (P.Pushover_Fixity != Both_Heads) return t;
    for (int k = 1; k <= t; ++k) {
        lc.Load_Type[t + k] = kFixedHead;
        lc.Load_1[t + k] = lc.Load_1[k];
        lc.Load_2[t + k] = 0.0;
    }
    return 2 * t;
}

// A text, a length in ES12.4 and its unit, as one report line.
void Length_Line(const std::string& text, double value) {
    Out_Text(Report_File, text);
    Out_ES(Report_File, value, 12, 4);
    Out_Text(Report_File, " ");
    Out_Text(Report_File, Trimmed(Unit_Labels.Label_Length));
    Out_End_Line(Report_File);
}

// Runtime error 48, code 248 (report only): step `step` did not converge. `pass` is the pass count
// that decides the advice. The advice follows why: a deflection beyond the excess-deflection limit
// asks for a larger limit; an iteration still settling, for more iterations; one whose changes are
// already below the recommended tolerance, for a larger tolerance; and one that no longer settles
// has found the capacity of the pile, which the block says, naming the step and its deflection
// (more iterations or a larger tolerance would not help there). The title names the error by its
// number, as every other block and the closing line do.
void Step_Failed_Error(Step_End end, int pass, int step) {
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("**** Runtime Error No. 48 ****");
    Write_Blank_Line();
    const double estimate = Estimated_Passes_To_Converge();
    const bool settling = std::isfinite(estimate) && estimate <= kIterationsAllowed;
    if (end == Step_End::Excessive_Deflection) {
        Write_Text_Line("The pile-head deflection of this step is at or beyond the excess deflection limit.");
        Length_Line("Pile-head deflection of the step = ", Load_Case_Table.Load_1[step]);
        Length_Line("Excess deflection limit          = ", Run_Options.Max_Deflection_Limit);
        Write_Text_Line("Please raise the limit in the Program Options and Settings above the largest");
        Write_Text_Line("pushover deflection and repeat the analysis.");
    } else if (pass <= kAdviceLimitPasses && settling) {
        Write_Text_Line("The limit on iterations has been reached in computing pile pushover analysis. ");
        Write_Text_Line("Please increase the maximum number of iterations to 1000 in the Program Options ");
        Write_Text_Line("and Settings and repeat the analysis.");
    } else if (Pile_Solution_State.dYmax < Recommended_Tolerance_Limit()) {
        Write_Text_Line(pass > kAdviceLimitPasses
                            ? "The limit of 1000 iterations has been reached. Please increase the convergence"
                            : "The limit on iterations has been reached. Please increase the convergence");
        Write_Text_Line("tolerance in the Program Options and Settings and repeat the analysis.");
    } else {
        Write_Text_Line("The analysis of convergence performance found that neither more iterations nor a");
        Write_Text_Line("larger convergence tolerance can give a solution for this step: the pile reached");
        Write_Text_Line("its structural and/or geotechnical capacity at pushover step " + Fmt_I0(step) + ".");
        Length_Line("Pile-head deflection of the step = ", Load_Case_Table.Load_1[step]);
        if (Pushover_Results.PO_Free_Head_Steps + Pushover_Results.PO_Fixed_Head_Steps > 0)
            Write_Text_Line("The steps before it are reported above.");
    }
    Write_Blank_Line();
    // The table before the block holds the steps that converged: the block names the one that did not.
    Write_Text_Line("The pushover analysis step is " + Fmt_I0(step));
    Write_Blank_Line();
    Error_Word = 248;
}

void Not_A_Number_Error(int pass, int step) {
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("**** Runtime Error No. 28 has occured during pushover analysis ****");
    Write_Blank_Line();
    Write_Text_Line("Either top deflection or maximum change in deflection is not a number after iteration " +
                    Fmt_I0(pass) + " for pushover analysis.");
    Write_Blank_Line();
    Write_Text_Line("The pushover analysis step is " + Fmt_I0(step));
    Error_Word = 228;
}

// Head values and the largest moment and shear of converged step j; ties of the largest value go
// to the deeper node.
void Record_Step(int j) {
    Pushover_Results_Block& r = Pushover_Results;
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const int type = Load_Case_Table.Load_Type[j];
    if (type == kFreeHead) ++r.PO_Free_Head_Steps;
    if (type == kFixedHead) ++r.PO_Fixed_Head_Steps;
    r.PO_Max_Moment[j] = 0.0;
    r.PO_Max_Shear[j] = 0.0;
    for (int i = 1; i <= st.Node_Count; ++i) {
        Compute_Node_Response(i);
        const double x = Pile_Node_Arrays.Node_X[i];
        if (i == 1) {
            r.PO_Head_Deflection[j] = Pile_Node_Arrays.Node_Y[1];
            r.PO_Head_Moment[j] = st.Current_Moment;
            r.PO_Head_Shear[j] = st.Current_Shear;
        }
        const double m = std::fabs(st.Current_Moment);
        const double v = std::fabs(st.Current_Shear);
        if (m >= r.PO_Max_Moment[j]) {
            r.PO_Max_Moment[j] = m;
            r.PO_Max_Moment_Depth[j] = x;
        }
        if (v >= r.PO_Max_Shear[j]) {
            r.PO_Max_Shear[j] = v;
            r.PO_Max_Shear_Depth[j] = x;
        }
    }
}

// The push-over report of the steps that converged.
void Report_Steps() {
    Run_State.ib_Pushover_Step = true;
    Report_Pushover_Results();
}

// Solves step j; false when the analysis stops.
bool Solve_Pushover_Step(int j) {
    Step_Data step = Step_Of_Row(j, Pile_Section_Table.Total_Pile_Length, Movement_Profile_Of_Last_Case(),
                                 Last_Solved_Combination());
    step.axial_thrust = Pushover_Control.Pushover_Axial_Thrust;
    step.line = "Computing pile response for pushover case " + Fmt_I0(j);
    int passes = 0;
    const Step_End end = Solve_Step(step, kAnalysisStepOptions, passes);
    if (end == Step_End::Converged) {
        Record_Step(j);
        return true;
    }
    // The steps that converged before this one are reported all the same, before the analysis's
    // own error block (an error of a solution pass or a criterion has written its block already).
    if (Pushover_Results.PO_Free_Head_Steps + Pushover_Results.PO_Fixed_Head_Steps > 0) Report_Steps();
    switch (end) {
        case Step_End::Beyond_Critical:
            Thrust_Beyond_Critical_Error("pushover step " + Fmt_I0(j), "the push-over analysis (ComputePushover NO)");
            break;
        case Step_End::Not_A_Number:
            Not_A_Number_Error(passes, j);
            break;
        case Step_End::Excessive_Deflection:
        case Step_End::Settled_Past_Limit:
            Step_Failed_Error(Step_End::Excessive_Deflection, passes, j);
            break;
        case Step_End::Limit_Reached:
            Step_Failed_Error(end, passes + 1, j);  // the pass that would have come next
            break;
        case Step_End::Converged:
        case Step_End::Run_Error:
            break;
    }
    return false;
}

}  // namespace

void Pushover_Analysis() {
    if (!Run_Options.ib_ComputePushover) return;
    Run_Options.ib_PrintSummaryOnly = true;
    Run_Options.ib_PrintPYCurves = false;
    int t = Pushover_Control.Pushover_Points;
    if (t > kMaxDriverPoints) t = kMaxDriverPoints;
    if (t < 0) t = 0;
    const int steps = Write_Step_Rows(t);
    Pushover_Results.PO_Free_Head_Steps = 0;
    Pushover_Results.PO_Fixed_Head_Steps = 0;

    const int kept_cases = Load_Case_Table.Number_Of_Load_Cases;
    Load_Case_Table.Number_Of_Load_Cases = steps;
    for (int j = 1; j <= steps; ++j) {
        if (!Solve_Pushover_Step(j)) {
            Load_Case_Table.Number_Of_Load_Cases = kept_cases;
            return;
        }
    }
    Report_Steps();
    Load_Case_Table.Number_Of_Load_Cases = kept_cases;
}
