// Moment-curvature analysis of a sliced pile section.
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/buckling_thrusts.h"
#include "section/curve_output.h"
#include "section/initialize_section.h"
#include "section/material_laws.h"
#include "section/mc_report.h"
#include "section/neutral_axis.h"
#include "section/section_forces.h"
#include "section/section_units.h"
#include "section/thrust_lists.h"

namespace {

// First curvature increment of a concrete section 24 inches deep; deeper sections start smaller.
constexpr double kFirstIncrementUS = 1.25e-6;                // rad/in
constexpr double kFirstIncrementSI = 4.9212598425196856e-5;  // rad/m, the same step
constexpr double kReferenceDepthInches = 24.0;
// Steel pipe: 80 steps to 1.7 times the yield strain at the outer fibre; the march ends at 5 times.
constexpr double kPipeFirstStrainFactor = 1.7;
constexpr double kPipeSteps = 80.0;
constexpr double kPipeLastStrainFactor = 5.0;

constexpr double kCrushingStrain = 0.0038;        // concrete march ends here
constexpr double kNominalStrain = 0.003;          // strain of the nominal moment capacity
constexpr double kTensionControlStrain = -0.005;  // bar strain of a tension-controlled section
constexpr double kTensionZoneFraction = 0.1;      // prestressed: tensile zone below 10 % of the depth

constexpr int kWarningTooManySteps = -305;
constexpr int kWarningMnBelowNominalStrain = -355;
constexpr int kWarningCapacityLimit = -357;

// The curvature increment widens at these steps (each row holds from its step on).
struct Increment_Band {
    int first_step;
    double multiple;  // of the first increment
};
constexpr Increment_Band kIncrementBands[] = {{120, 48.0}, {80, 8.0}, {40, 2.0}, {2, 1.0}};

// Thrust outside the axial capacities of a full analysis: one row per error.
struct Capacity_Error {
    int number;
    const char* problem_head;
    const char* problem_tail;
    const char* thrust_label;
    const char* capacity_label;
};
const Capacity_Error kLRFDCompression = {
    26, "Problem:  The axial thrust loading for LRFD load case no. ",
    " exceeds the nominal axial compression capacity.",
    "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = "};
const Capacity_Error kLRFDTension = {
    27, "Problem:  The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
    "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "};
const Capacity_Error kCompression = {
    24, "Problem:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in compression.",
    "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "};
const Capacity_Error kTension = {
    25, "Problem:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in tension.",
    "          Axial thrust load              = ", "          Nominal axial tensile capacity = "};

Section_Slice_Arrays_Block& W() { return Section_Slice_Arrays; }
Moment_Curvature_Work_Block& Work() { return Moment_Curvature_Work; }

bool Steel_Pipe() { return W().Section_Shape_Code == Shape_Steel_Pipe; }
bool Prestressed() { return W().Steel_Model_Code >= kFirstPrestressedSteelModel; }
bool SI_Section() { return W().Unit_System == kUnitsSI; }
double Kip() { return SI_Section() ? 1.0 : kPoundsPerKip; }

void Value_Line(const char* label, double value) {
    Out_Text(Report_File, label);
    Out_F(Report_File, value, 15, 3);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, Section_Unit_Labels.Force);
}

void Report_Capacity_Error(const Capacity_Error& e, int t, double thrust, double capacity) {
    Out_Line(Report_File, "");
    Out_Line(Report_File, "");
    Out_Line(Report_File, "**** Runtime Error No. " + Fmt_I0(e.number) + " ****");
    Out_Line(Report_File, "");
    Out_Line(Report_File, e.problem_head + Fmt_I0(t) + e.problem_tail);
    Value_Line(e.thrust_label, thrust);
    Value_Line(e.capacity_label, capacity);
    Out_Line(Report_File, "");
    Out_Line(Report_File, "Solution: Change the properties of the section to increase the axial structural capacity.");
    Out_Line(Report_File, "");
    char id[9];
    Make_Error_Id(id, false, e.number);
    Set_Error_Code(id, 200 + e.number);
}

