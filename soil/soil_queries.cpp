// Soil properties at a depth.
#include "soil/soil_queries.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "model/text_field.h"
#include "soil/criteria.h"
#include "soil/value_source.h"

namespace {

// Looks up soil properties at a depth from profile columns in shared data blocks, where layer i
// owns points 2i-1 and 2i, so an interface is two points at one depth. Cohesion and rock strength
// go through Strength_At_Depth, which settles an interface by the soil categories of the two
// layers. Epsilon-50, J, friction angle and RQD go through Point_Value, which looks at whether a
// side is empty. Averages from the ground surface, values within one layer and the p-y multipliers
// have bodies of their own. A failed strength, friction or RQD lookup reports an error and returns
// 0, so 0 alone does not mean failure.
constexpr double kNodeTolerance = 1.0e-6;  // a depth this close to a profile point is on it
constexpr double kZeroStrength = 1.0e-20;  // below this a side of an interface counts as empty

const Soil_Property_Profile_Block& P() { return Soil_Property_Profile; }

// The count is capped at the array size, so the loops that run up to it stay inside the columns,
// which are indexed from 1 and have kMaxProfilePoints + 1 slots.
int Point_Count() {
    int n = Soil_Property_Profile.Strength_Point_Count;
    return n > kMaxProfilePoints ? kMaxProfilePoints : n;
}

int Layer_Count() {
    int n = Soil_Layer_Table.i_Number_of_Layers;
    return n > kMaxLayers ? kMaxLayers : n;
}

const char* Length_Unit() { return US_Run() ? "in" : "m"; }

std::string F0(double v, int d) { return Fmt_F_Trimmed(v, 40, d); }

// One message line: a text, a number in the file's decimal mode, a tail.
void Line(Text_Output& f, std::string_view head, std::string_view number = {}, std::string_view tail = {}) {
    Out_Text(f, head);
    // An empty number is skipped, so the same helper writes plain text lines and lines with a
    // value in them.
    if (!number.empty()) Out_Number_Text(f, number);
    Out_Line(f, tail);
}

void Blank(Text_Output& f) { Out_Line(f, ""); }

// ---- the cohesion queries: interface rules by soil category ---------------------------------------

enum Soil_Category { kNoCategory = 0, kCohesive = 1, kCohesionless = 2, kRock = 3, kUser = 4, kSubgrade = 5 };

int Layer_Type(int layer) {
    // A layer outside the table gives type 0, which Layer_Name turns into an empty soil code
    // instead of reading past the array.
    if (layer < 1 || layer > kLayerSlots) return 0;
    return Soil_Layer_Table.i_SoilLayer_py_Type[layer];
}

// The category comes from the criterion row of the layer's soil type. A layer without a row, or a
// row marked None, yields kNoCategory, which Strength_At_Depth turns into runtime error 30.
Soil_Category Category_Of(int layer, double cohesion_at_interface) {
    const Soil_Criterion* row = Soil_Criterion_Of_Layer(layer);
    if (!row) return kNoCategory;
    switch (row->interface) {
        case Interface_Category::Cohesive:
            return kCohesive;
        case Interface_Category::Cohesionless:
            return kCohesionless;
        case Interface_Category::Rock:
            return kRock;
        case Interface_Category::User:
            return kUser;
        case Interface_Category::Subgrade:
            return kSubgrade;
        case Interface_Category::By_Cohesion:
            // Such a soil has no fixed category: a positive cohesion at its own side of the
            // interface makes it cohesive, and 0 makes it cohesionless. The same soil type can
            // therefore follow different rules at its top and at its bottom.
            return cohesion_at_interface > 0.0 ? kCohesive : kCohesionless;
        case Interface_Category::None:
            break;
    }
    return kNoCategory;
}

// What an interface yields, by the category above (row) and below (column), categories 1..5. A side
// without cohesion (cohesionless, user curves, elastic subgrade) yields the clay's or the rock's
// value; two such sides meet at their mean, as two clays or two rocks do. kErr is left for a
// category that has no row.
enum Interface_Rule { kErr, kMean, kUpper, kLower, kUpperPlusHalfLower, kLowerPlusHalfUpper };

// Indexed by category minus 1, so the order of rows and columns must follow Soil_Category. The
// table is symmetric: swapping the two soils picks the same side's value. Clay against rock gives
// the clay's value in full plus half the rock's, whichever lies on top.
constexpr Interface_Rule kInterfaceRules[5][5] = {
    // below:  cohesive             cohesionless  rock                 user    subgrade
    {kMean, kUpper, kUpperPlusHalfLower, kUpper, kUpper},  // above cohesive
    {kLower, kMean, kLower, kMean, kMean},                 // above cohesionless
    {kLowerPlusHalfUpper, kUpper, kMean, kUpper, kUpper},  // above rock
    {kLower, kMean, kLower, kMean, kMean},                 // above user curves
    {kLower, kMean, kLower, kMean, kMean},                 // above elastic subgrade
};

// Which query is asking: the messages and the column read on the rock side differ.
struct Strength_Query {
    const double* column;  // the column of the query
    bool rock_strength;    // massive-rock query: cohesive sides read the Cohesion column
};

// The two queries word the message differently, and the rock wording also breaks its lines
// differently in the report and in the message file. The error code is set once, after both files
// have been written.
void Below_Profile_Error(const Strength_Query& q, double x, double deepest) {
    const std::string depth = F0(x, 4), limit = F0(deepest, 4);
    const std::string unit = std::string(" ") + Length_Unit();
    if (!q.rock_strength) {
        for (Text_Output* f : {&Report_File, &Message_File}) {
            Line(*f, "**** Input Data Error No. 5 ****");
            Blank(*f);
            Line(*f, "An error was detected that is related to an incompatibility between ");
            Line(*f, "the input data defining pile embedment depth and values of shear ");
            Line(*f, "strength of soil versus depth.");
            Blank(*f);
            Line(*f, "Problem:  The value for a pile station depth is ", depth, unit);
            Line(*f, "          This depth is below the deepest extent of the input curve for ");
            Line(*f, "          shear strength of soil versus depth at ", limit, unit);
            Blank(*f);
            Line(*f, "Solution: Please revise the input data by either extending the ");
            Line(*f, "          maximum depth for shear strength of soil or shorten the ");
            Line(*f, "          pile to be entirely within the defined soil layers.");
            Blank(*f);
        }
    } else {
        for (Text_Output* f : {&Report_File, &Message_File}) {
            const bool report = f == &Report_File;
            Line(*f, "**** Input Data Error No. 5 ****");
            Blank(*f);
            if (report) {
                Line(*f, "An error was detected that is related to an incompatibility between ");
                Line(*f, "the input data defining pile embedment depth and values of uniaxial ");
                Line(*f, "compressive strength of rock versus depth.");
            } else {
                Line(*f, "An error was detected that is related to an incompatibility ");
                Line(*f, "between the input data defining pile embedment depth and rock ");
                Line(*f, "uniaxial compressive strength values versus depth.");
            }
            Blank(*f);
            Line(*f, "Problem:  The value for a pile station depth is ", depth, unit);
            Line(*f, "This depth is below the deepest extent of the input curve for ");
            Line(*f, "uniaxial compressive strength versus depth at ", limit, unit);
            Blank(*f);
            if (report) {
                Line(*f, "Solution:  Please revise the input data by either extending the ");
                Line(*f, "maximum depth for uniaxial compressive strength or shorten the ");
            } else {
                Line(*f, "Solution:  Please revise the input data by either extending ");
                Line(*f, "the maximum depth for uniaxial compressive strength or shorten the ");
            }
            Line(*f, "pile to be entirely within the defined soil layers.");
            Blank(*f);
        }
    }
    Set_Error_Code("INP00005", 105);
}

// Reached from Strength_At_Depth when the segment that holds x has no positive thickness, which
// would otherwise mean a division by zero in the interpolation.
void Zero_Segment_Error(const Strength_Query& q, double x) {
    const std::string depth = F0(x, 3);
    for (Text_Output* f : {&Report_File, &Message_File}) {
        Line(*f, "**** Input Data Error No. 60 ****");
        Blank(*f);
        Line(*f, "An error was found in the strength of soil input data when interpolating ");
        Line(*f, "to obtain values of cohesion or uniaxial compressive strength.");
        if (!q.rock_strength) {
            Blank(*f);
            Line(*f, "Problem:  The depth increment between the upper and lower soil depths in a ");
            Line(*f, "          layer is zero. The depth of computation is ", depth, std::string(" ") + Length_Unit());
            Blank(*f);
            Line(*f, "Solution: Examine the program output file to find the depth in question");
            Line(*f, "          and correct the soil layer depth values. ");
        } else {
            Blank(*f);
            Line(*f, "Problem:  The depth increment between the upper and lower soil depths in a ");
            Line(*f, "layer is zero. The depth of computation is ", depth);
            Blank(*f);
            Line(*f, "Solution:  Examine the program output file to find the depth in question");
            Line(*f, "and correct the soil layer depth values. ");
        }
        Blank(*f);
    }
    Set_Error_Code("INP00060", 160);
}

// "layer 3 (\"SoftClay\")": a layer by its number and soil code.
std::string Layer_Name(int layer) {
    // A type outside 1..kSoilCodeCount prints an empty code, so a message can still be formed for
    // a layer whose soil type is itself the problem.
    const int type = Layer_Type(layer);
    const char* code = type >= 1 && type <= kSoilCodeCount ? Soil_Criterion_Codes.Criterion_Code[type] : "";
    return "layer " + Fmt_I0(layer) + " (\"" + std::string(Trimmed(code)) + "\")";
}

std::string Depth_Text(double x) { return F0(x, 4) + " " + Length_Unit() + " below the pile head"; }

const char* Strength_Name(const Strength_Query& q) {
    return q.rock_strength ? "uniaxial compressive strength" : "cohesion";
}

// Runtime error 30: a layer of the pair has no interface category, so the value on the interface
// is not defined.
void No_Interface_Rule_Error(const Strength_Query& q, double x, int above, bool above_known) {
    const int below = above + 1;
    // Names the layer to be corrected. When both layers lack a category the upper one is named, so
    // the lower one shows up on the next run.
    const std::string unknown = Layer_Name(above_known ? below : above);
    Runtime_Error(
        30, {"Problem:  Soil " + Layer_Name(above) + " lies on " + Layer_Name(below) + " at " + Depth_Text(x) + ",",
             "          and the soil type of " + unknown + " defines no " + Strength_Name(q) + " on a layer interface.",
             "Solution: Give " + unknown + " a soil type that has a p-y criterion."});
}

// The layer whose top (or bottom) lies nearest to depth x.
int Layer_With_End_Nearest(const double* ends, double x) {
    // Starts from layer 1 and replaces it on a strictly smaller distance, so a tie goes to the
    // upper layer and the result is a usable index even when the table has a single layer.
    int nearest = 1;
    for (int k = 2; k <= Layer_Count(); ++k)
        if (std::fabs(x - ends[k]) < std::fabs(x - ends[nearest])) nearest = k;
    return nearest;
}

// The profile has two points at depth x, yet no layer ends there where the next one starts: the
// layer table and the soil profile disagree.
void Interface_Not_Found_Error(double x) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    // The nearest bottom and the nearest top are searched separately, because the two need not
    // belong to neighbouring layers when the table disagrees with the profile. Printing both
    // depths shows the gap or overlap.
    const int upper = Layer_With_End_Nearest(t.XLayerBottom, x), lower = Layer_With_End_Nearest(t.XLayerTop, x);
    const std::string unit = std::string(" ") + Length_Unit();
    Write_Block(
        To_Message_Then_Report,
        {"", "**** Internal Error ****", "",
         "Problem:  The soil profile has a layer interface at " + Depth_Text(x) + ", but no soil",
         "          layer ends there where the next one starts: the nearest bottom is that of " + Layer_Name(upper) +
             " at " + F0(t.XLayerBottom[upper], 4) + unit + ",",
         "          the nearest top that of " + Layer_Name(lower) + " at " + F0(t.XLayerTop[lower], 4) + unit + ".",
         "Solution: Check the top and bottom depths of the soil layers: each layer starts at the",
         "          bottom of the layer above it.", ""});
    Set_Error_Code("RUN00999", 999);
}

