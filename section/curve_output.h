// Output of a section's curves: the plot-file curve records and the moment-curvature files.
#pragma once

#include "base/plot_records.h"

// One Plot_Curve_Header and its Plot_Curve_Point records per thrust row of section s, from
// Moment_EI_Tables (the header's nominal moment in in-kips in US runs, kN-m in SI runs).
void Plot_Section_Curves(int s, Curve_Kind kind);

// One moment-curvature file per thrust row of section s: a line per curve point with the moment
// (in-lb in US runs, kN-m in SI runs) and the curvature, each ES15.8, always with a decimal point.
// A row without a listed file name is noted in the run-message file and skipped: the files are a
// by-product for the front end's graphs, not part of the solution. A listed file that cannot be
// created or written is noted too and registers warning 360; one cut short by a failed write is
// removed, so that no empty or partial curve is left under its name.
void Write_Moment_Curvature_Files(int s);
