// What the length study and the three optional analyses share: the set-up of one solution step
// on a pile of a given length, the nonlinear EI for the step's thrust, and the passes of a step.
// Each driver decides what the end of a step means for its series and writes its own blocks.
#pragma once

// How a step takes its loads and soil movements.
struct Step_Loads {
    int distributed_load_profile;  // profile handed to Distributed_Load_At_Node
    int soil_movement_profile;     // profile interpolated onto the nodes; -1 for none
    int lrfd_combination;          // under LRFD: the combination whose factored loads act
};

// Under LRFD, the combination whose factored distributed loads the push-over and buckling steps
// carry: the last one the load-case loop solved, as the conventional profile is the one it left.
int Last_Solved_Combination();

// Mesh at `pile_length`, node loads (under LRFD the factored loads of the step's combination),
// elastic EI, sections (with the capacities of elastic-plastic
// nodes at their new depths), soil layers and soil movements; then zero deflections, the seed
// moduli and the rock pre-pass. False (Error_Word set) when the run must end.
bool Set_Up_Driver_Step(double pile_length, const Step_Loads& loads);

// The soil-movement profile of load case c by the load-case rule: profile 0 when one profile
// serves all cases, profile c when each case has its own, -1 when movements are off.
int Soil_Movement_Profile_Of_Case(int c);

// Node_EI of the nonlinear nodes for the current Axial_Thrust; false on an error.
bool Update_Driver_Stiffness();

// Clears the pass maxima that Compute_Node_Response keeps.
void Clear_Pass_Maxima();

// How the passes of one step ended.
enum class Step_End {
    Converged,             // the common iteration test met
    Not_A_Number,          // the head deflection or dYmax of the last pass (only when tested)
    Excessive_Deflection,  // the head beyond the limit after ten passes
    Limit_Reached,         // the last allowed pass did not converge (also a limit below one pass)
    Run_Error              // a solution pass or a p-y criterion recorded an error
};

// Passes 1..limit of a step set up by Set_Up_Driver_Step: solution pass, the not-a-number test
// when `test_not_a_number`, the common iteration test, then the p-y update and the nonlinear EI.
// `passes` receives the last pass run. No trace lines: the drivers report their own way.
Step_End Iterate_Driver_Step(bool test_not_a_number, int& passes);

// A trial of a series (a pile length, a buckling thrust): the stiffness for its thrust, then its
// passes. True when it converged; `run_error` is cleared once the passes ended without an error
// of the run, so that a trial that merely failed to converge ends its series quietly.
bool Converge_Trial(bool& run_error);