// The value of the column of query q at point k for a layer of the given category.
double Side_Value(const Strength_Query& q, int k, Soil_Category category) {
    // In the rock query a clay side takes its cohesion, since the interface rules combine a clay
    // value with a rock value. In the cohesion query the column already is Cohesion, so no switch
    // is needed.
    if (q.rock_strength && category == kCohesive) return P().Cohesion[k];
    return q.column[k];
}

// Runs in a fixed order: flag the node, find the segment, handle the depth limits, interpolate
// between points, and only then settle an interface. The later steps index j + 1 and rely on the
// earlier returns having dealt with the last point. A depth above point 1 is not refused; it is
// extrapolated along the first segment.
double Strength_At_Depth(const Strength_Query& q, double x) {
    const int n = Point_Count();
    const double* D = P().Strength_Depth;
    const double* v = q.column;

    bool at_node = false;
    for (int k = 2; k <= n - 1; ++k)
        if (std::fabs(x - D[k]) <= kNodeTolerance) at_node = true;
    // This flag is shared state rewritten by each cohesion or rock strength query, also by one
    // that then fails. Code that reads it must do so before the next such query, including the
    // fn_c call inside Average_Cohesion_To_Depth.
    Soil_Point_Scalars.b_AtNode = at_node;
    // An exact comparison, without the tolerance used for profile points: a tip a rounding error
    // away from x is treated as an ordinary depth.
    const bool tip = x == Pile_Section_Table.Total_Pile_Length;

    int j = 0;
    // Takes the first point at or below x within the tolerance. At an interface this is the bottom
    // point of the upper layer, so j is the upper side and j + 1 the lower side.
    for (int k = 2; k <= n; ++k)
        if (x <= D[k] + kNodeTolerance) {
            j = k;
            break;
        }
    if (j == 0) {
        Below_Profile_Error(q, x, n >= 1 ? D[n] : 0.0);
        return 0.0;
    }
    // The last point has no partner below it, so it must return before the interface search. It
    // also covers an x that lies up to the tolerance deeper than the profile.
    if (std::fabs(x - D[n]) <= kNodeTolerance) return v[n];

    if (!at_node) {
        const double span = D[j] - D[j - 1];
        // For j above 2 the search guarantees that x lies more than the tolerance below point j -
        // 1, so the thickness is positive there. The check matters for the first segment, whose
        // upper point the search does not test.
        if (span <= 0.0) {
            Zero_Segment_Error(q, x);
            return 0.0;
        }
        return v[j - 1] + (x - D[j - 1]) * (v[j] - v[j - 1]) / span;
    }

    // On an interface: find the pair of layers that meet there.
    int below = 0;
    for (int k = 2; k <= Layer_Count(); ++k) {
        // Both the bottom of the upper layer and the top of the lower one must match x. A gap or
        // overlap in the layer table therefore ends in the internal error rather than in a value
        // from a wrong pair.
        if (std::fabs(x - Soil_Layer_Table.XLayerBottom[k - 1]) < kNodeTolerance &&
            std::fabs(x - Soil_Layer_Table.XLayerTop[k]) < kNodeTolerance) {
            below = k;
            break;
        }
    }
    if (below == 0) {
        Interface_Not_Found_Error(x);
        return 0.0;
    }
    // j <= n - 1 here: an interior point lies within the tolerance and x is not at the last point.
    const Soil_Category cat_above = Category_Of(below - 1, P().Cohesion[j]);
    const Soil_Category cat_below = Category_Of(below, P().Cohesion[j + 1]);
    // A pile that ends on the interface takes the upper layer's value, read straight from the
    // query's column without the category rules. The layer pair has still been looked up, so a
    // table mismatch is reported at the tip too.
    if (tip) return v[j];

    const Interface_Rule rule =
        (cat_above == kNoCategory || cat_below == kNoCategory) ? kErr : kInterfaceRules[cat_above - 1][cat_below - 1];
    // Each side reads its own point, j above and j + 1 below. Reading one point for both would
    // lose the jump in strength at the interface.
    const double vu = Side_Value(q, j, cat_above);
    const double vl = Side_Value(q, j + 1, cat_below);
    switch (rule) {
        case kMean:
            return (vu + vl) / 2.0;
        case kUpper:
            return vu;
        case kLower:
            return vl;
        case kUpperPlusHalfLower:
            // Equals vu + vl / 2, not an average. Clay of 10 over rock of 40 gives (20 + 40) / 2 =
            // 30, where the mean would be 25.
            return (2.0 * vu + vl) / 2.0;
        case kLowerPlusHalfUpper:
            return (2.0 * vl + vu) / 2.0;
        case kErr:
            break;
    }
    // Reached by kErr alone, since the other rules return inside the switch. When the upper
    // category is known, the lower one must be the missing one.
    No_Interface_Rule_Error(q, x, below - 1, cat_above != kNoCategory);
    return 0.0;
}

