// The finite-difference node mesh along the pile.
#include "pile/mesh.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"

namespace {

constexpr int kMinIncrements = 3;  // the tip and head rows need four nodes
constexpr int kMaxIncrements = kMaxPileIncrements;
static_assert(kMaxIncrements + 2 <= kMaxNodes, "the node arrays hold N + 1 slots and the tip extension");

// A mesh that cannot hold the pile: an internal error with its own block, so the run ends cleanly
// instead of writing past the node arrays or dividing by a zero spacing.
void Mesh_Error(int increments, double pile_length) {
    const std::string what =
        "          Number of pile increments = " + Fmt_I0(increments) + ", pile length = " + Fmt_ES(pile_length, 12, 4);
    Write_Block(To_Message_Then_Report,
                {"", "", "**** Runtime Error No. 999 ****", "",
                 "Problem:  The finite-difference mesh of the pile cannot be built.", what,
                 "Solution: Use 40 to 500 pile increments and a pile length greater than zero.", ""});
    Set_Error_Code("RUN00999", 999);
}

}  // namespace

bool Build_Node_Mesh_For(int increments, double pile_length) {
    if (increments < kMinIncrements || increments > kMaxIncrements || !(pile_length > 0.0) ||
        !std::isfinite(pile_length)) {
        Mesh_Error(increments, pile_length);
        return false;
    }
    Pile_Solution_State_Block& st = Pile_Solution_State;
    const int n_nodes = increments + 1;
    const double h = pile_length / increments;
    st.Node_Count = n_nodes;
    st.Node_Spacing = h;
    // Positions from the node number, never as a running sum, so rounding does not accumulate.
    for (int i = 1; i <= n_nodes; ++i) Pile_Node_Arrays.Node_X[i] = static_cast<double>(i - 1) * h;
    if (Pile_Node_Arrays.Node_X[n_nodes] != pile_length) Pile_Node_Arrays.Node_X[n_nodes] = pile_length;
    return true;
}

void Build_Node_Mesh() {
    Build_Node_Mesh_For(Run_Options.i_Number_Pile_Increments, Pile_Section_Table.Total_Pile_Length);
}
