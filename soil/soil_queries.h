// Soil properties at a depth, read from Soil_Property_Profile.
//
// A property varies linearly within a layer between its top point 2c-1 and bottom point 2c; an
// interface between layers is two points at the same depth, and each query has its own rule for
// what holds exactly there, at the pile tip and below the deepest point. Depths are below the pile
// head (in or m). Every caller tests Error_Word after a query; the value returned with an error is
// not to be used.
#pragma once

#include <string>

// Undrained cohesion (Cohesion column; psi or kPa), with the interface rules by soil category.
// Sets Soil_Point_Scalars.b_AtNode. Errors: input 5 (below the profile), 60 (zero-thickness
// segment), runtime 30 (no rule for the pair of soils), internal 999 (interface not found).
double fn_c(double x);
// Uniaxial compressive strength of massive rock (Rock_Compressive_Strength), the same rules; the
// cohesive side of a rock/clay interface contributes its cohesion.
double fn_HB_qu_at_Depth_X(double x);
// Epsilon-50.
double Soil_Param_At_Depth(double x);
// J factor of the soft clay with J.
double Soil_Property_At_Depth(double x);
// Friction angle (degrees). Input error 4 below the profile.
double Friction_Angle_At_Depth(double x);
// RQD (percent). Input error 31 below the profile, 49 outside 0..100.
double RQD_At_Depth(double x);
// K_rm of weak rock within layer `layer`.
double Layer_Value_At_Depth(double x, int layer);
// Cone tip resistance between the two points of layer `layer` (no clamping); stores the top point
// index and the result in Soil_Point_Scalars. The second argument is not used.
double Interpolate_Layer_Value(int layer, int unused, double x);
// Intact rock modulus between the two points of layer `layer`. `ok` turns false (and 0 is returned)
// below the layer or for a layer of zero thickness; Error_Word is left alone.
double Interpolate_Layer_Value_Checked(int layer, double x, bool& ok);
// Layer_K_Top .. Layer_K_Bottom of layer `layer` at x. Runtime error 20 for a zero-thickness layer.
double Rock_Layer_Value_At_Depth(int layer, double x);
// Mean cohesion from the ground surface to z. Input error 3 below the profile.
double Average_Cohesion_To_Depth(double z);
// Mean effective unit weight from the ground surface to z. Input error 15 below the profile.
double Average_Effective_Unit_Weight_To_Depth(double z);
// The same without the error, for the echo, which sees the profile before the pile is meshed: a
// depth below the profile counts only the part of the profile above it.
double Average_Effective_Unit_Weight_Within_Profile(double z);
// Group-action multipliers at depth z; 1.0 when the modifiers are off or z lies outside the table.
// A table of one point holds from its depth down.
double P_Multiplier_At_Depth(double z);
double Y_Multiplier_At_Depth(double z);

// Any column of the profile interpolated within layer `layer` at depth z (no clamping): the rule
// of the Piedmont and elastic-subgrade criteria. `column` is a kMaxProfilePoints + 1 array.
double Layer_Column_At_Depth(const double* column, int layer, double z);

// The profile column of a Piedmont field test: 1 SPT blow count, 2 cone tip resistance,
// 3 dilatometer modulus, 4 pressuremeter modulus; nullptr for any other type.
const double* Field_Test_Column(int type);
