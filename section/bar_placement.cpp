// Bars on a circle: the checks of the circle input, the bar centres, the clear spacing and the bar
// report.
#include "section/bar_placement.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/section_units.h"

namespace {

constexpr double kHalfSqrt3 = 0.8660254037844386;  // height of an equilateral triangle of unit side
constexpr double kLargestBarDiameter = 100.0;      // larger magnitudes are taken as no diameter
constexpr double kTouching = 0.0001;               // clear spacings up to this are bars of one bundle
constexpr double kZeroCoordinate = 9.9999e-6;      // printed as 0.0

struct Placement_Error {
    int number;
    const char* problem;
    const char* solution;
};

const Placement_Error kPlacementErrors[] = {
    {39, "Problem:  Input rebar diameter is greater than pile diameter.", "Solution: Correct the pile geometry data."},
    {40, "Problem:  Input pile diameter is less than zero.", "Solution: Correct the pile geometry data."},
    {41, "Problem:  Clear cover over rebar is less than zero.", "Solution: Correct pile geometry data."},
    {42, "Problem:  Number of bar bundles is less than zero or greater than 300.",
     "Solution: Correct pile geometry data."},
    {43, "Problem:  Number of bars per bundle is less than zero or greater than 3.",
     "Solution: Correct pile geometry data."},
    {44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
     "Solution: Correct pile geometry data."},
};

// The block goes to the report only and the code is stored without a message id; it names the line
// of the input data file that gave the value, when one did.
void Placement_Error_Block(int number, int line = 0) {
    for (const Placement_Error& e : kPlacementErrors) {
        if (e.number != number) continue;
        const std::string heading = "**** RUNTIME ERROR NO. " + Fmt_I0(number) + " ****";
        if (line > 0)
            Write_Block(To_Report, {heading, "", e.problem, "          (" + Line_Of_File(line) + ").", e.solution, ""});
        else
            Write_Block(To_Report, {heading, "", e.problem, e.solution, ""});
        Error_Word = 200 + number;
        return;
    }
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// A coordinate cell of the bar table: tiny values print as a plain zero.
void Coordinate_Cell(double v) {
    if (std::fabs(v) <= kZeroCoordinate) {
        Out_F(Report_File, 0.0, 12, 5);
    } else {
        Write_Real_Adaptive(v, 12);
    }
}

// The bar centres of n bundles of m bars on the circle of the given radius; alpha is the angle one
// bar takes up on it. x and y are cleared first.
void Place_Bar_Circle(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double radius, double alpha, double db,
                      int n, int m) {
    const double pitch = 2.0 * kPi / n;
    // The third bar of a bundle sits inside the other two, at the apex of an equilateral triangle.
    const double inner_radius = radius - kHalfSqrt3 * db;

    for (int i = 1; i <= kMaxBars; ++i) x[i] = y[i] = 0.0;
    auto put = [&](int bar, double r, double angle) {
        x[bar] = r * std::cos(angle);
        y[bar] = r * std::sin(angle);
    };
    for (int i = 1; i <= n; ++i) {
        const double theta = (i - 1) * pitch;
        switch (m) {
            case 1:
                if (n == 1) break;  // a single bar stands at the centre
                put(i, radius, theta);
                break;
            case 2:
                if (n == 1) {
                    x[1] = -db / 2.0;
                    x[2] = db / 2.0;
                    break;
                }
                put(2 * i - 1, radius, theta - alpha / 2.0);
                put(2 * i, radius, theta + alpha / 2.0);
                break;
            default:
                put(3 * i - 2, radius, theta - alpha / 2.0);
                put(3 * i - 1, radius, theta + alpha / 2.0);
                put(3 * i, inner_radius, theta);
                break;
        }
    }
}

}  // namespace

bool Rebar_Circle_Counts_Fit(int n, int m, const Circle_Input_Lines& lines) {
    if (n < 1 || n > kMaxBars) {
        Placement_Error_Block(42, lines.bundles);
        return false;
    }
    if (m < 1 || m > kMaxBarsPerBundle) {
        Placement_Error_Block(43, lines.bars_per_bundle);
        return false;
    }
    const long long bars = static_cast<long long>(n) * m;
    if (bars > kMaxBars) {
        Input_Error(91, {"Problem:  A circle of " + Fmt_I0(n) + " bundles of " + Fmt_I0(m) + " bars holds " +
                             Fmt_I0(bars) + " bars,",
                         "          more than the " + Fmt_I0(kMaxBars) + " bars a section can hold" +
                             (lines.bars_per_bundle > 0 ? " (" + Line_Of_File(lines.bars_per_bundle) + ")." : "."),
                         "Solution: Reduce the number of bundles or of bars per bundle."});
        return false;
    }
    return true;
}

void Compute_Rebar_Circle_Positions(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double D, double cover,
                                    double& db, int n, int m, bool& placed, const Circle_Input_Lines& lines) {
    placed = false;
    if (db > D) {
        Placement_Error_Block(39, lines.bar_diameter);
        return;
    }
    if (!(D > 0.0)) {
        Placement_Error_Block(40);
        return;
    }
    if (!(cover > 0.0)) Placement_Error_Block(41, lines.cover);
    // Beyond the bar arrays or without a bundle there is nothing sound to place.
    if (!Rebar_Circle_Counts_Fit(n, m, lines)) return;
    if (std::fabs(db) > kLargestBarDiameter) db = 0.0;

    const double radius = (D - db) / 2.0 - cover;
    double alpha = 0.0;  // angle that one bar takes up on the circle
    if (radius > 0.0) {
        alpha = db / radius;
    } else {
        Placement_Error_Block(44, lines.cover);
    }
    Place_Bar_Circle(x, y, radius, alpha, db, n, m);
    placed = true;
}

double Bundle_Edge_Spacing(const double (&x)[kMaxBars + 1], const double (&y)[kMaxBars + 1], int n, int m, double db) {
    if (n < 2 || m < 1 || m > kMaxBarsPerBundle) return 0.0;
    // The nearest bars of bundles 1 and 2: the last outer bar of bundle 1 and the first of bundle 2.
    const int a = m == 1 ? 1 : 2;
    const int b = m + 1;
    return Distance(x[a], y[a], x[b], y[b]) - db;
}

void Compute_Rebar_Clear_Spacing(double& smin, int& a, int& b) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int nb = w.Bar_Count;
    if (nb < 2) {
        smin = 0.0;
        a = b = nb;
        return;
    }
    auto clear = [&](int p, int q) {
        return Distance(w.Bar_X[p], w.Bar_Y[p], w.Bar_X[q], w.Bar_Y[q]) - (w.Bar_Diameter[p] + w.Bar_Diameter[q]) / 2.0;
    };
    bool found = false;
    for (int p = 1; p <= nb; ++p) {
        for (int q = p + 1; q <= nb; ++q) {
            const double s = clear(p, q);
            if (s <= kTouching) continue;
            if (!found || s < smin) {
                smin = s;
                a = p;
                b = q;
                found = true;
            }
        }
    }
    if (!found) {
        smin = clear(1, 2);
        a = 1;
        b = 2;
    }
}

