// Nodal response (moment, slope, shear, peak stress) and the nonlinear bending stiffness of the nodes.
#pragma once

// Moment, slope and shear of node i (1..N) from the deflections, into Node_M, Node_Slope, Node_V
// and the Current_ fields; also the peak combined stress (Current_Stress, Max_Combined_Stress).
// Node 1 also sets Head_Slope_Computed and the head values its loading type leaves free. The shear
// of node i uses the stored moment of node i - 1: sweep from node 1 down.
void Compute_Node_Response(int i);

// Secant EI of node i (solver units) from the moment-curvature curve of section s and thrust row t
// at the node's current curvature; sets Node_EI_Initial(i) to the curve's first-point stiffness.
// A curve without points leaves the node's EI as it is.
double Nonlinear_EI_At_Node(int i, int s, int t);

// Sets Node_EI of every node outside elastic (type 11) sections from its section's moment-curvature
// curves for the thrust P' (the units of Axial_Thrust_List), t being the row with
// T(t) <= P' < T(t + 1) (1 below the list, the count above it). Without thrust rows nothing changes.
void Update_Node_EI(int t, double thrust);

// Update_Node_EI for buckling trial `trial` (1..): the nodes of sections with curves at the trials'
// own thrusts (Buckling_EI_Tables) take the secant EI of the trial's curve; a section without a
// curve at that thrust keeps the node's EI (the trial is not solved then). The other sections as
// Update_Node_EI(t, thrust).
void Update_Node_EI_For_Trial(int trial, int t, double thrust);

// The thrust row of P' in the first `count` thrusts T(1..count), ascending: 1 when P' <= T(1),
// else the t with T(t) <= P' < T(t + 1), else count when P' >= T(count); 0 when none applies
// (an empty list or a thrust that is not a number).
int Find_Thrust_Row(double thrust, const double* thrusts, int count);
