// Load blocks: pile-head load cases, distributed loads, soil movements, tip shear curve and the
// LRFD loading groups and combinations.
#pragma once

#include "model/capacities.h"

constexpr int kMaxLoadProfiles = kMaxLoadCases;  // profiles 0 (all cases) .. 100 (one per case)
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxSoilMovementPoints = 100;
constexpr int kMaxTipShearPoints = 52;
constexpr int kMaxLRFDGroups = 100;
constexpr int kMaxLRFDCombinations = 100;
constexpr int kLRFDLoadTypes = 13;       // DL, LL, EQ, IM, W, HW, Ice, Hs, Lr, Rn, Sn, Tm, Sp
constexpr int kMaxLRFDDistPoints = 100;  // the reader accepts 2..100 points per group
constexpr int kLRFDNameWidth = 256;

// Pile-head loading types: 1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness,
// 4 deflection and moment, 5 deflection and slope. Rows past 100 are written by the stiffness and
// push-over drivers.
struct Load_Case_Table_Block {
    int Number_Of_Load_Cases;
    int Load_Type[kMaxCaseRows + 1];
    double Load_1[kMaxCaseRows + 1];             // shear V (types 1-3) or deflection y (4, 5): lb, in; kN, m
    double Load_2[kMaxCaseRows + 1];             // moment M (1, 4), slope S (2, 5), stiffness R (3)
    double Case_Axial_Thrust[kMaxCaseRows + 1];  // compression positive (lb; kN)
    bool ib_Top_Y_vs_Length[kMaxLoadCases + 1];  // run the top-deflection-versus-length study
    // The thrusts of "AXIAL THRUST LOADS" as read, kept apart until the file is complete: they become
    // the load cases of a run that computes only the sections, unless a later LOADING replaced
    // them; a full analysis keeps the load cases of LOADING.
    int Loading_Line;  // line of the load-case count of the last LOADING; 0 without one
    bool ib_Thrust_Loads_Given;
    bool ib_Thrust_Loads_Replaced;  // LOADING was read after them
    int Thrust_Load_Count;          // as read; at most 0 keeps the first thrust of the load cases
    double Thrust_Load_Value[kMaxLoadCases + 1];  // lb; kN
};
extern Load_Case_Table_Block Load_Case_Table;

// Indexed (profile, point). Depth along the pile below the head (in after conversion; m);
// load per unit length (lb/in; kN/m).
struct Distributed_Load_Table_Block {
    int Dist_Load_Count[kMaxLoadProfiles + 1];  // profile 0 used too
    double Dist_Load_Depth[kMaxLoadProfiles + 1][kMaxDistLoadPoints + 1];
    double Dist_Load_Value[kMaxLoadProfiles + 1][kMaxDistLoadPoints + 1];
};
extern Distributed_Load_Table_Block Distributed_Load_Table;

// Indexed (profile, point). Depth below the pile head (ft as read, in after scaling; m);
// movement in in or m (SI input in mm is converted while reading).
struct Soil_Movement_Profile_Block {
    int Soil_Movement_Count[kMaxLoadProfiles + 1];  // 2..100 points; profile 0 used too
    double Soil_Movement_Depth[kMaxLoadProfiles + 1][kMaxSoilMovementPoints + 1];
    double Soil_Movement_Value[kMaxLoadProfiles + 1][kMaxSoilMovementPoints + 1];
};
extern Soil_Movement_Profile_Block Soil_Movement_Profile;
// Profile 0 serves all load cases ("UseSoilMovement ONE"), profile c load case c ("ALL").
constexpr int kCommonMovementProfile = 0;
constexpr int kNoMovementProfile = -1;  // no profile acts on the nodes

struct Tip_Shear_Curve_Block {
    int Tip_Shear_Count;
    double Tip_Displacement[kMaxTipShearPoints + 1];  // first 0, increasing (in; m)
    double Tip_Shear_Force[kMaxTipShearPoints + 1];   // lb; kN
    int Tip_Shear_Line[kMaxTipShearPoints + 1];       // line of the input data file that gives the point
};
extern Tip_Shear_Curve_Block Tip_Shear_Curve;

