// Report of the push-over analysis: the methods used, the controls and one row per step.
#include "report/pushover_report.h"

#include <string>

#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "report/echo_common.h"

namespace {

// Prints the push-over section: the methods, the controls and a table whose rows also go to the
// plot records one by one. Steps share one numbering; when both head fixities are used, the
// free-head steps come first and the fixed-head steps continue after them. The headings and
// Write_Step take their columns and gaps from Column_Count and Separator, which keeps them aligned
// in both report widths.
constexpr int kFreeHead = Code_Of(Load_Type::Deflection_Moment);
constexpr int kFixedHead = Code_Of(Load_Type::Deflection_Slope);
constexpr int kPointCellWidth = 8;
constexpr int kCellWidth = 10;

struct Pushover_Column {
    const char* row1;
    const char* row2;
    const char* row3_us;
    const char* row3_si;
};

// Column codes 1..8: point, fixity, head deflection, head shear, largest moment and shear, and
// the depths of the two.
const Pushover_Column kColumns[] = {
    {"", "", "", ""},
    {"Pushover  ", "  Point   ", " Number   ", " Number   "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
};
// The narrow report stops after code 6 and so drops the two depth columns. The plot record carries
// the depths in either layout.
constexpr int kWideColumns = 8;
constexpr int kNarrowColumns = 6;

const char* const kFixityLines[] = {" - Computations use free-head conditions",
                                    " - Computations use fixed-head conditions",
                                    " - Computations use both free-head and fixed-head conditions"};
const char* const kMethodLines[] = {" - Computations use a logarithmic distribution of pile-head deflections",
                                    " - Computations use an arithmetic distribution of pile-head deflections",
                                    " - Computations use user-defined pile-head deflections"};

int Column_Count() { return Run_Options.ib_PrintNarrowReport ? kNarrowColumns : kWideColumns; }
// The wider gap suits the shorter row: narrow rows take 8 + 5 * 10 + 5 * 4 = 78 characters, wide
// ones 8 + 7 * 10 + 7 * 1 = 85.
int Separator() { return Run_Options.ib_PrintNarrowReport ? 4 : 1; }

// The pointer to member selects which heading text to print, so one loop serves the three heading
// rows and both unit systems.
void Heading_Row(const char* Pushover_Column::*text) {
    for (int code = 1; code <= Column_Count(); ++code) {
        if (code > 1) Write_Indent(Separator());
        const std::string cell(kColumns[code].*text);
        // The point column is two characters narrower than the others, so its ten-character text
        // is cut to 8, losing only trailing blanks.
        if (code == 1)
            Out_Text(Report_File, cell.substr(0, kPointCellWidth));
        else
            Write_Centered_Text10(cell, kCellWidth);
    }
    Write_Blank_Line();
}

void Write_Table_Heading() {
    Heading_Row(&Pushover_Column::row1);
    Heading_Row(&Pushover_Column::row2);
    Heading_Row(US_Run() ? &Pushover_Column::row3_us : &Pushover_Column::row3_si);
    for (int code = 1; code <= Column_Count(); ++code) {
        if (code > 1) Write_Indent(Separator());
        Out_Text(Report_File, std::string(code == 1 ? kPointCellWidth : kCellWidth, '-'));
    }
    Write_Blank_Line();
}

void Write_Step(int s) {
    const Pushover_Results_Block& r = Pushover_Results;
    // Row s of Load_Case_Table belongs to step s, and its type tells which head condition the step
    // used. A type that is neither of the two leaves the fixity cell blank.
    const int type = Load_Case_Table.Load_Type[s];
    const double depth_scale = US_Run() ? kInchesPerFoot : 1.0;
    // Indexed by column code. The first three entries are fillers, since code 0 is unused and
    // codes 1 and 2 are written separately.
    const double values[] = {0.0,
                             0.0,
                             0.0,
                             r.PO_Head_Deflection[s],
                             r.PO_Head_Shear[s],
                             r.PO_Max_Moment[s],
                             r.PO_Max_Shear[s],
                             r.PO_Max_Moment_Depth[s] / depth_scale,
                             r.PO_Max_Shear_Depth[s] / depth_scale};
    for (int code = 1; code <= Column_Count(); ++code) {
        if (code > 1) Write_Indent(Separator());
        if (code == 1) {
            // Five digits and three blanks fill the 8 characters of the point cell.
            Write_Integer_Width(s, 5);
            Write_Indent(3);
        } else if (code == 2) {
            Out_Text(Report_File, type == kFreeHead ? " Free-head" : type == kFixedHead ? "Fixed-head" : "          ");
        } else {
            Write_Real_Adaptive(values[code], kCellWidth);
        }
    }
    Write_Blank_Line();
    // The depths go to the plot in stored units, not in the feet shown by a US table.
    Plot_Pushover_Row(s, type, r.PO_Head_Deflection[s], r.PO_Head_Shear[s], r.PO_Max_Moment[s], r.PO_Max_Shear[s],
                      r.PO_Max_Moment_Depth[s], r.PO_Max_Shear_Depth[s]);
}

}  // namespace

void Report_Pushover_Results() {
    if (!Run_Options.ib_ComputePushover) return;
    const Pushover_Control_Block& P = Pushover_Control;
    const Pushover_Results_Block& r = Pushover_Results;
    Write_Section_Title("Results of Push-over Analysis");
    Write_Text_Line("Computation Methods Used for Push-over Analyses:");
    // The codes index the text arrays, so a value outside 0..2 must skip the line.
    if (P.Pushover_Fixity >= 0 && P.Pushover_Fixity <= 2) Write_Text_Line(kFixityLines[P.Pushover_Fixity]);
    if (P.Pushover_Method >= 0 && P.Pushover_Method <= 2) Write_Text_Line(kMethodLines[P.Pushover_Method]);
    echo::Movement_Profile_Line(" - ");
    Write_Blank_Line();

    echo::Integer_Line("Number of push-over steps", P.Pushover_Points, 12);
    echo::Value_Line("Minimum pushover deflection", P.Pushover_Min_Deflection, echo::Length());
    echo::Value_Line("Maximum pushover deflection", P.Pushover_Max_Deflection, echo::Length());
    echo::Value_Line("Axial thrust force for pushover analysis", P.Pushover_Axial_Thrust, echo::Force());
    Write_Blank_Line();
    Write_Blank_Line();

    Write_Table_Heading();
    // Written before the table rows because Write_Step adds a plot record for its own step; the
    // counts have to precede them.
    Plot_Pushover_Count(r.PO_Free_Head_Steps, r.PO_Fixed_Head_Steps, P.Pushover_Fixity);
    // Fixity 1 has fixed-head steps alone, numbered from 1. Other values start with the free-head
    // steps.
    const int first_group = P.Pushover_Fixity == 1 ? r.PO_Fixed_Head_Steps : r.PO_Free_Head_Steps;
    for (int s = 1; s <= first_group && s <= kMaxPushoverSteps; ++s) Write_Step(s);
    if (P.Pushover_Fixity == 2) {
        // With 10 free-head and 10 fixed-head steps, the first loop writes 1..10 and this one
        // 11..20. Both loops also stop at kMaxPushoverSteps, the limit of the step arrays.
        const int last = r.PO_Free_Head_Steps + r.PO_Fixed_Head_Steps;
        for (int s = r.PO_Free_Head_Steps + 1; s <= last && s <= kMaxPushoverSteps; ++s) Write_Step(s);
    }
}
