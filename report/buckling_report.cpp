// Report of the pile buckling analysis.
#include "report/buckling_report.h"

#include <string>

#include "base/errors.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "report/echo_common.h"
#include "report/head_value_lines.h"
#include "report/series_end_texts.h"

namespace {

// Every numeric cell of this report is 12 wide. In the trial table a cell and its 3-blank indent
// make 15 characters, which matches the 12 dashes and 3 blanks under the column titles, so a new
// width here needs new title lines too.
constexpr int kCellWidth = 12;

// Indexed by Buckling_Fixity, so the order must agree with the arrays second and value in
// Write_Buckling_Heading. The titles name the shear force first because the shear line is printed
// first for each condition.
const char* const kFixityTitles[] = {"Pile-head Condition 0, Shear Force and Moment",
                                     "Pile-head Condition 1, Shear Force and Pile-head Slope",
                                     "Pile-head Condition 2, Shear Force and Rotational Restraint"};

void Lines(std::initializer_list<std::string_view> lines) { Write_Block(To_Report, lines); }

}  // namespace

// Writes the largest load, then the soil movement profile if one is in use, then the condition
// title with its two head values. The unit comes from the run's force label, so the same code
// serves both unit systems.
void Write_Buckling_Heading(double max_compression) {
    const Buckling_Control_Block& B = Buckling_Control;
    Write_Section_Title("Results of Pile Buckling Analysis");
    Out_Text(Report_File, "Maximum Compression Loading for Pile Buckling Analysis = ");
    Write_Real_Adaptive(max_compression, kCellWidth);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, echo::Force());
    // Writes nothing when no movement profile is in use. The result is ignored because the blank
    // line that follows is wanted in both cases.
    echo::Movement_Profile_Line("");
    Write_Blank_Line();
    const int fixity = B.Buckling_Fixity;
    // A fixity outside 0 to 2 has no entry in the three-element arrays below, so the heading ends
    // here, without a title or head values.
    if (fixity < 0 || fixity > 2) return;
    Write_Text_Line(kFixityTitles[fixity]);
    Write_Blank_Line();
    Write_Head_Value_Line(Head_Value::Shear, B.Buckling_Head_Shear);
    // The two arrays run in parallel: fixity 1 picks Slope and Buckling_Head_Slope, fixity 2 the
    // rotational restraint and its stiffness. Keep both in step when a condition is added, along
    // with the titles and the range test above.
    const Head_Value second[] = {Head_Value::Moment, Head_Value::Slope, Head_Value::Rotational_Restraint};
    const double value[] = {B.Buckling_Head_Moment, B.Buckling_Head_Slope, B.Buckling_Head_Rot_Stiffness};
    Write_Head_Value_Line(second[fixity], value[fixity]);
}

void Write_Buckling_Failure() {
    Write_Blank_Line();
    Write_Blank_Line();
    Lines({"**** Runtime Error No. 47 ****", "", "Problem: No computations for pile buckling were successful.",
           "         This may be due to either no pile-head loading being specified or ",
           "         by specification of pile-head loading that is too high to obtain ", "         a solution.",
           "Solution: Please revise the input data for control of pile buckling analyses.", ""});
    // The code is the printed number plus 200, as with Runtime Error No. 11 and 211. This keeps it
    // outside 100 to 199, the range that the input echo takes for input errors.
    Error_Word = 247;
    Plot_Buckling_Count();
}

