// The LRFD load combinations the analysis receives, formed from the loading groups as read.
//
// Forces in pounds and kilonewtons, moments in inch-pounds and kilonewton-metres.
#pragma once

// Sums the unfactored head loads by load type, forms each combination's factored head shear,
// moment and axial force, turns them across and along a battered pile's axis, and replaces
// Axial_Thrust_List with the sorted distinct factored thrusts (kips in US runs). Keeps beside them
// what the echo reports: the per-type totals, the loads before the batter transform and the
// distinct thrusts before the division to kips.
void Form_LRFD_Load_Combinations();
