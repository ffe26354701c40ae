// Echoes of the buckling controls, the conventional pile-head loads, the tip shear curve and the
// requested p-y output depths; the last two check their input.
#include <string>

#include "base/errors.h"
#include "input/complete_input.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"

namespace {

// Writes four report sections, each from its own global input block and in fixed columns. The
// buckling and load echoes only print. The tip shear echo prints its table first and checks it
// afterwards, so the rejected points can be read above the error; the depth echo checks first and
// prints its table only when all depths pass. In both, the first rejected entry writes an error
// block, sets an error code and ends the routine, so later entries go unreported.
void Line(std::string_view text) { Out_Line(Report_File, text); }

// For labels that already contain the padding and "= "; unlike echo::Value_Line it sets no tab.
// Values go through Write_Real_Adaptive, so magnitudes below 1E-12 show as 0.
void Cell_Line(std::string_view label, double value, std::string_view unit) {
    Out_Text(Report_File, label);
    Write_Real_Adaptive(value, echo::kCellWidth);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, unit);
}

// Units of a load case's two conditions by loading type (index 1..5): condition 1 is a force for the
// shear types and a deflection for the deflection types; condition 2 a moment, slope or stiffness.
struct Load_Type_Row {
    const char* condition1;  // "V = " or "y = "
    bool condition1_force;
    const char* condition2;  // "M = ", "S = " or "R = "
    bool condition2_slope;   // in/in rather than in-lbs
    bool length_study;       // top deflection versus pile length is possible
};

// Entry 0 is a filler that lets the load type serve as the index. Its texts are null, so callers
// must check for 1..5 before they use a row.
const Load_Type_Row kLoadTypes[6] = {
    {},
    {"V = ", true, "M = ", false, true},
    {"V = ", true, "S = ", true, true},
    {"V = ", true, "R = ", false, true},
    {"y = ", false, "M = ", false, false},
    {"y = ", false, "S = ", true, false},
};

// Pads but never cuts: " lbs" gets three blanks to fill 7 columns, while a text longer than the
// width would push the rest of its line to the right.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// Reports one point of the curve as the place of the error. The input line is added only when a
// line number above 0 was stored for that point.
void Tip_Shear_Error(int point) {
    const int line = Tip_Shear_Curve.Tip_Shear_Line[point];
    const std::string where =
        "           error at point " + Fmt_I0(point) + (line > 0 ? " (" + Line_Of_File(line) + ")." : ".");
    // The list holds views, so `where` has to be a named string that outlives it; a temporary
    // built inside the braces would be gone before Write_Block reads it.
    const std::initializer_list<std::string_view> block = {
        "**** Input Data Error No. 50 ****",
        "",
        "Problem:   The input data for shear resistance at the pile tip appears to be in ",
        where,
        "",
        "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
        "           increase in deflection and magnitude."};
    Write_Block(To_Message_Then_Report, block);
    Set_Error_Code("INP00050", 150);
}

// Writes the same block to the message file and then to the report. `j` is the position in the
// input list and is printed with the depth to 2 decimals, plus the input line if one is known.
void Below_Tip_Error(int j, double depth) {
    const int line = PY_Output_Depths.PY_Output_Line[j];
    for (Text_Output* f : {&Message_File, &Report_File}) {
        for (std::string_view text : {"**** Input Data Error No. 30 ****",
                                      "Problem:  Printing of a p-y curve was specified below the pile tip.",
                                      "Solution:  Specify printing depths only for depths above the pile tip."}) {
            Out_Line(*f, text);
            Out_Line(*f, "");
            Out_Line(*f, "");
        }
        Out_Text(*f, "Input Point ");
        Out_Text(*f, Fmt_I0(j));
        Out_Text(*f, " at ");
        Out_Shortest_F(*f, depth, 2);
        Out_Text(*f, " ");
        Out_Text(*f, echo::Long_Length());
        if (line > 0) Out_Text(*f, " (" + Line_Of_File(line) + ")");
        Out_Line(*f, " was not printed because it is below the pile tip.");
    }
    // Complete_PY_Output_Depths tests Error_Word for 130 and for the 129 of the other depth error;
    // a changed number here would let it report the same depth again.
    Set_Error_Code("INP00030", 130);
}

// Used for each rejected depth that is not greater than the tip depth. The two blocks carry the
// same message but break and indent their lines differently.
void Above_Ground_Error() {
    Write_Block(To_Message,
                {"**** Input Data Error No. 29 ****", "",
                 "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
                 "Solution:  Specify a depth between the ground surface and pile tip.", ""});
    Write_Block(To_Report, {"**** Input Data Error No. 29 ****", "",
                            "Problem:  A depth above the ground surface was specified for the printing ",
                            "          of a p-y curve.", "",
                            "Solution: Specify a depth between the ground surface and pile tip.", ""});
    Set_Error_Code("INP00029", 129);
}

}  // namespace

