// Stand-ins until the optional analyses are built. The reader refuses the options that call
// them; should one be reached anyway, the run ends with an internal error rather than a report
// that claims an analysis it did not make.
#include "run/optional_analyses.h"

#include "base/errors.h"

namespace {

void Not_Available(const char* what) {
    Write_Block(To_Message_Then_Report, {"", "**** Runtime Error No. 999 ****", "",
                                         std::string_view(what), "          is not available in this version.", ""});
    Set_Error_Code("RUN00999", 999);
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() { Not_Available("Problem:  The pile-head stiffness matrix analysis"); }
void Pushover_Analysis() { Not_Available("Problem:  The push-over analysis"); }
void Pile_Buckling_Analysis() { Not_Available("Problem:  The pile buckling analysis"); }
