// Report of the top-deflection-versus-pile-length study.
#include "report/length_study_report.h"

#include <string>

#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "report/head_value_lines.h"
#include "report/series_end_texts.h"

namespace {

// Writes one load case's study section to the report and sends the same points to the plot
// records. Write_Length_Study_Report prints the title and the head conditions, then the table and
// plot rows, or a closing message when the case has no points. The point count is kept per case,
// but the points themselves and the reason the series ended carry no case index.
// Length_Study_Points must therefore still hold the series of case c when the report is written.
const char* const kTypeTitles[] = {
    "",
    "Boundary Condition Type 1, Shear and Moment",
    "Boundary Condition Type 2, Shear and Slope",
    "Boundary Condition Type 3, Shear and Rotational Restraint",
    "Boundary Condition Type 4, Deflection and Moment",
    "Boundary Condition Type 5, Deflection and Slope",
};

// The type test does two jobs: an unknown type prints nothing, not even the axial load, and the
// index into kTypeTitles stays within 1..5.
void Write_Head_Condition(int c) {
    const Load_Case_Table_Block& lc = Load_Case_Table;
    Head_Value first, second;
    if (!Head_Values_Of_Type(lc.Load_Type[c], first, second)) return;
    Write_Text_Line(kTypeTitles[lc.Load_Type[c]]);
    Write_Blank_Line();
    Write_Head_Value_Line(first, lc.Load_1[c]);
    Write_Head_Value_Line(second, lc.Load_2[c]);
    Write_Head_Value_Line(Head_Value::Axial_Load, lc.Case_Axial_Thrust[c]);
}

// What the row of the length that ended the series shows in place of its results.
const char* Ending_Text(Length_Study_End end) {
    switch (end) {
        case Length_Study_End::Beyond_Critical:
            return kBeyondCriticalText;
        case Length_Study_End::Past_Deflection_Limit:
            return "head deflection beyond the excess deflection limit";
        case Length_Study_End::None:
            break;
    }
    return nullptr;
}

// The table of the points, and the row of the length that ended the series when one did.
void Write_Points(int count) {
    const Length_Study_Points_Block& ls = Length_Study_Points;
    const bool us = US_Run();
    Write_Blank_Line();
    Write_Text_Line("    Pile       Pile Head       Maximum       Maximum");
    Write_Text_Line("   Length      Deflection      Moment         Shear ");
    Write_Text_Line(us ? "    feet         inches        ln-lbs          lbs "
                       : "   meters        meters         kN-m           kN  ");
    Write_Text_Line("------------  ------------  ------------  ------------");
    for (int p = 1; p <= count; ++p) {
        // Lengths are held in inches in US runs and shown in feet, so a stored 600 prints as 50.
        // Deflections, moments and shears print as stored.
        Write_Real_Adaptive(us ? ls.LS_Length[p] / kInchesPerFoot : ls.LS_Length[p], 11);
        Write_Real_Adaptive(ls.LS_Top_Deflection[p], 14);
        Write_Real_Adaptive(ls.LS_Max_Moment[p], 14);
        Write_Real_Adaptive(ls.LS_Max_Shear[p], 14);
        Write_Blank_Line();
    }
    const char* ending = Ending_Text(ls.LS_End);
    // A null text means the series did not end early, so no extra row follows the points.
    if (ending == nullptr) return;
    Write_Real_Adaptive(us ? ls.LS_End_Length / kInchesPerFoot : ls.LS_End_Length, 11);
    Write_Indent(3);
    Write_Text_Line(ending);
}

void Plot_Points(int c, int count) {
    const Length_Study_Points_Block& ls = Length_Study_Points;
    Plot_Length_Study_Count(count, c);
    // The plot rows take the length as stored, without the conversion to feet that the table
    // makes.
    for (int p = 1; p <= count; ++p)
        Plot_Length_Study_Row(ls.LS_Length[p], ls.LS_Top_Deflection[p], ls.LS_Max_Moment[p], ls.LS_Max_Shear[p]);
}

}  // namespace

void Write_Length_Study_Report(int c) {
    if (c < 1 || c > kMaxLoadCases) return;
    const std::string rule(80, '-');
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(rule);
    Write_Text_Line(std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + Fmt_I0(c));
    Write_Text_Line(rule);
    Write_Blank_Line();
    Write_Head_Condition(c);

    int count = Length_Study_Points.LS_Point_Count[c];
    if (count > kMaxLengthStudyPoints) count = kMaxLengthStudyPoints;
    // A series that ended at its first length has no points, but the table still says why.
    if (count > 0 || Ending_Text(Length_Study_Points.LS_End) != nullptr) Write_Points(count);
    // A case without points reaches the message below even when Write_Points has just printed its
    // ending row. The two outputs are not alternatives, but the plot records are: counted points
    // here, or the "none" record at the end.
    if (count > 0) {
        Plot_Points(c, count);
        return;
    }
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("No computations for top deflection vs. pile length were successful for this load case.");
    Write_Blank_Line();
    Write_Text_Line("Results of last two iterations:");
    Write_Blank_Line();
    Plot_Length_Study_None(c);
}
