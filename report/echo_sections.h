// The sections of the input echo, called by Echo_Input_Data in its fixed order.
//
// Each writes its part of the output report from the input blocks as read (US customary values in
// input units, before the unit scaling), after the input completion (input/complete_input.h) has
// decided what the analysis receives; the LRFD combinations are still formed while they are
// reported (Echo_Input_Data).
// Errors go through Error_Word; none of these routines stops the echo by itself.
#pragma once

// ---- title and options ----------------------------------------------------------------------------

// "Problem Title": the five title lines at full width.
void Echo_Problem_Title();
// "Program Options and Settings"; notes a tolerance reset to 0.000001 in (US customary runs).
void Echo_Program_Options();

// ---- pile ----------------------------------------------------------------------------------------

// "Pile Structural Properties and Geometry", every section block and the pile-diameter check
// (input error 27).
void Echo_Pile_Sections();
// The shape and elastic-property lines of a type 11 or type 12 section k (after its type line).
void Echo_Elastic_Section(int k);

// ---- optional analyses and loading controls --------------------------------------------------------

void Echo_Stiffness_Control();
void Echo_Pushover_Control();
void Echo_Buckling_Control();
void Echo_Slope_And_Batter();
void Echo_Group_PY_Modifiers();
void Echo_Soil_Movements();
// "Cyclic Loading Type" (with the cycle range check, input error 28, which does not stop the echo)
// when the loading is cyclic, else the "Static Loading Type" section.
void Echo_Cyclic_Loading();
// "Static Loading Type" alone.
void Echo_Static_Loading();
void Echo_Distributed_Loads();
// "Pile-head Loading and Pile-head Fixity Conditions" (conventional load cases).
void Echo_Pile_Head_Loading();
// "Shear Resistance Curve at Pile Tip"; input error 50 on a curve that does not start at 0 or does
// not increase.
void Echo_Tip_Shear_Curve();
// "Specified Depths for Output of p-y Curves"; input errors 29 and 30.
void Echo_PY_Output_Depths();

// ---- soil -----------------------------------------------------------------------------------------

// "Soil and Rock Layering Information", the unit-weight check and the soil summary.
void Echo_Soil_Layers();
// "Summary of Input Soil Properties" (left out of narrow reports by Echo_Soil_Layers).
void Echo_Soil_Summary();
// The two 19-character lines of a soil type's display name, written into the open report line;
// an unknown type number writes 19 blanks.
void Write_Soil_Name_Line1(int soil_type);
void Write_Soil_Name_Line2(int soil_type);

// ---- rock -----------------------------------------------------------------------------------------

// Layer blocks of the three rock criteria (layer L, 1-based).
void Echo_Weak_Rock_Layer(int L);
void Echo_Vuggy_Limestone_Layer(int L);
// A rock type code outside 1..71 is input error 92.
void Echo_Massive_Rock_Layer(int L);
