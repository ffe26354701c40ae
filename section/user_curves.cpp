// Sections given by user-defined nonlinear bending curves (type 13).
#include "section/user_curves.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/section_blocks.h"
#include "section/curve_output.h"
#include "section/section_units.h"
#include "section/thrust_lists.h"

namespace {

constexpr int kTablePoints = kMaxCurvePoints;  // the densified curve aims at 150 points
constexpr int kMinWorkPoints = 2;              // one interval at least

// One input curve in section-analysis units, with the leading zero point when it needs one.
struct Work_Curve {
    // Entries run from 1 to count. With 150 input points and a leading zero point the last index
    // is 151, hence the two extra places in the arrays.
    int count;
    double moment[kMaxCurvePoints + 2];
    double ei[kMaxCurvePoints + 2];
};

// Number of table steps per work interval, rounded down by the integer division. Needs at least 2
// work points, or the divisor is zero; Check_Curves ensures that. Ten input points starting at
// zero moment give 140 / 9 = 15.
int Densification_Factor(int input_points, int work_points) {
    return (kTablePoints - input_points) / (work_points - 1);
}

// The input curves are checked before anything is written, so a refused section leaves no rows.
bool Check_Curves(int s) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    for (int t = 1; t <= r.i_Number_of_Thrusts; ++t) {
        const int m = r.i_Number_of_Points[t];
        const std::string which = Fmt_I0(t) + " of pile section " + Fmt_I0(s);
        // Must precede the point loop below, which reads up to m, and Store_Curve, whose work
        // arrays and table rows are sized from the same limit.
        if (m > kMaxCurvePoints) {
            Input_Error(91, {"Problem:  Curve " + which + " has " + Fmt_I0(m) + " points; at most " +
                                 Fmt_I0(kMaxCurvePoints) + " are allowed.",
                             "Solution: Reduce the number of points of the curve."});
            return false;
        }
        // A curve that does not start at zero moment gains a leading point at zero.
        const int work_points = m < 1 ? 0 : m + (r.User_Curve_Moment[1][t] != 0.0 ? 1 : 0);
        if (work_points < kMinWorkPoints) {
            Input_Error(92, {"Problem:  Curve " + which + " has fewer than 2 points (a curve that does not start at",
                             "          zero moment counts a point at zero moment as its first).",
                             "Solution: Enter at least two points, or one point of non-zero moment."});
            return false;
        }
        for (int j = 1; j <= m; ++j) {
            const double ei = r.User_Curve_EI[j][t];
            const double moment = r.User_Curve_Moment[j][t];
            // Written as a negated comparison so that a not-a-number EI is refused as well.
            // Store_Point divides by EI, so a zero must not get through.
            if (!(ei > 0.0)) {
                Input_Error(92,
                            {"Problem:  Point " + Fmt_I0(j) + " of curve " + which +
                                 " has a bending stiffness EI that is not greater than 0.",
                             "Solution: Enter a positive EI, or a positive curvature, for every point of the curve."});
                return false;
            }
            if (!std::isfinite(moment)) {
                Input_Error(
                    92, {"Problem:  Point " + Fmt_I0(j) + " of curve " + which + " has a moment that is not a number.",
                         "Solution: Enter a numeric moment for every point of the curve."});
                return false;
            }
        }
    }
    return true;
}

void Build_Work_Curve(const Pile_Section_Record& r, int t, double kip, Work_Curve& w) {
    const int m = r.i_Number_of_Points[t];
    const int lead = r.User_Curve_Moment[1][t] != 0.0 ? 1 : 0;  // a NaN counts as not 0
    // The added point takes the EI of the first input point, so stiffness is constant over the
    // first interval and the curvature at zero moment is 0.
    if (lead == 1) {
        w.moment[1] = 0.0;
        w.ei[1] = r.User_Curve_EI[1][t] / kip;
    }
    for (int j = 1; j <= m; ++j) {
        w.moment[lead + j] = r.User_Curve_Moment[j][t] / kip;
        w.ei[lead + j] = r.User_Curve_EI[j][t] / kip;
    }
    w.count = m + lead;
}

