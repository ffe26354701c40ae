// The thrusts of the buckling trials.
#include "section/buckling_thrusts.h"

#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/section_codes.h"
#include "model/solution_blocks.h"

// Spreads the buckling trials' thrusts evenly from zero to the largest compression, which is first
// lowered to pile section 1's axial capacity where that is smaller.
bool Buckling_Trials_Asked() {
    return Run_Options.ib_ComputePileBuckling && Run_Options.i_Analysis_Type == Code_Of(Analysis_Type::Full);
}

int Buckling_Trial_Count() { return Bounded_Count(Buckling_Control.Buckling_Load_Count, kMaxBucklingTrials); }

double Buckling_Max_Load() {
    const double given = Buckling_Control.Buckling_Max_Compression;
    const Pile_Section_Record& s1 = Pile_Section_Table.Section[1];
    // Elastic, elastic-plastic and user-curve sections carry no axial capacity.
    if (s1.i_Section_Type < Type_Elastic && s1.Axial_Compression_Capacity < given) return s1.Axial_Compression_Capacity;
    return given;
}

// With p_max = 900 and count = 4 the trials carry 0, 300, 600 and 900. The test on count also
// keeps count - 1 from being a zero divisor.
double Buckling_Trial_Thrust(int K, double p_max, int count) { return count > 1 ? (K - 1) * p_max / (count - 1) : 0.0; }
