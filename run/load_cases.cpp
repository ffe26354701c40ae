// The load-case loop: every case one solution step, its error blocks, and what follows a converged
// case.
#include "run/load_cases.h"

#include <string>

#include "base/errors.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/runtime_errors.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "pile/solver.h"
#include "report/results_report.h"
#include "run/length_study.h"
#include "run/solution_step.h"
#include "soil/py_output.h"

namespace {

// Ends the run with an internal error when the case rows cannot hold the case count.
bool Case_Count_Fits(int count) {
    const int capacity = Run_Options.ib_UseLRFD ? kMaxLRFDCombinations : kMaxCaseRows;
    if (count <= capacity) return true;
    Write_Block(To_Message_Then_Report, {"", "", "**** Runtime Error No. 999 ****", "",
                                         "Problem:  The number of load cases (" + Fmt_I0(count) + ") exceeds the " +
                                             Fmt_I0(capacity) + " that the load-case tables hold.",
                                         "Solution: Reduce the number of load cases.", ""});
    Set_Error_Code("RUN00999", 999);
    return false;
}

// p-y printing of the first case: the switch as the input echo left it (a kept depth turned it on).
int Print_PY_Switch_Of_Run() { return Run_Options.ib_PrintPYCurves && PY_Output_Depths.PY_Output_Count > 0 ? 1 : 0; }

// Case c as the error blocks name it: a load case, or under LRFD a combination with its name.
std::string Case_Name(int c) {
    if (!Run_Options.ib_UseLRFD) return "load case " + Fmt_I0(c);
    std::string name = "LRFD load combination " + Fmt_I0(c);
    if (c >= 1 && c <= kMaxLRFDCombinations) {
        const std::string_view given = Trimmed(LRFD_Combinations.LRFD_Combination_Name[c]);
        if (!given.empty()) name += " (" + std::string(given) + ")";
    }
    return name;
}

// Case c as a solution step on the run's pile.
Step_Data Step_Of_Case(int c, double pile_length) {
    Step_Data d = Step_Of_Row(c, pile_length, Soil_Movement_Profile_Of_Case(c), c);
    if (Run_Options.ib_UseLRFD) {
        d.head_type = Code_Of(Load_Type::Shear_Moment);
        d.head_load_1 = LRFD_Combinations.Factored_Horizontal_Force[c];
        d.head_load_2 = LRFD_Combinations.Factored_Moment[c];
        d.axial_thrust = LRFD_Combinations.Factored_Vertical_Force[c];
    }
    d.line = "Computing lateral response of pile for load number " + Fmt_I0(c);
    return d;
}

// The load cases share one mesh: its layers without a node are told with the first case, and from
// case 2 on the starting curves take the depth-only values the cases before kept.
Step_Options Case_Options(int c) {
    Step_Options o = kLoadCaseOptions;
    o.warn_of_layers_without_nodes = c == 1;
    o.reuse_depth_values = c > 1;
    return o;
}

// What follows a converged case; false when the run must end. The p-y output (or its Line 6
// placeholder) goes with the first case that is reported: when case 1 is a deflection case that
// failed to converge, the next case carries it, so the plot file always holds Line 6.
bool After_Convergence(int c, int passes, int print_switch, bool& py_output_pending) {
    Out_Line(Message_File, "");
    Out_Line(Message_File, "The convergence criteria have been met for load case " + Fmt_I0(c));
    if (py_output_pending) {
        py_output_pending = false;
        if (print_switch == 0) {
            Plot_PY_Count(0);
        } else {
            Report_PY_Curves_At_Depths();
            if (Error_Word > 0) return false;
        }
    }
    Run_State.ib_Stiffness_Step = false;
    Run_State.ib_Pushover_Step = false;
    if (c >= 1 && c <= kMaxLoadCases)
        for (int s = 1; s <= kMaxSections; ++s) Load_Case_Results.LC_Section_Max_Moment[c][s] = 0.0;
    int case_number = c, pass_count = passes;
    Write_Load_Case_Results(case_number, pass_count);

    const bool study = !Run_Options.ib_UseLRFD && c <= kMaxLoadCases && Load_Case_Table.ib_Top_Y_vs_Length[c];
    if (study) {
        Out_Line(Message_File, "");
        Out_Line(Message_File, "Computing top deflection vs. pile embedment length for load case " + Fmt_I0(c) + ".");
        Compute_Deflection_Vs_Pile_Length(c);
        if (Error_Word > 0) return false;
    } else {
        Plot_Length_Study_Placeholder(c, Run_Options.ib_UseLRFD);
    }
    Out_Line(Message_File, "");
    Out_Line(Message_File, "Completed Analysis for Load Case " + Fmt_I0(c));
    Out_Line(Message_File, "");
    return true;
}

}  // namespace

void Run_Load_Case_Loop() {
    const double pile_length = Pile_Section_Table.Total_Pile_Length;
    const int print_switch = Print_PY_Switch_Of_Run();
    const int cases = Run_State.Load_Case_Count;
    if (!Case_Count_Fits(cases)) return;
    Clear_Solver_Work();
    bool py_output_pending = true;

    for (int c = 1; c <= cases; ++c) {
        Run_State.Current_Load_Case = c;
        Run_State.Distributed_Load_Profile = Run_Options.ib_DistLoad_All ? c : 0;
        int passes = 0;
        switch (Solve_Step(Step_Of_Case(c, pile_length), Case_Options(c), passes)) {
            case Step_End::Converged:
                if (!After_Convergence(c, passes, print_switch, py_output_pending)) return;
                break;
            case Step_End::Beyond_Critical:
                Thrust_Beyond_Critical_Error(Case_Name(c), Case_Name(c));
                return;
            case Step_End::Not_A_Number:
                Deflection_Not_A_Number_Error(passes);
                return;
            case Step_End::Excessive_Deflection:
            case Step_End::Settled_Past_Limit:
                Excessive_Deflection_Error(Case_Name(c), passes);
                return;
            case Step_End::Limit_Reached:
                Write_Non_Convergence_Heading(c, passes);
                Convergence_Failure_Error();
                // A deflection-controlled case that does not converge leaves the later cases to run;
                // the run still ends with its code.
                if (Pile_Solution_State.Head_Loading_Type != Code_Of(Load_Type::Deflection_Moment)) return;
                Hold_Type4_Error();
                break;
            case Step_End::Run_Error:
                return;
        }
        // The case's lines reach the file as it ends, so that the run's progress can be followed.
        Out_Hand_Over(Message_File);
    }
}
