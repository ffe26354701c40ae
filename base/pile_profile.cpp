// The pile along its length: the node-to-section map and the properties and loads at a depth.
#include "base/pile_profile.h"

#include <cmath>

#include "model/blocks.h"
#include "model/section_codes.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;  // area of a circle / D^2
constexpr double kPiOver64 = 0.04908738521234052;  // inertia of a circle / D^4

int Section_Type(int s) {
    if (s < 1 || s > kMaxSections) return -1;
    return Pile_Section_Table.Section[s].i_Section_Type;
}

// Distance from x to the depth interval of section s (0 inside).
double Distance_To_Section(double x, int s) {
    const double top = Pile_Property_Profile.Profile_Depth[2 * s - 1];
    const double bottom = Pile_Property_Profile.Profile_Depth[2 * s];
    if (x < top) return top - x;
    if (x > bottom) return x - bottom;
    return 0.0;
}

int Clamped_Section_Count() {
    int s = Pile_Section_Table.i_Number_of_Sections;
    if (s > kMaxSections) s = kMaxSections;
    // Profile points exist for at most this many sections.
    const int from_profile = Pile_Property_Profile.Profile_Point_Count / 2;
    if (from_profile >= 1 && s > from_profile) s = from_profile;
    return s;
}

}  // namespace

void Assign_Nodes_To_Sections(int node_count) {
    Section_Node_Ranges_Block& r = Section_Node_Ranges;
    const int n = node_count < 0 ? 0 : (node_count > kMaxNodes ? kMaxNodes : node_count);
    const int sections = Clamped_Section_Count();

    if (sections <= 1) {
        for (int i = 1; i <= kMaxNodes; ++i) r.Node_Section[i] = 1;
        for (int s = 1; s <= kMaxSections; ++s) {
            r.Section_First_Node[s] = 1;
            r.Section_Last_Node[s] = 0;
        }
        r.Section_First_Node[1] = 1;
        r.Section_Last_Node[1] = n;
        return;
    }

    r.Node_Section[1] = 1;
    for (int i = 2; i <= n; ++i) {
        const double x = Pile_Node_Arrays.Node_X[i];
        int found = 0;
        for (int s = 1; s <= sections && found == 0; ++s) {
            if (Pile_Property_Profile.Profile_Depth[2 * s - 1] < x && x <= Pile_Property_Profile.Profile_Depth[2 * s])
                found = s;
        }
        if (found == 0) {
            // Outside every section interval (a profile that does not reach the tip, a gap): the
            // nearest section, the upper one on a tie.
            found = 1;
            double best = Distance_To_Section(x, 1);
            for (int s = 2; s <= sections; ++s) {
                const double d = Distance_To_Section(x, s);
                if (d < best) {
                    best = d;
                    found = s;
                }
            }
        }
        r.Node_Section[i] = found;
    }
    // Slots below the tip carry the tip's section, so no stale section number survives there.
    for (int i = n + 1; i <= kMaxNodes; ++i) r.Node_Section[i] = n >= 1 ? r.Node_Section[n] : 1;

    // Ranges from the map itself; a section without nodes gets an empty range just below the
    // previous section's last node, so loops over it do nothing.
    for (int s = 1; s <= kMaxSections; ++s) {
        r.Section_First_Node[s] = 0;
        r.Section_Last_Node[s] = -1;
    }
    for (int i = 1; i <= n; ++i) {
        const int s = r.Node_Section[i];
        if (r.Section_First_Node[s] == 0) r.Section_First_Node[s] = i;
        r.Section_Last_Node[s] = i;
    }
    int last = 0;
    for (int s = 1; s <= kMaxSections; ++s) {
        if (r.Section_First_Node[s] == 0) {
            r.Section_First_Node[s] = last + 1;
            r.Section_Last_Node[s] = last;
        } else {
            last = r.Section_Last_Node[s];
        }
    }
}

bool Properties_From_Shape(const Pile_Section_Record& sec) {
    if (sec.i_Section_Type != Type_Elastic && sec.i_Section_Type != Type_Elastic_Plastic) return false;
    const double e = sec.Elastic_Modulus;
    const bool stiffness_changes = !(e * sec.Inertia_Top == e * sec.Inertia_Bottom);
    const bool width_changes = !(sec.Width_Top == sec.Width_Bottom);
    const bool depth_changes = !(sec.Depth_Or_Wall_Top == sec.Depth_Or_Wall_Bottom);
    switch (sec.i_Shape) {
        case Elastic_Rectangle:
        case Elastic_Pipe:
            return stiffness_changes || width_changes || depth_changes;
        case Elastic_Solid_Circle:
            return stiffness_changes || width_changes;
        default:  // H-piles are uniform; an embedded pole interpolates the values given
            return false;
    }
}

