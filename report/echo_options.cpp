// "Program Options and Settings": one line per option of the OPTIONS section, and the note of a
// convergence tolerance reset by the input completion.
#include <string>

#include "input/field_rules.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "model/text_field.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"

namespace {

// Writes the options section of the report from the global run options, from top to bottom in the
// order the lines appear, and changes none of them. One flag steers the flow: a run that computes
// only bending properties skips the control, loading and analysis choices, while the units,
// decimal symbol and report format are shown for both kinds of run. Short fixed sentences go
// through the small line helper. A line with a value is opened first, then gets its number, and is
// closed by its unit, so those calls must stay in that order.
void Line(std::string_view text) { Out_Line(Report_File, text); }

// "0" for a tolerance left at zero, else the value in exponent form as the tolerance line shows it.
std::string Tolerance_As_Read_Text(double value) {
    // The test is exact, so a tiny nonzero tolerance such as 1e-12 still goes through the exponent
    // format, and only a true zero gives the bare digit.
    if (value == 0.0) return "0";
    const std::string text = Fmt_ES(value, 12, 4);
    // The value is formatted for a cell 12 wide. Leading blanks are cut here because the text is
    // placed inside a sentence, where the padding would show as a gap.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

}  // namespace

void Echo_Program_Options() {
    const Run_Options_Block& o = Run_Options;
    // False for a run that computes bending properties only. It guards the blocks below that
    // describe a pile analysis, so a new line about loads or iterations belongs under it.
    const bool full = o.i_Analysis_Type != Run_State.EI_Only_Code;

    Write_Section_Title("Program Options and Settings");

    Line("Computational Options:");
    if (!o.ib_UseLRFD && full) Line(" - Use unfactored loads in computations (conventional analysis)");
    if (o.ib_UseLRFD) Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (!full) Line(" - Compute nonlinear bending properties of pile only");
    // The option computes nothing: say so rather than let the report suggest a computed capacity.
    if (o.ib_ComputeShearCapacity) {
        Line(" - Shear capacity computation requested: no shear capacity is computed; the");
        Line("   shear capacities given with the pile sections are used as entered");
    }

    Line("Engineering Units Used for Data Input and Computations:");
    // The two unit tests are separate, not an either-or. When neither holds, the heading stands
    // without a unit line and without the blank line after it.
    if (US_Run()) {
        Line(" - US Customary System Units (pounds, feet, inches)");
        echo::Empty_Lines(1);
    }
    if (SI_Run()) {
        Line(" - International System Units (kilonewtons, meters, millimeters)");
        echo::Empty_Lines(1);
    }

    if (full) {
        Line("Analysis Control Options:");
        echo::Integer_Line(" - Maximum number of iterations allowed", o.i_Iterations_Limit, 12);
        echo::Open_Value(" - Deflection tolerance for convergence");
        // After a reset the report still shows the tolerance as it was read, since this section
        // echoes the input. Printing the working value here would contradict the note near the
        // end, which names both.
        Out_ES(Report_File, o.ib_Tolerance_Reset ? o.Tolerance_As_Read : o.Convergence_Tolerance, 12, 4);
        Out_Text(Report_File, " ");
        Out_Line(Report_File, echo::Length());
        echo::Open_Value(" - Maximum allowable deflection");
        Out_F(Report_File, o.Max_Deflection_Limit, 12, 4);
        Out_Text(Report_File, " ");
        Out_Line(Report_File, echo::Length());
        echo::Integer_Line(" - Number of pile increments", o.i_Number_Pile_Increments, 12);
        echo::Empty_Lines(1);

        Line("Loading Type and Number of Cycles of Loading:");
        if (o.ib_Cyclic_Loading) {
            Line(" - Cyclic loading specified");
            echo::Open_Value(" - Number of cycles of loading");
            // The number of cycles is passed through Whole_Part before it goes to the integer
            // writer, so this line has no decimals.
            Out_I(Report_File, echo::Whole_Part(o.Number_Of_Cycles), 12);
            Out_Line(Report_File, " cycles ");
        } else {
            Line(" - Static loading specified");
            echo::Empty_Lines(1);
        }

        Line(o.ib_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                 : " - Use of p-y modification factors for p-y curves not selected");
        // The flag for one load is tested first, so it decides the text if both flags are set. The
        // soil movement lines below follow the same pattern.
        if (o.ib_DistLoad_One)
            Line(" - Analysis includes loading by one distributed lateral load acting on pile");
        else if (o.ib_DistLoad_All)
            Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
        else
            Line(" - No distributed lateral loads are entered");
        if (o.ib_SoilMovement_One)
            Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
        else if (o.ib_SoilMovement_All)
            Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
        else
            Line(" - Loading by lateral soil movements acting on pile not selected");
        Line(o.ib_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                              : " - Input of shear resistance at the pile tip not selected");
        Line(o.ib_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                 : " - Computation of pile-head foundation stiffness matrix not selected");
        Line(o.ib_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                  : " - Push-over analysis of pile not selected");
        Line(o.ib_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                      : " - Buckling analysis of pile not selected");
        echo::Empty_Lines(1);
    }

    Line("Output Options:");
    // Just the word COMMA selects the first text. With another word, or none, the report states
    // decimal points.
    Line(Field_Equals(Run_State.Decimal_Word, "COMMA")
             ? " - Output files use decimal commas to denote decimal symbols."
             : " - Output files use decimal points to denote decimal symbols.");
    if (full) {
        if (o.ib_PrintSummaryOnly) {
            Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            Line("   and maximum shear force in output report file.");
        } else {
            Line(" - Values of pile-head deflection, bending moment, shear force, and ");
            Line("   soil reaction are printed for full length of pile.");
            echo::Open_Value(" - Printing Increment (nodal spacing of output points)");
            // This number is written without padding, unlike the counts above, which are set in a
            // cell 12 wide.
            Out_Line(Report_File, Fmt_I0(o.i_Print_Increment));
        }
        // The option is an integer and not a flag: a negative value also counts as selected.
        Line(o.i_PrintPYCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                    : " - No p-y curves to be computed and reported for user-specified depths");
    }
    if (o.ib_PrintNarrowReport) {
        Line(" - Print using narrow report formats");
        Line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Line(" - Print using wide report formats");
    }

    // The tolerance line above shows the value as read; the note names the one the iteration uses
    // instead. An "EI only" run iterates nothing, so it needs no note.
    if (o.ib_Tolerance_Reset && full) {
        // With a tolerance read as 0 the note begins "(Specified convergence tolerance of 0 reset
        // by program to". The replacement text is taken from the field's zero meaning, so it is
        // not repeated here as a literal that could drift from the input rules.
        Line("(Specified convergence tolerance of " + Tolerance_As_Read_Text(o.Tolerance_As_Read) +
             " reset by program to " + Zero_Meaning(Field_Kind::Convergence_Tolerance) + ")");
        echo::Empty_Lines(1);
    }
    echo::Empty_Lines(3);
}
