// Equilibrium verification of a converged solution.
//
// Each evaluation takes two neighbouring nodes a = i - 2 and b = i - 1 and balances the shear and
// moment at a against the shear, moment and net lateral load reaching b. For a solution that
// satisfies the finite-difference equation at node a the moment balance is exact up to round-off,
// so the largest moment imbalance measures how well the pass converged. The final evaluation also
// sums the difference equations over the whole pile, which catches what no pair of neighbouring
// nodes shows: a head or tip row out of step with the node rows, or a pile with nothing to hold it.
#include "report/equilibrium.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/result_blocks.h"
#include "model/solution_blocks.h"

namespace {

constexpr double kThresholdUS = 1.0;        // in-lb
constexpr double kThresholdSI = 1.1298e-4;  // kN-m: 1 in-lb cut to five digits

// The balance of the whole pile is weighed against the sum of the magnitudes of its terms. A sound
// solution satisfies every node's difference equation to round-off, and the balance is the sum of
// those equations, so it is left with round-off of the largest terms (at most 2e-9 of the scale
// over the examples and the tests' flexible piles, up to 500 increments); a solution that is not
// one (a pile without lateral support, a head or tip row out of step with the node rows) misses by a
// fair part of the loads themselves (3e-3 and more in the same runs). One part in a million lies
// more than two decades clear of either.
constexpr double kWholePileTolerance = 1.0e-6;

// The balance also allows what the convergence test leaves open. A converged pass has deflections
// known to within the convergence tolerance, and a deflection change of that size moves a node's
// soil reaction by Es times it: the iteration cannot tell apart reactions that differ by
// Es x tolerance at every node. Near the rotation point of a short, practically rigid pile the
// secant modulus of small deflections is large, and so is this part. A pile without support has no
// moduli to allow anything.

// Nor can the balance be finer than the round-off the elimination leaves in each node's equation:
// DBL_EPSILON of that row's largest terms, which on a practically rigid pile are the bending terms
// EI (y(m-2) - 4 y(m-1) + 6 y(m) - 4 y(m+1) + y(m+2)) / h^4, each of size EI |y| / h^4, cancelling
// to leave a small soil reaction, and the thrust terms P |y| / h^2. They grow as 1 / h^4, so a 3 m
// shaft of 1 m on 500 increments leaves a few parts in 1e5 of its load terms unbalanced, which no
// tolerance that converges takes away. A sum whose terms each carry a relative error of DBL_EPSILON
// misses by at most DBL_EPSILON times the sum of their magnitudes, hence a factor of one; sound
// runs leave at most a tenth of it, and the unsound ones miss by a fair part of the loads.
constexpr double kRoundOffFactor = 1.0;
// The round-off allowance is granted up to this part of the scale. The sound rigid piles leave at
// most 3e-5 of it; a pile without lateral support returns deflections made of round-off (1.5e11 in
// under a thrust), whose bending terms dwarf its loads, and misses by the whole of them, so an
// allowance without a ceiling would hide the very solution that is none.
constexpr double kRoundOffCeiling = 1.0e-4;

// Warning of a solution whose forces and moments do not balance, segment by segment or as a whole.
constexpr int kImbalanceWarning = -550;

double Net_Load(int j) {
    const Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    return n.Node_W[j] - n.Node_Es[j] * n.Node_Y[j];
}

// The deflection of node j as the pass left it, the imaginary nodes above the head and the
// straight continuation below the tip included.
double Deflection_At(int j) {
    const Pile_Solution_State_Block& s = Pile_Solution_State;
    const double* y = Pile_Node_Arrays.Node_Y;
    const int N = s.Node_Count;
    if (j == 0) return s.Y_Imaginary_0;
    if (j < 0) return s.Y_Imaginary_Minus1;
    if (j > N + 1) return 2.0 * y[N + 1] - y[N];
    return y[j];
}

double Stiffness_At(int j) {
    const int N = Pile_Solution_State.Node_Count;
    return Pile_Node_Arrays.Node_EI[j < 1 ? 1 : (j > N ? N : j)];
}

// The magnitudes of the bending and thrust terms of node m's difference equation, as a lateral
// load (force per length): EI(m-1) y''(m-1) - 2 EI(m) y''(m) + EI(m+1) y''(m+1) over h^2, and P y''(m).
double Row_Term_Magnitude(int m) {
    const Pile_Solution_State_Block& s = Pile_Solution_State;
    const double h = s.Node_Spacing;
    auto curvature = [](int j) {
        return std::fabs(Deflection_At(j - 1)) + 2.0 * std::fabs(Deflection_At(j)) + std::fabs(Deflection_At(j + 1));
    };
    const double bending = std::fabs(Stiffness_At(m - 1)) * curvature(m - 1) +
                           2.0 * std::fabs(Stiffness_At(m)) * curvature(m) +
                           std::fabs(Stiffness_At(m + 1)) * curvature(m + 1);
    return (bending / (h * h) + std::fabs(s.Axial_Thrust) * curvature(m)) / (h * h);
}

void Keep_Largest(double value, int node, double& largest, int& largest_node) {
    if (std::fabs(value) > std::fabs(largest)) {
        largest = value;
        largest_node = node;
    }
}

std::string Moment_Unit() {
    return std::string(Trimmed(Unit_Labels.Label_Length)) + "-" + std::string(Trimmed(Unit_Labels.Label_Force));
}

std::string Force_Unit() { return std::string(Trimmed(Unit_Labels.Label_Force)); }

void Lines(Text_Output& f, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Out_Line(f, line);
}

void Message_Block(std::string_view title) {
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    Lines(Message_File, {"", "", title, "", "Force and moment imbalances may be too large for a good solution.", "",
                         "The cause of the imbalance may be due to extreme changes in magnitude",
                         "of nonlinear bending stiffness within three nodal points of the top of the pile",
                         "which may affect the finite difference computation of shear force.", "",
                         "Please examine curves and printed output for deflection, moment, shear force,",
                         "and number of iterations to determine if computed values are reasonable.",
                         "If the shear force shows large changes, increase the number of nodal points",
                         "(pile increments) and repeat the analysis.", ""});
    Out_Text(Message_File, "Maximum internal moment imbalance for pile solution         = ");
    Out_ES(Message_File, st.Max_Moment_Imbalance, 12, 5);
    Out_Line(Message_File, " " + Moment_Unit() + " at node " + Fmt_I0(st.Max_Moment_Imbalance_Node));
    Out_Text(Message_File, "Maximum internal lateral force imbalance for pile  solution = ");
    Out_ES(Message_File, st.Max_Force_Imbalance, 12, 5);
    Out_Line(Message_File, " " + Force_Unit() + " at node " + Fmt_I0(st.Max_Force_Imbalance_Node));
}

void Report_Values(bool blank_after_each) {
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    Out_Text(Report_File, "Maximum internal moment imbalance for pile        = ");
    Write_Real_Adaptive(st.Max_Moment_Imbalance, 12);
    Out_Line(Report_File, " " + Moment_Unit());
    if (blank_after_each) Write_Blank_Line();
    Out_Text(Report_File, "Maximum internal lateral force imbalance for pile = ");
    Write_Real_Adaptive(st.Max_Force_Imbalance, 12);
    Out_Line(Report_File, " " + Force_Unit());
    if (blank_after_each) Write_Blank_Line();
}

void Write_Warnings() {
    if (!SI_Run()) {
        Lines(Report_File, {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                            "Problem: The force and moment imbalances may be too large for a good solution.", "",
                            "The cause of the imbalance may be due to extreme changes in magnitude",
                            "of nonlinear bending stiffness within three nodal points of the top of the pile",
                            "which may affect the finite difference computation of shear force.", "",
                            "Solution: Please examine curves and printed output for deflection, moment, ",
                            "shear force, and number of iterations to determine if computed values are ",
                            "reasonable. If the shear force shows large changes, increase the number of ",
                            "pile increments and repeat the analysis.", ""});
        Report_Values(false);
        Message_Block("**** Warning - POSSIBLE Solution ERROR 550 ****");
        return;
    }
    Message_Block("**** Warning - Possible Solution Error 550 ****");
    Lines(Report_File, {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
                        "Force and moment imbalances may be too large for a good solution.", "",
                        "The cause of the imbalance may be due to extreme changes in magnitude",
                        "of nonlinear bending stiffness within the top three nodal points of the pile",
                        "which may affect the finite difference computation of shear force.", "",
                        "Please examine curves and printed output for deflection, moment, shear force,",
                        "and number of iterations to determine if computed values are reasonable.",
                        "If the shear force shows large changes, increase the number of nodal points",
                        "(pile increments) and repeat the analysis.", ""});
    Report_Values(true);
}

// The pile as a whole, from the difference equations of the solution. With F = M + P y, the
// equation at node m reads F(m+1) - 2 F(m) + F(m-1) = h^2 q(m), q = W - Es y the net lateral
// load; summed over the nodes by the trapezoid rule (half a spacing at the head and the tip), the
// equations telescope to
//   forces:             V(head) + integral of q                  = V(tip)
//   moments about head: M(head) + P (y(head) - y(tip)) + L V(tip) = integral of q x,
// exactly, for any spacing and any stiffness along the pile: the head and tip shears take the
// stiffness gradient (the EI of node 2 beside the head's, that of node N - 1 at the tip) as the
// node rows do. Under loading type 5 the head shear is printed from a one-sided difference of
// moments; it differs from the central difference the equations balance by
// (M(0) - 3 M(1) + 3 M(2) - M(3)) / (2h), a truncation of order h^2, which is taken out here so
// that the rule does not count as an imbalance. The pile's own axis is the frame of the
// solution, so a battered pile needs no term of its own.
void Whole_Pile_Balance() {
    const Pile_Solution_State_Block& s = Pile_Solution_State;
    const Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    const int N = s.Node_Count;
    const double h = s.Node_Spacing;
    const double P = s.Axial_Thrust;
    const double* y = n.Node_Y;

    const double tolerance = std::fabs(Run_Options.Convergence_Tolerance);
    double load = 0.0, load_scale = 0.0, moment = 0.0, moment_scale = 0.0, open_load = 0.0, open_moment = 0.0;
    double row_load = 0.0, row_moment = 0.0;
    for (int m = 1; m <= N; ++m) {
        const double length = m == 1 || m == N ? 0.5 * h : h;
        const double x = n.Node_X[m] - n.Node_X[1];
        const double magnitude = (std::fabs(n.Node_W[m]) + std::fabs(n.Node_Es[m] * y[m])) * length;
        const double open = std::fabs(n.Node_Es[m]) * tolerance * length;  // reaction a tolerance leaves open
        const double rows = Row_Term_Magnitude(m) * length;
        row_load += rows;
        row_moment += rows * x;
        load += Net_Load(m) * length;
        load_scale += magnitude;
        moment += Net_Load(m) * length * x;
        moment_scale += magnitude * x;
        open_load += open;
        open_moment += open * x;
    }

    double head_shear = n.Node_V[1];
    if (s.Head_Loading_Type == Code_Of(Load_Type::Deflection_Slope) && !s.ib_Head_Hinge) {
        const double h2 = h * h;
        const double m0 = n.Node_EI[1] * (s.Y_Imaginary_Minus1 - 2.0 * s.Y_Imaginary_0 + y[1]) / h2;
        const double m1 = n.Node_EI[1] * (s.Y_Imaginary_0 - 2.0 * y[1] + y[2]) / h2;
        const double m2 = n.Node_EI[2] * (y[1] - 2.0 * y[2] + y[3]) / h2;
        const double m3 = n.Node_EI[3] * (y[2] - 2.0 * y[3] + y[4]) / h2;
        head_shear -= (m0 - 3.0 * m1 + 3.0 * m2 - m3) / (2.0 * h);
    }
    const double tip_shear = s.Tip_Shear;
    const double length = n.Node_X[N] - n.Node_X[1];
    const double head_moment = n.Node_M[1];
    const double p_delta = P * (y[1] - y[N]);

    st.Whole_Force_Imbalance = head_shear + load - tip_shear;
    st.Whole_Force_Scale = std::fabs(head_shear) + load_scale + std::fabs(tip_shear);
    st.Whole_Moment_Imbalance = head_moment + p_delta + length * tip_shear - moment;
    st.Whole_Moment_Scale = std::fabs(head_moment) + std::fabs(p_delta) + length * std::fabs(tip_shear) + moment_scale;
    st.Whole_Force_Round_Off =
        std::fmin(kRoundOffFactor * DBL_EPSILON * row_load, kRoundOffCeiling * st.Whole_Force_Scale);
    st.Whole_Moment_Round_Off =
        std::fmin(kRoundOffFactor * DBL_EPSILON * row_moment, kRoundOffCeiling * st.Whole_Moment_Scale);
    st.Whole_Force_Allowed = kWholePileTolerance * st.Whole_Force_Scale + open_load + st.Whole_Force_Round_Off;
    st.Whole_Moment_Allowed = kWholePileTolerance * st.Whole_Moment_Scale + open_moment + st.Whole_Moment_Round_Off;
}

// Written as a test that a NaN fails too: such a solution balances nothing, nor does one whose
// terms overflow, which would allow anything.
bool Whole_Pile_Balanced() {
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    return std::isfinite(st.Whole_Force_Allowed) && std::isfinite(st.Whole_Moment_Allowed) &&
           std::fabs(st.Whole_Force_Imbalance) <= st.Whole_Force_Allowed &&
           std::fabs(st.Whole_Moment_Imbalance) <= st.Whole_Moment_Allowed;
}

void Whole_Pile_Value(Text_Output& f, std::string_view label, double value, const std::string& unit) {
    Out_Text(f, label);
    if (&f == &Report_File) {
        Write_Real_Adaptive(value, 12);
    } else {
        Out_ES(f, value, 12, 5);
    }
    Out_Line(f, " " + unit);
}

void Write_Whole_Pile_Warning() {
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    for (Text_Output* f : {&Report_File, &Message_File}) {
        Lines(*f, {"", "", "**** Warning - Possible Solution Error 5502 ****", "",
                   "The pile as a whole is not in equilibrium: the forces and moments at the pile",
                   "head and tip, the distributed loads and the soil reactions do not balance.", "",
                   "The computed values of this solution may not be reliable. A pile left without",
                   "lateral support (p-multipliers of zero, soil without resistance) has no",
                   "solution; otherwise please examine the deflection, moment and shear force",
                   "near the pile head and the tip before using the results.", ""});
        Whole_Pile_Value(*f, "Lateral force imbalance of the whole pile         = ", st.Whole_Force_Imbalance,
                         Force_Unit());
        Whole_Pile_Value(*f, "Moment imbalance of the whole pile about its head = ", st.Whole_Moment_Imbalance,
                         Moment_Unit());
    }
}

void Write_Verdict() {
    Whole_Pile_Balance();
    // The elimination runs from the tip up, so the round-off of every row meets in the head rows,
    // and the head segment carries it: the segments are allowed the whole pile's round-off too.
    const double round_off = Equilibrium_Check_State.Whole_Moment_Round_Off;
    const double limit = (SI_Run() ? kThresholdSI : kThresholdUS) + (std::isfinite(round_off) ? round_off : 0.0);
    const double largest = std::fabs(Equilibrium_Check_State.Max_Moment_Imbalance);
    const bool segments_balanced = !(largest > limit);
    const bool whole_balanced = Whole_Pile_Balanced();
    if (!segments_balanced) Write_Warnings();
    if (!whole_balanced) Write_Whole_Pile_Warning();
    // One registration per solution, whichever balance failed.
    if (!segments_balanced || !whole_balanced) {
        Add_Warning(kImbalanceWarning);
    } else if (!Run_Options.ib_PrintSummaryOnly && !Run_Options.ib_ComputeKmatrix) {
        Write_Blank_Line();
        Write_Text_Line("Output Verification: Computed forces and moments are within specified convergence limits.");
        Write_Blank_Line();
    }
}

}  // namespace

