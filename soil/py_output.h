// Printing of p-y curves at the depths the user asked for, after load case 1 has converged.
#pragma once

#include <string>

// Writes plot record Line 6, then runs every layer's criterion in a print pass over the requested
// depths that lie in it (parameter block, table, Line 7 and Line 8 records). The node mesh and its
// layer ranges are left as they are. The caller ends the run when Error_Word > 0 afterwards.
void Report_PY_Curves_At_Depths();

// Heading of a printed p-y table for unit system 1 (US customary) or 2 (SI).
void Write_PY_Table_Heading(int units);

// One row of a printed p-y table: two blanks, the y cell, six blanks, the p cell (cells of 12).
void Write_PY_Curve_Table(double y, double p);

// The 12-character cell of a printed p-y table (exposed for the tests).
std::string PY_Table_Cell(double v);
