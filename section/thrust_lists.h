// Axial thrust rows of the section stage.
//
// Every section is analysed for its own copy of one stage list (Moment_EI_Tables.Section_Thrust),
// never for a list an earlier section has shortened. A user-curve section (type 13) brings its own
// thrusts; they must be the list of every other section whose rows depend on the thrust, because the
// solver reads all sections' rows against one list.
#pragma once

// Opens the section stage (called for section 1): clears Moment_EI_Tables, takes the stage list
// from Axial_Thrust_List (under LRFD from the distinct factored thrusts) and checks the curve thrusts
// of every user-curve section against it. A user-curve section's thrusts become the stage list when
// no other section depends on the thrust list. Returns false after an input error.
bool Begin_Section_Stage();

// Gives section s the stage list as its thrust rows.
void Use_Stage_Thrusts(int s);

// Keeps, in order, the thrusts of section s that lie strictly between its nominal tensile capacity
// (negative) and its nominal compression capacity; returns the number dropped. Used in runs limited
// to bending properties, where a thrust the section cannot carry has no curve.
int Filter_Section_Thrusts(int s, double tension_capacity, double compression_capacity);

// Entry of the moment-curvature file name list for row t of section s: the rows of the sections
// before s come first, so the numbering equals (s - 1) x n + t whenever every section has n rows.
int MC_File_Entry(int s, int t);

// The curve thrusts of user-curve section s in the units of the thrust list (kips in US runs).
double User_Curve_Thrust_In_List_Units(int s, int curve);
