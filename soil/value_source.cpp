// The layer end and the input line of a value a criterion refuses.
#include "soil/value_source.h"

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"

namespace {

// Position of `column` in the value group of a layer end; -1 when the group has no such value.
int Position_In_Group(const Soil_Columns& group, Soil_Column column) {
    for (int k = 0; k < group.count && k < kMaxGroupValues; ++k)
        if (group.values[k] == column) return k;
    return -1;
}

// The value as the file wrote it: after the scaling of a US customary run a clay's cohesion is held
// in psi while the file gives psf (the rock strength that weak rock and vuggy limestone keep in the
// same column is given in psi and stays so).
double As_Written(Soil_Column column, const Soil_Criterion& row, double v) {
    const bool rock_strength = row.type == Soil_Type::Weak_Rock || row.type == Soil_Type::Vuggy_Limestone;
    if (column == Soil_Column::Cohesion && !rock_strength && US_Run() && Run_State.ib_Units_Converted)
        return v * kSquareInchesPerSquareFoot;
    return v;
}

}  // namespace

std::string Layer_Value_Source(int layer, Soil_Column column, const char* name, const Refused_Value_Test& fails) {
    const Soil_Property_Profile_Block& P = Soil_Property_Profile;
    struct End {
        int layer;
        bool top;
    };
    const End ends[] = {{layer, true}, {layer, false}, {layer - 1, false}, {layer + 1, true}};
    for (const End& e : ends) {
        const int point = e.top ? 2 * e.layer - 1 : 2 * e.layer;
        if (e.layer < 1 || point > P.Strength_Point_Count || point > kMaxProfilePoints) continue;
        const Soil_Criterion* row = Soil_Criterion_Of_Layer(e.layer);
        const int k = row ? Position_In_Group(row->columns, column) : -1;
        if (k < 0) continue;
        const Soil_Column_Slot slot = Soil_Column_At(column, point);
        const double v = slot.real ? *slot.real : static_cast<double>(*slot.integer);
        if (!fails(v)) continue;
        std::string where = "soil layer " + std::to_string(e.layer) + " gives the " + name + " " +
                            Value_Text(As_Written(column, *row, v)) + " at its " + (e.top ? "top" : "bottom");
        if (P.Value_Line[point][k] > 0) where += ", " + Line_Of_File(P.Value_Line[point][k]);
        return where;
    }
    return std::string();
}

std::string Layer_Value_Source_Line(int layer, Soil_Column column, const char* name, const Refused_Value_Test& fails) {
    const std::string where = Layer_Value_Source(layer, column, name, fails);
    return where.empty() ? where : "          (" + where + ")";
}
