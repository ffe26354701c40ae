// Concrete material parameters.
#include "section/concrete.h"

#include <cmath>

#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/section_units.h"

namespace {

constexpr double kModulusFactor = 57.0;         // Ec = 57000 sqrt(f'c psi) psi, in ksi
constexpr double kMildTensionFactor = 0.0075;   // ft = 7.5 sqrt(f'c psi) psi, in ksi
constexpr double kStrandTensionFactor = 0.004;  // ft = 4 sqrt(f'c psi) psi, prestressed sections
constexpr double kPeakStrainFactor = 1.7;       // e0 = 1.7 f'c / Ec
constexpr double kStressMarkFraction = 0.6;     // bar stress mark at 0.6 fy

}  // namespace

void Compute_Concrete_Parameters(int concrete_model) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // The formulas carry their constants in ksi and psi: SI values go through ksi and back.
    const double to_ksi = w.Unit_System == kUnitsSI ? 1.0 / kKpaPerKsi : 1.0;
    const double fc = w.Concrete_Strength * to_ksi;
    const double fy = w.Steel_Yield_Stress * to_ksi;

    if (concrete_model == Concrete_None) {
        w.Concrete_Modulus = 0.0;
        return;
    }
    const double s = std::sqrt(kPsiPerKsi * fc);
    const double ec = kModulusFactor * s;
    const double tension_factor = w.Steel_Model_Code == Steel_Mild_Bars ? kMildTensionFactor : kStrandTensionFactor;
    const double ft = -tension_factor * s;
    const double e0 = kPeakStrainFactor * fc / ec;
    w.Concrete_Modulus = ec / to_ksi;
    w.Concrete_Tensile_Strength = ft / to_ksi;
    w.Concrete_Peak_Strain = e0;
    w.Concrete_Cracking_Strain = -(1.0 - std::sqrt(1.0 + ft / fc)) * e0;
    w.Steel_Stress_Mark_Limit = kStressMarkFraction * fy / to_ksi;
}
