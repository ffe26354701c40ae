// The table of soil criteria, one row per soil type number, in type order.
#include "soil/criteria.h"

#include <iterator>

#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "model/text_field.h"
#include "soil/py_criteria.h"

namespace {

// Rock layers: WeakRock counts itself and marks itself; the vuggy limestone and massive rock also run
// in the rock pre-pass. "Elast SG" and "Piedmont" count as rock for the dispatch, and "Piedmont" and
// "Frz Soil" stop the layering correction as rock does; "Elast SG" takes no part in it. Every type the
// reader accepts has an interface category; the Piedmont residual soil (field tests) and the hybrid
// liquefied sand (residual strength in a column of its own) hold no cohesion. A group of
// "Piedmont" always holds all four field-test values, whatever the test type; "WeakRock" stores qu in
// the cohesion column and its initial modulus in the k column.
using C = Soil_Column;

// Rows are positional aggregates, so a field added to Soil_Criterion needs its value at the same
// place in each row. The count that leads a column list is typed by hand: {3, {Unit_Weight,
// Cohesion, E50}} fills three values, and a count larger than its list would pick up Unit_Weight,
// the enumerator of value 0, from the zero-filled tail. Null routines and texts carry meaning: no
// layering resistance or depth search, no separate cyclic label, no echo headline. The order of
// the listed columns is the order of the values within a group, so moving one changes which value
// lands in which column.
constexpr Soil_Criterion kCriteria[] = {
    {Soil_Type::Soft_Clay,
     "SoftClay",
     {3, {C::Unit_Weight, C::Cohesion, C::E50}},
     Compute_PY_Soft_Clay,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Soft_Clay, Equivalent_Depth_Soft_Clay},
     Interface_Category::Cohesive,
     {{"Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for soft clay", "): y(m),  p(kN/m),  for soft clay"},
      {nullptr, nullptr}},
     {" is soft clay, p-y criteria by Matlock, 1970", {2, {C::Cohesion, C::E50}}, kEchoNote_E50_Gap},
     {7, "Soft", 7, "Clay"},
     kSummary_Cohesion | kSummary_E50_Or_Krm},
    {Soil_Type::Stiff_Clay_Free_Water,
     "StfClyBW",
     {4, {C::Unit_Weight, C::Cohesion, C::E50, C::K}},
     Compute_PY_Stiff_Clay_Free_Water,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Stiff_Clay_Free_Water, Equivalent_Depth_Stiff_Clay_Free_Water},
     Interface_Category::Cohesive,
     {{"Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for static stiff clay w/free water",
       "): y(m),  p(kN/m),  for static stiff clay w/free water"},
      {"): y(in), p(lb/in), for cyclic stiff clay w/free water",
       "): y(m),  p(kN/m),  for cyclic stiff clay w/free water"}},
     {" is stiff clay with water-induced erosion", {3, {C::Cohesion, C::E50, C::K}}, kEchoNote_E50_Gap | kEchoNote_K},
     {4, "Stiff Clay", 2, "with Free Water"},
     kSummary_Cohesion | kSummary_E50_Or_Krm | kSummary_Kpy},
    {Soil_Type::Stiff_Clay_No_Water,
     "StfClyAW",
     {3, {C::Unit_Weight, C::Cohesion, C::E50}},
     Compute_PY_Stiff_Clay_No_Water,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Stiff_Clay_No_Water, Equivalent_Depth_Stiff_Clay_No_Water},
     Interface_Category::Cohesive,
     {{"Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for stiff clay w/o water", "): y(m),  p(kN/m),  for stiff clay w/o water"},
      {nullptr, nullptr}},
     {" is stiff clay without free water", {2, {C::Cohesion, C::E50}}, kEchoNote_E50},
     {4, "Stiff Clay", 2, "w/o Free Water"},
     kSummary_Cohesion | kSummary_E50_Or_Krm},
    {Soil_Type::Stiff_Clay_No_Water_K,
     "StfClyAK",
     {4, {C::Unit_Weight, C::Cohesion, C::E50, C::K}},
     Compute_PY_Stiff_Clay_No_Water_K,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Stiff_Clay_No_Water, Equivalent_Depth_Stiff_Clay_No_Water},
     Interface_Category::Cohesive,
     {{"Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for stiff clay w/o water with k", "): y(m),  p(kN/m),  for stiff clay w/o water with k"},
      {nullptr, nullptr}},
     {" is stiff clay with user-defined k-value", {3, {C::Cohesion, C::E50, C::K}}, kEchoNote_E50 | kEchoNote_K},
     {2, "Stiff Clay w/o", 0, "Free Water, using k"},
     kSummary_Cohesion | kSummary_E50_Or_Krm | kSummary_Kpy},
    {Soil_Type::Sand_Reese,
     "Sand",
     {3, {C::Unit_Weight, C::Friction, C::K}},
     Compute_PY_Sand_Reese,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Sand_Reese, Equivalent_Depth_Sand_Reese},
     Interface_Category::Cohesionless,
     {{"Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for sand", "): y(m),  p(kN/m),  for sand"},
      {nullptr, nullptr}},
     {" is sand, p-y criteria by Reese et al., 1974", {2, {C::Friction, C::K}}, kEchoNote_K | kEchoNote_Sand_K},
     {7, "Sand", 2, "(Reese, et al.)"},
     kSummary_Friction | kSummary_Kpy},
    {Soil_Type::API_Sand,
     "API Sand",
     {3, {C::Unit_Weight, C::Friction, C::K}},
     Compute_PY_API_Sand,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_API_Sand, Equivalent_Depth_API_Sand},
     Interface_Category::Cohesionless,
     {{"Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for API sand", "): y(m),  p(kN/m),  for API sand"},
      {nullptr, nullptr}},
     {" is sand, p-y criteria by API RP-2A, 1987", {2, {C::Friction, C::K}}, kEchoNote_K | kEchoNote_Sand_K},
     {7, "API", 7, "Sand"},
     kSummary_Friction | kSummary_Kpy},
    {Soil_Type::Liquefied_Sand,
     "Liq Sand",
     {1, {C::Unit_Weight}},
     Compute_PY_Liquefied_Sand,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Liquefied_Sand, nullptr},
     Interface_Category::Cohesionless,
     {{"Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", nullptr},
      {"): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {5, "Liquefied", 7, "Sand"},
     0},
    {Soil_Type::Weak_Rock,
     "WeakRock",
     {5, {C::Unit_Weight, C::Cohesion, C::K, C::RQD, C::Krm}},
     Compute_PY_Weak_Rock,
     Rock_Rule::Weak_Rock,
     false,
     {true, nullptr, nullptr},
     Interface_Category::Rock,
     {{"Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for weak rock", "): y(m),  p(kN/m),  for weak rock"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {7, "Weak", 7, "Rock"},
     kSummary_Qu | kSummary_RQD | kSummary_E50_Or_Krm | kSummary_Rock_Mass_Modulus},
    {Soil_Type::Vuggy_Limestone,
     "Vuggy LS",
     {2, {C::Unit_Weight, C::Cohesion}},
     Compute_PY_Vuggy_Limestone,
     Rock_Rule::Rock,
     true,
     {true, nullptr, nullptr},
     Interface_Category::Rock,
     {{"Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for vuggy limestone rock", "): y(m),  p(kN/m),  for vuggy limestone rock"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {7, "Vuggy", 5, "Limestone"},
     kSummary_Qu},
    {Soil_Type::Piedmont,
     "Piedmont",
     {6, {C::Unit_Weight, C::Field_Test, C::SPT, C::Cone, C::Dilatometer, C::Pressuremeter}},
     Compute_PY_Piedmont,
     Rock_Rule::Rock,
     false,
     {true, nullptr, nullptr},
     Interface_Category::Cohesionless,
     {{"Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for Piedmont residual soil", "): y(m),  p(kN/m),  for Piedmont residual soil"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {5, "Piedmont", 5, "Residual"},
     kSummary_Test_Type | kSummary_Test_Value},
    {Soil_Type::Cemented_Silt,
     "Cem Silt",
     {5, {C::Unit_Weight, C::Cohesion, C::Friction, C::E50, C::K}},
     Compute_PY_Cemented_Silt,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Cemented_Silt, Equivalent_Depth_Cemented_Silt},
     Interface_Category::By_Cohesion,
     {{"Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi"},
      {nullptr, nullptr}},
     {" is cemented silt with cohesion and friction",
      {4, {C::Cohesion, C::Friction, C::E50, C::K}},
      kEchoNote_E50 | kEchoNote_K},
     {5, "Cemented", 7, "Silt"},
     kSummary_Cohesion | kSummary_Friction | kSummary_E50_Or_Krm | kSummary_Kpy},
    {Soil_Type::Loess,
     "KS Loess",
     {2, {C::Unit_Weight, C::Cone}},
     Compute_PY_Loess,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Loess, nullptr},
     Interface_Category::Cohesionless,
     {{"Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for Loess", "): y(m),  p(kN/m),  for Loess"},
      {nullptr, nullptr}},
     {" is loess silt", {1, {C::Cone}}, 0},
     {7, "Loess", 0, ""},
     kSummary_Test_Type | kSummary_Test_Value},
    {Soil_Type::Elastic_Subgrade,
     "Elast SG",
     {2, {C::Unit_Weight, C::Subgrade}},
     Compute_PY_Elastic_Subgrade,
     Rock_Rule::Rock,
     false,
     {false, nullptr, nullptr},
     Interface_Category::Subgrade,
     {{"Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
       "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for elastic subgrade", "): y(m),  p(kN/m),  for elastic subgrade"},
      {nullptr, nullptr}},
     {" is modelled using an elastic subgrade modulus", {1, {C::Subgrade}}, 0},
     {6, "Elastic", 6, "Subgrade"},
     kSummary_Subgrade},
    {Soil_Type::User_PY,
     "User p-y",
     {2, {C::Unit_Weight, C::User_Count}},
     Compute_PY_User_Input,
     Rock_Rule::User,
     false,
     {false, Layering_Pu_User_Curves, nullptr},
     Interface_Category::User,
     {{"Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
       "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. "},
      {"): y(in), p(lb/in), for user-input p-y curve", "): y(m),  p(kN/m),  for user-input p-y curve"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {5, "User Input", 5, "p-y Curves"},
     0},
    {Soil_Type::Soft_Clay_J,
     "SoftClyJ",
     {4, {C::Unit_Weight, C::Cohesion, C::E50, C::J}},
     Compute_PY_Soft_Clay_J,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Soft_Clay_J, Equivalent_Depth_Soft_Clay_J},
     Interface_Category::Cohesive,
     {{"Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
       "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. "},
      {"): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay"},
      {nullptr, nullptr}},
     {" is soft clay with user-defined J, p-y criteria by Matlock, 1970",
      {3, {C::Cohesion, C::E50, C::J}},
      kEchoNote_E50_Gap},
     {5, "Soft Clay", 0, "with User-defined J"},
     kSummary_Cohesion | kSummary_J},
    {Soil_Type::Massive_Rock,
     "MassRock",
     {7, {C::Unit_Weight, C::Rock_Strength, C::Rock_Type, C::Poisson, C::GSI, C::Intact_Modulus, C::Mass_Modulus}},
     Compute_PY_Massive_Rock,
     Rock_Rule::Rock,
     true,
     {true, nullptr, nullptr},
     Interface_Category::Rock,
     {{"Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
       "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. "},
      {"): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {6, "Massive", 7, "Rock"},
     kSummary_Qu | kSummary_Rock_Mass_Modulus | kSummary_GSI | kSummary_Intact_Modulus | kSummary_Mi |
         kSummary_Poisson},
    {Soil_Type::Hybrid_Liquefied_Sand,
     "HyLiqSnd",
     {4, {C::Unit_Weight, C::SPT, C::Residual, C::E50}},
     Compute_PY_Hybrid_Liquefied_Sand,
     Rock_Rule::Plain,
     false,
     {false, Layering_Pu_Hybrid_Liquefied_Sand, nullptr},
     Interface_Category::Cohesionless,
     {{"Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", nullptr},
      {"): y(in), p(lb/in), hybrid model for liquefied sand", "): y(m), p(kN/m), hybrid model for liquefied sand"},
      {nullptr, nullptr}},
     {nullptr, {0, {}}, 0},
     {1, "Hybrid Liquefied", 7, "Sand"},
     kSummary_Cohesion | kSummary_E50_Or_Krm | kSummary_Test_Type | kSummary_Test_Value},
    {Soil_Type::Frozen_Soil,
     "Frz Soil",
     {0, {}},
     nullptr,
     Rock_Rule::Plain,
     false,
     {true, nullptr, nullptr},
     Interface_Category::None,
     {},
     {nullptr, {0, {}}, 0},
     {6, "Frozen", 7, "Soil"},
     0},
};
// The array has no written bound, so its size comes from the rows themselves. This check ties that
// size to kSoilTypeCount, the limit that Rows_In_Type_Order and Soil_Criterion_Of_Type use for
// indexing; with one row fewer, the last type number would index past the end.
static_assert(std::size(kCriteria) == kSoilTypeCount, "one row per soil type");

// Evaluated at compile time by the static_assert in Soil_Criterion_Of_Type. Because each position
// must hold its own number, a pass also rules out a type that appears twice or is left out, which
// the size check alone can't see.
constexpr bool Rows_In_Type_Order() {
    // Positions start at 0 and type numbers at 1: at i = 4 the row must carry type number 5. A new
    // soil type therefore goes where its number puts it, not simply at the end.
    for (int i = 0; i < kSoilTypeCount; ++i)
        if (Code_Of(kCriteria[i].type) != i + 1) return false;
    // Reached when no position disagreed. Swapping two rows would make the function return false
    // and stop the build, instead of giving both types each other's criterion.
    return true;
}

}  // namespace

// Finds the row by position, without a search, which holds only while row i carries type i + 1;
// the assertion below makes the build prove it. The pointer refers to the constant table, so it
// stays valid for the whole run and the caller neither frees nor changes it.
const Soil_Criterion* Soil_Criterion_Of_Type(int type) {
    static_assert(Rows_In_Type_Order(), "row i holds soil type i + 1");
    // Tested before the subtraction below: type 0 would give index -1, and kSoilTypeCount + 1
    // would give the place just past the last row. Fill_Soil_Criterion_Codes relies on the null to
    // recognise numbers beyond the table.
    if (type < 1 || type > kSoilTypeCount) return nullptr;
    // Type 1 is kCriteria[0], and type 5, the Reese sand, is kCriteria[4].
    return &kCriteria[type - 1];
}

// Searches by text instead of by number. Trailing blanks are dropped first, so a code padded to a
// fixed width still matches a shorter one: "Sand" followed by four blanks finds the row "Sand".
// The rest must agree exactly, including upper and lower case and any leading blank, so "sand"
// finds nothing.
const Soil_Criterion* Soil_Criterion_Of_Code(std::string_view code) {
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    // The first match wins, so codes must stay unique; a repeated code would hide the later row.
    // Whole strings are compared, which keeps "Sand" apart from "API Sand" and "Liq Sand".
    for (const Soil_Criterion& row : kCriteria)
        if (code == row.code) return &row;
    // "Undefined", the text Fill_Soil_Criterion_Codes writes for numbers without a row, ends here
    // too, as does a code made up of blanks.
    return nullptr;
}

// Turns a column name and a profile point into the address of the stored value, so one loop over a
// row's columns can serve every soil type. Points count from 1, two to a layer: layer L has its
// top at 2L - 1 and its bottom at 2L. The point isn't range-checked, so the caller must pass one
// that lies within the arrays.
Soil_Column_Slot Soil_Column_At(Soil_Column column, int point) {
    Soil_Property_Profile_Block& S = Soil_Property_Profile;
    // Integer division maps both ends to the same layer: point 5 gives 6 / 2 = 3, and point 6
    // gives 7 / 2 = 3 with the remainder dropped.
    const int layer = (point + 1) / 2;
    // Odd points are layer tops, even ones bottoms: for layer 3, point 5 is the top and point 6
    // the bottom.
    const bool top = point % 2 == 1;
    switch (column) {
        case C::Unit_Weight:
            return {&S.Effective_Unit_Weight[point], nullptr};
        case C::Cohesion:
            // Besides the clays and the cemented silt, the Weak_Rock and Vuggy_Limestone rows list
            // this column, so a positive value here doesn't by itself mean a cohesive soil.
            return {&S.Cohesion[point], nullptr};
        case C::Friction:
            return {&S.Friction_Angle[point], nullptr};
        case C::E50:
            return {&S.Epsilon_50[point], nullptr};
        case C::K:
            // K is kept in two arrays indexed by layer, not by point: point 5 goes to
            // Layer_K_Top[3] and point 6 to Layer_K_Bottom[3]. Indexing either array with the
            // point would reach another layer's value.
            return {top ? &S.Layer_K_Top[layer] : &S.Layer_K_Bottom[layer], nullptr};
        case C::J:
            return {&S.J_Factor[point], nullptr};
        case C::RQD:
            return {&S.Rock_RQD[point], nullptr};
        case C::Krm:
            // Stored apart from Epsilon_50, although the input summary has a single bit,
            // kSummary_E50_Or_Krm, for the two.
            return {&S.K_rm[point], nullptr};
        case C::SPT:
            // Hybrid_Residual_Strength_At reads this column at the same point numbers when a layer
            // has no positive residual strength at either end.
            return {&S.SPT_Blowcount[point], nullptr};
        case C::Cone:
            return {&S.Cone_Tip_Resistance[point], nullptr};
        case C::Dilatometer:
            return {&S.Dilatometer_Modulus[point], nullptr};
        case C::Pressuremeter:
            return {&S.Pressuremeter_Modulus[point], nullptr};
        case C::Subgrade:
            return {&S.Elastic_Subgrade_Modulus[point], nullptr};
        case C::Rock_Strength:
            // Listed by the Massive_Rock row; Weak_Rock and Vuggy_Limestone take the Cohesion
            // column instead, though all three set the kSummary_Qu bit.
            return {&S.Rock_Compressive_Strength[point], nullptr};
        case C::Rock_Type:
            // An integer column: the real pointer is null, so a caller must see which of the two
            // pointers is set before it reads or writes. Field_Test and User_Count behave the same
            // way.
            return {nullptr, &S.i_Rock_Type[point]};
        case C::Poisson:
            return {&S.Poisson_Ratio[point], nullptr};
        case C::GSI:
            return {&S.Geologic_Strength_Index[point], nullptr};
        case C::Intact_Modulus:
            return {&S.Intact_Rock_Modulus[point], nullptr};
        case C::Mass_Modulus:
            return {&S.Rock_Mass_Modulus[point], nullptr};
        case C::Residual:
            // Zero or less at both ends of a layer has a meaning of its own:
            // Hybrid_Residual_Strength_At then derives the strength from the blowcounts.
            return {&S.Residual_Strength[point], nullptr};
        case C::Field_Test:
            return {nullptr, &S.i_Field_Test_Type[point]};
        case C::User_Count:
            // The one column kept outside Soil_Property_Profile. The count is indexed by point, so
            // a layer has one for its top and one for its bottom: layer 3 uses entries 5 and 6.
            return {nullptr, &User_PY_Curves.User_PY_Count[point]};
    }
    // Each enumerator has its case above, so this line serves a value outside the enumeration. The
    // switch has no default, which lets a compiler warn about a new enumerator without a case; add
    // the case, or the new column would share the unit weight's slot.
    return {&S.Effective_Unit_Weight[point], nullptr};
}

// Goes from layer to type number, from there to the code text in Soil_Criterion_Codes, and then to
// the row by text search. Fill_Soil_Criterion_Codes must therefore have run first, and a change to
// the stored codes changes the row that comes back.
const Soil_Criterion* Soil_Criterion_Of_Layer(int layer) {
    // Has to come before the layer table is read, since the layer number is used directly as an
    // index there.
    if (layer < 1 || layer > kLayerSlots) return nullptr;
    const int type = Soil_Layer_Table.i_SoilLayer_py_Type[layer];
    // The limit is the size of the code table, not the number of rows. A number that has a code
    // slot but no row passes this test and becomes null in the search, because its code is
    // "Undefined".
    if (type < 1 || type > kSoilCodeCount) return nullptr;
    return Soil_Criterion_Of_Code(Field(Soil_Criterion_Codes.Criterion_Code[type]));
}

const PY_Plot_Labels* PY_Plot_Labels_Of(std::string_view code) {
    const Soil_Criterion* row = Soil_Criterion_Of_Code(code);
    return row && row->plot.line7.us ? &row->plot : nullptr;
}

// Builds the code table that Soil_Criterion_Of_Layer searches through, so it has to run before the
// first layer lookup. Running it again writes the same texts.
void Fill_Soil_Criterion_Codes() {
    // Slots count from 1 to match the type numbers; slot 0 is left untouched.
    for (int i = 1; i <= kSoilCodeCount; ++i) {
        // Null for numbers above kSoilTypeCount, which is how the loop can cover the whole code
        // table without a second limit.
        const Soil_Criterion* row = Soil_Criterion_Of_Type(i);
        Set_Field(Soil_Criterion_Codes.Criterion_Code[i], row ? row->code : "Undefined");
    }
}
