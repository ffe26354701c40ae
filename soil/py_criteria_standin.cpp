// Stand-ins for the criteria not built yet: a layer of such a code ends the run with a clear error.
// Each later criterion deletes its own line here when its file lands.
#include <string>

#include "base/errors.h"
#include "soil/py_criteria.h"

namespace {

void Criterion_Not_Available(const char* name) {
    const std::string problem = std::string("Problem:  p-y criterion for ") + name + ": criterion not available yet.";
    Runtime_Error(97, {problem, "",
                       "Solution: Describe the soil layer with another p-y criterion."});
}

}  // namespace

void Compute_PY_Cemented_Silt(const PY_Pass&, int) { Criterion_Not_Available("cemented silt (Cem Silt)"); }
void Compute_PY_Liquefied_Sand(const PY_Pass&, int) { Criterion_Not_Available("liquefied sand (Liq Sand)"); }
void Compute_PY_Hybrid_Liquefied_Sand(const PY_Pass&, int) { Criterion_Not_Available("hybrid liquefied sand (HyLiqSnd)"); }
void Compute_PY_Weak_Rock(const PY_Pass&, int) { Criterion_Not_Available("weak rock (WeakRock)"); }
void Compute_PY_Vuggy_Limestone(const PY_Pass&, int) { Criterion_Not_Available("vuggy limestone (Vuggy LS)"); }
void Compute_PY_Massive_Rock(const PY_Pass&, int) { Criterion_Not_Available("massive rock (MassRock)"); }
