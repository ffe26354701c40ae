// Nominal axial capacities of the reinforced-concrete, cased and steel-pipe sections (types 0..4),
// and the strand data and strand report of the prestressed sections (types 5..10). They work on the
// working section (Section_Slice_Arrays) in the section-analysis units and write the report.
#pragma once

// Area of a circle of diameter d, and the second moment of area of a ring of outside diameter d
// and wall t about its diameter.
double Circle_Area(double d);
double Ring_Inertia(double d, double t);

// Areas of the working section's parts: A(d) = pi d^2 / 4.
struct Section_Areas {
    double bars;           // As, the sum of the bar areas
    double gross;          // A(D1)
    double inside_casing;  // A(D1 - 2t)
    double casing;         // A(D1) - A(D1 - 2t)
    double core_outside;   // A(Dc)
    double core;           // A(Dc) - A(Dc - 2tc)
};
Section_Areas Working_Section_Areas();

// The least f'c the concrete law accepts, in the input units of the run (psi or kPa): below it the
// rupture strength 7.5 sqrt(f'c psi) exceeds f'c and the cracking strain has no real value.
double Lowest_Concrete_Strength();

// "Axial Structural Capacities": the nominal axial compression capacity Pn (and As) by the outline.
void Compute_Axial_Capacity();
// The concrete parameters from f'c, the axial tension load for cracking Tcr and the nominal axial
// tensile capacity Pt, with their report lines.
void Compute_Tensile_Capacity();
// The strands of the current section into the working section, its strand law, and the
// "Prestressing Strand Details" and "Prestressing Strand Geometry" blocks.
void Report_Strand_Details();
