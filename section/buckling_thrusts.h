// The thrusts of the buckling trials. The section stage computes every section's curves at them
// before the load cases run, and the buckling analysis solves the pile at them: both take them from
// here, so that trial K's curves belong to trial K's thrust.
#pragma once

// Whether the run's buckling analysis needs curves at its trials' thrusts: a full analysis with
// the buckling analysis on.
bool Buckling_Trials_Asked();

// The trials of the series: the number of axial loads given, at most kMaxBucklingTrials.
int Buckling_Trial_Count();

// The largest compression of the trials (lb; kN): the one given, lowered to the nominal axial
// compression capacity of pile section 1 when that section has one (types below 11) and it is
// smaller. Changes nothing: the analysis itself warns of the lowering.
double Buckling_Max_Load();

// Thrust of trial K = 1..count (lb; kN): (K - 1) p_max / (count - 1), rising from 0 to p_max; a
// series of one trial is the unloaded trial alone.
double Buckling_Trial_Thrust(int K, double p_max, int count);
