// The shared library's one exported symbol; everything else stays hidden.
#include "varno.h"

#include "run/lgo.h"

extern "C" __attribute__((visibility("default"))) int LGO(int version_code, int decimal_mode) {
    return Run_LGO(version_code, decimal_mode);
}
