// What the length study and the three optional analyses share: the set-up of one solution step
// on a pile of a given length, the nonlinear EI for the step's thrust, and the clearing of the
// pass maxima. Each driver keeps its own pass loop, because each ends its series differently.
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
