// The soil criteria: one row per soil type holds everything the rest of the engine asks of it. The
// reader, the dispatch, the rock pre-pass, the layering correction, the interface rules of the soil
// queries, the soil code table and the plot-file labels all read their column here.
#pragma once

#include <string_view>

#include "base/plot_records.h"
#include "model/codes.h"
#include "soil/py_pass.h"

// A column of the soil property profile that an input value group can fill. Per-point columns take
// the group's profile point; K takes the layer's top or bottom slot; User_Count the layer's curve.
enum class Soil_Column {
    Unit_Weight, Cohesion, Friction, E50, K, J, RQD, Krm, SPT, Cone, Dilatometer, Pressuremeter, Subgrade,
    Rock_Strength, Rock_Type, Poisson, GSI, Intact_Modulus, Mass_Modulus, Residual, Field_Test, User_Count
};
constexpr int kMaxGroupValues = 7;

// The value group the reader takes for the top and again for the bottom of a layer.
struct Soil_Columns {
    int count;
    Soil_Column values[kMaxGroupValues];
};

// What the dispatch does with the rock counter and the marks after a layer's criterion.
enum class Rock_Rule {
    Plain,      // error test; marked when a rock layer lies above
    Weak_Rock,  // error test; counts itself, then marks itself
    Rock,       // error test; marked when a rock layer lies above; then counts
    User        // no error test, no mark
};

// How the layering correction treats a layer. Rock stops the correction for itself and every layer
// below; Other takes no part.
enum class Layering_Class {
    Soft_Clay, Soft_Clay_J, Stiff_Clay_Free_Water, Stiff_Clay_No_Water, Sand, API_Sand, Cemented_Silt,
    Liquefied_Sand, Hybrid_Liquefied_Sand, Loess, User_Curves, Rock, Other
};

// The soil category that decides the value of a property on an interface between two layers.
// By_Cohesion: cohesive when the cohesion at the interface is above 0, cohesionless otherwise.
enum class Interface_Category { None, Cohesive, Cohesionless, Rock, User, Subgrade, By_Cohesion };

using PY_Curve_Routine = void (*)(const PY_Pass& pass, int layer);

struct Soil_Criterion {
    Soil_Type type;
    const char* code;              // eight-character criterion code: reports, plot labels, dispatch
    Soil_Columns columns;          // what the reader takes for each end of the layer
    PY_Curve_Routine curves;       // null: no criterion, the reader refuses the type
    Rock_Rule rock_rule;
    bool rock_prepass;             // run before the first pass of a case to mark the layers below
    Layering_Class layering;
    Interface_Category interface;
    PY_Plot_Labels plot;           // Line 7 and Line 8 texts of a printed curve
};

// The row of soil type number `type` (1..kSoilTypeCount); null outside.
const Soil_Criterion* Soil_Criterion_Of_Type(int type);
// The row whose code is `code` (trailing blanks ignored); null for any other code.
const Soil_Criterion* Soil_Criterion_Of_Code(std::string_view code);
// The row of layer L's code in Soil_Criterion_Codes; null for a type or code without a row.
const Soil_Criterion* Soil_Criterion_Of_Layer(int layer);
// Plot labels of a criterion code; null for a code without a row.
const PY_Plot_Labels* PY_Plot_Labels_Of(std::string_view code);
// Fills Soil_Criterion_Codes: the code of every soil type from its row, "Undefined" beyond.
void Fill_Soil_Criterion_Codes();
