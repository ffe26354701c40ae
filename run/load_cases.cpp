// The load-case loop: set-up of every case, the iteration to convergence with its tests, trace
// lines and error blocks, and what follows a converged case.
#include "run/load_cases.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/runtime_errors.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "pile/lrfd_combinations.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "pile/solver.h"
#include "report/results_report.h"
#include "run/length_study.h"
#include "soil/py_dispatch.h"
#include "soil/py_output.h"

namespace {

constexpr double kSeedSoilModulus = 50000.0;  // starting Es below the ground (lb/in2; kN/m2)
constexpr double kKipsToPounds = 1000.0;
constexpr int kMinConvergedPass = 5;   // passes 1..5 never converge
constexpr int kMinExcessivePass = 10;  // no excessive-deflection test in passes 1..10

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

// Set-up of the nodes of case c; false when the run must end.
bool Set_Up_Nodes(int c, double pile_length) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    Pile_Section_Table.Total_Pile_Length = pile_length;
    if (!Build_Node_Mesh_For(Run_Options.i_Number_Pile_Increments, pile_length)) return false;
    const int n = st.Node_Count;
    Run_State.Distributed_Load_Profile = Run_Options.ib_DistLoad_All ? c : 0;

    // The mesh already holds the tip at exactly L, so the tip's load and properties are taken there
    // (the tip's distributed load is the mean over its half spacing only when x equals L).
    const double batter = std::cos(Batter_And_Slope.Pile_Batter_Angle);
    for (int i = 1; i <= n; ++i) {
        nd.Node_Z[i] = nd.Node_X[i] * batter;
        if (!Run_Options.ib_UseLRFD)
            nd.Node_W[i] = Distributed_Load_At_Node(nd.Node_X[i], Run_State.Distributed_Load_Profile);
        Get_Section_Properties_At_Node(i, nd.Node_X[i]);
        nd.Node_EI[i] = st.Query_EI;
        nd.Node_EI_Initial[i] = st.Query_EI;
    }
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    if (Run_Options.ib_UseLRFD) Compute_LRFD_Distributed_Loads();

    // Soil movement: only this case's profile, and never an earlier case's movements.
    for (int i = 1; i <= kNodeSlots; ++i) nd.Node_Soil_Movement[i] = 0.0;
    if (Run_Options.ib_SoilMovement_One && Soil_Movement_Profile.Soil_Movement_Count[0] > 1)
        Interpolate_Soil_Movement(n, 0);
    if (Run_Options.ib_SoilMovement_All && c <= kMaxLoadProfiles && Soil_Movement_Profile.Soil_Movement_Count[c] > 1)
        Interpolate_Soil_Movement(n, c);

    Out_Line(Message_File, "Computing lateral response of pile for load number " + Fmt_I0(c));
    for (int i = 1; i <= kNodeSlots; ++i) nd.Node_Y[i] = 0.0;
    if (Run_Options.ib_UseLRFD) {
        for (int i = 1; i <= kNodeSlots; ++i) {
            nd.Node_W[i] = 0.0;
            LRFD_Node_Loads.Factored_Node_Load[i] = 0.0;
        }
        for (int i = 1; i <= n; ++i) {
            LRFD_Node_Loads.Factored_Node_Load[i] = Factored_Load_Sum(i, c);
            nd.Node_W[i] = LRFD_Node_Loads.Factored_Node_Load[i];
        }
    }
    for (int i = 1; i <= n; ++i)
        nd.Node_Es[i] = Soil_Layer_Table.Ground_Surface_Depth > nd.Node_Z[i] ? 0.0 : kSeedSoilModulus;

    Mark_Rock_Layers();
    return Error_Word <= 0;
}

