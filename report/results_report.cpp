// The report of one converged load case, and the summary of pile-head responses of all cases.
#include "report/results_report.h"

#include <cmath>
#include <string>

#include "base/pile_profile.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/result_blocks.h"
#include "model/run_blocks.h"
#include "model/section_codes.h"
#include "model/solution_blocks.h"
#include "model/text_field.h"
#include "pile/node_response.h"
#include "report/equilibrium.h"
#include "report/lrfd_performance.h"
#include "report/stiffness_report.h"
#include "soil/py_frame.h"

namespace {

// The cut-off acts on cells of the printed node table alone: the maxima, the plot rows and the
// stored case results take the raw values.
constexpr double kNoiseLevel = 1e-20;  // deflections, moments, shears and reactions below are 0
// Compared with the rotation prescribed for loading type 2, and used just to choose the note under
// the head conditions. The test is strict: 5e-11 counts as fixed-head, 1e-10 itself does not.
constexpr double kFixedHeadSlope = 1e-10;

// -3e-21 becomes a plain 0.0 and 2e-20 stays as it is. A value that is not a number fails the
// comparison and passes through, so it still shows in the table.
double Cleaned(double v) { return std::fabs(v) < kNoiseLevel ? 0.0 : v; }

// The block tables are used from slot 1, so index 0 is refused along with negative ones. Callers
// test with this before indexing by a case or section number, each against the limit of the table
// it is about to read.
bool In_Range(int k, int last) { return k >= 1 && k <= last; }

// ---- node table -------------------------------------------------------------------------------------

struct Node_Column {
    // Apart from the empty entry 0, each text is exactly ten characters, blanks included, because
    // it goes through Write_Centered_Text10. Keep that length when a heading is changed.
    const char* row1;
    const char* row2;
    const char* row3_us;
    const char* row3_si;
};

// Indexed by column code 1..10.
const Node_Column kNodeColumns[] = {
    {"", "", "", ""},
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// Sizes both the code list of a layout and the cell buffer in Write_Node_Row, so a new column code
// in a full layout needs this raised first.
constexpr int kMaxNodeColumns = 10;

// A layout lists column codes from left to right. The first count entries are used, each in a cell
// of width characters, with gap blanks between neighbours.
struct Table_Layout {
    int codes[kMaxNodeColumns];
    int count;
    int width;
    int gap;
};

// Ten cells of 10 and nine gaps of 1 make a line of 109 characters.
const Table_Layout kWideTable = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10, 1};
// Six cells of 11 and five gaps of 2 make 76 characters, which stays within an 80-character line.
// Soil reaction (8) comes before bending stiffness (7) here, and the slope, stress, soil spring
// and distributed load columns are dropped.
const Table_Layout kNarrowTable = {{1, 2, 3, 4, 8, 7}, 6, 11, 2};

// The heading and the rows both take their layout from here, which keeps the columns under their
// titles. It depends on the run option alone, so the option must not change between the heading
// and the last row.
const Table_Layout& Node_Layout() { return Run_Options.ib_PrintNarrowReport ? kNarrowTable : kWideTable; }

// The report is written line by line, so the outer loop runs over the heading lines and the inner
// one over the columns: three lines of text, then a rule of dashes as wide as each cell.
void Write_Node_Heading() {
    const Table_Layout& t = Node_Layout();
    for (int row = 1; row <= 4; ++row) {
        for (int c = 0; c < t.count; ++c) {
            if (c > 0) Write_Indent(t.gap);
            const Node_Column& col = kNodeColumns[t.codes[c]];
            if (row == 4) {
                Out_Text(Report_File, std::string(static_cast<std::size_t>(t.width), '-'));
            } else {
                // The first two lines are the same in both unit systems; the third carries the
                // units and is the one that depends on the run.
                const char* text = row == 1 ? col.row1 : row == 2 ? col.row2 : SI_Run() ? col.row3_si : col.row3_us;
                Write_Centered_Text10(text, t.width);
            }
        }
        // The cells were written without a line end, so this call closes the current line rather
        // than adding an empty one.
        Write_Blank_Line();
    }
}

// The value of a column code at node i of N nodes, with spacing h.
double Node_Cell(int code, int i, int N) {
    // Moment, shear, slope and stress come from the solution state, which holds one node at a
    // time, while the other columns are indexed by i. Compute_Node_Response(i) must therefore be
    // the latest evaluation when a row is built, or the row would mix two nodes.
    const Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    const Pile_Solution_State_Block& s = Pile_Solution_State;
    switch (code) {
        case 1:
            // Depths are held in inches in a US run and shown in feet, so 240 inches prints as 20.
            // An SI run holds metres and needs no conversion.
            return SI_Run() ? n.Node_X[i] : n.Node_X[i] / kInchesPerFoot;
        case 2:
            return Cleaned(n.Node_Y[i]);
        case 3:
            return Cleaned(s.Current_Moment);
        case 4:
            return Cleaned(s.Current_Shear);
        case 5:
            return s.Current_Slope;
        case 6:
            return s.Current_Stress;
        case 7:
            return n.Node_EI[i];
        case 8:
            // Filled by the node loop of Write_Load_Case_Results just before the row is printed;
            // read earlier, it would still hold values from before this case's pass.
            return Cleaned(n.Node_P[i]);
        case 9: {
            // The end nodes carry half a spacing of soil each.
            const double spring = n.Node_Es[i] * s.Node_Spacing;
            // With Es = 500 and a spacing of 12, an inner node shows 6000, and the head and tip
            // nodes show 3000 each.
            return i == 1 || i == N ? spring / 2.0 : spring;
        }
        default:
            // Under soil movement the load term also holds the soil's pull Es ys, which the soil
            // reaction column already shows: this column keeps to the distributed load applied.
            return Soil_Movement_On() ? Node_Base_Load(i) : n.Node_W[i];
    }
}

// All cells are computed first and handed over together, so that Write_Real_Adaptive_Row lays out
// the whole row with the layout's width and gap. The node must already have been evaluated, as
// Node_Cell requires.
void Write_Node_Row(int i, int N) {
    const Table_Layout& t = Node_Layout();
    double cells[kMaxNodeColumns];
    // Keeps a layout whose count was set too high from writing past the cell buffer.
    const int count = t.count < kMaxNodeColumns ? t.count : kMaxNodeColumns;
    for (int c = 0; c < count; ++c) cells[c] = Node_Cell(t.codes[c], i, N);
    Write_Real_Adaptive_Row(cells, count, t.width, t.gap);
    Write_Blank_Line();
}

// ---- heading and pile-head conditions ---------------------------------------------------------------

void Write_Case_Heading(int k) {
    const std::string rule(80, '-');
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(rule);
    Write_Text_Line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    // A conventional case ends its heading here. An LRFD case goes on below with a second title
    // line and a line giving the combination's name.
    if (!Run_Options.ib_UseLRFD) {
        Write_Text_Line(std::string(19, ' ') + "for Lateral Loading for Load Case Number " + Fmt_I0(k));
        Write_Text_Line(rule);
        Write_Blank_Line();
        return;
    }
    Write_Text_Line(std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + Fmt_I0(k));
    Write_Text_Line(rule);
    Write_Blank_Line();
    Write_Blank_Line();
    std::string name;
    // A number beyond the combination table leaves the name empty, so the line is still written,
    // with blanks in place of a name.
    if (In_Range(k, kMaxLRFDCombinations)) name = std::string(Field(LRFD_Combinations.LRFD_Combination_Name[k]));
    // Brings the name to a fixed width: a shorter one is padded with blanks, a longer one is cut.
    name.resize(kLRFDNameWidth, ' ');
    Write_Text_Line("Load Case No. " + Fmt_I0(k) + ":  " + name);
    Write_Blank_Line();
    Write_Blank_Line();
}

// One pile-head condition: label, "= " in column 56, the value as Fw.d (d >= 0) or ESw.3 (d < 0, or
// a value too large for Fw.d).
struct Condition_Line {
    const char* label;
    int decimals;  // -1: ES12.3
    const char* unit;
};

// The three lines of a block stand in the order of the values in Write_Pile_Head_Conditions: first
// load, second load, axial thrust. The US and SI lists must keep the same order, since one index
// serves both the value and its text.
struct Condition_Block {
    const char* title;
    // Set for loading types 1 and 2; the other three titles are followed directly by their first
    // line.
    bool blank_after_title;
    Condition_Line us[3];
    Condition_Line si[3];
};

// Indexed by loading type 1..5.
const Condition_Block kConditionBlocks[] = {
    {"", false, {}, {}},
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{"Shear force at pile head           ", 1, "lbs"},
      {"Applied moment at pile head        ", 1, "in-lbs"},
      {"Axial thrust load on pile head     ", 1, "lbs"}},
     {{"Shear force at pile head           ", 3, "kN"},
      {"Applied moment at pile head        ", 3, "kN-m"},
      {"Axial thrust load on pile head     ", 3, "kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{"Shear force at pile head", 1, "lbs"},
      {"Rotation of pile head   ", -1, "radians"},
      {"Axial load at pile head ", 1, "lbs"}},
     {{"Shear force at pile head", 1, "kN"},
      {"Rotation of pile head   ", -1, "radians"},
      {"Axial load at pile head ", 1, "kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{"Shear force at pile head", 1, "lb"},
      {"Rotational stiffness    ", 1, "in-lb/rad"},
      {"Axial load at pile head ", 1, "lbs"}},
     {{"Shear force at pile head", 3, "kN"},
      {"Rotational stiffness    ", 3, "kN-m/rad"},
      {"Axial load at pile head ", 3, "kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{"Displacement of pile head", 6, "inches"},
      {"Moment at pile head      ", 1, "in-lbs"},
      {"Axial load at pile head  ", 1, "lbs"}},
     {{"Displacement of pile head", 6, "meters"},
      {"Moment at pile head      ", 3, "kN-m"},
      {"Axial load at pile head  ", 3, "kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{"Displacement of pile head", 6, "inches"},
      {"Rotation of pile head    ", -1, "radians"},
      {"Axial load on pile head  ", 1, "lbs"}},
     {{"Displacement of pile head", 6, "meters"},
      {"Rotation of pile head    ", -1, "radians"},
      {"Axial load on pile head  ", 3, "kN"}}},
};

// Leaves the line open after the equals sign. The tab brings labels of different lengths to the
// same column, and the caller must add the value and end the line.
void Open_Label(std::string_view label) {
    Out_Text(Report_File, label);
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
}

// The sign of decimals is tested first, so the -1 marker never reaches Fmt_F as a number of
// decimals. For the other lines the value is formatted once as a trial. F12.1 holds up to
// 9999999999.9; a minus sign takes one digit, so -1e9 already changes to exponent form.
void Write_Condition_Value(const Condition_Line& line, double value) {
    Open_Label(line.label);
    // A value too large for its fixed form (a rotational stiffness of 1e10 in-lb/rad) is shown in
    // exponent form rather than as asterisks.
    if (line.decimals < 0 || Fmt_F(value, 12, line.decimals).front() == '*') {
        Out_ES(Report_File, value, 12, 3);
    } else {
        Out_F(Report_File, value, 12, line.decimals);
    }
    Out_Line(Report_File, std::string(" ") + line.unit);
}

// Takes the prescribed loads from the load table, or from the factored combination in an LRFD run,
// and prints them through the block of texts for the loading type. The values are what was asked
// of the head, not what the solution found there.
void Write_Pile_Head_Conditions(int k) {
    // Has to come before the lines below, which index the load table by k as they initialise.
    if (!In_Range(k, kMaxCaseRows)) return;
    int type = Load_Case_Table.Load_Type[k];
    double values[3] = {Load_Case_Table.Load_1[k], Load_Case_Table.Load_2[k], Load_Case_Table.Case_Axial_Thrust[k]};
    if (Run_Options.ib_UseLRFD) {
        // A combination is solved as shear and moment at the head with its factored thrust.
        if (!In_Range(k, kMaxLRFDCombinations)) return;
        // Replaces the table's loading type, so that the texts and units fit the three factored
        // values. It also means that the slope note at the end is never printed for a combination.
        type = 1;
        values[0] = LRFD_Combinations.Factored_Horizontal_Force[k];
        values[1] = LRFD_Combinations.Factored_Moment[k];
        values[2] = LRFD_Combinations.Factored_Vertical_Force[k];
    }
    // The type indexes the table of blocks directly: a 0 would print the empty entry, and a number
    // above 5 would read past the end.
    if (type < 1 || type > 5) return;
    const Condition_Block& block = kConditionBlocks[type];
    Write_Text_Line(block.title);
    if (block.blank_after_title) Write_Blank_Line();
    for (int j = 0; j < 3; ++j) Write_Condition_Value(SI_Run() ? block.si[j] : block.us[j], values[j]);
    Write_Blank_Line();
    // For this type values[1] is the prescribed rotation, and its size decides which of the two
    // notes fits.
    if (type == 2) {
        Write_Text_Line(std::fabs(values[1]) < kFixedHeadSlope
                            ? "(Zero slope for this load indicates fixed-head conditions)"
                            : "(Non-zero slope for this load does indicates rotated pile-head condition)");
        Write_Blank_Line();
    }
}

// The head held against rotation that hinged at its plastic moment (the solution's last pass): the
// rotation the head condition asked is not the pile's, so both are said, with the moment the hinge
// holds.
const Condition_Line kHingeMomentUS = {"Moment held by the hinge at pile head", 1, "in-lbs"};
// Differs from the US line in its decimals and unit; Write_Head_Hinge picks one of the two by the
// run's units.
const Condition_Line kHingeMomentSI = {"Moment held by the hinge at pile head", 3, "kN-m"};
// Radians serve both unit systems, so the two rotation lines need no second version.
const Condition_Line kRotationAsked = {"Rotation of pile head asked", -1, "radians"};
const Condition_Line kRotationBelowHinge = {"Rotation of pile below the hinge", -1, "radians"};

// Writes nothing unless the solution flagged a hinge at the head. It runs before the node loop, so
// it has to evaluate the head node for itself.
void Write_Head_Hinge(int k) {
    if (!Pile_Solution_State.ib_Head_Hinge || !In_Range(k, kMaxCaseRows)) return;
    const int type = Load_Case_Table.Load_Type[k];
    // Loads the state with the head node. Without this call the moment and slope printed below
    // would belong to whichever node was evaluated last.
    Compute_Node_Response(1);
    Write_Text_Line("The pile head has hinged: holding the pile-head condition would take more than");
    Write_Text_Line("the plastic moment of the pile head. The head carries its plastic moment, and the");
    Write_Text_Line("pile below the hinge rotates otherwise than the condition asks of the head.");
    Write_Blank_Line();
    Write_Condition_Value(SI_Run() ? kHingeMomentSI : kHingeMomentUS, Pile_Solution_State.Current_Moment);
    // A rotational stiffness asks no rotation of its own.
    if (type == Code_Of(Load_Type::Shear_Slope) || type == Code_Of(Load_Type::Deflection_Slope))
        Write_Condition_Value(kRotationAsked, Load_Case_Table.Load_2[k]);
    // The slope computed at node 1, that is, the pile's own rotation, set beside the one asked for
    // so that the difference can be read off.
    Write_Condition_Value(kRotationBelowHinge, Pile_Solution_State.Current_Slope);
    Write_Blank_Line();
}

// ---- notes and output summary ------------------------------------------------------------------------

void Write_Stress_Note() {
    // Explains the asterisk beside the stress units in the node table heading. A single section of
    // another type is enough to switch to the longer note; with no sections at all the flag stays
    // true and the short one is written.
    bool all_elastic = true;
    const int sections = Pile_Section_Table.i_Number_of_Sections;
    // Sections count from 1, and the second bound keeps a count larger than the table from reading
    // past it.
    for (int s = 1; s <= sections && s <= kMaxSections; ++s)
        if (Pile_Section_Table.Section[s].i_Section_Type != Type_Elastic) all_elastic = false;
    Write_Blank_Line();
    if (all_elastic) {
        Write_Text_Line("* The above values of total stress are combined axial and bending stresses. ");
    } else {
        Write_Text_Line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
        Write_Text_Line("  tionships. Values of total stress due to combined axial and bending stresses ");
        Write_Text_Line("  are computed only for elastic sections only and do not equal the actual      ");
        Write_Text_Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
        Write_Text_Line("  polated from the output for nonlinear bending properties relative to the     ");
        Write_Text_Line("  magnitude of bending moment developed in the pile.");
    }
    Write_Blank_Line();
}

// The value takes 14 characters after the label. The labels passed in are all padded to one
// length, and that is what lines up the values; a new label needs the same padding.
void Summary_Real(std::string_view label, double value, std::string_view unit) {
    Out_Text(Report_File, label);
    Write_Real_Adaptive(value, 14);
    Out_Line(Report_File, unit);
}

// Uses the same width of 14 as Summary_Real, so the counts end in the same column as the real
// values above them. A count has no unit, so the line is closed right after it.
void Summary_Integer(std::string_view label, long long value) {
    Out_Text(Report_File, label);
    Write_Integer_Width(value, 14);
    Write_Blank_Line();
}

// Reads the maxima from the solution state, so it must follow the whole node loop. The head slope
// comes as an argument because Current_Slope no longer belongs to node 1 by then.
void Write_Output_Summary(int k, int passes, int zero_points, double head_slope) {
    const Pile_Solution_State_Block& s = Pile_Solution_State;
    const bool si = SI_Run();
    // A divisor, not a factor: a US depth of 180 inches is printed as 15 feet, and an SI depth is
    // divided by 1.
    const double depth_scale = si ? 1.0 : kInchesPerFoot;
    Write_Blank_Line();
    Write_Text_Line("Output Summary for Load Case No. " + Fmt_I0(k) + ":");
    Write_Blank_Line();
    Summary_Real("Pile-head deflection             = ", Pile_Node_Arrays.Node_Y[1], si ? " meters" : " inches");
    Summary_Real("Computed slope at pile head      = ", head_slope, " radians");
    Summary_Real("Maximum bending moment           = ", s.Pile_Max_Moment, si ? " kN-m" : " inch-lbs");
    Summary_Real("Maximum shear force              = ", s.Pile_Max_Shear, si ? " kN" : " lbs");
    const char* depth_unit = si ? " meters below pile head" : " feet below pile head";
    Summary_Real("Depth of maximum bending moment  = ", s.Pile_Max_Moment_Depth / depth_scale, depth_unit);
    Summary_Real("Depth of maximum shear force     = ", s.Pile_Max_Shear_Depth / depth_scale, depth_unit);
    Summary_Integer("Number of iterations             = ", passes);
    Summary_Integer("Number of zero deflection points = ", zero_points);
    Write_Blank_Line();
}

// Sign changes of the deflection from node 1 to the slot below the tip; an exact 0 counts with
// neither neighbour.
int Zero_Deflection_Points(int N) {
    const double* y = Pile_Node_Arrays.Node_Y;
    int count = 0;
    // The pair for i = N reads slot N + 1, so N must not exceed kMaxNodes. Deflections 0.4, -0.1,
    // 0, 0.2 give one point: the first pair changes sign, and the two pairs that touch the exact 0
    // do not count.
    for (int i = 1; i <= N; ++i)
        if ((y[i] > 0.0 && y[i + 1] < 0.0) || (y[i] < 0.0 && y[i + 1] > 0.0)) ++count;
    return count;
}

// Case k sets its own flag at the end of its report, so just the cases before it matter. If case 1
// fails and cases 2 and 3 converge, the answer is false at case 2, which writes the plot header,
// and true at case 3, which does not. For k = 1 the loop does not run.
bool Earlier_Case_Reported(int k) {
    for (int j = 1; j < k && j <= kMaxCaseResults; ++j)
        if (Load_Case_Results.LC_Case_Reported[j]) return true;
    return false;
}

}  // namespace

// More than a writer: one pass over the nodes also fills the soil reactions, the pile and section
// maxima, the equilibrium check and the head results that the later summaries read. It must
// therefore run for a converged case even when little or nothing of it is printed. The order
// inside is fixed too, since the heading and head conditions go to the report ahead of the node
// rows, and the output summary needs the finished maxima.
void Write_Load_Case_Results(int k, int passes) {
    const bool stiffness = Run_State.ib_Stiffness_Step;
    const bool summary_only = Run_Options.ib_PrintSummaryOnly;
    // Stiffness steps and summary-only runs get no case heading and no head conditions. The
    // computations below do not depend on this flag and are made in every mode.
    const bool writes_report = !stiffness && !summary_only;
    Pile_Solution_State_Block& s = Pile_Solution_State;
    Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    Load_Case_Results_Block& r = Load_Case_Results;
    // The node arrays hold slot N + 1 below the tip; a count past them has nothing to report.
    const int N = s.Node_Count >= 1 && s.Node_Count <= kMaxNodes ? s.Node_Count : 0;

    if (writes_report) Write_Case_Heading(k);
    // The plot file's case header goes with the first case that reached this report, so that a
    // first case that did not converge does not leave the node records without it.
    if (!stiffness && !Earlier_Case_Reported(k)) Plot_Case_Header(Run_State.Load_Case_Count, N, Run_Options.IUNITS);
    if (writes_report) {
        Write_Pile_Head_Conditions(k);
        Write_Head_Hinge(k);
    }

    // The state still holds the previous case's maxima. The loop replaces a maximum only by a
    // larger magnitude, so without this reset a heavier earlier case would show through in a
    // lighter one.
    s.Pile_Max_Moment = 0.0;
    s.Pile_Max_Moment_Depth = 0.0;
    s.Pile_Max_Shear = 0.0;
    s.Pile_Max_Shear_Depth = 0.0;
    s.Max_Combined_Stress = 0.0;
    // Has to precede the first node, because the loop starts passing moments to the equilibrium
    // check at node 1.
    Reset_Output_Equilibrium();

    if (!summary_only) Write_Node_Heading();

    const bool soil_movement = Soil_Movement_On();
    // Guards the rows kept per section and per node. The head results and pile maxima are guarded
    // by kMaxCaseResults instead, so the two tests are not interchangeable.
    const bool case_rows = In_Range(k, kMaxLoadCases);
    const int increment = Run_Options.i_Print_Increment;
    // Starting at 1 makes the head row the first one printed, whatever the increment.
    int next_printed = 1;
    double head_slope = 0.0;
    for (int i = 1; i <= N; ++i) {
        // Comes first in the pass: the moment, shear and slope used below, and the state columns
        // of the printed row, are those this call leaves for node i.
        Compute_Node_Response(i);
        const double M = s.Current_Moment;
        const double V = s.Current_Shear;
        const int section = Section_Node_Ranges.Node_Section[i];

        // Compares magnitudes but keeps the sign, together with the depth where the value occurs.
        // The strict test lets the node nearest the head win a tie: moments 100, -250, 250 leave
        // -250 at the second node. A value that is not a number never replaces the maximum.
        if (std::fabs(M) > std::fabs(s.Pile_Max_Moment)) {
            s.Pile_Max_Moment = M;
            s.Pile_Max_Moment_Depth = n.Node_X[i];
        }
        if (std::fabs(V) > std::fabs(s.Pile_Max_Shear)) {
            s.Pile_Max_Shear = V;
            s.Pile_Max_Shear_Depth = n.Node_X[i];
        }
        // A node without a valid section number still counts for the maxima of the whole pile, but
        // not for those of a section.
        if (case_rows && In_Range(section, kMaxSections)) {
            // Nothing in this function clears the section maxima, so the row of case k must hold
            // zeros when the pass begins. The node number is kept beside the value, where the pile
            // maxima keep a depth.
            if (std::fabs(M) > std::fabs(r.LC_Section_Max_Moment[k][section])) {
                r.LC_Section_Max_Moment[k][section] = M;
                r.LC_Section_Max_Moment_Node[k][section] = i;
            }
            if (std::fabs(V) > std::fabs(r.LC_Section_Max_Shear[k][section])) {
                r.LC_Section_Max_Shear[k][section] = V;
                r.LC_Section_Max_Shear_Node[k][section] = i;
            }
        }

        // Under soil movement a criterion puts the soil's pull s Es into the load term, where the
        // solution took it: the reaction is -Es (y - s), with the case's own movements, at the nodes of
        // such a criterion and -Es y at the others. The applied distributed load is no soil reaction.
        double p = -n.Node_Es[i] * n.Node_Y[i];
        // What the load term holds beyond the applied load is Es ys. With Es = 200, y = 0.5 and ys
        // = 0.2, the first line gives -100 and this adds 40, so p = -60, which equals -200 (0.5 -
        // 0.2).
        if (soil_movement) p += n.Node_W[i] - Node_Base_Load(i);
        // An infinite Es times a deflection of exactly 0 is not a number in floating-point
        // arithmetic; the reaction is then taken as 0. With any other deflection the result is
        // left as it is, so a failed value is not hidden.
        if (std::isnan(p) && n.Node_Y[i] == 0.0) p = 0.0;
        // Must be stored before the row is printed, since Node_Cell reads the soil reaction from
        // this array.
        n.Node_P[i] = p;

        // Node N is evaluated as well, so that the final evaluation closes the last segment with
        // the shear and moment of node N - 1 rather than those of node N - 2.
        if (i >= 3) {
            Check_Output_Equilibrium(i);
        } else {
            // Nodes 1 and 2 only hand their moment on; the check itself begins at node 3.
            Carry_Equilibrium_Moment(M);
        }

        // Only the LRFD performance table reads the node moments and shears back; a conventional run
        // leaves their 0.8 MB untouched.
        if (case_rows && Run_Options.ib_UseLRFD) {
            r.LC_Node_Moment[k][i] = M;
            r.LC_Node_Shear[k][i] = V;
        }
        // The head is the first node of the pass, and this is the moment when the state holds its
        // slope. The value is copied here for the results table and for the output summary written
        // after the loop.
        if (i == 1) {
            head_slope = s.Current_Slope;
            if (In_Range(k, kMaxCaseResults)) {
                r.LC_Head_Deflection[k] = n.Node_Y[1];
                r.LC_Head_Rotation[k] = head_slope;
                r.LC_Head_Moment[k] = M;
                r.LC_Head_Shear[k] = V;
            }
        }
        // The plot file gets every node with its raw values, whatever the print increment, and
        // also in a summary-only run. Steps of a stiffness analysis are left out.
        if (!stiffness) Plot_Node_Row(i, n.Node_X[i], n.Node_Y[i], M, V, p, n.Node_EI[i]);
        // With an increment of 5, a pile of 101 nodes prints rows 1, 6, 11 and so on up to 101.
        // With 100 nodes the last row is 96, so the tip is not sure to appear. Skipped nodes still
        // count towards the maxima and the check.
        if (!summary_only && i == next_printed) {
            Write_Node_Row(i, N);
            // An increment below 1 prints the head row alone; one beyond the pile does the same
            // without stepping the counter past the range of an int.
            next_printed = increment >= 1 && increment <= N ? next_printed + increment : N + 1;
        }
    }

    // The narrow layout has no stress column, so there is no asterisk for the note to explain.
    if (!summary_only && !Run_Options.ib_PrintNarrowReport) Write_Stress_Note();
    // The index one past the last node makes the closing evaluation, so it has to come after the
    // loop has been through node N.
    Check_Output_Equilibrium(N + 1);

    if (In_Range(k, kMaxCaseResults)) {
        r.LC_Max_Moment[k] = s.Pile_Max_Moment;
        r.LC_Max_Moment_Depth[k] = s.Pile_Max_Moment_Depth;
        r.LC_Max_Shear[k] = s.Pile_Max_Shear;
        r.LC_Max_Shear_Depth[k] = s.Pile_Max_Shear_Depth;
        // Marks the row as filled. The pile-head summary shows numbers for flagged cases and the
        // note for the rest, and Earlier_Case_Reported uses the same flag to place the plot
        // header.
        r.LC_Case_Reported[k] = true;
    }
    const int zero_points = N >= 1 ? Zero_Deflection_Points(N) : 0;
    if (!summary_only) Write_Output_Summary(k, passes, zero_points, head_slope);
    // The stiffness analysis runs its 2n steps as cases 1..2n: the last one closes the series.
    if (stiffness && k == Load_Case_Table.Number_Of_Load_Cases) Write_Stiffness_Report(k / 2);
}

// ---- summary of pile-head responses ------------------------------------------------------------------

namespace {

// Has a numbering of its own, apart from the node table's: code 7 is the bending stiffness there
// and the pile-head deflection here.
struct Summary_Column {
    const char* line1;
    const char* line2;
    const char* line3_us;
    const char* line3_si;
    bool centred;  // a ten-character heading centred in the cell width
};

// Indexed by column code 1..11.
const Summary_Column kSummaryColumns[] = {
    {"", "", "", "", false},
    {"Load", "Case", " No.", " No.", false},
    {"Load ", "Type ", " 1   ", " 1   ", false},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  ", true},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", false},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  ", true},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", true},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", true},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", true},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", true},
    {" Pile-head", " Rotation ", "  radians ", "  radians ", true},
    {"    ", "Load", "Type", "Type", false},
};

