// The moment-curvature report of one pile section.
#include "section/mc_report.h"

#include <string>

#include "base/report_io.h"
#include "model/input_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/section_units.h"

namespace {

// Prints one pile section's moment-curvature results to Report_File, taking the section data from
// Section_Slice_Arrays and the thrusts, step tables and capacities from Moment_Curvature_Work.
// Section_Moment_Curvature calls the writers in report order: concrete properties once the section
// is set up, thrust count and table, message definitions, then a preamble and step rows for each
// thrust, and last the capacity summary. The preamble stores the column layout in
// Moment_Curvature_Columns, which the headings and the step rows both read, so it has to come
// before the rows. Steps k, thrusts t and column positions p count from 1. The stiffness
// interpolation at the end serves the factored table of the summary.
constexpr int kPropertyCell = 12;

// The numbers are printed in the section's own units, so this mostly selects unit texts; the
// concrete strengths are the exception and are scaled in US runs.
bool SI_Section() { return Section_Slice_Arrays.Unit_System == kUnitsSI; }
bool Steel_Pipe() { return Section_Slice_Arrays.Section_Shape_Code == Shape_Steel_Pipe; }
// Silences the message definitions and the preamble here. Write_Step_Rows does not test it:
// March_Thrust leaves that call out.
bool Summary_Only() { return Run_Options.ib_PrintSummaryOnly; }

void Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Out_Line(Report_File, line);
}

// ---- concrete properties ----------------------------------------------------------------------

// A property line: label, "= " in column 56, the value cell and its unit (none when empty).
void Property_Line(std::string_view label, double value, std::string_view unit) {
    Out_Text(Report_File, label);
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
    Write_Real_Adaptive(value, kPropertyCell);
    if (unit.empty()) {
        Write_Blank_Line();
    } else {
        Write_Indented_Text(unit);
    }
}

// ---- step table columns -------------------------------------------------------------------------

enum Column : int {
    // The codes serve both as the values stored in Column_Code and as row numbers of kColumnTexts,
    // so the two must stay in step. Code 0 marks an unused position, which headings and rows skip.
    No_Column = 0,
    Col_Curvature = 1,
    Col_Moment = 2,
    Col_Stiffness = 3,
    Col_Neutral_Axis = 4,
    Col_Comp_Strain = 5,
    Col_Tens_Strain = 6,
    Col_Concrete_Stress = 7,
    Col_Steel_Stress = 8,
    Col_Run_Messages = 9,
    Col_Casing_Stress = 10,
    Col_Core_Stress = 11,
    Col_Total_Stress = 12,
};

// Heading texts of one column: two title lines, then the unit line for US or SI. The texts are ten
// characters wide for Write_Centered_Text10, except those of the run messages, which are three
// wide and written as they stand.
struct Column_Texts {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};
// Indexed by column code 1..12.
const Column_Texts kColumnTexts[] = {
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
};

constexpr int kWideCell = 13, kWideGap = 1;
// Four numeric columns of 16 + 3 and the three message letters make 4 * 19 + 3 = 79 characters,
// just inside the 80-character rules of the summary. The widest layout, with a core, takes 10 * 14
// + 3 = 143.
constexpr int kNarrowCell = 16, kNarrowGap = 3;
// In each layout the run messages come last, because their column is written without a trailing
// gap.
constexpr int kNarrowColumns[] = {Col_Curvature, Col_Moment, Col_Stiffness, Col_Neutral_Axis, Col_Run_Messages};
constexpr int kBarColumns[] = {Col_Curvature,       Col_Moment,       Col_Stiffness,
                               Col_Neutral_Axis,    Col_Comp_Strain,  Col_Tens_Strain,
                               Col_Concrete_Stress, Col_Steel_Stress, Col_Run_Messages};
constexpr int kCasedColumns[] = {Col_Curvature,     Col_Moment,      Col_Stiffness,       Col_Neutral_Axis,
                                 Col_Comp_Strain,   Col_Tens_Strain, Col_Concrete_Stress, Col_Steel_Stress,
                                 Col_Casing_Stress, Col_Run_Messages};
constexpr int kCoreColumns[] = {Col_Curvature,     Col_Moment,      Col_Stiffness,       Col_Neutral_Axis,
                                Col_Comp_Strain,   Col_Tens_Strain, Col_Concrete_Stress, Col_Steel_Stress,
                                Col_Casing_Stress, Col_Core_Stress, Col_Run_Messages};
