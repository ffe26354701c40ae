// The loop over load cases with its iteration to convergence, and the pieces of that iteration
// that the other solution drivers share (the iteration test, the trace line, the error blocks).
#pragma once

// Solves and reports load cases 1..Run_State.Load_Case_Count. Returns with Error_Word > 0 on an
// error that ends the run. Runtime error 10 of a case with loading type 4 is held aside (the run
// still ends with 210) and the next case is solved.
void Run_Load_Case_Loop();

// Node_Soil_Movement(1..node_count) from profile `profile` of Soil_Movement_Profile (0: the profile
// of all cases), linear in the distance along the pile; 0 outside the profile.
void Interpolate_Soil_Movement(int node_count, int profile);

// The outcome of pass k by the common iteration test.
enum class Iteration_Verdict {
    Converged,             // tolerance >= |dYmax| and k > 5
    Excessive_Deflection,  // |dYmax| above the tolerance, k > 10 and |y(head)| >= the limit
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
