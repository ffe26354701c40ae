// The seventeen p-y criteria. Each takes the layer number and follows the frame of py_frame.h:
// solver mode writes the secant modulus of every node of the layer, print mode prints the curve at
// every requested depth of the layer. Failure only through Error_Word.
#pragma once

void Compute_PY_Soft_Clay(int layer);                // "SoftClay"
void Compute_PY_Soft_Clay_J(int layer);              // "SoftClyJ"
void Compute_PY_Stiff_Clay_Free_Water(int layer);    // "StfClyBW"
void Compute_PY_Stiff_Clay_No_Water(int layer);      // "StfClyAW"
void Compute_PY_Stiff_Clay_No_Water_K(int layer);    // "StfClyAK"
void Compute_PY_Sand_Reese(int layer);               // "Sand"
void Compute_PY_API_Sand(int layer);                 // "API Sand"
void Compute_PY_Cemented_Silt(int layer);            // "Cem Silt"
void Compute_PY_Liquefied_Sand(int layer);           // "Liq Sand"
void Compute_PY_Hybrid_Liquefied_Sand(int layer);    // "HyLiqSnd"
void Compute_PY_Weak_Rock(int layer);                // "WeakRock"
void Compute_PY_Vuggy_Limestone(int layer);          // "Vuggy LS"
void Compute_PY_Massive_Rock(int layer);             // "MassRock"
void Compute_PY_Piedmont(int layer);                 // "Piedmont"
void Compute_PY_Loess(int layer);                    // "KS Loess"
void Compute_PY_Elastic_Subgrade(int layer);         // "Elast SG"
void Compute_PY_User_Input(int layer);               // "User p-y"

// Initial modulus of the Piedmont curve from the layer's field test at depth x (psi/in; kPa/m);
// stores the test type, the layer's two profile points and the test value in Soil_Point_Scalars.
// 0 for a unit code other than 1 or 2 or a test type outside 1..4.
double Piedmont_Field_Test_Modulus(int layer, int unit_code, double x);
