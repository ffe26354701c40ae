// Neutral-axis search: the depth at which the section's axial force balances the thrust, at the
// curvature of the current step.
#pragma once

enum class Neutral_Axis_Outcome {
    Found,           // NA(k, t) holds the depth and the estimate equals it
    No_Equilibrium,  // the section force stays below the thrust at every depth: a capacity limit
    Failed           // runtime error 16 has been written and recorded
};

// Searches the neutral-axis depth of step Moment_Curvature_Work.Step_Index for thrust t, starting
// from the estimate the previous step left. Newton iteration first; when it stalls (a flat force
// function, a non-finite value, or the iteration cap) the root is bracketed between a tension-side
// and a compression-side depth and bisected. The step's slice stresses, crack mark and yield mark are
// those of the search's last evaluation, next to the accepted depth.
Neutral_Axis_Outcome Find_Neutral_Axis(int t);
