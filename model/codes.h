// The small integer codes of the input and the run, by name. Logic compares with these names, never
// with bare numbers; the numbers are those of the input data file.
#pragma once

#include "model/input_blocks.h"

// Soil type numbers of the SOIL LAYERS section (index into Soil_Criterion_Codes).
enum class Soil_Type : int {
    Soft_Clay = 1,
    Stiff_Clay_Free_Water = 2,
    Stiff_Clay_No_Water = 3,
    Stiff_Clay_No_Water_K = 4,
    Sand_Reese = 5,
    API_Sand = 6,
    Liquefied_Sand = 7,
    Weak_Rock = 8,
    Vuggy_Limestone = 9,
    Piedmont = 10,
    Cemented_Silt = 11,
    Loess = 12,
    Elastic_Subgrade = 13,
    User_PY = 14,
    Soft_Clay_J = 15,
    Massive_Rock = 16,
    Hybrid_Liquefied_Sand = 17,
    Frozen_Soil = 18
};
constexpr int kSoilTypeCount = 18;

// Pile-head loading types of a load case: the two head conditions it gives.
enum class Load_Type : int {
    Shear_Moment = 1,
    Shear_Slope = 2,
    Shear_Rotational_Stiffness = 3,
    Deflection_Moment = 4,
    Deflection_Slope = 5
};

// Unit systems (IUNITS) and analysis types (i_Analysis_Type) of the OPTIONS section.
enum class Unit_System : int { US_Customary = 1, SI = 2 };
enum class Analysis_Type : int { EI_Only = 2, Full = 3 };

// The number of a code, for the int fields of the data blocks.
template <class Code>
constexpr int Code_Of(Code c) {
    return static_cast<int>(c);
}

// The unit system of the run. A code that is neither leaves both false.
inline bool US_Run() { return Run_Options.IUNITS == Code_Of(Unit_System::US_Customary); }
inline bool SI_Run() { return Run_Options.IUNITS == Code_Of(Unit_System::SI); }
