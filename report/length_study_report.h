// Report of the top-deflection-versus-pile-length study of one load case.
#pragma once

// The study's section of the output report and its plot records (Line 11a and the Line 12 points,
// or Line 11b when no length converged), from Length_Study_Points and the case's row of
// Load_Case_Table.
void Write_Length_Study_Report(int load_case);
