// The input echo: prints every input value in its input units and completes the input for the
// later stages (layer tops, tolerance, p-y output depths, user bending curves, rock constants).
#pragma once

void Echo_Input_Data();
