// The input data reader and the one-time unit scaling.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Passes over a UTF-8 byte-order mark at the current position of the input data file (its start,
// before the tag line), which editors put before the text; without one the position stays.
void Skip_Byte_Order_Mark(std::FILE* file);
// Reads the input data file from its second line (the tag line has been read) to "END" into the
// input blocks. Errors end the read through Error_Word.
void Read_Input_Data();
// Once the file is complete: the thrusts of "AXIAL THRUST LOADS" become the load cases of a run that
// computes only the sections (unless a later LOADING replaced them); a full analysis keeps its load
// cases and warns that the section was not used, and without a load case (outside LRFD) is input
// error 92. False after the error.
bool Settle_Load_Cases();
// True when a line is one of the section keyword lines or END (case and leading blanks respected).
bool Is_Keyword_Line(std::string_view line);
// The unit system holds for the whole file: a section or option line whose values are read in it
// records its line here (`what` names it), and the line "Units" refuses (input error 92, naming both
// lines) to come after one.
void Value_With_Unit_Read(const std::string& what);
bool Check_Units_Before_Values();
// Builds Axial_Thrust_List from the load cases (or, under LRFD, the loading groups).
void Build_Axial_Load_List();
// Converts US customary input from feet-based to inch-based units, once per run.
void Scale_Input_US_Units();

// The section body readers, called by Read_Input_Data on their keyword line. Each reads from the
// input data file where the keyword loop left it (Begin_Input, input/input_stream.h) and returns with
// Error_Word > 0 after an input error.
void Read_Title();
void Read_Analysis_Options();
void Read_Section_Data();
void Read_Elastic_Section();          // type 11, record Run_State.Current_Section
void Read_Elastic_Plastic_Section();  // type 12, record Run_State.Current_Section
// Concrete, bar and strand lines of the concrete sections (types 0..3 and 5..10), record
// Run_State.Current_Section. The placement of bars on a circle and of strands happens here.
void Read_Concrete_Data();
void Read_Rebar_Data();
void Read_Strand_Data();
// Strength, modulus, diameter and area of strand i of the current section from the strand table
// (grade code 0..5, size code 0-based); SI runs store metres, square metres and kPa.
void Set_Strand_Properties(int i, int grade, int size);
void Read_Axial_Thrust_Loads();
void Read_Soil_Layers();
void Read_Tip_Shear();
void Read_Batter_And_Slope();
void Read_PY_Multipliers();
void Read_Pile_Head_Loading();
void Read_Soil_Movement_Data();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness_Data();
void Read_Pushover_Data();
void Read_Buckling_Data();
void Read_LRFD_Loads();
void Read_LRFD_Factors();