// Thrusts of the argument block against the section's axial capacities. Runs limited to bending
// properties drop the thrusts the section cannot carry; full analyses end with an error block.
bool Check_Thrusts(int s) {
    Moment_Curvature_Work_Block& m = Work();
    const double pc = W().Nominal_Compression_Capacity;
    const double pt = W().Nominal_Tension_Capacity;
    if (Section_EI_Only_Run()) {
        const int dropped = Filter_Section_Thrusts(s, pt, pc);
        m.MC_Thrust_Count = Moment_EI_Tables.Section_Thrust_Count[s];
        for (int t = 1; t <= kMaxThrusts; ++t) m.MC_Thrust[t] = Moment_EI_Tables.Section_Thrust[s][t];
        Write_Thrust_Count_Lines(Thrust_Source::EI_Only, m.MC_Thrust_Count, dropped > 0);
        if (s == 1) Plot_Thrust_Count(Thrust_Count_Kind::EI_Only, m.MC_Thrust_Count);
        return true;
    }
    const bool lrfd = Run_Options.ib_UseLRFD;
    for (int t = 1; t <= m.MC_Thrust_Count; ++t) {
        const double thrust = m.MC_Thrust[t];
        if (thrust > pc) {
            Report_Capacity_Error(lrfd ? kLRFDCompression : kCompression, t, thrust, pc);
            return false;
        }
        if (thrust < pt) {
            Report_Capacity_Error(lrfd ? kLRFDTension : kTension, t, thrust, pt);
            return false;
        }
    }
    Write_Thrust_Count_Lines(lrfd ? Thrust_Source::LRFD : Thrust_Source::Load_Cases, m.MC_Thrust_Count, false);
    if (s == 1) Plot_Thrust_Count(lrfd ? Thrust_Count_Kind::LRFD : Thrust_Count_Kind::Conventional, m.MC_Thrust_Count);
    return true;
}

// A section that cannot carry its thrust even at the first, smallest curvature has no curve at all.
void Refuse_Thrust_At_First_Step(int s, int t) {
    Write_Block(
        To_Report,
        {"**** Runtime Error No. 16 ****", "",
         "Problem:  The axial force of pile section " + Fmt_I0(s) + " stays below the axial thrust no. " + Fmt_I0(t),
         "          at every depth of the neutral axis, already at the first curvature step.",
         "Solution: Change the properties of the section to increase the axial structural capacity."});
    Set_Error_Code("RUN00016", 216);
}

void Refuse_First_Increment(int s, int t) {
    Input_Error(92, {"Problem:  The steel pipe of pile section " + Fmt_I0(s) +
                         " gives no positive first curvature step for axial thrust no. " + Fmt_I0(t) + ".",
                     "Solution: Check the yield stress, elastic modulus and wall thickness of the pipe."});
}

// The thrust state of the section before its march: a tension beyond the cracking load leaves the
// concrete cracked from the start, and the bars or strands strained uniformly by it.
void Set_Axial_Tension_State(double thrust) {
    Section_Slice_Arrays_Block& w = W();
    w.Steel_Yielded = false;
    const bool cracked = !Steel_Pipe() && thrust < 0.0 && thrust < w.Cracking_Tension_Load;
    w.Concrete_Cracked = cracked;
    w.Cracked_By_Axial_Tension = cracked;
    const double axial_stiffness = w.Total_Steel_Area * w.Steel_Modulus;
    if (cracked && axial_stiffness > 0.0) w.Strand_Prestrain = thrust / axial_stiffness;
}

// std::fmax as the C library computes it, without the call: the larger value, the second one on a
// tie (+0 and -0), and the number when the other is not a number.
double Larger(double a, double b) { return a > b || std::isnan(b) ? a : b; }

