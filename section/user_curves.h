// Sections given by user-defined nonlinear bending curves (type 13).
#pragma once

// Turns the input curves of section s into its Moment_EI_Tables rows: kip units in US runs, a
// zero-moment point before a curve that does not start at 0, densified towards 150 points by
// linear interpolation of moment and EI; replaces Axial_Thrust_List with the curve thrusts; writes
// the report note and the plot curve records. Input error 92 for a curve of fewer than 2 points
// (after the zero-moment point) or with a point whose EI is not positive or whose moment is not a
// number; input error 91 for a curve of more than 150 points.
void User_Bending_Curves(int s);

// Points of the stored curve for an input curve of `input_points` points whose work curve has
// `work_points` points (input plus the leading zero point): (work_points - 1) k + 1 with
// k = (150 - input_points) div (work_points - 1), or the input points themselves when k = 0.
int Densified_Point_Count(int input_points, int work_points);
