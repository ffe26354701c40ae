// Concrete material parameters of the working section: modulus, tensile strength, strain at peak
// stress, cracking strain and the stress mark limit of the bars.
#pragma once

// Computes the parameters from f'c by the concrete law `concrete_model` (Concrete_None or
// Concrete_Plain; model/section_codes.h). Stresses in ksi (US) or kPa (SI).
void Compute_Concrete_Parameters(int concrete_model);

// Concrete input of pile section s that the analysis reads and does not use (a tensile strength
// given by "Override concrete tensile strength", a stress-strain curve given by "Input stress-strain
// curve for concrete"): a block in the section's report names it, and warning 386 is registered.
void Warn_Unused_Concrete_Input(int s);
