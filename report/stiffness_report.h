// Report of the pile-head stiffness matrix.
#pragma once

// The stiffness terms K22, K32 (steps 1..n, no head rotation) and K23, K33 (steps n + 1..2n, no
// head displacement) from the head responses stored in Load_Case_Results: two tables in the
// output report and plot records Line 14 and Line 15. n is the number of stiffness points.
void Write_Stiffness_Report(int n);
