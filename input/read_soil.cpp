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

// The unit each column is written in. In a rock layer the cohesion column holds the uniaxial
// compressive strength and the k column the rock modulus, both stresses of rock.
struct Column_Unit {
    Soil_Column column;
    Value_Unit soil;
    Value_Unit rock;
};
constexpr Column_Unit kColumnUnits[] = {
    {Soil_Column::Unit_Weight, Value_Unit::Unit_Weight, Value_Unit::Unit_Weight},
    {Soil_Column::Cohesion, Value_Unit::Soil_Stress, Value_Unit::Stress},
    {Soil_Column::Friction, Value_Unit::Degrees, Value_Unit::Degrees},
    {Soil_Column::K, Value_Unit::Subgrade, Value_Unit::Stress},
    {Soil_Column::SPT, Value_Unit::Blow_Count, Value_Unit::Blow_Count},
    {Soil_Column::Cone, Value_Unit::Stress, Value_Unit::Stress},
    {Soil_Column::Dilatometer, Value_Unit::Stress, Value_Unit::Stress},
    {Soil_Column::Pressuremeter, Value_Unit::Stress, Value_Unit::Stress},
    {Soil_Column::Subgrade, Value_Unit::Subgrade, Value_Unit::Subgrade},
    {Soil_Column::Rock_Strength, Value_Unit::Stress, Value_Unit::Stress},
    {Soil_Column::Intact_Modulus, Value_Unit::Stress, Value_Unit::Stress},
    {Soil_Column::Mass_Modulus, Value_Unit::Stress, Value_Unit::Stress},
    {Soil_Column::Residual, Value_Unit::Soil_Stress, Value_Unit::Soil_Stress},
};

// Strains, ratios, factors, counts and codes have no unit.
Value_Unit Unit_Of_Column(Soil_Column column, bool rock) {
    for (const Column_Unit& c : kColumnUnits)
        if (c.column == column) return rock ? c.rock : c.soil;
    return Value_Unit::None;
}

Group_Target Target(Soil_Column column, int point, bool rock) {
    const Soil_Column_Slot slot = Soil_Column_At(column, point);
    return slot.real ? Group_Target(*slot.real, Unit_Of_Column(column, rock)) : Group_Target(*slot.integer);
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
        if (!Read_Group({{U.User_PY_y[curve][j], Field_Unit(Field_Kind::User_PY_Deflection)},
                         {U.User_PY_p[curve][j], Field_Unit(Field_Kind::User_PY_Resistance)}}))
            return false;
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
    bool highest_included = false;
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
    // The index rates a rock mass from 0 (crushed) to 100 (intact); m_b = m_i exp((GSI - 100) / 28)
    // would exceed m_i beyond it (150 gave 190.8 for 5.37).
    {Soil_Column::GSI, "Geologic Strength Index", 0.0, 100.0, "Give a Geologic Strength Index from 0 to 100.", nullptr,
     nullptr, true},
};

// The values of one end of layer c against their physical ranges.
bool Check_Layer_End_Values(const Soil_Columns& layout, const Group_Target* targets, int point, int c) {
    for (int k = 0; k < layout.count; ++k) {
        for (const Column_Range& r : kColumnRanges) {
            if (r.column != layout.values[k] || targets[k].kind != Group_Target::Real) continue;
            const double v = *static_cast<const double*>(targets[k].where);
            if (v >= r.lowest && (v < r.highest || (r.highest_included && v == r.highest))) continue;
            const char* unit = SI_Run() ? r.si_unit : r.us_unit;
            Invalid_Value_Error(std::string(r.name) + " at the " + Where(point, c),
                                Value_Text(v) + (unit != nullptr ? std::string(" ") + unit : std::string()), r.allowed,
                                Group_Value_Line(static_cast<std::size_t>(k)));
            return false;
        }
    }
    return true;
}

// Values that are possible but lie so far from the published tests of their criteria that they
// are far more likely a slip (2.0 for 0.02) than a soil. They stay values of the soil, so the layer
// is warned of, not refused. 0 asks for the criterion's default and is never warned of.
struct Plausible_Column {
    Soil_Column column;
    const char* name;
    double lowest;  // the published range widened by a factor of 4 on each side
    double highest;
    const char* published;
    int warning;
};

