// Unit and analysis codes the section analysis compares against, and the kip conversion.
#pragma once

#include "model/codes.h"
#include "model/input_blocks.h"

constexpr int kUnitsUS = Code_Of(Unit_System::US_Customary);
constexpr int kUnitsSI = Code_Of(Unit_System::SI);
constexpr int kAnalysisEIOnly = Code_Of(Analysis_Type::EI_Only);

// US runs analyse sections in kips and inches; input and solver values are in pounds.
constexpr double kPoundsPerKip = 1000.0;

inline bool Section_EI_Only_Run() { return Run_Options.i_Analysis_Type == kAnalysisEIOnly; }
