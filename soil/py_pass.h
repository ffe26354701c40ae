// What one call of a p-y criterion does, and over which points of its layer.
#pragma once

enum class PY_Mode {
    Solve,  // write the secant modulus of every node of the range
    Print   // print the curve at every requested depth of the range
};

// Points first..last of one layer: node numbers when solving, curve numbers when printing.
// `depths` (print only) holds the requested depths below the pile head, 1-based: curve i at depths[i].
// `reuse_depth_values` (solve only): the nodes' width and multipliers may come from the values kept
// at an earlier pass of the run (the dispatch sets it after a case's first pass).
struct PY_Pass {
    PY_Mode mode;
    int first;
    int last;
    const double* depths;
    bool reuse_depth_values;
};

inline PY_Pass Solve_Pass(int first_node, int last_node) {
    return {PY_Mode::Solve, first_node, last_node, nullptr, false};
}
inline PY_Pass Print_Pass(const double* depths, int first_curve, int last_curve) {
    return {PY_Mode::Print, first_curve, last_curve, depths, false};
}
