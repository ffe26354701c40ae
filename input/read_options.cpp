// OPTIONS section: every option line of the run into Run_Options.
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"

namespace {

Run_Options_Block& O = Run_Options;

void Set_Dist_Load(bool one, bool all) {
    O.ib_DistLoad_One = one;
    O.ib_DistLoad_All = all;
}

void Set_Soil_Movement(bool one, bool all) {
    O.ib_SoilMovement_One = one;
    O.ib_SoilMovement_All = all;
    O.Line_Soil_Movement = Input_Line_Number();
}

// A value line of one number, stored before its check as the block shows what was read, and
// checked by its field's row right after its line.
template <auto Value, Field_Kind Field>
void Read_Checked_Value() {
    bool read = false;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(O.*Value)>, double>)
        read = Read_Real(O.*Value, Field_Unit(Field));
    else
        read = Read_Int(O.*Value);
    if (read) Check_Field(Field, O.*Value);
}

void Read_Interaction_Code() {
    O.ib_ComputeInteraction = true;
    char word[11 + 1] = {};
    if (!Read_Group({word})) return;
    static const struct {
        const char* name;
        int code;
    } kCodes[] = {{"AASHTO", 1}, {"ACI318", 2}, {"Eurocode2", 3}};
    for (const auto& c : kCodes) {
        if (std::string_view(word) == c.name) {
            O.i_Interaction_Code = c.code;
            return;
        }
    }
    Write_Text_Line("INPUT ERROR - Unrecognized command for interaction code option");
    // The block shows the line of the code word refused, not the option line before it.
    for (Block_Target to : {To_Report, To_Message})
        Write_Unrecognized_Line_Block(to, Input_Line_Text(), Group_Value_Line(0));
    Set_Error_Code("INP00099", 199);
}

void Read_Cycles() {
    O.ib_Cyclic_Loading = true;
    if (!Read_Real(O.Number_Of_Cycles)) return;
    O.Line_Cycles = Input_Line_Number();
    Check_Field(Field_Kind::Number_Of_Cycles, O.Number_Of_Cycles);
}

// One row per option line; a row's effect may read its value line and raise its own errors.
struct Option_Line {
    const char* text;
    void (*apply)();
    int Run_Options_Block::*given;  // where the line of an option the checks at END need is kept
    const char* value;              // what the line after it holds, for the list of option lines
    bool has_unit;                  // its value is a length, read in the file's unit system
};

constexpr int Run_Options_Block::*kNotKept = nullptr;

