// The shared frame of the p-y criteria: the point set-up, the write-back and the printed lines.
#include "soil/py_frame.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/run_blocks.h"
#include "soil/criteria.h"
#include "soil/py_output.h"
#include "soil/soil_queries.h"
#include "soil/soil_units.h"

namespace {

constexpr int kInfiniteSpringError = 63;  // runtime error: a p-y curve gave an infinite modulus

// Leaves the report line open after "= ", so each caller must write its value next and then end
// the line. The tab to the common value column is what lines up the equals signs of a block.
void Begin_Parameter(std::string_view label) {
    Out_Text(Report_File, label);
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
}

// Ends the line that Begin_Parameter left open. An empty unit adds neither the unit nor its
// separating space.
void End_Parameter(std::string_view unit) {
    if (!unit.empty()) {
        Out_Text(Report_File, " ");
        Out_Text(Report_File, unit);
    }
    Out_End_Line(Report_File);
}

}  // namespace

// Interpolates Node_Y linearly between the two nodes around z, which relies on Node_Z rising from
// node 1. With nodes at 10 and 20 deflecting 0.4 and 0.2, z = 15 gives 0.4 + 5 * (-0.2) / 10 =
// 0.3. Without nodes the result is 0.
double Deflection_At_Print_Depth(double z) {
    const Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    int count = Pile_Solution_State.Node_Count;
    if (count > kMaxNodes) count = kMaxNodes;
    if (count < 1) return 0.0;
    // No bracketing pair: the nearest node gives the direction.
    if (count == 1 || z <= n.Node_Z[1]) return n.Node_Y[1];
    for (int k = 2; k <= count; ++k) {
        if (n.Node_Z[k] >= z) {
            const double span = n.Node_Z[k] - n.Node_Z[k - 1];
            // Two nodes at one depth would make the division below fail, so the later node's
            // deflection is taken.
            if (span <= 0.0) return n.Node_Y[k];
            return n.Node_Y[k - 1] + (z - n.Node_Z[k - 1]) * (n.Node_Y[k] - n.Node_Y[k - 1]) / span;
        }
    }
    return n.Node_Y[count];
}

// Fills pt for one node or one requested depth. The depths come first because both the cache test
// and the property queries need them. On false, Error_Word is set and pt is only partly filled, so
// it must not be used.
bool Begin_PY_Point(const PY_Pass& pass, int layer, int index, PY_Point& pt) {
    pt.layer = layer;
    pt.index = index;
    pt.first = pass.first;
    pt.print_mode = pass.mode == PY_Mode::Print;
    if (pt.print_mode) {
        // A requested depth stands for both the depth and the distance along the axis.
        pt.z = pass.depths ? pass.depths[index] : 0.0;
        pt.x = pt.z;
        pt.xg = pt.z - Soil_Layer_Table.Ground_Surface_Depth;
    } else {
        Set_Node_Depths(pt, index);
    }

    // A node of the solution looks its depth-only values up at the first pass of a case, not at
    // every pass: they depend on its position alone.
    PY_Node_Cache_Block& cache = PY_Node_Cache;
    // The exact comparison is deliberate: a node whose position differs at all gets fresh lookups.
    // Print passes stay out of the cache, since their index counts requested depths and would hit
    // the slot of an unrelated node.
    const bool cached = pass.reuse_depth_values && !pt.print_mode && cache.Valid[index] && cache.X[index] == pt.x &&
                        cache.Z[index] == pt.z;
    if (cached) {
        pt.b = cache.Width[index];
        pt.pm = cache.P_Multiplier[index];
        pt.ym = cache.Y_Multiplier[index];
    } else {
        if (pt.print_mode)
            Get_Section_Properties_At_Depth(pt.x);
        else
            Get_Section_Properties_At_Node(index, pt.x);
        if (Error_Word > 0) return false;
        // The section query above leaves its width in this shared field, so it is read before
        // another query can replace it.
        pt.b = Pile_Solution_State.Query_Width;

        pt.pm = P_Multiplier_At_Depth(pt.z);
        if (Error_Word > 0) return false;
        pt.ym = Y_Multiplier_At_Depth(pt.z);
        if (Error_Word > 0) return false;
        if (!pt.print_mode) {
            // Reached only after all the lookups succeeded, so values from a failed lookup are
            // never stored.
            cache.Valid[index] = true;
            cache.X[index] = pt.x;
            cache.Z[index] = pt.z;
            cache.Width[index] = pt.b;
            cache.P_Multiplier[index] = pt.pm;
            cache.Y_Multiplier[index] = pt.ym;
        }
    }

    if (pt.print_mode) {
        // A requested depth has no node deflection of its own; only the direction is taken, from
        // the solved nodes around it.
        pt.s = 0.0;
        pt.y_rel = 0.0;
        pt.y_dir = Deflection_At_Print_Depth(pt.z);
    } else {
        // Done on a cache hit too, because the deflections change from pass to pass while the
        // position does not.
        Set_Node_Deflections(pt, index);
    }
    return true;
}

