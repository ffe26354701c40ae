// The pile buckling analysis: the pile solved under one pile-head loading for rising axial
// thrusts; a hyperbola fitted to thrust against head deflection estimates the buckling load.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "model/section_codes.h"
#include "pile/node_response.h"
#include "report/buckling_report.h"
#include "run/optional_analyses.h"
#include "run/solution_step.h"
#include "section/buckling_thrusts.h"

namespace {

constexpr int kFirstElasticSectionType = Type_Elastic;  // types below carry capacities
constexpr int kCapacityWarning = 356;
constexpr int kSolvedCasesDuringAnalysis = 20;
constexpr int kFewestFitPoints = 3;

// The largest compression load, lowered to the structural capacity of a section that has one.
double Max_Compression_Load() {
    const double p_max = Buckling_Max_Load();
    if (p_max < Buckling_Control.Buckling_Max_Compression) {
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Block(To_Report, {"WARNING:  The maximum compression loading specified for the pile buckling ",
                                "          analysis exceeds the structural capacity of the pile. The maximum ",
                                "          compression loading has been reduced to the axial compression ",
                                "          capacity of the pile.", ""});
        Buckling_Control.Buckling_Max_Compression = p_max;
        Add_Warning(-kCapacityWarning);
    }
    return p_max;
}

// The trials' pile-head fixity, 0 moment, 1 slope, 2 rotational restraint (the reader admits no other).
constexpr int kRotationalRestraint = 2;
int Buckling_Head_Fixity() {
    const int fixity = Buckling_Control.Buckling_Fixity;
    return fixity >= 0 && fixity <= kRotationalRestraint ? fixity : 0;
}

// The moment, slope or rotational stiffness that goes with the shear at the pile head.
double Buckling_Second_Head_Load(int fixity) {
    const Buckling_Control_Block& B = Buckling_Control;
    const double second[] = {B.Buckling_Head_Moment, B.Buckling_Head_Slope, B.Buckling_Head_Rot_Stiffness};
    return second[fixity];
}

// The first section that has curves at the trials' thrusts but none at trial K's: the thrust leaves
// it no bending capacity. 0 when every section can bend.
int Section_Without_Bending_Capacity(int K) {
    const Buckling_EI_Tables_Block& b = Buckling_EI_Tables;
    const int sections = Bounded_Count(Pile_Section_Table.i_Number_of_Sections, kMaxSections);
    for (int s = 1; s <= sections; ++s)
        if (b.Has_Curves[s] && (K > b.Trial_Count || b.NPTS[s][K] < 1)) return s;
    return 0;
}

// Trial K at thrust P: how it ended (`run_error` tells whether the run ends).
Buckling_Trial_End Run_Trial(int K, double thrust, int& successes, bool& run_error) {
    const Buckling_Control_Block& B = Buckling_Control;
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Buckling_Results_Block& r = Buckling_Results;
    const int fixity = Buckling_Head_Fixity();
    run_error = false;
    Step_Data step{};
    step.pile_length = Pile_Section_Table.Total_Pile_Length;
    step.soil_movement_profile = Movement_Profile_Of_Last_Case();
    step.lrfd_combination = Last_Solved_Combination();
    step.head_type = fixity + 1;
    step.head_load_1 = B.Buckling_Head_Shear;
    step.head_load_2 = Buckling_Second_Head_Load(fixity);
    step.axial_thrust = thrust;
    step.buckling_trial = K;
    step.line = "Computing lateral response of pile buckling trial " + Fmt_I0(K);
    Load_Case_Table.Load_1[K] = B.Buckling_Head_Shear;
    Load_Case_Table.Load_2[K] = step.head_load_2;
    // A section that cannot bend under the thrust has no stiffness to solve the pile with.
    r.Buckling_Trial_Weak_Section[K] = Section_Without_Bending_Capacity(K);
    if (r.Buckling_Trial_Weak_Section[K] > 0) return Buckling_Trial_End::No_Bending_Capacity;

    int passes = 0;
    switch (Solve_Step(step, kSeriesTrialOptions, passes)) {
        case Step_End::Converged:
        case Step_End::Settled_Past_Limit:  // the series judges a settled trial by its own limits below
            break;
        case Step_End::Excessive_Deflection:
            return Buckling_Trial_End::Excessive_Deflection;
        case Step_End::Beyond_Critical:
            return Buckling_Trial_End::Beyond_Critical;
        case Step_End::Run_Error:
            run_error = true;
            return Buckling_Trial_End::Not_Run;
        case Step_End::Limit_Reached:
        case Step_End::Not_A_Number:  // not tested in the series: it runs out its passes
            return Buckling_Trial_End::Not_Converged;
    }

    const double y_head = Pile_Node_Arrays.Node_Y[1];
    if (!(std::fabs(y_head) <= Run_Options.Max_Deflection_Limit &&
          std::fabs(st.dYmax) < Run_Options.Convergence_Tolerance))
        return Buckling_Trial_End::Outside_Limits;  // the series goes on
    const int c = ++successes;
    double max_moment = 0.0, max_shear = 0.0;
    for (int i = 1; i <= st.Node_Count; ++i) {
        Compute_Node_Response(i);
        if (std::fabs(st.Current_Moment) > std::fabs(max_moment)) max_moment = st.Current_Moment;
        if (std::fabs(st.Current_Shear) > std::fabs(max_shear)) max_shear = st.Current_Shear;
    }
    r.Buckling_Trial_Thrust[c] = thrust;
    r.Buckling_Trial_Deflection[c] = y_head;
    r.Buckling_Trial_Max_Moment[c] = max_moment;
    r.Buckling_Trial_Max_Shear[c] = max_shear;
    r.Buckling_Trial_Success[K] = c;
    return Buckling_Trial_End::Succeeded;
}

// The number of the trial that was successful trial j (0 for none).
int Trial_Of_Success(int j) {
    const Buckling_Results_Block& r = Buckling_Results;
    for (int K = 1; K <= r.Buckling_Trial_Count && j > 0; ++K)
        if (r.Buckling_Trial_Success[K] == j) return K;
    return 0;
}

// Whether a trial that ended so ends the series: the thrusts above it would fare no better.
bool Ends_Series(Buckling_Trial_End end) {
    return end == Buckling_Trial_End::Excessive_Deflection || end == Buckling_Trial_End::Not_Converged ||
           end == Buckling_Trial_End::No_Bending_Capacity || end == Buckling_Trial_End::Beyond_Critical;
}

// The largest of the successful trials' maximum moments as a percentage of the nominal moment
// capacity of section 1 at each trial's own thrust: the trial that comes nearest to a plastic hinge.
double Largest_Moment_Percentage() {
    const Buckling_Results_Block& r = Buckling_Results;
    const Buckling_EI_Tables_Block& b = Buckling_EI_Tables;
    double largest = 0.0;
    for (int K = 1; K <= r.Buckling_Trial_Count; ++K) {
        const int c = r.Buckling_Trial_Success[K];
        if (c < 1) continue;
        // A section without curves at the trials' thrusts has its capacity at the first listed thrust.
        const double capacity = b.Has_Curves[1] ? b.MN[1][K] : Moment_EI_Tables.MN[1][1];
        const double percent = std::fabs(100.0 * r.Buckling_Trial_Max_Moment[c] / capacity);
        if (percent > largest) largest = percent;
    }
    return largest;
}

// Least-squares line z = b + a x through the trials 2..c, x = y - y(1), z = x / P: the hyperbola
// P = x / (b + a x), whose asymptote 1 / a is the buckling load. Returns R^2.
double Fit_Hyperbola(int c) {
    Buckling_Results_Block& r = Buckling_Results;
    const double y1 = r.Buckling_Trial_Deflection[1];
    const int n = c - 1;
    double x_mean = 0.0, z_mean = 0.0;
    for (int j = 2; j <= c; ++j) {
        const double x = r.Buckling_Trial_Deflection[j] - y1;
        x_mean += x;
        z_mean += x / r.Buckling_Trial_Thrust[j];
    }
    x_mean /= n;
    z_mean /= n;
    double sxx = 0.0, sxz = 0.0, szz = 0.0;
    for (int j = 2; j <= c; ++j) {
        const double x = r.Buckling_Trial_Deflection[j] - y1;
        const double z = x / r.Buckling_Trial_Thrust[j];
        sxx += (x - x_mean) * (x - x_mean);
        sxz += (z - z_mean) * (x - x_mean);
        szz += (z - z_mean) * (z - z_mean);
    }
    double a = sxz / sxx;
    double b = z_mean - x_mean * a;
    r.Buckling_Capacity = std::isnan(a) ? 0.0 : 1.0 / a;
    if (std::isnan(a)) a = 0.0;
    if (std::isnan(b)) b = 1.0;
    r.Buckling_Fit_A = a;
    r.Buckling_Fit_B = b;
    const double root = sxz / (std::sqrt(sxx / n) * n * std::sqrt(szz / n));
    const double r_squared = root * root;
    return std::isnan(r_squared) ? 0.0 : r_squared;
}

// Whether the fitted hyperbola estimates a buckling load: it must describe the trials, and its
// asymptote 1 / a must be a positive thrust. (A slope of exactly 0, or none, comes with R^2 = 0.)
Buckling_No_Fit Fit_Verdict(double r_squared) {
    if (!(r_squared >= kFewestFitRSquared)) return Buckling_No_Fit::Poor_Fit;
    if (!(Buckling_Results.Buckling_Fit_A > 0.0)) return Buckling_No_Fit::Not_Positive;
    return Buckling_No_Fit::None;
}

// A lateral load at the pile head: the shear, or the moment or slope of the fixity (a rotational
// restraint carries no load of its own).
bool Has_Head_Load() {
    const int fixity = Buckling_Head_Fixity();
    if (Buckling_Control.Buckling_Head_Shear != 0.0) return true;
    return fixity != kRotationalRestraint && Buckling_Second_Head_Load(fixity) != 0.0;
}

// Why the successful trials leave the hyperbola nothing to fit: a line through the points
// (y - y(1), (y - y(1)) / P) needs two of them, that is three trials on the side of trial 1.
Buckling_No_Fit No_Fit_Reason(const Buckling_Fit_Lines& fit) {
    if (fit.head_deflection_0 == 0.0)
        return Has_Head_Load() ? Buckling_No_Fit::Head_Not_Deflected : Buckling_No_Fit::No_Head_Load;
    if (fit.points >= kFewestFitPoints) return Buckling_No_Fit::None;
    return fit.sign_change_trial > 0 ? Buckling_No_Fit::Sign_Change : Buckling_No_Fit::Too_Few_Trials;
}

}  // namespace

