// The loop over load cases with its iteration to convergence.
#pragma once

// Solves and reports load cases 1..Run_State.Load_Case_Count. Returns with Error_Word > 0 on an
// error that ends the run.
void Run_Load_Case_Loop();