// Writes one node's secant modulus. Only infinity is stopped here; a NaN is stored, and
// Compute_PY_Curves_All_Layers turns it into 0 at the end of pass 1.
void Store_PY_Modulus_Checked(const PY_Point& pt, double es, bool rewrite_load_term) {
    Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    if (std::isinf(es)) {
        // An infinite spring would reach the solution and the report: the run ends here, once.
        if (Error_Word <= 0)
            Runtime_Error(
                kInfiniteSpringError,
                {"Problem:  The p-y curve of soil layer " + Fmt_I0(pt.layer) + " gives a soil modulus that is",
                 "          not finite at node " + Fmt_I0(pt.index) + ", " + Fmt_F_Trimmed(pt.z, 15, 4) + " " +
                     std::string(Trimmed(Unit_Labels.Label_Length)) + " below the pile head.",
                 "Solution: Check the soil properties of the layer and their units."});
        // The node keeps its former modulus and load term.
        return;
    }
    n.Node_Es[pt.index] = es;
    // The load term is rebuilt from the base load rather than added to, so repeated passes do not
    // pile up. A soil movement of 0.5, a modulus of 200 and a base load of 30 give 130.
    if (rewrite_load_term && Soil_Movement_On()) {
        // The spring acts on the deflection relative to the soil: its pull s Es joins the load term.
        n.Node_W[pt.index] = n.Node_Soil_Movement[pt.index] * es + Node_Base_Load(pt.index);
    }
}

// Depth at which a criterion evaluates its curve. The first layer, and a layer below counted rock,
// use the plain depth below ground. Otherwise the point keeps its distance below the layer top,
// measured from the equivalent top: equivalent top 80, layer top 120 and z = 150 give 110.
double PY_Equivalent_Depth(const PY_Point& pt) {
    const double above_head_limit = -Soil_Length_Of_Inches(1.0e-8, US_Run());
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const int layer = pt.layer;
    if (layer <= 1 || layer > kLayerSlots) return pt.xg;
    double x_eq = pt.xg;
    // In print mode Print_PY_Layer sets this counter from the layer's mark, so the printed curve
    // takes the same branch as the solver did.
    if (Rock_Layer_Marks.Rock_Counter == 0)
        x_eq = Layering_Correction_Depths.Equivalent_Top_Depth[layer] - t.XLayerTop[layer] + pt.z;
    // Comes last because it overrides both results above when layer 1 or 2 ends above the pile
    // head. The tiny negative limit keeps a bottom at depth 0 from counting as above it.
    if (t.XLayerBottom[1] < above_head_limit || t.XLayerBottom[2] < above_head_limit) x_eq = pt.z - t.XLayerTop[1];
    return x_eq;
}

void Write_PY_Block_Title(std::string_view title) {
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(title);
    Write_Blank_Line();
}

void Write_PY_Parameter(std::string_view label, double value, int w, int d, std::string_view unit) {
    Begin_Parameter(label);
    Out_F(Report_File, value, w, d);
    End_Parameter(unit);
}

void Write_PY_Parameter_ES(std::string_view label, double value, int w, int d, std::string_view unit) {
    Begin_Parameter(label);
    Out_ES(Report_File, value, w, d);
    End_Parameter(unit);
}

