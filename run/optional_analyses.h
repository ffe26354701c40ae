// The analyses that follow the load cases when their options are on. Each one puts back, before it
// returns, every row of Load_Case_Table and every count it borrows for its own solutions, so the
// run entry needs to save nothing around it.
#pragma once

void Compute_Pile_Head_Stiffness_Matrix();
void Pushover_Analysis();
void Pile_Buckling_Analysis();
