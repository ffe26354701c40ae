// Elastic (type 11) and elastic-plastic (type 12) pile sections.
#include "section/elastic_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/pile_blocks.h"
#include "model/section_blocks.h"
#include "model/solution_blocks.h"
#include "section/curve_output.h"
#include "section/section_units.h"

namespace {

// Builds the moment-curvature tables of pile sections whose stiffness comes straight from E and I.
// Both entry points check their input and return on an error before touching the tables, then fill
// the same 150-point curve in every thrust row, store a nominal moment and hand the curves to the
// plot output. The elastic-plastic path also gives the mesh nodes their moment and shear
// capacities, through the same interpolation that Elastic_Plastic_Values_At offers to callers.
// Results go to shared global blocks, so the section record, the thrust count and, in a full run,
// the node ranges and positions must be set first.
constexpr int kCurvePoints = 150;               // every elastic and elastic-plastic curve
constexpr double kElasticCurvatureStep = 10.0;  // type 11: phi(j) = 10 j  [rad/in; rad/m]
constexpr double kNegligibleMoment = 9.9999e-99;
constexpr int kYieldPoint = 100;                // type 12: point 100 lies at the yield curvature
constexpr double kPlateauCurvatureStep = 20.0;  // plastic points advance 20 elastic steps each
constexpr double kPlateauRise = 2e-8;           // moment rise per plastic point, keeps M increasing
// Curvature of the last point in elastic steps: 100 + 20 * 50 = 1100, or 11 times the yield
// curvature.
constexpr double kLastCurvatureSteps = kYieldPoint + kPlateauCurvatureStep * (kCurvePoints - kYieldPoint);

// Shape codes that Plastic_Moment_At scales by dimensions; other codes keep the top capacity.
// Width_Top is the diameter of the round shapes, and Depth_Or_Wall_Top the wall thickness of the
// pipe.
enum Elastic_Shape { Rectangle = 1, Circular_Pile = 2, Circular_Pipe = 3, Embedded_Pole = 6 };

double Negligible_To_Zero(double moment) { return std::fabs(moment) < kNegligibleMoment ? 0.0 : moment; }

// The finite test matters because an overflowed product is infinite and would pass the comparison
// with zero.
bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

// Value at position x of a property that runs linearly from `top` to `bottom` over the section.
double Along_Section(const Pile_Section_Record& r, double top, double bottom, double x) {
    // Runs from the bottom end: with top 10, bottom 20, length 5 and bottom depth 8, x = 5.5 gives
    // 20 + 2 * (-2.5) = 15. The length must not be zero, and an x outside the section
    // extrapolates.
    return bottom + (bottom - top) / r.Section_Length * (x - r.Section_Bottom_Depth);
}

// Elastic section modulus I / c of the shape at x, from its interpolated dimensions.
double Section_Modulus_Rectangle(double b, double h) { return h > 0.0 ? b * h * h * h / 12.0 / (h / 2.0) : 0.0; }
double Section_Modulus_Circle(double d) { return d > 0.0 ? kPi / 64.0 * d * d * d * d / (d / 2.0) : 0.0; }
// The inner circle is subtracted from the outer before dividing by the outer radius; d = 10 and t
// = 1 give a bore of 8 and a modulus of about 58.
double Section_Modulus_Pipe(double d, double t) {
    const double di = d - 2.0 * t;
    return d > 0.0 ? kPi / 64.0 * (d * d * d * d - di * di * di * di) / (d / 2.0) : 0.0;
}

// Plastic moment at x: the top capacity while the cross-section is uniform, else the top capacity's
// extreme-fibre stress times the section modulus at x.
double Plastic_Moment_At(const Pile_Section_Record& r, double x) {
    const double mp_top = r.Plastic_Moment_Top;
    auto along = [&](double top, double bottom) { return Along_Section(r, top, bottom, x); };
    switch (r.i_Shape) {
        case Rectangle: {
            // A uniform section returns the entered capacity as it stands, so Inertia_Top has no
            // influence on it.
            if (r.Width_Top == r.Width_Bottom && r.Depth_Or_Wall_Top == r.Depth_Or_Wall_Bottom) return mp_top;
            const double stress = mp_top * (r.Depth_Or_Wall_Top / 2.0) / r.Inertia_Top;
            return stress * Section_Modulus_Rectangle(along(r.Width_Top, r.Width_Bottom),
                                                      along(r.Depth_Or_Wall_Top, r.Depth_Or_Wall_Bottom));
        }
        case Circular_Pile:
        case Embedded_Pole: {
            // Solid round shapes compare only the diameter, as their modulus depends on nothing
            // else.
            if (r.Width_Top == r.Width_Bottom) return mp_top;
            const double stress = mp_top * (r.Width_Top / 2.0) / r.Inertia_Top;
            return stress * Section_Modulus_Circle(along(r.Width_Top, r.Width_Bottom));
        }
        case Circular_Pipe: {
            if (r.Width_Top == r.Width_Bottom && r.Depth_Or_Wall_Top == r.Depth_Or_Wall_Bottom) return mp_top;
            const double stress = mp_top * (r.Width_Top / 2.0) / r.Inertia_Top;
            return stress * Section_Modulus_Pipe(along(r.Width_Top, r.Width_Bottom),
                                                 along(r.Depth_Or_Wall_Top, r.Depth_Or_Wall_Bottom));
        }
        default:  // H-piles are uniform along the section
            return mp_top;
    }
}

// Values for node 1, taken without interpolation. A node exactly at the section's top fails the
// strict position test in Assign_Elastic_Plastic_Nodes, so it needs this separate source.
Elastic_Plastic_Values Top_Values(const Pile_Section_Record& r) {
    return {r.Plastic_Moment_Top, r.Shear_Capacity, r.Elastic_Modulus * r.Inertia_Top};
}

// Reports the first failing value only and returns false, which makes Calc_Elastic_Plastic_Section
// stop before it writes nodes or curves. The length is included because Along_Section divides by
// it.
bool Check_Elastic_Plastic_Input(int s) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    struct Required {
        double value;
        const char* what;
    };
    const Required required[] = {
        {r.Elastic_Modulus, "elastic modulus"},
        {r.Inertia_Top, "moment of inertia at the top"},
        {r.Plastic_Moment_Top, "plastic moment capacity at the top"},
        {r.Section_Length, "length"},
    };
    for (const Required& q : required) {
        if (Positive(q.value)) continue;
        Input_Error(92, {"Problem:  The " + std::string(q.what) + " of elastic-plastic pile section " + Fmt_I0(s) +
                             " is not greater than 0.",
                         "Solution: Enter a positive " + std::string(q.what) + " for the section."});
        return false;
    }
    // Each value may be positive while E x I or the curvature steps over- or underflow; the curve
    // divides by both.
    const double dphi = r.Plastic_Moment_Top / (r.Elastic_Modulus * r.Inertia_Top) / kYieldPoint;
    // dphi is the smallest curvature of the curve and dphi * 1100 the largest, so testing these
    // two covers the points between them.
    if (!Positive(r.Elastic_Modulus * r.Inertia_Top) || !Positive(dphi) || !Positive(dphi * kLastCurvatureSteps)) {
        Input_Error(92, {"Problem:  The plastic moment, elastic modulus and moment of inertia at the top of",
                         "          elastic-plastic pile section " + Fmt_I0(s) + " give no usable yield curvature.",
                         "Solution: Enter the section's properties in the units of the run."});
        return false;
    }
    return true;
}

