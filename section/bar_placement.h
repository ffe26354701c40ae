// Reinforcing bars placed on a circle ("Rebar in circle"), their clear spacing, and the table of
// the bars used in the computations.
#pragma once

#include "model/capacities.h"

// Checks the counts of a bar circle before anything indexed by them is stored: n bundles of m bars.
// n outside 1..300 is runtime error 42, m outside 1..3 runtime error 43 (their blocks to the report,
// Error_Word set directly), more than 300 bars in all input error 91. False after an error.
bool Rebar_Circle_Counts_Fit(int n, int m);

// Places n bundles of m bars of diameter db on the circle of radius (D - db) / 2 - cover about the
// pile centre; bar 1 lies on the positive X axis. x and y are cleared, then bars 1..n*m are filled.
// Errors 39 and 40, and the count errors of Rebar_Circle_Counts_Fit, place nothing and leave placed
// false; errors 41 and 44 are recorded and the bars are still placed. db is set to 0 (also in the
// caller's variable) when its magnitude exceeds 100.
void Compute_Rebar_Circle_Positions(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double D, double cover,
                                    double& db, int n, int m, bool& placed);

// Clear distance between the nearest bars of the first two bundles of a placed circle (bars 1 and 2
// for single bars, 2 and 3 for pairs, 2 and 4 for triples), minus the bar diameter; 0 with fewer
// than two bundles.
double Bundle_Edge_Spacing(const double (&x)[kMaxBars + 1], const double (&y)[kMaxBars + 1], int n, int m, double db);

// Smallest clear spacing between two bars of the working section, ignoring touching pairs (clear
// spacing 0.0001 or less), and the pair (a < b) first found at it.
void Compute_Rebar_Clear_Spacing(double& smin, int& a, int& b);

// "Reinforcing Bar Dimensions and Positions Used in Computations" of the working section's bars,
// with the smallest clear spacing and its ratio to the maximum aggregate size.
void Write_Rebar_Positions();