// The signed value of largest magnitude of stress_of(j) for j = first..last (0 when the range is
// empty); a later value replaces the current one only when strictly larger in magnitude.
template <typename Stress_Of>
double Largest_Magnitude(int first, int last, Stress_Of stress_of) {
    if (first > last) return 0.0;
    double v = stress_of(first), size = std::fabs(v);
    for (int j = first + 1; j <= last; ++j) {
        const double s = stress_of(j);
        if (std::fabs(s) > size) {
            v = s;
            size = std::fabs(s);
        }
    }
    return v;
}

// Largest concrete stress and the signed steel, casing and core stresses of largest magnitude of
// the last force evaluation.
void Record_Stress_Extremes(int k, int t) {
    const Section_Slice_Arrays_Block& w = W();
    Moment_Curvature_Work_Block& m = Work();
    const int n = w.Slice_Count;
    auto each_slice = [](const double* stress) { return [stress](int i) { return stress[i]; }; };
    const int shape = w.Section_Shape_Code;
    if (shape != Shape_Steel_Pipe) {
        double c = w.Concrete_Slice_Stress[1];
        for (int i = 2; i <= n; ++i) c = Larger(c, w.Concrete_Slice_Stress[i]);
        m.Sigma_Concrete[k][t] = c;
        // Only the slices that hold bars or strands: the law also gives a stress where there is no
        // steel, and at the section's edge it would exceed that of any bar.
        const int bar_slices = std::min(w.Steel_Slice_Count, n);
        m.Sigma_Steel[k][t] =
            Largest_Magnitude(1, bar_slices, [&w](int j) { return w.Steel_Slice_Stress[w.Steel_Slice_Index[j]]; });
    }
    if (shape == Shape_Cased_Circle || shape == Shape_Casing_With_Core || shape == Shape_Steel_Pipe)
        m.Sigma_Casing[k][t] = Largest_Magnitude(1, n, each_slice(w.Casing_Slice_Stress));
    if (shape == Shape_Casing_With_Core) {
        // Only the slices of the core range hold core stresses of this section.
        const int first = w.Core_First_Slice < 1 ? 1 : w.Core_First_Slice;
        const int last = w.Core_Last_Slice > n ? n : w.Core_Last_Slice;
        m.Sigma_Core[k][t] = Largest_Magnitude(first, last, each_slice(w.Core_Slice_Stress));
    }
}

// Round sections with mild bars: the smallest bar strain of the step, for the tension-control mark.
bool Smallest_Bar_Strain(int k, int t) {
    const Section_Slice_Arrays_Block& w = W();
    Moment_Curvature_Work_Block& m = Work();
    if (w.Section_Shape_Code != Shape_Circle || w.Steel_Model_Code != Steel_Mild_Bars || w.Bar_Count < 1) return false;
    const double phi = m.Phi[k][t];
    const double na = m.NA[k][t];
    const int bars = w.Bar_Count > kMaxBars ? kMaxBars : w.Bar_Count;
    double smallest = 0.0;
    for (int j = 1; j <= bars; ++j) {
        const double depth = w.Slice_Boundary[0] - w.Bar_Y_Transformed[j];
        const double strain = (na - depth) * phi;
        if (j == 1 || strain < smallest) smallest = strain;
    }
    m.Eps_Bar[k][t] = smallest;
    return true;
}

