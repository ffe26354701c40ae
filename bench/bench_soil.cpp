// One solver-mode dispatch over all nodes of a 500-increment pile, for each simple criterion: the
// soil update is the dominant per-pass cost of the iteration.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/errors.h"
#include "model/blocks.h"
#include "soil/py_dispatch.h"
#include "testkit/run_support.h"

namespace {

// Fills the shared blocks directly instead of reading an input file. The reset comes first so that
// nothing from an earlier soil type stays, and the nodes are assigned to layers last, when node
// depths and layer bounds are both in place.
void Set_Up_Pile(int soil_type) {
    Reset_All_Blocks();
    Error_Word = 0;
    varno_test::Set_Soil_Criterion_Codes();
    Run_Options.IUNITS = 1;
    Run_Options.Number_Of_Cycles = 5.0;
    const double length = 1200.0, width = 24.0;
    const int increments = 500;
    Pile_Section_Table.i_Number_of_Sections = 1;
    Pile_Section_Table.Total_Pile_Length = length;
    Pile_Property_Profile.Profile_Point_Count = 2;
    Pile_Property_Profile.Profile_Depth[2] = length;
    Pile_Property_Profile.Profile_Width[1] = Pile_Property_Profile.Profile_Width[2] = width;
    Pile_Solution_State.Node_Count = increments + 1;
    Pile_Solution_State.Node_Spacing = length / increments;
    for (int i = 1; i <= increments + 1; ++i) {
        // Multiplying before dividing puts node 251 at exactly 250 * 1200 / 500 = 600, on the
        // layer interface; node 501 lands on the tip at 1200.
        Pile_Node_Arrays.Node_X[i] = Pile_Node_Arrays.Node_Z[i] = (i - 1) * length / increments;
        // Falls from about 0.49 at node 1 to about 0.0001 at node 501 and is never zero, so the
        // nodes cover a wide range of their curves.
        Pile_Node_Arrays.Node_Y[i] = 0.5 * std::exp(-static_cast<double>(i) / 60.0);  // a decaying deflection
    }
    // Two layers, so the interface and the search from one layer to the next are exercised.
    Soil_Layer_Table.i_Number_of_Layers = 2;
    Soil_Layer_Table.XLayerTop[1] = 0.0;
    Soil_Layer_Table.XLayerBottom[1] = Soil_Layer_Table.XLayerTop[2] = 600.0;
    Soil_Layer_Table.XLayerBottom[2] = length;
    Soil_Property_Profile_Block& p = Soil_Property_Profile;
    p.Strength_Point_Count = 4;
    // The leading 0 only fills index 0, as the tables count from 1. Depth 600 appears twice so
    // that properties can jump at the interface: the blow count goes from 12 to 13 there.
    const double depth[] = {0, 0.0, 600.0, 600.0, length};
    for (int k = 1; k <= 4; ++k) {
        p.Strength_Depth[k] = depth[k];
        p.i_Field_Test_Type[k] = 1;
        p.SPT_Blowcount[k] = 10.0 + k;
        p.Cone_Tip_Resistance[k] = 500.0 * k;
        p.Elastic_Subgrade_Modulus[k] = 100.0 * k;
    }
    // Every table is filled whatever the soil type, so one set-up serves all the registered cases.
    // Each user curve starts at the origin; curve 1 ends at y = 0.45 with p = 100 * sqrt(0.45),
    // about 67.
    for (int c = 1; c <= 4; ++c) {
        User_PY_Curves.User_PY_Depth[c] = depth[c];
        User_PY_Curves.User_PY_Count[c] = 10;
        for (int j = 1; j <= 10; ++j) {
            User_PY_Curves.User_PY_y[c][j] = 0.05 * (j - 1);
            User_PY_Curves.User_PY_p[c][j] = 100.0 * c * std::sqrt(0.05 * (j - 1));
        }
    }
    for (int L = 1; L <= 2; ++L) Soil_Layer_Table.i_SoilLayer_py_Type[L] = soil_type;
    Run_Options.ib_UsePYModifiers = true;
    PY_Modifier_Table.PY_Modifier_Count = 3;
    const double md[] = {0, 0.0, 300.0, length}, pm[] = {0, 0.8, 0.9, 1.0};
    for (int k = 1; k <= 3; ++k) {
        PY_Modifier_Table.PY_Modifier_Depth[k] = md[k];
        PY_Modifier_Table.P_Multiplier[k] = pm[k];
        PY_Modifier_Table.Y_Multiplier[k] = 1.0;
    }
    Assign_Nodes_To_Layers(increments + 1);
}

void BM_Dispatch(benchmark::State& state) {
    Set_Up_Pile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Compute_PY_Curves_All_Layers(2);
        benchmark::DoNotOptimize(Pile_Node_Arrays.Node_Es[250]);
    }
    if (Error_Word != 0) state.SkipWithError("the dispatch recorded an error");
    // 501 is the node count of Set_Up_Pile, its 500 increments plus one; the two must change
    // together.
    state.SetItemsProcessed(state.iterations() * 501);
}

}  // namespace

// Soil type numbers: 10 Piedmont, 12 loess, 13 elastic subgrade, 14 user curves.
BENCHMARK(BM_Dispatch)->ArgName("soil_type")->Arg(10)->Arg(12)->Arg(13)->Arg(14);
