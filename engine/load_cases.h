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

// Runtime error 28 when the head deflection or dYmax of the last pass is not a number: writes the
// block, stores 228 and returns true.
bool Deflection_Not_A_Number_Error(int pass);

// Runtime error 9 (excessive deflection of the pile head): block to the report and the run-message
// file, then RUN00009 / 209.
void Excessive_Deflection_Error();

// The trace line of pass k to the run-message file.
void Write_Iteration_Trace(int pass);

// The runtime error 10 box with the convergence advice (report only), from the solution state of
// the last pass; then RUN00010 / 210.
void Convergence_Failure_Error();

// The thrust row of the current Axial_Thrust in Axial_Thrust_List; `list_thrust` receives the
// thrust in the list's units (kips in US customary runs).
int Thrust_Row_Of_Current_Thrust(double& list_thrust);