// The pipe has no concrete or bars, so a single stress column stands for the whole wall.
constexpr int kPipeColumns[] = {Col_Curvature,    Col_Moment,       Col_Stiffness,
                                Col_Neutral_Axis, Col_Total_Stress, Col_Run_Messages};

// Copies the N codes to positions 1 to N and clears the rest, so a longer layout left by an
// earlier section cannot show through. The six pipe codes, for example, leave No_Column from
// position 7 on.
template <std::size_t N>
void Set_Columns(const int (&codes)[N]) {
    Moment_Curvature_Columns_Block& c = Moment_Curvature_Columns;
    for (int p = 1; p <= kMaxStepColumns; ++p) c.Column_Code[p] = p <= static_cast<int>(N) ? codes[p - 1] : No_Column;
}

// The narrow report overrides the section shape: every section then shows the same four
// quantities, without strains or stresses.
void Set_Column_Layout() {
    Moment_Curvature_Columns_Block& c = Moment_Curvature_Columns;
    if (Run_Options.ib_PrintNarrowReport) {
        Set_Columns(kNarrowColumns);
        c.Cell_Width = kNarrowCell;
        c.Gap = kNarrowGap;
        return;
    }
    c.Cell_Width = kWideCell;
    c.Gap = kWideGap;
    switch (Section_Slice_Arrays.Section_Shape_Code) {
        case Shape_Cased_Circle:
            Set_Columns(kCasedColumns);
            break;
        case Shape_Casing_With_Core:
            Set_Columns(kCoreColumns);
            break;
        case Shape_Steel_Pipe:
            Set_Columns(kPipeColumns);
            break;
        default:  // bars or strands in concrete
            Set_Columns(kBarColumns);
            break;
    }
}

// Value of a numeric column at step k of thrust t, in the section's units. The work tables are
// indexed step first, thrust second. Run messages are text and are handled by the caller before it
// gets here.
double Column_Value(int code, int k, int t) {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    switch (code) {
        case Col_Curvature:
            return m.Phi[k][t];
        case Col_Moment:
            return m.M[k][t];
        case Col_Stiffness:
            return m.EI[k][t];
        case Col_Neutral_Axis:
            return m.NA[k][t];
        case Col_Comp_Strain:
            return m.Eps_Comp[k][t];
        case Col_Tens_Strain:
            return m.Eps_Tens[k][t];
        case Col_Concrete_Stress:
            return m.Sigma_Concrete[k][t];
        case Col_Steel_Stress:
            return m.Sigma_Steel[k][t];
        case Col_Casing_Stress:
        // Record_Stress_Extremes stores the wall stress of a steel pipe in Sigma_Casing too, so
        // the total stress of a pipe and the casing stress of a cased section share one table.
        case Col_Total_Stress:
            return m.Sigma_Casing[k][t];
        case Col_Core_Stress:
            return m.Sigma_Core[k][t];
        default:
            return 0.0;
    }
}

// ---- summary ---------------------------------------------------------------------------------------

constexpr double kResistanceFactors[] = {0.65, 0.70, 0.75};
constexpr int kSummaryCell = 12;
constexpr int kPipeSummaryCell = 16;

void Summary_Title(int s) {
    Write_Blank_Line();
    Write_Blank_Line();
    Out_Line(Report_File, std::string(80, '-'));
    Out_Line(Report_File, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + Fmt_I0(s));
    Out_Line(Report_File, std::string(80, '-'));
    Write_Blank_Line();
}

// No strain column here: the nominal moment of a pipe is simply the moment of the last step of its
// curve, not a value taken at a set concrete strain.
void Pipe_Summary() {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    Lines({"                                            Nominal    ",
           "Load               Axial                    Moment     ",
           " No.              Thrust                   Capacity    ",
           SI_Section() ? "                    kN                       kN-m      "
                        : "                   kips                     in-kips    ",
           "----         ----------------          ----------------"});
    for (int t = 1; t <= m.MC_Thrust_Count; ++t) {
        Out_I(Report_File, t, 3);
        Write_Indent(10);
        Write_Real_Adaptive(m.MC_Thrust[t], kPipeSummaryCell);
        Write_Indent(10);
        Write_Real_Adaptive(m.Mn[t], kPipeSummaryCell);
        Write_Blank_Line();
    }
    Lines({"", "Note that the values in the above table are not factored by a strength", "reduction factor for LRFD.",
           "", "The value of the strength reduction factor depends on the provisions of the ",
           "LRFD code being followed.", "",
           "The above values should be multiplied by the appropriate strength reduction ",
           "factor to compute ultimate moment capacity according to the LRFD structural ",
           "design standard being followed."});
}

