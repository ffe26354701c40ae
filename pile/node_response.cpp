// Nodal response and the nonlinear bending stiffness of the nodes.
#include "pile/node_response.h"

#include <cmath>

#include "base/pile_profile.h"
#include "base/units.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "model/section_codes.h"
#include "pile/mesh.h"

namespace {

// The section tables are in kip units in US customary runs; the solver works in pounds
// (kPoundsPerKip).

int Type_Of_Section(int s) {
    if (s < 1 || s > kMaxSections) return -1;
    return Pile_Section_Table.Section[s].i_Section_Type;
}

// |y''| at node i from the deflections (0 at the tip, where the moment is zero).
double Node_Curvature(int i) {
    const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const double h2 = st.Node_Spacing * st.Node_Spacing;
    if (i == 1) return std::fabs((nd.Node_Y[2] - 2.0 * nd.Node_Y[1] + st.Y_Imaginary_0) / h2);
    if (i < st.Node_Count) return std::fabs((nd.Node_Y[i + 1] - 2.0 * nd.Node_Y[i] + nd.Node_Y[i - 1]) / h2);
    return 0.0;
}

// The section whose bottom is the first at or below x; the last section when x lies below them all.
int Section_At(double x) {
    int sections = Pile_Section_Table.i_Number_of_Sections;
    if (sections > kMaxSections) sections = kMaxSections;
    if (sections < 1) return 1;
    for (int s = 1; s <= sections; ++s)
        if (Pile_Property_Profile.Profile_Depth[2 * s] >= x) return s;
    return sections;
}

// Distance from the bending axis to the outer fibre at x, after a property query at x: half the
// section's extent in the loading direction, the direction its moment of inertia refers to. The
// p-y width faces the soil across that direction; the two agree only for round and square
// sections, so a rectangle takes half its depth and an H-pile half the dimension it bends across.
double Fibre_Distance(int section, double x) {
    const double half_width = Pile_Solution_State.Query_Width * 0.5;
    const int type = Type_Of_Section(section);
    if (type != Type_Elastic && type != Type_Elastic_Plastic) return half_width;
    const Pile_Section_Record& r = Pile_Section_Table.Section[section];
    switch (r.i_Shape) {
        case Elastic_Rectangle: {
            double slope, intercept;
            Line_Through_Points(Pile_Property_Profile.Profile_Depth[2 * section - 1],
                                Pile_Property_Profile.Profile_Depth[2 * section], r.Depth_Or_Wall_Top,
                                r.Depth_Or_Wall_Bottom, slope, intercept);
            return 0.5 * (slope * x + intercept);
        }
        case Elastic_H_Pile_Strong_Axis:
            return 0.5 * r.Depth_Or_Wall_Top;  // the soil faces the flange
        case Elastic_H_Pile_Weak_Axis:
            return 0.5 * r.Width_Top;  // the soil faces the web
        case Elastic_Embedded_Pole:
            return 0.5 * Pile_Solution_State.Query_Pole_Diameter;
        default:
            return half_width;
    }
}

}  // namespace

int Find_Thrust_Row(double thrust, const double* t, int count) {
    if (count < 1 || std::isnan(thrust)) return 0;
    if (thrust <= t[1]) return 1;
    for (int k = 1; k < count; ++k)
        if (t[k] <= thrust && thrust < t[k + 1]) return k;
    if (thrust >= t[count]) return count;
    return 0;
}

