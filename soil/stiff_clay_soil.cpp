// The soil readings the stiff clay criteria share; see stiff_clay_soil.h.
#include "soil/stiff_clay_soil.h"

#include "base/errors.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"
#include "soil/soil_units.h"

namespace {

// Turns a cohesion into a class, and lets that class supply epsilon-50 and k where the profile
// gives zero or less. The class is worked out first and passed to both readers; class 0, the
// result outside US and SI runs, switches their defaults off. Run options and soil values come
// from shared blocks, and reading k can also write to the profile.
bool US_Or_SI_Run() { return US_Run() || SI_Run(); }

}  // namespace

namespace {
constexpr double kNoCohesion = 1.0e-10;  // psi; kPa
}  // namespace

// The negated comparison also catches NaN, for which c >= kNoCohesion is false.
bool Stiff_Clay_Zero_Cohesion(const PY_Point& pt, double c) { return pt.index > pt.first && !(c >= kNoCohesion); }

std::string Stiff_Clay_Zero_Cohesion_Source(int layer) {
    // Must stay the same test as in Stiff_Clay_Zero_Cohesion, or the line could name the wrong
    // layer end.
    return Layer_Value_Source_Line(layer, Soil_Column::Cohesion, "cohesion",
                                   [](double c) { return !(c >= kNoCohesion); });
}

void Warn_Stiff_Clay_Cohesion(double c, int layer, const Stiff_Clay_Cohesion_Warnings& w) {
    if (Soil_Point_Scalars.b_AtNode || !US_Or_SI_Run()) return;
    const bool us = US_Run();
    const int* codes = us ? w.us_codes : w.si_codes;
    if (Below_Bound(c, Soil_Stress_Of_Psf(w.low_psf, us))) Add_Layer_Warning(codes[0], layer);
    if (Above_Bound(c, Soil_Stress_Of_Psf(w.high_psf, us))) Add_Layer_Warning(codes[1], layer);
}

int Stiff_Clay_Cohesion_Class_Of_Run(double c) { return US_Or_SI_Run() ? Cohesion_Class(c, US_Run()) : 0; }

bool Stiff_Clay_E50_At(double z, int cohesion_class, double& e50) {
    e50 = Soil_Param_At_Depth(z);
    // Error_Word is shared, so an error recorded before this call also returns false; e50 is
    // already overwritten by then.
    if (Error_Word > 0) return false;
    if (e50 <= 0.0 && cohesion_class > 0) e50 = Stiff_Clay_Default_E50(cohesion_class);
    return true;
}

double Stiff_Clay_Layer_K_At(int layer, double z, int cohesion_class) {
    struct Default_K {
        double static_pci, cyclic_pci;
    };
    // Indexed directly by class, so row 0 only fills the place of class 0.
    constexpr Default_K kDefaults[] = {{0.0, 0.0}, {250.0, 100.0}, {500.0, 200.0}, {1000.0, 400.0}, {2000.0, 800.0}};
    Soil_Property_Profile_Block& s = Soil_Property_Profile;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    // Must precede the interpolation, which would otherwise run from the top value down to zero.
    if (s.Layer_K_Bottom[layer] <= 0.0) s.Layer_K_Bottom[layer] = s.Layer_K_Top[layer];
    const double top = s.Layer_K_Top[layer], bottom = s.Layer_K_Bottom[layer];
    double k = top;
    const double thickness = t.XLayerBottom[layer] - t.XLayerTop[layer];
    // A layer of no thickness has one value (no division by its zero thickness).
    if (top != bottom && thickness > 0.0) k = top + (z - t.XLayerTop[layer]) * (bottom - top) / thickness;
    // Only the top is tested, so the default replaces the interpolated k even with a positive
    // bottom: top 0, bottom 300, class 2, cyclic gives 200 pci at every depth.
    if (top <= 0.0 && cohesion_class > 0 && US_Or_SI_Run()) {
        const Default_K& row = kDefaults[cohesion_class];
        k = Soil_Unit_Weight_Of_Pci(Run_Options.ib_Cyclic_Loading ? row.cyclic_pci : row.static_pci, US_Run());
    }
    return k;
}