// Writes two tables: the nominal capacities found by Nominal_Moment_Capacity, then the same
// capacities reduced by each resistance factor, with the bending stiffness that belongs to the
// reduced moment.
void Concrete_Summary() {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    Lines({"Moment values interpolated at maximum compressive strain = 0.003",
           "or maximum developed moment if pile fails at smaller strains.", "",
           " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."});
    Out_Text(Report_File, "  No.");
    Out_Tab(Report_File, 20);
    Out_Text(Report_File, Trimmed(Section_Unit_Labels.Force));
    Out_Tab(Report_File, 41);
    Out_Text(Report_File, Trimmed(Section_Unit_Labels.Moment));
    Out_Tab(Report_File, 62);
    Out_Line(Report_File, "Strain");
    Out_Line(Report_File, " ----         ----------------     ------------------     ------------");
    for (int t = 1; t <= m.MC_Thrust_Count; ++t) {
        Out_I(Report_File, t, 4);
        Out_F(Report_File, m.MC_Thrust[t], 22, 3);
        Out_F(Report_File, m.Mn[t], 22, 3);
        // Shows 0.003 when the moment was interpolated at that strain, otherwise the compressive
        // strain of the step whose moment was taken.
        Out_F(Report_File, m.Eps_Mn[t], 21, 8);
        Out_End_Line(Report_File);
    }
    Lines({"", "Note that the values of moment capacity in the table above are not ",
           "factored by a strength reduction factor (phi-factor).", "",
           "In ACI 318, the value of the strength reduction factor depends on whether ",
           "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
           "The above values should be multiplied by the appropriate strength reduction ",
           "factor to compute ultimate moment capacity according to ACI 318, Section ",
           "9.3.2.2 or the value required by the design standard being followed.", "",
           "The following table presents factored moment capacities and corresponding ",
           "bending stiffnesses computed for common resistance factor values used for ",
           "reinforced concrete sections.", "",
           "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
           "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ",
           SI_Section() ? " No.    for Moment       kN-m           kN            kN-m        kN-m^2   "
                        : " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ",
           "-----  ------------  ------------  ------------  ------------  ------------"});
    bool first_group = true;
    // Here phi is a resistance factor, not a curvature. Each factor gives one group of rows, one
    // row per thrust.
    for (double phi : kResistanceFactors) {
        if (!first_group) Out_Line(Report_File, " ");
        first_group = false;
        for (int t = 1; t <= m.MC_Thrust_Count; ++t) {
            Out_I(Report_File, t, 4);
            Out_Tab(Report_File, 11);
            Out_F(Report_File, phi, 5, 2);
            Write_Indent(6);
            Write_Real_Adaptive(m.Mn[t], kSummaryCell);
            Write_Indent(2);
            // The factor reduces thrust and moment alike: with phi 0.65, a thrust of 200 and a
            // nominal moment of 1000 print as 130 and 650.
            Write_Real_Adaptive(phi * m.MC_Thrust[t], kSummaryCell);
            Write_Indent(2);
            Write_Real_Adaptive(phi * m.Mn[t], kSummaryCell);
            Write_Indent(2);
            // The stiffness is read at the reduced moment, but on the curve marched under the full
            // thrust t; no curve is computed for the reduced thrust.
            Write_Real_Adaptive(Interpolate_EI_At_Moment(t, phi * m.Mn[t]), kSummaryCell);
            Write_Blank_Line();
        }
    }
}

}  // namespace

// Needs the section already set up by Initialize_EI_Vars.
void Write_Concrete_Properties() {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (Steel_Pipe()) return;
    Lines({"", "Concrete Properties:", "--------------------", ""});
    // Other concrete models get the heading without the property lines.
    if (w.Concrete_Model_Code != Concrete_Plain) return;
    // The section holds ksi in US runs; the report shows psi.
    const double psi = SI_Section() ? 1.0 : kPoundsPerKip;
    const std::string_view stress = SI_Section() ? "kPa" : "psi";
    // A US section holding 4 ksi prints 4000 psi; SI values are already in kPa and keep a factor
    // of 1. The strains below are dimensionless and take no factor.
    Property_Line("Compressive Strength of Concrete", w.Concrete_Strength * psi, stress);
    Property_Line("Modulus of Elasticity of Concrete", w.Concrete_Modulus * psi, stress);
    Property_Line(w.Steel_Model_Code == Steel_Mild_Bars ? "Modulus of Rupture of Concrete"
                                                        : "Modulus of Rupture of Prestressed Concrete",
                  w.Concrete_Tensile_Strength * psi, stress);
    Property_Line("Compression Strain at Peak Stress", w.Concrete_Peak_Strain, "");
    Property_Line("Tensile Strain at Fracture of Concrete", w.Concrete_Cracking_Strain, "");
    Property_Line("Maximum Coarse Aggregate Size", w.Max_Aggregate_Size, Trimmed(Section_Unit_Labels.Length));
}

