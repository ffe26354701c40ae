// The pile section analysis: one call per pile section.
#pragma once

// Analyses pile section Run_State.Current_Section: capacities, Moment_EI_Tables, section report,
// moment-curvature files, and the per-node values of elastic sections.
void Compute_Section_Properties();

// Fixes the working constants of the section analysis and the report unit texts
// (Section_Unit_Labels) for section s. Part of every Compute_Section_Properties call.
void Set_Section_Working_Constants(int s);
