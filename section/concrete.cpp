// Concrete material parameters.
#include "section/concrete.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/section_units.h"

namespace {

// Derives the working section's concrete modulus, tensile strength and characteristic strains from
// f'c, together with the bars' stress mark, and stores them in the shared section block. A
// separate routine warns in the report about concrete input that the analysis leaves unused, and
// does not touch those parameters.
constexpr double kModulusFactor = 57.0;         // Ec = 57000 sqrt(f'c psi) psi, in ksi
constexpr double kMildTensionFactor = 0.0075;   // ft = 7.5 sqrt(f'c psi) psi, in ksi
constexpr double kStrandTensionFactor = 0.004;  // ft = 4 sqrt(f'c psi) psi, prestressed sections
constexpr double kPeakStrainFactor = 1.7;       // e0 = 1.7 f'c / Ec
constexpr double kStressMarkFraction = 0.6;     // bar stress mark at 0.6 fy
constexpr int kWarningUnusedConcreteInput = -386;

}  // namespace

void Compute_Concrete_Parameters(int concrete_model) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // The formulas carry their constants in ksi and psi: SI values go through ksi and back.
    const double to_ksi = w.Unit_System == kUnitsSI ? 1.0 / kKpaPerKsi : 1.0;
    const double fc = w.Concrete_Strength * to_ksi;
    const double fy = w.Steel_Yield_Stress * to_ksi;

    // Returns before the divisions by Ec and f'c below, which need f'c above zero. Apart from the
    // modulus, the fields keep their earlier values.
    if (concrete_model == Concrete_None) {
        w.Concrete_Modulus = 0.0;
        return;
    }
    const double s = std::sqrt(kPsiPerKsi * fc);
    const double ec = kModulusFactor * s;
    // Steel laws other than mild bars take the lower factor. At f'c = 5 ksi, ft is -0.530 ksi with
    // mild bars and -0.283 ksi with strands.
    const double tension_factor = w.Steel_Model_Code == Steel_Mild_Bars ? kMildTensionFactor : kStrandTensionFactor;
    const double ft = -tension_factor * s;
    const double e0 = kPeakStrainFactor * fc / ec;
    // Stresses are divided by to_ksi to return to the run's units. The two strains have no unit
    // and are stored as computed.
    w.Concrete_Modulus = ec / to_ksi;
    w.Concrete_Tensile_Strength = ft / to_ksi;
    w.Concrete_Peak_Strain = e0;
    // For f'c = 5 ksi and mild bars, e0 = 0.00211 and ft / f'c = -0.106, which gives a strain of
    // about -0.000115.
    w.Concrete_Cracking_Strain = -(1.0 - std::sqrt(1.0 + ft / fc)) * e0;
    w.Steel_Stress_Mark_Limit = kStressMarkFraction * fy / to_ksi;
}

void Warn_Unused_Concrete_Input(int s) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    if (!r.b_Tensile_Strength_Given && !r.b_Concrete_Curve_Given) return;
    Write_Blank_Line();
    Write_Text_Line("Warning: Concrete input of pile section " + Fmt_I0(s) + " is read and not used:");
    if (r.b_Tensile_Strength_Given) {
        Write_Text_Line("         - the tensile strength given" + Given_On_Line(r.Tensile_Strength_Line) + ",");
        Write_Text_Line("           " + Fmt_Real_Adaptive_Trimmed(r.Tensile_Strength_Given, 12) + " " +
                        std::string(Trimmed(Unit_Labels.Label_Stress)) +
                        ": the analysis takes the modulus of rupture of f'c,");
        Write_Text_Line("           7.5 sqrt(f'c) in psi (4 sqrt(f'c) in the moment-curvature analysis of");
        Write_Text_Line("           prestressed sections);");
    }
    if (r.b_Concrete_Curve_Given) {
        Write_Text_Line("         - the stress-strain curve given on lines " + Fmt_I0(r.Concrete_Curve_Lines[0]) +
                        " to " + Fmt_I0(r.Concrete_Curve_Lines[1]) + " of the input data");
        Write_Text_Line("           file, of " + Fmt_I0(r.i_Concrete_Curve_Points) +
                        " points: the analysis takes its own concrete law, a");
        Write_Text_Line("           parabola rising to f'c at the strain 1.7 f'c / Ec.");
    }
    Write_Blank_Line();
    // Registered once per call, even when both kinds of unused input are listed.
    Add_Warning(kWarningUnusedConcreteInput);
}
