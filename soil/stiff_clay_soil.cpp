// The soil readings the stiff clay criteria share; see stiff_clay_soil.h.
#include "soil/stiff_clay_soil.h"

#include "base/errors.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "soil/soil_queries.h"

namespace {

bool US_Or_SI_Run() { return US_Run() || SI_Run(); }

}  // namespace

bool Stiff_Clay_Zero_Cohesion(const PY_Point& pt, double c) { return pt.index > pt.first && !(c >= 1.0e-10); }

void Warn_Stiff_Clay_Cohesion(double c, int layer, const Stiff_Clay_Cohesion_Warnings& us,
                              const Stiff_Clay_Cohesion_Warnings& si) {
    if (Soil_Point_Scalars.b_AtNode || !US_Or_SI_Run()) return;
    const Stiff_Clay_Cohesion_Warnings& w = US_Run() ? us : si;
    if (c < w.low) Add_Layer_Warning(w.low_code, layer);
    if (c > w.high) Add_Layer_Warning(w.high_code, layer);
}

int Stiff_Clay_Cohesion_Class_Of_Run(double c, const Cohesion_Class_Bounds& us, const Cohesion_Class_Bounds& si) {
    return US_Or_SI_Run() ? Stiff_Clay_Cohesion_Class(c, US_Run() ? us : si) : 0;
}

bool Stiff_Clay_E50_At(double z, int cohesion_class, double& e50) {
    e50 = Soil_Param_At_Depth(z);
    if (Error_Word > 0) return false;
    if (e50 <= 0.0 && cohesion_class > 0) e50 = Stiff_Clay_Default_E50(cohesion_class);
    return true;
}

double Stiff_Clay_Layer_K_At(int layer, double z, int cohesion_class, const Stiff_Clay_Default_K_Table& defaults) {
    Soil_Property_Profile_Block& s = Soil_Property_Profile;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    if (s.Layer_K_Bottom[layer] <= 0.0) s.Layer_K_Bottom[layer] = s.Layer_K_Top[layer];
    const double top = s.Layer_K_Top[layer], bottom = s.Layer_K_Bottom[layer];
    double k = top;
    const double thickness = t.XLayerBottom[layer] - t.XLayerTop[layer];
    // A layer of no thickness has one value (no division by its zero thickness).
    if (top != bottom && thickness > 0.0) k = top + (z - t.XLayerTop[layer]) * (bottom - top) / thickness;
    if (top <= 0.0 && cohesion_class > 0 && US_Or_SI_Run()) {
        const Stiff_Clay_Default_K_Row& row = defaults[cohesion_class];
        const bool cyclic = Run_Options.ib_Cyclic_Loading;
        k = US_Run() ? (cyclic ? row.cyclic_us : row.static_us) : (cyclic ? row.cyclic_si : row.static_si);
    }
    return k;
}
