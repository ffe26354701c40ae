// What the three stiff clay criteria ("StfClyBW", "StfClyAW", "StfClyAK") read from the soil profile
// in one way: the cohesion with its warnings, the cohesion class, epsilon-50 and the layer's k with
// the defaults of the class. Each criterion keeps its own constants in the tables passed in.
#pragma once

#include "soil/py_frame.h"
#include "soil/stiff_clay_core.h"

constexpr int kStiffClayCohesionClasses = 4;

// Plausible range of the cohesion [psi; kPa] and the warning codes of a value below or above it.
struct Stiff_Clay_Cohesion_Warnings {
    double low, high;
    int low_code, high_code;
};

// Default k [pci; kN/m3] of one cohesion class, static and cyclic.
struct Stiff_Clay_Default_K_Row {
    double static_us, cyclic_us, static_si, cyclic_si;
};
// Rows 1..4 by cohesion class; row 0 is not used.
using Stiff_Clay_Default_K_Table = Stiff_Clay_Default_K_Row[kStiffClayCohesionClasses + 1];

// A cohesion below 1e-10 (or not a number) where the layer has a value of its own: the layer's first
// point may sit on an interface.
bool Stiff_Clay_Zero_Cohesion(const PY_Point& pt, double c);

// Adds the warning of a cohesion outside the plausible range of the run's unit system; none on a
// layer interface (Soil_Point_Scalars.b_AtNode), where the value blends two layers.
void Warn_Stiff_Clay_Cohesion(double c, int layer, const Stiff_Clay_Cohesion_Warnings& us,
                              const Stiff_Clay_Cohesion_Warnings& si);

// Cohesion class 1..4 of c in the run's unit system; 0 outside US and SI runs.
int Stiff_Clay_Cohesion_Class_Of_Run(double c, const Cohesion_Class_Bounds& us, const Cohesion_Class_Bounds& si);

// Epsilon-50 at depth z; 0 or less takes the default of the cohesion class. False when the query
// recorded an error.
bool Stiff_Clay_E50_At(double z, int cohesion_class, double& e50);

// k of the layer at depth z, linear from its top to its bottom; a layer given only a top value gets
// a uniform k (also in the profile). A top of 0 or less takes the default of the cohesion class.
double Stiff_Clay_Layer_K_At(int layer, double z, int cohesion_class, const Stiff_Clay_Default_K_Table& defaults);
