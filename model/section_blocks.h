// Section-analysis blocks: the moment-EI tables the solver reads, the working section of the pile
// section under analysis (sliced model), the section report unit texts and the moment-curvature
// step tables.
// Section-analysis units: kips, inches, ksi, in-kips, kip-in2, rad/in in US customary runs;
// kN, m, kPa, kN-m, kN-m2, rad/m in SI runs. Compression positive.
#pragma once

#include "model/capacities.h"
#include "model/solution_blocks.h"  // kMaxBucklingTrials

constexpr int kMaxSlices = 100;         // slices of the working section
constexpr int kMaxOutlinePoints = 300;  // outline / clipped-polygon / circle work points
constexpr int kSectionUnitWidth = 8;
constexpr int kMaxLoadingAngles = 1;  // loading angle list: only the first entry (0 degrees) is used
constexpr int kMaxStepColumns = 12;   // columns of the moment-curvature step table

// For every section s, thrust row t (row t belongs to Axial_Thrust_Values(t)) and point p, in
// ascending curvature. Curves in kip units in US runs; MN in in-lb (1000 x in-kips) in US runs.
struct Moment_EI_Tables_Block {
    int NPTS[kMaxSections + 1][kMaxThrusts + 1];                          // valid points of the curve
    double CURV[kMaxSections + 1][kMaxThrusts + 1][kMaxCurvePoints + 1];  // curvature
    double EI[kMaxSections + 1][kMaxThrusts + 1][kMaxCurvePoints + 1];    // secant bending stiffness
    double MOMENT[kMaxSections + 1][kMaxThrusts + 1][kMaxCurvePoints + 1];
    double MN[kMaxSections + 1][kMaxThrusts + 1];  // nominal moment capacity

    // Thrust rows of the section stage. Every section starts from the stage list (the thrust list
    // as it stood before section 1; the distinct factored thrusts under LRFD) and keeps its own copy,
    // so a capacity filter of one section never shortens the list of the next.
    int Stage_Thrust_Count;
    double Stage_Thrust[kMaxThrusts + 1];                      // kips US, kN SI
    int Section_Thrust_Count[kMaxSections + 1];                // rows of section s
    double Section_Thrust[kMaxSections + 1][kMaxThrusts + 1];  // thrust of row t of section s
};
extern Moment_EI_Tables_Block Moment_EI_Tables;

// The curves of every section at the buckling trials' own thrusts, row K for trial K; filled by the
// section stage beside Moment_EI_Tables (which keeps the load cases' thrusts), in its units. Only
// sections whose curves depend on the thrust (the sliced sections) have them.
struct Buckling_EI_Tables_Block {
    int Trial_Count;                                     // rows: the trials of the series
    double Trial_Thrust[kMaxBucklingTrials + 1];         // kips US, kN SI
    bool Has_Curves[kMaxSections + 1];                   // section s has rows for the trials
    int NPTS[kMaxSections + 1][kMaxBucklingTrials + 1];  // 0: no bending capacity at the thrust
    double CURV[kMaxSections + 1][kMaxBucklingTrials + 1][kMaxCurvePoints + 1];
    double EI[kMaxSections + 1][kMaxBucklingTrials + 1][kMaxCurvePoints + 1];
    double MOMENT[kMaxSections + 1][kMaxBucklingTrials + 1][kMaxCurvePoints + 1];
    double MN[kMaxSections + 1][kMaxBucklingTrials + 1];  // in-lb US, kN-m SI, as Moment_EI_Tables
};
extern Buckling_EI_Tables_Block Buckling_EI_Tables;

// The axial capacities of Section_Capacities are held in each Pile_Section_Record
// (Axial_Compression_Capacity, Axial_Tension_Capacity; model/pile_blocks.h).

// Working section: overwritten for every pile section. Origin at the section centre, Y positive
// towards the compression edge; slices numbered from the compression edge.
struct Section_Slice_Arrays_Block {
    // Working constants of the section driver.
    int Slice_Count;          // N = 100
    double Slice_Count_Real;  // 100.0
    int Max_Curvature_Steps;  // 150
    double Pi;
    int Unit_System;            // working unit word: 1 US customary, 2 SI
    int Geometry_Variant_Code;  // read by the prestress block

    int Section_Shape_Code;        // outline: 1, 2, 3, 5, 6, 7, 9, 10, 11
    int Steel_Model_Code;          // 1 pipe, 2 mild bars, 4..9 strands and high-strength bars
    int Concrete_Model_Code;       // outer concrete: 1 none, 2 plain
    int Core_Concrete_Model_Code;  // core fill: 1 none, 2 plain

    double Section_Depth_D1;  // depth, diameter or outside diameter as input
    double Section_Width_W1;  // width of a rectangle as input
    double Working_Depth;     // D: depth in the loading direction (the sliced dimension)
    double Working_Width;     // width across the loading direction