// Load texts by loading type 1..5: load 1 (5 characters) and load 2 (10), US and SI.
struct Load_Texts {
    const char* load1_us;
    const char* load1_si;
    const char* load2_us;
    const char* load2_si;
};

// Entry 0 consists of blanks at full width, so a case whose type is unknown leaves its text cells
// empty without shifting the columns after them.
const Load_Texts kLoadTexts[] = {
    {"     ", "     ", "          ", "          "}, {"V, lb", "V, kN", " M, in-lb ", "  M, kN-m "},
    {"V, lb", "V, kN", "  S, rad  ", "  S, rad  "}, {"V, lb", "V, kN", "R, in-lb/r", " R, kN-m/r"},
    {"y, in", "y, m ", " M, in-lb ", "  M, kN-m "}, {"y, in", "y, m ", "  S, rad  ", "  S, rad  "},
};

// The width applies to the number columns. Codes 1, 2, 4 and 11 have fixed widths of 4, 5, 10 and
// 4, as their underlines show.
struct Summary_Layout {
    int codes[10];
    int count;
    int width;
    int gap;
};

// Fixed cells of 4, 5 and 10, seven number cells of 10 and nine gaps of 1 make 98 characters. The
// four response codes stand last, which the note for an unconverged case relies on.
const Summary_Layout kWideSummary = {{1, 2, 3, 4, 5, 6, 7, 10, 9, 8}, 10, 10, 1};
// Two cells of 4, four of 12 and five gaps of 3 make 71 characters. The load type appears as a
// bare number (code 11), and the load values are left out.
const Summary_Layout kNarrowSummary = {{1, 11, 7, 10, 9, 8}, 6, 12, 3};

