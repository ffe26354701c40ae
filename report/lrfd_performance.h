// LRFD performance tables: every combination's developed moments and shears against the factored
// capacities of every pile section, and the combination and section that come closest.
#pragma once

// Positions of the performance table's column list; codes 1..15 are columns, anything else an
// empty position.
constexpr int kLRFDColumnPositions = 15;

// Fills LRFD_Section_Results, writes the table (headings, one row per combination and section)
// and its count line, and registers warning 400 for every FAIL verdict. `w` is the cell width,
// `gap` the blanks before every column but the first.
void Write_LRFD_Performance(const int (&columns)[kLRFDColumnPositions + 1], int w, int gap);

// The cell of greatest moment fraction and, when section 1 has its shear capacity given, the cell
// of greatest shear fraction, from the last table's results.
void Write_LRFD_Greatest_Response();