const Option_Line kOptionLines[] = {
    {"Units USCS",
     [] {
         O.IUNITS = Code_Of(Unit_System::US_Customary);
         Check_Units_Before_Values();
     },
     &Run_Options_Block::Line_Units, nullptr, false},
    {"Units SI",
     [] {
         O.IUNITS = Code_Of(Unit_System::SI);
         Check_Units_Before_Values();
     },
     &Run_Options_Block::Line_Units, nullptr, false},
    {"UseLRFD YES", [] { O.ib_UseLRFD = true; }, &Run_Options_Block::Line_LRFD, nullptr, false},
    {"UseLRFD NO", [] { O.ib_UseLRFD = false; }, &Run_Options_Block::Line_LRFD, nullptr, false},
    {"ComputeEIOnly YES", [] { O.i_Analysis_Type = Code_Of(Analysis_Type::EI_Only); },
     &Run_Options_Block::Line_Analysis_Type, nullptr, false},
    {"ComputeEIOnly NO", [] { O.i_Analysis_Type = Code_Of(Analysis_Type::Full); },
     &Run_Options_Block::Line_Analysis_Type, nullptr, false},
    {"Loading STATIC", [] { O.ib_Cyclic_Loading = false; }, kNotKept, nullptr, false},
    {"Loading CYCLIC", Read_Cycles, kNotKept, "the number of cycles", false},
    {"UsePYModifiers YES",
     [] {
         O.ib_UsePYModifiers = true;
         PY_Modifier_Table.PY_Modifier_Count = 1;
     },
     &Run_Options_Block::Line_PY_Modifiers, nullptr, false},
    {"UsePYModifiers NO",
     [] {
         O.ib_UsePYModifiers = false;
         PY_Modifier_Table.PY_Modifier_Count = 0;
     },
     &Run_Options_Block::Line_PY_Modifiers, nullptr, false},
    {"UseTipShear YES", [] { O.ib_UseTipShear = true; }, &Run_Options_Block::Line_Tip_Shear, nullptr, false},
    {"UseTipShear NO", [] { O.ib_UseTipShear = false; }, &Run_Options_Block::Line_Tip_Shear, nullptr, false},
    {"UseDistributedLoading ONE", [] { Set_Dist_Load(true, false); }, kNotKept, nullptr, false},
    {"UseDistributedLoading ALL", [] { Set_Dist_Load(false, true); }, kNotKept, nullptr, false},
    {"UseDistributedLoading NO", [] { Set_Dist_Load(false, false); }, kNotKept, nullptr, false},
    {"UseSoilMovement ONE", [] { Set_Soil_Movement(true, false); }, kNotKept, nullptr, false},
    {"UseSoilMovement ALL", [] { Set_Soil_Movement(false, true); }, kNotKept, nullptr, false},
    {"UseSoilMovement NO", [] { Set_Soil_Movement(false, false); }, kNotKept, nullptr, false},
    {"ComputeKmatrix YES", [] { O.ib_ComputeKmatrix = true; }, &Run_Options_Block::Line_Kmatrix, nullptr, false},
    {"ComputeKmatrix NO", [] { O.ib_ComputeKmatrix = false; }, &Run_Options_Block::Line_Kmatrix, nullptr, false},
    {"ComputePushover YES", [] { O.ib_ComputePushover = true; }, &Run_Options_Block::Line_Pushover, nullptr, false},
    {"ComputePushover NO", [] { O.ib_ComputePushover = false; }, &Run_Options_Block::Line_Pushover, nullptr, false},
    {"ComputePileBuckling YES", [] { O.ib_ComputePileBuckling = true; }, &Run_Options_Block::Line_Buckling, nullptr,
     false},
    {"ComputePileBuckling NO", [] { O.ib_ComputePileBuckling = false; }, &Run_Options_Block::Line_Buckling, nullptr,
     false},
    {"NumberPileIncrements",
     Read_Checked_Value<&Run_Options_Block::i_Number_Pile_Increments, Field_Kind::Pile_Increments>,
     &Run_Options_Block::Line_Increments, "an integer, 40 to 500", false},
    {"IterationsLimit", Read_Checked_Value<&Run_Options_Block::i_Iterations_Limit, Field_Kind::Iterations_Limit>,
     &Run_Options_Block::Line_Iterations_Limit, "an integer, 30 to 1000", false},
    {"MaxDeflectionLimit", Read_Checked_Value<&Run_Options_Block::Max_Deflection_Limit, Field_Kind::Deflection_Limit>,
     &Run_Options_Block::Line_Deflection_Limit, "a length above 0", true},
    {"ConvergenceTolerance",
     Read_Checked_Value<&Run_Options_Block::Convergence_Tolerance, Field_Kind::Convergence_Tolerance>,
     &Run_Options_Block::Line_Tolerance, "a length", true},
    {"PrintPYCurves YES",
     [] {
         O.i_PrintPYCurves = 1;
         O.ib_PrintPYCurves = true;
     },
     &Run_Options_Block::Line_Print_PY, nullptr, false},
    {"PrintPYCurves NO",
     [] {
         O.i_PrintPYCurves = 0;
         O.ib_PrintPYCurves = false;
     },
     &Run_Options_Block::Line_Print_PY, nullptr, false},
    {"PrintSummaryOnly YES",
     [] {
         O.ib_PrintSummaryOnly = true;
         O.ib_PrintFullReport = false;
     },
     kNotKept, nullptr, false},
    {"PrintSummaryOnly NO",
     [] {
         O.ib_PrintSummaryOnly = false;
         O.ib_PrintFullReport = true;
         Read_Int(O.i_Print_Increment);
     },
     kNotKept, "the print increment", false},
    {"PrintNarrowReport YES", [] { O.ib_PrintNarrowReport = true; }, kNotKept, nullptr, false},
    {"PrintNarrowReport NO", [] { O.ib_PrintNarrowReport = false; }, kNotKept, nullptr, false},
    {"ComputeShearCapacity YES", [] { O.ib_ComputeShearCapacity = true; }, kNotKept, nullptr, false},
    {"ComputeShearCapacity NO", [] { O.ib_ComputeShearCapacity = false; }, kNotKept, nullptr, false},
    {"ComputeInteraction YES", Read_Interaction_Code, kNotKept, "AASHTO, ACI318 or Eurocode2", false},
    {"ComputeInteraction NO", [] { O.ib_ComputeInteraction = false; }, kNotKept, nullptr, false},
};

