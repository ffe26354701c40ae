// Stress-strain laws of the working section's materials, slice by slice. Compression positive.
// They read the slice strains, the concrete parameters and the prestrains of the working section and
// write its slice stress arrays and the indicators Concrete_Cracked and Steel_Yielded.
#pragma once

// Steel_Model_Code from here on: the prestressed sections (strands and high-strength bars), whose
// strands carry a prestrain.
constexpr int kFirstPrestressedSteelModel = 3;

// Slice_Strain(i) = (c - y_i) phi: curvature phi, trial neutral-axis depth c from the compression edge.
void Slice_Strains_From_Curvature(double phi, double c);

// The cracked-state walks of the concrete laws start from the extreme tension fibre strain
// (x - D) phi, x being the neutral-axis estimate of the search (which differs from the trial depth
// while the search takes its derivative). The slice strains hold any prestress already.
void Concrete_Slice_Stresses(double phi, double x);               // outer concrete
void Concrete_Slice_Stresses_Second_Group(double phi, double x);  // concrete fill of a steel core

// Plain outer concrete and mild bars at trial depth c in one walk: slice strains, both laws, slice
// forces and the indicators, as the separate walks and force sums leave them. Returns the two force
// sums; false (nothing done) when the section holds other materials.
bool Concrete_And_Mild_Bar_Walk(double phi, double c, double x, double& concrete_force, double& rebar_force);
// The two force sums and the marks that the force evaluation of plain outer concrete with bars or
// strands leaves (Concrete_And_Mild_Bar_Walk, or the separate walks of the strand laws), to the very
// bit, without the slice arrays: it visits only the slices down to the first cracked one and the
// slices holding steel (Steel_Slice_Index). False (nothing done) when the section holds other
// materials, or when phi is not positive or a strain not finite; the full walks then serve.
bool Concrete_And_Bar_Forces(double phi, double c, double x, double& concrete_force, double& rebar_force);
void Reinforcement_Slice_Stresses();  // bars or strands, by Steel_Model_Code
void Steel_Slice_Stresses_All();      // casing or pipe wall, every slice
void Steel_Slice_Stresses_Range();    // steel core wall, slices of the core range

// One slice of the concrete law: stress at strain eps. `cracked` carries the walk's state from
// slice to slice; `tension_cracks_all` is the state of a section cracked by axial tension.
double Concrete_Stress(double eps, bool& cracked, bool tension_cracks_all);
// Stress of one high-strength law (Steel_Model_Code 4 to 9) at strain eps' in ksi; size_code is the
// size code of the first strand (deformed bars). Other codes give 0.
double Strand_Stress_Ksi(int steel_model, double eps, int size_code);
