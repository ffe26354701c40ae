// Printing of p-y curves at the requested depths, and the two report primitives of the p-y tables.
#include "soil/py_output.h"

#include <cmath>

#include "base/errors.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "soil/py_dispatch.h"

namespace {

// A depth above the ground surface cannot come from the input echo, which stops the run on it; the
// guard stays so that a depth list filled some other way is still reported, not printed.
void Depth_Above_Ground(int o, double depth) {
    const bool us = US_Run();
    const char* unit = us ? " in" : " m";
    const std::string depth_text = Fmt_F_Trimmed(depth, 40, 3);
    const std::string ground_text = Fmt_F_Trimmed(Soil_Layer_Table.Ground_Surface_Depth, 40, 3);
    for (Text_Output* f : {&Report_File, &Message_File}) {
        Out_Line(*f, "**** Input Data Error No. 23 (This error is non-fatal) ****");
        Out_Line(*f, "");
        Out_Line(*f, "p-y curves cannot be generated at depth number " + Fmt_I0(o));
        Out_Text(*f, "The specified depth for the generated p-y curve is ");
        // Depth and ground level go out through Out_Number_Text, apart from the words around them,
        // so both streams receive the same preformatted text.
        Out_Number_Text(*f, depth_text);
        Out_Line(*f, unit);
        Out_Line(*f, "This depth is above the ground surface for this soil profile.");
        Out_Line(*f, "");
        Out_Text(*f, "The elevation of the ground surface is ");
        Out_Number_Text(*f, ground_text);
        Out_Text(*f, unit);
        Out_Line(*f, " below the top of the pile.");
        Out_Line(*f, "");
    }
    Plot_PY_Header_Above_Ground(depth);
    // 100 plus the printed error number 23; a positive value tells the caller to end the run.
    Error_Word = 123;
}

}  // namespace

// The count goes to the plot record first, then all depths are checked and copied before they are
// assigned to layers, and only then do the layers print. One depth above ground therefore stops
// the report before any curve is printed.
void Report_PY_Curves_At_Depths() {
    int n = PY_Output_Depths.PY_Output_Count;
    if (n > kMaxPYOutputDepths) n = kMaxPYOutputDepths;
    if (n < 0) n = 0;
    Plot_PY_Count(n);
    Out_Line(Message_File, "");
    Out_Line(Message_File, "Computing p-y curves for output at user-specified depths.");
    Write_Section_Title("p-y Curves Reported for Specified Depths");

    for (int o = 1; o <= n; ++o) {
        const double depth = PY_Output_Depths.PY_Output_Depth[o];
        // The comparison is strict, so a depth exactly at the ground surface is accepted.
        if (depth < Soil_Layer_Table.Ground_Surface_Depth) {
            Depth_Above_Ground(o, depth);
            return;
        }
        PY_Print_Depth.PY_Print_Depth[o] = depth;
    }
    Assign_PY_Output_Depths_To_Layers(n);

    int layers = Soil_Layer_Table.i_Number_of_Layers;
    if (layers > kMaxLayers) layers = kMaxLayers;
    for (int L = 1; L <= layers; ++L) {
        // Read before the print pass, so the spacing below depends on the layer's state as it was
        // assigned.
        const bool holds_depths = PY_Print_Depth.Top_Curve_In_Layer[L] > 0;
        // False abandons the remaining layers; a layer without depths still makes this call but
        // gets no blank lines.
        if (!Print_PY_Layer(L)) return;
        if (!holds_depths) continue;
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Blank_Line();
    }
}

void Write_PY_Table_Heading(int units) {
    if (units == 1) {
        Write_Blank_Line();
        Write_Text_Line("   y, inches         p, lbs/in   ");
    } else if (units == 2) {
        Write_Blank_Line();
        Write_Text_Line("   y, meters          p, kN/m    ");
    }
    Write_Text_Line("---------------   ---------------");
}

// The magnitude x picks the format while v is printed, so the sign survives. The tests run from
// large to small and depend on that order: 250000 prints without decimals, 12.5 as 12.50000,
// 0.0005 as 0.00050000, and 0.000005 in exponent form.
std::string PY_Table_Cell(double v) {
    if (std::isnan(v)) return "Not-a-Number";
    double x = std::fabs(v);
    // Flushing v as well as x drops the sign of rounding noise: -3e-13 prints as plain 0.00000.
    if (x < 1.0e-12) {
        v = 0.0;
        x = 0.0;
    }
    if (x == 0.0 || x < 1.0e-25) return " " + Fmt_F(0.0, 11, 5);
    if (x > 99999999.99) return Fmt_ES(v, 12, 5);
    if (x > 99999.99999) return " " + Fmt_F(v, 11, 0);
    if (x > 0.001) return " " + Fmt_F(v, 11, 5);
    if (x >= 1.0e-5) return " " + Fmt_F(v, 11, 8);
    return Fmt_ES(v, 12, 5);
}

// The y cell fills columns 3 to 14 and the p cell 21 to 32, inside the two dashed rules of the
// heading.
void Write_PY_Curve_Table(double y, double p) {
    Write_Indent(2);
    Out_Number_Text(Report_File, PY_Table_Cell(y));
    Write_Indent(6);
    Out_Number_Text(Report_File, PY_Table_Cell(p));
    Write_Blank_Line();
}
