// Method of equivalent depths for layered soil (Georgiadis, 1983): each layer below the first is
// given the depth at which its own soil, starting at the ground surface, would have built up the
// ultimate lateral resistance that the layers above it provide. Rock layers and everything below
// the first of them keep their true depths.
//
// Equivalent depths are kept below the ground surface for every layer (an uncorrected layer holds
// its top minus the ground depth), which is what the criteria's x_eq = E(L) - XLayerTop(L) + z
// needs; the report adds the ground depth back under its "below pile head" heading.
#include "soil/layering_correction.h"

#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "soil/criteria.h"
#include "soil/layer_resistance.h"

namespace {

constexpr double kSearchReach = 100.0;  // search no deeper than this times the deepest layer bottom

// What the correction asks of layer `layer`'s criterion; a layer without a row takes no part.
Layering_Routines Routines_Of(int layer) {
    const Soil_Criterion* row = Soil_Criterion_Of_Layer(layer);
    return row ? row->layering : Layering_Routines{false, nullptr, nullptr};
}

// ---- layer integral ------------------------------------------------------------------------------

// The ultimate resistance of layer `layer`'s own criterion at depth x (below the pile head), with
// the wedge at the equivalent depth xe; 0 for a criterion without one.
double Sample_Resistance(int layer, const Layering_Routines& r, double x, double xe, bool& ok) {
    const Layer_Sample s{
        layer, x, xe, x - Soil_Layer_Table.Ground_Surface_Depth, Pile_Width_At(x), Run_Options.ib_Cyclic_Loading};
    return r.resistance ? r.resistance(s, ok) : 0.0;
}

// F1: Simpson's rule over 101 points of the layer, each in its own criterion at its real depth.
double Layer_Integral(int layer, const Layering_Routines& r) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const double T = t.XLayerTop[layer], B = t.XLayerBottom[layer];
    const double E = Layering_Correction_Depths.Equivalent_Top_Depth[layer];
    constexpr int kIntervals = 100;
    double sum = 0.0;
    for (int k = 0; k <= kIntervals; ++k) {
        const double x = T + k * (B - T) / kIntervals;
        bool ok = true;
        const double p = Sample_Resistance(layer, r, x, E + (x - T), ok);
        if (!ok) return 0.0;
        const double weight = k == 0 || k == kIntervals ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        sum += weight * p;
    }
    return (B - T) / (3.0 * kIntervals) * sum;
}

// ---- equivalent-depth search ---------------------------------------------------------------------

// The depth below the ground surface at which layer `layer`'s own soil integrates to F0(layer);
// false when the layer needs no correction or the search cannot reach its target.
bool Equivalent_Depth_Of(int layer, const Layering_Routines& r, double& depth) {
    if (!r.equivalent_depth) return false;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const double gsd = t.Ground_Surface_Depth;
    double deepest = t.XLayerBottom[1];
    for (int L = 2; L <= t.i_Number_of_Layers; ++L)
        if (t.XLayerBottom[L] > deepest) deepest = t.XLayerBottom[L];

    Layer_Search s;
    s.layer = layer;
    s.T = t.XLayerTop[layer];
    s.Tg = s.T - gsd;
    // The layer's own properties, once, at its top point.
    const int p_top = 2 * layer - 1;
    s.c = p.Cohesion[p_top];
    s.g = p.Effective_Unit_Weight[p_top];
    s.phi = p.Friction_Angle[p_top] * kDegToRad;
    s.J = p.J_Factor[p_top];
    s.b = Pile_Width_At(s.T);
    s.cyclic = Run_Options.ib_Cyclic_Loading;
    s.target = Layering_Correction_Depths.F0[layer];
    s.dz = US_Run() ? kInchesPerCentimetre : kMetresPerCentimetre;  // 1 cm
    s.max_depth = kSearchReach * (deepest - gsd);
    return r.equivalent_depth(s, depth);
}

// ---- report --------------------------------------------------------------------------------------