    double Concrete_Strength;       // f'c
    double Core_Concrete_Strength;  // f'c of a filled steel core, else 0
    bool b_Core_Filled;             // type 3 core filled with concrete
    double Max_Aggregate_Size;

    int Bar_Count;  // Nb, bars or strands
    double Bar_Diameter[kMaxBars + 1];
    double Bar_Area[kMaxBars + 1];
    double Bar_X[kMaxBars + 1];
    double Bar_Y[kMaxBars + 1];
    double Bar_X_Transformed[kMaxBars + 1];
    double Bar_Y_Transformed[kMaxBars + 1];
    int Strand_Size_Code;  // size code of the first strand (deformed bars)
    bool b_Rebar_In_Circle;
    double Concrete_Cover;
    double Single_Bar_Area;     // one bar of a bar circle
    double Bar_Edge_Spacing;    // clear spacing of neighbouring bundles of a bar circle
    double Steel_Yield_Stress;  // fy (fpu for strands)
    double Steel_Modulus;       // Es (Eps for strands)

    double Casing_Wall_Thickness;  // casing or pipe wall; 0 otherwise
    double Casing_Yield_Stress;
    double Casing_Modulus;
    int Void_Count;        // 1 with a void or steel core, else 0
    double Void_Diameter;  // void, or outside diameter of the steel core
    double Void_X;         // centre, always (0, 0)
    double Void_Y;
    double Void_X_Transformed;
    double Void_Y_Transformed;
    double Core_Wall_Thickness;  // 0 for a void
    double Core_Yield_Stress;
    double Core_Modulus;
    double Casing_Area;  // type 3
    double Casing_Inertia;
    double Core_Area;
    double Core_Inertia;
    double Pipe_Area;  // type 4
    double Pipe_Radius;
    double Pipe_Modulus;  // as the record holds it (psi in US runs)
    double Pipe_Yield_Stress;

    int Polygon_Count;  // outline vertices, counter-clockwise
    double Polygon_X[kMaxOutlinePoints + 1];
    double Polygon_Y[kMaxOutlinePoints + 1];
    double Polygon_X_Transformed[kMaxOutlinePoints + 1];
    double Polygon_Y_Transformed[kMaxOutlinePoints + 1];
    double Rotation_11;  // cos a
    double Rotation_21;  // sin a
    double Rotation_12;  // -sin a
    double Rotation_22;  // cos a
    double Y_Min;        // extent of the transformed outline
    double Y_Max;

    // Geometry work storage.
    int Clip_Count;
    double Clip_X[kMaxOutlinePoints + 1];
    double Clip_Y[kMaxOutlinePoints + 1];
    bool Clip_Below[kMaxOutlinePoints + 1];          // vertex at or below the clipping line
    double Circle_Work_Area[kMaxOutlinePoints + 1];  // cumulative areas while a circle is sliced

    double Slice_Thickness;                     // D / N
    double Slice_Boundary[kMaxSlices + 1];      // index 0..N used: edge 0 is the compression edge
    double Slice_Centre_Depth[kMaxSlices + 1];  // below the compression edge
    double Concrete_Slice_Area[kMaxSlices + 1];
    double Steel_Slice_Area[kMaxSlices + 1];
    double Casing_Slice_Area[kMaxSlices + 1];
    double Core_Slice_Area[kMaxSlices + 1];  // void area for a void without wall
    double Core_Concrete_Slice_Area[kMaxSlices + 1];
    int Core_First_Slice;  // slices holding the top and bottom of the core
    int Core_Last_Slice;
    int Steel_Slice_Count;                            // slices whose bar or strand area is not 0
    int Steel_Slice_Index[kMaxSlices + 1];            // those slices, from the compression edge down
    double Steel_Slice_Depth_Packed[kMaxSlices + 1];  // their centre depths and steel areas, side by
    double Steel_Slice_Area_Packed[kMaxSlices + 1];   // side for the force sums

    // Prestress block and axial capacities (section-analysis units, valid for the current section).
    double Prestress_Force;  // P0 (lb; kN)
    double Prestress_Loss_Fraction;
    double Concrete_Prestrain;
    double Strand_Prestrain;
    double Total_Steel_Area;              // As
    double Nominal_Compression_Capacity;  // Pn, positive
    double Nominal_Tension_Capacity;      // Nt, negative
    double Cracking_Tension_Load;         // Tcr, negative; 0 without a cracking rule
    bool Prestress_Report_Written;

    // Concrete parameters.
    double Concrete_Modulus;           // Ec; 0 without concrete
    double Concrete_Tensile_Strength;  // ft, negative
    double Concrete_Peak_Strain;       // e0, positive
    double Concrete_Cracking_Strain;   // ecr, negative
    double Steel_Stress_Mark_Limit;    // 0.6 fy