// Written once in a row, at the first response column, in place of all four values; both the
// conventional and the LRFD table use it.
constexpr const char* kNotConverged = "not converged";

// Codes 1, 2, 4 and 11 have underlines of their own width; the number columns one of the cell width.
std::string Underline(int code, int w) {
    switch (code) {
        case 1:
        case 11:
            return "----";
        case 2:
            return "-----";
        case 4:
            return "----------";
        default:
            return std::string(static_cast<std::size_t>(w), '-');
    }
}

// Prints line by line across the columns, like the node table's heading, and takes the same layout
// as the rows below it.
void Write_Summary_Heading(const Summary_Layout& t) {
    for (int line = 1; line <= 4; ++line) {
        for (int c = 0; c < t.count; ++c) {
            if (c > 0) Write_Indent(t.gap);
            const int code = t.codes[c];
            const Summary_Column& col = kSummaryColumns[code];
            if (line == 4) {
                Out_Text(Report_File, Underline(code, t.width));
                continue;
            }
            const char* text = line == 1 ? col.line1 : line == 2 ? col.line2 : SI_Run() ? col.line3_si : col.line3_us;
            // The load 2 text column stays ten characters wide in any layout, so its heading is
            // fitted to 10 and not to the cell width.
            if (code == 4) {
                Write_Centered_Text10(text, 10);
            } else if (col.centred) {
                Write_Centered_Text10(text, t.width);
            } else {
                // Codes 1, 2 and 11 have headings already cut to the width of their cells.
                Out_Text(Report_File, text);
            }
        }
        Write_Blank_Line();
    }
}