// Curvature is derived from the other two, never interpolated itself. Halfway between (M 0, EI
// 100) and (M 50, EI 50) the row holds M 25, EI 75 and curvature 0.333, not the 0.5 midway between
// the end curvatures.
void Store_Point(int s, int t, int p, double moment, double ei) {
    Moment_EI_Tables.MOMENT[s][t][p] = moment;
    Moment_EI_Tables.EI[s][t][p] = ei;
    Moment_EI_Tables.CURV[s][t][p] = moment / ei;
}

// Row t of section s from input curve t: the work points at every k-th table point, k - 1
// points interpolated linearly in moment and in EI between them.
void Store_Curve(int s, int t, const Pile_Section_Record& r, double kip) {
    Work_Curve w;
    Build_Work_Curve(r, t, kip, w);
    const int m = r.i_Number_of_Points[t];
    const int k = Densification_Factor(m, w.count);
    const int npts = Densified_Point_Count(m, w.count);
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    if (k >= 1) {
        for (int i = 1; i <= w.count - 1; ++i) {
            // With k = 15, work points 1, 2 and 3 land on table points 1, 16 and 31.
            const int p = (i - 1) * k + 1;
            Store_Point(s, t, p, w.moment[i], w.ei[i]);
            const double dm = (w.moment[i + 1] - w.moment[i]) / k;
            const double dei = (w.ei[i + 1] - w.ei[i]) / k;
            // Each point adds one step to the point stored just before it, so the work point at p
            // must already be in the table and q must ascend.
            for (int q = 1; q <= k - 1; ++q)
                Store_Point(s, t, p + q, tables.MOMENT[s][t][p + q - 1] + dm, tables.EI[s][t][p + q - 1] + dei);
        }
        // The loop stores only the start of each interval, so the last work point is written here,
        // with its exact input values rather than accumulated steps.
        Store_Point(s, t, npts, w.moment[w.count], w.ei[w.count]);
    } else {
        // Curves of 76 points or more are stored as input, without the leading point.
        for (int j = 1; j <= m; ++j) Store_Point(s, t, j, r.User_Curve_Moment[j][t] / kip, r.User_Curve_EI[j][t] / kip);
    }
    tables.NPTS[s][t] = npts;
    // The largest moment need not be the last one, as a curve may fall after its peak. Multiplying
    // by kip undoes the scaling, so MN is in the units of the input while MOMENT is in kip units.
    double largest = tables.MOMENT[s][t][1];
    for (int p = 2; p <= tables.NPTS[s][t]; ++p) largest = std::fmax(largest, tables.MOMENT[s][t][p]);
    tables.MN[s][t] = largest * kip;
}

}  // namespace

// Store_Curve takes its row length from here, so this formula and its point layout must change
// together. Ten input points with 10 work points give 9 x 15 + 1 = 136.
int Densified_Point_Count(int input_points, int work_points) {
    const int k = Densification_Factor(input_points, work_points);
    return k >= 1 ? (work_points - 1) * k + 1 : input_points;
}

void User_Bending_Curves(int s) {
    // A refused section returns before the thrust list, the tables or the report are touched. The
    // number of thrusts is not checked here; Begin_Section_Stage does that.
    if (!Check_Curves(s)) return;
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    const int n = r.i_Number_of_Thrusts;
    const double kip = US_Run() ? kPoundsPerKip : 1.0;
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;

    if (s == 1) Plot_Thrust_Count(Thrust_Count_Kind::Input_M_EI, n);
    // The shared list is overwritten by each section that comes through here, so it ends up
    // holding the thrusts of the last one.
    Axial_Thrust_List.Axial_Thrust_Count = n;
    tables.Section_Thrust_Count[s] = n;
    for (int t = 1; t <= n; ++t) {
        const double thrust = User_Curve_Thrust_In_List_Units(s, t);
        Axial_Thrust_List.Axial_Thrust_Values[t] = thrust;
        tables.Section_Thrust[s][t] = thrust;
        Store_Curve(s, t, r, kip);
        if (t == 1) {
            Write_Text_Line("Moment-Curvature properties for Section " + Fmt_I0(s) +
                            " were determined from input nonlinear ");
            Write_Text_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
            Write_Text_Line("interpolation along and in between curves using curvature and axial thrust values. ");
            Write_Blank_Line();
        }
    }
    // Called after the loop, once every row of the section is stored.
    Plot_Section_Curves(s, Curve_Kind::Input_M_EI);
}
