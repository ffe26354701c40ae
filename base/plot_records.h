// Records of the plot output file: one writer per record kind, one table of labels (US and SI).
//
// A record is its data fields from column 1 (I5 integers, ES15.7 reals, no separators), blanks up
// to column 104 and its label from column 105. Labels follow Run_Options.IUNITS (2: the SI text,
// anything else the US customary text). Numbers always carry a decimal point, whatever the decimal
// mode of the run. The front end reads this file by position, so every writer here keeps its
// columns exactly; stages hand over values only and never format a plot record themselves.
#pragma once

#include <string>
#include <string_view>

// A record label of the US and of the SI run; a null SI text means the US text serves both.
struct Plot_Label {
    const char* us;
    const char* si;
};

// The labels of one p-y criterion's printed curves: Line 7 text before the curve number, Line 8
// text after the point number, and a cyclic Line 8 text (null texts: the static one serves).
struct PY_Plot_Labels {
    Plot_Label line7;
    Plot_Label line8;
    Plot_Label line8_cyclic;
};

// Line 3 variants: the kind of section 1 and the run that decides where its thrusts came from.
enum class Thrust_Count_Kind {
    Conventional,    // 3a: moment-curvature section, conventional load cases
    Input_M_EI,      // 3b: section given by user moment-EI curves
    LRFD,            // 3c: moment-curvature section, LRFD load combinations
    EI_Only,         // 3d: moment-curvature section, bending properties only
    Elastic,         // 3e: elastic section
    Elastic_Plastic  // 3f: elastic-plastic section
};

// Line 4 / Line 5 variants: the kind of the section whose curve is written.
enum class Curve_Kind {
    Moment_Curvature,  // 4acd / 5acd
    Input_M_EI,        // 4b / 5b
    Elastic,           // 4e / 5e
    Elastic_Plastic    // 4f / 5f
};

// Between these two calls the records are collected and written, in the order of the calls, by a
// writer thread of their own once there are many (the node rows of the load cases), or at the end,
// and the plot file must not be touched otherwise. End_Plot_Writer writes what is left. Outside
// them, or without a thread to be had, every record is written at once.
void Begin_Plot_Writer();
void End_Plot_Writer();
// In a child forked while a run was writing: the writer thread and what it held are the parent's.
// The writer is set up afresh, the parent's records dropped unwritten and its thread not waited for.
void Forget_Plot_Writer_In_Child();

// Line 1: analysis type, unit system, stiffness-matrix option (1/0); the only record without a label.
void Plot_Run_Header(int analysis_type, int unit_system, bool compute_kmatrix);
// Line 2: number of pile sections.
void Plot_Section_Count(int section_count);
// Line 3a..3f: number of axial thrusts of section 1.
void Plot_Thrust_Count(Thrust_Count_Kind kind, int thrust_count);
// Line 4acd/4b/4e/4f: points of the curve, its axial thrust and nominal moment capacity; the label
// of 4acd names section and thrust number, 4b the section number.
void Plot_Curve_Header(Curve_Kind kind, int point_count, double thrust, double nominal_moment, int section,
                       int thrust_number);
// Line 5acd/5b/5e/5f: one curve point; the label names section, thrust and point number.
void Plot_Curve_Point(Curve_Kind kind, double moment, double ei, double curvature, int section, int thrust_number,
                      int point);
// Line 6: number of p-y curves that follow (0 when none is printed).
void Plot_PY_Count(int curve_count);
// Line 7: depth and point count of a printed p-y curve; the label is the criterion's Line 7 text
// and the curve number. Null labels (no criterion): no label.
void Plot_PY_Header(const PY_Plot_Labels* labels, double depth, int point_count, int curve_number);
// Line 7 of a requested depth above the ground surface: the depth and 0 points.
void Plot_PY_Header_Above_Ground(double depth);
// Line 8: one p-y point; the label is the criterion's Line 8 text (its cyclic text under cyclic
// loading, where it has one). Null labels: no label.
void Plot_PY_Point(const PY_Plot_Labels* labels, double y, double p, int point);
// Line 9: number of load cases, number of nodes, unit system.
void Plot_Case_Header(int load_case_count, int node_count, int unit_system);
// Line 10: one node of a load case. y, M, V and p below 1e-20 in magnitude are written as 0.
void Plot_Node_Row(int node, double x, double y, double moment, double shear, double soil_reaction, double ei);
// Line 11: "    0", a case without the top-deflection-versus-length study (LRFD text under LRFD).
void Plot_Length_Study_Placeholder(int load_case, bool lrfd);
// Line 11a: number of points of the top-deflection-versus-length curve of the case.
void Plot_Length_Study_Count(int point_count, int load_case);
// Line 11b: 0, no length of the study converged.
void Plot_Length_Study_None(int load_case);
// Line 12: pile length, pile-head deflection, maximum moment, maximum shear.
void Plot_Length_Study_Row(double pile_length, double head_deflection, double max_moment, double max_shear);
// Line 13: pile-head shear, deflection, maximum moment, maximum shear, pile-head rotation.
void Plot_Head_Summary_Row(double head_shear, double head_deflection, double max_moment, double max_shear,
                           double head_rotation);
// Line 14: number of stiffness points.
void Plot_Stiffness_Count(int point_count);
// Line 15: eight values, the label directly after them (no tab).
void Plot_Stiffness_Row(double shear, double moment, double k22, double k23, double k32, double k33,
                        double head_deflection, double head_rotation);
// Line 16: free-head and fixed-head push-over steps computed, push-over fixity.
void Plot_Pushover_Count(int free_head_steps, int fixed_head_steps, int fixity);
// Line 16, the zero record of a run without push-over analysis.
void Plot_Pushover_Off();
// Line 17: one push-over step; depths in the pile's length unit (in or m).
void Plot_Pushover_Row(int point, int loading_type, double head_deflection, double head_shear, double max_moment,
                       double max_shear, double max_moment_depth, double max_shear_depth);
// Line 17a: number of buckling points, buckling capacity, slope and intercept of the fitted line.
void Plot_Buckling_Fit(int point_count, double capacity, double slope, double intercept);
// Line 17b: 0, the fit has no point.
void Plot_Buckling_None();
// Line 18: one buckling point.
void Plot_Buckling_Row(double thrust, double head_deflection, double max_moment, double max_shear);
// Line 18, the zero record (buckling off, or no buckling computation succeeded).
void Plot_Buckling_Count();

// The text of a record without its line end (what the writers above append to the plot file);
// `data` is the data fields, `label` the label from column 105 (none when empty).
std::string Plot_Record_Text(std::string_view data, std::string_view label);