// The plastic moment along the section follows the top capacity (Plastic_Moment_At); a bottom
// capacity that the rule does not give is not used, and the user is told so.
constexpr double kBottomCapacityTolerance = 1e-3;
constexpr int kWarningBottomCapacityUnused = -385;

// Only warns; the record stays unchanged. The value used comes from Plastic_Moment_At, the same
// rule the nodes follow, so the message agrees with the analysis. It needs the positive length and
// inertia that Check_Elastic_Plastic_Input establishes.
void Check_Bottom_Plastic_Moment(int s) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    const double given = r.Plastic_Moment_Bottom;
    const double used = Plastic_Moment_At(r, r.Section_Bottom_Depth);
    // The tolerance is relative, 0.1 percent of the value used: against 1000, a given 1000.9
    // passes silently and 1002 warns. A bottom capacity of 0 warns too.
    if (std::fabs(given - used) <= kBottomCapacityTolerance * std::fabs(used)) return;
    const std::string unit = " " + std::string(Trimmed(Unit_Labels.Label_Moment));
    const auto value = [&unit](double v) { return Fmt_Real_Adaptive_Trimmed(v, 14) + unit; };
    Write_Blank_Line();
    Write_Text_Line("Warning: The plastic moment capacity given at the bottom of elastic-plastic pile section " +
                    Fmt_I0(s) + ",");
    Write_Text_Line("         " + value(given) + ", is not used: the analysis takes " + value(used) + " there.");
    Write_Text_Line("         The plastic moment along the section is the top capacity scaled by the");
    Write_Text_Line("         elastic section modulus of the section's dimensions (the top capacity");
    Write_Text_Line("         where they do not change).");
    Write_Blank_Line();
    Add_Warning(kWarningBottomCapacityUnused);
}