// The two head conditions of each loading type 1..5: the fields the case's Load_1 and Load_2 set.
struct Head_Condition {
    double Pile_Solution_State_Block::*load_1;
    double Pile_Solution_State_Block::*load_2;
};
constexpr int kHeadConditionTypes = 5;
constexpr Head_Condition kHeadConditions[kHeadConditionTypes + 1] = {
    {nullptr, nullptr},
    {&Pile_Solution_State_Block::Head_Shear, &Pile_Solution_State_Block::Head_Moment},
    {&Pile_Solution_State_Block::Head_Shear, &Pile_Solution_State_Block::Head_Slope},
    {&Pile_Solution_State_Block::Head_Shear, &Pile_Solution_State_Block::Head_Rotational_Stiffness},
    {&Pile_Solution_State_Block::Head_Deflection, &Pile_Solution_State_Block::Head_Moment},
    {&Pile_Solution_State_Block::Head_Deflection, &Pile_Solution_State_Block::Head_Slope},
};

void Set_Up_Pile_Head(int c) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    if (Run_Options.ib_UseLRFD) {
        st.Head_Loading_Type = 1;
        st.Head_Shear = LRFD_Combinations.Factored_Horizontal_Force[c];
        st.Head_Moment = LRFD_Combinations.Factored_Moment[c];
        st.Axial_Thrust = LRFD_Combinations.Factored_Vertical_Force[c];
    } else {
        const Load_Case_Table_Block& lc = Load_Case_Table;
        st.Axial_Thrust = lc.Case_Axial_Thrust[c];
        Set_Pile_Head_Condition(lc.Load_Type[c], lc.Load_1[c], lc.Load_2[c]);
    }
    st.Tip_Shear = 0.0;
}

// Nonlinear EI of the nodes for the case's thrust; false on an error.
bool Update_Stiffness() {
    if (Run_Options.i_Analysis_Type < 3) return true;
    double list_thrust = 0.0;
    const int row = Thrust_Row_Of_Current_Thrust(list_thrust);
    Update_Node_EI(row, list_thrust);
    return Error_Word <= 0;
}

enum class Case_End { Converged, Failed_To_Converge, Run_Error };

// Passes 1..limit of the current case; `passes` receives the last pass run.
Case_End Iterate_Case(int c, int& passes) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    const int limit = Run_Options.i_Iterations_Limit;
    Forget_Kept_Traces();
    passes = 0;
    for (int k = 1; k <= limit; ++k) {
        passes = k;
        st.Max_Combined_Stress = 0.0;
        st.Pile_Max_Moment = 0.0;
        st.Pile_Max_Shear = 0.0;
        Solve_Pile_Deflections(k);
        if (Error_Word > 0) return Case_End::Run_Error;
        if (Deflection_Not_A_Number_Error(k)) return Case_End::Run_Error;
        Write_Iteration_Trace(k);
        st.Min_dYmax = k == 1 ? st.dYmax : (st.dYmax < st.Min_dYmax ? st.dYmax : st.Min_dYmax);
        Keep_Trace_Of_Last_Passes(k, limit);

        switch (Iteration_Test(k)) {
            case Iteration_Verdict::Converged:
                return Case_End::Converged;
            case Iteration_Verdict::Excessive_Deflection:
                Excessive_Deflection_Error();
                return Case_End::Run_Error;
            case Iteration_Verdict::Limit_Reached:
                Write_Non_Convergence_Heading(c, k);
                Convergence_Failure_Error();
                return Case_End::Failed_To_Converge;
            case Iteration_Verdict::Next_Pass:
                break;
        }
        // The moduli for pass k + 1: the dispatch called with a pass above 1 leaves a modulus that
        // is not a number as it is (only the starting call clears those).
        Compute_PY_Curves_All_Layers(k + 1);
        if (Error_Word > 0) return Case_End::Run_Error;
        if (!Update_Stiffness()) return Case_End::Run_Error;
    }
    // An iterations limit below 1 runs no pass at all: the case has not converged.
    Write_Non_Convergence_Heading(c, 0);
    Convergence_Failure_Error();
    return Case_End::Failed_To_Converge;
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

void Set_Pile_Head_Condition(int type, double load_1, double load_2) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    st.Head_Loading_Type = type;
    if (type >= 1 && type <= kHeadConditionTypes) {
        st.*kHeadConditions[type].load_1 = load_1;
        st.*kHeadConditions[type].load_2 = load_2;
    }
}

