// Top deflection versus pile length: load case c solved again on shorter and shorter piles.
#pragma once

// Solves case c (converged and reported just before) on up to 20 lengths, each 5 % of the full
// length shorter than the one before, records the head deflection and the largest moment and
// shear of every length that converges, and reports them (report and plot Lines 11a/11b, 12). The
// series stops at the first length that does not converge or deflects too far, and before a
// length whose tip would lie less than 5 % of the pile length below the ground. Returns with
// Error_Word > 0 only when a solution service recorded an error.
void Compute_Deflection_Vs_Pile_Length(int c);
