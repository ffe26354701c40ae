// Finite-difference solution blocks: per-node arrays, solution scalars, node-to-section map, and the
// results of the length study, the push-over and the buckling drivers.
// Units of the run: inches and pounds, or metres and kilonewtons. Node 1 is the pile head, node N
// the tip; node arrays have slots 1..kNodeSlots so that slot N + 1 below the tip always exists.
// The imaginary nodes above the head are kept as scalars (Y_Imaginary_0, Y_Imaginary_Minus1).
#pragma once

#include "model/capacities.h"

constexpr int kMaxLengthStudyPoints = 20;
constexpr int kMaxPushoverSteps = 204;  // a run uses at most 2 x 101
constexpr int kMaxBucklingTrials = 101;

struct Pile_Node_Arrays_Block {
    double Node_X[kNodeSlots + 1];               // distance from the head along the pile axis
    double Node_Z[kNodeSlots + 1];               // vertical depth below the head
    double Node_Y[kNodeSlots + 1];               // lateral deflection; slot N + 1 = 2 y(N) - y(N-1)
    double Node_Es[kNodeSlots + 1];              // secant soil modulus p/y (lb/in2; kN/m2)
    double Node_EI[kNodeSlots + 1];              // bending stiffness used by the pass (lb-in2; kN-m2)
    double Node_W[kNodeSlots + 1];               // lateral load term per unit length (lb/in; kN/m)
    double Node_M[kNodeSlots + 1];               // bending moment (in-lb; kN-m)
    double Node_V[kNodeSlots + 1];               // shear force (lb; kN)
    double Node_Slope[kNodeSlots + 1];           // dy/dx (rad)
    double Node_P[kNodeSlots + 1];               // soil reaction (lb/in; kN/m)
    double Node_Plastic_Moment[kNodeSlots + 1];  // type-12 nodes (in-lb; kN-m)
    double Node_EI_Initial[kNodeSlots + 1];      // initial bending stiffness of the node
    double Node_Shear_Capacity[kNodeSlots + 1];  // type-12 nodes (lb; kN)
    double Node_Soil_Movement[kNodeSlots + 1];   // lateral soil movement at the node (in; m)
};
extern Pile_Node_Arrays_Block Pile_Node_Arrays;

struct Pile_Solution_State_Block {
    int Node_Count;         // N = increments + 1
    double Node_Spacing;    // h
    double Axial_Thrust;    // P, compression positive
    int Head_Loading_Type;  // 1..5
    double Head_Shear;
    double Head_Moment;
    double Head_Slope;
    double Head_Rotational_Stiffness;
    double Head_Deflection;
    double Tip_Shear;           // from Tip_Shear_Curve; 0 when unused
    double Y_Imaginary_0;       // deflection one spacing above the head
    double Y_Imaginary_Minus1;  // deflection two spacings above the head
    bool ib_Head_Hinge;         // the last pass held the head at its plastic moment
    // The first pass of the step, on the soil and the pile at their small-deflection stiffness,
    // stood under the thrust: a later pass beyond the critical thrust (below) then owes it to the
    // softening that the lateral load's deflections brought. False where the first pass starts
    // from seed moduli, which are not the soil's.
    bool ib_Thrust_Carried_At_Start;
    // The system of the last pass was not positive definite under its compression: the thrust
    // lies beyond a critical load of the pile in its soil, and its deflections are no equilibrium
    // the pile can stand in.
    bool ib_Beyond_Critical_Thrust;
    // Largest misfit of the pile-head equations in the deflections of the last pass, each kind in
    // its own unit: the shear, moment and deflection conditions and the node rows of the head as
    // lengths (their rows are scaled to deflections); a condition on the head's rotation (a slope,
    // a rotational restraint) in radians. Rounding makes each a few units of the last digit of the
    // terms it compares.
    double Head_Condition_Misfit;
    double Head_Rotation_Misfit;
    double dYmax;               // largest change of nodal deflection in the last pass
    int dYmax_Node;
    double dYmax_Previous;
    double dYmax_Change;           // |dYmax - dYmax_Previous|
    double Min_dYmax;              // smallest dYmax of the current case
    double Pile_Max_Moment;        // moment of largest magnitude, signed
    double Pile_Max_Moment_Depth;  // Node_X where it first occurs
    double Pile_Max_Shear;         // shear of largest magnitude, signed
    double Pile_Max_Shear_Depth;
    double Head_Slope_Computed;  // slope of node 1 at its last evaluation
    double Max_Combined_Stress;  // largest peak combined stress (absolute)
    double Current_Moment;       // results of the last Compute_Node_Response
    double Current_Slope;
    double Current_Shear;
    double Current_Stress;  // combined axial and bending stress
    double Query_Width;     // results of the last Get_Section_Properties_At_Depth
    double Query_Inertia;
    double Query_Area;
    double Query_EI;
    double Query_Pole_Diameter;
};
extern Pile_Solution_State_Block Pile_Solution_State;