int Thrust_Row_Of_Current_Thrust(double& list_thrust) {
    const double p = Pile_Solution_State.Axial_Thrust;
    list_thrust = US_Run() ? p / kKipsToPounds : p;
    int count = Axial_Thrust_List.Axial_Thrust_Count;
    if (count > kMaxThrusts) count = kMaxThrusts;
    return Find_Thrust_Row(list_thrust, Axial_Thrust_List.Axial_Thrust_Values, count);
}

void Interpolate_Soil_Movement(int node_count, int profile) {
    if (node_count < 1 || profile < 0 || profile > kMaxLoadProfiles) return;
    if (node_count > kNodeSlots) node_count = kNodeSlots;
    const Soil_Movement_Profile_Block& sm = Soil_Movement_Profile;
    int n = sm.Soil_Movement_Count[profile];
    if (n > kMaxSoilMovementPoints) n = kMaxSoilMovementPoints;
    const double* d = sm.Soil_Movement_Depth[profile];
    const double* v = sm.Soil_Movement_Value[profile];
    double* out = Pile_Node_Arrays.Node_Soil_Movement;
    if (n < 2) {
        for (int i = 1; i <= node_count; ++i) out[i] = 0.0;
        return;
    }
    int s = 2;  // only moves forward: the nodes descend the pile
    for (int i = 1; i <= node_count; ++i) {
        const double x = Pile_Node_Arrays.Node_X[i];
        if (x < d[1] || x > d[n]) {
            out[i] = 0.0;
            continue;
        }
        while (s < n && d[s] < x) ++s;
        if (std::fabs(d[s] - d[s - 1]) < 1e-5)
            out[i] = (v[s - 1] + v[s]) * 0.5;
        else
            out[i] = v[s - 1] + (x - d[s - 1]) * (v[s] - v[s - 1]) / (d[s] - d[s - 1]);
    }
}

Iteration_Verdict Iteration_Test(int pass) {
    const double tol = Run_Options.Convergence_Tolerance;
    const double change = std::fabs(Pile_Solution_State.dYmax);
    if (tol >= change && pass > kMinConvergedPass) return Iteration_Verdict::Converged;
    if (change > tol && pass > kMinExcessivePass &&
        std::fabs(Pile_Node_Arrays.Node_Y[1]) >= Run_Options.Max_Deflection_Limit)
        return Iteration_Verdict::Excessive_Deflection;
    if (pass + 1 <= Run_Options.i_Iterations_Limit) return Iteration_Verdict::Next_Pass;
    return Iteration_Verdict::Limit_Reached;
}

void Run_Load_Case_Loop() {
    const double pile_length = Pile_Section_Table.Total_Pile_Length;
    const int print_switch = Print_PY_Switch_Of_Run();
    const int cases = Run_State.Load_Case_Count;
    if (!Case_Count_Fits(cases)) return;
    Clear_Solver_Work();
    bool py_output_pending = true;

    for (int c = 1; c <= cases; ++c) {
        Run_State.Current_Load_Case = c;
        if (!Set_Up_Nodes(c, pile_length)) return;
        // Every case has the same mesh: its layers without a node are told once.
        if (c == 1) Warn_Of_Layers_Without_Nodes();
        Set_Up_Pile_Head(c);
        if (!Update_Stiffness()) return;
        // Starting soil moduli; an error here is found by the test after the first pass. The cases
        // share the mesh, so a later case takes the depth-only values the cases before it kept.
        Compute_PY_Curves_All_Layers(1, c > 1);

        int passes = 0;
        const Case_End end = Iterate_Case(c, passes);
        if (end == Case_End::Run_Error) return;
        if (end == Case_End::Failed_To_Converge) {
            // A deflection-controlled case that does not converge leaves the later cases to run;
            // the run still ends with its code.
            if (Pile_Solution_State.Head_Loading_Type != Code_Of(Load_Type::Deflection_Moment)) return;
            Hold_Type4_Error();
        } else if (!After_Convergence(c, passes, print_switch, py_output_pending)) {
            return;
        }
        // The case's lines reach the file as it ends, so that the run's progress can be followed.
        Out_Hand_Over(Message_File);
    }
}
