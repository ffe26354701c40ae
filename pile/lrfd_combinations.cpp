// The report of the LRFD load combinations, and their distributed loads on the nodes.
#include "pile/lrfd_combinations.h"

#include <cmath>
#include <string>

#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/section_blocks.h"
#include "model/solution_blocks.h"
#include "model/text_field.h"

namespace {

// It replaces the factor in the printed text of Report_Factored_Loads only; the stored value stays
// as it is, and the summary table prints that stored value.
constexpr double kShownResistanceFactor = 0.75;  // shown for a resistance factor that is not positive

// Everything the reports say about one load type, in load-type order 1..13.
struct Load_Type_Row {
    const char* group_label;   // 16 characters: the table of loading groups
    const char* total_label;   // 17 characters: the totals by load type
    const char* factor_term;   // the term of the factored-load line
    // Stored without padding; Report_Node_Loads pads it to 30 columns when it prints the heading.
    const char* node_heading;  // 30 characters: the distributed loads on the nodes
};
// Row 0 is an empty placeholder, so a load-type code from 1 to 13 indexes its own row directly.
// The rows must stay in the order of the type codes, because the same code also indexes the
// totals, the load factors and the node loads. The blanks inside the labels are part of the column
// layout: "Dead Load   (DL)" fills its 16 characters.
const Load_Type_Row kLoadTypes[kLRFDLoadTypes + 1] = {
    {"", "", "", ""},
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL", "Dead Loads"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL", "Live Loads"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ", "Earthquake Loads"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM", "Impact Loads"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W ", "Wind Loads"},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW", "Water Loads"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice", "Ice Loads"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs", "Horizontal Soil Pressures"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr", "Live Roof Loads"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn", "Rain Loads"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn", "Snow Loads"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm", "Temperature Loads"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp", "Special Loads"},
};

// The count must not be negative: the cast to an unsigned size would turn -1 into an enormous
// length.
std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// The result has exactly width characters, so a longer text is cut as well as a shorter one
// filled.
std::string Padded(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

void Text(std::string_view text) { Out_Text(Report_File, text); }
void F(double value, int w, int d) { Out_F(Report_File, value, w, d); }
// In a line of text rather than a table: Fw.d, or, where the value is too wide even for the exponent
// form of w columns, a blank and the value in the columns it needs.
void F_In_Text(double value, int w, int d) {
    // This first formatting is only a probe: a leading asterisk means that the value does not fit
    // into w columns. A table has to keep its width, but a sentence can grow, so the number is
    // written in full there.
    if (Fmt_F_Fitting(value, w, d).front() != '*') return F(value, w, d);
    Text(" ");
    Out_Shortest_F(Report_File, value, d);
}
void I(int value, int w) { Out_I(Report_File, value, w); }

// Copies the name out of the block, so that callers can join it to other text. The index is not
// checked; callers pass 1 to LRFD_Combination_Count.
std::string Name_Of(int c) { return std::string(Field(LRFD_Combinations.LRFD_Combination_Name[c])); }

// Goes through the groups twice: first one table row per group with its head loads and point
// count, then a separate point table for each group that has distributed loads.
void Report_Loading_Groups() {
    const LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    const bool us = US_Run();
    Write_Section_Title("Unfactored Loading Groups for LRFD Analysis");
    Write_Text_Line("Number of Loading Groups = " + Fmt_I0(G.LRFD_Group_Count));
    Write_Blank_Line();
    Write_Text_Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Write_Text_Line(us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                       : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Write_Text_Line("-----  -----------------  ------------  ------------  ------------  ------------");
    for (int g = 1; g <= G.LRFD_Group_Count; ++g) {
        const int type = G.LRFD_Load_Type[g];
        I(g, 4);
        Text("    ");
        // A type code outside 1 to 13 prints no label instead of indexing past kLoadTypes; the
        // loads of the group are still listed.
        Text(type >= 1 && type <= kLRFDLoadTypes ? kLoadTypes[type].group_label : "");
        F(G.LRFD_Horizontal_Force[g], 14, 2);
        F(G.LRFD_Moment[g], 14, 2);
        F(G.LRFD_Axial_Force[g], 14, 2);
        I(G.LRFD_Dist_Count[g], 9);
        Write_Blank_Line();
    }
    for (int g = 1; g <= G.LRFD_Group_Count; ++g) {
        const int m = G.LRFD_Dist_Count[g];
        if (m < 1) continue;
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Text_Line("Number of Distributed Loading Points Input for Load Group " + Fmt_I0(g) + " = " + Fmt_I0(m));
        Write_Blank_Line();
        Write_Text_Line("Point           Depth          Distributed Load");
        Write_Text_Line(us ? "                  ft               lb/inch   "
                           : "                  m                kN/m      ");
        Write_Text_Line("-----     ----------------     ----------------");
        // The heading gives the stored count, while the loop also stops at the capacity of the
        // point arrays, so a larger count cannot read beyond them.
        for (int p = 1; p <= m && p <= kMaxLRFDDistPoints; ++p) {
            I(p, 4);
            F(G.LRFD_Dist_Depth[g][p], 21, 2);
            F(G.LRFD_Dist_Load[g][p], 21, 2);
            Write_Blank_Line();
        }
    }
}

// Prints sums that are already in the block and adds nothing up itself. All load types get a row,
// including those with zero totals.
void Report_Type_Totals() {
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    const bool us = US_Run();
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Write_Text_Line(Dashes(58));
    Write_Blank_Line();
    Write_Text_Line("Number of Defined Unfactored Load Cases = " + Fmt_I0(LRFD_Loading_Groups.LRFD_Group_Count));
    Write_Blank_Line();
    Write_Text_Line("This table presents the sum of unfactored pile-head loads for each load type.");
    Write_Blank_Line();
    Write_Text_Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Write_Text_Line(us ? "      Type              lbs         in-lbs         lbs           Loads   "
                       : "      Type              kN           kN-M           kN           Loads   ");
    Write_Text_Line("-----------------  ------------  ------------  ------------  ------------");
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        Text(kLoadTypes[t].total_label);
        F(C.Type_Horizontal_Total[t], 14, 2);
        F(C.Type_Moment_Total[t], 14, 2);
        F(C.Type_Axial_Total[t], 14, 2);
        I(C.Type_Group_Count[t], 10);
        Write_Blank_Line();
    }
    for (int k = 0; k < 3; ++k) Write_Blank_Line();
}

void Report_Factor_Summary() {
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    Write_Text_Line(Dashes(77));
    Write_Text_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Write_Text_Line(Dashes(77));
    Write_Blank_Line();
    Write_Text_Line("Number of Factored Load Combinations = " + Fmt_I0(C.LRFD_Combination_Count));
    Write_Blank_Line();
    // The table is too wide for a narrow report: a row takes 3 + 1 + 13 x 7 + 2 x 7 + 3 = 112
    // columns before the name starts. Only the number of combinations is printed in that case.
    if (Run_Options.ib_PrintNarrowReport) return;
    Write_Text_Line("Summary of Load and Resistance Factors:");
    Write_Text_Line(Dashes(39));
    Write_Blank_Line();
    const std::string header =
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf "
        "  Name";
    Write_Text_Line(header);
    // The rule takes its length from the header text, so it still fits after a change to the
    // header.
    Write_Text_Line(Dashes(static_cast<int>(header.size())));
    for (int c = 1; c <= C.LRFD_Combination_Count; ++c) {
        I(c, 3);
        Text(" ");
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            const double factor = C.LRFD_Load_Factor[t][c];
            // A factor that is not positive means that the type takes no part in the combination
            // as printed. The dashes fill the same 7 columns as a number, which keeps the later
            // columns aligned.
            if (factor > 0.0) {
                F(factor, 7, 2);
            } else {
                Text("    -- ");
            }
        }
        F(C.LRFD_Phi_Moment[c], 7, 2);
        F(C.LRFD_Phi_Shear[c], 7, 2);
        Text("   " + Name_Of(c));
        Write_Blank_Line();
    }
}

// H, V and M of every combination as summed from the per-type totals, before any batter transform.
void Report_Factored_Loads() {
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    const bool us = US_Run();
    for (int k = 0; k < 3; ++k) Write_Blank_Line();
    Write_Text_Line(Dashes(78));
    Write_Text_Line(std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses");
    Write_Text_Line(Dashes(78));
    Write_Blank_Line();
    for (int c = 1; c <= C.LRFD_Combination_Count; ++c) {
        Write_Text_Line("Factored Load Combination No. " + Fmt_I0(c));
        Write_Text_Line(Dashes(33));
        Write_Blank_Line();
        Write_Text_Line("Load Combination Name = " + Padded(Name_Of(c), kLRFDNameWidth));
        Write_Blank_Line();
        // The replacement is local to this printout. A stored 0.0 reads 0.750 here, and a stored
        // 0.9 reads 0.900.
        const double phi_m = C.LRFD_Phi_Moment[c] > 0.0 ? C.LRFD_Phi_Moment[c] : kShownResistanceFactor;
        const double phi_v = C.LRFD_Phi_Shear[c] > 0.0 ? C.LRFD_Phi_Shear[c] : kShownResistanceFactor;
        Text("Structural Resistance Factor for Flexure = ");
        F_In_Text(phi_m, 5, 3);
        Write_Blank_Line();
        Text("Structural Resistance Factor for Shear   = ");
        F_In_Text(phi_v, 5, 3);
        Write_Blank_Line();
        Write_Blank_Line();

        Text("Factored Load = ");
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            const double factor = C.LRFD_Load_Factor[t][c];
            if (factor > 0.0) {
                if (t > 1) Text(" +");
                F_In_Text(factor, 5, 2);
                Text(kLoadTypes[t].factor_term);
            }
        }
        Text(" ");
        Write_Blank_Line();
        Write_Blank_Line();

        Text("Factored Horizontal Force = ");
        F(C.Summed_Horizontal_Force[c], 24, 2);
        Text(us ? " lbs" : " kN");
        Write_Blank_Line();
        Text("Factored Vertical Force   = ");
        F(C.Summed_Vertical_Force[c], 24, 2);
        Text(us ? " lbs" : " kN");
        Write_Blank_Line();
        Text("Factored Moment           = ");
        F(C.Factored_Moment[c], 24, 2);
        Text(us ? " in-lbs" : " kN-m");
        Write_Blank_Line();
        Write_Blank_Line();
    }
}

void Report_Factored_Totals() {
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    const bool us = US_Run();
    const bool narrow = Run_Options.ib_PrintNarrowReport;
    // Shared by both layouts. Each column is 16 dashes with a gap of 3, which is why the rows
    // below use 9 + 7 characters for the number and then fields of 19; a change to one needs the
    // same change to the other.
    const std::string rule = "----------------   ----------------   ----------------   ----------------";
    Write_Blank_Line();
    Write_Text_Line("Totals of Factored Loads by Load Combination:");
    Write_Text_Line(Dashes(45));
    Write_Blank_Line();
    Write_Blank_Line();
    if (narrow) {
        Write_Text_Line("      Load             Factored           Factored           Factored    ");
        Write_Text_Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        Write_Text_Line(us ? "     Number               lbs              in-lbs               lbs      "
                           : "     Number               kN                kN-m                kN       ");
        Write_Text_Line(rule);
    } else {
        Write_Text_Line("      Load             Factored           Factored           Factored      ");
        Write_Text_Line(
            "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        Write_Text_Line(us ? "     Number               lbs              in-lbs               lbs        "
                           : "     Number               kN                kN-m                kN         ");
        Write_Text_Line(rule + "   " + Dashes(21));
    }
    for (int c = 1; c <= C.LRFD_Combination_Count; ++c) {
        I(c, 9);
        Text(std::string(7, ' '));
        F(C.Summed_Horizontal_Force[c], 19, 2);
        F(C.Factored_Moment[c], 19, 2);
        F(C.Summed_Vertical_Force[c], 19, 2);
        // The narrow layout has no name column in its headings, so the name is left out of its
        // rows too.
        if (!narrow) Text("   " + Name_Of(c));
        Write_Blank_Line();
    }
}

// A battered pile carries the head loads as a shear across and a force along its axis.
void Report_Batter_Transform() {
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    // Without a batter transform there is nothing to add to the totals already printed.
    if (!C.Batter_Transformed) return;
    // The angle is in radians, as std::sin and std::cos need; it is turned into degrees only for
    // the printed line.
    const double angle = Batter_And_Slope.Pile_Batter_Angle;
    // Here c is the cosine, so the loop over the combinations below counts with k. The matrix
    // printed from s and c explains the transform; the loads in the table are read from the block,
    // not computed with it here.
    const double s = std::sin(angle), c = std::cos(angle);
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Write_Text_Line(Dashes(63));
    Write_Blank_Line();
    Write_Text_Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Write_Text_Line("using the following:");
    Write_Blank_Line();
    Text("Pile PileBatter = ");
    F(180.0 * angle / kPi, 7, 3);
    Text(" degrees");
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Transformation Matrix and Equations:");
    Write_Blank_Line();
    Text("   T(1,1) =  Cos(PileBatter) = ");
    F(c, 8, 4);
    Text("   T(1,2) = Sin(PileBatter) = ");
    F(s, 8, 4);
    Write_Blank_Line();
    Write_Blank_Line();
    Text("   T(2,1) = -Sin(PileBatter) = ");
    F(-s, 8, 4);
    Text("   T(2,2) = Cos(PileBatter) = ");
    F(c, 8, 4);
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Write_Text_Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("      Load             Factored           Factored          Factored");
    Write_Text_Line(
        "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    Write_Text_Line("----------------   ----------------   ----------------   ----------------   " + Dashes(21));
    for (int k = 1; k <= C.LRFD_Combination_Count; ++k) {
        I(k, 9);
        Text(std::string(7, ' '));
        // The Factored_ forces hold the values along the pile's own axes: the horizontal one is
        // the transverse shear and the vertical one the axial force. The Summed_ forces in the
        // earlier tables are those before the transform.
        F(C.Factored_Horizontal_Force[k], 19, 2);
        // Rotating the axes in the plane of bending leaves the moment unchanged, so this is the
        // same field as in the untransformed totals.
        F(C.Factored_Moment[k], 19, 2);
        F(C.Factored_Vertical_Force[k], 19, 2);
        Text("   " + Name_Of(k));
        Write_Blank_Line();
    }
}

void Report_Distinct_Thrusts() {
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    const int count = C.LRFD_Unique_Thrust_Count;
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Write_Text_Line(Dashes(66));
    Write_Blank_Line();
    Write_Text_Line("Number of Unique Axial Thrust Values = " + Fmt_I0(count));
    Write_Blank_Line();
    Write_Text_Line("Number   Factored Axial Thrust");
    Write_Text_Line("------   ---------------------");
    // The number line above shows the stored count; the loop is also limited to the size of the
    // thrust array.
    for (int k = 1; k <= count && k <= kMaxThrusts; ++k) {
        I(k, 4);
        F(C.Unique_Thrust_Forces[k], 16, 3);
        Write_Blank_Line();
    }
}

// ---- distributed loads on the nodes -------------------------------------------------------------

// The integral of one group's load polygon (D, Q; points 1..n in stored order, zero outside them)
// over the interval a..b.
double Group_Integral(const double* D, const double* Q, int n, double a, double b) {
    // Leaves early when the load ends above a or starts at or below b. Written as a negated
    // comparison, the first test also rejects a last depth that is not a number. Past this line
    // D[n] >= a holds, so the search for e stops at a valid point.
    if (n < 1 || !(D[n] >= a) || D[1] >= b) return 0.0;
    int e = 1;
    while (e <= n && !(D[e] >= a)) ++e;
    double qa = 0.0;
    // Point e is the first at or below a, so D[e - 1] < a <= D[e] and the divisor cannot be zero.
    // With points (0, 0) and (10, 100) and a = 4, e is 2 and qa is 4 x 10 + 0 = 40.
    if (e > 1) {
        qa = (a - D[e - 1]) * ((Q[e] - Q[e - 1]) / (D[e] - D[e - 1])) + Q[e - 1];
    } else if (a == D[1]) {
        qa = Q[1];
    }
    // Only the loaded part counts, so the start moves down to the first point. The test at the top
    // has made sure that D[1] lies above b, so some interval remains.
    if (D[1] > a) {  // the interval begins above the load
        a = D[1];
        qa = Q[1];
    }
    // Two points at one depth describe a jump in the load. With (5, 10) and (5, 30) and a = 5, the
    // interval runs downward from the jump and must start with 30, not 10. The interval that ends
    // at this depth takes the 10, so neighbouring nodes each use their own side of the jump.
    if (e < n && a == D[e] && D[e + 1] == D[e]) {  // a step at the start: the value below it
        ++e;
        qa = Q[e];
    }
    int d = 1;
    while (d <= n && !(D[d] >= b)) ++d;
    double qb = 0.0;
    // Setting d to n as well keeps the segment count below valid for the shortened interval.
    if (d > n) {  // the interval ends below the load
        b = D[n];
        qb = Q[n];
        d = n;
    } else if (b == D[d]) {
        qb = Q[d];  // at a step, the first of its two points: the value above it
    } else if (d > 1) {
        qb = (Q[d] - Q[d - 1]) / (D[d] - D[d - 1]) * (b - D[d - 1]) + Q[d - 1];
    }
    // The number of stored points from e up to, but not including, d; it selects how many
    // trapezoids are needed.
    const int m = d - e;
    if (m < 0) return 0.0;  // depths out of order: no interval to integrate
    // Both ends lie on one straight segment, so a single trapezoid is exact.
    if (m == 0) return (qa + qb) * ((b - a) * 0.5);
    // Point e splits the interval into two trapezoids. With points (0, 0), (10, 100), (20, 100)
    // and the interval 4 to 16, e = 2, d = 3, qa = 40 and qb = 100, which gives (6 x 140 + 6 x
    // 200) x 0.5 = 1020.
    if (m == 1) return ((D[e] - a) * (qa + Q[e]) + (b - D[e]) * (Q[e] + qb)) * 0.5;
    // In the general case there is a part segment from a to point e, then the whole segments up to
    // point d - 1, then a part segment down to b. For m = 2 the loop adds exactly one whole
    // segment.
    double f = (D[e] - a) * 0.5 * (qa + Q[e]);
    for (int k = e; k <= d - 2; ++k) f += (D[k + 1] - D[k]) * 0.5 * (Q[k] + Q[k + 1]);
    f += (b - D[d - 1]) * 0.5 * (qb + Q[d - 1]);
    return f;
}

// Prints one load type's column of the node loads. It expects the averages, so it must run after
// the division by the tributary lengths.
void Report_Node_Loads(int t, int nodes) {
    const LRFD_Node_Loads_Block& W = LRFD_Node_Loads;
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Distributed Lateral Loads for LRFD:");
    Write_Text_Line("-----------------------------------");
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Sums of Distributed Lateral Load Per Unit Length due to " +
                    Padded(kLoadTypes[t].node_heading, 30));
    Write_Blank_Line();
    Write_Text_Line("   Depth     Distributed Load");
    Out_Tab(Report_File, 5);
    // The unit labels are stored blank-padded to their full width, so they are trimmed before
    // being fitted to this column.
    Text(Padded(Trimmed(Unit_Labels.Label_Length), 3));
    Out_Tab(Report_File, 19);
    Text(Trimmed(Unit_Labels.Label_Force_Per_Length));
    Write_Blank_Line();
    Write_Text_Line("----------   ----------------");
    for (int i = 1; i <= nodes; ++i) {
        // Unloaded nodes are skipped, so the depths listed need not be evenly spaced.
        if (W.LRFD_Node_Load[i][t] == 0.0) continue;
        F(Pile_Node_Arrays.Node_X[i], 10, 2);
        Text("   ");
        F(W.LRFD_Node_Load[i][t], 10, 2);
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Write_Blank_Line();
}

}  // namespace

// Each part reads the blocks for itself and hands nothing to the next, so the order of the calls
// decides only the order of the report.
void Report_LRFD_Load_Combinations() {
    Report_Loading_Groups();
    Report_Type_Totals();
    Report_Factor_Summary();
    Report_Factored_Loads();
    Report_Factored_Totals();
    Report_Batter_Transform();
    Report_Distinct_Thrusts();
}

// Works in three stages: the integrals of the group loads are summed per node and type, the sums
// are divided into averages, and the columns with loads are printed. The mesh must be built first,
// and the depths of the load points must be in the same length unit as Node_X.
void Compute_LRFD_Distributed_Loads() {
    LRFD_Node_Loads_Block& W = LRFD_Node_Loads;
    const LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const int N = Pile_Solution_State.Node_Count;
    const double h = Pile_Solution_State.Node_Spacing;
    // The tip interval is cut off at this length, so the mesh must reach down to it for the half
    // spacing at the tip to be right.
    const double L = Pile_Section_Table.Total_Pile_Length;
    // Clears every slot, not just the nodes of this mesh, and does so before the early return. A
    // coarser or unusable mesh therefore leaves no loads of an earlier one for Factored_Load_Sum
    // to pick up.
    for (int i = 0; i <= kNodeSlots; ++i) {
        for (int t = 0; t <= kLRFDLoadTypes; ++t) W.LRFD_Node_Load[i][t] = 0.0;
    }
    // With a single node, head and tip would be the same entry and be divided twice; with more
    // nodes than slots the loops would write past the array.
    if (N < 2 || N > kNodeSlots) return;

    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        for (int g = 1; g <= G.LRFD_Group_Count; ++g) {
            const int n = G.LRFD_Dist_Count[g];
            // Every group is taken up by the pass of its own type only. A group with a type code
            // outside 1 to 13 matches no pass and adds nothing.
            if (G.LRFD_Load_Type[g] != t || n < 1) continue;
            for (int i = 1; i <= N; ++i) {
                const double x = nd.Node_X[i];
                // Each node collects the load from half a spacing above it to half a spacing
                // below, cut off at the pile ends. With h = 12 and L = 120 the head takes 0 to 6,
                // node 2 takes 6 to 18 and the tip 114 to 120. The intervals meet without gap or
                // overlap, so no load on the pile is lost or counted twice.
                const double a = x - h / 2.0 > 0.0 ? x - h / 2.0 : 0.0;
                const double b = x + h / 2.0 < L ? x + h / 2.0 : L;
                W.LRFD_Node_Load[i][t] += Group_Integral(G.LRFD_Dist_Depth[g], G.LRFD_Dist_Load[g], n, a, b);
            }
        }
    }
    // Average over the tributary length: half a spacing at the head and the tip.
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        // The divisor must match the clipped interval. For a uniform load of 50 and h = 12, the
        // head holds 50 x 6 = 300 and an inner node 50 x 12 = 600; dividing by 6 and 12 gives 50
        // at both.
        W.LRFD_Node_Load[1][t] /= h / 2.0;
        for (int i = 2; i <= N - 1; ++i) W.LRFD_Node_Load[i][t] /= h;
        W.LRFD_Node_Load[N][t] /= h / 2.0;
    }
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        // A type without any load on the nodes gets no table at all.
        bool any = false;
        for (int i = 1; i <= N; ++i) any = any || W.LRFD_Node_Load[i][t] != 0.0;
        if (any) Report_Node_Loads(t, N);
    }
}

double Factored_Load_Sum(int i, int c) {
    // An index outside the arrays yields no load instead of a bad read. A node number beyond the
    // current mesh but within the slots also gives zero, because those slots were cleared.
    if (i < 1 || i > kNodeSlots || c < 1 || c > kMaxLRFDCombinations) return 0.0;
    double sum = 0.0;
    // Needs the node loads of the current mesh, so Compute_LRFD_Distributed_Loads has to run
    // first. With factors 1.2 and 1.6 on node loads of 10 and 5, and no others, the sum is 12 + 8
    // = 20.
    for (int t = 1; t <= kLRFDLoadTypes; ++t)
        sum += LRFD_Combinations.LRFD_Load_Factor[t][c] * LRFD_Node_Loads.LRFD_Node_Load[i][t];
    return sum;
}