// The count is that of the thrusts actually analysed: Check_Thrusts filters the list of an EI-only
// run before calling. The dropped-thrust note matters only there, since in the other runs a thrust
// outside the capacities ends the analysis instead.
void Write_Thrust_Count_Lines(Thrust_Source source, int count, bool thrusts_dropped) {
    switch (source) {
        case Thrust_Source::EI_Only:
            if (thrusts_dropped)
                Lines(
                    {"",
                     "The following computations were performed only for the axial thrust values in the valid range."});
            Lines({"", "", "Input Axial Thrust Forces:", "--------------------------", ""});
            Out_Line(Report_File, "Number of Axial Thrust Force Values Determined from Input Data = " + Fmt_I0(count));
            break;
        case Thrust_Source::LRFD:
            Lines({"", ""});
            Out_Line(Report_File,
                     "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " + Fmt_I0(count));
            break;
        case Thrust_Source::Load_Cases:
            Lines({"", ""});
            Out_Line(Report_File,
                     "Number of Axial Thrust Force Values Determined from Pile-head Loadings = " + Fmt_I0(count));
            break;
    }
    Write_Blank_Line();
}

// Lists the work block's thrusts, so it must follow Check_Thrusts, which replaces them with the
// filtered list in EI-only runs.
void Write_Thrust_Table() {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    Out_Line(Report_File, "   Number     Axial Thrust Force");
    Out_Tab(Report_File, 20);
    Out_Line(Report_File, Trimmed(Section_Unit_Labels.Force));
    Out_Line(Report_File, "   ------     ------------------");
    for (int t = 1; t <= m.MC_Thrust_Count; ++t) {
        Out_I(Report_File, t, 7);
        Write_Indent(9);
        Out_F(Report_File, m.MC_Thrust[t], 12, 3);
        Out_End_Line(Report_File);
    }
}

// A pipe explains only Y, as its concrete is never marked cracked and the tests behind T and Z do
// not apply to it.
void Write_Run_Message_Definitions() {
    if (Summary_Only()) return;
    if (Steel_Pipe()) {
        Lines({"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."});
        return;
    }
    // The limits quoted here (0.005, 0.003 and 10 percent) repeat the constants used by
    // Mark_And_Test_Step in moment_curvature.cpp; change them together. T can appear only for
    // round sections with mild bars, the ones for which a smallest bar strain is recorded.
    Lines({"", "", "Definitions of Run Messages and Notes:", "--------------------------------------", "",
           "  C = concrete in section has cracked in tension.",
           "  Y = stress in reinforcing steel has reached yield stress.",
           "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
           "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
           "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
           "  Z = depth of tensile zone in concrete section is less than 10 percent of ", "      section depth.", "",
           "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
           "Position of neutral axis is measured from edge of compression side of pile.",
           "Compressive stresses and strains are positive in sign.",
           "Tensile stresses and strains are negative in sign."});
}

void Write_Moment_Curvature_Preamble(int t) {
    if (Summary_Only()) return;
    Lines({"", ""});
    Out_Text(Report_File, "Axial Thrust Force = ");
    Out_F(Report_File, Moment_Curvature_Work.MC_Thrust[t], 10, 3);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, Section_Unit_Labels.Force);
    Write_Blank_Line();
    // Must come before the headings and before Write_Step_Rows, which take the column codes, cell
    // width and gap from the shared block.
    Set_Column_Layout();
    Write_Moment_Curvature_Headings();
}

