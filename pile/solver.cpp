// The finite-difference solution pass and the small dense solver of the pile-head systems.
#include "pile/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "model/section_codes.h"

namespace {

constexpr double kPivotLimit = 1e-50;  // smaller pivots are taken as a singular head system
constexpr int kMinNodes = 4;           // the tip rows and the head rows need four nodes
constexpr int kFirstHeadNode = 1;      // nodes 1 and 2 are solved with the pile-head condition

// Work storage of the pass: preallocated once, nothing is allocated per pass.
struct Solver_Work_Block {
    double A[kNodeSlots + 1];
    double B[kNodeSlots + 1];
    double C[kNodeSlots + 1];
    double D[kNodeSlots + 1];
    double E[kNodeSlots + 1];
    double EI[kNodeSlots + 1];  // the pass's bending stiffness: Node_EI with node 2 completed
    Gauss_System head;
};
Solver_Work_Block Solver_Work;

bool Elastic_Section_Type(int section) {
    if (section < 1 || section > kMaxSections) return false;
    const int type = Pile_Section_Table.Section[section].i_Section_Type;
    return type == Type_Elastic || type == Type_Elastic_Plastic;
}

// Tip shear force at tip deflection y_tip from Tip_Shear_Curve, signed like the deflection.
double Tip_Shear_From_Curve(double y_tip) {
    const Tip_Shear_Curve_Block& c = Tip_Shear_Curve;
    int k_count = c.Tip_Shear_Count;
    if (k_count > kMaxTipShearPoints) k_count = kMaxTipShearPoints;
    // A curve of fewer than two points defines no shear.
    if (k_count < 2) return 0.0;
    const double t = std::fabs(y_tip);
    const double* u = c.Tip_Displacement;
    const double* f = c.Tip_Shear_Force;
    auto between = [&](int k) {
        if (u[k] == u[k - 1]) return f[k];
        return f[k - 1] + (t - u[k - 1]) * (f[k] - f[k - 1]) / (u[k] - u[k - 1]);
    };
    double force;
    if (t <= u[2]) {
        force = between(2);  // below u(1) the first segment is extended
    } else if (t > u[k_count]) {
        force = f[k_count];  // beyond the curve the last force holds
    } else {
        int k = k_count;
        for (int j = 3; j <= k_count; ++j) {
            if (t <= u[j]) {
                k = j;
                break;
            }
        }
        force = between(k);
    }
    return y_tip < 0.0 ? -force : force;
}

// The loading type that holds a hinged head: the same shear or deflection, with the plastic moment
// in place of the rotation condition; 0 for the types that give the head moment themselves.
constexpr int kHeadLoadingTypes = 5;
constexpr int kHingedHeadType[kHeadLoadingTypes + 1] = {
    0, 0, Code_Of(Load_Type::Shear_Moment), Code_Of(Load_Type::Shear_Moment), 0, Code_Of(Load_Type::Deflection_Moment)};

// A head held against rotation (by a slope or a rotational stiffness) on an elastic-plastic section
// carries at most the plastic moment of node 1. When the solution under the given condition asks
// more, the head yields: it becomes a hinge that holds the plastic moment, with the sign of the
// moment asked, and rotates past it. Softening the head node instead (its EI as plastic moment over
// curvature) also softens the head-shear row, which takes the head's EI for node 2 as well: the
// deflections then swing between two states and never settle. For the linear system of one pass
// the hinge is exact (the moment it relieves sets its rotation), and deciding it afresh on every
// pass makes the converged state independent of the passes that led to it. `moment` receives the
// moment the hinge holds.
bool Head_Hinge_Moment(double r1, double h2, double& moment) {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const int type = st.Head_Loading_Type;
    if (type < 1 || type > kHeadLoadingTypes || kHingedHeadType[type] == 0) return false;
    const int section = Section_Node_Ranges.Node_Section[1];
    if (section < 1 || section > kMaxSections ||
        Pile_Section_Table.Section[section].i_Section_Type != Type_Elastic_Plastic)
        return false;
    const double mp = Pile_Node_Arrays.Node_Plastic_Moment[1];
    if (!(mp > 0.0)) return false;
    const double* y = Pile_Node_Arrays.Node_Y;
    const double m1 = (y[2] - 2.0 * y[1] + st.Y_Imaginary_0) * r1 / h2;
    if (!(std::fabs(m1) > mp)) return false;
    moment = std::copysign(mp, m1);
    return true;
}

void Write_Pivot_Block(Text_Output& f, bool to_report, int row, double pivot, const Gauss_System& g) {
    // Two empty lines before the title and none after it; each matrix and vector heading has two
    // empty lines before it and one after it.
    Out_Line(f, "");
    Out_Line(f, "");
    Out_Line(f, "**** Runtime Error No. 11 ****");
    Out_Line(f, to_report ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                          : "Problem:  Solution failed due to small pivot value.");
    Out_Line(f, "          Node number = " + Fmt_I0(row));
    Out_Text(f, "          Pivot value = ");
    Out_ES(f, pivot, 12, 5);
    Out_End_Line(f);
    Out_Line(f, "");
    Out_Line(f, "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
    Out_Line(f, "          Reduce the load on the pile and repeat the analysis.");
    Out_Line(f, "          You may also consider increasing pile diameter or pile length.");

    auto heading = [&](const char* text) {
        Out_Line(f, "");
        Out_Line(f, "");
        Out_Line(f, text);
        Out_Line(f, "");
    };
    // The whole 5 x 5 storage as the partial reduction left it.
    heading("[A] matrix ");
    for (int i = 1; i <= kGaussSize; ++i) {
        for (int j = 1; j <= kGaussSize; ++j) {
            Out_Text(f, "A[" + Fmt_I0(i) + "," + Fmt_I0(j) + "] = ");
            Out_ES(f, g.a[i][j], 12, 4);
            Out_Text(f, "     ");
        }
        Out_End_Line(f);
    }
    heading("{b} vector ");
    for (int k = 1; k <= kGaussSize; ++k) {
        Out_Text(f, "b{" + Fmt_I0(k) + "} = ");
        Out_ES(f, g.b[k], 12, 4);
        Out_End_Line(f);
    }
    heading("{x} vector ");
    for (int k = 1; k <= kGaussSize; ++k) {
        Out_Text(f, "x{" + Fmt_I0(k) + "} = ");
        Out_ES(f, g.x[k], 12, 4);
        Out_End_Line(f);
    }
}

void Clear_System(Gauss_System& g) {
    for (int i = 0; i <= kGaussSize; ++i) {
        for (int j = 0; j <= kGaussSize; ++j) g.a[i][j] = 0.0;
        g.b[i] = 0.0;
    }
}

// A node count or spacing the recursion cannot work with: the run ends instead of reading or
// writing outside the node arrays.
void Mesh_Not_Usable(int n_nodes) {
    Write_Block(To_Message_Then_Report,
                {"", "", "**** Runtime Error No. 999 ****", "",
                 "Problem:  The pile has no usable finite-difference mesh (" + Fmt_I0(n_nodes) + " nodes).",
                 "Solution: Use 40 to 500 pile increments and a pile length greater than zero.", ""});
    Set_Error_Code("RUN00999", 999);
}

// What the head part of the elimination tells of the definiteness of the pass's system. Once the
// recursion has eliminated nodes N..3 (pivots B(N)..B(3)), the head nodes remain: nodes 1 and 2
// where the head may deflect (types 1 to 3), node 2 alone under an imposed head deflection (types 4
// and 5). Their node rows, scaled by B(1) and B(2), with the imaginary nodes given by the head
// condition and y3 by the recursion, are positive row multiples of the symmetric matrix S that the
// elimination leaves of the pile's stiffness (bending, springs and thrust): twice the half-cell row
// at the head, once the full row of node 2. So the system is positive definite when B(N)..B(3)
// are positive and S is: S22 > 0 and, with two head nodes, det S > 0.
struct Head_Elimination {
    int free_nodes;  // 2 or 1
    // 1 + A(2) r, with r the change of y0 with y2 under the head condition: S22 is B(2) times this.
    double node2_factor;
    // With two head nodes: the head system's determinant (the product of its pivots) times the
    // coefficient of y0 in its second condition. Rows and unknowns ordered to put the rows of y3,
    // y0 and y-1 first, the determinant is that coefficient times det S / (B(1) B(2)), so det S has
    // the sign of B(1) B(2) times this.
    double determinant;
};

// The misfit of equation i of `original` in the solution x (a length: every row is scaled to
// deflections).
double Row_Misfit(const Gauss_System& original, const double* x, int n, int i) {
    double r = -original.b[i];
    for (int j = 1; j <= n; ++j) r += original.a[i][j] * x[j];
    return std::fabs(r);
}

// The head system solved with Gauss_Solve: its misfits and, with two head nodes, its determinant.
// Row `rotation_row` (0 for none) is the condition on the head's rotation: its length misfit,
// divided by `rotation_scale`, is the misfit in radians; the other rows give the length misfit.
void Solve_Head_System(Gauss_System& sys, int n, Head_Elimination& head, int rotation_row = 0,
                       double rotation_scale = 1.0) {
    const Gauss_System original = sys;
    Gauss_Solve(sys, n);
    if (Error_Word > 0) return;
    Pile_Solution_State_Block& st = Pile_Solution_State;
    for (int i = 1; i <= n; ++i) {
        const double misfit = Row_Misfit(original, sys.x, n, i);
        if (i == rotation_row)
            st.Head_Rotation_Misfit = misfit / rotation_scale;
        else
            st.Head_Condition_Misfit = std::max(st.Head_Condition_Misfit, misfit);
    }
    head.determinant = 1.0;
    for (int d = 1; d <= n; ++d) head.determinant *= sys.a[d][d];
}

// The pile-head condition of loading `type` (with `moment` where the type gives the moment) on the
// coefficients of the pass: y1, y2 and the two imaginary nodes above the head. False when the head
// system is singular (Error_Word set); the deflections are then those of the previous pass.
bool Solve_Head_Condition(int type, double moment, double r1, Head_Elimination& head) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Solver_Work_Block& w = Solver_Work;
    double* y = Pile_Node_Arrays.Node_Y;
    const double* a = w.A;
    const double* c = w.C;
    const double* d = w.D;
    const double* e = w.E;
    const double h = st.Node_Spacing;
    const double h2 = h * h, h3 = h2 * h;
    const double ph2 = st.Axial_Thrust * h2;
    Gauss_System& sys = w.head;
    st.Head_Condition_Misfit = 0.0;
    st.Head_Rotation_Misfit = 0.0;
    // A condition on the head's rotation is met in radians: the misfit of its row, y2 - y0 less
    // 2 h times the slope, over 2 h.
    int rotation_row = 0;
    double rotation_scale = 2.0 * h;
    if (type >= Code_Of(Load_Type::Shear_Moment) && type <= Code_Of(Load_Type::Shear_Rotational_Stiffness)) {
        // Unknowns x1..x5 = y3, y2, y1, y0, y-1.
        Clear_System(sys);
        const double k_p = 2.0 - ph2 / r1;
        // Row 1: head shear V = (M2 - M0) / 2h + P (y2 - y0) / 2h, with M2 = R2 (y1 - 2 y2 + y3) / h^2
        // and M0 = R1 (y-1 - 2 y0 + y1) / h^2, the imaginary node taking the head's stiffness as in
        // the node-1 row. Where the stiffness changes below the head (a taper), R2 - R1 carries the
        // EI' y'' part of the shear; with the node-1 row it balances the head's half spacing exactly.
        const double gradient = (w.EI[2] - r1) / r1;
        sys.a[1][1] = 1.0 + gradient;
        sys.a[1][2] = -k_p - 2.0 * gradient;
        sys.a[1][3] = gradient;
        sys.a[1][4] = k_p;
        sys.a[1][5] = -1.0;
        sys.b[1] = 2.0 * st.Head_Shear * h3 / r1;
        // Row 2: node 3; row 3: node 2.
        sys.a[2][1] = 1.0;
        sys.a[2][2] = -e[3];
        sys.a[2][3] = a[3];
        sys.b[2] = c[3] + d[3];
        sys.a[3][2] = 1.0;
        sys.a[3][3] = -e[2];
        sys.a[3][4] = a[2];
        sys.b[3] = c[2] + d[2];
        // Row 4: the second head condition.
        if (type == 1) {
            sys.a[4][2] = 1.0;
            sys.a[4][3] = -2.0;
            sys.a[4][4] = 1.0;
            sys.b[4] = moment * h2 / r1;
        } else if (type == 2) {
            sys.a[4][2] = 1.0;
            sys.a[4][4] = -1.0;
            sys.b[4] = 2.0 * h * st.Head_Slope;
            rotation_row = 4;
        } else {
            const double k_term = h * st.Head_Rotational_Stiffness / (2.0 * r1);
            sys.a[4][2] = 1.0 - k_term;
            sys.a[4][3] = -2.0;
            sys.a[4][4] = 1.0 + k_term;
            sys.b[4] = 0.0;
            // The restraint's row is k_term times the rotation it allows, plus the head's
            // curvature term: over 2 h (1 + k_term) it is the rotation the misfit makes, a stiff
            // spring's rotation and a soft one's bending over the head's half spacing alike.
            rotation_row = 4;
            rotation_scale = 2.0 * h * (1.0 + std::fabs(k_term));
        }
        // Row 5: node 1.
        sys.a[5][3] = 1.0;
        sys.a[5][4] = -e[1];
        sys.a[5][5] = a[1];
        sys.b[5] = c[1] + d[1];
        head.free_nodes = 2;
        head.node2_factor = 1.0 - a[2] * sys.a[4][2] / sys.a[4][4];  // row 4 gives y0
        const double y0_coefficient = sys.a[4][4];
        Solve_Head_System(sys, 5, head, rotation_row, rotation_scale);
        if (Error_Word > 0) return false;
        head.determinant *= y0_coefficient;
        y[2] = sys.x[2];
        y[1] = sys.x[3];
        st.Y_Imaginary_0 = sys.x[4];
        st.Y_Imaginary_Minus1 = sys.x[5];
    } else if (type == Code_Of(Load_Type::Deflection_Moment)) {
        // Unknowns x1..x4 = y2, y1, y0, y-1.
        Clear_System(sys);
        sys.a[1][1] = 1.0;
        sys.a[1][2] = -2.0;
        sys.a[1][3] = 1.0;
        sys.b[1] = moment * h2 / r1;
        sys.a[2][2] = 1.0;
        sys.b[2] = st.Head_Deflection;
        sys.a[3][1] = 1.0;
        sys.a[3][2] = -e[2];
        sys.a[3][3] = a[2];
        sys.b[3] = c[2] + d[2];
        sys.a[4][2] = 1.0;
        sys.a[4][3] = -e[1];
        sys.a[4][4] = a[1];
        sys.b[4] = c[1] + d[1];
        head.free_nodes = 1;
        head.node2_factor = 1.0 - a[2] * sys.a[1][1] / sys.a[1][3];  // row 1 gives y0
        Solve_Head_System(sys, 4, head);
        if (Error_Word > 0) return false;
        y[2] = sys.x[1];
        y[1] = sys.x[2];
        st.Y_Imaginary_0 = sys.x[3];
        st.Y_Imaginary_Minus1 = sys.x[4];
    } else if (type == Code_Of(Load_Type::Deflection_Slope)) {
        // Deflection and slope: closed form. The head takes the deflection asked, as with type 4,
        // whatever the soil does at node 1: the report's head deflection is the one imposed.
        const double s = st.Head_Slope;
        y[1] = st.Head_Deflection;
        y[2] = (e[2] * y[1] + 2.0 * h * s * a[2] + c[2] + d[2]) / (a[2] + 1.0);
        st.Y_Imaginary_0 = y[2] - 2.0 * h * s;
        st.Y_Imaginary_Minus1 = (e[1] * st.Y_Imaginary_0 + c[1] + d[1] - y[1]) / a[1];
        head.free_nodes = 1;
        head.node2_factor = 1.0 + a[2];  // y0 = y2 - 2 h S
        const double y0 = st.Y_Imaginary_0;
        st.Head_Rotation_Misfit = std::fabs(y[2] - y0 - 2.0 * h * s) / rotation_scale;
        st.Head_Condition_Misfit = std::max(std::fabs(y[2] - e[2] * y[1] + a[2] * y0 - (c[2] + d[2])),
                                            std::fabs(y[1] - e[1] * y0 + a[1] * st.Y_Imaginary_Minus1 - (c[1] + d[1])));
    }
    return true;
}

// Whether the system of the pass, with head elimination `head`, is positive definite: what lies
// below the head already is (the recursion's pivots B(N)..B(3) were all positive).
bool Head_Positive_Definite(const Head_Elimination& head, double b1, double b2) {
    if (!(b2 * head.node2_factor > 0.0)) return false;
    return head.free_nodes == 1 || b1 * b2 * head.determinant > 0.0;
}

}  // namespace

