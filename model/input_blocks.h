// Input blocks of the OPTIONS, TITLE, batter, optional-analysis and axial-thrust sections.
// Filled by the input reader; lengths follow the unit system (US customary values in feet until the
// one-time scaling turns them into inches).
#pragma once

#include "model/capacities.h"

constexpr int kTitleLines = 5;

// Every value of the OPTIONS section. Nothing here is initialised by the reader: a field keeps its
// value until an option line sets it.
struct Run_Options_Block {
    int IUNITS;                    // 1 US customary, 2 SI (3 generic units in report branches)
    int i_Analysis_Type;           // 2 bending properties only, 3 full analysis
    bool ib_UseLRFD;               // the load cases are the LRFD load combinations
    bool ib_Cyclic_Loading;        // cyclic (true) or static soil response
    double Number_Of_Cycles;       // load cycles: as read, then 1 for static loading (completion)
    bool ib_UsePYModifiers;        // p- and y-multipliers versus depth are used
    bool ib_UseTipShear;           // the tip shear curve is used
    bool ib_DistLoad_One;          // one distributed-load profile (0) for all load cases
    bool ib_DistLoad_All;          // one distributed-load profile per load case
    bool ib_SoilMovement_One;      // one soil-movement profile (0) for all load cases
    bool ib_SoilMovement_All;      // one soil-movement profile per load case
    bool ib_ComputeKmatrix;        // compute the pile-head stiffness matrix
    bool ib_ComputePushover;       // run the push-over analysis
    bool ib_ComputePileBuckling;   // run the buckling analysis
    int i_Number_Pile_Increments;  // n, 40..500; the mesh has n + 1 nodes
    int i_Iterations_Limit;        // iterations limit of every solution loop, 30..1000
    double Max_Deflection_Limit;   // excess-deflection limit of the pile-head deflection (in; m)
    double Convergence_Tolerance;  // limit on the largest change of nodal deflection per pass (in; m)
    bool ib_Tolerance_Reset;       // the input tolerance was not above zero and took the default
    double Tolerance_As_Read;      // the input tolerance the default replaced, for the echo
    bool ib_PrintPYCurves;         // print p-y curves at requested depths (drivers switch it off)
    int i_PrintPYCurves;           // the input's p-y print option, 1 or 0, as read
    bool ib_PrintSummaryOnly;      // the report holds summaries only
    bool ib_PrintFullReport;       // complement of ib_PrintSummaryOnly
    int i_Print_Increment;         // node spacing of the printed rows of the full report
    bool ib_PrintNarrowReport;     // narrow report layout
    bool ib_ComputeShearCapacity;  // stored only
    bool ib_ComputeInteraction;    // the interaction option (its code is stored only)
    int i_Interaction_Code;        // 1 AASHTO, 2 ACI318, 3 Eurocode2; stored only
    // Lines of the input data file that last gave the options a run cannot do without (0: not
    // given), for the checks at END and the messages that name where a value came from.
    int Line_Units;
    int Line_Analysis_Type;
    int Line_Increments;
    int Line_Iterations_Limit;
    int Line_Tolerance;
    int Line_Deflection_Limit;
    int Line_Cycles;         // the line of the number of cycles itself
    int Line_Soil_Movement;  // the "UseSoilMovement" line in force
    // The lines of the options that ask for a section of their own.
    int Line_LRFD;
    int Line_PY_Modifiers;
    int Line_Tip_Shear;
    int Line_Kmatrix;
    int Line_Pushover;
    int Line_Buckling;
    int Line_Print_PY;
};
extern Run_Options_Block Run_Options;

struct Problem_Title_Block {
    char Title_Line[kTitleLines + 1][kFileNameWidth + 1];  // as read, leading blanks kept
};
extern Problem_Title_Block Problem_Title;

// Angles in radians after reading (input in degrees).
struct Batter_And_Slope_Block {
    double Ground_Slope_Angle;     // slope of the ground surface
    double Pile_Batter_Angle;      // batter of the pile
    double Effective_Slope_Angle;  // Ground_Slope_Angle - Pile_Batter_Angle
};
extern Batter_And_Slope_Block Batter_And_Slope;

struct Stiffness_Control_Block {
    int Kmatrix_Method;               // 0 loads of case 1; 1 displacements of case 1; 2 the maxima below
    int Kmatrix_Points;               // stiffness points, at most 101
    int Kmatrix_Distribution;         // 0 logarithmic, 1 arithmetic
    double Kmatrix_Max_Displacement;  // method 2: largest pile-head displacement (in; m)
    double Kmatrix_Max_Rotation;      // method 2: largest pile-head rotation (rad)
};
extern Stiffness_Control_Block Stiffness_Control;

struct Pushover_Control_Block {
    int Pushover_Fixity;                                // 0 free head, 1 fixed head, 2 both
    int Pushover_Method;                                // 0 logarithmic, 1 arithmetic, 2 user list
    int Pushover_Points;                                // push-over points, at most 101
    double Pushover_Max_Deflection;                     // methods 0, 1 (in; m)
    double Pushover_Min_Deflection;                     // methods 0, 1 (in; m)
    double Pushover_Deflections[kMaxDriverPoints + 1];  // method 2: user pile-head deflections (in; m)
    double Pushover_Axial_Thrust;                       // axial thrust during the push-over (lb; kN)
};
extern Pushover_Control_Block Pushover_Control;

struct Buckling_Control_Block {
    int Buckling_Fixity;                 // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int Buckling_Load_Count;             // axial loads (trials), at most 101
    double Buckling_Head_Shear;          // lb; kN
    double Buckling_Head_Moment;         // fixity 0 (in-lb; kN-m)
    double Buckling_Head_Slope;          // fixity 1 (rad)
    double Buckling_Head_Rot_Stiffness;  // fixity 2 (in-lb/rad; kN-m/rad)
    double Buckling_Max_Compression;     // largest compression load (lb; kN); reduced by the driver
};
extern Buckling_Control_Block Buckling_Control;

// Distinct axial thrusts for which every section is analysed, ascending; kips in US runs, kN in SI.
struct Axial_Thrust_List_Block {
    int Axial_Thrust_Count;
    double Axial_Thrust_Values[kMaxThrusts + 1];
};
extern Axial_Thrust_List_Block Axial_Thrust_List;

// The checks that compare input blocks with each other, in the order they are made; each is named
// by the input error it reports.
enum class Cross_Check : int {
    Passed = 0,
    Pile_Profile_Points = 17,       // 2..40 points define the pile properties
    Soil_Above_Pile_Tip = 18,       // the soil profile ends above the pile tip
    Unit_Weight_Below_Ground = 19,  // the first unit-weight depth lies below the ground surface
    Unit_Weight_Off_Ground = 20,    // ... or above it
    Multipliers_Above_Ground = 21,  // the first p-multiplier depth lies above the ground surface
    Too_Few_Cycles = 22,            // cyclic loading with fewer than 2 cycles
};

// The first cross-block check that failed in the input completion and the values its error block
// shows (first, second: the two values the block compares, in input units; the number of cycles as
// read; the profile points the block reads from the pile profile). The echo writes the block after
// its sections.
struct Input_Cross_Check_Block {
    Cross_Check Failed_Check;
    double First_Value;
    double Second_Value;
};
extern Input_Cross_Check_Block Input_Cross_Check;
