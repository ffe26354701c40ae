// The input completion: what the analysis receives, decided from the input as read, between the
// reader and the echo, so that nothing the echo prints or skips changes it.
#pragma once

// Sets every layer's top to the bottom of the layer above (a gap is closed in the soil profile
// too, and the run-message file says so); defaults a convergence tolerance that is not above zero
// (keeping the value as read for the echo); sets the number of cycles of static loading to 1; fills the missing column
// of the user bending curves (M / EI or M / curvature); in a full analysis, stores the Hoek-Brown constant mi at both
// points of every massive-rock layer with a valid rock type, and sets the p-y printing switch ib_PrintPYCurves from the
// requested depths, and under LRFD forms the factored load combinations and their thrust list
// (Form_LRFD_Load_Combinations). Last it makes the checks that compare input blocks with each other and records in
// Input_Cross_Check the first that fails. Input errors are written by the echo, these checks' after its sections.
void Complete_Input();

// True when a requested p-y output depth lies between the ground surface and the pile tip.
bool PY_Output_Depth_Accepted(double depth);
