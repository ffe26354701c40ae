// Result blocks of the report writer: stored load-case results, the LRFD performance cells and the
// equilibrium check state. Units of the run: inches and pounds, or metres and kilonewtons.
#pragma once

#include "model/capacities.h"

// Index k is the load case, the LRFD combination, or the stiffness step (up to 204 case rows; the
// per-section and per-node parts hold 100 cases). Per-section parts indexed (case, section),
// per-node parts (case, node).
struct Load_Case_Results_Block {
    double LC_Head_Deflection[kMaxCaseResults + 1];   // y of node 1
    double LC_Head_Rotation[kMaxCaseResults + 1];     // pile-head slope from Compute_Node_Response
    double LC_Head_Moment[kMaxCaseResults + 1];       // M at node 1
    double LC_Head_Shear[kMaxCaseResults + 1];        // V at node 1
    double LC_Max_Moment[kMaxCaseResults + 1];        // signed, largest magnitude along the pile
    double LC_Max_Moment_Depth[kMaxCaseResults + 1];  // Node_X where it first occurs
    double LC_Max_Shear[kMaxCaseResults + 1];         // signed, largest magnitude along the pile
    double LC_Max_Shear_Depth[kMaxCaseResults + 1];
    double LC_Section_Max_Moment[kMaxLoadCases + 1][kMaxSections + 1];    // signed, within the section
    int LC_Section_Max_Moment_Node[kMaxLoadCases + 1][kMaxSections + 1];  // node where it first occurs
    double LC_Section_Max_Shear[kMaxLoadCases + 1][kMaxSections + 1];     // signed, within the section
    int LC_Section_Max_Shear_Node[kMaxLoadCases + 1][kMaxSections + 1];   // node where it first occurs
    double LC_Node_Moment[kMaxLoadCases + 1][kNodeSlots + 1];
    double LC_Node_Shear[kMaxLoadCases + 1][kNodeSlots + 1];
    bool LC_Case_Reported[kMaxCaseResults + 1];  // the case converged and its results were stored
};
extern Load_Case_Results_Block Load_Case_Results;

// The pile-head stiffness terms describe the head's response to head loads: each step is measured
// from the state that load case 1's distributed load and soil movement give without head loads, in
// the step's head condition. Slot 1: head held against rotation (the sideways steps), slot 2: head
// held against deflection (the rotation steps). All zero when nothing but the head loads the pile.
constexpr int kSidewaysReference = 1;
constexpr int kRotationReference = 2;
constexpr int kStiffnessReferences = 2;
struct Stiffness_Reference_Block {
    double Ref_Head_Deflection[kStiffnessReferences + 1];
    double Ref_Head_Rotation[kStiffnessReferences + 1];
    double Ref_Head_Moment[kStiffnessReferences + 1];
    double Ref_Head_Shear[kStiffnessReferences + 1];
    bool ib_Reference_Solved;  // the reference states were solved (a distributed load or soil movement acts)
};
extern Stiffness_Reference_Block Stiffness_Reference;

// Cells of the LRFD performance table, indexed (combination, section); rebuilt at every call of
// Write_LRFD_Performance and read by Write_LRFD_Greatest_Response.
struct LRFD_Section_Results_Block {
    double Moment_Capacity[kMaxLoadCases + 1][kMaxSections + 1];  // factored
    double Developed_Moment[kMaxLoadCases + 1][kMaxSections + 1];
    double Moment_Fraction[kMaxLoadCases + 1][kMaxSections + 1];  // 0 for elastic sections
    int Moment_Node[kMaxLoadCases + 1][kMaxSections + 1];         // governing node (tapered type 12), else 0
    double Shear_Capacity[kMaxLoadCases + 1][kMaxSections + 1];   // factored
    double Developed_Shear[kMaxLoadCases + 1][kMaxSections + 1];
    double Shear_Fraction[kMaxLoadCases + 1][kMaxSections + 1];  // 0 for elastic sections
    int Shear_Node[kMaxLoadCases + 1][kMaxSections + 1];         // governing node (tapered type 12), else 1
    int Greatest_Moment_Combination;                             // cell of the greatest moment fraction
    int Greatest_Moment_Section;
    int Greatest_Shear_Combination;  // cell of the greatest shear fraction
    int Greatest_Shear_Section;
    int Failure_Count;  // of the last table written
};
extern LRFD_Section_Results_Block LRFD_Section_Results;

// Equilibrium verification of one load-case report.
struct Equilibrium_Check_State_Block {
    double Max_Moment_Imbalance;  // signed, largest magnitude so far
    int Max_Moment_Imbalance_Node;
    double Max_Force_Imbalance;  // signed, largest magnitude so far
    int Max_Force_Imbalance_Node;
    double Moment_A;    // moment two nodes back
    double Moment_B;    // moment of the previous node
    double Gradient_A;  // moment gradient of the previous evaluation
    double Slope_A;     // slope of the previous evaluation
    // Balance of the pile as a whole, from the final evaluation: the imbalance of the lateral
    // forces and of the moments about the head, and the sums of the magnitudes of the terms that
    // make each up, against which the imbalance is weighed.
    double Whole_Force_Imbalance;
    double Whole_Force_Scale;
    double Whole_Moment_Imbalance;
    double Whole_Moment_Scale;
    // The imbalances the check accepts: round-off of the scale, the soil reactions that a
    // deflection change within the convergence tolerance would move (Es x tolerance at every node),
    // and the round-off the elimination leaves in the rows' bending and thrust terms.
    double Whole_Force_Allowed;
    double Whole_Moment_Allowed;
    // That last part alone: DBL_EPSILON of the rows' bending and thrust terms summed over the pile,
    // and of their moments about the head.
    double Whole_Force_Round_Off;
    double Whole_Moment_Round_Off;
};
extern Equilibrium_Check_State_Block Equilibrium_Check_State;
