// One finite-difference solution pass of the pile as a beam-column on springs.
//
// EI y'''' + P y'' + Es y = W, P positive in compression, solved by the tip-up recursion
// y(m) = E(m) y(m-1) - A(m) y(m-2) + C(m) + D(m); the pile-head condition of the loading type
// fixes nodes 1 and 2 and the two imaginary nodes above the head.
#pragma once

constexpr int kGaussSize = 5;  // the largest head system: y3, y2, y1, y0, y-1

// A dense system of up to five equations, 1-based: a[row][column], b[row], x[row].
struct Gauss_System {
    double a[kGaussSize + 1][kGaussSize + 1];
    double b[kGaussSize + 1];
    double x[kGaussSize + 1];
};

// One pass with the current Node_Es, Node_EI, Node_W, thrust and head condition: writes Node_Y
// (1..N + 1), the imaginary head nodes, Tip_Shear and dYmax / dYmax_Node / dYmax_Change. Pass 1
// resets dYmax_Previous. On a failed head system Node_Y keeps the previous pass and Error_Word
// holds 211.
void Solve_Pile_Deflections(int pass);

// Gaussian elimination without row exchange on the first n (4 or 5) equations; a and b are reduced
// in place. A pivot below 1e-50 in magnitude writes Runtime Error No. 11 (report, then run-message
// file) and records 211, leaving x as it was.
void Gauss_Solve(Gauss_System& system, int n);

// Forgets the work storage of earlier solutions (among it the solution vector that a pivot failure
// prints), so a run never shows what an earlier call of the engine solved.
void Clear_Solver_Work();
