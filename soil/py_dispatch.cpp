// Nodes to soil layers, and the dispatch of each layer's p-y criterion by its code.
#include "soil/py_dispatch.h"

#include <cmath>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "soil/criteria.h"

namespace {

int Layer_Count() {
    const int n = Soil_Layer_Table.i_Number_of_Layers;
    return n > kMaxLayers ? kMaxLayers : (n < 0 ? 0 : n);
}

// The criterion of a layer's code; null for "Frz Soil", "Undefined" and any code without a row.
const Soil_Criterion* Criterion_Of(int layer) {
    const Soil_Criterion* row = Soil_Criterion_Of_Layer(layer);
    return row && row->curves ? row : nullptr;
}

PY_Pass Solve_Pass_Of(int layer) {
    return Solve_Pass(Layer_Node_Ranges.i_TopNodeInLayer[layer], Layer_Node_Ranges.i_BottomNodeInLayer[layer]);
}

// Steps shared by the node and the print-depth assignment: the top point of every layer from the
// sorted depths depth[1..n], then the bottom points. Returns the last layer that holds a point.
// `deepest_to_upper`: the deepest point on the bottom of a layer stays in that layer (the pile tip
// node, whose property queries return the upper layer's values there); otherwise it belongs to the
// layer below, as every other point on an interface does.
// The ranges go to top[1..] and bottom[1..] (kLayerSlots + 1 entries each).
int Assign_Ranges(const double* depth, int n, bool deepest_to_upper, const char* error_title, const char* labels[3],
                  int* top, int* bottom) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    for (int L = 1; L <= kLayerSlots; ++L) {
        top[L] = 0;
        bottom[L] = 0;
    }
    if (n < 1) return 0;
    const int layers = Layer_Count();
    int last_layer = 0;
    int i = 1;  // the search moves down only: the depths are sorted and so are the layers
    for (int L = 1; L <= layers; ++L) {
        while (i < n && depth[i] < t.XLayerTop[L]) ++i;
        // A point above the layer's top (the search ran out at the tip) does not belong to it.
        if (depth[i] < t.XLayerTop[L] || depth[i] > t.XLayerBottom[L]) continue;
        top[L] = i;
        last_layer = L;
        // This layer reaches the deepest point.
        if (deepest_to_upper ? t.XLayerBottom[L] >= depth[n] : t.XLayerBottom[L] > depth[n]) break;
    }
    if (last_layer == 0) return 0;  // no layer holds a point: nothing is dispatched
    bottom[last_layer] = n;
    for (int L = 1; L < last_layer; ++L) {
        if (top[L] == 0) continue;
        int next = L + 1;
        while (next <= last_layer && top[next] == 0) ++next;
        if (next > last_layer) {  // cannot happen: the last layer holds a point
            Write_Text_Line(error_title);
            Write_Text_Line("Num_Nodes_To_Assign = " + Fmt_I0(n));
            Write_Text_Line(std::string(labels[0]) + Fmt_I0(L));
            Write_Text_Line(std::string(labels[1]) + Fmt_I0(next));
            Write_Text_Line(std::string(labels[2]) + Fmt_I0(last_layer));
            Write_Text_Line("i_Number_of_Layers  = " + Fmt_I0(layers));
            bottom[L] = -1;
            continue;
        }
        bottom[L] = top[next] - 1;
        // Its only point lay on the interface, which belongs to the layer below.
        if (bottom[L] < top[L]) {
            top[L] = 0;
            bottom[L] = 0;
        }
    }
    return last_layer;
}

void Apply_Rock_Rule(Rock_Rule rule, int layer) {
    Rock_Layer_Marks_Block& m = Rock_Layer_Marks;
    switch (rule) {
        case Rock_Rule::Weak_Rock:
            m.Rock_Counter += 1;
            m.Rock_Mark[layer] = -1;
            break;
        case Rock_Rule::Rock:
            if (m.Rock_Counter > 0) m.Rock_Mark[layer] = -1;
            m.Rock_Counter += 1;
            break;
        case Rock_Rule::Plain:
            if (m.Rock_Counter > 0) m.Rock_Mark[layer] = -1;
            break;
        case Rock_Rule::User:
            break;
    }
}

}  // namespace

