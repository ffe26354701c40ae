// Automatically positioned strands on a square ring parallel to the faces of the section.
#pragma once

#include "model/capacities.h"

// Strand counts that a square ring cannot hold: 2 and 3 (the ring needs its four corners).
bool Square_Ring_Count_Fits(int n);

// Places strands 1..n on the square of half-side (W - d) / 2 - cover: the bottom row from left to
// right, the right side upwards, the top row from right to left, the left side downwards, and for
// odd n the last strand at the centre. Pattern 1 puts the extra pair of a count that is not a
// multiple of four into the rows, pattern 2 into the sides. ok is false, and nothing is placed,
// for a count the ring cannot hold or beyond the arrays.
void Place_Strands_Square(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double W, double cover, double d, int n,
                          bool& ok);
void Place_Strands_Square_Alt(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double W, double cover, double d,
                              int n, bool& ok);
