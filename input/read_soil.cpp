// SOIL LAYERS section: the layer table, the soil property profile and the user p-y curves.
#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/soil_blocks.h"
#include "soil/criteria.h"

namespace {

Group_Target Target(Soil_Column column, int point) {
    const Soil_Column_Slot slot = Soil_Column_At(column, point);
    return slot.real ? Group_Target(*slot.real) : Group_Target(*slot.integer);
}

std::string Where(int curve, int layer) {
    return std::string(curve % 2 == 1 ? "top" : "bottom") + " of soil layer " + std::to_string(layer);
}

// The points of a user p-y curve, after its count: y from 0, strictly increasing.
bool Read_User_Curve(int curve, int layer) {
    User_PY_Curves_Block& U = User_PY_Curves;
    const int m = U.User_PY_Count[curve];
    if (!Check_Count("points of the user p-y curve at the " + Where(curve, layer), m, kMaxUserPYPoints, 2))
        return false;
    const std::string of_curve = " of the user p-y curve at the " + Where(curve, layer);
    for (int j = 1; j <= m; ++j) {
        if (!Read_Group({U.User_PY_y[curve][j], U.User_PY_p[curve][j]})) return false;
        // Each point is checked at its own line.
        if (j == 1 && U.User_PY_y[curve][1] != 0.0) {
            Invalid_Value_Error("first deflection" + of_curve,
                                Field_Value_Text(Field_Kind::User_PY_Deflection, U.User_PY_y[curve][1]),
                                "Start every user p-y curve at y = 0.", Group_Value_Line(0));
            return false;
        }
        if (!Check_Field_Order(Field_Kind::User_PY_Deflection, U.User_PY_y[curve], j, of_curve, Group_Value_Line(0)) ||
            !Check_Field(Field_Kind::User_PY_Resistance, U.User_PY_p[curve][j],
                         " of point " + std::to_string(j) + of_curve, Group_Value_Line(1)))
            return false;
    }
    return true;
}

// The values no soil or rock can have: a friction angle outside 0 to 90 degrees, a negative unit
// weight, strength or strain. Values that are possible but unusual are left to the criteria's warnings.
struct Column_Range {
    Soil_Column column;
    const char* name;
    double lowest;   // included
    double highest;  // excluded; kNoHighest when there is none
    const char* allowed;
    const char* us_unit;  // as the file writes the value in each unit system; nullptr: none shown
    const char* si_unit;
};

constexpr double kNoHighest = 1.0e300;

const Column_Range kColumnRanges[] = {
    {Soil_Column::Unit_Weight, "effective unit weight", 0.0, kNoHighest, "Give an effective unit weight of 0 or more.",
     "pcf", "kN/m^3"},
    // The column holds a clay's cohesion (psf) or a rock's strength (psi): no one unit.
    {Soil_Column::Cohesion, "cohesion (uniaxial compressive strength of rock)", 0.0, kNoHighest,
     "Give a cohesion or strength of 0 or more.", nullptr, nullptr},
    {Soil_Column::Friction, "friction angle", 0.0, 90.0, "Give a friction angle of 0 or more and below 90 degrees.",
     "degrees", "degrees"},
    {Soil_Column::E50, "strain e50", 0.0, kNoHighest, "Give a strain of 0 or more.", nullptr, nullptr},
    // 0 asks for the criterion's default k; a negative k would be taken as 0 while shown as given.
    {Soil_Column::K, "p-y modulus k", 0.0, kNoHighest, "Give a p-y modulus k of 0 (the default) or more.", "pci",
     "kN/m^3"},
    {Soil_Column::Krm, "strain factor k_rm", 0.0, kNoHighest, "Give a strain factor of 0 or more.", nullptr, nullptr},
    {Soil_Column::Rock_Strength, "uniaxial compressive strength", 0.0, kNoHighest,
     "Give a compressive strength of 0 or more.", "psi", "kPa"},
    {Soil_Column::Residual, "residual shear strength", 0.0, kNoHighest, "Give a residual strength of 0 or more.", "psf",
     "kPa"},
    {Soil_Column::J, "factor J", 0.0, kNoHighest, "Give a factor J of 0 or more.", nullptr, nullptr},
    {Soil_Column::Subgrade, "elastic subgrade modulus", 0.0, kNoHighest, "Give a subgrade modulus of 0 or more.", "pci",
     "kN/m^3"},
    // A Piedmont layer holds all four field-test values whatever its test: the unused ones are 0.
    {Soil_Column::SPT, "SPT blow count", 0.0, kNoHighest, "Give a blow count of 0 or more.", "blows/ft", "blows/0.3 m"},
    {Soil_Column::Cone, "cone tip resistance", 0.0, kNoHighest, "Give a cone tip resistance of 0 or more.", "psi",
     "kPa"},
    {Soil_Column::Dilatometer, "dilatometer modulus", 0.0, kNoHighest, "Give a dilatometer modulus of 0 or more.",
     "psi", "kPa"},
    {Soil_Column::Pressuremeter, "pressuremeter modulus", 0.0, kNoHighest, "Give a pressuremeter modulus of 0 or more.",
     "psi", "kPa"},
};

// The values of one end of layer c against their physical ranges.
bool Check_Layer_End_Values(const Soil_Columns& layout, const Group_Target* targets, int point, int c) {
    for (int k = 0; k < layout.count; ++k) {
        for (const Column_Range& r : kColumnRanges) {
            if (r.column != layout.values[k] || targets[k].kind != Group_Target::Real) continue;
            const double v = *static_cast<const double*>(targets[k].where);
            if (v >= r.lowest && v < r.highest) continue;
            const char* unit = SI_Run() ? r.si_unit : r.us_unit;
            Invalid_Value_Error(std::string(r.name) + " at the " + Where(point, c),
                                Value_Text(v) + (unit != nullptr ? std::string(" ") + unit : std::string()), r.allowed,
                                Group_Value_Line(static_cast<std::size_t>(k)));
            return false;
        }
    }
    return true;
}

// The strain e50 of the published clay tests lies from about 0.004 (stiff) to 0.02 (soft); a value
// beyond these bounds by a factor of 4 or more is far more likely a slip (2.0 for 0.02) than a soil,
// and y50 grows with it. It stays a value of the soil, so the layer is warned of, not refused.
constexpr double kE50Plausible_Low = 0.001;
constexpr double kE50Plausible_High = 0.08;
constexpr int kImplausibleE50Warning = -387;

void Warn_Implausible_E50(const Soil_Columns& layout, const Group_Target* targets, int point, int c) {
    for (int k = 0; k < layout.count; ++k) {
        if (layout.values[k] != Soil_Column::E50) continue;
        const double e50 = *static_cast<const double*>(targets[k].where);
        if (e50 == 0.0 || (e50 >= kE50Plausible_Low && e50 <= kE50Plausible_High)) continue;  // 0: the default
        Write_Block(To_Message, {"", "**** Warning ****", "",
                                 "The strain e50 at the " + Where(point, c) + " is " + Value_Text(e50) + " (" +
                                     Line_Of_File(Group_Value_Line(static_cast<std::size_t>(k))) + "),",
                                 "far outside the range of the published tests, 0.004 to 0.02.", ""});
        Add_Layer_Warning(kImplausibleE50Warning, c);
    }
}

// The value group of one end of layer c (point 2c-1 for the top, 2c for the bottom).
bool Read_Layer_End(const Soil_Columns& layout, int c, bool top) {
    const int point = top ? 2 * c - 1 : 2 * c;
    const Soil_Column* v = layout.values;
    const Group_Target targets[kMaxGroupValues] = {Target(v[0], point), Target(v[1], point), Target(v[2], point),
                                                   Target(v[3], point), Target(v[4], point), Target(v[5], point),
                                                   Target(v[6], point)};
    const bool user_curve = layout.count > 0 && layout.values[layout.count - 1] == Soil_Column::User_Count;
    if (user_curve) {
        User_PY_Curves.User_PY_Depth[point] = top ? Soil_Layer_Table.XLayerTop[c] : Soil_Layer_Table.XLayerBottom[c];
    }
    if (!Read_Group(targets, static_cast<std::size_t>(layout.count))) return false;
    // Kept for the criteria, whose errors come long after the reading.
    for (int k = 0; k < layout.count; ++k)
        Soil_Property_Profile.Value_Line[point][k] = Group_Value_Line(static_cast<std::size_t>(k));
    if (!Check_Layer_End_Values(layout, targets, point, c)) return false;
    Warn_Implausible_E50(layout, targets, point, c);
    if (user_curve && !Read_User_Curve(point, c)) return false;
    return true;
}

void Top_Layer_Error() {
    for (Block_Target to : {To_Report, To_Message}) {
        Write_Block(
            to, {
                    "",
                    "**** INPUT ERROR NO. 61 ****",
                    "",
                    "There is an error in the definition of the depth range for the top soil layer.",
                    "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
                    "          This may cause the algorithm  for layering correction to p-y curves to ",
                    "          generate incorrect p-y curves for layers below the top layer.",
                    "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
                    "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
                    "          head is correctly generated with the correct vertical thickness for the top layer. ",
                    "          One way to correct the input data is to combine the upper soil layers into a single ",
                    "          layer with an effective unit weight that results in the correct effective stress ",
                    "          at the pile head and to extend the upper layer to just below the top of the pile.",
                    "",
                });
    }
    Set_Error_Code("INP00061", 161);
}

}  // namespace