// Turns a case number beyond the table and a type outside 1 to 5 into 0. The result can then index
// kLoadTexts directly, where 0 selects the blank texts.
int Case_Type(int i) {
    const int type = In_Range(i, kMaxCaseRows) ? Load_Case_Table.Load_Type[i] : 0;
    return type >= 1 && type <= 5 ? type : 0;
}

// Writes one cell without the gap before it, which the caller adds. Codes 3, 5 and 6 index the
// load table without a check, so i has to be a case number the caller has already limited.
void Write_Summary_Cell(int code, int i, int w) {
    const Load_Case_Results_Block& r = Load_Case_Results;
    const bool si = SI_Run();
    switch (code) {
        case 1:
        case 11:
            // Three digits and a blank fill the four characters of the underline, which is enough
            // for a case number of 100.
            Out_Text(Report_File, Fmt_I(code == 1 ? i : Case_Type(i), 3) + " ");
            return;
        case 2:
            Out_Text(Report_File, si ? kLoadTexts[Case_Type(i)].load1_si : kLoadTexts[Case_Type(i)].load1_us);
            return;
        case 4:
            Out_Text(Report_File, si ? kLoadTexts[Case_Type(i)].load2_si : kLoadTexts[Case_Type(i)].load2_us);
            return;
        case 3:
            Write_Real_Adaptive(Load_Case_Table.Load_1[i], w);
            return;
        case 5:
            Write_Real_Adaptive(Load_Case_Table.Load_2[i], w);
            return;
        case 6:
            Write_Real_Adaptive(Load_Case_Table.Case_Axial_Thrust[i], w);
            return;
        case 7:
            Write_Real_Adaptive(r.LC_Head_Deflection[i], w);
            return;
        case 8:
            Write_Real_Adaptive(r.LC_Max_Moment[i], w);
            return;
        case 9:
            Write_Real_Adaptive(r.LC_Max_Shear[i], w);
            return;
        // Reached by code 10, the head rotation, the one code of the layouts without a label of
        // its own here.
        default:
            Write_Real_Adaptive(r.LC_Head_Rotation[i], w);
            return;
    }
}