namespace {

// What the table shows in place of the results of a trial that did not succeed.
std::string Trial_End_Text(int K) {
    const Buckling_Results_Block& r = Buckling_Results;
    // There is no default case, so a compiler that checks enum switches can point out an ending
    // added without a text. Not_Run leaves the switch and shares the last return with any value
    // that is not an enumerator.
    switch (r.Buckling_Trial_Ending[K]) {
        case Buckling_Trial_End::Succeeded:
            // Still reachable from the table: a trial marked Succeeded but without a result slot
            // gets an empty text, so its row stops after the load.
            return "";
        case Buckling_Trial_End::Outside_Limits:
            return "converged outside the deflection limit or tolerance";
        case Buckling_Trial_End::Excessive_Deflection:
            return "head deflection passed the limit: no solution";
        case Buckling_Trial_End::Not_Converged:
            return "no convergence within the iterations limit";
        case Buckling_Trial_End::Beyond_Critical:
            return kBeyondCriticalText;
        case Buckling_Trial_End::No_Bending_Capacity:
            // The weak section is stored by trial number K, like the ending itself, and not by the
            // slot of successful results.
            return "no bending capacity left in pile section " + Fmt_I0(r.Buckling_Trial_Weak_Section[K]);
        case Buckling_Trial_End::Not_Run:
            break;
    }
    return "not computed: the series ended at an earlier trial";
}

}  // namespace

// Two indexes are in play. Load, ending and success slot are stored by trial number K, while
// deflection, moment and shear are stored by the slot c of a successful trial. If
// Buckling_Trial_Success[4] is 3, row 4 takes its load from element 4 and its results from element
// 3.
void Write_Buckling_Trials() {
    const Buckling_Results_Block& r = Buckling_Results;
    const int count = Bounded_Count(r.Buckling_Trial_Count, kMaxBucklingTrials);
    // Without trials not even the column titles are written.
    if (count < 1) return;
    const bool us = US_Run();
    Write_Blank_Line();
    Write_Blank_Line();
    Lines({"   Trial          Axial        Pile Head        Maximum        Maximum  ",
           "   Thrust         Thrust       Deflection       Moment          Shear   ",
           us ? "   Number           lbs          inches         in-lbs           lbs    "
              : "   Number           kN           meters          kN-m            kN     ",
           "------------   ------------   ------------   ------------   ------------"});
    for (int K = 1; K <= count; ++K) {
        // 8 characters for the number and 7 blanks fill the same 15 characters as a 12-wide cell
        // with its 3-blank gap, so the load starts under its own title.
        Write_Integer_Width(K, 8);
        Write_Indent(7);
        Write_Real_Adaptive(r.Buckling_Trial_Load[K], kCellWidth);
        Write_Indent(3);
        const int c = r.Buckling_Trial_Success[K];
        // The load is already in the row at this point, so a failed trial still shows what was
        // applied. Testing c as well keeps a missing slot number from being used as an index into
        // the result arrays.
        if (r.Buckling_Trial_Ending[K] != Buckling_Trial_End::Succeeded || c < 1) {
            Out_Line(Report_File, Trial_End_Text(K));
            continue;
        }
        Write_Real_Adaptive(r.Buckling_Trial_Deflection[c], kCellWidth);
        Write_Indent(3);
        Write_Real_Adaptive(r.Buckling_Trial_Max_Moment[c], kCellWidth);
        Write_Indent(3);
        Write_Real_Adaptive(r.Buckling_Trial_Max_Shear[c], kCellWidth);
        // The cells leave the row open, and this call ends it, as Out_Line does in the branch for
        // a failed trial.
        Write_Blank_Line();
    }
}

// The argument is already a percentage: half the plastic moment is passed as 50, not as 0.5.
void Write_Buckling_Moment_Ratio(double percent) {
    Write_Blank_Line();
    Out_Text(Report_File, "Maximum moment is ");
    Out_F(Report_File, percent, 6, 2);
    Out_Line(Report_File, "% of the plastic moment capacity of pile section 1");
    Write_Blank_Line();
}

