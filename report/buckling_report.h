// Report of the pile buckling analysis: heading, trial table, moment ratio, hyperbolic fit and
// its plot records. The analysis (run control) decides what is written and hands the values over.
#pragma once

// Section title, the largest compression load and the pile-head condition of the fixity.
void Write_Buckling_Heading(double max_compression);

// Runtime error 47 (no trial succeeded) and the zero plot record Line 18; stores 247.
void Write_Buckling_Failure();

// The table of the successful trials 1..count of Buckling_Results.
void Write_Buckling_Trials(int count);

// "Maximum moment is ...% of the plastic moment capacity of pile section 1".
void Write_Buckling_Moment_Ratio(double percent);

// What the fit report shows besides Buckling_Results.
struct Buckling_Fit_Lines {
    int points;                 // trials kept for the fit (cut where the deflection changes sign)
    double estimated_capacity;  // 1 / a, before the limits
    double head_deflection_0;   // y(1), the head deflection of the first trial
    double r_squared;
    bool limited_by_capacity;  // the capacity equals the largest compression load
    bool limited_by_peak;      // the capacity equals the largest thrust reached
};

// The fit report, the notes and plot records Line 17a and Line 18 (one per kept trial).
void Write_Buckling_Fit(const Buckling_Fit_Lines& fit);
