// The table of soil criteria: one row per soil type in type order, each found by its code, and the
// run's code table filled from it.
#include <gtest/gtest.h>

#include <string>

#include "model/blocks.h"
#include "model/text_field.h"
#include "soil/criteria.h"

namespace {

// The eighteen criterion codes by soil type number, as the input data file numbers them.
const char* const kCodes[] = {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
                              "Liq Sand", "WeakRock", "Vuggy LS", "Piedmont", "Cem Silt", "KS Loess",
                              "Elast SG", "User p-y", "SoftClyJ", "MassRock", "HyLiqSnd", "Frz Soil"};

TEST(Criteria_Table, OneRowPerTypeFoundByItsCode) {
    for (int type = 1; type <= kSoilTypeCount; ++type) {
        const Soil_Criterion* row = Soil_Criterion_Of_Type(type);
        ASSERT_NE(row, nullptr) << type;
        EXPECT_EQ(Code_Of(row->type), type);
        EXPECT_EQ(std::string(row->code), kCodes[type - 1]);
        EXPECT_EQ(Soil_Criterion_Of_Code(row->code), row);
        EXPECT_EQ(Soil_Criterion_Of_Code(std::string(row->code) + "  "), row);  // trailing blanks do not count
    }
    EXPECT_EQ(Soil_Criterion_Of_Type(0), nullptr);
    EXPECT_EQ(Soil_Criterion_Of_Type(kSoilTypeCount + 1), nullptr);
    EXPECT_EQ(Soil_Criterion_Of_Code("Undefined"), nullptr);
    EXPECT_EQ(PY_Plot_Labels_Of("Frz Soil"), nullptr);  // no curve, no labels
}

TEST(Criteria_Table, TheRunCodeTableComesFromTheRows) {
    Reset_All_Blocks();
    Fill_Soil_Criterion_Codes();
    for (int type = 1; type <= kSoilTypeCount; ++type)
        EXPECT_TRUE(Field_Equals(Soil_Criterion_Codes.Criterion_Code[type], kCodes[type - 1])) << type;
    for (int type = kSoilTypeCount + 1; type <= kSoilCodeCount; ++type)
        EXPECT_TRUE(Field_Equals(Soil_Criterion_Codes.Criterion_Code[type], "Undefined")) << type;

    // A layer finds its row through its code.
    Soil_Layer_Table.i_Number_of_Layers = 1;
    Soil_Layer_Table.i_SoilLayer_py_Type[1] = Code_Of(Soil_Type::API_Sand);
    EXPECT_EQ(Soil_Criterion_Of_Layer(1), Soil_Criterion_Of_Type(Code_Of(Soil_Type::API_Sand)));
    Soil_Layer_Table.i_SoilLayer_py_Type[1] = kSoilCodeCount;  // "Undefined"
    EXPECT_EQ(Soil_Criterion_Of_Layer(1), nullptr);
}

TEST(Criteria_Table, ColumnsThatOtherStagesRelyOn) {
    struct Row {
        Soil_Type type;
        int reader_values;  // values of one value group of the layer
        bool prepass;       // runs before the first pass of a case
        bool has_curves;
    };
    // Value counts as the SOIL LAYERS groups give them: massive rock has seven values, a frozen
    // layer none; only the vuggy limestone and massive rock run in the rock pre-pass.
    const Row rows[] = {
        {Soil_Type::Soft_Clay, 3, false, true},    {Soil_Type::Stiff_Clay_Free_Water, 4, false, true},
        {Soil_Type::Weak_Rock, 5, false, true},    {Soil_Type::Vuggy_Limestone, 2, true, true},
        {Soil_Type::Piedmont, 6, false, true},     {Soil_Type::User_PY, 2, false, true},
        {Soil_Type::Massive_Rock, 7, true, true},  {Soil_Type::Hybrid_Liquefied_Sand, 4, false, true},
        {Soil_Type::Frozen_Soil, 0, false, false},
    };
    for (const Row& r : rows) {
        const Soil_Criterion* row = Soil_Criterion_Of_Type(Code_Of(r.type));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->columns.count, r.reader_values) << row->code;
        EXPECT_EQ(row->rock_prepass, r.prepass) << row->code;
        EXPECT_EQ(row->curves != nullptr, r.has_curves) << row->code;
    }
    // Every row with curves ends its value group with the user curve count only when it is "User p-y".
    for (int type = 1; type <= kSoilTypeCount; ++type) {
        const Soil_Criterion* row = Soil_Criterion_Of_Type(type);
        const bool user =
            row->columns.count > 0 && row->columns.values[row->columns.count - 1] == Soil_Column::User_Count;
        EXPECT_EQ(user, row->type == Soil_Type::User_PY) << row->code;
        EXPECT_LE(row->columns.count, kMaxGroupValues);
    }
}

}  // namespace