std::string_view Keyword_Of(std::string_view text) { return text.substr(0, text.find(' ')); }

// A line that is none of the option lines: a misspelt keyword, another case or a blank too many
// would otherwise leave the option at a value the user did not choose, without a word.
void Unknown_Option_Error(const std::string& line, int line_number) {
    std::vector<std::string> lines = {
        "Problem:  In section \"OPTIONS\", line " + std::to_string(line_number) +
            " of the input data file is no option line:",
        "          " + Quoted(line),
        "          An option line is written exactly as listed: its keyword and word in the case shown,",
        "          one blank between them, nothing before the keyword and only blanks after the line.",
        "Solution: Write the line as one of these (where a value is named, it goes on the next line):"};
    // One line per keyword: "Units USCS, Units SI".
    for (std::size_t i = 0; i < std::size(kOptionLines);) {
        const std::string_view keyword = Keyword_Of(kOptionLines[i].text);
        std::string listed = "          ";
        for (; i < std::size(kOptionLines) && Keyword_Of(kOptionLines[i].text) == keyword; ++i) {
            if (listed.size() > 10) listed += ", ";
            listed += kOptionLines[i].text;
            if (kOptionLines[i].value != nullptr) listed += std::string(" (then ") + kOptionLines[i].value + ")";
        }
        lines.push_back(listed);
    }
    lines.push_back("          and END OPTIONS, which ends the section.");
    Input_Error(92, lines);
}

// The first row of the option's keyword: the rows of one keyword stand together.
std::size_t Keyword_Row(const Option_Line* match) {
    std::size_t row = static_cast<std::size_t>(match - kOptionLines);
    while (row > 0 && Keyword_Of(kOptionLines[row - 1].text) == Keyword_Of(match->text)) --row;
    return row;
}

// An option given twice would hold with its last line, the first read and dropped without a word.
void Repeated_Option_Error(const Option_Line& first, int first_line, const Option_Line& again, int line_number) {
    Input_Error(92, {"Problem:  In section \"OPTIONS\", line " + std::to_string(line_number) +
                         " of the input data file gives the option " + Quoted(Keyword_Of(again.text)) +
                         " a second time:",
                     "          " + Quoted(again.text) + " after " + Quoted(first.text) + " on " +
                         Line_Of_File(first_line) + ":",
                     "          only one of them could hold.", "Solution: Give each option once."});
}

}  // namespace

void Read_Analysis_Options() {
    Out_Line(Message_File, "Reading analysis options");
    // The line and the row of each option keyword given, at the keyword's first row.
    int given_on[std::size(kOptionLines)] = {};
    const Option_Line* given_as[std::size(kOptionLines)] = {};
    std::string line;
    for (;;) {
        if (!Read_Word_Line(line)) return;
        if (Line_Is(line, "END OPTIONS")) return;
        const int line_number = Input_Line_Number();
        const Option_Line* match = nullptr;
        for (const Option_Line& option : kOptionLines) {
            if (Line_Is(line, option.text)) {
                match = &option;
                break;
            }
        }
        if (match == nullptr) return Unknown_Option_Error(line, line_number);
        if (match->given != nullptr) O.*(match->given) = line_number;
        if (match->has_unit) Value_With_Unit_Read("option line \"" + std::string(match->text) + "\"");
        match->apply();
        if (Error_Word > 0) return;
        // After its value: a second "Units" after the values it governs is refused for that first.
        const std::size_t row = Keyword_Row(match);
        if (given_on[row] > 0) return Repeated_Option_Error(*given_as[row], given_on[row], *match, line_number);
        given_on[row] = line_number;
        given_as[row] = match;
    }
}