void Pile_Buckling_Analysis() {
    if (!Run_Options.ib_ComputePileBuckling) return;
    Buckling_Results_Block& r = Buckling_Results;
    r.Buckling_Capacity = 0.0;
    r.Buckling_Fit_A = 0.0;
    r.Buckling_Fit_B = 0.0;
    const double p_given = Buckling_Control.Buckling_Max_Compression;
    const double p_max = Max_Compression_Load();
    const int levels = Buckling_Trial_Count();
    r.Buckling_Trial_Count = levels;
    for (int K = 1; K <= kMaxBucklingTrials; ++K) {
        r.Buckling_Trial_Load[K] = K <= levels ? Buckling_Trial_Thrust(K, p_max, levels) : 0.0;
        r.Buckling_Trial_Ending[K] = Buckling_Trial_End::Not_Run;
        r.Buckling_Trial_Success[K] = 0;
        r.Buckling_Trial_Weak_Section[K] = 0;
    }

    const int kept_cases = Load_Case_Table.Number_Of_Load_Cases;
    Load_Case_Table.Number_Of_Load_Cases = kSolvedCasesDuringAnalysis;
    Run_Options.ib_PrintPYCurves = false;
    Run_Options.ib_PrintSummaryOnly = false;
    int c = 0;
    for (int K = 1; K <= levels; ++K) {
        bool run_error = false;
        const Buckling_Trial_End end = Run_Trial(K, r.Buckling_Trial_Load[K], c, run_error);
        if (run_error) return;
        r.Buckling_Trial_Ending[K] = end;
        if (Ends_Series(end)) break;
    }

    Write_Buckling_Heading(p_max);
    Write_Buckling_Trials();
    if (c < 1) {
        Write_Buckling_Failure();
        return;
    }
    const Pile_Section_Record& s1 = Pile_Section_Table.Section[1];
    if (s1.i_Section_Type < kFirstElasticSectionType) Write_Buckling_Moment_Ratio(Largest_Moment_Percentage());

    Buckling_Fit_Lines fit{};
    fit.successes = c;
    fit.head_deflection_0 = r.Buckling_Trial_Deflection[1];
    // The hyperbola holds only while the head deflects to the side of the unloaded trial.
    int sign_change = 0;
    for (int j = 2; j <= c; ++j) {
        if (r.Buckling_Trial_Deflection[j] * fit.head_deflection_0 <= 0.0) {
            sign_change = j;
            break;
        }
    }
    fit.points = sign_change > 0 ? sign_change - 1 : c;
    fit.sign_change_trial = Trial_Of_Success(sign_change);
    fit.no_fit = No_Fit_Reason(fit);
    if (fit.no_fit == Buckling_No_Fit::None) {
        fit.r_squared = Fit_Hyperbola(fit.points);
        fit.estimated_capacity = r.Buckling_Capacity;
        fit.no_fit = Fit_Verdict(fit.r_squared);
    }
    if (fit.no_fit != Buckling_No_Fit::None) {
        r.Buckling_Capacity = 0.0;  // none was estimated
    } else {
        const double peak = r.Buckling_Trial_Thrust[fit.points];
        r.Buckling_Capacity = p_max > peak ? peak : std::fmin(p_max, r.Buckling_Capacity);
        fit.limited_by_capacity = r.Buckling_Capacity == p_max;
        fit.max_is_structural = p_max < p_given;
        fit.limited_by_peak = r.Buckling_Capacity == peak;
    }
    Write_Buckling_Fit(fit);

    Run_Options.ib_PrintSummaryOnly = false;
    Load_Case_Table.Number_Of_Load_Cases = kept_cases;
}
