// Moment-curvature analysis of a sliced pile section (concrete, cased, steel pipe, prestressed).
#pragma once

// Analyses pile section s for the thrusts of the argument block in Moment_Curvature_Work (its
// MC_Thrust_Count and MC_Thrust rows, kips in US runs, kN in SI runs): the curvature march of every
// thrust, the nominal moment capacities, the report and the plot records; fills the section's rows
// of Moment_EI_Tables. When the run's buckling analysis asks for them, it then fills the section's
// rows of Buckling_EI_Tables, quietly, with the curves at the trials' thrusts (work column 1 is left
// holding the last of them). The working section must be set up by the driver. A failure is left
// in Error_Word; a section that fails stores nothing in Moment_EI_Tables.
void Section_Moment_Curvature(int s);

// First curvature increment of thrust T for the working section (rad/in in US runs, rad/m in SI).
double First_Curvature_Increment(double thrust);

// Increment added to the curvature at step k >= 2 of a march whose first increment is delta: the
// steps widen as the section softens, so 150 steps reach 1927 delta.
double Curvature_Increment(int k, double delta);

// Nominal moment capacity Mn(t) and its strain from the step table of thrust t (NPTS(t) steps);
// registers warning 355 when the capacity falls back to a step below the strain 0.003 with T > 0.
void Nominal_Moment_Capacity(int t);
