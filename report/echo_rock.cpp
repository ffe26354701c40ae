// Layer blocks of the rock criteria.
#include "base/errors.h"
#include "model/blocks.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"
#include "soil/hoek_brown_rock_types.h"
#include "soil/value_source.h"

namespace {

using echo::Common_Layer_Lines;
using echo::Layer_Headline;

// A rock value line without a unit ends right after the cell.
void Bare_Value_Line(std::string_view label, double value) {
    // The opened value line stays open until the last call, so the three calls must remain
    // together and in this order.
    echo::Open_Value(label);
    Write_Real_Adaptive(value, echo::kCellWidth);
    Out_End_Line(Report_File);
}

// The bottom point 2L must fit as well as the top one. If the arrays held 40 points, layer 20 with
// points 39 and 40 would be the last accepted.
bool Layer_In_Range(int L) { return L >= 1 && 2 * L <= kMaxProfilePoints; }

}  // namespace

void Echo_Weak_Rock_Layer(int L) {
    // The test comes before the first access to the profile. A layer outside the range writes
    // nothing, not even its headline.
    if (!Layer_In_Range(L)) return;
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    // Layers are counted from 1 and own two neighbouring points: layer 3 has its top at point 5
    // and its bottom at point 6.
    const int top = 2 * L - 1, bottom = 2 * L;
    Layer_Headline(L, " is weak rock, p-y criteria by Reese, 1997");
    Common_Layer_Lines(L);
    echo::Value_Line("   Uniaxial compressive strength at top of layer", p.Cohesion[top], echo::Stress());
    echo::Value_Line("   Uniaxial compressive strength at bottom of layer", p.Cohesion[bottom], echo::Stress());
    // The modulus arrays are indexed by layer, unlike the point arrays around them, so L is right
    // here and top or bottom would read another layer's value.
    echo::Value_Line("   Initial modulus of rock at top of layer", p.Layer_K_Top[L], echo::Stress());
    echo::Value_Line("   Initial modulus of rock at bottom of layer", p.Layer_K_Bottom[L], echo::Stress());
    echo::Value_Line_Suffix("   RQD of rock at top of layer", p.Rock_RQD[top], " %");
    echo::Value_Line_Suffix("   RQD of rock at bottom of layer", p.Rock_RQD[bottom], " %");
    Bare_Value_Line("   k rm of rock at top of layer", p.K_rm[top]);
    Bare_Value_Line("   k rm of rock at bottom of layer", p.K_rm[bottom]);
    echo::Empty_Lines(2);
}

void Echo_Vuggy_Limestone_Layer(int L) {
    if (!Layer_In_Range(L)) return;
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    Layer_Headline(L, " is strong rock (vuggy limestone)");
    Common_Layer_Lines(L);
    // The strength of this rock is held in the cohesion column, as for weak rock. Massive rock
    // reads a column of its own.
    echo::Value_Line("   Uniaxial compressive strength at top of layer", p.Cohesion[2 * L - 1], echo::Stress());
    echo::Value_Line("   Uniaxial compressive strength at bottom of layer", p.Cohesion[2 * L], echo::Stress());
    echo::Empty_Lines(2);
}

void Echo_Massive_Rock_Layer(int L) {
    if (!Layer_In_Range(L)) return;
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int top = 2 * L - 1, bottom = 2 * L;
    Layer_Headline(L, " is massive rock, p-y criteria by Liang et al., 2009");
    Common_Layer_Lines(L);
    echo::Value_Line("   Uniaxial compressive strength at top of layer", p.Rock_Compressive_Strength[top],
                     echo::Stress());
    echo::Value_Line("   Uniaxial compressive strength at bottom of layer", p.Rock_Compressive_Strength[bottom],
                     echo::Stress());
    Bare_Value_Line("   Poisson's ratio at top of layer", p.Poisson_Ratio[top]);
    Bare_Value_Line("   Poisson's ratio at bottom of layer", p.Poisson_Ratio[bottom]);
    echo::Value_Line("   Option 1: Intact rock modulus at top of layer", p.Intact_Rock_Modulus[top], echo::Stress());
    echo::Value_Line("             Intact rock modulus at bottom of layer", p.Intact_Rock_Modulus[bottom],
                     echo::Stress());
    // One index serves the whole layer, read from its top point.
    Bare_Value_Line("   Option 1: Geologic Strength Index for layer ", p.Geologic_Strength_Index[top]);
    echo::Value_Line("   Option 2: Rock mass modulus at top of layer", p.Rock_Mass_Modulus[top], echo::Stress());
    echo::Value_Line("             Rock mass modulus at bottom of layer", p.Rock_Mass_Modulus[bottom], echo::Stress());
    // Both options have been listed with their values by now; this line says which one applies.
    // The top modulus alone decides: zero or less selects option 1, even if the bottom one is
    // positive.
    if (p.Rock_Mass_Modulus[top] <= 0.0)
        echo::Report_Lines({"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                            "            in massive rock."});
    else
        echo::Report_Lines({"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                            "            in massive rock."});

    const int code = p.i_Rock_Type[top];
    const Hoek_Brown_Rock_Type* rock = Find_Hoek_Brown_Rock_Type(code);
    if (rock == nullptr) {
        // Without a rock type the criterion would have no mi: the run cannot go on.
        const std::string problem = "Problem:  The rock type code " + Fmt_I0(code) + " of massive rock layer " +
                                    Fmt_I0(L) + " is not a valid code";
        // The filter accepts just those values the lookup rejects, so the source line points to
        // the entry that caused the error and not to a valid code at the other end of the layer.
        const std::string where = Layer_Value_Source_Line(L, Soil_Column::Rock_Type, "rock type code", [](double v) {
            return Find_Hoek_Brown_Rock_Type(static_cast<int>(v)) == nullptr;
        });
        const std::string solution = "Solution: Specify a rock type code from 1 to 71 for this layer.";
        // The full stop ends whichever line closes the sentence: the problem line when no source
        // is known, else the source line.
        if (where.empty())
            Input_Error(92, {problem + ".", solution});
        else
            Input_Error(92, {problem, where + ".", solution});
        // The lines already written stay in the report. Returning here is needed because the code
        // below reads the rock record, which is null in this branch.
        echo::Empty_Lines(2);
        return;
    }
    // The constant is shown as a whole number; the conversion drops any fraction.
    const std::string mi = Fmt_I0(static_cast<long long>(rock->mi));
    // Codes from kFirstUserRockType upward are named as user-defined, so the table's class and
    // name are not printed for them.
    if (code < kFirstUserRockType)
        Out_Line(Report_File, std::string("   The rock type is (") + rock->rock_class + ") " + rock->name +
                                  ", Hoek-Brown Material Constant mi = " + mi);
    else
        Out_Line(Report_File,
                 "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + mi);
    echo::Empty_Lines(2);
}