Shape_Properties Properties_Of_Shape(int shape, double width, double depth_or_wall) {
    switch (shape) {
        case Elastic_Rectangle:
            return {width * depth_or_wall, width * depth_or_wall * depth_or_wall * depth_or_wall / 12.0};
        case Elastic_Solid_Circle:
            return {kQuarterPi * width * width, kPiOver64 * width * width * width * width};
        case Elastic_Pipe: {
            const double inner = width - 2.0 * depth_or_wall;
            return {kQuarterPi * (width * width - inner * inner),
                    kPiOver64 * (width * width * width * width - inner * inner * inner * inner)};
        }
        default:
            return {0.0, 0.0};
    }
}

void Line_Through_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
    if (y1 == y2 || x1 == x2) {
        // A level line; two points at one abscissa define no slope, so the line keeps y1.
        slope = 0.0;
        intercept = y1;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

void Get_Section_Properties_At_Depth(double x) {
    const Pile_Property_Profile_Block& p = Pile_Property_Profile;
    Pile_Solution_State_Block& q = Pile_Solution_State;
    int count = p.Profile_Point_Count;
    if (count > kMaxPropertyPoints) count = kMaxPropertyPoints;

    auto take_point = [&](int k) {
        if (k < 0) k = 0;
        q.Query_Width = p.Profile_Width[k];
        q.Query_Inertia = p.Profile_Inertia[k];
        q.Query_Area = p.Profile_Area[k];
        q.Query_EI = p.Profile_Modulus[k] * p.Profile_Inertia[k];
        // The pole diameter of the point itself, so a lookup on a profile point never returns the
        // value of an earlier lookup elsewhere on the pile.
        q.Query_Pole_Diameter = p.Profile_Pole_Diameter[k];
    };

    int k = 0;
    for (int j = 2; j <= count; ++j) {
        if (p.Profile_Depth[j] >= x) {
            k = j;
            break;
        }
    }
    if (count < 2 || k == 0 || x == p.Profile_Depth[count]) {
        take_point(count);
        return;
    }
    if (x == p.Profile_Depth[k] || p.Profile_Depth[k] == p.Profile_Depth[k - 1]) {
        take_point(k);
        return;
    }

    const double x1 = p.Profile_Depth[k - 1], x2 = p.Profile_Depth[k];
    auto lerp = [&](double y1, double y2) { return y1 + (x - x1) * (y2 - y1) / (x2 - x1); };
    q.Query_Width = lerp(p.Profile_Width[k - 1], p.Profile_Width[k]);
    q.Query_Pole_Diameter = lerp(p.Profile_Pole_Diameter[k - 1], p.Profile_Pole_Diameter[k]);
    q.Query_Inertia = lerp(p.Profile_Inertia[k - 1], p.Profile_Inertia[k]);
    q.Query_Area = lerp(p.Profile_Area[k - 1], p.Profile_Area[k]);
    q.Query_EI = lerp(p.Profile_Modulus[k - 1] * p.Profile_Inertia[k - 1], p.Profile_Modulus[k] * p.Profile_Inertia[k]);

    // Elastic sections are recomputed from their shape, so a taper gives the true inertia of the
    // interpolated dimensions rather than an interpolated inertia.
    const int s = k / 2;
    const int type = Section_Type(s);
    if (type != Type_Elastic && type != Type_Elastic_Plastic) return;
    const Pile_Section_Record& sec = Pile_Section_Table.Section[s];
    const double e = sec.Elastic_Modulus;
    double w_slope, w_icpt, d_slope, d_icpt;
    Line_Through_Points(x1, x2, sec.Width_Top, sec.Width_Bottom, w_slope, w_icpt);
    Line_Through_Points(x1, x2, sec.Depth_Or_Wall_Top, sec.Depth_Or_Wall_Bottom, d_slope, d_icpt);
    const double w_at = w_slope * x + w_icpt;
    const bool from_shape = Properties_From_Shape(sec);

    switch (sec.i_Shape) {
        case Elastic_Rectangle:
        case Elastic_Solid_Circle:
        case Elastic_Pipe:
            if (!from_shape) {
                q.Query_Width = sec.i_Shape == Elastic_Rectangle ? p.Profile_Width[k - 1] : sec.Width_Top;
                q.Query_Inertia = p.Profile_Inertia[k - 1];
                q.Query_Area = p.Profile_Area[k - 1];
            } else {
                const Shape_Properties at = Properties_Of_Shape(sec.i_Shape, w_at, d_slope * x + d_icpt);
                q.Query_Width = w_at;
                q.Query_Area = at.area;
                q.Query_Inertia = at.inertia;
            }
            break;
        case Elastic_H_Pile_Strong_Axis:  // no taper
            q.Query_Width = sec.Width_Top;
            q.Query_Inertia = sec.Inertia_Top;
            q.Query_Area = sec.Area_Top;
            break;
        case Elastic_H_Pile_Weak_Axis:  // the section depth faces the soil
            q.Query_Width = sec.Depth_Or_Wall_Top;
            q.Query_Inertia = sec.Inertia_Top;
            q.Query_Area = sec.Area_Top;
            break;
        case Elastic_Embedded_Pole:  // the drilled hole bears on the soil
            q.Query_Width = sec.Section_Diameter;
            q.Query_Pole_Diameter = sec.Width_Top;
            if (e * sec.Inertia_Top == e * sec.Inertia_Bottom && w_slope == 0.0) {
                q.Query_Inertia = p.Profile_Inertia[k - 1];
                q.Query_Area = p.Profile_Area[k - 1];
            }
            break;
        default:
            return;  // the interpolated values stand, EI included
    }
    q.Query_EI = e * q.Query_Inertia;
}

void Get_Section_Properties_At_Node(int i, double x) {
    Node_Property_Cache_Block& c = Node_Property_Cache;
    Pile_Solution_State_Block& q = Pile_Solution_State;
    if (i < 1 || i > kNodeSlots) {
        Get_Section_Properties_At_Depth(x);
        return;
    }
    if (!c.Valid[i] || c.X[i] != x) {
        Get_Section_Properties_At_Depth(x);
        c.Valid[i] = true;
        c.X[i] = x;
        c.Width[i] = q.Query_Width;
        c.Inertia[i] = q.Query_Inertia;
        c.Area[i] = q.Query_Area;
        c.EI[i] = q.Query_EI;
        c.Pole_Diameter[i] = q.Query_Pole_Diameter;
        return;
    }
    q.Query_Width = c.Width[i];
    q.Query_Inertia = c.Inertia[i];
    q.Query_Area = c.Area[i];
    q.Query_EI = c.EI[i];
    q.Query_Pole_Diameter = c.Pole_Diameter[i];
}

double Distributed_Load_At_Node(double x, int profile) {
    if (profile < 0 || profile > kMaxLoadProfiles) return 0.0;
    const Distributed_Load_Table_Block& t = Distributed_Load_Table;
    int n = t.Dist_Load_Count[profile];
    if (n > kMaxDistLoadPoints) n = kMaxDistLoadPoints;
    const double h = Pile_Solution_State.Node_Spacing;
    const double length = Pile_Section_Table.Total_Pile_Length;
    if (n <= 0 || !(h > 0.0)) return 0.0;

    const double* depth = t.Dist_Load_Depth[profile];
    const double* load = t.Dist_Load_Value[profile];
    const double a = x - 0.5 * h > 0.0 ? x - 0.5 * h : 0.0;
    const double b = x + 0.5 * h < length ? x + 0.5 * h : length;
    if (depth[1] >= b || a > depth[n]) return 0.0;

    // Exact integral of the load polygon over [a, b]: the part of every segment inside the
    // interval is a trapezoid; a step (two points at one depth) is a segment of zero length.
    double f = 0.0;
    for (int k = 1; k < n; ++k) {
        const double d1 = depth[k], d2 = depth[k + 1];
        if (!(d2 > d1)) continue;
        const double lo = a > d1 ? a : d1;
        const double hi = b < d2 ? b : d2;
        if (!(hi > lo)) continue;
        const double slope = (load[k + 1] - load[k]) / (d2 - d1);
        const double q_lo = load[k] + (lo - d1) * slope;
        const double q_hi = load[k] + (hi - d1) * slope;
        f += 0.5 * (q_lo + q_hi) * (hi - lo);
    }
    // The head and the tip carry half a spacing of pile.
    if (x == 0.0 || x == length) return f / (0.5 * h);
    return f / h;
}

double Node_Base_Load(int i) {
    if (i < 1 || i > kNodeSlots) return 0.0;
    if (Run_Options.ib_UseLRFD) return LRFD_Node_Loads.Factored_Node_Load[i];
    return Distributed_Load_At_Node(Pile_Node_Arrays.Node_X[i], Run_State.Distributed_Load_Profile);
}