// Response columns of a case that did not converge hold a note instead of numbers.
bool Is_Response(int code) { return code >= 7 && code <= 10; }

void Write_Conventional_Table(int cases) {
    static const char* const kDefinitionsUS[] = {
        "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
        "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
        "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
        "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
        "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians"};
    static const char* const kDefinitionsSI[] = {
        "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
        "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
        "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
        "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
        "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians"};
    Write_Text_Line("Definitions of Pile-head Loading Conditions:");
    Write_Blank_Line();
    for (int t = 0; t < 5; ++t) Write_Text_Line(SI_Run() ? kDefinitionsSI[t] : kDefinitionsUS[t]);
    Write_Blank_Line();
    Write_Blank_Line();

    // The heading and the cells below share this one layout, so a column moved in its code list
    // moves in both.
    const Summary_Layout& layout = Run_Options.ib_PrintNarrowReport ? kNarrowSummary : kWideSummary;
    Write_Summary_Heading(layout);
    for (int i = 1; i <= cases; ++i) {
        const bool reported = Load_Case_Results.LC_Case_Reported[i];
        bool note_written = false;
        for (int c = 0; c < layout.count; ++c) {
            const int code = layout.codes[c];
            // The load columns of such a case are still printed, since they were given and not
            // computed. At the first response column the note goes in after a gap, and the
            // remaining ones are passed over, so the row ends with it.
            if (!reported && Is_Response(code)) {
                if (!note_written) {
                    Write_Indent(layout.gap);
                    Out_Text(Report_File, kNotConverged);
                    note_written = true;
                }
                continue;
            }
            if (c > 0) Write_Indent(layout.gap);
            Write_Summary_Cell(code, i, layout.width);
        }
        Write_Blank_Line();
    }
}

