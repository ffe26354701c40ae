// Pile section table and pile property profile.
// Units as held: US customary lengths along the pile in feet until the one-time scaling (then
// inches), cross-section dimensions in inches, stresses in psi (strand modulus in ksi), forces in lb;
// SI lengths in metres (section dimensions read in mm are stored in m), stresses in kPa, forces in kN.
#pragma once

#include "model/capacities.h"

constexpr int kMaxStrandSizes = 150;                  // per-strand size codes
constexpr int kMaxPropertyPoints = 2 * kMaxSections;  // top and bottom of every section

// One pile section. Section type codes 0..14 (input -3 is stored as 3, -13 as 13).
struct Pile_Section_Record {
    double Section_Length;        // length along the pile
    double Section_Width;         // type 0: width across the load (p-y width)
    double Section_Depth;         // type 0: depth in the load direction
    double Section_Diameter;      // outside dimension that is sliced; drilled hole of an embedded pole
    double Corner_Chamfer;        // types 7, 8
    double Section_Top_Depth;     // depth of the section top below the pile head (types 0, 11, 12)
    double Section_Bottom_Depth;  // depth of the section bottom below the pile head
    double Casing_Yield_Stress;   // casing or steel pipe (types 2, 3, 4)
    double Casing_Elastic_Modulus;
    double Casing_Wall_Thickness;
    double Core_Outside_Diameter;  // steel core (type 3)
    double Core_Wall_Thickness;
    double Void_Diameter;  // central void (types 6, 8, 10)
    double Core_Yield_Stress;
    double Core_Elastic_Modulus;
    double Rebar_Yield_Stress;
    double Reinforcement_Elastic_Modulus;  // bars as read; strands as set from the grade table
    double Rebar_Diameter;                 // bar of a bar circle
    double Rebar_Area;                     // one bar of a bar circle
    double Rebar_Cover;                    // clear cover of a bar circle
    double Strand_Ultimate_Strength;       // fpu, psi in both unit systems
    double Strand_Diameter;                // copy of strand 1
    double Strand_Area;                    // copy of strand 1
    double Strand_Cover;                   // clear cover of automatically placed strands
    double Bar_Diameter[kMaxBars + 1];     // per bar or strand
    double Bar_Area[kMaxBars + 1];
    double Bar_X[kMaxBars + 1];  // bar centre, origin at the section centre
    double Bar_Y[kMaxBars + 1];
    double Cage_Offset;        // offset of the cage centre from the pile centre
    double Concrete_Strength;  // f'c
    double Max_Aggregate_Size;
    double Tensile_Strength_Given;   // after "Override concrete tensile strength" (psi; kPa); not used
    double Prestress_Force;          // initial prestressing force (lb; kN)
    double Prestress_Loss_Fraction;  // 0..1
    double Depth_Or_Wall_Top;        // types 11, 12: section depth, or pipe wall thickness
    double Depth_Or_Wall_Bottom;
    double Flange_Thickness;  // H-piles
    double Web_Thickness;
    double Elastic_Modulus;  // types 11, 12
    double Width_Top;        // width, diameter, flange width or pole diameter
    double Width_Bottom;
    double Area_Top;
    double Area_Bottom;
    double Inertia_Top;
    double Inertia_Bottom;
    double Plastic_Moment_Top;  // type 12 (in-lb; kN-m)
    double Plastic_Moment_Bottom;
    double Shear_Capacity;         // above 0 means given (type 12: at the top)
    double Shear_Capacity_Bottom;  // type 12
    // User bending curves (type 13), indexed (point i, curve j).
    double User_Curve_EI[kMaxCurvePoints + 1][kMaxThrusts + 1];
    double User_Curve_Moment[kMaxCurvePoints + 1][kMaxThrusts + 1];
    double User_Curve_Thrust[kMaxThrusts + 1];  // axial thrust of curve j (lb; kN)
    double User_Curve_Curvature[kMaxCurvePoints + 1][kMaxThrusts + 1];
    // Section_Capacities: nominal axial capacities set by the section analysis (lb; kN).
    double Axial_Compression_Capacity;  // positive
    double Axial_Tension_Capacity;      // negative
    int i_Section_Type;                 // 0..14
    int i_Shape;                        // types 11, 12: 1 rectangular .. 6 embedded pole
    int i_Number_of_Bars;
    int i_Bars_per_Bundle;
    int i_Number_of_Bundles;
    int i_Bar_Size[kMaxBars + 1];  // size designation of bars given one by one
    int i_Number_of_Strands;
    int i_Strand_Grade;                       // 0..5
    int i_Strand_Size;                        // size code of automatically placed strands
    int i_Strand_Pattern;                     // 0 circle, 1 and 2 square rings
    int i_Strand_Sizes[kMaxStrandSizes + 1];  // size code of each strand (0-based as read)
    int i_Number_of_Thrusts;                  // type 13: number of user curves
    int i_Number_of_Points[kMaxThrusts + 1];  // points of user curve j
    int i_Concrete_Curve_Points;              // points of an input concrete stress-strain curve; not used
    bool b_Autoposition_Strands;
    bool b_FillCoreWithConcrete;    // type 3 core filled (false for input -3)
    bool b_Shear_Capacity_Given;    // Shear_Capacity > 0
    bool b_Moment_Curvature_Input;  // user curves given as moment and curvature (input -13)
    bool b_Moment_EI_Input;         // user curves given as moment and EI (input 13)
    bool b_Rebar_In_Circle;
    bool b_Tapered;  // elastic shapes 1, 2, 3, 6 with Inertia_Top != Inertia_Bottom
    // Concrete input that the analysis reads and does not use (its own law and modulus of rupture
    // serve instead); the section stage warns of it.
    bool b_Tensile_Strength_Given;
    bool b_Concrete_Curve_Given;
    int Tensile_Strength_Line;    // line of the input data file that gives it
    int Concrete_Curve_Lines[2];  // the curve's first (its option line) and last line
};

struct Pile_Section_Table_Block {
    int i_Number_of_Sections;                       // section count as read
    double Total_Pile_Length;                       // sum of Section_Length of the added sections (types 0..13)
    Pile_Section_Record Section[kMaxSections + 1];  // Section[s], s = 1..20
};
extern Pile_Section_Table_Block Pile_Section_Table;

// Point 2s-1 is the top of section s, point 2s its bottom; linear in depth between them.
struct Pile_Property_Profile_Block {
    int Profile_Point_Count;                               // 2 x sections
    double Profile_Depth[kMaxPropertyPoints + 1];          // below the pile head
    double Profile_Width[kMaxPropertyPoints + 1];          // width or diameter used by the p-y curves
    double Profile_Pole_Diameter[kMaxPropertyPoints + 1];  // embedded pole (shape 6)
    double Profile_Inertia[kMaxPropertyPoints + 1];
    double Profile_Modulus[kMaxPropertyPoints + 1];
    double Profile_Area[kMaxPropertyPoints + 1];
};
extern Pile_Property_Profile_Block Pile_Property_Profile;
