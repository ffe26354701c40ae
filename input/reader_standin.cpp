// Stand-in until the reader lands: reads nothing.
#include "input/reader.h"

void Read_Input_Data() {}
void Build_Axial_Load_List() {}
void Scale_Input_US_Units() {}
void Scale_Input_SI_Units() {}