// ---- the point-value family -------------------------------------------------------------------

// How a query treats an interface (two points at one depth).
enum class Interface_Kind {
    // The two kinds differ when the lower side is empty: with 0.02 above and 0 below, Param gives
    // the mean 0.01 while Property gives 0.02.
    Param,     // epsilon-50: an empty upper side yields the lower one, else the mean
    Property,  // an empty side yields the other side, else the mean
};

// J: the first k in 2..n with D(k) >= x (0 when none).
int First_Point_At_Or_Below(double x, int n) {
    // The comparison is exact, unlike the toleranced search in Strength_At_Depth. A depth a hair
    // below an interface lands in the lower layer here, while the strength query still treats it
    // as on the interface.
    for (int k = 2; k <= n; ++k)
        if (P().Strength_Depth[k] >= x) return k;
    return 0;
}

double Interface_Value(Interface_Kind kind, double vu, double vl) {
    if (kind == Interface_Kind::Param) {
        // An empty upper side is tested first, and two empty sides return the upper value, so a
        // missing parameter stays near 0 for the caller to recognise.
        if (vu < kZeroStrength) return vl >= kZeroStrength ? vl : vu;
        return (vu + vl) / 2.0;
    }
    if (vu < kZeroStrength) return vl;
    if (vl < kZeroStrength) return vu;
    return (vu + vl) / 2.0;
}