void Clear_Solver_Work() { Solver_Work = Solver_Work_Block{}; }

void Gauss_Solve(Gauss_System& g, int n) {
    if (n < 1) return;
    if (n > kGaussSize) n = kGaussSize;
    for (int d = 1; d <= n - 1; ++d) {
        if (std::fabs(g.a[d][d]) < kPivotLimit) {
            Write_Pivot_Block(Report_File, true, d, g.a[d][d], g);
            Write_Pivot_Block(Message_File, false, d, g.a[d][d], g);
            Set_Error_Code("RUN00011", 211);
            return;
        }
        for (int k = d + 1; k <= n; ++k) {
            if (g.a[k][d] == 0.0) continue;
            const double f = g.a[k][d] / g.a[d][d];
            for (int j = d + 1; j <= n; ++j) g.a[k][j] -= f * g.a[d][j];
            g.b[k] -= f * g.b[d];
        }
    }
    g.x[n] = g.b[n] / g.a[n][n];
    for (int k = n - 1; k >= 1; --k) {
        double sum = 0.0;
        for (int j = n; j >= k + 1; --j) sum += g.a[k][j] * g.x[j];
        g.x[k] = (g.b[k] - sum) / g.a[k][k];
    }
}

void Solve_Pile_Deflections(int pass) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    Solver_Work_Block& w = Solver_Work;
    const int n = st.Node_Count;
    const double h = st.Node_Spacing;
    if (n < kMinNodes || n > kMaxNodes || !(h > 0.0)) {
        Mesh_Not_Usable(n);
        return;
    }
    const double p = st.Axial_Thrust;
    const double h2 = h * h, h3 = h2 * h, h4 = h3 * h;
    const double ph2 = p * h2;
    double* y = nd.Node_Y;
    const double* es = nd.Node_Es;
    const double* load = nd.Node_W;
    double* a = w.A;
    double* b = w.B;
    double* c = w.C;
    double* d = w.D;
    double* e = w.E;

    // 1. Node 2 takes the head's stiffness unless an elastic section sets its own; the pass works on
    // its own copy, so Node_EI stays as the stiffness update left it.
    std::copy(nd.Node_EI, nd.Node_EI + n + 1, w.EI);
    if (!Elastic_Section_Type(Section_Node_Ranges.Node_Section[2])) w.EI[2] = w.EI[1];
    const double* r = w.EI;
    // 2. The first pass of a solution has no earlier change to compare with.
    if (pass == 1) st.dYmax_Previous = 0.0;
    // 3. Tip shear.
    st.Tip_Shear = Run_Options.ib_UseTipShear ? Tip_Shear_From_Curve(y[n]) : 0.0;
    const double v_tip = st.Tip_Shear;

    // 4. Coefficients from the tip up. Tip: zero moment and shear v_tip eliminate the nodes below.
    // The tip shear is (M(N+1) - M(N-1)) / 2h + P y' with M(N-1) = R(N-1) y''(N-1), as at any node;
    // with no moment at the tip, node N's equation ties M(N+1) to M(N-1), so R(N) drops out. Where
    // the stiffness changes at the tip (a taper), R(N-1) keeps the EI' y'' part of the tip shear,
    // as R2 - R1 does in the head row.
    const double r_tip = 2.0 * r[n - 1];
    b[n] = es[n] * h4 + r_tip - 2.0 * ph2;
    // The recursion is the elimination of the pile's stiffness from the tip up, and B(m) its pivots;
    // those of nodes N..3 must stay positive for the system to be positive definite.
    bool below_head_definite = b[n] > 0.0;
    a[n] = r_tip / b[n];
    e[n] = 2.0 * (r_tip - ph2) / b[n];
    c[n] = load[n] * h4 / b[n];
    d[n] = -2.0 * v_tip * h3 / b[n];
    {
        const int m = n - 1;
        const double g = 2.0 * r[m] - ph2;
        b[m] = 4.0 * r[m] + r[m - 1] + es[m] * h4 - 2.0 * ph2 - e[n] * g;
        if (!(b[m] > 0.0)) below_head_definite = false;
        a[m] = r[m - 1] / b[m];
        e[m] = (2.0 * (r[m] * (1.0 - a[n]) + r[m - 1]) - (1.0 - a[n]) * h2 * p) / b[m];
        c[m] = (load[m] * h4 + c[n] * g) / b[m];
        d[m] = d[n] * g / b[m];
    }
    for (int m = n - 2; m >= 1; --m) {
        const double r_above = m == 1 ? r[1] : r[m - 1];  // R(0) is taken as R(1)
        const double g = 2.0 * r[m] + (2.0 - e[m + 2]) * r[m + 1] - ph2;
        b[m] = (2.0 * r[m] - ph2) * (2.0 - e[m + 1]) + es[m] * h4 + r_above +
               (1.0 - a[m + 2] - e[m + 1] * (2.0 - e[m + 2])) * r[m + 1];
        if (m >= kFirstHeadNode + 2 && !(b[m] > 0.0)) below_head_definite = false;
        a[m] = r_above / b[m];
        e[m] =
            (2.0 * (r[m] + r_above) - (1.0 - a[m + 1]) * ph2 - (2.0 * r[m] + (2.0 - e[m + 2]) * r[m + 1]) * a[m + 1]) /
            b[m];
        c[m] = (load[m] * h4 + c[m + 1] * g - c[m + 2] * r[m + 1]) / b[m];
        d[m] = (d[m + 1] * g - d[m + 2] * r[m + 1]) / b[m];
    }

    // 5. The head deflections of the previous pass, for the change of this pass.
    const double y1_old = y[1], y2_old = y[2];

    // 6. The pile-head condition.
    Head_Elimination head{};
    if (!Solve_Head_Condition(st.Head_Loading_Type, st.Head_Moment, r[1], head)) return;
    // 6a. A head held against rotation that would carry more than its plastic moment hinges.
    double hinge_moment = 0.0;
    st.ib_Head_Hinge = Head_Hinge_Moment(r[1], h2, hinge_moment);
    if (st.ib_Head_Hinge && !Solve_Head_Condition(kHingedHeadType[st.Head_Loading_Type], hinge_moment, r[1], head))
        return;
    // 6b. Under compression the system loses positive definiteness where the thrust passes a
    // critical load of the pile in its soil; without compression it cannot (the deflections of a
    // pile without support are left to the other tests).
    const bool known_head = head.free_nodes > 0;
    st.ib_Beyond_Critical_Thrust =
        p > 0.0 && known_head && !(below_head_definite && Head_Positive_Definite(head, b[1], b[2]));

    // 7. Back substitution; a change at node 1 is booked on node 2, ties keep the upper node.
    double change = std::fabs(y1_old - y[1]);
    const double change2 = std::fabs(y2_old - y[2]);
    if (change2 > change) change = change2;
    int change_node = 2;
    for (int m = 3; m <= n; ++m) {
        const double old = y[m];
        y[m] = (c[m] + d[m]) + e[m] * y[m - 1] - a[m] * y[m - 2];
        const double dm = std::fabs(old - y[m]);
        if (dm > change) {
            change = dm;
            change_node = m;
        }
    }
    // 8. Record the largest change of deflection and its node for the iteration test. A
    // not-a-number deflection fails every comparison above, so it could pass for a small change
    // below a given head deflection; the recurrence carries it down to the tip, where one test
    // finds it and hands the callers' not-a-number test a not-a-number change.
    if (std::isnan(y[n])) change = std::numeric_limits<double>::quiet_NaN();
    st.dYmax = change;
    st.dYmax_Node = change_node;
    st.dYmax_Change = std::fabs(change - st.dYmax_Previous);
    st.dYmax_Previous = change;
    // 9. Zero moment at the tip extends the deflection line below it.
    y[n + 1] = 2.0 * y[n] - y[n - 1];
}
