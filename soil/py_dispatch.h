// The p-y frame as the solver sees it: nodes to layers, and one dispatch of every layer's
// criterion per iteration pass.
#pragma once

// Maps nodes 1..node_count to soil layers (Layer_Node_Ranges).
void Assign_Nodes_To_Layers(int node_count);
// Runs every layer's p-y criterion on the current deflections: writes Node_Es (and Node_W under
// soil movement). Errors end through Error_Word.
void Compute_PY_Curves_All_Layers(int pass);
// The rock pre-pass of a load case: resets and sets Rock_Counter and Rock_Mark by the dispatch rules.
void Mark_Rock_Layers();