void Write_Node_Line(int node, const Elastic_Plastic_Values& v) {
    Out_Text(Message_File, "Node ");
    Out_I(Message_File, node, 3);
    Out_Text(Message_File, "   Mom. Cap. = ");
    Out_F(Message_File, v.plastic_moment, 15, 1);
    Out_Text(Message_File, "   EI = ");
    Out_ES(Message_File, v.ei, 15, 6);
    Out_End_Line(Message_File);
}

}  // namespace

// Thrust does not enter the calculation, so the rows are identical. Only the inertia at the top is
// used, even if the section tapers.
void Elastic_Section_Moment_Curvature(int s) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    const double ei = r.Elastic_Modulus * r.Inertia_Top;
    if (!Positive(ei)) {
        Input_Error(92, {"Problem:  The bending stiffness E x I at the top of elastic pile section " + Fmt_I0(s) +
                             " is not greater than 0.",
                         "Solution: Enter a positive elastic modulus and moment of inertia for the section."});
        return;
    }
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    // In US runs the tables hold kip units while the section properties are in pounds; other runs
    // use a factor of 1.
    const double kip = US_Run() ? kPoundsPerKip : 1.0;
    const int rows = tables.Section_Thrust_Count[s];
    for (int t = 1; t <= rows; ++t) {
        for (int j = 1; j <= kCurvePoints; ++j) {
            const double phi = kElasticCurvatureStep * j;
            tables.CURV[s][t][j] = phi;
            tables.EI[s][t][j] = ei / kip;
            tables.MOMENT[s][t][j] = Negligible_To_Zero(phi * ei) / kip;
        }
        tables.NPTS[s][t] = kCurvePoints;
        // MN goes back to pound units, unlike MOMENT, so a change to one scaling must be matched
        // in the other.
        tables.MN[s][t] = tables.MOMENT[s][t][kCurvePoints] * kip;
    }
    // Sent for section 1 only, so the count is not repeated for later sections.
    if (s == 1) Plot_Thrust_Count(Thrust_Count_Kind::Elastic, rows);
    Plot_Section_Curves(s, Curve_Kind::Elastic);
    Write_Text_Line("Moment-curvature properties were derived from elastic section properties");
    Write_Blank_Line();
}

// EI is interpolated as a product between the two ends, while the plastic moment follows the
// section modulus, so the two do not vary alike along a taper. The position is not checked here;
// the caller must pass an x within section s.
Elastic_Plastic_Values Elastic_Plastic_Values_At(int s, double x) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    Elastic_Plastic_Values v;
    v.ei = Along_Section(r, r.Elastic_Modulus * r.Inertia_Top, r.Elastic_Modulus * r.Inertia_Bottom, x);
    // The bottom shear capacity counts only when the section is flagged as tapered; EI and the
    // plastic moment do not look at that flag.
    v.shear_capacity = r.b_Tapered ? Along_Section(r, r.Shear_Capacity, r.Shear_Capacity_Bottom, x) : r.Shear_Capacity;
    v.plastic_moment = Plastic_Moment_At(r, x);
    return v;
}