// Run-message letters and the stop tests of step k; true when the march ends here.
bool Mark_And_Test_Step(int k, int t, bool has_bar_strain) {
    const Section_Slice_Arrays_Block& w = W();
    Moment_Curvature_Work_Block& m = Work();
    char* letters = m.Letters[k][t];
    std::memcpy(letters, "   ", 4);
    if (w.Concrete_Cracked) letters[0] = 'C';
    if (w.Steel_Yielded) letters[1] = 'Y';
    const double eps_c = m.Eps_Comp[k][t];
    if (has_bar_strain && w.Section_Shape_Code < Shape_Steel_Pipe && m.Eps_Bar[k][t] < kTensionControlStrain &&
        eps_c >= kNominalStrain)
        letters[2] = 'T';

    bool stop = false;
    if (!Steel_Pipe()) {
        if (eps_c >= kCrushingStrain) stop = true;
        if (Prestressed() && m.NA[k][t] < kTensionZoneFraction * w.Working_Depth) {
            stop = true;
            letters[1] = 'Z';
        }
    } else {
        const double fy = w.Casing_Yield_Stress, es = w.Casing_Modulus;
        const double limit = kPipeLastStrainFactor * fy / es - m.MC_Thrust[t] / (w.Pipe_Area * es);
        if (std::fmax(std::fabs(eps_c), std::fabs(m.Eps_Tens[k][t])) >= limit) stop = true;
    }
    if (m.M[k][t] <= 0.0) stop = true;
    return stop;
}

// How the steps of one curve ended.
enum class Curve_End {
    Done,                // the march reached one of its stop tests
    Capacity_Limit,      // the section stopped carrying the thrust after the first step
    No_First_Increment,  // a steel pipe whose first curvature step is not positive
    No_First_Step,       // the section cannot carry the thrust even at the first step
    Failed               // the neutral-axis search failed: its error is recorded
};

// The curvature steps of work column t for its thrust, from the set-up section: the step tables,
// NPTS(t) and the run-message letters. Writes nothing, registers nothing.
Curve_End Step_Curve(int t) {
    Moment_Curvature_Work_Block& m = Work();
    m.NPTS[t] = 0;
    const double delta = First_Curvature_Increment(m.MC_Thrust[t]);
    if (!(delta > 0.0) || !std::isfinite(delta)) return Curve_End::No_First_Increment;

    for (int k = 1; k <= kMaxCurvePoints; ++k) {
        m.Step_Index = k;
        m.Phi[k][t] = k == 1 ? delta : m.Phi[k - 1][t] + Curvature_Increment(k, delta);
        const Neutral_Axis_Outcome found = Find_Neutral_Axis(t);
        if (found == Neutral_Axis_Outcome::Failed) return Curve_End::Failed;
        // The section has reached its capacity under this thrust: the curve ends at the last step
        // it could carry.
        if (found == Neutral_Axis_Outcome::No_Equilibrium)
            return k == 1 ? Curve_End::No_First_Step : Curve_End::Capacity_Limit;
        m.NPTS[t] = k;
        Record_Stress_Extremes(k, t);
        const bool has_bar_strain = Smallest_Bar_Strain(k, t);
        Compute_Section_Moment(t);
        if (Mark_And_Test_Step(k, t, has_bar_strain)) break;
    }
    return Curve_End::Done;
}

// The state of the section before the march of work column t: its thrust's tension, the first
// estimate of the neutral axis.
void Start_Curve(int t) {
    Moment_Curvature_Work_Block& m = Work();
    m.Thrust_Index = t;
    Set_Axial_Tension_State(m.MC_Thrust[t]);
    m.NA_Estimate = W().Working_Depth / 2.0;
    m.NA[1][t] = 0.0;
}

enum class March_End { Done, Failed };

// The curvature march of thrust t, with its report and warnings.
March_End March_Thrust(int s, int t) {
    Moment_Curvature_Work_Block& m = Work();
    const double thrust = m.MC_Thrust[t];
    Start_Curve(t);
    Write_Moment_Curvature_Preamble(t);
    const Curve_End end = Step_Curve(t);
    switch (end) {
        case Curve_End::No_First_Increment:
            Refuse_First_Increment(s, t);
            return March_End::Failed;
        case Curve_End::No_First_Step:
            Refuse_Thrust_At_First_Step(s, t);
            return March_End::Failed;
        case Curve_End::Failed:
            return March_End::Failed;
        case Curve_End::Capacity_Limit:
        case Curve_End::Done:
            break;
    }
    Nominal_Moment_Capacity(t);
    if (end == Curve_End::Capacity_Limit) Add_Warning(kWarningCapacityLimit);

    const int last = m.NPTS[t];
    if (!Run_Options.ib_PrintSummaryOnly) {
        Write_Step_Rows(t);
        if (!Steel_Pipe() && last == kMaxCurvePoints && thrust >= 0.0) {
            Write_Too_Many_Values_Warning(t);
            Add_Warning(kWarningTooManySteps);
        }
    }
    return March_End::Done;
}

