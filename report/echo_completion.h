// Input completion that the analysis needs whatever the echo prints.
//
// The input echo completes a few input values for the later stages. These routines do that work on
// the data alone, so a run never depends on what the report sections write. Each is idempotent:
// the echo driver calls it right after the echo section that completes the same data, and it only
// finishes what that section left undone.
#pragma once

// A convergence tolerance that is not greater than zero becomes 0.000001 in (US) or 2.54e-8 m (SI).
void Complete_Convergence_Tolerance();
// The missing column of every user bending curve (type-13 sections): the curvature M / EI of a
// moment-versus-EI curve, the EI M / curvature of a moment-versus-curvature curve (0 at zero
// curvature; a first point with EI 0 takes the EI of the second point).
void Complete_User_Bending_Curves();
// The top of every soil layer below the first is the bottom of the layer above.
void Complete_Layer_Tops();
// The Hoek-Brown constant mi of every "MassRock" layer from its rock type (the rock type table of
// the echo), at both of its points; a code outside the table copies the top point's mi down.
void Complete_Hoek_Brown_Constants();
// Checks the requested p-y output depths (ground surface <= depth <= pile length, depth >= 0) and
// sets the p-y printing switch: input error 30 for the first depth below the pile tip, 29 for the
// first other rejected depth (unless the echo section has already reported one of them).
void Complete_PY_Output_Depths();