// The headings are fixed lines of text here, not built from column codes. A change of a width or
// of the order of values below must be made by hand in each of the three headings and in the
// underlines.
void Write_LRFD_Table(int cases) {
    const bool narrow = Run_Options.ib_PrintNarrowReport;
    const bool si = SI_Run();
    if (narrow) {
        Write_Text_Line("                         Maximum        Maximum                 ");
        Write_Text_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
        Write_Text_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
        Write_Text_Line(si ? " No.      meters          kN-m            kN           radians  "
                           : " No.      inches         in-lbs           lbs          radians  ");
        Write_Text_Line("----   ------------   ------------   ------------   ------------");
    } else if (!si) {
        Write_Text_Line(
            "                                                                          Maximum        Maximum          "
            "          ");
        Write_Text_Line(
            "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          "
            "Pile-Head  ");
        Write_Text_Line(
            "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         "
            "Rotation   ");
        Write_Text_Line(
            " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            "
            "radians   ");
    } else {
        Write_Text_Line(
            "                                                                          Maximum        Maximum          "
            "          ");
        Write_Text_Line(
            "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          "
            "Pile-Head  ");
        Write_Text_Line(
            "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         "
            "Rotation   ");
        Write_Text_Line(
            " No.        kN              kN-m           kN             meters           kN-m            kN             "
            "radians   ");
    }
    if (!narrow)
        Write_Text_Line(
            "----  --------------  --------------  --------------  --------------  --------------  --------------  "
            "--------------");

    const Load_Case_Results_Block& r = Load_Case_Results;
    const LRFD_Combinations_Block& c = LRFD_Combinations;
    for (int i = 1; i <= cases; ++i) {
        Out_Text(Report_File, Fmt_I(i, 3) + " ");
        const bool reported = r.LC_Case_Reported[i];
        // Three factored loads, then four responses, in the order of the wide heading. The loop
        // depends on this split at index 3.
        const double wide[7] = {c.Factored_Horizontal_Force[i], c.Factored_Moment[i], c.Factored_Vertical_Force[i],
                                r.LC_Head_Deflection[i],        r.LC_Max_Moment[i],   r.LC_Max_Shear[i],
                                r.LC_Head_Rotation[i]};
        // A narrow table starts at the responses and leaves out the three factored loads.
        const int first = narrow ? 3 : 0;
        // With the indent of 2, a narrow cell takes 15 characters, matching 3 blanks and 12 dashes
        // in its underline. A wide cell takes 16, matching 2 blanks and 14 dashes.
        const int width = narrow ? 13 : 14;
        for (int v = first; v < 7; ++v) {
            // Index 3 is the first response in both forms, so a wide row still shows its loads
            // before the note. Nothing but responses follows, so the row can stop there.
            if (!reported && v >= 3) {
                Out_Text(Report_File, std::string("  ") + kNotConverged);
                break;
            }
            Write_Indent(2);
            Write_Real_Adaptive(wide[v], width);
        }
        Write_Blank_Line();
    }
}

