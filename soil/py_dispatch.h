// The p-y frame as the solver sees it: nodes to layers, and one dispatch of every layer's
// criterion per iteration pass.
#pragma once

// Maps nodes 1..node_count to soil layers (Layer_Node_Ranges). A node on an interface belongs to
// the lower layer, except the tip node, which stays with the layer whose bottom it lies on; a layer
// that holds no node gets i_TopNodeInLayer = 0 and is never dispatched.
void Assign_Nodes_To_Layers(int node_count);
// After the first node assignment of a run: every soil layer within the pile length that holds no
// node has no p-y spring. Each one gets a warning block (to the run-message file and the report)
// naming the layer, its thickness and the number of pile increments that would put a node in it,
// and registers warning 361; the run goes on.
void Warn_Of_Layers_Without_Nodes();
// Runs every layer's p-y criterion on the current deflections: writes Node_Es (and Node_W under
// soil movement). Errors end through Error_Word. Pass 1 sets the starting moduli and clears moduli
// that are not a number; any later pass is the per-pass update of the iteration drivers. Later
// passes, and a first pass with `reuse_depth_values`, may take the nodes' depth-only values kept by
// an earlier pass at the same positions.
void Compute_PY_Curves_All_Layers(int pass, bool reuse_depth_values = false);
// The rock pre-pass of a load case: clears every rock mark and the counter, then runs the
// "Vuggy LS" and "MassRock" layers that hold nodes and marks them by the dispatch rules.
void Mark_Rock_Layers();

// One layer of a solver-mode dispatch (for drivers with their own loop over the layers): calls its
// criterion over the layer's node range and applies the rock counter and mark rules. Returns
// false when the dispatch must stop (Error_Word > 0 after a criterion whose error is tested).
// The caller sets Rock_Counter = 0 before its first layer. `reuse_depth_values`: the nodes' width
// and multipliers may come from an earlier pass of the run (never at a case's first pass).
bool Dispatch_PY_Layer(int layer, bool reuse_depth_values = false);

// Print mode: maps the requested depths held in PY_Print_Depth(1..count) to soil layers (the curve
// ranges of PY_Print_Depth; the node ranges are not touched). A depth on an interface, the deepest
// one included, is printed with the lower layer.
void Assign_PY_Output_Depths_To_Layers(int count);
// Print mode: runs the criterion of one layer over its requested depths with the rock counter taken
// from the layer's mark. Returns false on an error.
bool Print_PY_Layer(int layer);
