// Axial force and bending moment of the working section: the slice stresses of the material laws
// integrated over the slices, by the materials the outline holds.
#pragma once

// Total axial force of the working section at the curvature of the current step (step and thrust
// index of Moment_Curvature_Work) and the trial neutral-axis depth c from the compression edge.
// Leaves the slice strains, stresses and forces, the component forces and Total_Axial_Force.
void Compute_Axial_Thrust_Force(double c);

// What the force evaluations of one curvature step share: the step's curvature and whether the
// section holds only outer concrete and bars.
struct Step_Forces {
    double phi;
    bool concrete_and_bars;
};
Step_Forces Current_Step_Forces();

// The total axial force and the marks Compute_Axial_Thrust_Force(c) leaves, to the very bit, by the
// quickest sum the section allows: the slice arrays are left only when `slices_left` comes back
// true (otherwise they hold whatever they held). `step` as Current_Step_Forces gives it.
double Axial_Force_At(const Step_Forces& step, double c, bool& slices_left);

// Component forces (each slice force stored).
void Compute_Rebar_Force();
void Compute_Casing_Force();

// Moment about mid-depth, EI and edge strains of the current step k for thrust t, from the slice
// forces of the last force evaluation: writes M(k, t), EI(k, t), eps_c(k, t) and eps_t(k, t).
void Compute_Section_Moment(int t);

// Component moments about mid-depth, each from the last force evaluation.
void Calc_Concrete_Moment();
void Calc_Rebar_Moment();
void Calc_Casing_Moment();  // casing, or the wall of a steel pipe
void Calc_Core_Moment();
void Calc_Concrete_Core_Moment();