// The fixity code selects the second head condition that is printed: 0 a moment, 1 a slope, 2 a
// rotational stiffness. Shear, load count and maximum compression are printed for all three.
void Echo_Buckling_Control() {
    const Buckling_Control_Block& b = Buckling_Control;
    Write_Section_Title("Control Data for Pile Buckling Analysis");
    static const char* const kFixity[] = {
        "Pile-head fixity condition for pile buckling analysis  = shear and moment",
        "Pile-head fixity condition for pile buckling analysis  = shear and slope",
        "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness"};
    // Also guards the index into kFixity. Any other code leaves just the title and the closing
    // empty lines.
    if (b.Buckling_Fixity >= 0 && b.Buckling_Fixity <= 2) {
        Line(kFixity[b.Buckling_Fixity]);
        Out_Text(Report_File, "Number of axial loads for buckling analysis            = ");
        Out_I(Report_File, b.Buckling_Load_Count, 12);
        Out_End_Line(Report_File);
        Cell_Line("Pile-head shear force for buckling analysis            = ", b.Buckling_Head_Shear, echo::Force());
        if (b.Buckling_Fixity == 0) {
            Cell_Line("Pile-head moment for buckling analysis                 = ", b.Buckling_Head_Moment,
                      echo::Moment());
        } else if (b.Buckling_Fixity == 1) {
            Out_Text(Report_File, "Pile-head slope for buckling analysis                  = ");
            Write_Real_Adaptive(b.Buckling_Head_Slope, echo::kCellWidth);
            Out_Line(Report_File, " radians");
        } else {
            // The unit is composed on the spot, giving in-lb/radian or kN-m/radian; the temporary
            // string lasts until Cell_Line returns.
            Cell_Line("Pile-head rotational stiffness for buckling analysis   = ", b.Buckling_Head_Rot_Stiffness,
                      std::string(echo::Moment()) + "/radian");
        }
        Cell_Line("Maximum compression load for buckling analysis         = ", b.Buckling_Max_Compression,
                  echo::Force());
    }
    echo::Empty_Lines(3);
}

// Prints one row per load case under a heading that depends on report width and unit system. The
// row code and the heading texts share one column layout, so a change of width in one has to be
// made in the other.
void Echo_Pile_Head_Loading() {
    const Load_Case_Table_Block& t = Load_Case_Table;
    const bool narrow = Run_Options.ib_PrintNarrowReport;
    const bool si = SI_Run();
    Write_Section_Title("Pile-head Loading and Pile-head Fixity Conditions");
    Out_Text(Report_File, "Number of loads specified = ");
    // Shows the count as stored, whereas the rows below stop at kMaxLoadCases.
    Out_Line(Report_File, Fmt_I0(t.Number_Of_Load_Cases));
    echo::Empty_Lines(1);
    // The narrow report drops the column on top deflection versus pile length; the test on
    // `narrow` inside the loop must drop the same column from the rows.
    if (narrow)
        echo::Report_Lines({"Load    Load         Condition               Condition            Axial Thrust  ",
                            si ? " No.    Type             1                       2                 Force, kN    "
                               : " No.    Type             1                       2                 Force, lbs   ",
                            "-----   ----   --------------------   -----------------------   ----------------"});
    else
        echo::Report_Lines(
            {"Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
             si ? " No.    Type             1                       2                 Force, kN       vs. Pile Length"
                : " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
             "-----   ----   --------------------   -----------------------   ----------------   ---------------"});

    const std::string force(echo::Force()), length(echo::Length());
    const int n = echo::Bounded_Count(t.Number_Of_Load_Cases, kMaxLoadCases);
    for (int i = 1; i <= n; ++i) {
        const int type = t.Load_Type[i];
        // A case of unknown type is left out, but the others keep their own numbers: if case 2 of
        // 3 is skipped, the rows read 1 and 3. The check also keeps the index within kLoadTypes.
        if (type < 1 || type > 5) continue;
        const Load_Type_Row& row = kLoadTypes[type];
        Out_I(Report_File, i, 4);
        Write_Indent(5);
        Out_I(Report_File, type, 1);
        Write_Indent(5);
        Out_Text(Report_File, row.condition1);
        Write_Real_Adaptive(t.Load_1[i], 12);
        // Label, number and unit take 4 + 12 + 7 = 23 columns, so the second condition starts in
        // the same column whether the unit is a force or a length.
        Out_Text(Report_File, Padded(" " + (row.condition1_force ? force : length), 7));
        Out_Text(Report_File, row.condition2);
        Write_Real_Adaptive(t.Load_2[i], 12);
        // A slope prints as in/in or m/m. Moment and rotational stiffness share the other form,
        // in-lbs or m-kN. Padding to 10 columns keeps the thrust column aligned.
        const std::string unit2 = row.condition2_slope ? length + "/" + length : length + "-" + force;
        Out_Text(Report_File, Padded(" " + unit2, 10));
        Write_Real_Adaptive(t.Case_Axial_Thrust[i], 15);
        if (!narrow) {
            Write_Indent(9);
            // For the two deflection types the flag is not consulted and N.A. is printed; only the
            // shear types 1 to 3 show Yes or No.
            Out_Text(Report_File, !row.length_study ? " N.A." : t.ib_Top_Y_vs_Length[i] ? " Yes" : " No");
        }
        Out_End_Line(Report_File);
    }
    echo::Report_Lines({"", "V = shear force applied normal to pile axis", "M = bending moment applied to pile head",
                        "y = lateral deflection normal to pile axis",
                        "S = pile slope relative to original pile batter angle",
                        "R = rotational stiffness applied to pile head",
                        "Values of top y vs. pile lengths can be computed only for load types with",
                        "specified shear loading (Load Types 1, 2, and 3).",
                        "Thrust force is assumed to be acting axially for all pile batter angles.", "", ""});
}