void Compute_Node_Response(int i) {
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    Pile_Solution_State_Block& st = Pile_Solution_State;
    const int n = st.Node_Count;
    if (i < 1 || i > n || n > kMaxNodes) return;
    const double h = st.Node_Spacing;
    const double h2 = h * h;
    const double p = st.Axial_Thrust;
    const double* y = nd.Node_Y;
    double* r = nd.Node_EI;
    const int section = Section_Node_Ranges.Node_Section[i];

    if (i <= 2) {
        const int type = Type_Of_Section(section);
        if (type != Type_Elastic && type != Type_Elastic_Plastic) r[2] = r[1];
    }

    if (i == 1) {
        const double y0 = st.Y_Imaginary_0, ym1 = st.Y_Imaginary_Minus1;
        const double m1 = (y[2] - 2.0 * y[1] + y0) * r[1] / h2;
        double s1 = (y[2] - y0) / (2.0 * h);
        // V = (M2 - M0) / 2h + P y' as in the pass's head row: the head's R1 y''' and, where node 2
        // is stiffer or softer than the head, the stiffness gradient's part (R2 - R1) y''(2) / 2h.
        double v1 = r[1] * (y[3] - 2.0 * y[2] + 2.0 * y0 - ym1) / (2.0 * h2 * h) +
                    (r[2] - r[1]) * (y[1] - 2.0 * y[2] + y[3]) / (2.0 * h2 * h) + p * s1;
        // A hinged head rotates: its slope and shear are those of the pile below the hinge, as
        // under a given moment.
        if (st.Head_Loading_Type == Code_Of(Load_Type::Deflection_Slope) && !st.ib_Head_Hinge) {
            // The imposed slope of this solution, and the shear from a one-sided moment gradient.
            s1 = st.Head_Slope;
            const double m2 = r[2] * (y[1] - 2.0 * y[2] + y[3]) / h2;
            const double m3 = r[3] * (y[2] - 2.0 * y[3] + y[4]) / h2;
            v1 = p * s1 + (4.0 * m2 - 3.0 * m1 - m3) / (2.0 * h);
        }
        nd.Node_M[1] = m1;
        nd.Node_V[1] = v1;
        nd.Node_Slope[1] = s1;
        st.Head_Slope_Computed = s1;
        // The head values the loading type did not give are the computed ones.
        const auto type = static_cast<Load_Type>(st.Head_Loading_Type);
        if (type == Load_Type::Deflection_Moment || type == Load_Type::Deflection_Slope) st.Head_Shear = v1;
        if (type == Load_Type::Shear_Slope || type == Load_Type::Shear_Rotational_Stiffness ||
            type == Load_Type::Deflection_Slope)
            st.Head_Moment = m1;
    } else if (i == n) {
        nd.Node_M[n] = 0.0;
        nd.Node_V[n] = st.Tip_Shear;
        nd.Node_Slope[n] = (y[n] - y[n - 1]) / h;
    } else {
        const double mi = (y[i - 1] - 2.0 * y[i] + y[i + 1]) * r[i] / h2;
        const double si = (y[i + 1] - y[i - 1]) / (2.0 * h);
        const double m_below = r[i + 1] * (y[i] - 2.0 * y[i + 1] + y[i + 2]) / h2;
        nd.Node_M[i] = mi;
        nd.Node_Slope[i] = si;
        nd.Node_V[i] = p * si + (m_below - nd.Node_M[i - 1]) / (2.0 * h);
    }
    st.Current_Moment = nd.Node_M[i];
    st.Current_Slope = nd.Node_Slope[i];
    st.Current_Shear = nd.Node_V[i];

    // Peak combined stress: axial plus bending at the outer fibre.
    Get_Section_Properties_At_Node(i, nd.Node_X[i]);
    double stress = 0.0;
    if (st.Query_Inertia != 0.0 && st.Query_Area != 0.0) {
        const double c = Fibre_Distance(section, nd.Node_X[i]);
        stress = std::fabs(p) / st.Query_Area + std::fabs(nd.Node_M[i]) * c / st.Query_Inertia;
    }
    st.Current_Stress = stress;
    if (std::fabs(stress) > std::fabs(st.Max_Combined_Stress)) st.Max_Combined_Stress = stress;
}

