// The finite-difference node mesh along the pile.
//
// Node 1 is the pile head, node N = increments + 1 the tip. Lengths are in inches (US customary)
// or metres (SI), forces in pounds or kilonewtons.
#pragma once

// Node_Count, Node_Spacing and Node_X for the whole pile length (Total_Pile_Length). A mesh that
// cannot be built (increments outside 1..500, a pile length that is not a positive number) ends
// the run through Error_Word.
void Build_Node_Mesh();

// The same mesh for a given increment count and pile length; false (and Error_Word set) when it
// cannot be built. Used by the load-case set-up and the drivers that solve shortened piles.
bool Build_Node_Mesh_For(int increments, double pile_length);
