// What the three stiff clay criteria ("StfClyBW", "StfClyAW", "StfClyAK") read from the soil profile
// in one way: the cohesion with its warnings, the cohesion class, epsilon-50 and the layer's k with
// the defaults of the class. Bounds stand in US customary units and are converted exactly
// (soil_units.h), so that a soil falls in one class whichever unit system describes it.
#pragma once

#include <string>

#include "soil/py_frame.h"
#include "soil/stiff_clay_core.h"

// Plausible range of the cohesion [psf] and the warning codes (below, above) of US and SI runs.
struct Stiff_Clay_Cohesion_Warnings {
    double low_psf, high_psf;
    int us_codes[2], si_codes[2];
};

// A cohesion below 1e-10 (or not a number) where the layer has a value of its own: the layer's first
// point may sit on an interface.
bool Stiff_Clay_Zero_Cohesion(const PY_Point& pt, double c);
// The line of the error block that names the layer end and the input line of that cohesion.
std::string Stiff_Clay_Zero_Cohesion_Source(int layer);

// Adds the warning of a cohesion outside the plausible range of the run's unit system; none on a
// layer interface (Soil_Point_Scalars.b_AtNode), where the value blends two layers.
void Warn_Stiff_Clay_Cohesion(double c, int layer, const Stiff_Clay_Cohesion_Warnings& w);

// Cohesion class 1..4 of c in the run's unit system; 0 outside US and SI runs.
int Stiff_Clay_Cohesion_Class_Of_Run(double c);

// Epsilon-50 at depth z; 0 or less takes the default of the cohesion class. False when the query
// recorded an error.
bool Stiff_Clay_E50_At(double z, int cohesion_class, double& e50);

// k of the layer at depth z, linear from its top to its bottom; a layer given only a top value gets
// a uniform k (also in the profile). A top of 0 or less takes the default of the cohesion class:
// 250, 500, 1000, 2000 pci static, 100, 200, 400, 800 pci cyclic.
double Stiff_Clay_Layer_K_At(int layer, double z, int cohesion_class);