namespace {

// One moment-curvature curve of a section, in the tables' units.
struct Curve_View {
    int points;
    const double* curvature;
    const double* ei;
    const double* moment;
};

// The secant EI of node i on the curve (solver units); sets Node_EI_Initial(i).
double Secant_EI_On(int i, const Curve_View& curve) {
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    int points = curve.points;
    if (points > kMaxCurvePoints) points = kMaxCurvePoints;
    if (points < 1) return nd.Node_EI[i];  // no curve: the set-up stiffness stands
    const double f = US_Run() ? kPoundsPerKip : 1.0;
    const double* m = curve.moment;
    const double* c = curve.curvature;

    nd.Node_EI_Initial[i] = f * curve.ei[1];
    if (std::fabs(nd.Node_M[i]) <= m[1]) return f * curve.ei[1];
    const double phi = Node_Curvature(i);
    if (phi <= c[1]) return f * curve.ei[1];
    if (phi >= c[points]) return f * m[points] / phi;  // the moment stays at the last point's
    for (int u = 1; u < points; ++u) {
        if (c[u] < phi && phi <= c[u + 1]) {
            const double m_phi = m[u] == m[u + 1] ? m[u] : m[u] + (m[u + 1] - m[u]) * (phi - c[u]) / (c[u + 1] - c[u]);
            return f * m_phi / phi;
        }
    }
    // A curve whose curvatures do not ascend: the last point's moment.
    return f * m[points] / phi;
}

Curve_View Load_Case_Curve(int s, int t) {
    const Moment_EI_Tables_Block& tb = Moment_EI_Tables;
    return {tb.NPTS[s][t], tb.CURV[s][t], tb.EI[s][t], tb.MOMENT[s][t]};
}

// Section s's curve at the thrust of buckling trial K, when the section has curves at the trials'
// thrusts (K = 0, or a section without them: none).
bool Has_Trial_Curve(int s, int K) {
    return K >= 1 && K <= kMaxBucklingTrials && s >= 1 && s <= kMaxSections && Buckling_EI_Tables.Has_Curves[s];
}
Curve_View Trial_Curve(int s, int K) {
    const Buckling_EI_Tables_Block& b = Buckling_EI_Tables;
    return {b.NPTS[s][K], b.CURV[s][K], b.EI[s][K], b.MOMENT[s][K]};
}

// Update_Node_EI, and for buckling trial `trial` > 0 the curves at the trial's own thrust in the
// sections that have them.
void Update_Nodes(int t, double thrust, int trial) {
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const Moment_EI_Tables_Block& tb = Moment_EI_Tables;
    const bool us = US_Run();
    int n = st.Node_Count;
    if (n > kMaxNodes) n = kMaxNodes;
    int list_count = Axial_Thrust_List.Axial_Thrust_Count;
    if (list_count > kMaxThrusts) list_count = kMaxThrusts;

    // A pile of elastic sections keeps its set-up stiffness: nothing to look at node by node.
    bool any_curves = Pile_Section_Table.i_Number_of_Sections < 1;
    for (int s = 1; s <= kMaxSections && s <= Pile_Section_Table.i_Number_of_Sections; ++s)
        if (Type_Of_Section(s) != Type_Elastic) any_curves = true;
    if (!any_curves) return;

    for (int i = 1; i <= n; ++i) {
        if (Type_Of_Section(Section_Node_Ranges.Node_Section[i]) == Type_Elastic) continue;
        const int s = Section_At(nd.Node_X[i]);
        if (Has_Trial_Curve(s, trial)) {
            // The curve of the trial's own thrust: nothing to interpolate.
            const Curve_View curve = Trial_Curve(s, trial);
            if (curve.points < 1) continue;
            Compute_Node_Response(i);
            if (us) nd.Node_M[i] /= kPoundsPerKip;
            nd.Node_EI[i] = Secant_EI_On(i, curve);
            continue;
        }

        // Thrust rows of the section: its own list when the section stage kept one, else the run's.
        const double* thrusts = Axial_Thrust_List.Axial_Thrust_Values;
        int count = list_count;
        int row = t;
        if (tb.Section_Thrust_Count[s] > 0) {
            count = tb.Section_Thrust_Count[s] > kMaxThrusts ? kMaxThrusts : tb.Section_Thrust_Count[s];
            thrusts = tb.Section_Thrust[s];
            row = Find_Thrust_Row(thrust, thrusts, count);
        }
        const bool elastic_plastic = Type_Of_Section(s) == Type_Elastic_Plastic;
        // The plastic moment needs no curve: only the other sections keep their set-up stiffness
        // when there is none.
        if (count < 1 && !elastic_plastic) continue;
        if (row < 1) row = 1;
        if (row > count) row = count;

        Compute_Node_Response(i);
        double m = nd.Node_M[i];
        if (us) {
            m /= kPoundsPerKip;
            nd.Node_M[i] = m;
        }
        const double m_first = count > 0 ? tb.MOMENT[s][row][1] : 0.0;
        const double m_ref = m_first > std::fabs(m) ? m_first : std::fabs(m);

        if (elastic_plastic) {
            const double mp = us ? nd.Node_Plastic_Moment[i] / kPoundsPerKip : nd.Node_Plastic_Moment[i];
            const double phi = Node_Curvature(i);
            if (mp > m_ref || phi == 0.0) {
                // Elastic until the plastic moment is reached.
                nd.Node_EI[i] = Pile_Solution_State.Query_EI;
                nd.Node_EI_Initial[i] = Pile_Solution_State.Query_EI;
            } else {
                nd.Node_EI[i] = std::fabs(mp / phi) * (us ? kPoundsPerKip : 1.0);
            }
            continue;
        }

        const double ei_t = Nonlinear_EI_At_Node(i, s, row);
        nd.Node_EI[i] = ei_t;
        if (row < count && thrust > thrusts[1] && thrusts[row + 1] != thrusts[row]) {
            // Linear in the thrust between the two curves that bracket it.
            const double ei_u = Nonlinear_EI_At_Node(i, s, row + 1);
            nd.Node_EI[i] = ei_u - (ei_u - ei_t) * (thrusts[row + 1] - thrust) / (thrusts[row + 1] - thrusts[row]);
        }
    }
}

}  // namespace

double Nonlinear_EI_At_Node(int i, int s, int t) {
    if (s < 1 || s > kMaxSections || t < 1 || t > kMaxThrusts) return Pile_Node_Arrays.Node_EI[i];
    return Secant_EI_On(i, Load_Case_Curve(s, t));
}

void Update_Node_EI(int t, double thrust) { Update_Nodes(t, thrust, 0); }

void Update_Node_EI_For_Trial(int trial, int t, double thrust) { Update_Nodes(t, thrust, trial); }