const Plausible_Column kPlausibleColumns[] = {
    // The strain e50 lies from about 0.004 (stiff) to 0.02 (soft) in the published clay tests, and
    // y50 grows with it.
    {Soil_Column::E50, "strain e50", 0.001, 0.08, "0.004 to 0.02", -387},
    // The soft clay's J was 0.25 to 0.5 in the tests, and pu near the surface grows with it.
    {Soil_Column::J, "factor J", 0.0625, 2.0, "0.25 to 0.5", -389},
};

void Warn_Implausible_Values(const Soil_Columns& layout, const Group_Target* targets, int point, int c) {
    for (int k = 0; k < layout.count; ++k) {
        for (const Plausible_Column& p : kPlausibleColumns) {
            if (layout.values[k] != p.column) continue;
            const double v = *static_cast<const double*>(targets[k].where);
            if (v == 0.0 || (v >= p.lowest && v <= p.highest)) continue;
            Write_Block(To_Message, {"", "**** Warning ****", "",
                                     "The " + std::string(p.name) + " at the " + Where(point, c) + " is " +
                                         Value_Text(v) + " (" +
                                         Line_Of_File(Group_Value_Line(static_cast<std::size_t>(k))) + "),",
                                     "far outside the range of the published tests, " + std::string(p.published) + ".",
                                     ""});
            Add_Layer_Warning(p.warning, c);
        }
    }
}

// The value group of one end of layer c (point 2c-1 for the top, 2c for the bottom).
bool Read_Layer_End(const Soil_Columns& layout, bool rock, int c, bool top) {
    const int point = top ? 2 * c - 1 : 2 * c;
    const Soil_Column* v = layout.values;
    const Group_Target targets[kMaxGroupValues] = {
        Target(v[0], point, rock), Target(v[1], point, rock), Target(v[2], point, rock), Target(v[3], point, rock),
        Target(v[4], point, rock), Target(v[5], point, rock), Target(v[6], point, rock)};
    const bool user_curve = layout.count > 0 && layout.values[layout.count - 1] == Soil_Column::User_Count;
    if (user_curve) {
        User_PY_Curves.User_PY_Depth[point] = top ? Soil_Layer_Table.XLayerTop[c] : Soil_Layer_Table.XLayerBottom[c];
    }
    if (!Read_Group(targets, static_cast<std::size_t>(layout.count))) return false;
    // Kept for the criteria, whose errors come long after the reading.
    for (int k = 0; k < layout.count; ++k)
        Soil_Property_Profile.Value_Line[point][k] = Group_Value_Line(static_cast<std::size_t>(k));
    if (!Check_Layer_End_Values(layout, targets, point, c)) return false;
    Warn_Implausible_Values(layout, targets, point, c);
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

// A layer must reach below its own top and must not reach above the bottom of the layer before it:
// the soil properties are a profile of depths that only runs downward, an overlap would leave the
// layer's values at depths that belong to the layer above, and a layer without thickness holds no
// depth at all (its soil would vanish). (A gap is closed by the run, which
// sets every top to the bottom of the layer above.)
bool Check_Layer_Depths(int c) {
    const auto depth_text = [](double depth) { return Field_Value_Text(Field_Kind::Profile_Depth, depth); };
    const Soil_Layer_Table_Block& T = Soil_Layer_Table;
    const std::string layer = "layer " + std::to_string(c);
    // The line of the depth refused; the layer's line may have gone on over several.
    const auto on_line = [](std::size_t value) { return "          (" + Line_Of_File(Group_Value_Line(value)) + ")."; };
    if (!(T.XLayerBottom[c] > T.XLayerTop[c])) {
        const char* where = T.XLayerBottom[c] == T.XLayerTop[c] ? ") lies at its top (" : ") lies above its top (";
        Input_Error(92, {"Problem:  The bottom of soil " + layer + " (" + depth_text(T.XLayerBottom[c]) + where +
                             depth_text(T.XLayerTop[c]) + ")",
                         on_line(kLayerBottomValue),
                         "Solution: Give the depth of the top of the layer first, then the depth of its bottom, "
                         "below the top."});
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
        if (!Read_Group({T.i_SoilLayer_py_Type[c],
                         {T.XLayerTop[c], Value_Unit::Length},
                         {T.XLayerBottom[c], Value_Unit::Length}}))
            return;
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
        const bool rock = row->layering.rock;
        if (!Read_Layer_End(row->columns, rock, c, true) || !Read_Layer_End(row->columns, rock, c, false)) return;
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
