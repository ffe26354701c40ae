// Section geometry initialisation: turns the working section that the driver filled into the sliced
// model the moment-curvature march integrates, with the concrete parameters and, for a prestressed
// section, the prestrains, the estimated capacities and the loss-of-prestress block.
#pragma once

// loading_angle in radians; concrete_model the law of the outer concrete (model/section_codes.h).
// Rebuilds the whole working section on every call; a failure is left in Error_Word.
void Initialize_EI_Vars(double loading_angle, int concrete_model);
