// The input echo driver: the echo sections in their fixed order, then the error block of the check
// between input blocks that the input completion found failing.
#include "report/echo.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/input_blocks.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "pile/lrfd_combinations.h"
#include "report/echo_sections.h"
#include "report/report_header.h"

namespace {

// One line of a check's block: a text, optionally a number (already formatted with a decimal
// point) and a text after it. The number takes the decimal separator of the file it goes to.
struct Block_Line {
    // Whole numbers may be joined into this text directly, since they hold no decimal separator.
    std::string before;
    // Left empty when the line has no decimal number; before and after are then written one after
    // the other.
    std::string number;
    std::string after;
};

// Writes the block to the run-message file and then to the report.
void Write_Check_Block(std::initializer_list<Block_Line> lines) {
    // The complete block goes to one file before the other is begun. The number stays a separate
    // piece until this point because the two files may use different decimal separators.
    for (Text_Output* f : {&Message_File, &Report_File}) {
        for (const Block_Line& line : lines) {
            Out_Text(*f, line.before);
            if (!line.number.empty()) Out_Number_Text(*f, line.number);
            Out_Line(*f, line.after);
        }
    }
}

// Removes the leading blanks of a right-aligned field. A field of blanks alone is returned as it
// is, not as an empty text.
std::string Shortest(const std::string& field) {
    const std::size_t first = field.find_first_not_of(' ');
    return first == std::string::npos ? field : field.substr(first);
}

std::string ES12_4(double v) { return Fmt_ES(v, 12, 4); }
std::string F12_4(double v) { return Fmt_F_Fitting(v, 12, 4); }
// Formats in a field of 40 and then strips it, so 125.5 reads 125.5000 within a sentence, where
// F12_4 would put four blanks before it.
std::string F0_4(double v) { return Shortest(Fmt_F_Fitting(v, 40, 4)); }

long long Whole_Cycles(double cycles) {
    // The comparison is negated so that NaN, which fails every comparison, is caught here too and
    // never reaches the conversion to an integer.
    if (!(cycles > -1e15)) return -999999999999999LL;  // a count far below the range prints as it is cut
    // Cuts toward zero: 1.9 cycles are reported as 1.
    return static_cast<long long>(std::trunc(cycles));
}

// Any analysis type other than the EI-only code counts as full.
bool Full_Analysis() { return Run_Options.i_Analysis_Type != Run_State.EI_Only_Code; }

// The echo sections in their order.
void Echo_Sections() {
    // The order of the calls is the order of the report. No section's outcome is tested in
    // between; Echo_Input_Data looks at Error_Word once all of them have run.
    Write_Report_Header();
    Write_Date_And_Time();
    Echo_Problem_Title();
    Echo_Program_Options();
    Echo_Pile_Sections();
    // An EI-only run is echoed no further than its pile sections. The caller still goes on to the
    // cross-block check.
    if (!Full_Analysis()) return;

    // The control sections depend on separate flags, so one run can show several of them.
    if (Run_Options.ib_ComputeKmatrix) Echo_Stiffness_Control();
    if (Run_Options.ib_ComputePushover) Echo_Pushover_Control();
    if (Run_Options.ib_ComputePileBuckling) Echo_Buckling_Control();
    Echo_Slope_And_Batter();
    Echo_Soil_Layers();
    if (Run_Options.ib_UsePYModifiers) Echo_Group_PY_Modifiers();
    if (Run_Options.ib_SoilMovement_One || Run_Options.ib_SoilMovement_All) Echo_Soil_Movements();
    if (Run_Options.ib_Cyclic_Loading) {
        Echo_Cyclic_Loading();
    } else {
        Echo_Static_Loading();
    }
    // Element 0 of Dist_Load_Count belongs to the single distributed load, which is echoed only if
    // it has at least one point. With ib_DistLoad_All the section is written whatever that count
    // is.
    if ((Run_Options.ib_DistLoad_One && Distributed_Load_Table.Dist_Load_Count[0] >= 1) || Run_Options.ib_DistLoad_All)
        Echo_Distributed_Loads();
    // Under LRFD the loading is the factored combinations the completion formed.
    if (Run_Options.ib_UseLRFD) {
        Report_LRFD_Load_Combinations();
    } else {
        Echo_Pile_Head_Loading();
    }
    if (Run_Options.ib_UseTipShear) Echo_Tip_Shear_Curve();
    // Only the value 1 asks for this section; other nonzero settings skip it.
    if (Run_Options.i_PrintPYCurves == 1) Echo_PY_Output_Depths();
}

// The block of the cross-block check that failed in the input completion, and its error code.
// Returns false when one failed.
bool Report_Failed_Check() {
    // Compares nothing itself: it turns the recorded outcome into text. Failed_Check holds a
    // single value, so one block at most is written per run.
    const Input_Cross_Check_Block& r = Input_Cross_Check;
    // What the two values mean depends on the check. For the depth checks, the first is the depth
    // at fault and the second the level it is compared with. The cycle check uses only the first,
    // and the profile point check uses neither.
    const double first = r.First_Value, second = r.Second_Value;
    switch (r.Failed_Check) {
        case Cross_Check::Passed:
            return true;
        case Cross_Check::Pile_Profile_Points:
            Write_Check_Block(
                {{"", "", ""},
                 {"", "", ""},
                 {"**** Input Data Error No. 17 ****", "", ""},
                 {"", "", ""},
                 {"The number of points to define the pile properties is 2 to 40, not the input value of " +
                      Fmt_I0(Pile_Property_Profile.Profile_Point_Count),
                  "", ""},
                 {"", "", ""}});
            // The three forms of the number must agree: No. 17 in the text, INP00017 and 117.
            // Adding 100 puts the code in the range that Input_Error_Recorded tests.
            Set_Error_Code("INP00017", 117);
            return false;
        case Cross_Check::Soil_Above_Pile_Tip: {
            const std::string unit = " " + std::string(Trimmed(Unit_Labels.Label_Long_Length));
            const Soil_Layer_Table_Block& t = Soil_Layer_Table;
            const int layers = t.i_Number_of_Layers;
            // The input line is looked up only for a layer count that lies within the table. For
            // any other count 0 is passed on, so a bad count cannot cause a read outside
            // Bottom_Line.
            const int line = layers >= 1 && layers <= kLayerSlots ? t.Bottom_Line[layers] : 0;
            Write_Check_Block(
                {{"**** Input Data Error No. 18 ****", "", ""},
                 {"", "", ""},
                 {"Problem: The depth at the bottom of the lowermost soil layer is ", ES12_4(first),
                  unit + Given_On_Line(line) + "."},
                 {"         This depth is higher than the tip of the pile at ", ES12_4(second), unit + "."},
                 {"Solution: Increase the depth of the soil profile or shorten the pile length.", "", ""},
                 {"", "", ""}});
            Set_Error_Code("INP00018", 118);
            return false;
        }
        case Cross_Check::Unit_Weight_Below_Ground:
            Write_Check_Block({{"**** Input Data Error No. 19 ****", "", ""},
                               {"", "", ""},
                               {"The depth of the first point of the data for effective unit", "", ""},
                               {"is located at ", F12_4(first), " below the top of the pile."},
                               {"The ground surface is located at ", F12_4(second), "."},
                               {"The first point for the effective unit weight should be located", "", ""},
                               {"at the same elevation as the ground surface.", "", ""},
                               {"", "", ""}});
            Set_Error_Code("INP00019", 119);
            return false;
        case Cross_Check::Unit_Weight_Off_Ground:
            // The depths are written without padding here, while the check before this one keeps
            // them in 12-wide fields.
            Write_Check_Block(
                {{"**** Input Data Error No. 20 ****", "", ""},
                 {"", "", ""},
                 {"Problem:  The first depth of the soil profile is located at ", F0_4(first), ""},
                 {"          below the top of the pile.", "", ""},
                 {"          The ground surface is elevation is located at ", F0_4(second), "."},
                 {"Solution: Correct the input data so that the first depth of the soil profile ", "", ""},
                 {"          data is be located at the same elevation as the ground surface.", "", ""},
                 {"", "", ""}});
            Set_Error_Code("INP00020", 120);
            return false;
        case Cross_Check::Multipliers_Above_Ground:
            Write_Check_Block({{"**** Input Data Error No. 21 ****", "", ""},
                               {"", "", ""},
                               {"Problem:  The depth for the first data for p-multipliers is ", "", ""},
                               {"          located at ", ES12_4(first), " below the top of the pile."},
                               {"          The ground surface is located at ", ES12_4(second), "."},
                               {"Solution: Correct the input data so that the first depth for ", "", ""},
                               {"          the p-multiplier data is the same as the elevation as the ", "", ""},
                               {"          ground surface.", "", ""},
                               {"", "", ""}});
            Set_Error_Code("INP00021", 121);
            return false;
        case Cross_Check::Too_Few_Cycles:
            // The count is stored as a double but shown as a whole number, so it can be part of
            // the text before. The range 2 to 5000 is written out in the message and has to be
            // changed by hand if the check changes.
            Write_Check_Block({{"**** Input Data Error No. 22 ****", "", ""},
                               {"", "", ""},
                               {"Loading was specified as cyclic, but the number of cycles of ", "", ""},
                               {"loading was specified as " + Fmt_I(Whole_Cycles(first), 12) +
                                    Given_On_Line(Run_Options.Line_Cycles) + " (must range from 2 to 5000).",
                                "", ""},
                               {"", "", ""}});
            Set_Error_Code("INP00022", 122);
            return false;
    }
    // Reached only for a value that is not an enumerator, which is treated like a passed check.
    return true;
}

// Codes of runtime errors, such as 211 or 247, lie above this range, and 0 lies below it.
bool Input_Error_Recorded() { return Error_Word >= 100 && Error_Word <= 199; }

}  // namespace

// Returns nothing: callers learn of a failure from the recorded error. The run-message file shows
// it as well, because "begun" is then not followed by "completed".
void Echo_Input_Data() {
    Out_Line(Message_File, "Output of input data begun");
    Out_Line(Message_File, "");
    Echo_Sections();
    // The check is reported even if an echo section has already recorded an error, since
    // Error_Word is examined only afterwards.
    if (!Report_Failed_Check()) return;
    // An error of an echo section has ended the input as surely as a failed check.
    if (Input_Error_Recorded()) return;
    Out_Line(Message_File, "Output of input data completed");
    Out_Line(Message_File, "");
}
