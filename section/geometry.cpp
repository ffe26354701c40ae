// Plane geometry of the working section.
#include "section/geometry.h"

#include <cmath>

#include "base/units.h"

// Rotates section outlines, measures the parts of polygons and circles cut off by horizontal
// lines, and finds the slice holding a given height. Polygon areas are clipped into the shared
// Section_Slice_Arrays, which each call overwrites, so the clip points of one outline do not
// survive the next. The rotation terms, slice count and slice boundaries must be set there before
// use. Point lists count from 1.
static_assert(kMaxBars == kMaxOutlinePoints, "bars and outlines share the point-list routines");

namespace {

constexpr double kCoincidentSquared = 1e-8;  // clip points closer than 1e-4 are one point
constexpr double kRightAngleCosine = 1e-12;  // |b| below this: the chord passes through the centre

void Append_Clip_Point(double x, double y) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // An edge adds at most two points, so n vertices give at most n + 1; the guard keeps a
    // malformed outline from writing past the work storage.
    if (w.Clip_Count >= kMaxOutlinePoints) return;
    ++w.Clip_Count;
    w.Clip_X[w.Clip_Count] = x;
    w.Clip_Y[w.Clip_Count] = y;
}

// Drops a closing point equal to the first, then every point within 1e-4 of an earlier one.
void Remove_Duplicate_Clip_Points() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    int& n = w.Clip_Count;
    if (n > 1 && w.Clip_X[n] == w.Clip_X[1] && w.Clip_Y[n] == w.Clip_Y[1]) --n;
    int kept = 0;
    // Compacts in place: kept never passes i, so no point is overwritten before it is read.
    for (int i = 1; i <= n; ++i) {
        bool duplicate = false;
        for (int j = 1; j <= kept && !duplicate; ++j) {
            const double dx = w.Clip_X[i] - w.Clip_X[j];
            const double dy = w.Clip_Y[i] - w.Clip_Y[j];
            duplicate = dx * dx + dy * dy < kCoincidentSquared;
        }
        if (duplicate) continue;
        ++kept;
        w.Clip_X[kept] = w.Clip_X[i];
        w.Clip_Y[kept] = w.Clip_Y[i];
    }
    n = kept;
}

}  // namespace

void Rotate_Point(double x, double y, double& x_out, double& y_out) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    x_out = w.Rotation_11 * x + w.Rotation_12 * y;
    y_out = w.Rotation_21 * x + w.Rotation_22 * y;
}

void Rotate_Polygon(const Point_List& x, const Point_List& y, Point_List& x_out, Point_List& y_out, int n) {
    if (n > kMaxOutlinePoints) n = kMaxOutlinePoints;
    // Clears every slot so that entries past n are zero. The output lists must therefore not be
    // the input lists.
    for (int i = 1; i <= kMaxOutlinePoints; ++i) {
        x_out[i] = 0.0;
        y_out[i] = 0.0;
    }
    for (int i = 1; i <= n; ++i) Rotate_Point(x[i], y[i], x_out[i], y_out[i]);
}

void Polygon_Y_Range(const Point_List& y, int n, double& y_min, double& y_max) {
    if (n > kMaxOutlinePoints) n = kMaxOutlinePoints;
    y_min = y[1];
    y_max = y[1];
    for (int i = 2; i <= n; ++i) {
        if (y[i] < y_min) y_min = y[i];
        if (y[i] > y_max) y_max = y[i];
    }
}

// Edges must come in outline order, because each one adds only its end point and relies on the
// previous edge for its start.
void Clip_Polygon_Edge(const Point_List& x, const Point_List& y, int a, int b, double y0, const bool* below) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // For an edge from (0, 0) to (4, 8) cut at y0 = 2 this gives x = 1. A level edge has both ends
    // on one side, so its x is a placeholder that avoids dividing by zero.
    const double crossing_x = y[b] == y[a] ? x[a] : x[a] + (y0 - y[a]) * (x[b] - x[a]) / (y[b] - y[a]);
    if (below[a]) {
        if (w.Clip_Count == 0) Append_Clip_Point(x[a], y[a]);
        if (below[b]) {
            Append_Clip_Point(x[b], y[b]);
        } else {
            Append_Clip_Point(crossing_x, y0);
        }
    } else if (below[b]) {
        Append_Clip_Point(crossing_x, y0);
        Append_Clip_Point(x[b], y[b]);
    }
}

double Polygon_Area_Below_Y(const Point_List& x, const Point_List& y, int n, double y0) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (n > kMaxOutlinePoints) n = kMaxOutlinePoints;
    if (n < 1) return 0.0;
    // A vertex exactly on the line counts as below.
    for (int i = 1; i <= n; ++i) w.Clip_Below[i] = y[i] <= y0;
    w.Clip_Count = 0;
    for (int i = 1; i < n; ++i) Clip_Polygon_Edge(x, y, i, i + 1, y0, w.Clip_Below);
    Clip_Polygon_Edge(x, y, n, 1, y0, w.Clip_Below);
    Remove_Duplicate_Clip_Points();

    const int m = w.Clip_Count;
    if (m < 3 || m > w.Slice_Count) return 0.0;
    double twice_area = 0.0;
    for (int k = 1; k <= m; ++k) {
        const int next = k == m ? 1 : k + 1;
        // Shoelace sum over the closed outline; counter-clockwise vertices give a positive area,
        // clockwise ones a negative area.
        twice_area += w.Clip_X[k] * w.Clip_Y[next] - w.Clip_X[next] * w.Clip_Y[k];
    }
    return 0.5 * twice_area;
}

double Polygon_Area_Between_Y(const Point_List& x, const Point_List& y, int n, double y_lower, double y_upper) {
    return Polygon_Area_Below_Y(x, y, n, y_upper) - Polygon_Area_Below_Y(x, y, n, y_lower);
}

// Area of the part within height h of the circle's edge. For d = 2 and h = 1, b is 0, theta is pi
// and the area about 1.571, half the circle.
double Circle_Segment_Area(double d, double h) {
    // A circle without size has no area (and b below would divide by zero).
    if (!(d > 0.0)) return 0.0;
    double b = 1.0 - h / (d / 2.0);
    // Limits h to the circle: a negative h gives area 0, and an h above d gives the full circle.
    if (std::fabs(b) > 1.0) b = b > 0.0 ? 1.0 : -1.0;
    double half_angle = kPi / 2.0;
    if (std::fabs(b) >= kRightAngleCosine) {
        half_angle = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
        // The arctangent is negative for b < 0; adding pi gives the true half angle, for example
        // -1.047 becomes 2.094 at b = -0.5.
        if (b < 0.0) half_angle += kPi;
    }
    const double theta = 2.0 * half_angle;
    return d * d / 8.0 * (theta - std::sin(theta));
}

// Boundaries fall as the index rises, and a y on a boundary between two slices belongs to the
// lower one. A y that matches none of the first n - 1 slices gets n.
int fn_FindSliceY(double y) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = w.Slice_Count;
    for (int j = 1; j < n; ++j)
        if (w.Slice_Boundary[j] < y && y <= w.Slice_Boundary[j - 1]) return j;
    return n;
}