void Store_Section_Rows(int s) {
    const Moment_Curvature_Work_Block& m = Work();
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    for (int t = 1; t <= m.MC_Thrust_Count; ++t) {
        tables.NPTS[s][t] = m.NPTS[t];
        for (int k = 1; k <= m.NPTS[t]; ++k) {
            tables.CURV[s][t][k] = m.Phi[k][t];
            tables.EI[s][t][k] = m.EI[k][t];
            tables.MOMENT[s][t][k] = m.M[k][t];
        }
        tables.MN[s][t] = m.Mn[t] * Kip();
        tables.Section_Thrust[s][t] = m.MC_Thrust[t];
    }
}

}  // namespace

double First_Curvature_Increment(double thrust) {
    const Section_Slice_Arrays_Block& w = W();
    if (Steel_Pipe()) {
        const double fy = w.Casing_Yield_Stress, es = w.Casing_Modulus;
        const double radius = w.Working_Depth / 2.0;
        return (kPipeFirstStrainFactor * fy / es - thrust / (w.Pipe_Area * es)) / radius / kPipeSteps;
    }
    const double inches = SI_Section() ? w.Section_Depth_D1 / kMetresPerInch : w.Section_Depth_D1;
    // Rounded half away from zero, at least 1 (a depth that is no number counts as 1).
    const double divisor = std::fmax(1.0, std::round(inches / kReferenceDepthInches));
    return (SI_Section() ? kFirstIncrementSI : kFirstIncrementUS) / divisor;
}

double Curvature_Increment(int k, double delta) {
    for (const Increment_Band& band : kIncrementBands)
        if (k >= band.first_step) return band.multiple * delta;
    return delta;
}

