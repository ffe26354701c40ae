// The input data file frame: keyword lines, the section bodies, and the checks at "END".
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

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
    bool has_units;  // its values are read in the unit system of the line "Units"
};

const Keyword kKeywords[] = {
    {"TITLE", Read_Title, false},
    {"OPTIONS", Read_Analysis_Options, false},
    {"SECTIONS", Read_Section_Data, true},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads, true},
    {"SOIL LAYERS", Read_Soil_Layers, true},
    {"TIP SHEAR", Read_Tip_Shear, true},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope, false},  // angles
    {"GROUPEFF", Read_PY_Multipliers, true},
    {"LRFD LOADS", Read_LRFD_Loads, true},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors, false},  // factors
    {"LOADING", Read_Pile_Head_Loading, true},
    {"SOIL MOVEMENTS", Read_Soil_Movement_Data, true},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers, true},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths, true},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness_Data, true},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data, true},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data, true},
};

// The first line whose values are read in the file's unit system (0: none yet), and what it is.
// The unit system is read once, on the line "Units", and holds for every value of the file; a value
// read before it would have been taken in no unit system (SI millimetres as metres, a tolerance
// outside every range check).
struct First_Value_With_Unit {
    int line;
    std::string what;
};
First_Value_With_Unit First_With_Unit;

const Keyword* Find_Keyword(std::string_view line) {
    for (const Keyword& k : kKeywords)
        if (Line_Is(line, k.line)) return &k;
    return nullptr;
}

// Line of the input data file each keyword was last met on (0: not met), for the checks at END.
int Keyword_Line[std::size(kKeywords)];

int Line_Of_Keyword(std::string_view keyword) {
    for (std::size_t k = 0; k < std::size(kKeywords); ++k)
        if (keyword == kKeywords[k].line) return Keyword_Line[k];
    return 0;
}

// Input error 92 for a section met a second time (under either of its keywords): read again, it
// would replace what the first gave, or keep only part of it, without a word.
bool Check_Section_Given_Once(const Keyword& match) {
    for (std::size_t k = 0; k < std::size(kKeywords); ++k) {
        if (kKeywords[k].read_body != match.read_body || Keyword_Line[k] == 0) continue;
        Input_Error(92, {"Problem:  The section " + Quoted(match.line) + " on " + Line_Of_File(Input_Line_Number()) +
                             " comes a second time:",
                         "          " + Quoted(kKeywords[k].line) + " on " + Line_Of_File(Keyword_Line[k]) +
                             " began it.",
                         "          Read again, it would replace what the first gave.",
                         "Solution: Give each section once, with all its lines."});
        return false;
    }
    return true;
}

// An option the run cannot do without, and how to give it, with the value the engine recommends.
struct Needed_Option {
    int Run_Options_Block::*line;  // where it was given; 0 when it was not
    bool full_analysis_only;
    const char* what;
    const char* how;             // the line(s) to add
    const char* recommended_us;  // nullptr: no value to recommend
    const char* recommended_si;
};

const Needed_Option kNeededOptions[] = {
    {&Run_Options_Block::Line_Units, false, "the unit system", "the line \"Units USCS\" or \"Units SI\"", nullptr,
     nullptr},
    {&Run_Options_Block::Line_Analysis_Type, false, "the analysis type",
     "the line \"ComputeEIOnly NO\" (full analysis) or \"ComputeEIOnly YES\" (section properties only)", nullptr,
     nullptr},
    {&Run_Options_Block::Line_Increments, true, "the number of pile increments",
     "the line \"NumberPileIncrements\" and on the next line an integer from 40 to 500", "100 or more", "100 or more"},
    {&Run_Options_Block::Line_Iterations_Limit, true, "the iterations limit",
     "the line \"IterationsLimit\" and on the next line an integer from 30 to 1000", "100", "100"},
    {&Run_Options_Block::Line_Tolerance, true, "the convergence tolerance",
     "the line \"ConvergenceTolerance\" and on the next line the tolerance", "0.00001 inches", "2.54E-7 meters"},
    {&Run_Options_Block::Line_Deflection_Limit, true, "the limit of the pile-head deflection",
     "the line \"MaxDeflectionLimit\" and on the next line the limit", "100 inches", "2.54 meters"},
};