void Reset_Output_Equilibrium() {
    Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    st.Max_Moment_Imbalance = 0.0;
    st.Max_Moment_Imbalance_Node = 0;
    st.Max_Force_Imbalance = 0.0;
    st.Max_Force_Imbalance_Node = 0;
}

void Carry_Equilibrium_Moment(double moment) {
    Equilibrium_Check_State.Moment_A = Equilibrium_Check_State.Moment_B;
    Equilibrium_Check_State.Moment_B = moment;
}

void Check_Output_Equilibrium(int i) {
    const Pile_Solution_State_Block& s = Pile_Solution_State;
    const Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    const int N = s.Node_Count;
    // Three nodes make the smallest pile the check can walk.
    if (N < 3 || N > kMaxNodes || i < 3 || i > N + 1) return;
    const double h = s.Node_Spacing;
    const double P = s.Axial_Thrust;
    const bool final_evaluation = i == N + 1;

    if (i == 3) {
        const double y_0 = s.Y_Imaginary_0;
        const double y_m1 = s.Y_Imaginary_Minus1;
        st.Moment_A = s.Head_Moment;
        // The head's (EI y'')' as the solution takes it: R1 y''' and, below a tapered head, the
        // stiffness gradient's part (R2 - R1) y''(2).
        st.Gradient_A = (n.Node_EI[1] * (n.Node_Y[3] - 2.0 * n.Node_Y[2] + 2.0 * y_0 - y_m1) +
                         (n.Node_EI[2] - n.Node_EI[1]) * (n.Node_Y[1] - 2.0 * n.Node_Y[2] + n.Node_Y[3])) /
                        (2.0 * h * h * h);
        st.Slope_A = (n.Node_Y[2] - y_0) / (2.0 * h);
    }

    const int a = i - 2;
    const int b = i - 1;
    double gradient_b = 0.0;
    double slope_b = 0.0;
    double moment_now = 0.0;
    if (!final_evaluation) {
        moment_now = s.Current_Moment;
        gradient_b = (moment_now - st.Moment_A) / (2.0 * h);
        slope_b = (n.Node_Y[i] - n.Node_Y[a]) / (2.0 * h);
    } else {
        slope_b = (n.Node_Y[N] - n.Node_Y[N - 1]) / h;
        gradient_b = -P * slope_b;
        st.Moment_B = 0.0;  // the tip carries no moment
    }

    const double shear_a = st.Gradient_A + P * st.Slope_A;
    const double shear_b = gradient_b + P * slope_b;
    const double q_a = Net_Load(a);
    const double q_b = Net_Load(b);
    double force = shear_a - shear_b + 0.5 * h * (q_a + q_b);
    if (final_evaluation) force -= s.Tip_Shear;
    const double moment = h * (shear_a + 0.5 * h * q_a) + P * (n.Node_Y[a] - n.Node_Y[b]) + (st.Moment_A - st.Moment_B);

    Keep_Largest(moment, i, st.Max_Moment_Imbalance, st.Max_Moment_Imbalance_Node);
    Keep_Largest(force, i, st.Max_Force_Imbalance, st.Max_Force_Imbalance_Node);

    st.Moment_A = st.Moment_B;
    st.Moment_B = moment_now;
    st.Gradient_A = gradient_b;
    st.Slope_A = slope_b;

    if (final_evaluation) Write_Verdict();
}