// The common body once x is known to lie within the profile (J found): the point, interface, tip
// and linear rules. `tip_rule` false: an interface at the tip is treated as any interface.
double Point_Value(const double* v, double x, int j, int n, Interface_Kind kind, bool tip_rule, bool last_point_is_vn) {
    const double* D = P().Strength_Depth;
    // When the last two points share a depth, j is the upper of them and n the lower, so the flag
    // chooses the side. With a single point at that depth j equals n and both choices agree.
    if (x == D[n]) return last_point_is_vn ? v[n] : v[j];
    if (x == D[j]) {
        // Two consecutive points at exactly the same depth mark an interface. Point j is the upper
        // side because the search returns the first match.
        const bool interface = j + 1 <= n && D[j + 1] == D[j];
        if (!interface) return v[j];
        if (tip_rule && x == Pile_Section_Table.Total_Pile_Length) return v[j];
        return Interface_Value(kind, v[j], v[j + 1]);
    }
    const double span = D[j] - D[j - 1];
    if (span <= 0.0) return v[j];  // x above the first point of a zero-thickness segment
    return v[j - 1] + (x - D[j - 1]) * (v[j] - v[j - 1]) / span;
}

void Below_Profile_Block(int n, std::string_view what, std::string_view solution_1, std::string_view solution_2,
                         std::string_view solution_3, double x) {
    // Only writes the message. The caller sets the error code afterwards, because the code differs
    // from query to query.
    const std::string depth = Fmt_ES(x, 12, 4);
    for (Text_Output* f : {&Report_File, &Message_File}) {
        Line(*f, "**** Input Data Error No. " + Fmt_I0(n) + " ****");
        Blank(*f);
        Line(*f, "An error was detected that is related to an incompatibility");
        Line(*f, "between the input data defining the embedment of the pile and");
        Line(*f, "the maximum depth of the soil shear strength data.");
        Blank(*f);
        Line(*f, "Problem:  The value for a pile station depth is ", depth);
        Line(*f, "This depth is below the deepest extent of the input data for");
        Line(*f, what);
        Blank(*f);
        Line(*f, solution_1);
        Line(*f, solution_2);
        Line(*f, solution_3);
        Blank(*f);
    }
}

