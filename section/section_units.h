// Unit and analysis codes the section analysis compares against, and the kip conversion.
#pragma once

#include "model/input_blocks.h"

constexpr int kUnitsUS = 1;          // Run_Options.IUNITS: US customary
constexpr int kUnitsSI = 2;          // Run_Options.IUNITS: SI
constexpr int kAnalysisEIOnly = 2;   // Run_Options.i_Analysis_Type: bending properties only

// US runs analyse sections in kips and inches; input and solver values are in pounds.
constexpr double kPoundsPerKip = 1000.0;

inline bool Section_US_Run() { return Run_Options.IUNITS == kUnitsUS; }
inline bool Section_EI_Only_Run() { return Run_Options.i_Analysis_Type == kAnalysisEIOnly; }