void Write_Rebar_Positions() {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int nb = w.Bar_Count;
    if (nb <= 0) return;
    const bool si = Run_Options.IUNITS == kUnitsSI;
    Write_Text_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    Write_Blank_Line();
    Write_Text_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    Write_Text_Line(si ? "    Number         meters         sq. m.         meters         meters  "
                       : "    Number         inches         sq. in.        inches         inches  ");
    Write_Text_Line("  ----------     ----------     ----------     ----------     ----------");
    for (int i = 1; i <= nb; ++i) {
        Write_Integer_Width(i, 7);
        Write_Indent(8);
        Write_Real_Adaptive(w.Bar_Diameter[i], 12);
        Write_Indent(3);
        Write_Real_Adaptive(w.b_Rebar_In_Circle ? w.Single_Bar_Area : w.Bar_Area[i], 12);
        Write_Indent(3);
        Coordinate_Cell(w.Bar_X[i]);
        Write_Indent(3);
        Coordinate_Cell(w.Bar_Y[i]);
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(w.b_Rebar_In_Circle ? "NOTE: The positions of the above rebars were computed by Varno"
                                        : "NOTE: The positions of the above rebars were input by the user");
    Write_Blank_Line();
    if (nb < 2) return;
    double smin = 0.0;
    int a = 0;
    int b = 0;
    Compute_Rebar_Clear_Spacing(smin, a, b);
    Out_Text(Report_File, "Minimum spacing between any two bars not equal to zero = ");
    if (si) {
        Out_F(Report_File, smin * kMillimetresPerMetre, 6, 2);
        Out_Line(Report_File, " millimeters");
    } else {
        Out_F(Report_File, smin, 6, 3);
        Out_Line(Report_File, " inches");
    }
    Out_Line(Report_File, "between bars " + Fmt_I0(a) + " and " + Fmt_I0(b) + ".");
    Write_Blank_Line();
    if (w.Max_Aggregate_Size != 0.0) {
        Out_Text(Report_File, "Ratio of bar spacing to maximum aggregate size = ");
        Out_Shortest_F(Report_File, smin / w.Max_Aggregate_Size, 2);
        Out_End_Line(Report_File);
        Write_Blank_Line();
    }
}

double Bar_Circle_Diameter(const Pile_Section_Record& r) {
    const bool cased = r.i_Section_Type == Type_Cased_Shaft || r.i_Section_Type == Type_Cased_Shaft_With_Core;
    return cased ? r.Section_Diameter - 2.0 * r.Casing_Wall_Thickness : r.Section_Diameter;
}

double Bar_Circle_Clearance(double D, double cover, double db, int n, int m, int& a, int& b) {
    a = b = 0;
    const double radius = (D - db) / 2.0 - cover;
    if (!(radius > 0.0) || n < 2 || m < 1 || m > kMaxBarsPerBundle || static_cast<long long>(n) * m > kMaxBars)
        return kNoClearanceLimit;
    double x[kMaxBars + 1], y[kMaxBars + 1], d[kMaxBars + 1];
    Place_Bar_Circle(x, y, radius, db / radius, db, n, m);
    for (int i = 1; i <= n * m; ++i) d[i] = db;
    return Smallest_Bundle_Clearance(x, y, d, n * m, m, a, b);
}

double Smallest_Bundle_Clearance(const double (&x)[kMaxBars + 1], const double (&y)[kMaxBars + 1],
                                 const double (&d)[kMaxBars + 1], int count, int per_bundle, int& a, int& b) {
    double smallest = kNoClearanceLimit;
    a = b = 0;
    if (per_bundle < 1) per_bundle = 1;
    for (int p = 1; p <= count && p <= kMaxBars; ++p) {
        // Bars of one bundle touch by design; the bundles are consecutive runs of bars.
        const int next_bundle = ((p - 1) / per_bundle + 1) * per_bundle + 1;
        for (int q = next_bundle; q <= count && q <= kMaxBars; ++q) {
            const double s = Distance(x[p], y[p], x[q], y[q]) - (d[p] + d[q]) / 2.0;
            if (s < smallest) {
                smallest = s;
                a = p;
                b = q;
            }
        }
    }
    return smallest;
}

bool Bar_Inside_Section(const Pile_Section_Record& r, double x, double y, double d) {
    // A bar that touches the face stays inside although the rounding of its stored values (an SI
    // millimetre over 1000, a sum of half-widths) may put it a hair past the face.
    constexpr double kSlack = 1.0e-9;
    const double ax = std::fabs(x), ay = std::fabs(y), half = r.Section_Diameter / 2.0, radius = d / 2.0;
    const double slack = kSlack * (r.Section_Diameter > 0.0 ? r.Section_Diameter : 1.0);
    auto within = [&](double extent, double limit) { return extent <= limit + slack; };
    // A void holds no concrete, and a steel core is steel: a bar there, or across the edge, would
    // stand where the section analysis counts no concrete around it, or count the core twice.
    double hole = 0.0;
    if (r.i_Section_Type == Type_Round_Prestressed_Void || r.i_Section_Type == Type_Square_Prestressed_Void ||
        r.i_Section_Type == Type_Octagonal_Prestressed_Void) {
        hole = r.Void_Diameter;
    } else if (r.i_Section_Type == Type_Cased_Shaft_With_Core) {
        hole = r.Core_Outside_Diameter;
    }
    if (hole > 0.0 && !within(hole / 2.0 + radius, std::hypot(x, y))) return false;
    switch (r.i_Section_Type) {
        case Type_Rectangular_Concrete:
            return within(ax + radius, r.Section_Width / 2.0) && within(ay + radius, r.Section_Depth / 2.0);
        case Type_Drilled_Shaft:
        case Type_Cased_Shaft:
        case Type_Cased_Shaft_With_Core:
        case Type_Round_Prestressed:
        case Type_Round_Prestressed_Void:
            return within(std::hypot(x, y) + radius, Bar_Circle_Diameter(r) / 2.0);
        case Type_Square_Prestressed:
        case Type_Square_Prestressed_Void:
        case Type_Octagonal_Prestressed:
        case Type_Octagonal_Prestressed_Void: {
            if (!within(ax + radius, half) || !within(ay + radius, half)) return false;
            const bool octagon =
                r.i_Section_Type == Type_Octagonal_Prestressed || r.i_Section_Type == Type_Octagonal_Prestressed_Void;
            if (!octagon && r.Corner_Chamfer == 0.0) return true;
            // The corner faces: |x| + |y| = half + half the flat side.
            const double flat = octagon ? kOctagonFlat * r.Section_Diameter : half - r.Corner_Chamfer;
            return within(ax + ay + std::sqrt(2.0) * radius, half + flat);
        }
        default:
            return false;
    }
}