// The signed value of larger magnitude; the first one keeps a tie, and a value that is not a
// number never wins.
void Keep_Larger(double value, double& largest) {
    if (std::fabs(value) > std::fabs(largest)) largest = value;
}

// Removes the padding in front, so that the number follows the equals sign directly: 1.25 padded
// to 15 characters has three leading blanks and comes out as 1.2500000000.
std::string Stripped_F10(double value) {
    std::string text = Fmt_F_Fitting(value, 15, 10);
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks alone has no first character to start from, and substr would throw on npos,
    // so it is returned unchanged.
    return first == std::string::npos ? text : text.substr(first);
}

// The performance tables: one wide table, or in a narrow report a moment table and, when section 1
// has its shear capacity given, a shear table; then the greatest responses.
void Write_LRFD_Performance_Section() {
    // The capacity flag of section 1 decides for the whole table whether the shear columns appear.
    const bool shear_given = Pile_Section_Table.Section[1].b_Shear_Capacity_Given;
    Write_Section_Title("LRFD Performance by Load Case Combination");
    // Maps a position in the table to a column code. Slot 0 is not a position, and a 0 in a later
    // slot leaves that position empty.
    int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0};
    if (shear_given) {
        const int shear_columns[] = {12, 13, 8, 14, 15, 9, 10, 11};
        // Puts the shear columns in the middle of the list: positions 1 to 7 stay, 8 and 9 become
        // 12 and 13, 10 takes the old 8, 11 and 12 become 14 and 15, and 13 to 15 take the old 9
        // to 11.
        for (int p = 8; p <= 15; ++p) columns[p] = shear_columns[p - 8];
    }
    if (!Run_Options.ib_PrintNarrowReport) {
        Write_LRFD_Performance(columns, 12, 1);
        Write_LRFD_Greatest_Response();
        return;
    }
    const int moment_columns[] = {1, 2, 3, 4, 5, 7};
    // Rewrites every position, so the shear codes that may have been entered above are gone: six
    // columns remain, and the rest are set to 0.
    for (int p = 1; p <= kLRFDColumnPositions; ++p) columns[p] = p <= 6 ? moment_columns[p - 1] : 0;
    Write_LRFD_Performance(columns, 12, 4);
    Write_Blank_Line();
    if (shear_given) {
        const int shear_columns[] = {12, 13, 8, 15};
        // Positions 1 and 2 keep their codes from the moment table, so both narrow tables begin
        // with the same two columns; positions 3 to 6 become 12, 13, 8 and 15.
        for (int p = 3; p <= 6; ++p) columns[p] = shear_columns[p - 3];
        Write_LRFD_Performance(columns, 12, 4);
    }
    Write_LRFD_Greatest_Response();
}

}  // namespace

