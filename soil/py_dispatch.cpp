// Nodes to soil layers, and the dispatch of each layer's p-y criterion by its code.
#include "soil/py_dispatch.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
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
int Assign_Ranges(const double* depth, int n, bool deepest_to_upper, int* top, int* bottom) {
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
        // The next layer that holds a point; the last layer holds one, so the search stops there.
        int next = L + 1;
        while (top[next] == 0) ++next;
        bottom[L] = top[next] - 1;
        // Its only point lay on the interface, which belongs to the layer below.
        if (bottom[L] < top[L]) {
            top[L] = 0;
            bottom[L] = 0;
        }
    }
    return last_layer;
}

// The node ranges of the layers for node depths z[1..n], as Assign_Nodes_To_Layers keeps them.
void Assign_Node_Ranges(const double* z, int n, int* top, int* bottom) {
    Assign_Ranges(z, n, true, top, bottom);
}

// The smallest number of pile increments above `increments` whose mesh puts a node into `layer`,
// with the nodes placed as the load-case set-up places them; 0 when no count the input allows does.
int Increments_Reaching_Layer(int layer, int increments) {
    const double length = Pile_Section_Table.Total_Pile_Length;
    const double cos_batter = std::cos(Batter_And_Slope.Pile_Batter_Angle);
    double z[kNodeSlots + 1];
    int top[kLayerSlots + 1], bottom[kLayerSlots + 1];
    for (int n = increments + 1; n <= kMaxPileIncrements; ++n) {
        const double h = length / n;
        for (int i = 1; i <= n; ++i) z[i] = static_cast<double>(i - 1) * h * cos_batter;
        z[n + 1] = length * cos_batter;
        Assign_Node_Ranges(z, n + 1, top, bottom);
        if (top[layer] > 0) return n;
    }
    return 0;
}

// The warning block of a layer without a node, to one file; lengths in ft or m.
void Write_Thin_Layer_Block(Text_Output& f, int layer, double thickness, double spacing, int increments, int needed) {
    const std::string L = Fmt_I0(layer);
    const std::string unit = " " + std::string(Trimmed(Unit_Labels.Label_Long_Length));
    Out_Line(f, "");
    Out_Line(f, "**** Warning - Possible Modelling Error ****");
    Out_Line(f, "");
    Out_Line(f, "Soil layer " + L + " is too thin to contain a nodal point: it has no p-y spring.");
    Out_Text(f, "The thickness of layer " + L + " is ");
    Out_Shortest_F(f, thickness, 3);
    Out_Text(f, unit + " and the pile increment length is ");
    Out_Shortest_F(f, spacing, 3);
    Out_Line(f, unit + ".");
    Out_Line(f, "The current number of pile increments is " + Fmt_I0(increments) + ".");
    if (needed > 0) {
        Out_Line(f, "Increasing the pile increments to " + Fmt_I0(needed) + " puts a nodal point in layer " + L + ".");
    } else {
        Out_Line(f, "No larger number of pile increments, up to " + Fmt_I0(kMaxPileIncrements) +
                        ", puts a nodal point in layer " + L + ":");
        Out_Line(f, "combine the layer with an adjacent layer.");
    }
    Out_Line(f, "");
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
    Layer_Node_Ranges_Block& r = Layer_Node_Ranges;
    Assign_Node_Ranges(Pile_Node_Arrays.Node_Z, node_count, r.i_TopNodeInLayer, r.i_BottomNodeInLayer);
    for (int i = 1; i <= node_count; ++i) r.Node_Layer[i] = 0;
    const int layers = Layer_Count();
    for (int L = 1; L <= layers; ++L) {
        if (r.i_TopNodeInLayer[L] <= 0) continue;
        for (int i = r.i_TopNodeInLayer[L]; i <= r.i_BottomNodeInLayer[L] && i <= node_count; ++i) r.Node_Layer[i] = L;
    }
}

void Warn_Of_Layers_Without_Nodes() {
    constexpr int kThinLayerWarning = 361;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const int n = st.Node_Count;
    if (n < 2 || n > kMaxNodes) return;
    const double head = Pile_Node_Arrays.Node_Z[1], tip = Pile_Node_Arrays.Node_Z[n];
    const double to_long = US_Run() ? 1.0 / kInchesPerFoot : 1.0;  // in to ft; m stays m
    const int layers = Layer_Count();
    for (int L = 1; L <= layers; ++L) {
        const double thickness = t.XLayerBottom[L] - t.XLayerTop[L];
        // Only soil along the pile needs a spring; a layer of no thickness has no soil.
        if (Layer_Node_Ranges.i_TopNodeInLayer[L] > 0 || !(thickness > 0.0)) continue;
        if (!(t.XLayerTop[L] < tip && t.XLayerBottom[L] > head)) continue;
        const int needed = Increments_Reaching_Layer(L, n - 1);
        for (Text_Output* f : {&Message_File, &Report_File})
            Write_Thin_Layer_Block(*f, L, thickness * to_long, st.Node_Spacing * to_long, n - 1, needed);
        Add_Warning(-kThinLayerWarning);
    }
}

void Assign_PY_Output_Depths_To_Layers(int count) {
    if (count > kMaxPYOutputDepths) count = kMaxPYOutputDepths;
    PY_Print_Depth_Block& d = PY_Print_Depth;
    Assign_Ranges(d.PY_Print_Depth, count, false, d.Top_Curve_In_Layer, d.Bottom_Curve_In_Layer);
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
