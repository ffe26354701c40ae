// LRFD: the factored load combinations and the unfactored distributed loads on the nodes.
//
// Forces in pounds and kilonewtons, moments in inch-pounds and kilonewton-metres, distributed
// loads per unit length (lb/in; kN/m) at the nodes of the current mesh.
#pragma once

// Reports the loading groups, the combinations and the factored loads the input completion formed
// (before and after the batter transform) and their distinct thrusts. Called by the input echo, in
// input units; changes no block.
void Report_LRFD_Load_Combinations();

// Fills LRFD_Node_Loads for the current mesh: per node and load type the average unfactored
// distributed load over the node's tributary length, summed over the groups of that type; prints
// the non-zero columns.
void Compute_LRFD_Distributed_Loads();

// The factored distributed load on node i for combination c: the sum over the 13 load types of
// load factor x unfactored node load.
double Factored_Load_Sum(int i, int c);
