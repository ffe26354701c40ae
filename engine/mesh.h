// The finite-difference node mesh along the pile and the pile properties at its nodes.
#pragma once

// Node_Count, Node_Spacing and Node_X for the whole pile length.
void Build_Node_Mesh();
// Maps nodes to pile sections (Section_Node_Ranges).
void Assign_Nodes_To_Sections(int node_count);
