// Stand-in until the layering correction lands.
#include "soil/layering_correction.h"

void Layering_Correction() {}