void Assign_Elastic_Plastic_Nodes(int s, bool log) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    Pile_Node_Arrays_Block& nodes = Pile_Node_Arrays;
    const int first = std::max(Section_Node_Ranges.Section_First_Node[s], 1);
    // The range is cut to the nodes in the mesh and to the array size; if that leaves last below
    // first, nothing is written.
    const int last = std::min({Section_Node_Ranges.Section_Last_Node[s], Pile_Solution_State.Node_Count, kNodeSlots});
    for (int n = first; n <= last; ++n) {
        const double x = nodes.Node_X[n];
        Elastic_Plastic_Values v;
        // Tested before the position, so node 1 gets the top values wherever it lies.
        if (n == 1) {
            v = Top_Values(r);
        } else if (r.Section_Top_Depth < x && x <= r.Section_Bottom_Depth) {
            // A node exactly at the section's top belongs to the section above.
            v = Elastic_Plastic_Values_At(s, x);
        } else {
            // Nodes in the range but outside the section's depth keep the capacities they already
            // have.
            continue;
        }
        nodes.Node_Plastic_Moment[n] = v.plastic_moment;
        nodes.Node_Shear_Capacity[n] = v.shear_capacity;
        if (log) Write_Node_Line(n, v);
    }
}

// The input check must come first, since the later steps divide by the length, the inertia and the
// yield curvature.
void Calc_Elastic_Plastic_Section(int s) {
    if (!Check_Elastic_Plastic_Input(s)) return;
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    Out_Line(Message_File, "Start of computing elastic-plastic stiffness and moment capacity of Section " + Fmt_I0(s));
    Check_Bottom_Plastic_Moment(s);
    // A run limited to bending properties builds no mesh: there are no nodes to give capacities.
    if (!Section_EI_Only_Run()) Assign_Elastic_Plastic_Nodes(s, true);

    const double ei = r.Elastic_Modulus * r.Inertia_Top;
    const double mp = r.Plastic_Moment_Top;
    // One hundredth of the yield curvature: a capacity of 1e6 with EI of 1e10 yields at 1e-4, so
    // dphi is 1e-6 and point 50 carries half the capacity.
    const double dphi = mp / ei / kYieldPoint;
    const double kip = US_Run() ? kPoundsPerKip : 1.0;
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    const int rows = tables.Section_Thrust_Count[s];
    for (int t = 1; t <= rows; ++t) {
        for (int j = 1; j <= kYieldPoint; ++j) {
            const double phi = j * dphi;
            tables.CURV[s][t][j] = phi;
            tables.EI[s][t][j] = ei / kip;
            tables.MOMENT[s][t][j] = Negligible_To_Zero(phi * ei) / kip;
        }
        for (int j = kYieldPoint + 1; j <= kCurvePoints; ++j) {
            const int m = j - kYieldPoint;
            // Point 101 lies at 120 steps and point 150 at 1100.
            const double phi = (kYieldPoint + kPlateauCurvatureStep * m) * dphi;
            // The total rise is tiny: at point 150 the moment is 1.000001 times the plastic
            // moment, and that value also becomes MN.
            const double moment = mp * (1.0 + kPlateauRise * m);
            tables.CURV[s][t][j] = phi;
            // Secant stiffness, which falls as the plateau lengthens: about EI / 1.2 at point 101
            // and EI / 11 at point 150.
            tables.EI[s][t][j] = moment / phi / kip;
            tables.MOMENT[s][t][j] = moment / kip;
        }
        tables.NPTS[s][t] = kCurvePoints;
        tables.MN[s][t] = tables.MOMENT[s][t][kCurvePoints] * kip;
    }
    if (s == 1) Plot_Thrust_Count(Thrust_Count_Kind::Elastic_Plastic, rows);
    Plot_Section_Curves(s, Curve_Kind::Elastic_Plastic);
    Write_Text_Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Write_Blank_Line();
    Out_Line(Message_File, "Completed computing elastic-plastic stiffness of Section " + Fmt_I0(s));
}