    // Material laws.
    double Slice_Strain[kMaxSlices + 1];
    double Concrete_Slice_Stress[kMaxSlices + 1];
    double Core_Concrete_Slice_Stress[kMaxSlices + 1];
    double Steel_Slice_Stress[kMaxSlices + 1];
    double Casing_Slice_Stress[kMaxSlices + 1];
    double Core_Slice_Stress[kMaxSlices + 1];
    bool Concrete_Cracked;  // run-message letter "C"
    bool Steel_Yielded;     // run-message letter "Y"
    bool Cracked_By_Axial_Tension;

    // Force and moment sums.
    double Concrete_Slice_Force[kMaxSlices + 1];
    double Steel_Slice_Force[kMaxSlices + 1];
    double Casing_Slice_Force[kMaxSlices + 1];
    double Core_Slice_Force[kMaxSlices + 1];
    double Concrete_Force;
    double Rebar_Force;
    double Casing_Force;
    double Core_Force;
    double Concrete_Core_Force;
    double Total_Axial_Force;
    double Concrete_Moment;  // about mid-depth
    double Rebar_Moment;
    double Casing_Moment;
    double Core_Moment;
    double Core_Concrete_Moment;
};
extern Section_Slice_Arrays_Block Section_Slice_Arrays;

// Unit texts of the section reports, blank-padded to 8 characters.
struct Section_Unit_Labels_Block {
    char Length[kSectionUnitWidth + 1];             // "in" / "m"
    char Stress[kSectionUnitWidth + 1];             // "ksi" / "kPa"
    char Force[kSectionUnitWidth + 1];              // "kips" / "kN"
    char Curvature[kSectionUnitWidth + 1];          // "rad/in" / "rad/m"
    char Area[kSectionUnitWidth + 1];               // "sq. in." / "sq. m"
    char Inertia[kSectionUnitWidth + 1];            // "in^4" / "m^4"
    char Moment[kSectionUnitWidth + 1];             // "in-kip" / "kN-m"
    char Bending_Stiffness[kSectionUnitWidth + 1];  // "kip-in^2" / "kN-m^2"
};
extern Section_Unit_Labels_Block Section_Unit_Labels;

// Step tables of the section under analysis, indexed (step k, thrust t), and the argument block of
// the moment-curvature analysis.
struct Moment_Curvature_Work_Block {
    int MC_Thrust_Count;                          // n, 0..100
    double MC_Thrust[kMaxThrusts + 1];            // T(t), in the order given
    double Loading_Angle[kMaxLoadingAngles + 1];  // degrees; first entry 0

    int Thrust_Index;                                       // t being computed
    int Step_Index;                                         // k being computed
    double Phi[kMaxCurvePoints + 1][kMaxThrusts + 1];       // curvature
    double M[kMaxCurvePoints + 1][kMaxThrusts + 1];         // bending moment
    double EI[kMaxCurvePoints + 1][kMaxThrusts + 1];        // M / phi
    double NA[kMaxCurvePoints + 1][kMaxThrusts + 1];        // neutral-axis depth
    double Eps_Comp[kMaxCurvePoints + 1][kMaxThrusts + 1];  // maximum compressive strain
    double Eps_Tens[kMaxCurvePoints + 1][kMaxThrusts + 1];  // strain at the tension edge
    double Sigma_Concrete[kMaxCurvePoints + 1][kMaxThrusts + 1];
    double Sigma_Steel[kMaxCurvePoints + 1][kMaxThrusts + 1];  // signed, largest magnitude
    double Sigma_Casing[kMaxCurvePoints + 1][kMaxThrusts + 1];
    double Sigma_Core[kMaxCurvePoints + 1][kMaxThrusts + 1];
    double Eps_Bar[kMaxCurvePoints + 1][kMaxThrusts + 1];       // smallest bar strain (round, mild steel)
    char Letters[kMaxCurvePoints + 1][kMaxThrusts + 1][3 + 1];  // run-message letters of the step
    int NPTS[kMaxThrusts + 1];                                  // steps computed for thrust t
    double Mn[kMaxThrusts + 1];                                 // nominal moment capacity (kip units in US runs)
    double Eps_Mn[kMaxThrusts + 1];                             // compressive strain at Mn

    // Neutral-axis search state (persists from step to step).
    double NA_Estimate;     // x, from the compression edge
    double NA_Trial_Depth;  // depth handed to the axial force evaluation
};
extern Moment_Curvature_Work_Block Moment_Curvature_Work;

// Column layout of the moment-curvature step table of the section in hand, set per thrust.
struct Moment_Curvature_Columns_Block {
    int Column_Code[kMaxStepColumns + 1];  // codes 1..12 in print order; 0 = no column
    int Cell_Width;                        // W: 13 wide, 16 narrow
    int Gap;                               // G: blanks after each numeric column, 1 wide, 3 narrow
};
extern Moment_Curvature_Columns_Block Moment_Curvature_Columns;
