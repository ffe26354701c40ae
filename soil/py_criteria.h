// The seventeen p-y criteria. Each takes the pass (mode and points) and the layer number and
// follows the frame of py_frame.h: a solve pass writes the secant modulus of every node of the
// range, a print pass prints the curve at every requested depth of the range. Failure only through
// Error_Word.
#pragma once

#include "soil/layer_resistance.h"
#include "soil/py_pass.h"

void Compute_PY_Soft_Clay(const PY_Pass& pass, int layer);              // "SoftClay"
void Compute_PY_Soft_Clay_J(const PY_Pass& pass, int layer);            // "SoftClyJ"
void Compute_PY_Stiff_Clay_Free_Water(const PY_Pass& pass, int layer);  // "StfClyBW"
void Compute_PY_Stiff_Clay_No_Water(const PY_Pass& pass, int layer);    // "StfClyAW"
void Compute_PY_Stiff_Clay_No_Water_K(const PY_Pass& pass, int layer);  // "StfClyAK"
void Compute_PY_Sand_Reese(const PY_Pass& pass, int layer);             // "Sand"
void Compute_PY_API_Sand(const PY_Pass& pass, int layer);               // "API Sand"
void Compute_PY_Cemented_Silt(const PY_Pass& pass, int layer);          // "Cem Silt"
void Compute_PY_Liquefied_Sand(const PY_Pass& pass, int layer);         // "Liq Sand"
void Compute_PY_Hybrid_Liquefied_Sand(const PY_Pass& pass, int layer);  // "HyLiqSnd"
void Compute_PY_Weak_Rock(const PY_Pass& pass, int layer);              // "WeakRock"
void Compute_PY_Vuggy_Limestone(const PY_Pass& pass, int layer);        // "Vuggy LS"
void Compute_PY_Massive_Rock(const PY_Pass& pass, int layer);           // "MassRock"
void Compute_PY_Piedmont(const PY_Pass& pass, int layer);               // "Piedmont"
void Compute_PY_Loess(const PY_Pass& pass, int layer);                  // "KS Loess"
void Compute_PY_Elastic_Subgrade(const PY_Pass& pass, int layer);       // "Elast SG"
void Compute_PY_User_Input(const PY_Pass& pass, int layer);             // "User p-y"

// What the layering correction asks of the criteria (layer_resistance.h): the ultimate resistance
// at a sample point and the equivalent-depth search, in each criterion's file.
double Layering_Pu_Soft_Clay(const Layer_Sample& s, bool& ok);
double Layering_Pu_Soft_Clay_J(const Layer_Sample& s, bool& ok);
double Layering_Pu_Stiff_Clay_Free_Water(const Layer_Sample& s, bool& ok);
double Layering_Pu_Stiff_Clay_No_Water(const Layer_Sample& s, bool& ok);
double Layering_Pu_Sand_Reese(const Layer_Sample& s, bool& ok);
double Layering_Pu_API_Sand(const Layer_Sample& s, bool& ok);
double Layering_Pu_Cemented_Silt(const Layer_Sample& s, bool& ok);
double Layering_Pu_Liquefied_Sand(const Layer_Sample& s, bool& ok);
double Layering_Pu_Hybrid_Liquefied_Sand(const Layer_Sample& s, bool& ok);
double Layering_Pu_Loess(const Layer_Sample& s, bool& ok);
double Layering_Pu_User_Curves(const Layer_Sample& s, bool& ok);
bool Equivalent_Depth_Soft_Clay(const Layer_Search& s, double& depth);
bool Equivalent_Depth_Soft_Clay_J(const Layer_Search& s, double& depth);
bool Equivalent_Depth_Stiff_Clay_Free_Water(const Layer_Search& s, double& depth);
bool Equivalent_Depth_Stiff_Clay_No_Water(const Layer_Search& s, double& depth);
bool Equivalent_Depth_Sand_Reese(const Layer_Search& s, double& depth);
bool Equivalent_Depth_API_Sand(const Layer_Search& s, double& depth);
bool Equivalent_Depth_Cemented_Silt(const Layer_Search& s, double& depth);

// Initial modulus of the Piedmont curve from the layer's field test at depth x (psi/in; kPa/m);
// stores the test type, the layer's top profile point and the test value in Soil_Point_Scalars.
// 0 for a unit code other than 1 or 2 or a test type outside 1..4.
double Piedmont_Field_Test_Modulus(int layer, int unit_code, double x);