// Works from the stored results of the cases, so every case must have been through
// Write_Load_Case_Results, or have failed, before this is called. It writes the table, then the
// plot records, then the two greatest head values, and closes with the performance tables in an
// LRFD run.
void Write_Pile_Head_Summary() {
    const bool lrfd = Run_Options.ib_UseLRFD;
    // Load cases and combinations both hold at most 100 rows.
    int cases = Run_State.Load_Case_Count;
    // With a count of zero or less, the title, the table heading and the closing lines are still
    // written, and the loops over the cases do not run.
    if (cases < 0) cases = 0;
    if (cases > kMaxLoadCases) cases = kMaxLoadCases;

    Write_Section_Title(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                             : "Summary of Pile-head Responses for Conventional Analyses");
    if (lrfd) {
        Write_LRFD_Table(cases);
    } else {
        Write_Conventional_Table(cases);
    }

    const Load_Case_Results_Block& r = Load_Case_Results;
    // Both start at 0, so if no case converged the closing lines report zeros.
    double max_deflection = 0.0;
    double max_rotation = 0.0;
    for (int i = 1; i <= cases; ++i) {
        // A case that did not converge must not decide the maxima, whatever its result row holds.
        if (!r.LC_Case_Reported[i]) continue;
        Keep_Larger(r.LC_Head_Deflection[i], max_deflection);
        Keep_Larger(r.LC_Head_Rotation[i], max_rotation);
    }
    // The plot file keeps one record per case; a case that did not converge has no values to give.
    for (int i = 1; i <= cases; ++i)
        Plot_Head_Summary_Row(r.LC_Head_Shear[i], r.LC_Head_Deflection[i], r.LC_Max_Moment[i], r.LC_Max_Shear[i],
                              r.LC_Head_Rotation[i]);

    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Maximum pile-head deflection = " + Stripped_F10(max_deflection) +
                    (SI_Run() ? " meters" : " inches"));
    Write_Text_Line("Maximum pile-head rotation   = " + Stripped_F10(max_rotation) + " radians");
    if (lrfd) Write_LRFD_Performance_Section();
}
