// After-the-fact check of a converged finite-difference solution: moment and lateral force balance
// of every pile segment and of the pile as a whole, with a verdict line or imbalance warnings at the
// end of the pile; an imbalance is also a warning of the run.
#pragma once

// Clears the largest imbalances before the node loop of a load-case report.
void Reset_Output_Equilibrium();
// Remembers the moment of node 1 or 2 before the first evaluation.
void Carry_Equilibrium_Moment(double moment);
// Evaluates the segment between nodes i - 2 and i - 1, for i = 3..N right after
// Compute_Node_Response for node i; i = N + 1 is the final evaluation (segment N - 1 to N), which
// also balances the whole pile from the node arrays (the head's moment and shear as the report's
// node walk left them) and writes the verdict.
void Check_Output_Equilibrium(int i);