namespace {

// A value as the report's cells show it, without the cell's leading blanks (a number text: the
// report's decimal separator is applied as it is written).
std::string Value_Text(double value) {
    // A cell of seven blanks and 0.843 comes back as 0.843, ready to stand inside a sentence. A
    // cell of blanks alone is returned unchanged.
    const std::string cell = Fmt_Real_Adaptive(value, kCellWidth);
    const size_t start = cell.find_first_not_of(' ');
    return start == std::string::npos ? cell : cell.substr(start);
}

// Why no capacity could be estimated, in place of the fitted values.
void Write_No_Fit_Reason(const Buckling_Fit_Lines& fit) {
    // Each message continues this lead on its first line. The strings joined to it are temporaries
    // that live until the call of Lines ends, which is long enough for the views in its list.
    constexpr const char* kLead = "No pile buckling capacity could be estimated: ";
    switch (fit.no_fit) {
        case Buckling_No_Fit::None:
            break;
        case Buckling_No_Fit::No_Head_Load:
            Lines({std::string(kLead) + "the buckling analysis gives no",
                   "lateral load at the pile head, so the pile head does not deflect and the",
                   "hyperbolic curve has no point to fit."});
            break;
        case Buckling_No_Fit::Head_Not_Deflected:
            Lines({std::string(kLead) + "the pile head does not deflect",
                   "at zero axial thrust, so the hyperbolic curve has no point to fit."});
            break;
        case Buckling_No_Fit::Sign_Change:
            Lines({std::string(kLead) + "the pile-head deflection of",
                   "trial " + Fmt_I0(fit.sign_change_trial) +
                       " has the opposite sign to that at zero axial thrust, or is zero,",
                   "so the hyperbolic curve has fewer than two points to fit."});
            break;
        case Buckling_No_Fit::Too_Few_Trials:
            // Gives "only 1 trial was successful," for one and "only 0 trials were successful,"
            // for none.
            Lines({std::string(kLead) + "only " + Fmt_I0(fit.successes) +
                       (fit.successes == 1 ? " trial was successful," : " trials were successful,"),
                   "and the hyperbolic curve needs at least three."});
            break;
        case Buckling_No_Fit::Poor_Fit:
            Lines({std::string(kLead) + "the hyperbolic curve fitted to"});
            Out_Text(Report_File, "the trials does not describe them: its R-squared is ");
            // Decimal numbers go out through Out_Number_Text, which applies the report's decimal
            // separator; inside a plain text the point would stay as it is. That is why this
            // sentence is written in pieces. The limit is taken from kFewestFitRSquared, so the
            // message follows a change of the constant.
            Out_Number_Text(Report_File, Value_Text(fit.r_squared));
            Out_Text(Report_File, ", below ");
            Out_Number_Text(Report_File, Fmt_F_Trimmed(kFewestFitRSquared, kCellWidth, 2));
            Out_Line(Report_File, ".");
            break;
        case Buckling_No_Fit::Not_Positive:
            Lines({std::string(kLead) + "the hyperbolic curve fitted to"});
            // With a = -0.002 the sentence shows 1/a = -500. When a is not a number, the capacity
            // handed over is 0, which also reads correctly as not above 0.
            Out_Text(Report_File, "the trials gives a capacity 1/a of ");
            Out_Number_Text(Report_File, Value_Text(fit.estimated_capacity));
            Out_Line(Report_File, " " + std::string(echo::Force()) + ", not above 0.");
            break;
    }
}

}  // namespace

