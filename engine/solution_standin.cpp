// Stand-in until the mesh and the load-case loop land.
#include "engine/load_cases.h"
#include "engine/mesh.h"

void Build_Node_Mesh() {}
void Assign_Nodes_To_Sections(int) {}
void Run_Load_Case_Loop() {}
