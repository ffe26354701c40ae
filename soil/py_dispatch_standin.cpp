// Stand-in until the p-y frame lands: a linear spring of modulus 0 at every node.
#include "soil/py_dispatch.h"

void Assign_Nodes_To_Layers(int) {}
void Compute_PY_Curves_All_Layers(int) {}
void Mark_Rock_Layers() {}
