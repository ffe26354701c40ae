// Equivalent top depths of the soil layers below the first.
#pragma once

void Layering_Correction();
