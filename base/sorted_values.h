// Sorted lists of reals (thrusts, print depths), 1-based as every table of the engine.
#pragma once

// Sorts v[1..n] ascending in place by exchanging pairs out of order: a value that compares with
// nothing (not a number) stays where the exchanges leave it.
void Sort_Ascending(double* v, int n);

// Sorts v[1..n], then keeps the first of the values that lie closer than `tolerance` to it (equal
// ones when `tolerance` is 0), moving the rest up; returns the number of values kept. The slots
// after them keep what the moves left there.
int Sort_Distinct(double* v, int n, double tolerance);
