// The soil criteria: one row per soil type holds everything the rest of the engine asks of it. The
// reader, the dispatch, the rock pre-pass, the layering correction, the interface rules of the soil
// queries, the soil code table and the plot-file labels all read their column here.
#pragma once

#include <string_view>

#include "base/plot_records.h"
#include "model/codes.h"
#include "model/soil_blocks.h"
#include "soil/layer_resistance.h"
#include "soil/py_pass.h"

// A column of the soil property profile that an input value group can fill. Per-point columns take
// the group's profile point; K takes the layer's top or bottom slot; User_Count the layer's curve.
enum class Soil_Column {
    Unit_Weight,
    Cohesion,
    Friction,
    E50,
    K,
    J,
    RQD,
    Krm,
    SPT,
    Cone,
    Dilatometer,
    Pressuremeter,
    Subgrade,
    Rock_Strength,
    Rock_Type,
    Poisson,
    GSI,
    Intact_Modulus,
    Mass_Modulus,
    Residual,
    Field_Test,
    User_Count
};
constexpr int kMaxGroupValues = kMaxSoilGroupValues;

// Where the value of a column at profile point `point` is stored: per-point columns at the point,
// K in the top or bottom slot of the point's layer, User_Count in the count of the point's curve.
// Exactly one of the two pointers is set.
struct Soil_Column_Slot {
    double* real;
    int* integer;
};
Soil_Column_Slot Soil_Column_At(Soil_Column column, int point);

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

// What the layering correction asks of a criterion. A rock layer stops the correction for itself
// and every layer below; a criterion without a resistance adds 0 to the integrals, and one without
// a search keeps its layer at its true depth. Both routines stand in the criterion's own file.
struct Layering_Routines {
    bool rock;
    Layer_Resistance_Routine resistance;
    Equivalent_Depth_Routine equivalent_depth;
};

// The soil category that decides the value of a property on an interface between two layers.
// By_Cohesion: cohesive when the cohesion at the interface is above 0, cohesionless otherwise.
// None: a type without a p-y criterion, which the reader refuses.
enum class Interface_Category { None, Cohesive, Cohesionless, Rock, User, Subgrade, By_Cohesion };

// The optional columns of the input summary, one bit per column in the summary's order.
enum Summary_Column_Bit : unsigned {
    kSummary_Cohesion = 1u << 1,
    kSummary_Friction = 1u << 2,
    kSummary_Qu = 1u << 3,
    kSummary_RQD = 1u << 4,
    kSummary_E50_Or_Krm = 1u << 5,
    kSummary_J = 1u << 6,
    kSummary_Kpy = 1u << 7,
    kSummary_Rock_Mass_Modulus = 1u << 8,
    kSummary_GSI = 1u << 9,
    kSummary_Test_Type = 1u << 10,
    kSummary_Test_Value = 1u << 11,
    kSummary_Subgrade = 1u << 12,
    kSummary_Intact_Modulus = 1u << 13,
    kSummary_Mi = 1u << 14,
    kSummary_Poisson = 1u << 15,
};
constexpr int kSummaryColumnCount = 15;

// The soil name of the input summary: two lines, each with its leading blanks.
struct Summary_Name {
    int indent1;
    const char* line1;
    int indent2;
    const char* line2;
};

// Notes of the input echo after a layer's property lines: defaults of epsilon-50 (with or without an
// empty line after it) and of k, written when the layer's input leaves them to the criterion.
// kEchoNote_Sand_K: under the k note, the default k of the sand table at the layer's two ends.
enum Echo_Note : unsigned { kEchoNote_E50 = 1u, kEchoNote_E50_Gap = 2u, kEchoNote_K = 4u, kEchoNote_Sand_K = 8u };

// A layer's block in the input echo: the headline after "Layer L", the property lines (top and
// bottom of each column) and the notes. Null headline: the echo writes a block of its own.
struct Echo_Block {
    const char* headline;
    Soil_Columns lines;
    unsigned notes;
};

using PY_Curve_Routine = void (*)(const PY_Pass& pass, int layer);

struct Soil_Criterion {
    Soil_Type type;
    const char* code;         // eight-character criterion code: reports, plot labels, dispatch
    Soil_Columns columns;     // what the reader takes for each end of the layer
    PY_Curve_Routine curves;  // null: no criterion, the reader refuses the type
    Rock_Rule rock_rule;
    bool rock_prepass;  // run before the first pass of a case to mark the layers below
    Layering_Routines layering;
    Interface_Category interface;
    PY_Plot_Labels plot;        // Line 7 and Line 8 texts of a printed curve
    Echo_Block echo;            // the layer's block of the input echo
    Summary_Name summary_name;  // the type's name in the input summary
    unsigned summary_columns;   // Summary_Column_Bit of every optional column it fills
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
