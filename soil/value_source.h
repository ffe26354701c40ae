// Where the input data file gave a value of a soil layer that a criterion refuses, for the line of
// the criterion's error block that names it. The criteria refuse long after the reading, on a value
// interpolated at a node; the file gave the values at the layers' ends.
#pragma once

#include <functional>
#include <string>

#include "soil/criteria.h"

// A test a value of the column fails, in the unit the criterion reads it.
using Refused_Value_Test = std::function<bool(double)>;

// "soil layer 2 gives the friction angle 0 at its top, line 36 of the input data file": the first
// end whose value of `column` fails, among the top and the bottom of layer `layer`, then the bottom
// of the layer above and the top of the layer below (the values that meet the layer's own at its
// interfaces). Only layers whose value group holds the column count. Empty when no end fails.
// `name` names the value as the message shows it.
std::string Layer_Value_Source(int layer, Soil_Column column, const char* name, const Refused_Value_Test& fails);

// The same as a line of an error block, indented and in brackets; empty when no end fails.
std::string Layer_Value_Source_Line(int layer, Soil_Column column, const char* name, const Refused_Value_Test& fails);