// Mean of a profile column from the ground surface to z (trapezoids over the full segments, the
// partial segment that holds z). `below` reports a depth below the last point.
template <class Below>
double Average_To_Depth(const double* D, const double* v, int n, double z, double d, Below&& below) {
    double sum = 0.0;
    int k = 2;
    // Adds the area of each full segment divided by d. Interface pairs have zero width and add
    // nothing, so jumps in the column need no special case. The sum starts at point 1, so it is a
    // mean from the ground surface when point 1 lies there.
    for (; k <= n && D[k] <= z; ++k) sum += (v[k] + v[k - 1]) / 2.0 * (D[k] - D[k - 1]) / d;
    if (k <= n) {
        const double span = D[k] - D[k - 1];
        if (span >= kNodeTolerance) {
            // The segment that holds z is cut at z. With values 10 and 20 at depths 0 and 10, z =
            // 5 gives vz = 15 and a mean of (10 + 15) / 2 = 12.5.
            const double vz = v[k - 1] + (z - D[k - 1]) * (v[k] - v[k - 1]) / span;
            sum += (v[k - 1] + vz) / 2.0 * (z - D[k - 1]) / d;
        }
    } else if (n >= 1 && z - D[n] >= kNodeTolerance * Pile_Solution_State.Node_Spacing) {
        below(z, D[n]);
    }
    return sum;
}

// Shared by the p- and y-multipliers.
double Multiplier_At_Depth(const double* value, double z) {
    // Returns the neutral factor 1 when modifiers are switched off, when the table is empty, and
    // above its first or below its last point. Between points the factor is linear.
    const PY_Modifier_Table_Block& t = PY_Modifier_Table;
    if (!Run_Options.ib_UsePYModifiers) return 1.0;
    int m = t.PY_Modifier_Count > kMaxPYModifierPoints ? kMaxPYModifierPoints : t.PY_Modifier_Count;
    const double* Dm = t.PY_Modifier_Depth;
    if (m < 1 || z < Dm[1]) return 1.0;
    // A table of one point gives its factors to every depth from its point down.
    if (m == 1) return value[1];
    if (z > Dm[m]) return 1.0;
    // Stops at the first point from 2 on that is at or below z. The earlier test on the last depth
    // guarantees that one exists.
    int j = 2;
    while (j < m && Dm[j] < z) ++j;
    // At the deepest tabulated depth the first of two equal depths wins, which is the upper side.
    // This must precede the next test, which prefers the lower side.
    if (z == Dm[m]) return value[j];
    // A repeated depth inside the table is a jump, and the lower side applies from that depth on.
    // Depths 0, 10, 10, 20 with factors 0.5, 0.5, 0.8, 0.8 give 0.8 at depth 10.
    if (z == Dm[j]) return (j + 1 <= m && Dm[j + 1] == Dm[j]) ? value[j + 1] : value[j];
    const double span = Dm[j] - Dm[j - 1];
    if (span <= 0.0) return value[j];
    return value[j - 1] + (z - Dm[j - 1]) * (value[j] - value[j - 1]) / span;
}

