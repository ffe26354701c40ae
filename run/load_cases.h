// The loop over load cases: each case one solution step, then its report and what follows it.
#pragma once

// Solves and reports load cases 1..Run_State.Load_Case_Count. Returns with Error_Word > 0 on an
// error that ends the run. Runtime error 10 of a case with loading type 4 is held aside (the run
// still ends with 210) and the next case is solved.
void Run_Load_Case_Loop();
