// One call of the engine in a fresh process, as a front end makes it: NAMES.DAT and the
// moment-curvature name list are in the current folder. Prints nothing; exit status 0 when the run
// ended normally or with warnings only.
#include "varno.h"

int main() { return LGO(8004, 1) > 0 ? 1 : 0; }