namespace {

// Mn(t) and its strain; true when a concrete section's capacity falls back to a step below the
// nominal strain.
bool Find_Nominal_Moment(int t) {
    Moment_Curvature_Work_Block& m = Work();
    const int n = m.NPTS[t];
    if (n < 1) {
        m.Mn[t] = 0.0;
        m.Eps_Mn[t] = 0.0;
        return false;
    }
    if (Steel_Pipe()) {
        m.Mn[t] = m.M[n][t];
        m.Eps_Mn[t] = m.Eps_Comp[n][t];
        return false;
    }
    int i = n - 1;
    for (int j = 1; j <= n - 1; ++j) {
        if (m.Eps_Comp[j + 1][t] >= kNominalStrain) {
            i = j;
            break;
        }
    }
    if (i < 1) i = 1;
    if (n >= 2 && m.Eps_Comp[i + 1][t] >= kNominalStrain && m.M[i + 1][t] > 0.0) {
        m.Mn[t] = m.M[i][t] + (m.M[i + 1][t] - m.M[i][t]) * (kNominalStrain - m.Eps_Comp[i][t]) /
                                  (m.Eps_Comp[i + 1][t] - m.Eps_Comp[i][t]);
        m.Eps_Mn[t] = kNominalStrain;
        return false;
    }
    // A curve of one point has no second point to compare: its own moment and strain.
    m.Mn[t] = m.M[i][t];
    m.Eps_Mn[t] = m.Eps_Comp[i][t];
    return true;
}

// The section's curves at the buckling trials' thrusts, into Buckling_EI_Tables: marched like the
// section's own, from the set-up section, in work column 1 (the section's report has been written
// from it), without report, plot records or warnings. A thrust outside the section's axial
// capacities, or under which it cannot bend or bends with no positive moment, gets no curve
// (NPTS 0). A failed neutral-axis search ends the section as it would for a load case's thrust
// (its error is recorded).
void Store_Buckling_Trial_Curves(int s, double set_up_prestrain) {
    if (!Buckling_Trials_Asked()) return;
    Buckling_EI_Tables_Block& b = Buckling_EI_Tables;
    Moment_Curvature_Work_Block& m = Work();
    constexpr int t = 1;
    const int count = Buckling_Trial_Count();
    const double p_max = Buckling_Max_Load();
    b.Trial_Count = count;
    b.Has_Curves[s] = true;
    for (int K = 1; K <= count; ++K) {
        const double thrust = Buckling_Trial_Thrust(K, p_max, count) / Kip();  // the section's units
        b.Trial_Thrust[K] = thrust;
        b.NPTS[s][K] = 0;
        b.MN[s][K] = 0.0;
        // Beyond the section's axial capacities (or no number) there is nothing to bend: the search
        // for a neutral axis would end the run, as for a load case's thrust.
        if (!(thrust >= W().Nominal_Tension_Capacity && thrust <= W().Nominal_Compression_Capacity)) continue;
        W().Strand_Prestrain = set_up_prestrain;
        m.MC_Thrust[t] = thrust;
        Start_Curve(t);
        const Curve_End end = Step_Curve(t);
        if (end == Curve_End::Failed) return;
        if (end == Curve_End::No_First_Increment || end == Curve_End::No_First_Step) continue;
        Find_Nominal_Moment(t);
        const int n = m.NPTS[t];
        if (n < 1 || !(m.M[1][t] > 0.0) || !(m.Mn[t] > 0.0)) continue;
        b.NPTS[s][K] = n;
        for (int k = 1; k <= n; ++k) {
            b.CURV[s][K][k] = m.Phi[k][t];
            b.EI[s][K][k] = m.EI[k][t];
            b.MOMENT[s][K][k] = m.M[k][t];
        }
        b.MN[s][K] = m.Mn[t] * Kip();
    }
}

}  // namespace

void Nominal_Moment_Capacity(int t) {
    if (Find_Nominal_Moment(t) && Work().MC_Thrust[t] > 0.0) Add_Warning(kWarningMnBelowNominalStrain);
}

void Section_Moment_Curvature(int s) {
    Moment_Curvature_Work_Block& m = Work();
    Section_Slice_Arrays_Block& w = W();
    Pile_Section_Record& r = Pile_Section_Table.Section[s];
    const double angle = m.Loading_Angle[1] * w.Pi / 180.0;

    m.Thrust_Index = 1;
    Initialize_EI_Vars(angle, w.Concrete_Model_Code);
    if (Error_Word > 0) return;
    if (Prestressed()) {
        r.Axial_Compression_Capacity = w.Nominal_Compression_Capacity * Kip();
        r.Axial_Tension_Capacity = w.Nominal_Tension_Capacity * Kip();
    }
    Write_Concrete_Properties();

    if (!Check_Thrusts(s)) return;
    Write_Thrust_Table();
    Write_Run_Message_Definitions();
    for (int k = 1; k <= kMaxCurvePoints; ++k)
        for (int t = 1; t <= kMaxThrusts; ++t) m.Sigma_Steel[k][t] = 0.0;

    // Every thrust starts from the section as set up. Of the set-up, a march changes only the strand
    // prestrain (a tension that cracks the section strains the strands): it is put back.
    const double set_up_prestrain = w.Strand_Prestrain;
    const int n = m.MC_Thrust_Count;
    for (int t = 1; t <= n; ++t) {
        w.Strand_Prestrain = set_up_prestrain;
        if (March_Thrust(s, t) == March_End::Failed) return;
    }

    Store_Section_Rows(s);
    Plot_Section_Curves(s, Curve_Kind::Moment_Curvature);
    Write_Capacity_Summary(s);
    Store_Buckling_Trial_Curves(s, set_up_prestrain);
}