// The property query of each node at the distance X it was made for: the mesh, the first p-y pass
// and the results of a case all ask it at the same node, and the pile's profile does not change
// once the input is read.
struct Node_Property_Cache_Block {
    bool Valid[kNodeSlots + 1];
    double X[kNodeSlots + 1];
    double Width[kNodeSlots + 1];
    double Inertia[kNodeSlots + 1];
    double Area[kNodeSlots + 1];
    double EI[kNodeSlots + 1];
    double Pole_Diameter[kNodeSlots + 1];
};
extern Node_Property_Cache_Block Node_Property_Cache;

struct Section_Node_Ranges_Block {
    int Node_Section[kNodeSlots + 1];  // pile section of each node
    int Section_First_Node[kMaxSections + 1];
    int Section_Last_Node[kMaxSections + 1];
};
extern Section_Node_Ranges_Block Section_Node_Ranges;

// Why a length study ended before its shortest length (the tip too near the ground ends it
// without a word, as do lengths that do not converge).
enum class Length_Study_End : int {
    None,                   // the lengths ran out or the tip came near the ground (a cleared block)
    Past_Deflection_Limit,  // the head passed the excess-deflection limit, settled or not
    Beyond_Critical         // the thrust passed the critical load of the shortened pile in its soil
};

// Top deflection versus pile length: points of the last study that ran, count per case.
struct Length_Study_Points_Block {
    int LS_Point_Count[kMaxLoadCases + 1];
    Length_Study_End LS_End;                              // of the last study that ran
    double LS_End_Length;                                 // the pile length that ended it
    double LS_Length[kMaxLengthStudyPoints + 1];          // pile length (Node_X of the tip)
    double LS_Top_Deflection[kMaxLengthStudyPoints + 1];  // Node_Y(1)
    double LS_Max_Moment[kMaxLengthStudyPoints + 1];      // signed, largest magnitude
    double LS_Max_Shear[kMaxLengthStudyPoints + 1];       // signed, largest magnitude
};
extern Length_Study_Points_Block Length_Study_Points;

// Per push-over step s.
struct Pushover_Results_Block {
    double PO_Head_Deflection[kMaxPushoverSteps + 1];
    double PO_Head_Moment[kMaxPushoverSteps + 1];
    double PO_Head_Shear[kMaxPushoverSteps + 1];
    double PO_Max_Moment[kMaxPushoverSteps + 1];        // largest absolute moment
    double PO_Max_Moment_Depth[kMaxPushoverSteps + 1];  // Node_X of it (ties: the deeper node)
    double PO_Max_Shear[kMaxPushoverSteps + 1];
    double PO_Max_Shear_Depth[kMaxPushoverSteps + 1];
    int PO_Free_Head_Steps;   // converged steps of loading type 4
    int PO_Fixed_Head_Steps;  // converged steps of loading type 5
};
extern Pushover_Results_Block Pushover_Results;

// How a buckling trial ended.
enum class Buckling_Trial_End : int {
    Not_Run,               // the series ended before it (the zero of a cleared block)
    Succeeded,             // converged within the deflection limit: a row of the results
    Outside_Limits,        // converged, but beyond the deflection limit or not below the tolerance
    Excessive_Deflection,  // the head passed the deflection limit before converging: the series ends
    Not_Converged,         // the iterations limit was reached: the series ends
    No_Bending_Capacity,   // a section has no bending capacity left at the thrust: the series ends
    Beyond_Critical        // the thrust passed a critical load of the pile in its soil: the series ends
};

// The buckling trials: the successful ones indexed by their count c (the fit's points), every trial
// of the series by its number K, and the fitted line.
struct Buckling_Results_Block {
    double Buckling_Trial_Thrust[kMaxBucklingTrials + 1];
    double Buckling_Trial_Deflection[kMaxBucklingTrials + 1];  // pile-head deflection
    double Buckling_Trial_Max_Moment[kMaxBucklingTrials + 1];
    double Buckling_Trial_Max_Shear[kMaxBucklingTrials + 1];
    double Buckling_Capacity;
    double Buckling_Fit_A;  // slope
    double Buckling_Fit_B;  // intercept

    int Buckling_Trial_Count;                            // trials of the series (L, bounded)
    double Buckling_Trial_Load[kMaxBucklingTrials + 1];  // thrust of trial K (lb; kN)
    Buckling_Trial_End Buckling_Trial_Ending[kMaxBucklingTrials + 1];
    int Buckling_Trial_Success[kMaxBucklingTrials + 1];       // c of a successful trial K, else 0
    int Buckling_Trial_Weak_Section[kMaxBucklingTrials + 1];  // No_Bending_Capacity: the section
};
extern Buckling_Results_Block Buckling_Results;
