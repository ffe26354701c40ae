// Reinforcing bars placed on a circle ("Rebar in circle"), their clear spacing, and the table of
// the bars used in the computations.
#pragma once

#include "model/capacities.h"
#include "model/pile_blocks.h"

// Bars in one bundle of a circle: one, or two or three touching.
constexpr int kMaxBarsPerBundle = 3;

// The lines of the input data file that gave a bar circle's values, named by the blocks of the
// errors about them; 0 where no file gave the value.
struct Circle_Input_Lines {
    int bundles = 0;
    int bars_per_bundle = 0;
    int bar_diameter = 0;
    int cover = 0;
};

// Checks the counts of a bar circle before anything indexed by them is stored: n bundles of m bars.
// n outside 1..300 is runtime error 42, m outside 1..3 runtime error 43 (their blocks to the report,
// Error_Word set directly), more than 300 bars in all input error 91; each block names the line of
// its count. False after an error.
bool Rebar_Circle_Counts_Fit(int n, int m, const Circle_Input_Lines& lines = {});

// Places n bundles of m bars of diameter db on the circle of radius (D - db) / 2 - cover about the
// pile centre; bar 1 lies on the positive X axis. x and y are cleared, then bars 1..n*m are filled.
// Errors 39 and 40, and the count errors of Rebar_Circle_Counts_Fit, place nothing and leave placed
// false; errors 41 and 44 are recorded and the bars are still placed. db is set to 0 (also in the
// caller's variable) when its magnitude exceeds 100.
void Compute_Rebar_Circle_Positions(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double D, double cover,
                                    double& db, int n, int m, bool& placed, const Circle_Input_Lines& lines = {});

// Clear distance between the nearest bars of the first two bundles of a placed circle (bars 1 and 2
// for single bars, 2 and 3 for pairs, 2 and 4 for triples), minus the bar diameter; 0 with fewer
// than two bundles.
double Bundle_Edge_Spacing(const double (&x)[kMaxBars + 1], const double (&y)[kMaxBars + 1], int n, int m, double db);

// Diameter of the circle on which the section analysis places a bar circle: inside the casing of a
// cased shaft, the section's outside dimension otherwise.
double Bar_Circle_Diameter(const Pile_Section_Record& r);

// Half the flat side of a regular octagon, over its width.
constexpr double kOctagonFlat = 0.2071;

// True when a bar or strand of diameter d centred at (x, y) lies wholly within the concrete outline
// of its section (inside the casing of a cased shaft, within the chamfers of a square and the
// corners of an octagon; clear of a void and of a steel core); a section type without bars holds none.
bool Bar_Inside_Section(const Pile_Section_Record& r, double x, double y, double d);

// What the clearances below return when no two bundles are there to compare.
constexpr double kNoClearanceLimit = 1.0e30;

// Smallest clear spacing (centre distance less the two half diameters; negative where bars overlap)
// between two bars of different bundles of `count` bars with diameters d, bundles being runs of
// `per_bundle` consecutive bars (1 for single bars and strands); a and b the pair first found at it.
double Smallest_Bundle_Clearance(const double (&x)[kMaxBars + 1], const double (&y)[kMaxBars + 1],
                                 const double (&d)[kMaxBars + 1], int count, int per_bundle, int& a, int& b);
// The same for n bundles of m bars of diameter db placed on the circle of diameter D with the cover
// given, as Compute_Rebar_Circle_Positions places them (no error is raised here; with no room on
// the circle, fewer than two bundles or counts it refuses, kNoClearanceLimit).
double Bar_Circle_Clearance(double D, double cover, double db, int n, int m, int& a, int& b);

// Smallest clear spacing between two bars of the working section, ignoring touching pairs (clear
// spacing 0.0001 or less), and the pair (a < b) first found at it.
void Compute_Rebar_Clear_Spacing(double& smin, int& a, int& b);

// "Reinforcing Bar Dimensions and Positions Used in Computations" of the working section's bars,
// with the smallest clear spacing and its ratio to the maximum aggregate size.
void Write_Rebar_Positions();
