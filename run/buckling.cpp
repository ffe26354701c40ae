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

namespace {

constexpr int kFirstElasticSectionType = Type_Elastic;  // types below carry capacities
constexpr int kCapacityWarning = 356;
constexpr int kSolvedCasesDuringAnalysis = 20;
constexpr int kFewestFitPoints = 3;

// The largest compression load, lowered to the structural capacity of a section that has one.
double Max_Compression_Load() {
    double p_max = Buckling_Control.Buckling_Max_Compression;
    const Pile_Section_Record& s1 = Pile_Section_Table.Section[1];
    if (s1.i_Section_Type < kFirstElasticSectionType && s1.Axial_Compression_Capacity < p_max) {
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Block(To_Report, {"WARNING:  The maximum compression loading specified for the pile buckling ",
                                "          analysis exceeds the structural capacity of the pile. The maximum ",
                                "          compression loading has been reduced to the axial compression ",
                                "          capacity of the pile.", ""});
        p_max = s1.Axial_Compression_Capacity;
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

// Trial K at thrust P; false when the series ends (`run_error` tells whether the run ends).
bool Run_Trial(int K, double thrust, int& successes, bool& run_error) {
    const Buckling_Control_Block& B = Buckling_Control;
    Pile_Solution_State_Block& st = Pile_Solution_State;
    const int fixity = Buckling_Head_Fixity();
    Step_Data step{};
    step.pile_length = Pile_Section_Table.Total_Pile_Length;
    step.soil_movement_profile = Movement_Profile_Of_Last_Case();
    step.lrfd_combination = Last_Solved_Combination();
    step.head_type = fixity + 1;
    step.head_load_1 = B.Buckling_Head_Shear;
    step.head_load_2 = Buckling_Second_Head_Load(fixity);
    step.axial_thrust = thrust;
    step.line = "Computing lateral response of pile buckling trial " + Fmt_I0(K);
    Load_Case_Table.Load_1[K] = B.Buckling_Head_Shear;
    Load_Case_Table.Load_2[K] = step.head_load_2;
    int passes = 0;
    const Step_End end = Solve_Step(step, kSeriesTrialOptions, passes);
    run_error = end == Step_End::Run_Error;
    // Non-convergence and excess deflection end the series quietly.
    if (end != Step_End::Converged) return false;

    const double y_head = Pile_Node_Arrays.Node_Y[1];
    if (!(std::fabs(y_head) <= Run_Options.Max_Deflection_Limit &&
          std::fabs(st.dYmax) < Run_Options.Convergence_Tolerance))
        return true;  // converged without success: skipped, the series goes on
    Buckling_Results_Block& r = Buckling_Results;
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
    return true;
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
    int levels = Buckling_Control.Buckling_Load_Count;
    if (levels > kMaxBucklingTrials) levels = kMaxBucklingTrials;

    const int kept_cases = Load_Case_Table.Number_Of_Load_Cases;
    Load_Case_Table.Number_Of_Load_Cases = kSolvedCasesDuringAnalysis;
    Run_Options.ib_PrintPYCurves = false;
    Run_Options.ib_PrintSummaryOnly = false;
    int c = 0;
    for (int K = 1; K <= levels; ++K) {
        // A single level is the unloaded trial alone.
        const double thrust = levels > 1 ? (K - 1) * p_max / (levels - 1) : 0.0;
        bool run_error = false;
        if (!Run_Trial(K, thrust, c, run_error)) {
            if (run_error) return;
            break;
        }
    }

    Write_Buckling_Heading(p_max);
    if (c < 1) {
        Write_Buckling_Failure();
        return;
    }
    Write_Buckling_Trials(c);
    const Pile_Section_Record& s1 = Pile_Section_Table.Section[1];
    if (s1.i_Section_Type < kFirstElasticSectionType) {
        double m_big = 0.0;
        for (int j = 1; j <= c; ++j)
            if (std::fabs(r.Buckling_Trial_Max_Moment[j]) > std::fabs(m_big)) m_big = r.Buckling_Trial_Max_Moment[j];
        Write_Buckling_Moment_Ratio(std::fabs(100.0 * m_big / Moment_EI_Tables.MN[1][1]));
    }

    Buckling_Fit_Lines fit{};
    fit.successes = c;
    fit.head_deflection_0 = r.Buckling_Trial_Deflection[1];
    // The hyperbola holds only while the head deflects to the side of the unloaded trial.
    for (int j = 2; j <= c; ++j) {
        if (r.Buckling_Trial_Deflection[j] * fit.head_deflection_0 <= 0.0) {
            fit.sign_change_trial = j;
            break;
        }
    }
    fit.points = fit.sign_change_trial > 0 ? fit.sign_change_trial - 1 : c;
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
