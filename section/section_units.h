// Unit and analysis codes the section analysis compares against. US runs analyse sections in kips
// and inches (kPoundsPerKip, base/units.h); input and solver values are in pounds.
#pragma once

#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"

constexpr int kUnitsUS = Code_Of(Unit_System::US_Customary);
constexpr int kUnitsSI = Code_Of(Unit_System::SI);
constexpr int kAnalysisEIOnly = Code_Of(Analysis_Type::EI_Only);

inline bool Section_EI_Only_Run() { return Run_Options.i_Analysis_Type == kAnalysisEIOnly; }