// The estimate before limits comes from fit, while the final capacity and the parameters a and b
// come from Buckling_Results, so both must belong to the same analysis. The report text is
// completed first and the plot records follow.
void Write_Buckling_Fit(const Buckling_Fit_Lines& fit) {
    const Buckling_Results_Block& r = Buckling_Results;
    const bool fitted = fit.no_fit == Buckling_No_Fit::None;
    const int c = fit.points;
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    Write_Blank_Line();
    if (fitted) {
        // Slot c is the last point kept for the fit, and it is the peak only because thrust rises
        // from one successful trial to the next. With no point kept, 0 is shown instead of reading
        // slot 0.
        const double peak = c >= 1 ? r.Buckling_Trial_Thrust[c] : 0.0;
        Out_Text(Report_File, "Pile buckling capacity estimated from hyperbolic curve = ");
        Write_Real_Adaptive(fit.estimated_capacity, kCellWidth);
        Out_Text(Report_File, " ");
        Out_Line(Report_File, echo::Force());
        echo::Result_Line("Maximum axial thrust from analysis", peak, echo::Force());
        // This flag and limited_by_peak are tested separately, so both notes can appear. The
        // capacity after the limits is printed once after them, and only when one of them applied.
        if (fit.limited_by_capacity) {
            Write_Blank_Line();
            if (fit.max_is_structural)
                Lines({"Axial Buckling capacity is limited by the axial structural capacity of the ", "pile.", ""});
            else
                Lines({"Axial Buckling capacity is limited by the maximum compression loading ",
                       "specified for the buckling analysis.", ""});
        }
        if (fit.limited_by_peak) {
            Write_Blank_Line();
            Lines({"Axial Buckling capacity is limited by the peak axial thrust reached in the ", "buckling analysis.",
                   ""});
        }
        if (fit.limited_by_capacity || fit.limited_by_peak)
            echo::Result_Line("Pile buckling capacity after the limits", r.Buckling_Capacity, echo::Force());
        // Thrust = x / (b + a x) with x a deflection: a is 1/force, b length/force.
        const std::string force = US_Run() ? std::string("lb") : std::string(echo::Force());
        // For a = 0.002 per unit of force the curve levels off at 1/a = 500, the estimate printed
        // above. US runs name the unit "lb" here instead of using the force label.
        echo::Result_Line("Fitting parameter a (slope)", r.Buckling_Fit_A, "1/" + force);
        echo::Result_Line("Fitting parameter b (intercept)", r.Buckling_Fit_B,
                          std::string(echo::Length()) + "/" + force);
    } else {
        Write_No_Fit_Reason(fit);
        Write_Blank_Line();
        // The largest thrust that any trial carried, whether the fit could use it or not.
        const double reached = fit.successes >= 1 ? r.Buckling_Trial_Thrust[fit.successes] : 0.0;
        echo::Result_Line("Maximum axial thrust from analysis", reached, echo::Force());
    }
    echo::Result_Line("Lateral pile deflection at zero axial thrust, y(1)", fit.head_deflection_0, echo::Length());
    // R-squared has no unit, so the suffix form is used with an empty text. Without a fit this
    // line is left out; a poor fit has already given the value in its reason.
    if (fitted) echo::Result_Line_Suffix("R-squared for fitted curve", fit.r_squared, "");
    Write_Blank_Line();
    Write_Blank_Line();
    Lines({"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
           "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
           "conditions. It is recommended that all analyses of pile buckling be performed ",
           "using the maximum pile-head loads expected for the structure in order to compute",
           "the most conservative estimate of pile buckling capacity.", "",
           "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
           "usually over-estimates the pile buckling capacity for nonlinear piles because ",
           "buckling capacity may be controlled by the development of a plastic hinge in ",
           "the pile. Please check the magnitude of maximum moment developed in the pile ",
           "and compare the value to the plastic moment capacity for the pile. If the ",
           "values are close, report the buckling capacity as the last computed value of ",
           "axial thrust for which a solution was reported. ", ""});

    // Without a fit a single record replaces the header and rows, so a and b are not written to
    // the plot file.
    if (!fitted) {
        Plot_Buckling_None();
        return;
    }
    // The count c given here and the loop below must stay equal, since the header announces as
    // many rows as follow. The capacity plotted is the one after the limits.
    Plot_Buckling_Fit(c, r.Buckling_Capacity, r.Buckling_Fit_A, r.Buckling_Fit_B);
    for (int j = 1; j <= c; ++j)
        Plot_Buckling_Row(r.Buckling_Trial_Thrust[j], r.Buckling_Trial_Deflection[j], r.Buckling_Trial_Max_Moment[j],
                          r.Buckling_Trial_Max_Shear[j]);
}