// Input error 92 for every option the run needs and the OPTIONS section leaves out: without a
// default, each would run at a value nobody chose (a deflection limit of 0 ends every load case).
bool Check_Needed_Options() {
    const Run_Options_Block& O = Run_Options;
    // Until the analysis type is known, only the options every run needs are asked for.
    const bool full = O.Line_Analysis_Type > 0 && O.i_Analysis_Type == Code_Of(Analysis_Type::Full);
    std::vector<std::string> missing, solution;
    for (const Needed_Option& option : kNeededOptions) {
        if (O.*option.line > 0 || (option.full_analysis_only && !full)) continue;
        missing.push_back(std::string("          - ") + option.what);
        std::string how = std::string("          - ") + option.how;
        if (option.recommended_us != nullptr) {
            const std::string us = option.recommended_us, si = option.recommended_si;
            std::string value = us == si ? us : us + " or " + si;  // the unit system may be missing too
            if (US_Run()) value = us;
            if (SI_Run()) value = si;
            how += "; the recommended value is " + value;
        }
        solution.push_back(how + ".");
    }
    if (missing.empty()) return true;
    std::vector<std::string> lines = {"Problem:  The OPTIONS section does not give what the run needs:"};
    lines.insert(lines.end(), missing.begin(), missing.end());
    lines.push_back("Solution: Add to the OPTIONS section:");
    lines.insert(lines.end(), solution.begin(), solution.end());
    Input_Error(92, lines);
    return false;
}

void Missing_Input_Error(const std::string& problem, const std::string& solution) {
    Input_Error(92, {"Problem:  " + problem, "Solution: " + solution});
}

// An option that asks for a section: without it the analysis would run with nothing (no point of a
// stiffness matrix, no printed curve) or with factors of 0, while the echo promised it.
struct Option_Needing_Section {
    bool Run_Options_Block::*on;
    int Run_Options_Block::*line;  // where the option was given
    const char* option;
    const char* keyword;
    const char* also;  // another keyword of the same section; nullptr: none
    const char* asks;  // what the option asks the section for
};

const Option_Needing_Section kOptionsNeedingSections[] = {
    {&Run_Options_Block::ib_UseLRFD, &Run_Options_Block::Line_LRFD, "UseLRFD YES", "LRFD LOADS", nullptr,
     "the loading groups of the LRFD load combinations"},
    {&Run_Options_Block::ib_UseLRFD, &Run_Options_Block::Line_LRFD, "UseLRFD YES", "LRFD FACTORS AND CASES", nullptr,
     "the LRFD load combinations, which are the load cases"},
    {&Run_Options_Block::ib_UsePYModifiers, &Run_Options_Block::Line_PY_Modifiers, "UsePYModifiers YES",
     "GROUP EFFECT FACTORS", "GROUPEFF", "the p- and y-multipliers that scale every p-y curve"},
    {&Run_Options_Block::ib_UseTipShear, &Run_Options_Block::Line_Tip_Shear, "UseTipShear YES", "TIP SHEAR", nullptr,
     "the tip shear curve"},
    {&Run_Options_Block::ib_SoilMovement_One, &Run_Options_Block::Line_Soil_Movement, "UseSoilMovement ONE",
     "SOIL MOVEMENTS", nullptr, "the soil-movement profile"},
    {&Run_Options_Block::ib_SoilMovement_All, &Run_Options_Block::Line_Soil_Movement, "UseSoilMovement ALL",
     "SOIL MOVEMENTS", nullptr, "the soil-movement profiles"},
    {&Run_Options_Block::ib_ComputeKmatrix, &Run_Options_Block::Line_Kmatrix, "ComputeKmatrix YES",
     "FOUNDATION STIFFNESS", nullptr, "the method and the points of the pile-head stiffness matrix"},
    {&Run_Options_Block::ib_ComputePushover, &Run_Options_Block::Line_Pushover, "ComputePushover YES",
     "PILE PUSHOVER ANALYSIS DATA", nullptr, "the pile-head deflections of the push-over analysis"},
    {&Run_Options_Block::ib_ComputePileBuckling, &Run_Options_Block::Line_Buckling, "ComputePileBuckling YES",
     "PILE BUCKLING ANALYSIS DATA", nullptr, "the pile-head condition and the loads of the buckling analysis"},
    {&Run_Options_Block::ib_PrintPYCurves, &Run_Options_Block::Line_Print_PY, "PrintPYCurves YES",
     "DEPTHS OF PRINTED P-Y CURVES", nullptr, "the depths at which p-y curves are printed"},
};

// "ComputeKmatrix" of "ComputeKmatrix YES".
std::string Option_Keyword(std::string_view option) { return std::string(option.substr(0, option.find(' '))); }