// Layer i reads points 2i-1 and 2i, so the bound is on the second point rather than on the number
// of layers.
bool Valid_Layer(int layer) { return layer >= 1 && 2 * layer <= kMaxProfilePoints; }

}  // namespace

// Pairs the Cohesion column with the wording and side rules of the cohesion query.
// fn_HB_qu_at_Depth_X runs the same body on the rock strength column.
double fn_c(double x) { return Strength_At_Depth({P().Cohesion, false}, x); }

double fn_HB_qu_at_Depth_X(double x) { return Strength_At_Depth({P().Rock_Compressive_Strength, true}, x); }

double Soil_Param_At_Depth(double x) {
    const int n = Point_Count();
    const int j = First_Point_At_Or_Below(x, n);
    // Below the deepest point the last point's value holds.
    if (j == 0) return n >= 1 ? P().Epsilon_50[n] : 0.0;
    return Point_Value(P().Epsilon_50, x, j, n, Interface_Kind::Param, true, true);
}

double Soil_Property_At_Depth(double x) {
    const int n = Point_Count();
    // With fewer than two points there is no segment to search, so J is taken as 0.
    if (n < 2) return 0.0;
    const int j = First_Point_At_Or_Below(x, n);
    // Below the deepest point the last point's value holds, as for epsilon-50.
    if (j == 0) return P().J_Factor[n];
    return Point_Value(P().J_Factor, x, j, n, Interface_Kind::Property, true, false);
}

double Friction_Angle_At_Depth(double x) {
    const int n = Point_Count();
    const int j = First_Point_At_Or_Below(x, n);
    if (j == 0) {
        Below_Profile_Block(
            4, "soil friction angle versus depth.", "Solution:  Please revise the input data by either extending ",
            "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", x);
        Set_Error_Code("INP00004", 104);
        return 0.0;
    }
    return Point_Value(P().Friction_Angle, x, j, n, Interface_Kind::Property, true, false);
}

