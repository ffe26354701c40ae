// Placeholders of the input echo sections until their real bodies land.
#include "report/echo_sections.h"

// Gives the echo sections empty bodies, so calling them writes no report text and raises no error,
// while the rock type lookup returns null for whatever code it gets; a program can link either
// these or the real definitions of a section, not both.
void Echo_Problem_Title() {}
void Echo_Program_Options() {}
void Echo_Pile_Sections() {}
void Echo_Elastic_Section(int) {}
void Echo_Stiffness_Control() {}
void Echo_Pushover_Control() {}
void Echo_Buckling_Control() {}
void Echo_Slope_And_Batter() {}
void Echo_Group_PY_Modifiers() {}
void Echo_Soil_Movements() {}
void Echo_Cyclic_Loading() {}
void Echo_Static_Loading() {}
void Echo_Distributed_Loads() {}
void Echo_Pile_Head_Loading() {}
void Echo_Tip_Shear_Curve() {}
void Echo_PY_Output_Depths() {}
void Echo_Soil_Layers() {}
void Echo_Soil_Summary() {}
void Write_Soil_Name_Line1(int) {}
void Write_Soil_Name_Line2(int) {}
void Echo_Weak_Rock_Layer(int) {}
void Echo_Vuggy_Limestone_Layer(int) {}
void Echo_Massive_Rock_Layer(int) {}
const Hoek_Brown_Rock_Type* Find_Hoek_Brown_Rock_Type(int) { return nullptr; }
