// Soil blocks: layers, property profile, user p-y curves, p-y modifiers, p-y output depths, and the
// working blocks of the p-y criteria.
// Depths below the pile head: ft as read in US customary input, inches after the one-time scaling;
// metres in SI. Layer c owns profile points 2c-1 (top) and 2c (bottom).
#pragma once

#include "model/capacities.h"

constexpr int kMaxUserPYCurves = 2 * kMaxLayers;  // top and bottom curve of each layer
constexpr int kMaxUserPYPoints = 49;              // points of one user p-y curve
constexpr int kMaxPYModifierPoints = 80;
constexpr int kMaxPYOutputDepths = 100;
constexpr int kMaxSoilGroupValues = 7;  // values of the longest group of one layer end

struct Soil_Layer_Table_Block {
    int i_Number_of_Layers;
    int i_SoilLayer_py_Type[kLayerSlots + 1];  // soil type number 1..20 (index into Soil_Criterion_Codes)
    double XLayerTop[kLayerSlots + 1];         // top of layer c; slot L + 1 exists past the last layer
    double XLayerBottom[kLayerSlots + 1];      // bottom of layer c
    int Bottom_Line[kLayerSlots + 1];          // line of the input data file that gives the bottom
    double Ground_Surface_Depth;               // XLayerTop(1); negative above the pile head
    // A layer given below the bottom of the layer above (a gap) is taken from that bottom; the
    // completion keeps the top as read for the echo.
    bool b_Gap_Closed[kLayerSlots + 1];
    double XLayerTop_Given[kLayerSlots + 1];
};
extern Soil_Layer_Table_Block Soil_Layer_Table;

// Per-point columns have kMaxProfilePoints slots; Layer_K_Top / Layer_K_Bottom are per layer.
// Units after scaling: lengths in or m, stresses psi or kPa, unit weights and k pci or kN/m3.
struct Soil_Property_Profile_Block {
    int Strength_Point_Count;
    int Unit_Weight_Point_Count;  // equals Strength_Point_Count
    double Strength_Depth[kMaxProfilePoints + 1];
    double Unit_Weight_Depth[kMaxProfilePoints + 1];
    double Effective_Unit_Weight[kMaxProfilePoints + 1];
    double Cohesion[kMaxProfilePoints + 1];        // undrained c; qu for WeakRock, Vuggy LS
    double Friction_Angle[kMaxProfilePoints + 1];  // degrees
    double Epsilon_50[kMaxProfilePoints + 1];
    double Layer_K_Top[kLayerSlots + 1];          // k at the layer top; WeakRock: initial modulus Er
    double Layer_K_Bottom[kLayerSlots + 1];       // the same at the layer bottom
    double J_Factor[kMaxProfilePoints + 1];       // SoftClyJ
    double Rock_RQD[kMaxProfilePoints + 1];       // percent
    double SPT_Blowcount[kMaxProfilePoints + 1];  // (N1)60-cs HyLiqSnd, N60 Piedmont
    double Cone_Tip_Resistance[kMaxProfilePoints + 1];
    double Dilatometer_Modulus[kMaxProfilePoints + 1];
    double Pressuremeter_Modulus[kMaxProfilePoints + 1];
    double Elastic_Subgrade_Modulus[kMaxProfilePoints + 1];
    double Rock_Compressive_Strength[kMaxProfilePoints + 1];  // MassRock qu
    double Hoek_Brown_mi[kMaxProfilePoints + 1];              // stored by the soil echo from i_Rock_Type
    double Geologic_Strength_Index[kMaxProfilePoints + 1];
    double Poisson_Ratio[kMaxProfilePoints + 1];
    double Rock_Mass_Modulus[kMaxProfilePoints + 1];    // MassRock option 2
    double Intact_Rock_Modulus[kMaxProfilePoints + 1];  // MassRock option 1
    double K_rm[kMaxProfilePoints + 1];                 // WeakRock strain factor
    double Residual_Strength[kMaxProfilePoints + 1];    // HyLiqSnd (psf as read, psi after scaling)
    int i_Rock_Type[kMaxProfilePoints + 1];             // MassRock rock type 1..71
    int i_Field_Test_Type[kMaxProfilePoints + 1];       // Piedmont: 1 SPT, 2 CPT, 3 DMT, 4 PMT
    // Line of the input data file that gave each value of the point's group, in the group's order
    // (a group continued over lines has its values on several); kept for the criteria's errors.
    int Value_Line[kMaxProfilePoints + 1][kMaxSoilGroupValues];
};
extern Soil_Property_Profile_Block Soil_Property_Profile;

// Curve 2c-1 at the top of layer c, curve 2c at its bottom; indexed (curve, point).
// y and p are never scaled: in and lb/in, or m and kN/m.
struct User_PY_Curves_Block {
    double User_PY_Depth[kMaxUserPYCurves + 1];
    int User_PY_Count[kMaxUserPYCurves + 1];
    double User_PY_y[kMaxUserPYCurves + 1][kMaxUserPYPoints + 1];
    double User_PY_p[kMaxUserPYCurves + 1][kMaxUserPYPoints + 1];
};
extern User_PY_Curves_Block User_PY_Curves;

