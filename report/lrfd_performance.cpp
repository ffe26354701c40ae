// LRFD performance tables and the greatest-response report.
#include "report/lrfd_performance.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/result_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "model/solution_blocks.h"
#include "model/text_field.h"

namespace {

// Judges the developed moment and shear of each load combination in each pile section against
// factored capacities, prints the table and then a summary of the most heavily used cells.
// Write_LRFD_Performance first fills LRFD_Section_Results and then prints from it, so Row_Cell
// formats stored values and computes no capacities itself. Verdict is the exception to pure
// printing: it also counts failures and registers warnings. Write_LRFD_Greatest_Response reads the
// same shared block and so must run after the table. Result arrays are indexed from 1, combination
// first and section second.
constexpr int kElasticType = Type_Elastic;
constexpr int kElasticPlasticType = Type_Elastic_Plastic;
constexpr int kHPileStrongShape = Elastic_H_Pile_Strong_Axis;  // H-pile shapes take the moment capacity of their curve
constexpr int kHPileWeakShape = Elastic_H_Pile_Weak_Axis;
constexpr int kFailureWarning = -400;
constexpr int kNameCellWidth = 45;

// One column: heading lines 1..4, units (US, SI), underline; `centred` texts are ten-character
// fields centred in the cell, the others stand as they are.
struct Column {
    bool centred;
    const char* line[4];
    const char* units_us;
    const char* units_si;
    const char* underline;  // nullptr: w dashes
};
// Indexed directly by column code, which is why entry 0 is an empty filler. The columns that are
// not centred ignore the cell width: their texts are 4, 7 and 45 characters wide, and cases 1, 2
// and 11 of Row_Cell must write exactly those widths to stay under their headings.
const Column kColumns[kLRFDColumnPositions + 1] = {
    {false, {"", "", "", ""}, "", "", ""},
    {false, {"    ", "Load", "Case", " No."}, "    ", "    ", "----"},
    {false, {"       ", "       ", "Section", "  No.  "}, "       ", "       ", "-------"},
    {true, {"          ", "Resistance", "  Factor  ", "for Moment"}, "          ", "          ", nullptr},
    {true, {" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   ", nullptr},
    {true, {"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   ", nullptr},
    {true, {"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "          ", "          ", nullptr},
    {true, {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "          ", "          ", nullptr},
    {true, {"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    ", nullptr},
    {true, {"          ", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  ", nullptr},
    {true, {"          ", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians ", nullptr},
    {false,
     {"                                            ", "                                            ",
      "                                            ", "        Name of Load Case Combination        "},
     "                                            ",
     "                                            ",
     "---------------------------------------------"},
    {true, {"          ", "Resistance", "  Factor  ", " for Shear"}, "          ", "          ", nullptr},
    {true, {" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    ", nullptr},
    {true, {"Fac. Shear", " Fraction ", " Developed", "in Section"}, "          ", "          ", nullptr},
    {true, {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "          ", "          ", nullptr},
};

bool Is_Column(int code) { return code >= 1 && code <= kLRFDColumnPositions; }

const Pile_Section_Record& Section(int k) { return Pile_Section_Table.Section[k]; }
bool Is_Elastic(int k) { return Section(k).i_Section_Type == kElasticType; }
bool Is_Tapered_Elastic_Plastic(int k) {
    return Section(k).i_Section_Type == kElasticPlasticType && Section(k).b_Tapered;
}
// A shear fraction needs a shear capacity: elastic sections and sections without one show "N/A".
bool Shear_Judged(int k) { return !Is_Elastic(k) && Section(k).b_Shear_Capacity_Given; }

// Load case i is combination i here. The count is clamped to 0..kMaxLRFDCombinations so that the
// loops over the result arrays stay in bounds.
int Combination_Count() {
    const int n = Run_State.Load_Case_Count;
    return n < 0 ? 0 : n > kMaxLRFDCombinations ? kMaxLRFDCombinations : n;
}
int Section_Count() {
    const int m = Pile_Section_Table.i_Number_of_Sections;
    return m < 0 ? 0 : m > kMaxSections ? kMaxSections : m;
}

// The section's nodes, clamped to the node slots; an empty range gives first > last.
void Node_Range(int k, int& first, int& last) {
    first = Section_Node_Ranges.Section_First_Node[k];
    last = Section_Node_Ranges.Section_Last_Node[k];
    if (first < 1) first = 1;
    if (last > kNodeSlots) last = kNodeSlots;
}

// The node of a section's extreme value; a section whose values are all 0 uses its first node.
int Extreme_Node(int recorded, int k) {
    if (recorded >= 1 && recorded <= kNodeSlots) return recorded;
    int first = 0, last = 0;
    Node_Range(k, first, last);
    return first;
}

// Nominal moment capacity of section k at the combination's thrust.
double Nominal_Moment(int k, int i) {
    // A thrust index outside the table gives a capacity of 0. The fraction then becomes infinite,
    // or not a number when the moment is 0 too, and Verdict reports either one as FAIL.
    const int t = LRFD_Combinations.LRFD_Combination_Thrust_Index[i];
    return t >= 1 && t <= kMaxThrusts ? Moment_EI_Tables.MN[k][t] : 0.0;
}

// The first node of largest |value(n) / (phi capacity(n))| over the section; 0 when it has no node.
int Governing_Node(int k, const double* value, const double* capacity, double phi) {
    int first = 0, last = 0;
    Node_Range(k, first, last);
    int node = 0;
    // Starting below 0 lets a node with a ratio of exactly 0 be chosen, so a section without load
    // still gets its first node.
    double largest = -1.0;
    for (int n = first; n <= last; ++n) {
        // The ratio decides, not the value, because capacity varies along a tapered section. With
        // phi 0.9, a moment of 100 against 200 gives 100 / 180 = 0.56, while 90 against 150 gives
        // 90 / 135 = 0.67, so the node with the smaller moment governs.
        const double r = std::fabs(value[n] / (phi * capacity[n]));
        // The strict comparison keeps the first of equal ratios, and a ratio that is not a number
        // (0 / 0) fails it and is passed over.
        if (r > largest) {
            largest = r;
            node = n;
        }
    }
    // Reached with node 0 when no ratio could be compared; the first node then stands in, provided
    // the range is not empty.
    return node == 0 && first <= last ? first : node;
}

// Fills capacity, developed moment, fraction and node for the first n combinations and m sections.
// The source of the capacity depends on the section: none for elastic ones, the plastic moment at
// a node for elastic-plastic ones other than untapered H-piles, and the nominal moment at the
// combination's thrust for the rest.
void Evaluate_Moments(int n, int m) {
    LRFD_Section_Results_Block& R = LRFD_Section_Results;
    const Load_Case_Results_Block& lc = Load_Case_Results;
    const double* Mp = Pile_Node_Arrays.Node_Plastic_Moment;
    for (int i = 1; i <= n; ++i) {
        const double phi = LRFD_Combinations.LRFD_Phi_Moment[i];
        for (int k = 1; k <= m; ++k) {
            double capacity = 0.0, developed = lc.LC_Section_Max_Moment[i][k];
            int node = 0;
            // An elastic section has no moment limit. Its fraction of 0 cannot displace another
            // cell in Greatest_Cell, and the table shows "Infinite" and "N/A" in place of the
            // stored zeros.
            if (Is_Elastic(k)) {
                R.Moment_Capacity[i][k] = 0.0;
                R.Developed_Moment[i][k] = developed;
                R.Moment_Fraction[i][k] = 0.0;
                R.Moment_Node[i][k] = 0;
                continue;
            }
            if (Is_Tapered_Elastic_Plastic(k)) {
                // On a tapered section the developed moment is replaced by the signed moment at
                // the governing node, so that moment and capacity belong to the same place. The
                // section's largest moment may lie at another node.
                node = Governing_Node(k, lc.LC_Node_Moment[i], Mp, phi);
                capacity = node > 0 ? phi * Mp[node] : 0.0;
                developed = node > 0 ? lc.LC_Node_Moment[i][node] : 0.0;
            } else if (Section(k).i_Section_Type == kElasticPlasticType && Section(k).i_Shape != kHPileStrongShape &&
                       Section(k).i_Shape != kHPileWeakShape) {
                // The plastic moment is read at the node where the section's largest moment was
                // recorded, or at the section's first node when none was recorded.
                capacity = phi * Mp[Extreme_Node(lc.LC_Section_Max_Moment_Node[i][k], k)];
            } else {
                // H-pile shapes without taper and the remaining section types use the capacity of
                // their moment curve; a nominal 1000 with phi 0.9 gives 900.
                capacity = phi * Nominal_Moment(k, i);
            }
            R.Moment_Capacity[i][k] = capacity;
            R.Developed_Moment[i][k] = developed;
            // The developed moment keeps its sign in the results; the fraction is made positive
            // here so that bending in either direction counts alike.
            R.Moment_Fraction[i][k] = std::fabs(developed / capacity);
            R.Moment_Node[i][k] = node;
        }
    }
}

// The shear counterpart of Evaluate_Moments. It records a node for unjudged sections as well,
// because the greatest-response report prints a node and a depth for shear whether or not there is
// a capacity to compare with.
void Evaluate_Shears(int n, int m) {
    LRFD_Section_Results_Block& R = LRFD_Section_Results;
    const Load_Case_Results_Block& lc = Load_Case_Results;
    const double* Vc = Pile_Node_Arrays.Node_Shear_Capacity;
    for (int i = 1; i <= n; ++i) {
        const double phi = LRFD_Combinations.LRFD_Phi_Shear[i];
        for (int k = 1; k <= m; ++k) {
            double capacity = 0.0, developed = lc.LC_Section_Max_Shear[i][k];
            int node = Extreme_Node(lc.LC_Section_Max_Shear_Node[i][k], k);
            if (Shear_Judged(k) && Is_Tapered_Elastic_Plastic(k)) {
                const int governing = Governing_Node(k, lc.LC_Node_Shear[i], Vc, phi);
                // With an empty node range there is no governing node, and the node of the
                // recorded extreme stays in use.
                if (governing > 0) node = governing;
                capacity = phi * Vc[node];
                developed = lc.LC_Node_Shear[i][node];
            } else if (Shear_Judged(k)) {
                // An untapered section has one shear capacity along its length, so no node is
                // needed to find it.
                capacity = phi * Section(k).Shear_Capacity;
            }
            R.Shear_Capacity[i][k] = capacity;
            R.Developed_Shear[i][k] = developed;
            // Unjudged sections have a capacity of 0 here. Testing first avoids dividing by it and
            // stores a fraction of 0, which cannot displace another cell in Greatest_Cell.
            R.Shear_Fraction[i][k] = Shear_Judged(k) ? std::fabs(developed / capacity) : 0.0;
            R.Shear_Node[i][k] = node;
        }
    }
}

// The earliest cell of strictly greatest fraction; a fraction that is not a number never wins.
void Greatest_Cell(double (&fraction)[kMaxLoadCases + 1][kMaxSections + 1], int n, int m, int& ci, int& ck) {
    // Cell (1, 1) is the starting choice, so the indices are usable even when there are no
    // combinations or sections, or when the fractions are all 0.
    ci = 1;
    ck = 1;
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= m; ++k) {
            // Equal fractions leave the choice alone: for 0.5, 0.8, 0.8 in one row the second
            // section is kept.
            if (fraction[i][k] > fraction[ci][ck]) {
                ci = i;
                ck = k;
            }
        }
    }
}

// Writes one of six heading lines across the chosen columns: 0..3 are the texts, 4 the units and 5
// the underline.
void Heading_Line(const int (&columns)[kLRFDColumnPositions + 1], int w, int gap, int line) {
    const bool si = SI_Run();
    for (int p = 1; p <= kLRFDColumnPositions; ++p) {
        const int code = columns[p];
        if (!Is_Column(code)) continue;
        // The gap depends on the position in the list, not on whether a column was already
        // written, so an empty position 1 still leaves a gap before the next column. The rows of
        // the table use the same test; change both together or the columns shift.
        if (p > 1) Write_Indent(gap);
        const Column& c = kColumns[code];
        if (line == 5) {  // the underline
            Out_Text(Report_File,
                     c.underline ? std::string(c.underline) : std::string(static_cast<std::size_t>(w), '-'));
            continue;
        }
        const char* text = line < 4 ? c.line[line] : si ? c.units_si : c.units_us;
        if (c.centred) {
            Write_Centered_Text10(text, w);
        } else {
            Out_Text(Report_File, text);
        }
    }
    Write_Blank_Line();
}

// A number of width 7 and three blanks make up the ten-character field that Write_Centered_Text10
// is given elsewhere in the table.
std::string Factor_Text(double phi) { return Fmt_F_Fitting(phi, 7, 2) + "   "; }

// A verdict cell: Pass below 1, FAIL otherwise (a fraction that is not a number included).
void Verdict(double fraction, int w) {
    if (std::fabs(fraction) < 1.0) {
        Write_Centered_Text10("   Pass   ", w);
        return;
    }
    Write_Centered_Text10("   FAIL   ", w);
    // Printing the verdict is what registers a failure. A moment or shear verdict column left out
    // of the column list therefore adds nothing to the warnings or to the count.
    Add_Warning(kFailureWarning);
    ++LRFD_Section_Results.Failure_Count;
}

void Row_Cell(int code, int i, int k, int w) {
    const LRFD_Section_Results_Block& R = LRFD_Section_Results;
    const bool elastic = Is_Elastic(k);
    switch (code) {
        case 1:
            // The combination number stands only in the row of its first section; the rows of the
            // other sections keep the four-character cell blank.
            if (k == 1) {
                Write_Integer_Width(i, 3);
                Write_Indent(1);
            } else {
                Write_Indent(4);
            }
            return;
        case 2:
            Out_Text(Report_File, Fmt_I(k, 4) + "   ");
            return;
        case 3:
            Write_Centered_Text10(Factor_Text(LRFD_Combinations.LRFD_Phi_Moment[i]), w);
            return;
        case 4:
            if (elastic)
                Write_Centered_Text10(" Infinite ", w);
            else
                Write_Real_Adaptive(R.Moment_Capacity[i][k], w);
            return;
        case 5:
            Write_Real_Adaptive(R.Developed_Moment[i][k], w);
            return;
        case 6:
            if (elastic)
                Write_Centered_Text10("    N/A   ", w);
            else
                Write_Real_Adaptive(R.Moment_Fraction[i][k], w);
            return;
        case 7:
            if (elastic)
                Write_Centered_Text10("    N/A   ", w);
            else
                Verdict(R.Moment_Fraction[i][k], w);
            return;
        case 8:
            Write_Real_Adaptive(R.Developed_Shear[i][k], w);
            return;
        case 9:
            Write_Real_Adaptive(Load_Case_Results.LC_Head_Deflection[i], w);
            return;
        case 10:
            Write_Real_Adaptive(Load_Case_Results.LC_Head_Rotation[i], w);
            return;
        case 11: {
            std::string name(Field(LRFD_Combinations.LRFD_Combination_Name[i]));
            // Cuts a longer name or pads a shorter one to exactly 45 characters, which keeps the
            // columns after it aligned.
            name.resize(kNameCellWidth, ' ');
            Out_Text(Report_File, name);
            return;
        }
        case 12:
            Write_Centered_Text10(Factor_Text(LRFD_Combinations.LRFD_Phi_Shear[i]), w);
            return;
        case 13:
            if (elastic)
                Write_Centered_Text10(" Infinite ", w);
            else
                Write_Real_Adaptive(R.Shear_Capacity[i][k], w);
            return;
        case 14:
            // This test is wider than the elastic one used for moments: a section that is not
            // elastic but has no shear capacity given is also shown as "N/A".
            if (!Shear_Judged(k))
                Write_Centered_Text10("    N/A   ", w);
            else
                Write_Real_Adaptive(R.Shear_Fraction[i][k], w);
            return;
        case 15:
            if (!Shear_Judged(k))
                Write_Centered_Text10("    N/A   ", w);
            else
                Verdict(R.Shear_Fraction[i][k], w);
            return;
        default:
            return;
    }
}

// "label = number unit": the number in Fw.d stripped of its blanks, always with a decimal point.
void Value_Line(std::string_view label, double value, int w, int d, std::string_view unit) {
    std::string text = Fmt_F_Fitting(value, w, d);
    // The number is formatted to a fixed width and then moved up against its label: a field
    // holding "   1234.50" becomes "1234.50". A field of blanks becomes an empty text.
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    Write_Text_Line(std::string(label) + text + std::string(unit));
}

void Section_Line(int k) {
    std::string line = "Pile Section No.                      = " + Fmt_I0(k);
    // The range test comes first so that the section table is not read with an index outside it.
    if (k >= 1 && k <= kMaxSections && Section(k).b_Tapered) line += "  (Note this section is tapered)";
    Write_Text_Line(line);
}

}  // namespace

void Write_LRFD_Performance(const int (&columns)[kLRFDColumnPositions + 1], int w, int gap) {
    LRFD_Section_Results_Block& R = LRFD_Section_Results;
    for (int line = 0; line <= 5; ++line) Heading_Line(columns, w, gap, line);
    // Cleared before the rows are printed, since Verdict adds to the count from inside Row_Cell
    // and a previous table's failures would otherwise carry over.
    R.Failure_Count = 0;

    const int n = Combination_Count(), m = Section_Count();
    // The results must be complete before the first row is written, because Row_Cell reads them.
    // Each Greatest_Cell call follows the evaluation that fills its fractions.
    Evaluate_Moments(n, m);
    Greatest_Cell(R.Moment_Fraction, n, m, R.Greatest_Moment_Combination, R.Greatest_Moment_Section);
    Evaluate_Shears(n, m);
    Greatest_Cell(R.Shear_Fraction, n, m, R.Greatest_Shear_Combination, R.Greatest_Shear_Section);

    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= m; ++k) {
            for (int p = 1; p <= kLRFDColumnPositions; ++p) {
                const int code = columns[p];
                if (!Is_Column(code)) continue;
                if (p > 1) Write_Indent(gap);
                Row_Cell(code, i, k, w);
            }
            Write_Blank_Line();
        }
    }
    Write_Blank_Line();
    if (R.Failure_Count == 0) {
        Write_Text_Line("All LRFD load combinations have passed for all pile sections.");
    } else {
        Write_Text_Line(Fmt_I0(R.Failure_Count) + " LRFD load combinations have failed.");
    }
}

void Write_LRFD_Greatest_Response() {
    const LRFD_Section_Results_Block& R = LRFD_Section_Results;
    const bool si = SI_Run();
    // Node depths are in inches in US runs, so a Node_X of 240 prints as 20.00 ft; SI depths are
    // already in metres.
    const double depth_scale = si ? 1.0 : kInchesPerFoot;  // depths in ft in US runs

    const int i = R.Greatest_Moment_Combination, k = R.Greatest_Moment_Section;
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("The load case and pile section with the greatest level of developed moment ");
    Write_Text_Line("capacity:");
    Write_Blank_Line();
    Write_Text_Line("LRFD Load Case No.                    = " + Fmt_I0(i));
    Section_Line(k);
    const int node = R.Moment_Node[i][k];
    // Evaluate_Moments records a node only for tapered elastic-plastic sections. For other
    // sections the stored node is 0, and the summary stops after the section number.
    if (node >= 1 && node <= kNodeSlots) {
        Write_Text_Line("Node Number of Max. Developed Moment  = " + Fmt_I0(node));
        Value_Line("Depth of Maximum Developed Moment     = ", Pile_Node_Arrays.Node_X[node] / depth_scale, 15, 2,
                   si ? " m" : " ft");
        Value_Line("Maximum Developed Bending Moment      = ", R.Developed_Moment[i][k], 15, 0,
                   si ? " kN-m" : " in-lbs");
        Value_Line("Factored Moment Capacity at Node      = ", R.Moment_Capacity[i][k], 15, 0,
                   si ? " kN-m" : " in-lbs");
        if (Is_Elastic(k)) {
            Write_Text_Line("Fraction of Allowable Moment Capacity = N/A");
        } else {
            Value_Line("Fraction of Allowable Moment Capacity = ", R.Moment_Fraction[i][k], 10, 4, "");
        }
    }

    if (!Section(1).b_Shear_Capacity_Given) return;
    const int vi = R.Greatest_Shear_Combination, vk = R.Greatest_Shear_Section;
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("The load case and pile section with the greatest level of developed shear ");
    Write_Text_Line("capacity:");
    Write_Blank_Line();
    Write_Text_Line("LRFD Load Case No.                    = " + Fmt_I0(vi));
    Section_Line(vk);
    int shear_node = R.Shear_Node[vi][vk];
    // Node 1 replaces a number outside the node slots, because the value is used next as an index
    // into Node_X.
    if (shear_node < 1 || shear_node > kNodeSlots) shear_node = 1;
    Write_Text_Line("Node Number of Maximum Shear Force    = " + Fmt_I0(shear_node));
    Value_Line("Depth of Maximum Developed Shear      = ", Pile_Node_Arrays.Node_X[shear_node] / depth_scale, 15, 2,
               si ? " m " : " ft");
    Value_Line("Maximum Developed Shear Force         = ", R.Developed_Shear[vi][vk], 15, 2, si ? " kN " : " lbs");
    // No shear capacity is determined for a section that has none to compare with.
    if (Shear_Judged(vk)) {
        Value_Line("Factored Shear Capacity at Node       = ", R.Shear_Capacity[vi][vk], 15, 2, si ? " kN " : " lbs");
        Value_Line("Fraction of Allowable Shear Capacity  = ", R.Shear_Fraction[vi][vk], 10, 4, "");
    } else {
        Write_Text_Line("Factored Shear Capacity at Node       = N/A");
        Write_Text_Line("Fraction of Allowable Shear Capacity  = N/A");
    }
}