namespace {

// The values of a layer's line, in their order.
constexpr std::size_t kLayerTypeValue = 0, kLayerTopValue = 1, kLayerBottomValue = 2;

// A layer must lie below its own top and must not reach above the bottom of the layer before it:
// the soil properties are a profile of depths that only runs downward, and an overlap would leave
// the layer's values at depths that belong to the layer above. (A gap is closed by the run, which
// sets every top to the bottom of the layer above.)
bool Check_Layer_Depths(int c) {
    const auto depth_text = [](double depth) { return Field_Value_Text(Field_Kind::Profile_Depth, depth); };
    const Soil_Layer_Table_Block& T = Soil_Layer_Table;
    const std::string layer = "layer " + std::to_string(c);
    // The line of the depth refused; the layer's line may have gone on over several.
    const auto on_line = [](std::size_t value) { return "          (" + Line_Of_File(Group_Value_Line(value)) + ")."; };
    if (T.XLayerBottom[c] < T.XLayerTop[c]) {
        Input_Error(92, {"Problem:  The bottom of soil " + layer + " (" + depth_text(T.XLayerBottom[c]) +
                             ") lies above its top (" + depth_text(T.XLayerTop[c]) + ")",
                         on_line(kLayerBottomValue),
                         "Solution: Give the depth of the top of the layer first, then the depth of its bottom."});
        return false;
    }
    if (c > 1 && T.XLayerTop[c] < T.XLayerBottom[c - 1]) {
        Input_Error(92, {"Problem:  The top of soil " + layer + " (" + depth_text(T.XLayerTop[c]) +
                             ") lies above the bottom of layer " + std::to_string(c - 1) + " (" +
                             depth_text(T.XLayerBottom[c - 1]) + "): the layers overlap",
                         on_line(kLayerTopValue), "Solution: Start each layer at the bottom of the layer above it."});
        return false;
    }
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    Soil_Layer_Table_Block& T = Soil_Layer_Table;
    Soil_Property_Profile_Block& S = Soil_Property_Profile;
    Out_Line(Message_File, "Reading soil layering data");
    if (!Read_Int(T.i_Number_of_Layers)) return;
    if (!Check_Count("soil layers", T.i_Number_of_Layers, kMaxLayers, 1)) return;
    const int n = T.i_Number_of_Layers;
    // Every column starts from zero, so a column that a layer's criterion does not fill never shows
    // a value of an earlier section or run.
    std::memset(&S, 0, sizeof S);
    std::memset(&User_PY_Curves, 0, sizeof User_PY_Curves);
    int points = 0;
    for (int c = 1; c <= n; ++c) {
        if (!Read_Group({T.i_SoilLayer_py_Type[c], T.XLayerTop[c], T.XLayerBottom[c]})) return;
        T.Bottom_Line[c] = Group_Value_Line(kLayerBottomValue);
        // The depths of the top layer are checked before its soil type is looked at.
        if (c == 1 && T.XLayerTop[1] < 0.0 && T.XLayerBottom[1] <= 0.0) {
            Top_Layer_Error();
            return;
        }
        if (!Check_Layer_Depths(c)) return;
        const int type = T.i_SoilLayer_py_Type[c];
        const Soil_Criterion* row = Soil_Criterion_Of_Type(type);
        if (!row) {
            Invalid_Value_Error("soil type number of layer " + std::to_string(c), std::to_string(type),
                                "Give a soil type number from 1 to 17.", Group_Value_Line(kLayerTypeValue));
            return;
        }
        if (!row->curves) {
            // No p-y criterion exists for it: its nodes would keep an arbitrary linear spring.
            Invalid_Value_Error("soil type number of layer " + std::to_string(c),
                                std::to_string(type) + " (\"" + row->code + "\")",
                                "Frozen soil has no p-y criterion; give a soil type number from 1 to 17.",
                                Group_Value_Line(kLayerTypeValue));
            return;
        }
        if (!Read_Layer_End(row->columns, c, true) || !Read_Layer_End(row->columns, c, false)) return;
        points += 2;
        if (row->type == Soil_Type::Massive_Rock) {
            // The rock type and GSI of the top hold for the whole layer.
            S.i_Rock_Type[points] = S.i_Rock_Type[points - 1];
            S.Geologic_Strength_Index[points] = S.Geologic_Strength_Index[points - 1];
        }
        S.Strength_Depth[points - 1] = S.Unit_Weight_Depth[points - 1] = T.XLayerTop[c];
        S.Strength_Depth[points] = S.Unit_Weight_Depth[points] = T.XLayerBottom[c];
    }
    S.Strength_Point_Count = points;
    S.Unit_Weight_Point_Count = points;
    T.i_Number_of_Layers = points / 2;
    T.Ground_Surface_Depth = T.XLayerTop[1];
}
