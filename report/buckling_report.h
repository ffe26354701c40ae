// Report of the pile buckling analysis: heading, trial table, moment ratio, hyperbolic fit and
// its plot records. The analysis (run control) decides what is written and hands the values over.
#pragma once

// Section title, the largest compression load and the pile-head condition of the fixity.
void Write_Buckling_Heading(double max_compression);

// Runtime error 47 (no trial succeeded) and the zero plot record Line 18; stores 247.
void Write_Buckling_Failure();

// The table of the trials of Buckling_Results by trial number: the results of a successful trial,
// how any other ended, and the trials the series did not reach. Nothing for a series of no trial.
void Write_Buckling_Trials();

// "Maximum moment is ...% of the plastic moment capacity of pile section 1".
void Write_Buckling_Moment_Ratio(double percent);

// Why the hyperbola could not be fitted, so that no capacity was estimated.
enum class Buckling_No_Fit {
    None,                // fitted
    No_Head_Load,        // no lateral load at the pile head: the head does not deflect
    Head_Not_Deflected,  // the head does not deflect at zero thrust under the loads given
    Sign_Change,         // the head deflection changes sign (or reaches zero) too early
    Too_Few_Trials,      // fewer trials succeeded than the fit needs
    Poor_Fit,            // fitted, but the hyperbola does not describe the trials (R^2 too low)
    Not_Positive,        // fitted, but its asymptote 1/a is no positive thrust (a not above 0)
};

// The least R^2 of a hyperbola that is taken to describe the trials: below it the asymptote is an
// extrapolation of scatter, not an estimate of the buckling load.
constexpr double kFewestFitRSquared = 0.9;

// What the fit report shows besides Buckling_Results.
struct Buckling_Fit_Lines {
    int points;                 // trials kept for the fit (cut where the deflection changes sign)
    double estimated_capacity;  // 1 / a, before the limits (0 when a is not a number)
    double head_deflection_0;   // y(1), the head deflection of the first trial
    double r_squared;
    bool limited_by_capacity;  // the capacity equals the largest compression load
    bool max_is_structural;    // that load is section 1's axial capacity, not the one given
    bool limited_by_peak;      // the capacity equals the largest thrust reached
    Buckling_No_Fit no_fit;
    int sign_change_trial;  // Sign_Change: number of the first trial whose deflection left the side of trial 1
    int successes;          // trials that succeeded, kept for the fit or not
};

// The fit report (or why no capacity could be estimated), the notes and the plot records: Line 17a
// and one Line 18 per kept trial, or Line 17b alone when there is no fit.
void Write_Buckling_Fit(const Buckling_Fit_Lines& fit);
