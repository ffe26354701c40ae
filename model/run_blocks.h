// Run control blocks: run state, file names, error word, warnings, unit labels, soil criterion codes.
// All of them are reset by Reset_All_Blocks() at the start of every call of LGO.
#pragma once

#include "model/capacities.h"

constexpr int kMaxMcFileNames = kMaxSections * kMaxThrusts;  // one moment-curvature file per section and thrust
constexpr int kMaxWarningNumber = 10000;                     // warning numbers 1..10000
constexpr int kSoilCodeCount = 20;                           // soil type numbers 1..20
constexpr int kSoilCodeWidth = 10;                           // stored width of a criterion code (8 used)

// 0 no error; 100 + n input error n; 200 + n runtime error n; 999 internal error;
// 99 transiently from the massive-rock depth query.
extern int Error_Word;

struct Run_State_Block {
    int Current_Section;           // section being read or analysed (the section readers' loop counter)
    int Current_Load_Case;         // load case being solved
    int Load_Case_Count;           // load cases of this run (LRFD: combinations; stiffness driver: 2n)
    int Distributed_Load_Profile;  // profile handed to Distributed_Load_At_Node: case number, or 0
    int Movement_Profile_In_Use;   // soil-movement profile on the nodes of the last step set up, or -1
    bool ib_Units_Converted;       // guard of the one-time unit scaling
    int USCS_Code;                 // 1: value of IUNITS for US customary units
    int SI_Code;                   // 2: value of IUNITS for SI units
    int EI_Only_Code;              // 2: value of i_Analysis_Type for bending properties only
    int Full_Analysis_Code;        // 3: value of i_Analysis_Type for a full analysis
    bool ib_Stiffness_Step;        // stiffness-matrix mode of Write_Load_Case_Results
    bool ib_Pushover_Step;         // push-over mode of the report
    char Decimal_Word[5 + 1];      // "COMMA" or "POINT"
    char Version_Text[11 + 1];     // "2015-08.004", printed in the report banner
};
extern Run_State_Block Run_State;

struct Run_File_Names_Block {
    char Input_File_Name[kFileNameWidth + 1];    // NAMES.DAT line 1
    char Output_File_Name[kFileNameWidth + 1];   // line 2: output report
    char Plot_File_Name[kFileNameWidth + 1];     // line 3: plot output file
    char Message_File_Name[kFileNameWidth + 1];  // line 4: run-message file
    // Moment-curvature file names from M_vs_EI_report_names.txt; entry (s - 1) x n + t belongs to
    // section s and thrust t of n.
    int MC_File_Name_Count;
    char MC_File_Name[kMaxMcFileNames + 1][kFileNameWidth + 1];
};
extern Run_File_Names_Block Run_File_Names;

constexpr int kMaxLayerNotes = 400;  // (warning number, soil layer) pairs named in the summary

struct Warning_Registry_Block {
    int Warning_Count;  // counter reached by the last Add_Warning; distinct count after the summary
    int Warning_Counter[kMaxWarningNumber + 1];  // times each warning number was registered (stops at 10000)
    int Warning_List[kMaxWarningNumber + 1];     // entry c: the (negative) code that last brought a counter to c
    int Warning_Shown[kMaxWarningNumber + 1];    // per warning number: -1 once its text block was written, else 0
    // The soil layers a warning about a layer's value was raised for, each (number, layer) once;
    // pairs past the capacity are still counted above, only not named.
    int Layer_Note_Count;
    int Layer_Note_Number[kMaxLayerNotes + 1];
    int Layer_Note_Layer[kMaxLayerNotes + 1];
};
extern Warning_Registry_Block Warning_Registry;

// Unit texts of the reports. Unlike other text fields these are kept blank-padded to their exact
// width (the terminator follows the padding): Set_Unit_Labels writes every character; callers print
// them trimmed or at full width as their lines require.
struct Unit_Labels_Block {
    char Label_Slash[1 + 1];              // "/"
    char Label_Dash[1 + 1];               // "-"
    char Label_Power2[1 + 1];             // "2"
    char Label_Power3[1 + 1];             // "3"
    char Label_Power4[1 + 1];             // "4"
    char Label_Stars[2 + 1];              // "**"
    char Label_Long_Length[2 + 1];        // depths and lengths as input: ft / m
    char Label_Short_Length[2 + 1];       // section dimensions: in / mm
    char Label_Length[3 + 1];             // solver lengths and deflections: in / m
    char Label_Force[3 + 1];              // lbs / kN
    char Label_Stress[4 + 1];             // psi / kPa
    char Label_Soil_Stress[4 + 1];        // soil strengths as input: psf / kPa
    char Label_Force_Per_Length[5 + 1];   // lb/in / kN/m
    char Label_Input_Unit_Weight[5 + 1];  // pcf / kN/m3
    char Label_Unit_Weight[5 + 1];        // pci / kN/m3 (also subgrade modulus)
    char Label_Moment[5 + 1];             // in-lb / kN-m
    char Label_Moment_Wide[8 + 1];        // in-lb / kN-m in an eight-character field
};
extern Unit_Labels_Block Unit_Labels;

// Criterion code of every soil type number ("SoftClay", ..., "Frz Soil", "Undefined"), filled at
// every call; compared ignoring trailing blanks.
struct Soil_Criterion_Codes_Block {
    char Criterion_Code[kSoilCodeCount + 1][kSoilCodeWidth + 1];
};
extern Soil_Criterion_Codes_Block Soil_Criterion_Codes;
