// Input completion that the analysis needs whatever the echo prints.
#include "report/echo_completion.h"

#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/report_io.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "model/text_field.h"
#include "report/echo_sections.h"

namespace {

// Fills in derived input values directly in the shared model blocks: the tolerance, the second
// column of user bending curves, layer tops, rock constants and the p-y print switch. The routines
// take no arguments and return nothing, so their results reach later stages only through those
// blocks. Wherever a stored count drives a loop, it is clamped to the table capacity first. The
// p-y check is the one routine that can raise an input error, and it reads Error_Word first so
// that one problem is not reported twice.
constexpr double kDefaultToleranceUS = 0.000001;  // in
constexpr double kDefaultToleranceSI = 2.54e-8;   // m, the same 0.000001 in
constexpr int kSectionTypeUserCurves = 13;

// Keeps the 1-based loops below within their capacity: -3 becomes 0, so the loop body does not
// run, and a count above the capacity becomes the capacity itself, which is still a valid last
// index for the loop.
int Clamp_Count(int count, int capacity) {
    if (count < 0) return 0;
    return count > capacity ? capacity : count;
}

bool Layer_Is(int layer, std::string_view code) {
    // The type number indexes the code table, so it is range-checked first; a number outside
    // 1..kSoilCodeCount matches no code and the caller skips the layer.
    const int type = Soil_Layer_Table.i_SoilLayer_py_Type[layer];
    if (type < 1 || type > kSoilCodeCount) return false;
    return Field_Equals(Soil_Criterion_Codes.Criterion_Code[type], code);
}

// A depth with 2 decimals in as few columns as it needs, formatted in memory (decimal point).
std::string Shortest_F2(double value) {
    // The 40-column field is only working space; 12.5 ends up as "12.50" once the leading blanks
    // are cut.
    std::string text = Fmt_F(value, 40, 2);
    const std::size_t first = text.find_first_not_of(' ');
    // An all-blank text is returned unchanged, because substr with npos as its start would throw.
    return first == std::string::npos ? text : text.substr(first);
}

std::string_view Depth_Unit() {
    std::string_view unit = Trimmed(Unit_Labels.Label_Long_Length);
    return unit;
}

void Input_Error_30(int position, double depth) {
    const std::string where = "Input Point " + Fmt_I0(position) + " at " + Shortest_F2(depth) + " " +
                              std::string(Depth_Unit()) + " was not printed because it is below the pile tip.";
    Write_Block(To_Message_Then_Report,
                {"**** Input Data Error No. 30 ****", "", "",
                 "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
                 "Solution:  Specify printing depths only for depths above the pile tip.", "", "", where});
    // 130 is one of the two Error_Word values that stop Complete_PY_Output_Depths from repeating a
    // depth error.
    Set_Error_Code("INP00030", 130);
}

void Input_Error_29() {
    // Message and report break the same text at different places, hence two blocks instead of one
    // shared write.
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

void Complete_Convergence_Tolerance() {
    // Written as a negated test so that a tolerance that is not a number is replaced as well.
    if (!(Run_Options.Convergence_Tolerance > 0.0))
        Run_Options.Convergence_Tolerance = Run_Options.IUNITS == 2 ? kDefaultToleranceSI : kDefaultToleranceUS;
}

void Complete_User_Bending_Curves() {
    const int sections = Clamp_Count(Pile_Section_Table.i_Number_of_Sections, kMaxSections);
    for (int s = 1; s <= sections; ++s) {
        Pile_Section_Record& sec = Pile_Section_Table.Section[s];
        if (sec.i_Section_Type != kSectionTypeUserCurves) continue;
        const int curves = Clamp_Count(sec.i_Number_of_Thrusts, kMaxThrusts);
        for (int j = 1; j <= curves; ++j) {
            // Each curve has its own point count; the arrays are indexed [point][curve], both from
            // 1.
            const int points = Clamp_Count(sec.i_Number_of_Points[j], kMaxCurvePoints);
            // The flag tells which column was given. A moment of 1200 with curvature 0.0004 yields
            // EI 3,000,000; in the other branch 1200 with that EI yields 0.0004 again.
            if (sec.b_Moment_Curvature_Input) {
                for (int i = 1; i <= points; ++i) {
                    const double phi = sec.User_Curve_Curvature[i][j];
                    sec.User_Curve_EI[i][j] = phi == 0.0 ? 0.0 : sec.User_Curve_Moment[i][j] / phi;
                }
                // A curve that starts at (0, 0) takes its initial stiffness from the second point.
                if (points >= 2 && sec.User_Curve_EI[1][j] == 0.0) sec.User_Curve_EI[1][j] = sec.User_Curve_EI[2][j];
            } else {
                for (int i = 1; i <= points; ++i) {
                    const double ei = sec.User_Curve_EI[i][j];
                    // A point without stiffness has no finite curvature; 0 keeps the tables finite.
                    sec.User_Curve_Curvature[i][j] = ei == 0.0 ? 0.0 : sec.User_Curve_Moment[i][j] / ei;
                }
            }
        }
    }
}

void Complete_Layer_Tops() {
    const int layers = Clamp_Count(Soil_Layer_Table.i_Number_of_Layers, kMaxLayers);
    // Bottoms of 5, 12 and 20 set entries 2, 3 and 4 of the tops to 5, 12 and 20, replacing what
    // was there; the top of layer 1 is left as it is.
    for (int c = 1; c <= layers; ++c) Soil_Layer_Table.XLayerTop[c + 1] = Soil_Layer_Table.XLayerBottom[c];
}

void Complete_Hoek_Brown_Constants() {
    const int layers = Clamp_Count(Soil_Layer_Table.i_Number_of_Layers, kMaxLayers);
    for (int L = 1; L <= layers; ++L) {
        if (!Layer_Is(L, "MassRock")) continue;
        double* mi = Soil_Property_Profile.Hoek_Brown_mi;
        // Each layer owns two profile points, 2L-1 at its top and 2L at its bottom, so layer 3
        // uses 5 and 6. The rock type is read at the top point only.
        if (const Hoek_Brown_Rock_Type* rock = Find_Hoek_Brown_Rock_Type(Soil_Property_Profile.i_Rock_Type[2 * L - 1]))
            mi[2 * L - 1] = rock->mi;
        mi[2 * L] = mi[2 * L - 1];
    }
}

void Complete_PY_Output_Depths() {
    // The switch is cleared before the checks, so each early return below leaves p-y printing off.
    Run_Options.i_PrintPYCurves = 0;
    Run_Options.ib_PrintPYCurves = false;
    // The depth echo has already reported the list.
    if (Error_Word == 129 || Error_Word == 130) return;
    const double ground = Soil_Layer_Table.Ground_Surface_Depth;
    const double tip = Pile_Section_Table.Total_Pile_Length;
    const int count = Clamp_Count(PY_Output_Depths.PY_Output_Count, kMaxPYOutputDepths);
    for (int j = 1; j <= count; ++j) {
        const double d = PY_Output_Depths.PY_Output_Depth[j];
        // With ground at 2 and a tip at 40, depths 2 and 40 pass, 1.5 leads to error 29 and 41 to
        // error 30. A depth that is not a number fails each comparison and ends in error 29.
        if (ground <= d && d >= 0.0 && d <= tip) continue;
        if (d > tip) {
            Input_Error_30(j, d);
        } else {
            Input_Error_29();
        }
        return;
    }
    // An empty list is no error; it simply leaves the switch off.
    if (count >= 1) {
        Run_Options.i_PrintPYCurves = 1;
        Run_Options.ib_PrintPYCurves = true;
    }
}