void Write_Moment_Curvature_Headings() {
    const Moment_Curvature_Columns_Block& c = Moment_Curvature_Columns;
    const bool si = SI_Section();
    for (int line = 1; line <= 4; ++line) {
        for (int p = 1; p <= kMaxStepColumns; ++p) {
            const int code = c.Column_Code[p];
            // kMaxStepColumns bounds both the positions and the codes. A code above it is skipped,
            // and raising it needs matching rows in kColumnTexts, which is indexed by the code
            // just below.
            if (code < 1 || code > kMaxStepColumns) continue;
            const Column_Texts& text = kColumnTexts[code];
            if (code == Col_Run_Messages) {
                // The unit text is blank in both systems, so the US one serves for SI as well.
                Out_Text(Report_File, line == 1 ? text.line1 : line == 2 ? text.line2 : line == 3 ? text.us : "---");
                continue;
            }
            if (line == 4) {
                Out_Text(Report_File, std::string(c.Cell_Width, '-'));
            } else {
                Write_Centered_Text10(line == 1   ? text.line1
                                      : line == 2 ? text.line2
                                      : si        ? text.si
                                                  : text.us,
                                      c.Cell_Width);
            }
            Write_Indent(c.Gap);
        }
        Write_Blank_Line();
    }
}

// Prints the steps the section could carry, NPTS(t) of them; a count of 0 writes nothing.
void Write_Step_Rows(int t) {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    const Moment_Curvature_Columns_Block& c = Moment_Curvature_Columns;
    for (int k = 1; k <= m.NPTS[t]; ++k) {
        for (int p = 1; p <= kMaxStepColumns; ++p) {
            const int code = c.Column_Code[p];
            if (code < 1 || code > kMaxStepColumns) continue;
            if (code == Col_Run_Messages) {
                // The letters have fixed places: C first, Y or Z second, T third. The length of 3
                // keeps the blanks of unset marks and leaves out the terminator stored after them.
                Out_Text(Report_File, std::string_view(m.Letters[k][t], 3));
                continue;
            }
            Write_Real_Adaptive(Column_Value(code, k, t), c.Cell_Width);
            Write_Indent(c.Gap);
        }
        Write_Blank_Line();
    }
}

// March_Thrust calls this only when the curve filled all kMaxCurvePoints steps, which is why that
// constant can be printed as the count. The line names the thrust by its number t, not by its
// force.
void Write_Too_Many_Values_Warning(int t) {
    Write_Blank_Line();
    Out_Line(Report_File, "Warning: " + Fmt_I0(kMaxCurvePoints) +
                              " values were calculated for moment-curvature for axial thrust " + Fmt_I0(t) + ".");
    Lines({"", "This usually indicates that the pile is too weak or is under-reinforced,",
           "where all reinforcing steel has yielded.",
           "The input data should be examined and the amount of steel reinforcement ",
           "should be increased if necessary.", ""});
}

// Must run before Store_Buckling_Trial_Curves, which marches its trials in work column 1 and so
// overwrites the first thrust's curve, capacity and thrust value that the tables read.
void Write_Capacity_Summary(int s) {
    Summary_Title(s);
    if (Steel_Pipe()) {
        Pipe_Summary();
    } else {
        Concrete_Summary();
    }
    Write_Blank_Line();
    Write_Blank_Line();
}

double Interpolate_EI_At_Moment(int t, double m_star) {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    const int n = m.NPTS[t];
    if (n < 1) return 0.0;
    // One point gives no segment: its own stiffness.
    if (n == 1) return m.EI[1][t];
    // Segment i runs from point i to point i + 1. The first one serves every moment up to the
    // second point, including those below the first point, where the line is extended backwards:
    // with M 100 and 200 and EI 10 and 8, a moment of 50 gives 11.
    int i = 1;
    // Written as a negation so that a moment that is not a number goes on to the search, matches
    // nothing there and ends with the last point's stiffness.
    if (!(m_star <= m.M[2][t]) && n > 2) {
        // Default for a moment above all the points tested below: the last segment.
        i = n - 1;
        for (int j = 2; j <= n - 1; ++j) {
            // The first point that reaches the moment closes the segment, so on a curve that rises
            // and then falls the rising side is used. With moments 100, 200, 300 and 350, a moment
            // of 250 stops at j = 2.
            if (m_star <= m.M[j + 1][t]) {
                i = j;
                break;
            }
        }
    }
    // The last segment is not interpolated. A curve of two points has no other segment, so it
    // always returns the stiffness of its second point.
    if (i + 1 == n) return m.EI[n][t];
    // A flat stretch of the curve (the moment held after its peak) has no slope to follow.
    if (m.M[i + 1][t] == m.M[i][t]) return m.EI[i][t];
    // With the segment from M 200, EI 8 to M 300, EI 6, a moment of 250 gives 8 + 50 * (-2) / 100
    // = 7. The equal-moment test above keeps the divisor from being zero.
    return m.EI[i][t] + (m_star - m.M[i][t]) * (m.EI[i + 1][t] - m.EI[i][t]) / (m.M[i + 1][t] - m.M[i][t]);
}