// Unfactored loading groups; distributed-load points indexed (group, point), as read (not scaled).
struct LRFD_Loading_Groups_Block {
    int LRFD_Group_Count;
    int LRFD_Load_Type[kMaxLRFDGroups + 1];            // 1..13
    double LRFD_Horizontal_Force[kMaxLRFDGroups + 1];  // lb; kN
    double LRFD_Moment[kMaxLRFDGroups + 1];            // in-lb; kN-m
    double LRFD_Axial_Force[kMaxLRFDGroups + 1];       // lb; kN
    int LRFD_Dist_Count[kMaxLRFDGroups + 1];           // 0, or 2..
    double LRFD_Dist_Depth[kMaxLRFDGroups + 1][kMaxLRFDDistPoints + 1];
    double LRFD_Dist_Load[kMaxLRFDGroups + 1][kMaxLRFDDistPoints + 1];
};
extern LRFD_Loading_Groups_Block LRFD_Loading_Groups;

// Load combinations: input part, then the factored results formed by Form_LRFD_Load_Combinations
// in the input completion, with what the echo reports of the forming kept beside them.
struct LRFD_Combinations_Block {
    int LRFD_Combination_Count;
    double LRFD_Load_Factor[kLRFDLoadTypes + 1][kMaxLRFDCombinations + 1];  // (load type t, combination c)
    double LRFD_Phi_Moment[kMaxLRFDCombinations + 1];  // resistance factor for moment (<= 0 becomes 0.75)
    double LRFD_Phi_Shear[kMaxLRFDCombinations + 1];   // resistance factor for shear (<= 0 becomes 0.75)
    char LRFD_Combination_Name[kMaxLRFDCombinations + 1][kLRFDNameWidth + 1];
    double Factored_Horizontal_Force[kMaxLRFDCombinations + 1];  // head shear after the batter transform
    double Factored_Moment[kMaxLRFDCombinations + 1];
    double Factored_Vertical_Force[kMaxLRFDCombinations + 1];     // axial force after the batter transform
    int LRFD_Combination_Thrust_Index[kMaxLRFDCombinations + 1];  // position in LRFD_Unique_Thrusts
    int LRFD_Unique_Thrust_Count;
    double LRFD_Unique_Thrusts[kMaxThrusts + 1];  // distinct axial forces, ascending (kips US; kN SI)
    // Kept for the echo: the unfactored head loads summed by load type (lb, in-lb; kN, kN-m) and
    // the number of groups of each type, the factored shear and axial force before the batter
    // transform (lb; kN), whether the transform was applied, and the distinct thrusts in lb; kN.
    double Type_Horizontal_Total[kLRFDLoadTypes + 1];
    double Type_Moment_Total[kLRFDLoadTypes + 1];
    double Type_Axial_Total[kLRFDLoadTypes + 1];
    int Type_Group_Count[kLRFDLoadTypes + 1];
    double Summed_Horizontal_Force[kMaxLRFDCombinations + 1];
    double Summed_Vertical_Force[kMaxLRFDCombinations + 1];
    bool Batter_Transformed;
    double Unique_Thrust_Forces[kMaxThrusts + 1];
};
extern LRFD_Combinations_Block LRFD_Combinations;

// Unfactored distributed load on each node per load type (lb/in; kN/m), indexed (node, type).
struct LRFD_Node_Loads_Block {
    double LRFD_Node_Load[kNodeSlots + 1][kLRFDLoadTypes + 1];
    // The current combination's factored load on each node (lb/in; kN/m): the load term that soil
    // movement adds its pull to, so the factored loads outlast the rewrite of the term.
    double Factored_Node_Load[kNodeSlots + 1];
};
extern LRFD_Node_Loads_Block LRFD_Node_Loads;
