// Cross-section slicing: the area of every material in each of the N slices of the working section
// and the depth of each slice centre. Needs the working depth, the transformed outline and bars and
// the slice boundaries in place.
#pragma once

// All area arrays of the working section by its outline. A failure (more bars than the arrays hold)
// is left in Error_Word.
void Compute_Slice_Areas();
// Bars or strands into Steel_Slice_Area, taken out of the concrete.
void Compute_Rebar_Slice_Areas();
// Casing or pipe wall into Casing_Slice_Area; taken out of the concrete except for the steel pipe.
void Compute_Casing_Slice_Areas();
// Void or steel core k (always 1): its wall or void into Core_Slice_Area, its concrete fill into
// Core_Concrete_Slice_Area, its outer circle out of the concrete; sets the core slice range.
void Compute_Core_Slice_Areas(int k);
// Slice centres below the compression edge: (i - 1/2) D / N.
void Set_Slice_Positions();
// The slices holding bar or strand area, with their depths and areas side by side, for the force
// sums that skip the others. Needs the slice areas and positions in place.
void Index_Steel_Slices();
