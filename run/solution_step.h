// The one solution step: the pile set up at a given length under one pile-head condition and
// iterated to convergence. The load-case loop, the length study, the stiffness matrix, the push-over
// and the buckling analysis all solve through it; each decides what the end of a step means for it
// and writes its own blocks.
#pragma once

#include <string>

#include "model/load_blocks.h"

// Where the step writes its run-message line.
enum class Step_Line_At {
    Before_Rock_Prepass,  // after the loads and soil movements: a rock error follows the step's name
    After_Set_Up          // once the rock pre-pass has passed: a trial whose set-up fails is never named
};

// The soil moduli of the first pass.
enum class Start_Moduli {
    Seeds,            // the seed moduli alone
    Curves_After_EI,  // the curves at zero deflection, seeing the step's nonlinear EI; an error of
                      // theirs is found by the test after the first pass
    Curves_Before_EI  // the curves at zero deflection from the elastic EI; an error ends the step
};

// Where the callers of the step differ; each caller takes one of the sets below.
struct Step_Options {
    // A rock error of a load case follows the case's name; a series names a trial only once its
    // set-up has passed. The stiffness and push-over steps, on the load cases' mesh, go as a case.
    Step_Line_At line_at;
    // Once the nodes are on the soil layers, a warning for every layer along the pile that holds no
    // node. The first load case alone gives it: the later cases share its mesh, and a driver's mesh
    // is the same pile again or a trial length the user did not give.
    bool warn_of_layers_without_nodes;
    // The load cases start from the curves at the case's own EI, the series trials from the curves
    // at the elastic EI (massive rock reads the EI), the stiffness and push-over steps from the seeds.
    Start_Moduli start;
    // The load cases share one mesh, so a later case takes the depth-only values of the cases
    // before it; no driver does.
    bool reuse_depth_values;
    // Steps that report runtime error 28 stop at a deflection that is not a number; the series
    // trials let such a trial run out its passes and end quietly.
    bool test_not_a_number;
    // The load cases trace every pass in the run-message file and keep the last five for the
    // non-convergence report; the drivers report their own way.
    bool trace_passes;
};

// The load cases (case 1 with warn_of_layers_without_nodes, from case 2 on with reuse_depth_values).
constexpr Step_Options kLoadCaseOptions = {
    Step_Line_At::Before_Rock_Prepass,
    /*warn_of_layers_without_nodes=*/false,
    Start_Moduli::Curves_After_EI,
    /*reuse_depth_values=*/false,
    /*test_not_a_number=*/true,
    /*trace_passes=*/true};
// The trials of a series: the pile lengths of the length study, the thrusts of the buckling analysis.
constexpr Step_Options kSeriesTrialOptions = {
    Step_Line_At::After_Set_Up,
    /*warn_of_layers_without_nodes=*/false,
    Start_Moduli::Curves_Before_EI,
    /*reuse_depth_values=*/false,
    /*test_not_a_number=*/false,
    /*trace_passes=*/false};
// The steps of the stiffness matrix and of the push-over analysis.
constexpr Step_Options kAnalysisStepOptions = {
    Step_Line_At::Before_Rock_Prepass,
    /*warn_of_layers_without_nodes=*/false,
    Start_Moduli::Seeds,
    /*reuse_depth_values=*/false,
    /*test_not_a_number=*/true,
    /*trace_passes=*/false};

// What the step solves.
struct Step_Data {
    double pile_length;
    int soil_movement_profile;  // profile interpolated onto the nodes, or kNoMovementProfile
    int lrfd_combination;       // under LRFD: the combination whose factored loads act
    int head_type;              // pile-head loading type 1..5, with its two values
    double head_load_1;
    double head_load_2;
    double axial_thrust;
    // The buckling trial whose own curves (at its thrust) give the nonlinear EI; 0: the curves of
    // the load cases' thrusts, interpolated at the step's thrust.
    int buckling_trial;
    std::string line;  // the run-message line that names the step
};

