// The shared frame of the p-y criteria.
//
// Every criterion is called with a pass (py_pass.h) and its layer number and walks the pass's range
// first..last. A solve pass holds nodes and the criterion writes the secant modulus of each; a
// print pass holds the numbers of the requested curves and the criterion prints each curve. What
// is common to all criteria lives here, so a criterion file holds only its own curve:
//
//   For_Each_PY_Point   the point loop: depths, pile width, p- and y-multipliers, the deflection
//                       relative to the soil and the deflection that gives the direction;
//   Store_PY_Modulus    the write-back of Node_Es and, under soil movement, of the load term;
//   Write_PY_Parameter  one line of a printed parameter block (label, "= " at the value column, value, unit);
//   Write_PY_Print_Row  one printed curve point: the report row and its plot record.
#pragma once

#include <cmath>
#include <string_view>

#include "base/errors.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "soil/py_pass.h"

// One point of a criterion's layer: a node in solver mode, a requested depth in print mode.
// Lengths in in or m.
struct PY_Point {
    int layer;  // L
    int index;  // node number (solver mode) or curve number (print mode)
    int first;  // the first point of the pass's range (the layer's top point)
    bool print_mode;
    double z;      // vertical depth below the pile head
    double x;      // distance from the pile head along the axis (print mode: the requested depth)
    double xg;     // depth below the ground surface, z - Ground_Surface_Depth
    double b;      // pile width at x
    double pm;     // p-multiplier at z
    double ym;     // y-multiplier at z
    double s;      // soil movement the spring acts against (0 when soil movement is off)
    double y_rel;  // solver mode: |Node_Y - s| / ym, the deflection entering the curve
    double y_dir;  // signed deflection that gives the direction (print mode: interpolated)
};

inline bool Soil_Movement_On() { return Run_Options.ib_SoilMovement_One || Run_Options.ib_SoilMovement_All; }

// Fills the frame fields of point `index` of layer `layer`: depths, width,
// multipliers and deflections. Returns false when a query recorded an error.
bool Begin_PY_Point(const PY_Pass& pass, int layer, int index, PY_Point& pt);

// The solver-mode depths of node `index`: z and x of the node, xg below the ground surface.
inline void Set_Node_Depths(PY_Point& pt, int index) {
    pt.z = Pile_Node_Arrays.Node_Z[index];
    pt.x = Pile_Node_Arrays.Node_X[index];
    pt.xg = pt.z - Soil_Layer_Table.Ground_Surface_Depth;
}

// The solver-mode deflections of node `index` once its y-multiplier is known: the soil movement it
// acts against, the deflection entering the curve and the one that gives the direction.
inline void Set_Node_Deflections(PY_Point& pt, int index) {
    const Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    // Whatever the movement array still holds, it counts only while soil movement is on.
    pt.s = Soil_Movement_On() ? n.Node_Soil_Movement[index] : 0.0;
    pt.y_rel = std::fabs(n.Node_Y[index] - pt.s) / pt.ym;
    pt.y_dir = n.Node_Y[index];
}

// Deflection of the converged solution at vertical depth z: linear in Node_Z between the bracketing
// nodes; above the head or below the tip the deflection of the nearest node.
double Deflection_At_Print_Depth(double z);

// The point loop of a criterion. `visit(PY_Point&)` returns false to stop the layer (error).
template <class Visit>
void For_Each_PY_Point(const PY_Pass& pass, int layer, Visit&& visit) {
    const int first = pass.first < 1 ? 1 : pass.first;
    const int cap = pass.mode == PY_Mode::Print ? kMaxPYOutputDepths : kNodeSlots;
    const int last = pass.last > cap ? cap : pass.last;
    PY_Point pt;
    for (int i = first; i <= last; ++i) {
        if (!Begin_PY_Point(pass, layer, i, pt)) return;
        if (!visit(pt)) return;
    }
}

// Secant modulus pm p / (ym y') of a solver-mode point.
inline double PY_Secant(const PY_Point& pt, double p) { return pt.pm * p / (pt.ym * pt.y_rel); }

// Solver mode: Node_Es := es; under soil movement also Node_W := s Es + distributed load, unless
// the criterion leaves the load term alone.
void Store_PY_Modulus_Checked(const PY_Point& pt, double es, bool rewrite_load_term);
inline void Store_PY_Modulus(const PY_Point& pt, double es, bool rewrite_load_term = true) {
    if (std::isinf(es) || (rewrite_load_term && Soil_Movement_On()))
        return Store_PY_Modulus_Checked(pt, es, rewrite_load_term);
    Pile_Node_Arrays.Node_Es[pt.index] = es;
}

// Equivalent depth below the ground surface for the criteria that use the layering correction:
// xg in layer 1; E(L) - XLayerTop(L) + z while no rock layer lies above; z - XLayerTop(1) when the
// bottom of layer 1 or 2 lies above the pile head by more than 1e-8 in (in either unit system).
double PY_Equivalent_Depth(const PY_Point& pt);

// ---- print mode ----------------------------------------------------------------------------------

// Two empty lines, the title, an empty line.
void Write_PY_Block_Title(std::string_view title);
// label, tab to column 56, "= ", value (Fw.d), and " unit" when a unit is given.
void Write_PY_Parameter(std::string_view label, double value, int w, int d, std::string_view unit = {});
// The same with the value in ESw.d.
void Write_PY_Parameter_ES(std::string_view label, double value, int w, int d, std::string_view unit = {});
// The same with the value in the report's adaptive cell of w columns; without a unit the line is
// ended by an empty-line write.
void Write_PY_Parameter_Adaptive(std::string_view label, double value, int w, std::string_view unit = {});
// The same with an integer in Iw.
void Write_PY_Parameter_Int(std::string_view label, long long value, int w, std::string_view unit = {});
// The same with a text directly after "= ".
void Write_PY_Parameter_Text(std::string_view label, std::string_view text);
// "Soil Layer Number" (Iw) and the three depth lines (top of the layer, curve below the pile head,
// curve below the ground surface), in ft in US runs and m in SI runs.
void Write_PY_Layer_Lines(const PY_Point& pt, int layer_number_width);
// Pile width line: in (US) or mm (SI, b x 1000); `si_in_metres` keeps metres in SI runs.
void Write_PY_Width_Line(const PY_Point& pt, bool si_in_metres = false);
// Ground slope, pile batter and effective slope angles, in degrees.
void Write_PY_Slope_Lines();
// The point's p- and y-multipliers in F12.d.
void Write_PY_Multiplier_Lines(const PY_Point& pt, int d = 5);

// Plot record Line 7 of the curve, then the table heading.
void Begin_PY_Curve_Table(const PY_Point& pt, std::string_view criterion_code, int point_count);
// One curve point k: report row and Line 8 record of (ym y', pm p).
void Write_PY_Print_Row(const PY_Point& pt, std::string_view criterion_code, int k, double y_prime, double p);
