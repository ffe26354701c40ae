// Reports of the solution: one converged load case, and the summary of all cases.
#pragma once

// Reports one converged load case (or stiffness step) and stores its results in Load_Case_Results.
void Write_Load_Case_Results(int load_case, int passes);
// The summary table of pile-head responses after all load cases (and the LRFD tables).
void Write_Pile_Head_Summary();