// Each error return leaves right after the error block, so the closing empty lines appear only
// below an accepted curve.
void Echo_Tip_Shear_Curve() {
    const Tip_Shear_Curve_Block& c = Tip_Shear_Curve;
    Write_Section_Title("Shear Resistance Curve at Pile Tip");
    Line("Point     Displacement     Tip Shear Force");
    Out_Text(Report_File, " No.");
    Out_Tab(Report_File, 16);
    Out_Text(Report_File, echo::Length());
    Out_Tab(Report_File, 36);
    Out_Line(Report_File, echo::Force());
    Line("-----     ------------     ---------------");
    // The bounded count limits both the printing and the checks, so no point beyond
    // kMaxTipShearPoints is read.
    const int n = echo::Bounded_Count(c.Tip_Shear_Count, kMaxTipShearPoints);
    for (int p = 1; p <= n; ++p) {
        Out_I(Report_File, p, 4);
        Write_Indent(5);
        // Three decimals are for display only. Displacements of 0.0001 and 0.0004 both print as
        // 0.000, yet the check below compares the stored values and accepts them as increasing.
        Out_F(Report_File, c.Tip_Displacement[p], 10, 3);
        Write_Indent(10);
        Out_F(Report_File, c.Tip_Shear_Force[p], 10, 3);
        Out_End_Line(Report_File);
    }
    // The solver interpolates the tip shear on this curve from (0, 0) on: it needs two points.
    if (n < 2 || c.Tip_Displacement[1] != 0.0) return Tip_Shear_Error(1);
    // Displacements must strictly increase, as equal neighbours would leave an interval of zero
    // width to interpolate over. For 0, 0.1, 0.1 the error names point 3. The negated test also
    // rejects a value that is not a number.
    for (int p = 2; p <= n; ++p)
        if (!(c.Tip_Displacement[p] > c.Tip_Displacement[p - 1])) return Tip_Shear_Error(p);
    echo::Empty_Lines(3);
}

void Echo_PY_Output_Depths() {
    PY_Output_Depths_Block& d = PY_Output_Depths;
    const double ground = Soil_Layer_Table.Ground_Surface_Depth;
    const double tip = Pile_Section_Table.Total_Pile_Length;
    Write_Section_Title("Specified Depths for Output of p-y Curves");

    const int n = echo::Bounded_Count(d.PY_Output_Count, kMaxPYOutputDepths);
    // The whole list is checked before any of it is printed, so a rejected depth leaves only the
    // section title above the error block.
    for (int j = 1; j <= n; ++j) {
        const double depth = d.PY_Output_Depth[j];
        if (PY_Output_Depth_Accepted(depth)) continue;
        // PY_Output_Depth_Accepted decides whether a depth is rejected; this comparison only
        // chooses the message. Either way the routine ends, so one bad depth is reported per run
        // of this echo.
        if (depth > tip) return Below_Tip_Error(j, depth);
        return Above_Ground_Error();
    }

    Out_Text(Report_File, "Lateral load-transfer (p-y) curves are computed and output at ");
    // The count appears as stored, while the table lists at most kMaxPYOutputDepths rows.
    Out_Text(Report_File, Fmt_I0(d.PY_Output_Count));
    Out_Line(Report_File, " depths.");
    echo::Report_Lines({"(Note that load-transfer values are computeded at the specified depths and ",
                        "may differ from values computed at nodal points )", "", ""});
    Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    Out_Text(Report_File, " No.");
    Out_Tab(Report_File, 22);
    Out_Text(Report_File, echo::Long_Length());
    Out_Tab(Report_File, 49);
    Out_Line(Report_File, echo::Long_Length());
    Line("-----      ---------------------      --------------------------");
    for (int j = 1; j <= n; ++j) {
        Out_I(Report_File, j, 3);
        Out_F(Report_File, d.PY_Output_Depth[j], 22, 3);
        // Input depths are measured from the pile head, so the ground surface depth is subtracted:
        // a depth of 12.5 with the ground at 2 prints 12.500 and 10.500.
        Out_F(Report_File, d.PY_Output_Depth[j] - ground, 27, 3);
        Out_End_Line(Report_File);
    }
    echo::Empty_Lines(1);
    Out_Text(Report_File, "Depth of ground surface below top of pile = ");
    // Formatted as text first so that the number takes only the columns it needs within the
    // sentence; a ground depth of 2 reads 2.0000.
    Out_Text(Report_File, echo::Stripped_F(ground, 15, 4));
    Out_Text(Report_File, " ");
    Out_Line(Report_File, echo::Long_Length());

    echo::Empty_Lines(3);
}
