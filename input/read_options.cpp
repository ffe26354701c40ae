// OPTIONS section: every option line of the run into Run_Options.
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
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
}

void Read_Increments() {
    // Stored before the test, as the block shows what was read.
    if (!Read_Int(O.i_Number_Pile_Increments)) return;
    if (O.i_Number_Pile_Increments < 40) {
        Write_Block(
            To_Message_Then_Report,
            {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
             "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."});
        Set_Error_Code("INP00055", 155);
    } else if (O.i_Number_Pile_Increments > 500) {
        Write_Block(To_Message_Then_Report, {"**** Input Data Error No. 56 ****", "",
                                             "Problem:  The number of pile increments is more than 500.", "",
                                             "Solution: Limit the number of pile increments to 500 or less."});
        Set_Error_Code("INP00056", 156);
    }
}

void Read_Iterations_Limit() {
    if (!Read_Int(O.i_Iterations_Limit)) return;
    const int n = O.i_Iterations_Limit;
    if (n >= 30 && n <= 1000) return;
    std::string problem = "Problem: Input value for iterations limit = " + Fmt_I0(n) +
                          (n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions");
    Write_Block(To_Report, {"***** Input Data Error No. 81 *****", "", problem,
                            "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
    Set_Error_Code("INP00081", 181);
}

void Read_Deflection_Limit() {
    if (!Read_Real(O.Max_Deflection_Limit)) return;
    if (O.Max_Deflection_Limit > 0.0) return;
    for (Block_Target to : {To_Report, To_Message}) {
        Write_Block(
            to, {"", "**** Input Data Error No. 75 ****", "",
                 "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                 "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""});
    }
    Set_Error_Code("INP00075", 175);
}

void Tolerance_Error(int n, std::string_view first, std::string_view second) {
    std::string title = "**** Input Data Error No. " + std::to_string(n) + " ****";
    Write_Block(To_Message_Then_Report, {"", title, "", first, second, ""});
    std::string id = "INP000" + std::to_string(n);
    Set_Error_Code(id, 100 + n);
}

void Read_Tolerance() {
    if (!Read_Real(O.Convergence_Tolerance)) return;
    const double tol = O.Convergence_Tolerance;
    if (US_Run()) {
        if (tol < 1e-20) {
            Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-20 inches).",
                            "The recommended value for convergence tolerance is 0.00001 inches.");
        } else if (tol > 0.1) {
            Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                            "The recommended value for convergence tolerance is 0.00001 inches.");
        }
    } else if (SI_Run()) {
        if (tol < 2.54e-22) {
            Tolerance_Error(67, "Input value for convergence tolerance is too small (less than 2.54E-22 meters). ",
                            "The recommended value for convergence tolerance is 2.54E-7 meters.");
        } else if (tol > 0.00254) {
            Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                            "The recommended value for convergence tolerance is 2.54E-7 meters.");
        }
    }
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
    std::string line = Padded_Line("ComputeInteraction YES");
    for (Block_Target to : {To_Report, To_Message}) {
        Write_Block(to, {"", "", "***** Input Error No. 99 *****", "",
                         "The following line is unrecognized or is out-of-order", "", line, "", ""});
    }
    Set_Error_Code("INP00099", 199);
}

// One row per option line; a row's effect may read its value line and raise its own errors.
struct Option_Line {
    const char* text;
    void (*apply)();
};

const Option_Line kOptionLines[] = {
    {"Units USCS", [] { O.IUNITS = Code_Of(Unit_System::US_Customary); }},
    {"Units SI", [] { O.IUNITS = Code_Of(Unit_System::SI); }},
    {"UseLRFD YES", [] { O.ib_UseLRFD = true; }},
    {"UseLRFD NO", [] { O.ib_UseLRFD = false; }},
    {"ComputeEIOnly YES", [] { O.i_Analysis_Type = Code_Of(Analysis_Type::EI_Only); }},
    {"ComputeEIOnly NO", [] { O.i_Analysis_Type = Code_Of(Analysis_Type::Full); }},
    {"Loading STATIC", [] { O.ib_Cyclic_Loading = false; }},
    {"Loading CYCLIC",
     [] {
         O.ib_Cyclic_Loading = true;
         Read_Real(O.Number_Of_Cycles);
     }},
    {"UsePYModifiers YES",
     [] {
         O.ib_UsePYModifiers = true;
         PY_Modifier_Table.PY_Modifier_Count = 1;
     }},
    {"UsePYModifiers NO",
     [] {
         O.ib_UsePYModifiers = false;
         PY_Modifier_Table.PY_Modifier_Count = 0;
     }},
    {"UseTipShear YES", [] { O.ib_UseTipShear = true; }},
    {"UseTipShear NO", [] { O.ib_UseTipShear = false; }},
    {"UseDistributedLoading ONE", [] { Set_Dist_Load(true, false); }},
    {"UseDistributedLoading ALL", [] { Set_Dist_Load(false, true); }},
    {"UseDistributedLoading NO", [] { Set_Dist_Load(false, false); }},
    {"UseSoilMovement ONE", [] { Set_Soil_Movement(true, false); }},
    {"UseSoilMovement ALL", [] { Set_Soil_Movement(false, true); }},
    {"UseSoilMovement NO", [] { Set_Soil_Movement(false, false); }},
    {"ComputeKmatrix YES", [] { O.ib_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [] { O.ib_ComputeKmatrix = false; }},
    {"ComputePushover YES", [] { O.ib_ComputePushover = true; }},
    {"ComputePushover NO", [] { O.ib_ComputePushover = false; }},
    {"ComputePileBuckling YES", [] { O.ib_ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [] { O.ib_ComputePileBuckling = false; }},
    {"NumberPileIncrements", Read_Increments},
    {"IterationsLimit", Read_Iterations_Limit},
    {"MaxDeflectionLimit", Read_Deflection_Limit},
    {"ConvergenceTolerance", Read_Tolerance},
    {"PrintPYCurves YES",
     [] {
         O.i_PrintPYCurves = 1;
         O.ib_PrintPYCurves = true;
     }},
    {"PrintPYCurves NO",
     [] {
         O.i_PrintPYCurves = 0;
         O.ib_PrintPYCurves = false;
     }},
    {"PrintSummaryOnly YES",
     [] {
         O.ib_PrintSummaryOnly = true;
         O.ib_PrintFullReport = false;
     }},
    {"PrintSummaryOnly NO",
     [] {
         O.ib_PrintSummaryOnly = false;
         O.ib_PrintFullReport = true;
         Read_Int(O.i_Print_Increment);
     }},
    {"PrintNarrowReport YES", [] { O.ib_PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [] { O.ib_PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [] { O.ib_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [] { O.ib_ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", Read_Interaction_Code},
    {"ComputeInteraction NO", [] { O.ib_ComputeInteraction = false; }},
};

}  // namespace

void Read_Analysis_Options() {
    Out_Line(Message_File, "Reading analysis options");
    std::string line;
    for (;;) {
        if (!Read_Word_Line(line)) return;
        if (Line_Is(line, "END OPTIONS")) return;
        // A line that matches no option is passed over without a message.
        for (const Option_Line& option : kOptionLines) {
            if (Line_Is(line, option.text)) {
                option.apply();
                if (Error_Word > 0) return;
                break;
            }
        }
    }
}