void Assign_Nodes_To_Layers(int node_count) {
    if (node_count > kMaxNodes) node_count = kMaxNodes;
    static const char* labels[3] = {"i_layer             = ", "k_layer             = ", "JLastLayer          = "};
    Layer_Node_Ranges_Block& r = Layer_Node_Ranges;
    Assign_Ranges(Pile_Node_Arrays.Node_Z, node_count, true,
                  "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers", labels,
                  r.i_TopNodeInLayer, r.i_BottomNodeInLayer);
    for (int i = 1; i <= node_count; ++i) r.Node_Layer[i] = 0;
    const int layers = Layer_Count();
    for (int L = 1; L <= layers; ++L) {
        if (r.i_TopNodeInLayer[L] <= 0) continue;
        for (int i = r.i_TopNodeInLayer[L]; i <= r.i_BottomNodeInLayer[L] && i <= node_count; ++i) r.Node_Layer[i] = L;
    }
}

void Assign_PY_Output_Depths_To_Layers(int count) {
    if (count > kMaxPYOutputDepths) count = kMaxPYOutputDepths;
    static const char* labels[3] = {"ILAYER              = ", "KLAYER              = ", "Jlayer              = "};
    PY_Print_Depth_Block& d = PY_Print_Depth;
    Assign_Ranges(d.PY_Print_Depth, count, false,
                  "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers", labels,
                  d.Top_Curve_In_Layer, d.Bottom_Curve_In_Layer);
}

bool Dispatch_PY_Layer(int layer, bool reuse_depth_values) {
    if (layer < 1 || layer > kMaxLayers || Layer_Node_Ranges.i_TopNodeInLayer[layer] <= 0) return true;
    const Soil_Criterion* c = Criterion_Of(layer);
    if (!c) return true;
    PY_Pass pass = Solve_Pass_Of(layer);
    pass.reuse_depth_values = reuse_depth_values;
    c->curves(pass, layer);
    if (c->rock_rule != Rock_Rule::User && Error_Word > 0) return false;
    Apply_Rock_Rule(c->rock_rule, layer);
    return true;
}

bool Print_PY_Layer(int layer) {
    if (layer < 1 || layer > kMaxLayers) return true;
    // The marks of the last solver pass decide which depth the criteria use.
    Rock_Layer_Marks.Rock_Counter = Rock_Layer_Marks.Rock_Mark[layer] != 0 ? 1 : 0;
    const PY_Print_Depth_Block& d = PY_Print_Depth;
    if (d.Top_Curve_In_Layer[layer] <= 0) return true;
    const Soil_Criterion* c = Criterion_Of(layer);
    if (c) {
        c->curves(Print_Pass(d.PY_Print_Depth, d.Top_Curve_In_Layer[layer], d.Bottom_Curve_In_Layer[layer]), layer);
        if (Error_Word > 0) return false;
    }
    return true;
}

void Compute_PY_Curves_All_Layers(int pass, bool reuse_depth_values) {
    Rock_Layer_Marks.Rock_Counter = 0;
    const int layers = Layer_Count();
    for (int L = 1; L <= layers; ++L)
        if (!Dispatch_PY_Layer(L, pass > 1 || reuse_depth_values)) return;
    if (pass == 1) {
        int n = Pile_Solution_State.Node_Count;
        if (n > kMaxNodes) n = kMaxNodes;
        for (int i = 1; i <= n; ++i)
            if (std::isnan(Pile_Node_Arrays.Node_Es[i])) Pile_Node_Arrays.Node_Es[i] = 0.0;
    }
}

void Mark_Rock_Layers() {
    Rock_Layer_Marks_Block& m = Rock_Layer_Marks;
    // Nothing of an earlier case or call decides which layers count as below rock.
    m.Rock_Counter = 0;
    for (int L = 0; L <= kLayerSlots; ++L) m.Rock_Mark[L] = 0;
    const int layers = Layer_Count();
    for (int L = 1; L <= layers; ++L) {
        if (Layer_Node_Ranges.i_TopNodeInLayer[L] <= 0) continue;
        const Soil_Criterion* c = Criterion_Of(L);
        if (!c || !c->rock_prepass) continue;
        c->curves(Solve_Pass_Of(L), L);
        if (Error_Word > 0) return;
        if (m.Rock_Counter > 0) m.Rock_Mark[L] = -1;
        m.Rock_Counter += 1;
    }
}