// Input error 92 for an option that is on while the file gives none of the section it asks for.
// The OPTIONS section comes once and before every section it governs, so a section given was read
// with its option on.
bool Check_Sections_Of_Options() {
    const Run_Options_Block& O = Run_Options;
    for (const Option_Needing_Section& n : kOptionsNeedingSections) {
        if (!(O.*n.on) || Line_Of_Keyword(n.keyword) > 0 || (n.also != nullptr && Line_Of_Keyword(n.also) > 0))
            continue;
        Input_Error(92, {"Problem:  " + Quoted(n.option) + " (" + Line_Of_File(O.*n.line) + ") asks for",
                         "          " + std::string(n.asks) + ",",
                         "          and the input data file has no section " + Quoted(n.keyword) + ".",
                         "Solution: Give the section " + Quoted(n.keyword) + " after the OPTIONS section, or " +
                             Quoted(Option_Keyword(n.option) + " NO") + "."});
        return false;
    }
    return true;
}

// What the run needs of the options and sections as a whole; checked once the file is complete.
bool Check_Complete_Input() {
    const Run_Options_Block& O = Run_Options;
    if (!Check_Needed_Options()) return false;
    if (O.i_Analysis_Type != Code_Of(Analysis_Type::Full)) return true;
    if (Soil_Layer_Table.i_Number_of_Layers < 1) {
        // A SOIL LAYERS section read without error holds at least one layer.
        Missing_Input_Error("A full analysis needs soil layers, and the input data file has no SOIL LAYERS section.",
                            "Give the SOIL LAYERS section with at least one layer.");
        return false;
    }
    // Without a section the pile has no length, and the mesh spacing would be zero.
    if (Pile_Section_Table.i_Number_of_Sections < 1 || !(Pile_Section_Table.Total_Pile_Length > 0.0)) {
        const int line = Line_Of_Keyword("SECTIONS");
        const std::string where = line == 0
                                      ? "the input data file has no SECTIONS section."
                                      : "the SECTIONS section of " + Line_Of_File(line) + " gives a total length of " +
                                            Value_Text(Pile_Section_Table.Total_Pile_Length) + ".";
        Missing_Input_Error("A full analysis needs a pile of positive length, and " + where,
                            "Give the SECTIONS section with a pile of positive length.");
        return false;
    }
    return Check_Sections_Of_Options();
}

}  // namespace

void Value_With_Unit_Read(const std::string& what) {
    if (First_With_Unit.line == 0) First_With_Unit = First_Value_With_Unit{Input_Line_Number(), what};
}

bool Check_Units_Before_Values() {
    if (First_With_Unit.line == 0) return true;
    Input_Error(92, {"Problem:  The line \"Units\" on " + Line_Of_File(Input_Line_Number()) +
                         " sets the unit system of the whole file, yet " + First_With_Unit.what + " on " +
                         Line_Of_File(First_With_Unit.line) + " comes before it",
                     "          and its values would have been read in no unit system or in another one.",
                     "Solution: Give the OPTIONS section with its line \"Units\" before every section or option",
                     "          line whose values are lengths, forces or stresses, and give \"Units\" only once."});
    return false;
}

bool Is_Keyword_Line(std::string_view line) { return Find_Keyword(line) != nullptr || Line_Is(line, "END"); }

void Skip_Byte_Order_Mark(std::FILE* file) {
    constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    const long start = std::ftell(file);
    for (unsigned char byte : kMark) {
        if (In_Read_Byte(file) != byte) {
            if (start >= 0) std::fseek(file, start, SEEK_SET);
            return;
        }
    }
}

void Read_Input_Data() {
    Out_Line(Message_File, "Input of data begun");
    Out_Line(Message_File, "");
    Begin_Input(Input_Data_File, 1);
    for (int& line_number : Keyword_Line) line_number = 0;
    First_With_Unit = First_Value_With_Unit{};
    std::string line;
    for (;;) {
        Set_Input_Section(kKeywordLines);
        if (!Read_Word_Line(line)) return;
        const Keyword* match = Find_Keyword(line);
        if (match == nullptr) break;
        if (!Check_Section_Given_Once(*match)) return;
        Keyword_Line[match - kKeywords] = Input_Line_Number();
        if (match->has_units) Value_With_Unit_Read("section \"" + std::string(match->line) + "\"");
        Set_Input_Section(match->line);
        match->read_body();
        if (Error_Word > 0) return;
    }
    if (!Line_Is(line, "END")) {
        Unrecognized_Line_Error(line);
        return;
    }
    Set_Input_Section("END");
    if (!Check_Complete_Input() || !Settle_Load_Cases()) return;
    Build_Axial_Load_List();
}