double RQD_At_Depth(double x) {
    const int n = Point_Count();
    const int j = First_Point_At_Or_Below(x, n);
    if (j == 0) {
        Below_Profile_Block(31, "RQD versus depth.", "Solution:  Revise the input data by either extending the ",
                            "maximum depth for RQD or shorten the pile to correct this ", "problem.", x);
        Set_Error_Code("INP00031", 131);
        return 0.0;
    }
    // With the tip rule off, an interface at the pile tip combines both sides instead of keeping
    // the upper one. The last point of the profile is still handled first.
    const double rqd = Point_Value(P().Rock_RQD, x, j, n, Interface_Kind::Property, false, false);
    if (rqd < 0.0 || rqd > 100.0) {
        const std::string value = Fmt_ES(rqd, 12, 4);
        // Converts the point index to its layer: j of 3 or 4 gives layer 2. On an interface j is
        // the upper side, so the layer above is the one passed on. An empty result leaves the line
        // out of the message.
        const std::string source = Layer_Value_Source_Line((j + 1) / 2, Soil_Column::RQD, "RQD",
                                                           [](double v) { return v < 0.0 || v > 100.0; });
        for (Text_Output* f : {&Message_File, &Report_File}) {
            Line(*f, "**** Input Data Error No. 49 ****");
            Blank(*f);
            Line(*f, "Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
            Line(*f, "was found to be invalid because it was either less than zero or more than ");
            Line(*f, "100 percent.");
            if (!source.empty()) Line(*f, source);
            Blank(*f);
            Line(*f, "Solution:  Check your input data and revise in the data for RQD.");
            Blank(*f);
            Line(*f, "The interpolated value of RQD = ", value, " %");
            Blank(*f);
        }
        Set_Error_Code("INP00049", 149);
        return 0.0;
    }
    return rqd;
}

// Profile points decide the value when x falls exactly on one; otherwise the value comes from the
// line of the given layer, not from the segment found. The layer argument must therefore be the
// one that holds x.
double Layer_Value_At_Depth(double x, int layer) {
    const int n = Point_Count();
    const double* D = P().Strength_Depth;
    const double* v = P().K_rm;
    if (n < 1) return 0.0;
    // Stays at the last point when no segment holds x, as above the first point or below the last.
    // The strict lower bound in the search skips the zero-width pair at an interface.
    int j = n;
    for (int k = 2; k <= n; ++k)
        if (D[k - 1] < x && x <= D[k]) {
            j = k;
            break;
        }
    if (x == D[n]) return v[n];
    if (x == D[j]) {
        const bool interface = j + 1 <= n && D[j + 1] == D[j];
        if (!interface || x == Pile_Section_Table.Total_Pile_Length) return v[j];
        // On an interface the lower layer's value is preferred, and the upper one is used when the
        // lower is 0 or less. At the pile tip the test above has already chosen the upper side.
        return v[j + 1] > 0.0 ? v[j + 1] : v[j];
    }
    return Valid_Layer(layer) ? Layer_Column_At_Depth(v, layer, x) : 0.0;
}

double Layer_Column_At_Depth(const double* column, int layer, double z) {
    if (!Valid_Layer(layer)) return 0.0;
    const double* D = P().Strength_Depth;
    const int p1 = 2 * layer - 1, p2 = 2 * layer;
    const double span = D[p2] - D[p1];
    // A layer of no thickness has one value.
    if (span == 0.0) return column[p1];
    // Linear between the layer's own two points, so a jump at its boundary never blends in the
    // neighbour's value. A z outside the layer is extrapolated, not limited.
    return column[p1] + (z - D[p1]) * (column[p2] - column[p1]) / span;
}

double Interpolate_Layer_Value(int layer, int /*unused*/, double x) {
    const double value = Layer_Column_At_Depth(P().Cone_Tip_Resistance, layer, x);
    // Leaves the layer's upper point index and the value in the shared point scalars as well as
    // returning the value. A later call overwrites both, and an invalid layer stores a value of 0.
    Soil_Point_Scalars.Point_Index_1 = 2 * layer - 1;
    Soil_Point_Scalars.Point_Field_Test_Value = value;
    return value;
}

double Interpolate_Layer_Value_Checked(int layer, double x, bool& ok) {
    // The caller reports a failure with its own message: the error word is not this query's to set.
    ok = false;
    if (!Valid_Layer(layer)) return 0.0;
    const double* D = P().Strength_Depth;
    const int p1 = 2 * layer - 1, p2 = 2 * layer;
    // Refuses a depth below the layer's bottom and a layer without positive thickness, with ok
    // left false. A depth above the top is not refused but extrapolated.
    if (x > D[p2] || D[p2] - D[p1] <= 0.0) return 0.0;
    ok = true;
    const double* v = P().Intact_Rock_Modulus;
    return v[p1] + (x - D[p1]) * (v[p2] - v[p1]) / (D[p2] - D[p1]);
}

// Interpolates over the depths in the layer table, not over the profile points, because the top
// and bottom values are stored per layer.
double Rock_Layer_Value_At_Depth(int layer, double x) {
    if (layer < 1 || layer > kLayerSlots) return 0.0;
    const double top = Soil_Layer_Table.XLayerTop[layer], bottom = Soil_Layer_Table.XLayerBottom[layer];
    // Equal depths would divide by zero below, so the error is reported and 0 returned. Unlike
    // Layer_Column_At_Depth, a layer of no thickness is an input error here.
    if (top == bottom) {
        Set_Error_Code("RUN00020", 220);
        for (Text_Output* f : {&Report_File, &Message_File}) {
            Line(*f, "**** Runtime Error No. 20 ****");
            Blank(*f);
            Line(*f, "Problem:  The top and bottom elevations for weak rock layer are equal.");
            Line(*f, "Solution: Correct the input data for elevations defining weak rock layer.");
            Blank(*f);
        }
        return 0.0;
    }
    const double kt = P().Layer_K_Top[layer], kb = P().Layer_K_Bottom[layer];
    return kt + (x - top) * (kb - kt) / (bottom - top);
}

double Average_Cohesion_To_Depth(double z) {
    const double ground = Soil_Layer_Table.Ground_Surface_Depth;
    if (z < ground) return 0.0;
    const double d = z - ground;
    // The averaging divides by d, so at the ground surface the point value stands in for the mean.
    // fn_c brings its own interface rules and error reports with it.
    if (d < kNodeTolerance) return fn_c(z);
    return Average_To_Depth(P().Strength_Depth, P().Cohesion, Point_Count(), z, d, [](double depth, double deepest) {
        const std::string at = Fmt_ES(depth, 12, 4), below = Fmt_ES(depth - deepest, 12, 4);
        for (Text_Output* f : {&Report_File, &Message_File}) {
            Line(*f, "**** Input Data Error No. 3 ****");
            Blank(*f);
            Line(*f, "An error was detected that is related to an incompatibility");
            Line(*f, "between the input data defining the embedment of the pile and");
            Line(*f, "the maximum depth of the soil shear strength data.");
            Blank(*f);
            Line(*f, "Problem:  The value for a pile station depth is ", at);
            Line(*f, "          This depth is ", below, " below the deepest extent of the ");
            Line(*f, "          input data for soil shear strength versus depth.");
            Blank(*f);
            Line(*f, "Solution: Please revise the input data by either extending the maximum");
            Line(*f, "          depth for soil shear strength or shorten the pile to correct");
            Line(*f, "          this problem.");
            Blank(*f);
        }
        Set_Error_Code("INP00003", 103);
    });
}

namespace {

// The mean effective unit weight from the ground surface to z; `below` is called for a depth below
// the profile.
template <class Below>
double Mean_Unit_Weight_To_Depth(double z, Below&& below) {
    const double ground = Soil_Layer_Table.Ground_Surface_Depth;
    // The unit weights have their own point count and depth column, separate from those of the
    // strength data, and must not be indexed with Point_Count().
    int n = P().Unit_Weight_Point_Count;
    if (n > kMaxProfilePoints) n = kMaxProfilePoints;
    if (z < ground) return 0.0;
    const double d = z - ground;
    const double* g = P().Effective_Unit_Weight;
    if (d < kNodeTolerance) {
        // At the ground surface there is no length to average over, so the first positive weight
        // in the profile is taken, passing over leading zeros. If none is positive the last
        // point's value is returned.
        for (int k = 1; k <= n; ++k)
            if (g[k] > 0.0) return g[k];
        return n >= 1 ? g[n] : 0.0;
    }
    return Average_To_Depth(P().Unit_Weight_Depth, g, n, z, d, below);
}

}  // namespace

double Average_Effective_Unit_Weight_Within_Profile(double z) {
    // The empty handler makes a depth below the profile silent: no message and no error code.
    // Average_Effective_Unit_Weight_To_Depth does the same calculation but reports it.
    return Mean_Unit_Weight_To_Depth(z, [](double, double) {});
}

double Average_Effective_Unit_Weight_To_Depth(double z) {
    // The handler reports error 15 but does not stop the calculation: the mean formed from the
    // segments above is still returned, so a caller learns of the failure through the error code.
    return Mean_Unit_Weight_To_Depth(z, [](double depth, double) {
        const std::string at = F0(depth, 4);
        const char* unit = US_Run() ? " in" : " m ";
        for (Text_Output* f : {&Message_File, &Report_File}) {
            const bool report = f == &Report_File;
            Line(*f, "**** Input Data Error No. 15 ****");
            Blank(*f);
            Line(*f, "An error was encountered due to an incompatibility between the data ");
            Line(*f, "defining pile penetration depth and effective unit weights versus depth. ");
            Blank(*f);
            Line(*f, "Problem:  The value for a pile nodal depth is ", at, unit);
            if (report) {
                Line(*f, "          The pile penetration depth is below the deepest extent of the input ");
                Line(*f, "          data for effective unit weight versus depth.");
            } else {
                Line(*f, "          This depth is below the deepest extent of the input data for");
                Line(*f, "          effective unit weight versus depth.");
            }
            Blank(*f);
            Line(*f, "Solution: Please revise the input data by either extending the maximum");
            Line(*f, "          depth for effective unit weight or shorten the length of pile");
            Line(*f, "          to be within the range of defined soil layers.");
            Blank(*f);
        }
        Set_Error_Code("INP00015", 115);
    });
}

double P_Multiplier_At_Depth(double z) { return Multiplier_At_Depth(PY_Modifier_Table.P_Multiplier, z); }

double Y_Multiplier_At_Depth(double z) { return Multiplier_At_Depth(PY_Modifier_Table.Y_Multiplier, z); }

const double* Field_Test_Column(int type) {
    using Column = const double(Soil_Property_Profile_Block::*)[kMaxProfilePoints + 1];
    constexpr int kFieldTestTypes = 4;
    // Slot 0 is a null entry so that types 1 to 4 index the table directly. A new field test needs
    // both a row here and a higher kFieldTestTypes.
    static constexpr Column kColumns[kFieldTestTypes + 1] = {
        nullptr,
        &Soil_Property_Profile_Block::SPT_Blowcount,
        &Soil_Property_Profile_Block::Cone_Tip_Resistance,
        &Soil_Property_Profile_Block::Dilatometer_Modulus,
        &Soil_Property_Profile_Block::Pressuremeter_Modulus,
    };
    // An unknown type gives a null pointer, which the caller must test before indexing. Otherwise
    // the pointer is to the live column in the shared profile, indexed from 1, not to a copy.
    if (type < 1 || type > kFieldTestTypes) return nullptr;
    return P().*kColumns[type];
}