void Write_PY_Parameter_Adaptive(std::string_view label, double value, int w, std::string_view unit) {
    Begin_Parameter(label);
    Write_Real_Adaptive(value, w);
    if (unit.empty()) {
        Write_Blank_Line();
        return;
    }
    End_Parameter(unit);
}

void Write_PY_Parameter_Int(std::string_view label, long long value, int w, std::string_view unit) {
    Begin_Parameter(label);
    Out_I(Report_File, value, w);
    End_Parameter(unit);
}

void Write_PY_Parameter_Text(std::string_view label, std::string_view text) {
    Begin_Parameter(label);
    Out_Text(Report_File, text);
    Out_End_Line(Report_File);
}

void Write_PY_Layer_Lines(const PY_Point& pt, int layer_number_width) {
    const bool us = US_Run();
    // Depths in the units of the input: feet (stored inches / 12) or metres.
    const auto depth = [us](double v) { return us ? v / kInchesPerFoot : v; };
    const char* unit = us ? "ft" : "m";
    // A layer number outside the table prints a top of 0 instead of reading past the array.
    const double top = pt.layer >= 1 && pt.layer <= kLayerSlots ? Soil_Layer_Table.XLayerTop[pt.layer] : 0.0;
    Write_PY_Parameter_Int("Soil Layer Number", pt.layer, layer_number_width);
    Write_PY_Parameter("Depth of top of Layer " + Fmt_I0(pt.layer) + " below pile head", depth(top), 12, 3, unit);
    Write_PY_Parameter("Depth of p-y curve below pile head", depth(pt.z), 12, 3, unit);
    Write_PY_Parameter("Depth of p-y curve below ground surface", depth(pt.xg), 12, 3, unit);
}

// The flag matters only in SI runs: a width of 0.6 prints as 0.600 m or as 600.000 mm.
void Write_PY_Width_Line(const PY_Point& pt, bool si_in_metres) {
    if (US_Run()) {
        Write_PY_Parameter("Pile diameter", pt.b, 12, 3, "in");
    } else if (si_in_metres) {
        Write_PY_Parameter("Pile diameter", pt.b, 12, 3, "m");
    } else {
        Write_PY_Parameter("Pile diameter", pt.b * kMillimetresPerMetre, 12, 3, "mm");
    }
}

void Write_PY_Slope_Lines() {
    const Batter_And_Slope_Block& bs = Batter_And_Slope;
    Write_PY_Parameter("Ground slope angle", bs.Ground_Slope_Angle * kRadToDeg, 12, 3, "degrees");
    Write_PY_Parameter("Pile batter angle", bs.Pile_Batter_Angle * kRadToDeg, 12, 3, "degrees");
    Write_PY_Parameter("Effective slope angle", bs.Effective_Slope_Angle * kRadToDeg, 12, 3, "degrees");
}

void Write_PY_Multiplier_Lines(const PY_Point& pt, int d) {
    Write_PY_Parameter("p-multiplier", pt.pm, 12, d);
    Write_PY_Parameter("y-multiplier", pt.ym, 12, d);
}

// Call before the first row. The plot header takes the point count in advance, so it must equal
// the number of rows that follow.
void Begin_PY_Curve_Table(const PY_Point& pt, std::string_view criterion_code, int point_count) {
    Plot_PY_Header(PY_Plot_Labels_Of(criterion_code), pt.z, point_count, pt.index);
    Write_PY_Table_Heading(Run_Options.IUNITS);
}

// Takes the curve point before the multipliers, which are applied only here; a caller that scaled
// its values would count them twice. With ym = 2 and pm = 0.5, the point (0.1, 300) is written as
// (0.2, 150) to both the report and the plot record.
void Write_PY_Print_Row(const PY_Point& pt, std::string_view criterion_code, int k, double y_prime, double p) {
    const double y = pt.ym * y_prime, pp = pt.pm * p;
    Write_PY_Curve_Table(y, pp);
    Plot_PY_Point(PY_Plot_Labels_Of(criterion_code), y, pp, k);
}