// p- and y-multipliers versus depth (GROUPEFF / GROUP EFFECT FACTORS section).
struct PY_Modifier_Table_Block {
    int PY_Modifier_Count;
    double PY_Modifier_Depth[kMaxPYModifierPoints + 1];
    double P_Multiplier[kMaxPYModifierPoints + 1];
    double Y_Multiplier[kMaxPYModifierPoints + 1];
};
extern PY_Modifier_Table_Block PY_Modifier_Table;

// Depths at which p-y curves are printed.
struct PY_Output_Depths_Block {
    int PY_Output_Count;
    double PY_Output_Depth[kMaxPYOutputDepths + 1];
    int PY_Output_Line[kMaxPYOutputDepths + 1];  // line of the input data file that gives the depth
};
extern PY_Output_Depths_Block PY_Output_Depths;

// Depths of the curves being printed (copied from PY_Output_Depth); entry i is curve i. The curves
// of layer c are Top_Curve_In_Layer[c] .. Bottom_Curve_In_Layer[c] (0 when it holds none); the
// print pass keeps its own ranges so that the node ranges of the solution stay as they are.
struct PY_Print_Depth_Block {
    double PY_Print_Depth[kMaxPYOutputDepths + 1];
    int Top_Curve_In_Layer[kLayerSlots + 1];
    int Bottom_Curve_In_Layer[kLayerSlots + 1];
};
extern PY_Print_Depth_Block PY_Print_Depth;

struct Layer_Node_Ranges_Block {
    int i_TopNodeInLayer[kLayerSlots + 1];     // first node of layer c; 0 when it holds none
    int i_BottomNodeInLayer[kLayerSlots + 1];  // last node of layer c
    int Node_Layer[kNodeSlots + 1];            // layer of each node (diagnostics only)
};
extern Layer_Node_Ranges_Block Layer_Node_Ranges;

struct Layering_Correction_Depths_Block {
    double F0[kLayerSlots + 1];                    // ultimate resistance integrated over the layers above L (lb; kN)
    double F1[kLayerSlots + 1];                    // the same over layer L's own thickness
    double Equivalent_Top_Depth[kLayerSlots + 1];  // E(L); LGO sets E(1) = 0, E(2..40) = -10000
    bool Layer_Below_Rock[kLayerSlots + 1];        // work flag: a rock layer or below one
    bool Layer_Same_Type_Above[kLayerSlots + 1];   // work flag: same soil type number as the layer above
};
extern Layering_Correction_Depths_Block Layering_Correction_Depths;

// Layers at or below a rock layer use the true depth instead of the equivalent depth.
struct Rock_Layer_Marks_Block {
    int Rock_Counter;
    int Rock_Mark[kLayerSlots + 1];  // -1 marked, 0 not
};
extern Rock_Layer_Marks_Block Rock_Layer_Marks;

// What a p-y point of the solution takes from its depth alone (pile width, p- and y-multiplier),
// kept per node for the passes of a run: the node's position is the key, so a rebuilt mesh at other
// positions is looked up afresh.
struct PY_Node_Cache_Block {
    bool Valid[kNodeSlots + 1];
    double X[kNodeSlots + 1];
    double Z[kNodeSlots + 1];
    double Width[kNodeSlots + 1];
    double P_Multiplier[kNodeSlots + 1];
    double Y_Multiplier[kNodeSlots + 1];
    // The terms of the node's curve that do not depend on the deflection, kept by a criterion that
    // can reuse them (API sand on level ground: A, pu, k x), with the layer they belong to and
    // whether their point registers a warning at every pass.
    bool Curve_Valid[kNodeSlots + 1];
    int Curve_Layer[kNodeSlots + 1];
    double Curve_Term[kNodeSlots + 1][3];
    bool Curve_Warns[kNodeSlots + 1];
};
extern PY_Node_Cache_Block PY_Node_Cache;

// Values a criterion computes for the point in hand, shared with the routines it calls and with its
// printed parameter block. Units of the run (in, lb; m, kN); angles in radians.
struct Soil_Point_Scalars_Block {
    double Point_Avg_Cohesion;      // average cohesion ca
    double J_Default;               // 0.5, set by LGO at every call
    double J_In_Use;                // J of the soft-clay criterion in hand
    int Point_Field_Test_Type;      // Piedmont test type of the layer
    double Point_Field_Test_Value;  // Piedmont test value v; loess q_c (Interpolate_Layer_Value result)
    int Point_Index_1;              // top profile point of the last layer interpolation (2L - 1)
    bool b_AtNode;                  // last cohesion query hit an interior profile point (within 1e-6)
};
extern Soil_Point_Scalars_Block Soil_Point_Scalars;
