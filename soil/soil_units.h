// Bounds and default tables that the published criteria state in US customary units (psf, psi,
// pci), taken into the units of a run by the exact factors, so that one soil falls in one class and
// gets one default whichever unit system describes it. `us` is true in US customary runs (psi, pci)
// and false in SI runs (kPa, kN/m3).
#pragma once

#include "base/units.h"

// A stress given in psf, in the run's soil stress unit.
constexpr double Soil_Stress_Of_Psf(double psf, bool us) {
    return us ? psf / kSquareInchesPerSquareFoot : psf * kKpaPerPsf;
}

// A stress given in psi, in the run's soil stress unit.
constexpr double Soil_Stress_Of_Psi(double psi, bool us) { return us ? psi : psi * kKpaPerPsiExact; }

// A length given in inches, in the run's length unit (in; m).
constexpr double Soil_Length_Of_Inches(double in, bool us) { return us ? in : in * kMetresPerInch; }

// A unit weight or modulus parameter given in pci, in the run's unit.
constexpr double Soil_Unit_Weight_Of_Pci(double pci, bool us) { return us ? pci : pci * kKNPerM3PerPci; }

// A value within one part in 1e9 of a (positive) bound counts as on the bound: the exact conversion
// of a bound, rounded to a double in either unit system, then lands on the same side as the bound.
// Every test is false for a value that is not a number.
constexpr double kBoundSlack = 1e-9;
constexpr bool At_Or_Above_Bound(double value, double bound) { return value >= bound * (1.0 - kBoundSlack); }
constexpr bool At_Or_Below_Bound(double value, double bound) { return value <= bound * (1.0 + kBoundSlack); }
constexpr bool Below_Bound(double value, double bound) { return value < bound * (1.0 - kBoundSlack); }
constexpr bool Above_Bound(double value, double bound) { return value > bound * (1.0 + kBoundSlack); }

// Cohesion class 1..4 of the default tables of the stiff clays and the cemented silt: below
// 1000 psf, from 1000, from 2000 and from 4000 psf (the lower bound belongs to the class); 0 for a
// cohesion that is not a number.
inline int Cohesion_Class(double c, bool us) {
    constexpr double kClassFromPsf[] = {1000.0, 2000.0, 4000.0};  // lower bounds of classes 2, 3, 4
    if (c != c) return 0;
    int cls = 1;
    for (double psf : kClassFromPsf)
        if (At_Or_Above_Bound(c, Soil_Stress_Of_Psf(psf, us))) ++cls;
    return cls;
}
