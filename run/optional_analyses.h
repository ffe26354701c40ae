// The analyses that follow the load cases when their options are on.
#pragma once

void Compute_Pile_Head_Stiffness_Matrix();
void Pushover_Analysis();
void Pile_Buckling_Analysis();