void Write_Report() {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const Layering_Correction_Depths_Block& d = Layering_Correction_Depths;
    const bool us = US_Run();
    const double to_ft = us ? 1.0 / kInchesPerFoot : 1.0;
    const int n = t.i_Number_of_Layers;

    Write_Section_Title("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Text_Line("         Top of    Equivalent                                                ");
    Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Write_Text_Line(" No.    Pile Head   Pile Head     Layer     is Below    for Layer   for Layer");
    Write_Text_Line(us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                       : "         meters      meters       Above    Rock Layer      kN          kN    ");
    Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int L = 1; L <= n; ++L) {
        Write_Integer_Width(L, 3);
        Write_Indent(4);
        Write_Real_Adaptive(t.XLayerTop[L] * to_ft, 10);
        Write_Indent(2);
        Write_Real_Adaptive((d.Equivalent_Top_Depth[L] + t.Ground_Surface_Depth) * to_ft, 10);
        Write_Indent(2);
        Write_Text10_No_Advance(L == 1 ? "    N.A.  " : (d.Layer_Same_Type_Above[L] ? "    Yes   " : "    No    "));
        Write_Indent(2);
        if (d.Layer_Below_Rock[L]) {
            Write_Text10_No_Advance("    Yes   ");
            Write_Indent(2);
            Out_Text(Report_File, "    N.A.    ");
            Write_Indent(2);
            Out_Text(Report_File, "    N.A.    ");
        } else {
            Out_Text(Report_File, "    No      ");
            Write_Real_Adaptive(d.F0[L], 10);
            Write_Indent(2);
            if (L == n) {
                Write_Text10_No_Advance("   N.A.   ");
            } else {
                Write_Real_Adaptive(d.F1[L], 10);
            }
        }
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Write_Text_Line("Note: F0 for Layer n+1 = F0 + F1 for Layer n");
    Write_Blank_Line();
    Write_Blank_Line();
}

}  // namespace

void Layering_Correction() {
    Soil_Layer_Table_Block& t = Soil_Layer_Table;
    Layering_Correction_Depths_Block& d = Layering_Correction_Depths;
    const int n = t.i_Number_of_Layers;
    if (n < 1 || n > kMaxLayers) return;
    const double gsd = t.Ground_Surface_Depth;

    d.Equivalent_Top_Depth[1] = t.XLayerTop[1] - gsd;  // 0: the top layer starts at the ground surface
    if (n == 1) return;

    for (int L = 1; L <= kLayerSlots; ++L) {
        d.F0[L] = 0.0;
        d.F1[L] = 0.0;
        d.Layer_Below_Rock[L] = false;
        d.Layer_Same_Type_Above[L] = false;
    }
    Layering_Routines routines[kMaxLayers + 1];
    bool below_rock = false;
    for (int L = 1; L <= n; ++L) {
        routines[L] = Routines_Of(L);
        if (routines[L].rock) below_rock = true;
        d.Layer_Below_Rock[L] = below_rock;
    }

    d.F1[1] = Layer_Integral(1, routines[1]);
    d.F0[2] = d.F1[1];
    for (int L = 2; L <= n; ++L) {
        if (d.Layer_Below_Rock[L]) {
            d.Equivalent_Top_Depth[L] = t.XLayerTop[L] - gsd;
            continue;
        }
        if (t.i_SoilLayer_py_Type[L] == t.i_SoilLayer_py_Type[L - 1]) {
            // The same soil continues: its equivalent depth runs on from the layer above.
            d.Layer_Same_Type_Above[L] = true;
            d.Equivalent_Top_Depth[L] = d.Equivalent_Top_Depth[L - 1] + (t.XLayerBottom[L - 1] - t.XLayerTop[L - 1]);
        } else {
            double depth = 0.0;
            d.Equivalent_Top_Depth[L] = Equivalent_Depth_Of(L, routines[L], depth) ? depth : t.XLayerTop[L] - gsd;
        }
        if (L < n) {
            d.F1[L] = Layer_Integral(L, routines[L]);
            d.F0[L + 1] = d.F0[L] + d.F1[L];
        }
    }
    Write_Report();
}
