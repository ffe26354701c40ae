// Every shared data block, and the reset that LGO performs at the start of every call.
#pragma once

#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/result_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"

// Clears every block to zero (one memset each). Defaults that are not zero are set by the run entry
// right after.
void Reset_All_Blocks();