// A step on a pile of `pile_length` under the pile-head condition and thrust of row `row` of
// Load_Case_Table.
Step_Data Step_Of_Row(int row, double pile_length, int soil_movement_profile, int lrfd_combination);

// How a step ended.
enum class Step_End {
    Converged,             // the common iteration test met
    Settled_Past_Limit,    // the test met, the head beyond the excess-deflection limit: the user's
                           // limit refuses the state (each caller ends as for Excessive_Deflection,
                           // the buckling series by its own rules)
    Beyond_Critical,       // settled, but on a system the thrust has made not positive definite: the
                           // thrust exceeds a critical load of the pile in its soil, no equilibrium
    Not_A_Number,          // the head deflection or dYmax of the last pass (only when tested)
    Excessive_Deflection,  // the head beyond the limit after ten passes
    Limit_Reached,         // the last allowed pass did not converge (also a limit below one pass)
    Run_Error              // set-up, a solution pass, a p-y criterion or the EI recorded an error
};

// Sets up and iterates one step: mesh at the step's length, node loads (the distributed loads of
// the current Distributed_Load_Profile; under LRFD the factored loads of its combination), elastic
// EI, sections with the capacities of their elastic-plastic nodes, soil layers and soil movements;
// zero deflections (the imaginary nodes above the head too), the seed moduli and the rock pre-pass;
// the thin-layer warning when asked for; the pile head; the starting EI and moduli; then passes
// 1..limit, each a solution pass, the not-a-number test and the trace when asked for, the common
// iteration test, the p-y update and the nonlinear EI (a full analysis only: the EI comes from its
// moment-curvature curves). `passes` receives the last pass run.
Step_End Solve_Step(const Step_Data& data, const Step_Options& options, int& passes);

// Under LRFD, the combination whose factored distributed loads the push-over and buckling steps
// carry: the last one the load-case loop solved, as the conventional profile is the one it left.
int Last_Solved_Combination();

// The soil-movement profile of load case c: profile 0 when one profile serves all cases, profile c
// when each case has its own, kNoMovementProfile when movements are off.
int Soil_Movement_Profile_Of_Case(int c);

// The soil-movement profile of the push-over and buckling steps: that of the last load case the
// loop solved, whose distributed-load profile they carry as well. (The stiffness steps are built
// on load case 1 and take its profile.)
int Movement_Profile_Of_Last_Case();

// Node_Soil_Movement(1..node_count) from profile `profile` of Soil_Movement_Profile (0: the profile
// of all cases), linear in the distance along the pile; 0 outside the profile.
void Interpolate_Soil_Movement(int node_count, int profile);

// The outcome of pass k by the common iteration test. A pass has settled when |dYmax| is within
// the tolerance and the deflections meet the pile-head condition to within it too, each condition
// in its own unit (or, where the tolerance lies below the last digits of the terms, to within a few
// units of those, at a size no result may pass): a diverging iteration whose springs have vanished
// in the rounding of its sums repeats itself, its change 0, but its head no longer holds the slope
// or moment it was given. The excess-deflection limit holds for settled passes as well.
enum class Iteration_Verdict {
    Converged,             // settled, k > 5 and |y(head)| within the limit
    Settled_Past_Limit,    // settled and k > 5, but |y(head)| beyond the limit
    Excessive_Deflection,  // not settled, k > 10 and |y(head)| >= the limit
    Next_Pass,             // update the moduli and solve again
    Limit_Reached          // the last allowed pass did not converge
};
Iteration_Verdict Iteration_Test(int pass);

// The pile-head condition of loading type 1..5 with its two values (another type sets the type
// alone).
void Set_Pile_Head_Condition(int type, double load_1, double load_2);

// The thrust row of the current Axial_Thrust in Axial_Thrust_List; `list_thrust` receives the
// thrust in the list's units (kips in US customary runs).
int Thrust_Row_Of_Current_Thrust(double& list_thrust);
