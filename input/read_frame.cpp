// The input data file frame: keyword lines, the section bodies, and the checks at "END".
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/run_files.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/soil_blocks.h"

namespace {

struct Keyword {
    const char* line;
    void (*read_body)();
};

const Keyword kKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Analysis_Options},
    {"SECTIONS", Read_Section_Data},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Multipliers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movement_Data},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness_Data},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

// Every p-y curve divides its deflection by the y-multiplier, and every point of the table is used
// (one point holds from its depth down). "UsePYModifiers YES" without the section leaves the one
// point that the option line counts with factors of 0.
bool Check_Y_Multipliers() {
    if (!Run_Options.ib_UsePYModifiers) return true;
    const PY_Modifier_Table_Block& m = PY_Modifier_Table;
    for (int k = 1; k <= m.PY_Modifier_Count && k <= kMaxPYModifierPoints; ++k) {
        if (m.Y_Multiplier[k] > 0.0) continue;
        Invalid_Value_Error("y-multiplier of p-y modifier point " + std::to_string(k), Value_Text(m.Y_Multiplier[k]),
                            "Give the section \"GROUP EFFECT FACTORS\" a y-multiplier above 0 at each point, "
                            "or \"UsePYModifiers NO\".");
        return false;
    }
    return true;
}

// What the run needs of the options and sections as a whole; checked once the file is complete.
bool Check_Complete_Input() {
    const Run_Options_Block& O = Run_Options;
    if (!US_Run() && !SI_Run()) {
        Invalid_Value_Error("unit system", O.IUNITS == 0 ? "not given" : std::to_string(O.IUNITS),
                            "Give the option line \"Units USCS\" or \"Units SI\" in the OPTIONS section.");
        return false;
    }
    if (O.i_Analysis_Type != Code_Of(Analysis_Type::EI_Only) && O.i_Analysis_Type != Code_Of(Analysis_Type::Full)) {
        Invalid_Value_Error(
            "analysis type", "not given",
            "Give the option line \"ComputeEIOnly YES\" or \"ComputeEIOnly NO\" in the OPTIONS section.");
        return false;
    }
    if (O.i_Analysis_Type != Code_Of(Analysis_Type::Full)) return true;
    if (O.i_Number_Pile_Increments < 40 || O.i_Number_Pile_Increments > 500) {
        Invalid_Value_Error("number of pile increments", std::to_string(O.i_Number_Pile_Increments),
                            "Give \"NumberPileIncrements\" with a value from 40 to 500 in the OPTIONS section.");
        return false;
    }
    if (O.i_Iterations_Limit < 30 || O.i_Iterations_Limit > 1000) {
        Invalid_Value_Error("iterations limit", std::to_string(O.i_Iterations_Limit),
                            "Give \"IterationsLimit\" with a value from 30 to 1000 in the OPTIONS section.");
        return false;
    }
    if (Soil_Layer_Table.i_Number_of_Layers < 1) {
        Invalid_Value_Error("number of soil layers", std::to_string(Soil_Layer_Table.i_Number_of_Layers),
                            "A full analysis needs the SOIL LAYERS section with at least one layer.");
        return false;
    }
    // Without a section the pile has no length, and the mesh spacing would be zero.
    if (Pile_Section_Table.i_Number_of_Sections < 1 || !(Pile_Section_Table.Total_Pile_Length > 0.0)) {
        Invalid_Value_Error("total pile length", Value_Text(Pile_Section_Table.Total_Pile_Length),
                            "A full analysis needs the SECTIONS section with a pile of positive length.");
        return false;
    }
    // The combinations are the load cases of an LRFD run: without them nothing would be solved.
    if (O.ib_UseLRFD && (LRFD_Loading_Groups.LRFD_Group_Count < 1 || LRFD_Combinations.LRFD_Combination_Count < 1)) {
        Invalid_Value_Error("LRFD input", "missing",
                            "Give the sections \"LRFD LOADS\" and \"LRFD FACTORS AND CASES\" with \"UseLRFD YES\".");
        return false;
    }
    return Check_Y_Multipliers();
}

}  // namespace

void Skip_Byte_Order_Mark(std::FILE* file) {
    constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    const long start = std::ftell(file);
    for (unsigned char byte : kMark) {
        if (std::getc(file) != byte) {
            if (start >= 0) std::fseek(file, start, SEEK_SET);
            return;
        }
    }
}

void Read_Input_Data() {
    Out_Line(Message_File, "Input of data begun");
    Out_Line(Message_File, "");
    Begin_Input(Input_Data_File, 1);
    std::string line;
    for (;;) {
        Set_Input_Section(kKeywordLines);
        if (!Read_Word_Line(line)) return;
        const Keyword* match = nullptr;
        for (const Keyword& k : kKeywords) {
            if (Line_Is(line, k.line)) {
                match = &k;
                break;
            }
        }
        if (match == nullptr) break;
        Set_Input_Section(match->line);
        match->read_body();
        if (Error_Word > 0) return;
    }
    if (!Line_Is(line, "END")) {
        Unrecognized_Line_Error(line);
        return;
    }
    Set_Input_Section("END");
    if (!Check_Complete_Input()) return;
    Build_Axial_Load_List();
}
